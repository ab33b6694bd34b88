#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "LogCapture.h"
#include "platform/Device.h"
#include "platform/Events.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"

namespace {

using rt::Device;

int realYear() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm.tm_year + 1900;
}

// Every test starts from the real facts and a fresh headless host.
class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { Device::get().reset(); }
  void TearDown() override { Device::get().reset(); }
  Device& dev() { return Device::get(); }
};

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
 public:
  void set(const char* name, const char* value) {
    if (!m_saved.count(name)) {
      const char* old = std::getenv(name);
      m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvGuard() {
    for (auto& [name, old] : m_saved) {
      if (old)
        setenv(name.c_str(), old->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> m_saved;
};

TEST_F(DeviceTest, RealDefaults) {
  utsname u{};
  ASSERT_EQ(uname(&u), 0);
  EXPECT_EQ(dev().osName(), u.sysname);
  EXPECT_EQ(dev().cpuArchitecture(), u.machine);
  EXPECT_EQ(dev().appVersion(), "1.0.0");
  EXPECT_FALSE(dev().preferredLanguages().empty());
  EXPECT_TRUE(dev().isActive());

  // The real clock: today's local year (taken on both sides of the read).
  int before = realYear();
  int got = dev().currentYear();
  EXPECT_TRUE(got == before || got == realYear());
}

TEST_F(DeviceTest, LanguagesAndLocaleFromEnvironment) {
  struct Case {
    const char *language, *lcAll, *lang;
    std::vector<std::string> langs;
    std::string locale, primary;
  };
  const Case cases[] = {
      {nullptr, nullptr, "es_MX.UTF-8", {"es-MX"}, "es-MX", "es"},
      {"fr_FR:en", nullptr, "fr_FR.UTF-8", {"fr-FR", "en"}, "fr-FR", "fr"},
      {nullptr, "de_DE@euro", "en_GB.UTF-8", {"de-DE"}, "de-DE", "de"},  // LC_ALL wins over LANG
      {nullptr, nullptr, "C", {"en-US"}, "en-US", "en"},
      {"es_ES", nullptr, "C", {"en-US"}, "en-US", "en"},  // LANGUAGE is ignored under the C locale
      {nullptr, nullptr, nullptr, {"en-US"}, "en-US", "en"},
  };
  for (const auto& c : cases) {
    EnvGuard env;
    env.set("LANGUAGE", c.language);
    env.set("LC_ALL", c.lcAll);
    env.set("LC_MESSAGES", nullptr);
    env.set("LANG", c.lang);
    dev().reset();
    SCOPED_TRACE(c.lang ? c.lang : "(no LANG)");
    EXPECT_EQ(dev().preferredLanguages(), c.langs);
    EXPECT_EQ(dev().locale(), c.locale);
    EXPECT_EQ(dev().primaryLanguage(), c.primary);
  }
}

TEST_F(DeviceTest, FlagsSetEachFact) {
  std::string err;
  EXPECT_TRUE(dev().applyFlag("--os", "Android Linux", err));
  EXPECT_TRUE(err.empty());
  EXPECT_TRUE(dev().applyFlag("--cpu", "ARM", err));
  EXPECT_TRUE(dev().applyFlag("--langs", "es-ES, en_US", err));
  EXPECT_TRUE(dev().applyFlag("--locale", "es-ES", err));
  EXPECT_TRUE(dev().applyFlag("--app-version", "2.3.4", err));
  EXPECT_TRUE(dev().applyFlag("--date", "2031-02-28", err));
  EXPECT_TRUE(dev().applyFlag("--screen", "2400x1080", err));
  EXPECT_TRUE(err.empty()) << err;

  EXPECT_EQ(dev().osName(), "Android Linux");
  EXPECT_EQ(dev().cpuArchitecture(), "ARM");
  EXPECT_EQ(dev().preferredLanguages(), (std::vector<std::string>{"es-ES", "en-US"}));
  EXPECT_EQ(dev().primaryLanguage(), "es");
  EXPECT_EQ(dev().locale(), "es-ES");
  EXPECT_EQ(dev().appVersion(), "2.3.4");
  EXPECT_EQ(dev().today(), (rt::Date{2031, 2, 28}));
  EXPECT_EQ(dev().currentYear(), 2031);
  EXPECT_EQ(dev().today().toString(), "2031-02-28");
  EXPECT_EQ(dev().screenWidth(), 2400);
  EXPECT_EQ(dev().screenHeight(), 1080);

  // A size given on the command line is what the device reports, whatever
  // the window finds; without the flag the window's report counts.
  dev().reportScreenFromWindow(1920, 1200);
  EXPECT_EQ(dev().screenWidth(), 2400);
  dev().reset();
  dev().reportScreenFromWindow(1920, 1200);
  EXPECT_EQ(dev().screenWidth(), 1920);
  EXPECT_EQ(dev().screenHeight(), 1200);

  // Back to the real clock.
  dev().setDate({1999, 2, 28});
  dev().useRealDate();
  int year = dev().currentYear();
  EXPECT_TRUE(year == realYear() || year + 1 == realYear()) << year;

  EXPECT_FALSE(dev().applyFlag("--size", "800x600", err)) << "the window's size is not a device flag";
  EXPECT_FALSE(dev().applyFlag("--headless", "", err));
  EXPECT_EQ(Device::flagHelp().size(), 7u);
}

TEST_F(DeviceTest, BadFlagValuesKeepTheFact) {
  struct Case {
    const char *flag, *value;
  };
  const Case cases[] = {
      {"--os", ""},          {"--cpu", "  "},          {"--app-version", ""},
      {"--langs", ""},       {"--langs", "en-US,,es"}, {"--langs", "en US"},
      {"--locale", ""},      {"--locale", "en/US"},    {"--date", "2023-02-29"},
      {"--date", "2024-13-01"}, {"--date", "2024-00-10"}, {"--date", "2024-04-31"},
      {"--date", "2024-1-01"}, {"--date", "20x4-01-01"}, {"--date", "today"},
      {"--screen", "800"},   {"--screen", "0x600"},    {"--screen", "800x-6"},
      {"--screen", "800x600x2"}, {"--screen", "x600"},
  };
  std::string first;
  dev().applyFlag("--date", "2030-06-15", first);
  const auto langs = dev().preferredLanguages();
  const auto os = dev().osName(), cpu = dev().cpuArchitecture(), version = dev().appVersion(), loc = dev().locale();
  for (const auto& c : cases) {
    std::string err;
    SCOPED_TRACE(std::string(c.flag) + " '" + c.value + "'");
    EXPECT_TRUE(dev().applyFlag(c.flag, c.value, err));
    EXPECT_FALSE(err.empty());
  }
  EXPECT_EQ(dev().preferredLanguages(), langs);
  EXPECT_EQ(dev().osName(), os);
  EXPECT_EQ(dev().cpuArchitecture(), cpu);
  EXPECT_EQ(dev().appVersion(), version);
  EXPECT_EQ(dev().locale(), loc);
  EXPECT_EQ(dev().today(), (rt::Date{2030, 6, 15}));
  EXPECT_EQ(dev().screenWidth(), 1280);
  EXPECT_EQ(dev().screenHeight(), 720);

  // Leap days exist in leap years only.
  rt::Date d;
  EXPECT_TRUE(Device::parseDate("2024-02-29", d));
  EXPECT_TRUE(Device::parseDate("2000-02-29", d));
  EXPECT_FALSE(Device::parseDate("1900-02-29", d));
}

TEST_F(DeviceTest, ActivateAndDeactivateOncePerChange) {
  rt::Runtime r(rt::Loop::Mode::Virtual, 1280, 720);
  std::vector<std::string> seen;
  auto& stage = r.stage();
  stage.addEventListener(rt::ev::ACTIVATE, [&](rt::Event& e) { seen.push_back(e.type); });
  stage.addEventListener(rt::ev::DEACTIVATE, [&](rt::Event& e) { seen.push_back(e.type); });

  dev().activate();  // already active
  EXPECT_TRUE(seen.empty());
  dev().deactivate();
  dev().deactivate();
  EXPECT_FALSE(dev().isActive());
  dev().activate();
  dev().activate();
  EXPECT_TRUE(dev().isActive());
  EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate"}));

  // The window: focus lost and minimised go to the background, focus gained
  // and restored come back, anything else is ignored.
  seen.clear();
  dev().windowEvent(13 /* SDL_WINDOWEVENT_FOCUS_LOST */);
  dev().windowEvent(7 /* SDL_WINDOWEVENT_MINIMIZED */);
  dev().windowEvent(5 /* SDL_WINDOWEVENT_RESIZED */);
  dev().windowEvent(9 /* SDL_WINDOWEVENT_RESTORED */);
  dev().windowEvent(12 /* SDL_WINDOWEVENT_FOCUS_GAINED */);
  dev().windowEvent(7);
  EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate", "deactivate"}));
}

TEST_F(DeviceTest, BackKeyExitsUnlessAListenerPreventsIt) {
  LogCapture logs;
  rt::Runtime r(rt::Loop::Mode::Virtual, 1280, 720);
  auto* host = new rt::HeadlessDeviceHost;
  dev().setHost(std::unique_ptr<rt::DeviceHost>(host));

  // Nobody listens: the default runs and the app exits.
  EXPECT_FALSE(dev().backKey());
  EXPECT_TRUE(dev().exitRequested());
  EXPECT_EQ(host->quitRequests(), 1);

  // A listener that only looks does not stop the exit.
  dev().reset();
  host = new rt::HeadlessDeviceHost;
  dev().setHost(std::unique_ptr<rt::DeviceHost>(host));
  int codes = 0;
  auto looker = r.stage().addEventListener(rt::ev::KEY_DOWN, [&](rt::Event& e) {
    if (e.keyCode == rt::KEY_BACK) ++codes;
  });
  EXPECT_FALSE(dev().backKey());
  EXPECT_EQ(codes, 1);
  EXPECT_EQ(host->quitRequests(), 1);
  r.stage().removeListener(looker);

  // A game that takes the back key keeps the app running.
  dev().reset();
  host = new rt::HeadlessDeviceHost;
  dev().setHost(std::unique_ptr<rt::DeviceHost>(host));
  r.stage().addEventListener(rt::ev::KEY_DOWN, [&](rt::Event& e) {
    if (e.keyCode == rt::KEY_BACK) e.preventDefault();
  });
  EXPECT_TRUE(dev().backKey());
  EXPECT_FALSE(dev().exitRequested());
  EXPECT_EQ(host->quitRequests(), 0);
}

TEST_F(DeviceTest, KeepAwakeFullScreenAndExitGoThroughTheHost) {
  LogCapture logs;
  auto* host = new rt::HeadlessDeviceHost;
  dev().setHost(std::unique_ptr<rt::DeviceHost>(host));
  dev().keepAwake(true);
  dev().fullScreen(true);
  EXPECT_TRUE(dev().keepingAwake());
  EXPECT_TRUE(dev().isFullScreen());
  EXPECT_TRUE(host->keptAwake());
  EXPECT_TRUE(host->isFullScreen());
  dev().fullScreen(false);
  EXPECT_FALSE(host->isFullScreen());
  dev().exitApp();
  EXPECT_TRUE(dev().exitRequested());
  EXPECT_EQ(host->quitRequests(), 1);
}

// A window host whose system cannot open anything.
class FailingHost : public rt::DeviceHost {
 public:
  [[nodiscard]] bool headless() const override { return false; }
  void keepAwake(bool) override {}
  void fullScreen(bool) override {}
  void quit() override {}
  bool openAddress(const std::string& url) override {
    opened.push_back(url);
    return false;
  }
  std::vector<std::string> opened;
};

TEST_F(DeviceTest, OpenAddressAllowsOnlyKnownSchemes) {
  struct Case {
    std::string url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://store.example/app?id=x", true},
      {"http://promo.example/page", true},
      {"HTTPS://store.example/upper", true},
      {"mailto:support@example.com?subject=Hi&body=There", true},
      {"market://details?id=example.app", true},
      {"itms-apps://store.example/app/id0", true},
      {"amzn://apps/android?asin=B000", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://files.example/x", false},
      {"intent://scan/#Intent;end", false},
      {"store.example/no-scheme", false},
      {"", false},
      {":nothing", false},
      {"1http://digit.example", false},
  };
  LogCapture logs;
  auto* host = new rt::HeadlessDeviceHost;
  dev().setHost(std::unique_ptr<rt::DeviceHost>(host));
  std::vector<std::string> expectOpened;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    logs.clear();
    EXPECT_EQ(dev().openAddress(c.url), c.allowed);
    ASSERT_EQ(logs.lines().size(), 1u) << "every address gives one log line";
    const std::string line = logs.lines()[0];
    if (c.allowed) {
      expectOpened.push_back(c.url);
      EXPECT_NE(line.find("(headless, not opened)"), std::string::npos) << line;
    } else {
      EXPECT_NE(line.find("refused"), std::string::npos) << line;
      // The refused address is not echoed, only its scheme.
      if (!c.url.empty()) {
        EXPECT_EQ(line.find(c.url), std::string::npos) << line;
      }
    }
  }
  EXPECT_EQ(host->opened(), expectOpened);

  // A window host that fails says so, still without the secrets.
  auto* failing = new FailingHost;
  dev().setHost(std::unique_ptr<rt::DeviceHost>(failing));
  logs.clear();
  EXPECT_TRUE(dev().openAddress("https://user:hunter2@store.example/a?token=s3cret"));
  EXPECT_EQ(failing->opened, (std::vector<std::string>{"https://user:hunter2@store.example/a?token=s3cret"}));
  ASSERT_EQ(logs.lines().size(), 2u);
  EXPECT_EQ(logs.lines()[0], "device: open https://store.example/a");
  EXPECT_EQ(logs.lines()[1], "device: could not open https://store.example/a");
}

TEST_F(DeviceTest, LoggedAddressesCarryNoSecrets) {
  struct Case {
    std::string url, shown;
  };
  const Case cases[] = {
      {"https://store.example/app", "https://store.example/app"},
      {"https://store.example/app?id=1&token=s3cret", "https://store.example/app"},
      {"https://user:s3cret@store.example/app", "https://store.example/app"},
      {"https://user:s3cret@store.example", "https://store.example"},
      {"https://user@store.example:8443/a@b", "https://store.example:8443/a@b"},
      {"https://store.example/app#s3cret", "https://store.example/app"},
      {"http://a:b@c:d@host.example/?q=1", "http://host.example/"},
      {"mailto:support@example.com?subject=s3cret&body=x", "mailto:support@example.com"},
      {"market://details?id=s3cret", "market://details"},
      {"https://store.example/a\nforged line", "https://store.example/aforged line"},
  };
  LogCapture logs;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(Device::loggableAddress(c.url), c.shown);
    logs.clear();
    dev().openAddress(c.url);
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.lines()[0].find("s3cret"), std::string::npos) << logs.lines()[0];
    EXPECT_NE(logs.lines()[0].find(c.shown), std::string::npos) << logs.lines()[0];
  }
}

TEST_F(DeviceTest, DebugLogGoesToTheStorageFolder) {
  namespace fs = std::filesystem;
  const std::string oldStorage = rt::storageRoot();
  fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "device-test-storage" / "nested";
  fs::remove_all(dir.parent_path());
  rt::setStorageRoot(dir.string());

  LogCapture quiet;
  ASSERT_TRUE(rt::startDebugLog());
  rt::log("first line of this run");
  rt::setLogFile("");

  // A log over a megabyte is moved aside at the next start.
  {
    std::ofstream big(dir / "debug.log", std::ios::app);
    big << std::string(1024 * 1024 + 10, 'x') << "\n";
  }
  ASSERT_TRUE(rt::startDebugLog());
  rt::log("second run");
  rt::setLogFile("");

  auto read = [](const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  std::string old = read(dir / "debug.old.log");
  EXPECT_EQ(old.rfind("first line of this run\n", 0), 0u);
  EXPECT_EQ(read(dir / "debug.log"), "second run\n");

  // A storage folder that cannot be made: a log line, no crash.
  fs::path blocker = dir / "file";
  std::ofstream(blocker) << "x";
  rt::setStorageRoot((blocker / "sub").string());
  EXPECT_FALSE(rt::startDebugLog());
  EXPECT_NE(quiet.all().find("debug log: cannot create the storage folder"), std::string::npos);

  rt::setStorageRoot(oldStorage);
  fs::remove_all(dir.parent_path());
}

}  // namespace
