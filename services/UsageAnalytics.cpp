/*
 * Sends named events under a project token chosen at construction, and turns a std::exception from
 * the backend into a log line so that the caller carries on.
 */
#include "services/UsageAnalytics.h"

#include "platform/Log.h"
#include "platform/Settings.h"
#include "services/ServiceBackends.h"

namespace services {

UsageAnalytics::UsageAnalytics(std::string token) : m_token(std::move(token)) {
  // Read once, so a later change of the setting has no effect here.
  if (m_token.empty()) m_token = rt::settings().text("usageAnalytics.token", "");
  if (m_token.empty()) rt::log("usage analytics: no project token (usageAnalytics.token); events will not be sent");
}

void UsageAnalytics::track(const std::string& event, const Params& properties) const {
  try {
    Backends::usage().track(m_token, event, properties);
  } catch (const std::exception& e) {
    rt::log("usage analytics: event \"" + event + "\" not sent: " + e.what());
  }
}

}  // namespace services
