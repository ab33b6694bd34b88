#pragma once
#include "support/FindByName.h"
#include "support/LogCapture.h"
// The fixture of the service tests: a virtual-clock runtime with the shipped
// settings, a record store and storage folder of this test alone, fresh
// services, and a stand-in shell behind the services' shell link that counts
// what the services ask of it and owns the 90000 ms advert timer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EventLog.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "services/Services.h"
#include "services/desktop/DesktopAds.h"
#include "services/desktop/DesktopConsent.h"
#include "services/desktop/DesktopRating.h"

namespace cgtest {

namespace fs = std::filesystem;



class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = fs::path(CG_TEST_BINARY_DIR) / "services-tmp" /
            (std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "storage");
    m_oldData = rt::dataRoot();
    m_oldStorage = rt::storageRoot();
    rt::setDataRoot(std::string(CG_TEST_SOURCE_DIR) + "/data");
    rt::setStorageRoot((m_dir / "storage").string());
    rt::RecordStore::resetInstance((m_dir / "records.db").string());
    ASSERT_TRUE(rt::settings().load(std::string(CG_TEST_SOURCE_DIR) + "/data/settings.json"));
    services::resetAll();
    rt::EventLog::instance().take();
    linkShell();
  }

  void TearDown() override {
    services::resetAll();
    services::shellLink() = {};
    rt::RecordStore::resetInstance();
    rt::settings().clear();
    rt::EventLog::instance().take();
    rt::setDataRoot(m_oldData);
    rt::setStorageRoot(m_oldStorage);
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }

  // The stand-in shell: counts the calls and owns the advert timer.
  void linkShell() {
    auto& link = services::shellLink();
    link.callEntry = [this] { ++callEntry; };
    link.AdsTimer = [this] { ++adsTimer; };
    link.rateTheApp = [this] { ++rateTheApp; };
    link.loadingTimer = [this] { return m_loadingTimer.get(); };
  }

  void set(const std::string& keyEqualsValue) {
    std::string error;
    ASSERT_TRUE(rt::settings().applyOverride(keyEqualsValue, error)) << error;
  }

  // What the shell's constructor does for the advert service: set-up, then
  // the advert timer starts.
  void startAds() {
    services::AdsHandler::init();
    m_loadingTimer->start();
  }

  // A new run of the app on the same device: services start afresh, records
  // are read back from disk. The clock and the stage go on.
  void newRun() {
    services::resetAll();
    rt::RecordStore::resetInstance((m_dir / "records.db").string());
    m_loadingTimer = std::make_unique<rt::Timer>(90000, 1);
  }

  void advance(double ms) { m_rt.advance(ms); }
  [[nodiscard]] double now() { return m_rt.now(); }

  // The first object of that name anywhere under the stage (depth first).
  [[nodiscard]] rt::DisplayObject* find(const std::string& name) { return findIn(m_rt.stage(), name); }
  static rt::DisplayObject* findIn(const rt::Container& c, const std::string& name) { return cgtest::findByName(c, name); }

  // A press and release at the centre of the named object, then the
  // callbacks that the release posted.
  void tap(const std::string& name) {
    rt::DisplayObject* o = find(name);
    ASSERT_NE(o, nullptr) << "nothing named " << name << " on the stage";
    const rt::Rect b = o->getBounds(nullptr);
    tapAt(b.x + b.width / 2, b.y + b.height / 2);
  }
  void tapAt(double x, double y) {
    m_rt.stage().pointerDown(x, y);
    m_rt.stage().pointerUp(x, y);
    advance(0);
  }

  static services::desktop::DesktopAds& desktopAds() {
    return dynamic_cast<services::desktop::DesktopAds&>(services::Backends::ads());
  }
  static services::desktop::DesktopConsent& desktopConsent() {
    return dynamic_cast<services::desktop::DesktopConsent&>(services::Backends::consent());
  }
  static services::desktop::DesktopRating& desktopRating() {
    return dynamic_cast<services::desktop::DesktopRating&>(services::Backends::rating());
  }

  [[nodiscard]] std::string storageFile(const std::string& name) const {
    std::ifstream in(m_dir / "storage" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  LogCapture m_log;
  rt::Runtime m_rt{rt::Loop::Mode::Virtual, 1280, 720};
  std::unique_ptr<rt::Timer> m_loadingTimer = std::make_unique<rt::Timer>(90000, 1);
  int callEntry = 0, adsTimer = 0, rateTheApp = 0;
  fs::path m_dir;
  std::string m_oldData, m_oldStorage;
};

}  // namespace cgtest
