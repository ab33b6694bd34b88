#pragma once
#include "support/FindByName.h"
#include "support/TempDir.h"
// A launched shell on the virtual clock: the shipped data and settings, a
// record store and storage folder of this test alone, fresh services, the
// shell's art, and helpers to tap, find and wait for things on the stage.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "platform/EventLog.h"
#include "platform/Records.h"
#include "platform/Settings.h"
#include "services/Services.h"
#include "shell/BackgroundMusic.h"
#include "shell/CategoryScreen.h"
#include "shell/DoccumentClass.h"
#include "shell/GameLauncher.h"
#include "shell/GameSelection.h"
#include "shell/Lifecycle.h"
#include "shell/SettingsActions.h"
#include "shell/ShellTexts.h"
#include "shell/StartUp.h"
#include "shell/TitleScreen.h"
#include "shell/Neighbours.h"

namespace shelltest {

namespace fs = std::filesystem;

class LaunchTest : public ShellTest {
 protected:
  LaunchTest() {
    fs::create_directories(m_dir / "storage");
    m_oldStorage = rt::storageRoot();
    rt::setStorageRoot((m_dir / "storage").string());
    rt::RecordStore::resetInstance((m_dir / "records.db").string());
    EXPECT_TRUE(rt::settings().load(kData + "/settings.json"));
    services::resetAll();
    rt::EventLog::instance().take();
    shell::sideScreens() = {};
    shell::crossPromotion() = {};
    // A phone: the lifecycle handlers are set up at start.
    rt::Device::get().setCpuArchitecture("ARM64");
    rt::Device::get().setOsName("Android Linux");
    rt::Device::get().setPreferredLanguages({"en-US"});
    rt::Device::get().setLocale("en-US");
  }
  ~LaunchTest() override {
    doc.reset();
    services::resetAll();
    services::shellLink() = {};
    shell::sideScreens() = {};
    shell::crossPromotion() = {};
    rt::RecordStore::resetInstance();
    rt::settings().clear();
    rt::EventLog::instance().take();
    rt::Runtime::get().setFrameRate(24);
    rt::setStorageRoot(m_oldStorage);
  }

  // The app's start: the shell's art, then the shell.
  void launch() {
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow(shell::DoccumentClass::SHELL_ART));
    doc = shell::DoccumentClass::launch();
  }
  // Adverts allowed from the start (an earlier run fetched the switch).
  static void allowAdverts() {
    std::string error;
    EXPECT_TRUE(rt::settings().applyOverride(R"(remoteConfig.values={"show_ads":"true"})", error));
    rt::records("UserDetails").set("canShowAds", "true");
    rt::records("UserDetails").flush();
  }
  static void onboardingDone() {
    rt::records("onBoarding").set("FirstTime", true);
    rt::records("onBoarding").flush();
  }

  // Advances in steps of `step` ms until `done` holds or `limit` ms passed.
  bool waitFor(const std::function<bool()>& done, double limit = 20000, double step = 50) {
    for (double t = 0; t <= limit; t += step) {
      if (done()) return true;
      settle(step);
    }
    return done();
  }
  // Launch, then on to the title screen (onboarding done, adverts off).
  // Runs `look` once for each screen shape the app lays out for (16:9, the
  // two notched phones, 4:3) on a fresh stage of that size, without a shell
  // (each run launches its own).
  void forEachScreenShape(const std::function<void(double w, double h)>& look) {
    for (const auto& [w, h] : {std::pair{1280.0, 720.0}, {2400.0, 1080.0}, {2436.0, 1125.0}, {1024.0, 768.0}}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h)));
      doc.reset();
      services::resetAll();
      runtime.stage().setStageSize(w, h);
      look(w, h);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  void launchToTitle() {
    onboardingDone();
    launch();
    ASSERT_TRUE(waitFor([this] { return doc->title().logo != nullptr; })) << "the title screen never came";
  }

  // The first object of that name under the stage (depth first), visible or not.
  [[nodiscard]] rt::DisplayObject* find(const std::string& name) { return findIn(runtime.stage(), name); }
  static rt::DisplayObject* findIn(const rt::Container& c, const std::string& name) { return cgtest::findByName(c, name); }
  [[nodiscard]] bool onStage(const std::string& name) {
    rt::DisplayObject* o = find(name);
    return o && o->onStage();
  }
  // Press and release at the object's centre, then what they posted.
  void tap(rt::DisplayObject* o) {
    ASSERT_NE(o, nullptr);
    const rt::Rect b = o->getBounds(nullptr);
    tapAt(b.x + b.width / 2, b.y + b.height / 2);
  }
  void tapAt(double x, double y) {
    runtime.stage().pointerDown(x, y);
    runtime.stage().pointerUp(x, y);
    settle(0);
  }
  [[nodiscard]] static int countOf(const std::vector<std::string>& v, const std::string& s) {
    int n = 0;
    for (const auto& x : v) n += x == s;
    return n;
  }
  [[nodiscard]] static int countPlaying(const std::string& path) {
    int n = 0;
    for (auto& ch : rt::SoundMixer::get().playing()) n += ch->path() == path;
    return n;
  }
  [[nodiscard]] static bool playingNow(const std::string& path) {
    for (auto& ch : rt::SoundMixer::get().playing())
      if (ch->path() == path) return true;
    return false;
  }
  // The events sent since the last call, as JSON lines.
  [[nodiscard]] static std::vector<std::string> events() { return rt::EventLog::instance().take(); }

  std::unique_ptr<shell::DoccumentClass> doc;

 private:
  cgtest::TempDir m_dir;
  std::string m_oldStorage;
};

}  // namespace shelltest
