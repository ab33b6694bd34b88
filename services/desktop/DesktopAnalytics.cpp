/*
 * Writes analytics events to the desktop event record under two service names. Both paths check
 * their preconditions and throw ServiceError before anything is recorded: DesktopAnalytics needs a
 * finished initialise, DesktopUsage a well-formed token.
 */
#include "services/desktop/DesktopAnalytics.h"

#include <algorithm>

#include "platform/Settings.h"
#include "services/desktop/EventRecord.h"

namespace services::desktop {

bool DesktopAnalytics::isSupported() const { return rt::settings().boolean("analytics.supported", true); }

void DesktopAnalytics::initialise(std::function<void(bool ok, const std::string& message)> result) {
  m_scope.later(
      0,
      [this, result = std::move(result)] {
        // Set in the callback, so logEvent still throws between the initialise call and its
        // answer.
        m_initialised = true;
        if (result) result(true, "desktop analytics log ready");
      },
      "the analytics initialisation");
}

void DesktopAnalytics::logEvent(const std::string& name, const std::optional<Params>& params) {
  if (!m_initialised) throw ServiceError("the analytics service is not initialised");
  if (!rt::settings().boolean("analytics.enabled", true)) throw ServiceError("analytics is switched off");
  // An event without parameters is recorded with an empty set.
  recordEvent("analytics", name, params.value_or(Params{}));
}

namespace {
bool validToken(const std::string& t) {
  // Upper-case digits fail: 32 times 'a' passes, 32 times 'A' does not.
  return t.size() == 32 && std::all_of(t.begin(), t.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}
}  // namespace

void DesktopUsage::track(const std::string& token, const std::string& event, const Params& properties) {
  if (!validToken(token)) throw ServiceError("the project token is not 32 lower-case hexadecimal digits");
  if (!rt::settings().boolean("usageAnalytics.enabled", true)) throw ServiceError("usage analytics is switched off");
  recordEvent("usage", event, properties);
}

}  // namespace services::desktop
