/*
 * Brings a shell with the side screens installed to a known state. The constructor installs them
 * and pins the date before anything is launched. toCategories then launches and walks to the
 * category screen, which openGateFromSettingsButton needs because it taps a button there. The
 * typing and reading helpers work on objects found by name on the screen.
 */
#pragma once
// A launched shell with the side screens installed, on the category screen.
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/TextField.h"
#include "screens/SideScreens.h"
#include "shell/LaunchFixture.h"

namespace screenstest {

class ScreensTest : public shelltest::LaunchTest {
 protected:
  ScreensTest() {
    screens::install();
    rt::Device::get().setDate({2026, 6, 15});
  }
  ~ScreensTest() override { rt::Device::get().useRealDate(); }

  void toCategories() {
    rt::records(shell::DoccumentClass::TUT_RECORD).set("tutObj", true);
    launchToTitle();
    tap(doc->title().logo.get());
    settle(350);
    ASSERT_EQ(doc->currentScreen, "mainScreen");
  }
  // The settings button's tap and the gate's arrival.
  void openGateFromSettingsButton() {
    tap(doc->categories().settingBtn.get());
    ASSERT_TRUE(waitFor([this] { return doc->pLock != nullptr; }, 2000)) << "no gate";
  }
  void type(const std::string& digits) {
    static const char* names[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    // Takes digits only, as c - '0' indexes the ten names directly: '7' gives 7 and taps the
    // object named "seven".
    for (char c : digits) tap(find(std::string(names[c - '0'])));
  }
  [[nodiscard]] std::string slotText(int i) {
    // A slot that is missing or is not a text field reads as "(none)", so an empty string means a
    // slot that is there and empty.
    auto* t = dynamic_cast<rt::TextField*>(find("ans" + std::to_string(i)));
    return t ? t->text() : "(none)";
  }
  static std::string text(rt::DisplayObject* o) {
    auto* t = dynamic_cast<rt::TextField*>(o);
    return t ? t->text() : "(no text field)";
  }
  [[nodiscard]] static std::vector<std::string> opened() {
    return static_cast<rt::HeadlessDeviceHost&>(rt::Device::get().host()).opened();
  }
  [[nodiscard]] static int eventsNamed(const std::vector<std::string>& lines, const std::string& name) {
    int n = 0;
    for (const auto& l : lines) n += l.find("\"event\":\"" + name + "\"") != std::string::npos;
    return n;
  }
};

}  // namespace screenstest
