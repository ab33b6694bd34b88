#pragma once
#include <string>

#include "services/ServiceTypes.h"

namespace services {

// The usage-analytics client: named events with named text properties, sent
// for a project token (a setting of 32 lower-case hexadecimal digits, never
// logged). The shell holds one for the whole run.
class UsageAnalytics {
 public:
  // An empty token takes usageAnalytics.token from the settings.
  explicit UsageAnalytics(std::string token = {});

  // Sends one event; a failure reaches the debug log only.
  void track(const std::string& event, const Params& properties = {}) const;

 private:
  std::string m_token;
};

}  // namespace services
