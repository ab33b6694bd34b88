/*
 * Keeps two maps of texts, the defaults and the active values, and answers lookups from the active
 * one first. A fetch waits out a delay, then takes its JSON from the settings or from an HTTP
 * address. Both sources end in activate(), which swaps in a whole new active map or leaves the old
 * one alone. The delayed callback and the request hold tokens of m_scope, since both use this
 * object.
 */
#include "services/desktop/DesktopRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace services::desktop {

namespace {
// An answer of switches is small; each value is a word or a short text.
constexpr long long kMaxAnswerBytes = 1024 * 1024;
// Applies to the key and to the value separately; a text of exactly 4096 bytes still passes.
constexpr std::size_t kMaxValueBytes = 4096;
// Remote values are text; other JSON values come as their JSON text.
std::string asText(const nlohmann::json& v) {
  // A string comes without quotes, while true becomes "true" and 3 becomes "3". The replace
  // handler matters because dump() throws on invalid UTF-8 by default.
  return v.is_string() ? v.get<std::string>() : v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

void DesktopRemoteConfig::fetchAndActivate(Done done) {
  const auto& s = rt::settings();
  if (s.boolean("remoteConfig.fetchHangs", false)) {
    rt::log("remote config: the fetch will not answer (remoteConfig.fetchHangs)");
    return;
  }
  const double delay = s.number("remoteConfig.delayMs", 400);
  m_scope.later(
      delay,
      [this, done = std::move(done)] {
        // Read again after the delay, so the outcome follows the settings as they are now, not as
        // they were when the fetch began.
        const auto& st = rt::settings();
        if (!st.boolean("remoteConfig.fetchSucceeds", true)) {
          done(false, "the fetch failed (remoteConfig.fetchSucceeds)");
          return;
        }
        const std::string address = st.text("remoteConfig.address", "");
        if (!address.empty()) {
          fetchFromAddress(address, done);
          return;
        }
        // Without values the fetch still succeeds, and the active map stays as it was.
        const nlohmann::json values = st.value("remoteConfig.values");
        if (!values.is_null() && !activate(values.dump())) {
          done(false, "remoteConfig.values is not an object");
          return;
        }
        done(true, "");
      },
      "the remote config fetch");
}

void DesktopRemoteConfig::fetchFromAddress(const std::string& url, Done done) {
  rt::http::Options o;
  o.timeoutMs = 10000;
  o.maxBytes = kMaxAnswerBytes;
  rt::http::get(
      url, o,
      [this, done](rt::http::Response r) {
        if (!activate(r.body)) done(false, "the answer is not a JSON object of values");
        else done(true, "");
      },
      [done](const std::string& err) { done(false, err); }, m_scope.token());
}

bool DesktopRemoteConfig::activate(const std::string& jsonText) {
  std::string error;
  // Depth-bounded as it is read, so printing a value below cannot recurse without end.
  const nlohmann::json j = rt::http::parseJsonAnswer(jsonText, error);
  if (!error.empty()) rt::log("remote config: " + error);
  if (!j.is_object()) return false;
  std::map<std::string, std::string> values;
  for (auto it = j.begin(); it != j.end(); ++it) {
    // A null leaves the key out, so getString() falls back to its default.
    if (it.value().is_null()) continue;
    std::string text = asText(it.value());
    if (it.key().size() > kMaxValueBytes || text.size() > kMaxValueBytes) {
      rt::log("remote config: the value of '" + rt::shortened(it.key(), 80) + "' is left out: " +
              std::to_string(text.size()) + " bytes, more than " + std::to_string(kMaxValueBytes));
      continue;
    }
    values[it.key()] = std::move(text);
  }
  // Replaced rather than merged: a key absent from this answer goes back to its default.
  m_active = std::move(values);
  return true;
}

std::string DesktopRemoteConfig::getString(const std::string& key) const {
  if (auto it = m_active.find(key); it != m_active.end()) return it->second;
  if (auto it = m_defaults.find(key); it != m_defaults.end()) return it->second;
  return {};
}

}  // namespace services::desktop
