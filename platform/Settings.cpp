/*
 * Keeps one JSON tree of settings and reads values from it by dotted key. Loading replaces the
 * whole tree or, on failure, empties it, so overrides must be applied after the load. The typed
 * getters share find() to walk the tree and noteOnce() to keep the log short. One mutex guards
 * both the tree and the noted keys, and values are copied out before it is released.
 */
#include "platform/Settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace rt {
namespace {

using nlohmann::json;

// Empty parts are kept so that validKey() can refuse them: "a.b" gives a and b, while "a." gives a
// and an empty part.
std::vector<std::string> splitKey(const std::string& key) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= key.size()) {
    size_t end = key.find('.', start);
    if (end == std::string::npos) end = key.size();
    parts.push_back(key.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool validKey(const std::string& key) {
  if (key.empty()) return false;
  for (const auto& p : splitKey(key))
    if (p.empty()) return false;
  return true;
}

// Line of a byte offset (from 1), so a parse error can be placed without
// quoting the text around it, which may hold a secret.
size_t lineOf(const std::string& text, size_t byte) {
  size_t line = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

}  // namespace

Settings::Settings() : m_root(std::make_unique<json>(json::object())) {}
// Defined here, where json is a complete type; the header only forward-declares it, and unique_ptr
// needs the whole type to delete it.
Settings::~Settings() = default;

void Settings::clear() {
  std::lock_guard lock(m_mutex);
  *m_root = json::object();
  m_noted.clear();
}

bool Settings::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    clear();
    log("settings: cannot read " + path + "; using defaults");
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return loadText(ss.str(), path);
}

bool Settings::loadText(const std::string& text, const std::string& what) {
  // Parsed into a local without the lock, so readers keep the old tree until the finished one is
  // moved in.
  json parsed;
  try {
    parsed = json::parse(text);
  } catch (const json::parse_error& e) {
    clear();
    log("settings: " + what + " is not valid JSON (line " + std::to_string(lineOf(text, e.byte)) +
        "); using defaults");
    return false;
  } catch (const json::exception&) {
    // A number too large for a double ("1e999") is read as an error of its own kind.
    clear();
    log("settings: " + what + " holds a number out of range; using defaults");
    return false;
  }
  if (!parsed.is_object()) {
    clear();
    log("settings: " + what + " does not hold an object; using defaults");
    return false;
  }
  std::lock_guard lock(m_mutex);
  *m_root = std::move(parsed);
  m_noted.clear();
  return true;
}

void Settings::set(const std::string& key, const json& value) {
  std::lock_guard lock(m_mutex);
  json* at = m_root.get();
  for (const auto& part : splitKey(key)) {
    // A part just made by [] is null and becomes an object here. So does a plain value in the way,
    // which is lost; applyOverride() checks for that beforehand.
    if (!at->is_object()) *at = json::object();
    at = &(*at)[part];
  }
  *at = value;
  m_noted.erase(key);
}

bool Settings::applyOverride(const std::string& keyEqualsValue, std::string& error) {
  error.clear();
  // Split at the first '=', so the value may hold more of them: a.b=x=y sets a.b to "x=y".
  size_t eq = keyEqualsValue.find('=');
  std::string key = eq == std::string::npos ? keyEqualsValue : keyEqualsValue.substr(0, eq);
  if (eq == std::string::npos || !validKey(key)) {
    error = "--set takes key=value with a dotted key, e.g. ads.supported=false";
    return false;
  }
  std::string raw = keyEqualsValue.substr(eq + 1);
  // A failed parse gives a discarded value, not an exception: 500 becomes a number, while abc is
  // no JSON and stays text.
  json parsed = json::parse(raw, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) parsed = raw;
  {
    // A key that runs through a plain value would silently drop it.
    std::lock_guard lock(m_mutex);
    // This check has its own lock scope because set() below locks the same mutex, which is not
    // recursive.
    const json* at = m_root.get();
    auto parts = splitKey(key);
    // The last part is left out, as its old value may be of any kind and is simply replaced.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
      auto it = at->find(parts[i]);
      if (it == at->end()) break;
      if (!it->is_object()) {
        error = "--set: " + key + " runs through a key that is not an object";
        return false;
      }
      at = &*it;
    }
  }
  set(key, parsed);
  log("settings: " + key + " set from the command line");
  return true;
}

// The caller must hold m_mutex. The set holds keys, not messages, so a key is logged once whether
// missing or of the wrong type, until set(), clear() or a load forgets it.
void Settings::noteOnce(const std::string& key, const std::string& line) const {
  if (m_noted.insert(key).second) log(line);
}

// Needs m_mutex held, and the pointer is good only while it is. Logs nothing, so has() can ask
// quietly.
const json* Settings::find(const std::string& key) const {
  const json* at = m_root.get();
  for (const auto& part : splitKey(key)) {
    if (!at->is_object()) return nullptr;
    auto it = at->find(part);
    if (it == at->end()) return nullptr;
    at = &*it;
  }
  return at;
}

bool Settings::has(const std::string& key) const {
  std::lock_guard lock(m_mutex);
  return find(key) != nullptr;
}

std::string Settings::text(const std::string& key, const std::string& fallback) const {
  std::lock_guard lock(m_mutex);
  const json* v = find(key);
  if (!v) {
    noteOnce(key, "settings: no key " + key + "; using the default");
    return fallback;
  }
  if (!v->is_string()) {
    noteOnce(key, "settings: key " + key + " is not text; using the default");
    return fallback;
  }
  return v->get<std::string>();
}

bool Settings::boolean(const std::string& key, bool fallback) const {
  std::lock_guard lock(m_mutex);
  const json* v = find(key);
  if (!v) {
    noteOnce(key, "settings: no key " + key + "; using the default");
    return fallback;
  }
  if (!v->is_boolean()) {
    noteOnce(key, "settings: key " + key + " is not true or false; using the default");
    return fallback;
  }
  return v->get<bool>();
}

double Settings::number(const std::string& key, double fallback) const {
  std::lock_guard lock(m_mutex);
  const json* v = find(key);
  if (!v) {
    noteOnce(key, "settings: no key " + key + "; using the default");
    return fallback;
  }
  if (!v->is_number()) {
    noteOnce(key, "settings: key " + key + " is not a number; using the default");
    return fallback;
  }
  return v->get<double>();
}

json Settings::value(const std::string& key) const {
  std::lock_guard lock(m_mutex);
  const nlohmann::json* v = find(key);
  // A stored null also reads as null, but only a missing key is logged.
  if (!v) {
    noteOnce(key, "settings: no key " + key + "; using the default");
    return nullptr;
  }
  return *v;
}

std::string Settings::defaultPath() { return dataPath("settings.json"); }

Settings& settings() {
  static Settings s;
  return s;
}

}  // namespace rt
