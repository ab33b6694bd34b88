#pragma once
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rt {

// The settings file (data/settings.json, or --settings FILE): the app's ids
// and outside addresses and how the stand-in phone services behave. Values
// may be secrets, so nothing here ever logs a value, only key names.
//
// Keys are dotted paths into the file's objects ("ads.loadDelayMs"). A
// missing file, a malformed file, a missing key or a value of the wrong type
// gives a log line and the caller's default; the app goes on.
class Settings {
 public:
  Settings();
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // Reads the file at once (it is tiny and needed before anything runs).
  // On failure the settings are empty and every read gives its default.
  bool load(const std::string& path);
  // The same from text; `what` names the source in log lines.
  bool loadText(const std::string& text, const std::string& what);
  void clear();

  // `key=value` from --set: the value is read as JSON when it parses
  // (true, 500, "x", {"a":1}), else taken as text. Missing objects on the
  // key's path are made. False with `error` set when it cannot be applied.
  bool applyOverride(const std::string& keyEqualsValue, std::string& error);
  void set(const std::string& key, const nlohmann::json& value);

  [[nodiscard]] bool has(const std::string& key) const;
  [[nodiscard]] std::string text(const std::string& key, const std::string& fallback = {}) const;
  [[nodiscard]] bool boolean(const std::string& key, bool fallback) const;
  [[nodiscard]] double number(const std::string& key, double fallback) const;
  // Any value (object, list, ...); null when missing (logged like the others).
  [[nodiscard]] nlohmann::json value(const std::string& key) const;

  // The packaged file: settings.json in the data folder.
  [[nodiscard]] static std::string defaultPath();

 private:
  // The value at key, or nullptr (with a log line, once per key).
  const nlohmann::json* find(const std::string& key) const;
  void noteOnce(const std::string& key, const std::string& line) const;

  std::unique_ptr<nlohmann::json> m_root;
  mutable std::mutex m_mutex;
  mutable std::set<std::string> m_noted;
};

// The app's settings, loaded by app/main at start-up.
Settings& settings();

}  // namespace rt
