#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Scope.h"

struct SDL_Window;

namespace rt {

// A calendar day (month and day from 1).
struct Date {
  int year = 1970;
  int month = 1;
  int day = 1;
  [[nodiscard]] std::string toString() const;  // YYYY-MM-DD
  friend bool operator==(const Date&, const Date&) = default;
};

// What the device does through the window that shows the app. app/main sets
// a WindowDeviceHost when it opens a window; headless runs and tests keep the
// HeadlessDeviceHost, which only records what it was asked.
class DeviceHost {
 public:
  virtual ~DeviceHost() = default;
  [[nodiscard]] virtual bool headless() const = 0;
  virtual void keepAwake(bool on) = 0;
  virtual void fullScreen(bool on) = 0;
  virtual void quit() = 0;
  // Opens an address that has already passed the scheme check. Returns
  // false when the system could not open it.
  virtual bool openAddress(const std::string& url) = 0;
};

class HeadlessDeviceHost : public DeviceHost {
 public:
  [[nodiscard]] bool headless() const override { return true; }
  void keepAwake(bool on) override { m_keepAwake = on; }
  void fullScreen(bool on) override { m_fullScreen = on; }
  void quit() override { ++m_quits; }
  bool openAddress(const std::string& url) override {
    m_opened.push_back(url);
    return true;
  }

  [[nodiscard]] bool keptAwake() const { return m_keepAwake; }
  [[nodiscard]] bool isFullScreen() const { return m_fullScreen; }
  [[nodiscard]] int quitRequests() const { return m_quits; }
  [[nodiscard]] const std::vector<std::string>& opened() const { return m_opened; }

 private:
  bool m_keepAwake = false;
  bool m_fullScreen = false;
  int m_quits = 0;
  std::vector<std::string> m_opened;
};

// Keep-awake disables the screen saver, full screen switches the window to
// desktop full screen, quit pushes SDL_QUIT, addresses go to SDL_OpenURL.
class WindowDeviceHost : public DeviceHost {
 public:
  explicit WindowDeviceHost(SDL_Window* window) : m_window(window) {}
  [[nodiscard]] bool headless() const override { return false; }
  void keepAwake(bool on) override;
  void fullScreen(bool on) override;
  void quit() override;
  bool openAddress(const std::string& url) override;

 private:
  SDL_Window* m_window;
};

// The device the app runs on: facts the app reads (real values by default,
// each settable from the command line so tests are repeatable) and the
// lifecycle (background and foreground, back key, exit). Process-wide; used
// on the main loop's thread.
class Device {
 public:
  static Device& get();

  // Back to the real values and a fresh headless host (tests call this).
  void reset();

  // Command-line flags for the facts: --os NAME, --cpu ARCH, --langs A,B,
  // --locale L, --app-version V, --date YYYY-MM-DD, --screen WxH. Returns
  // false for a flag that is not one of these. For one of these, returns
  // true; `error` is set when the value is bad and the fact keeps its value.
  bool applyFlag(const std::string& flag, const std::string& value, std::string& error);
  // One line per flag, for the usage text.
  [[nodiscard]] static std::vector<std::string> flagHelp();

  // --- Facts ---
  // The screen as the device reports it (not the window's size); 1280x720
  // until the window or --screen says otherwise.
  [[nodiscard]] int screenWidth() const { return m_screenW; }
  [[nodiscard]] int screenHeight() const { return m_screenH; }
  void setScreenSize(int w, int h);
  // The window reports the real screen; a size given by --screen wins.
  void reportScreenFromWindow(int w, int h);

  [[nodiscard]] const std::string& osName() const { return m_os; }
  void setOsName(std::string os) { m_os = std::move(os); }
  [[nodiscard]] const std::string& cpuArchitecture() const { return m_cpu; }
  void setCpuArchitecture(std::string cpu) { m_cpu = std::move(cpu); }
  // Most preferred first, as language tags ("en-US"); never empty.
  [[nodiscard]] const std::vector<std::string>& preferredLanguages() const { return m_langs; }
  void setPreferredLanguages(std::vector<std::string> langs);
  // The first preferred language without its region, lower case ("en").
  [[nodiscard]] std::string primaryLanguage() const;
  // The default locale name as a tag, language and region ("en-US"; from
  // LANG "en_US.UTF-8"); --locale sets it as given.
  [[nodiscard]] const std::string& locale() const { return m_locale; }
  void setLocale(std::string locale) { m_locale = std::move(locale); }
  [[nodiscard]] const std::string& appVersion() const { return m_version; }
  void setAppVersion(std::string v) { m_version = std::move(v); }

  // Today: the local date from the real clock, or the date set for tests.
  [[nodiscard]] Date today() const;
  [[nodiscard]] int currentYear() const { return today().year; }
  void setDate(const Date& d);
  void useRealDate() { m_dateSet = false; }
  // "YYYY-MM-DD" with a real calendar day; false otherwise.
  static bool parseDate(const std::string& text, Date& out);

  // --- Lifecycle ---
  // The app goes to / returns from the background (window focus lost or
  // minimised, or the driver's deactivate/activate). Each change dispatches
  // ev::DEACTIVATE / ev::ACTIVATE on the stage once; repeats do nothing.
  void activate();
  void deactivate();
  [[nodiscard]] bool isActive() const { return m_active; }
  // An SDL_WINDOWEVENT's `event` byte: focus lost and minimised deactivate,
  // focus gained and restored activate; others are ignored.
  void windowEvent(std::uint8_t sdlWindowEvent);

  void keepAwake(bool on);
  [[nodiscard]] bool keepingAwake() const { return m_keepAwake; }
  void fullScreen(bool on);
  [[nodiscard]] bool isFullScreen() const { return m_fullScreen; }
  // Asks the host to quit the app.
  void exitApp();
  [[nodiscard]] bool exitRequested() const { return m_exitRequested; }

  // The back key (Escape in a window): a keyDown with KEY_BACK on the stage.
  // When no listener prevented the default, the app exits. Returns true when
  // a listener handled the key (prevented the default).
  bool backKey();
  // A window in front of the app's own (an advert shown over it) gets the
  // back key before the stage does: `taker` returns true when it used the
  // key, and the stage and the exit then see nothing. The latest taker whose
  // token lives is asked first.
  void takeBackKeyFirst(std::function<bool()> taker, Token token);

  // Opens an outside address. Only http, https, mailto and the store apps'
  // schemes (market, itms-apps, amzn) are allowed; anything else is refused
  // with a log line. Everything is logged without its user info, query and
  // fragment. Headless hosts record the address and do not open it. Returns
  // whether it was accepted.
  bool openAddress(const std::string& url);
  // The address as it is logged: scheme kept; user info, query, fragment and
  // ";" parameters cut, in every form an address parser would accept.
  [[nodiscard]] static std::string loggableAddress(const std::string& url);
  // Lower-case scheme ("https"), or empty when the address has none.
  [[nodiscard]] static std::string schemeOf(const std::string& url);
  [[nodiscard]] static bool schemeAllowed(const std::string& scheme);

  void setHost(std::unique_ptr<DeviceHost> host);
  [[nodiscard]] DeviceHost& host() { return *m_host; }

 private:
  Device();
  void dispatchOnStage(const char* type);

  int m_screenW = 0, m_screenH = 0;
  bool m_screenFromFlag = false;
  std::string m_os, m_cpu, m_locale, m_version;
  std::vector<std::string> m_langs;
  Date m_date;
  bool m_dateSet = false;

  bool m_active = true;
  bool m_keepAwake = false;
  bool m_fullScreen = false;
  bool m_exitRequested = false;
  std::vector<std::pair<std::function<bool()>, Token>> m_backTakers;
  std::unique_ptr<DeviceHost> m_host;
};

// Starts the debug log file, debug.log in the storage folder (made if
// needed); an old log over a megabyte is moved to debug.old.log first.
// Returns false (with a log line) when the file cannot be used.
bool startDebugLog();

}  // namespace rt
