/*
 * Holds what the app knows about its device (OS, CPU, languages, screen size, date) and passes
 * requests such as full screen, exit or opening an address on to a host object. Values come first
 * from the system in reset(); applyFlag() and the setters then overwrite them. Since reset() also
 * installs a headless host and drops back-key takers, flags, setHost() and takeBackKeyFirst() have
 * to come after it. Window events and the back key go the other way, from the platform to the
 * current Runtime's stage.
 */
#include "platform/Device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/Events.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"

#ifndef CG_APP_VERSION
#define CG_APP_VERSION "1.0.0"
#endif

namespace rt {
namespace {

// A variable set to an empty string counts as unset, so systemLocale() moves on to the next name.
const char* envOr(const char* name) {
  const char* v = std::getenv(name);
  return (v && *v) ? v : nullptr;
}

// "en_US.UTF-8@euro" -> "en_US"; "C" and "POSIX" say nothing about a language.
std::string stripLocale(std::string s) {
  // The cut comes before the comparison so that "C.UTF-8" becomes "C" and is then dropped as well.
  if (size_t cut = s.find_first_of(".@"); cut != std::string::npos) s.resize(cut);
  if (s == "C" || s == "POSIX") return {};
  return s;
}

std::string toTag(std::string s) {
  for (char& c : s)
    if (c == '_') c = '-';
  return s;
}

// The locale variable that decides messages, as POSIX orders them.
std::string systemLocale() {
  // The first non-empty variable decides even if it strips to nothing: LC_ALL=C with LANG=es_ES
  // yields an empty locale, not es_ES.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = envOr(name)) return stripLocale(v);
  return {};
}

// Never returns an empty list: LANGUAGE is tried first, then the locale itself, then "en-US".
std::vector<std::string> systemLanguages() {
  std::vector<std::string> out;
  // LANGUAGE lists preferences ("es_ES:en"), but only counts with a real locale.
  std::string loc = systemLocale();
  if (const char* list = envOr("LANGUAGE"); list && !loc.empty()) {
    std::string all = list;
    size_t start = 0;
    // With "es_ES:en" (8 characters) the pieces start at 0 and 6; the last one ends at 8, start
    // becomes 9 and the loop stops. Empty pieces, as in "es::en", are skipped.
    while (start <= all.size()) {
      size_t end = all.find(':', start);
      if (end == std::string::npos) end = all.size();
      std::string one = stripLocale(all.substr(start, end - start));
      if (!one.empty()) out.push_back(toTag(one));
      start = end + 1;
    }
  }
  if (out.empty() && !loc.empty()) out.push_back(toTag(loc));
  if (out.empty()) out.push_back("en-US");
  return out;
}

// The bytes are read as unsigned because isalnum() is undefined for negative char values.
bool tagChars(const std::string& s, bool allowDot) {
  if (s.empty()) return false;
  for (unsigned char c : s)
    if (!std::isalnum(c) && c != '-' && c != '_' && !(allowDot && c == '.')) return false;
  return true;
}

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// The whole text has to be a number: "12a" fails because parsing stops before the end, and a value
// too large for int fails through ec. A leading minus is accepted, so callers check the range.
// `out` may already be written when this returns false, as with "12a".
bool parseInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// `month` must be 1 to 12, as it indexes the table. 2000 is a leap year, 1900 is not.
int daysIn(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::string Date::toString() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
  return buf;
}

// --- Window host ---

void WindowDeviceHost::keepAwake(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void WindowDeviceHost::fullScreen(bool on) {
  // The desktop mode covers the screen without changing its resolution; 0 goes back to a window.
  // Without a window the call does nothing.
  if (m_window && SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    log(std::string("device: cannot change full screen: ") + SDL_GetError());
}

void WindowDeviceHost::quit() {
  // Only queues the event, so the caller carries on and the quit takes effect when the event queue
  // is read.
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

bool WindowDeviceHost::openAddress(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

// --- Device ---

Device& Device::get() {
  static Device device;
  return device;
}

Device::Device() { reset(); }

void Device::reset() {
  m_screenW = 1280;
  m_screenH = 720;
  m_screenFromFlag = false;
  utsname u{};
  if (uname(&u) == 0) {
    m_os = u.sysname;
    m_cpu = u.machine;
  } else {
    m_os = "Linux";
    m_cpu = "unknown";
  }
  m_langs = systemLanguages();
  m_locale = toTag(systemLocale());
  if (m_locale.empty()) m_locale = "en-US";
  m_version = CG_APP_VERSION;
  // m_date keeps its old value, but today() ignores it while this is false.
  m_dateSet = false;
  m_active = true;
  m_keepAwake = false;
  m_fullScreen = false;
  m_exitRequested = false;
  m_backTakers.clear();
  m_host = std::make_unique<HeadlessDeviceHost>();
}

std::vector<std::string> Device::flagHelp() {
  return {
      "--os NAME            the OS name the device reports (e.g. \"Android Linux\", \"iPhone OS\")",
      "--cpu ARCH           the CPU architecture (e.g. ARM, x86, x86_64)",
      "--langs A,B          preferred languages, most preferred first (e.g. es-ES,en-US)",
      "--locale L           the default locale name (e.g. en-US)",
      "--app-version V      the app version",
      "--date YYYY-MM-DD    today's date",
      "--screen WxH         the screen size the device reports",
  };
}

// The result tells whether the flag is known, not whether its value was good: a bad value returns
// true with `error` filled and leaves the setting as it was.
bool Device::applyFlag(const std::string& flag, const std::string& value, std::string& error) {
  error.clear();
  if (flag == "--os" || flag == "--cpu" || flag == "--app-version") {
    std::string v = trim(value);
    if (v.empty()) {
      error = flag + " needs a value";
      return true;
    }
    if (flag == "--os")
      m_os = v;
    else if (flag == "--cpu")
      m_cpu = v;
    else
      m_version = v;
    return true;
  }
  if (flag == "--langs") {
    // Collected apart from m_langs, so one bad tag leaves the old list whole. An empty piece is a
    // bad tag too: "en-US," is refused.
    std::vector<std::string> langs;
    size_t start = 0;
    while (start <= value.size()) {
      size_t end = value.find(',', start);
      if (end == std::string::npos) end = value.size();
      std::string one = trim(value.substr(start, end - start));
      if (!tagChars(one, false)) {
        error = "--langs takes language tags separated by commas, e.g. en-US,es-ES";
        return true;
      }
      langs.push_back(toTag(one));
      start = end + 1;
    }
    m_langs = std::move(langs);
    return true;
  }
  if (flag == "--locale") {
    std::string v = trim(value);
    if (!tagChars(v, true)) {
      error = "--locale takes a locale name, e.g. en-US";
      return true;
    }
    // Stored as typed, unlike the system locale: "en_US.UTF-8" keeps its underscore and its
    // suffix.
    m_locale = v;
    return true;
  }
  if (flag == "--date") {
    Date d;
    if (!parseDate(trim(value), d)) {
      error = "--date takes a day as YYYY-MM-DD";
      return true;
    }
    setDate(d);
    return true;
  }
  if (flag == "--screen") {
    std::string v = trim(value);
    size_t x = v.find_first_of("xX");
    int w = 0, h = 0;
    // The missing "x" is tested first, since the substr calls rely on its position. "1920x1080x2"
    // fails because "1080x2" is not entirely a number.
    if (x == std::string::npos || !parseInt(std::string_view(v).substr(0, x), w) ||
        !parseInt(std::string_view(v).substr(x + 1), h) || w <= 0 || h <= 0 || w > 100000 || h > 100000) {
      error = "--screen takes a size as WxH, e.g. 1920x1080";
      return true;
    }
    setScreenSize(w, h);
    m_screenFromFlag = true;
    return true;
  }
  return false;
}

void Device::setScreenSize(int w, int h) {
  m_screenW = w;
  m_screenH = h;
}

// A size given with --screen outranks the window's. One set through setScreenSize() alone does
// not, and the next window report replaces it.
void Device::reportScreenFromWindow(int w, int h) {
  if (!m_screenFromFlag && w > 0 && h > 0) setScreenSize(w, h);
}

void Device::setPreferredLanguages(std::vector<std::string> langs) {
  if (langs.empty()) langs.push_back("en-US");
  m_langs = std::move(langs);
}

// "es-ES" and "ES_es" both give "es".
std::string Device::primaryLanguage() const {
  std::string first = m_langs.empty() ? std::string("en") : m_langs.front();
  if (size_t cut = first.find_first_of("-_"); cut != std::string::npos) first.resize(cut);
  for (char& c : first) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return first;
}

Date Device::today() const {
  if (m_dateSet) return m_date;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2. The day is
  // that of the local time zone.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

// The date then stands still, even past midnight, until it is set again or reset() runs.
void Device::setDate(const Date& d) {
  m_date = d;
  m_dateSet = true;
}

bool Device::parseDate(const std::string& text, Date& out) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  std::string_view s(text);
  int y = 0, m = 0, d = 0;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  if (!parseInt(s.substr(0, 4), y) || !parseInt(s.substr(5, 2), m) || !parseInt(s.substr(8, 2), d)) return false;
  // The month is checked before daysIn() uses it as an index. 2024-02-29 passes, 2023-02-29 does
  // not; `out` is written only on success.
  if (y < 1 || m < 1 || m > 12 || d < 1 || d > daysIn(y, m)) return false;
  out = {y, m, d};
  return true;
}

// --- Lifecycle ---

void Device::dispatchOnStage(const char* type) {
  if (Runtime* r = Runtime::current()) r->stage().dispatchEvent(type);
}

void Device::activate() {
  // Focus loss and minimizing can both arrive for one switch away; this check and its twin in
  // deactivate() let only a real change reach the stage. The state is set before the dispatch, so
  // listeners already read the new value.
  if (m_active) return;
  m_active = true;
  dispatchOnStage(ev::ACTIVATE);
}

void Device::deactivate() {
  if (!m_active) return;
  m_active = false;
  dispatchOnStage(ev::DEACTIVATE);
}

void Device::windowEvent(std::uint8_t sdlWindowEvent) {
  switch (sdlWindowEvent) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      deactivate();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      activate();
      break;
    default:
      break;
  }
}

void Device::keepAwake(bool on) {
  m_keepAwake = on;
  m_host->keepAwake(on);
}

void Device::fullScreen(bool on) {
  m_fullScreen = on;
  m_host->fullScreen(on);
}

void Device::exitApp() {
  m_exitRequested = true;
  log("device: exit requested");
  m_host->quit();
}

void Device::takeBackKeyFirst(std::function<bool()> taker, Token token) {
  // Ended takers are cleared at each registration too, so the list does not pile up while no back
  // key is pressed.
  std::erase_if(m_backTakers, [](const auto& t) { return !t.second.alive(); });
  m_backTakers.emplace_back(std::move(taker), std::move(token));
}

// Asks the takers from newest to oldest, then the stage, and exits the app if none used the key.
// False therefore means that an exit was requested.
bool Device::backKey() {
  std::erase_if(m_backTakers, [](const auto& t) { return !t.second.alive(); });
  // Copied: a taker may close its window and end its own token.
  const auto takers = m_backTakers;
  for (auto t = takers.rbegin(); t != takers.rend(); ++t)
    if (t->second.alive() && t->first && t->first()) return true;
  bool handled = false;
  // keyDown() returning false counts as the key being used, hence the negation. With no Runtime
  // the key stays unhandled and the app exits.
  if (Runtime* r = Runtime::current()) handled = !r->stage().keyDown(KEY_BACK);
  if (!handled) exitApp();
  return handled;
}

// --- Outside addresses ---

std::string Device::schemeOf(const std::string& url) {
  size_t colon = url.find(':');
  // Returns the scheme in lower case ("HTTPS:" gives "https"), or empty when the colon is missing,
  // comes first or lies past position 32.
  if (colon == std::string::npos || colon == 0 || colon > 32) return {};
  std::string scheme;
  for (size_t i = 0; i < colon; ++i) {
    unsigned char c = static_cast<unsigned char>(url[i]);
    bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
    if (!ok) return {};
    scheme += static_cast<char>(std::tolower(c));
  }
  return scheme;
}

bool Device::schemeAllowed(const std::string& scheme) {
  // The comparison is exact, so the scheme must already be in lower case, as schemeOf() returns
  // it.
  for (const char* ok : {"http", "https", "mailto", "market", "itms-apps", "amzn"})
    if (scheme == ok) return true;
  return false;
}

std::string Device::loggableAddress(const std::string& url) {
  // Address parsers drop tabs and line breaks anywhere before they read an
  // address, so they go first here too (and one log line stays one line).
  std::string s;
  for (unsigned char c : url)
    if (c >= 0x20 && c != 0x7f) s += static_cast<char>(c);
  // Query, fragment and ";" path parameters may carry tokens.
  if (size_t cut = s.find_first_of("?#;"); cut != std::string::npos) s.resize(cut);
  // user:password@ sits in the authority: after the scheme's colon and any
  // run of '/' or '\' (parsers read "https:/\\u:p@h" and "https:u:p@h" as
  // "https://u:p@h"), up to the next '/' or '\'. The last '@' there ends
  // the credentials. A mail address has no authority: its '@' stays.
  const std::string scheme = schemeOf(s);
  if (scheme == "mailto") return s;
  // For "https:u:p@h/a" hostStart is 6, hostEnd 11 and the '@' at 9, so four characters go and
  // "https:h/a" remains.
  size_t hostStart = scheme.empty() ? 0 : s.find(':') + 1;
  while (hostStart < s.size() && (s[hostStart] == '/' || s[hostStart] == '\\')) ++hostStart;
  size_t hostEnd = s.find_first_of("/\\", hostStart);
  if (hostEnd == std::string::npos) hostEnd = s.size();
  // Searching back from hostEnd leaves an '@' in the path alone. The zero case keeps an empty
  // string from wrapping the index around.
  const size_t at = s.rfind('@', hostEnd == 0 ? 0 : hostEnd - 1);
  if (at != std::string::npos && at >= hostStart && at < hostEnd) s.erase(hostStart, at + 1 - hostStart);
  return s;
}

// True means the address was accepted, not that it opened: a host failure is only logged. The host
// gets the full address, the log just the shortened one.
bool Device::openAddress(const std::string& url) {
  std::string scheme = schemeOf(url);
  if (scheme.empty()) {
    log("device: refused to open an address without a scheme");
    return false;
  }
  if (!schemeAllowed(scheme)) {
    log("device: refused to open an address with scheme '" + scheme + "'");
    return false;
  }
  std::string shown = loggableAddress(url);
  if (m_host->headless()) {
    m_host->openAddress(url);
    log("device: open " + shown + " (headless, not opened)");
    return true;
  }
  log("device: open " + shown);
  if (!m_host->openAddress(url)) log("device: could not open " + shown);
  return true;
}

void Device::setHost(std::unique_ptr<DeviceHost> host) {
  // A null host becomes a headless one, because the other methods use m_host without checking it.
  // The new host is not told of earlier keepAwake() or fullScreen() calls.
  m_host = host ? std::move(host) : std::make_unique<HeadlessDeviceHost>();
}

// --- Debug log ---

bool startDebugLog() {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The folder has to exist before the log file is opened in it. With `ec` a failure is reported
  // here instead of thrown, and a folder that already exists is no error.
  fs::create_directories(storageRoot(), ec);
  if (ec) {
    log("debug log: cannot create the storage folder " + storageRoot() + ": " + ec.message());
    return false;
  }
  // Bounded: past 1 MB it becomes debug.old.log and a new one starts.
  const std::string path = storagePath("debug.log");
  if (!setLogFile(path, 1024 * 1024)) {
    log("debug log: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace rt
