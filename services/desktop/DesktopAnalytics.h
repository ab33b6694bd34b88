#pragma once
#include "services/AnalyticsService.h"
#include "services/ServiceScope.h"

namespace services::desktop {

// Analytics without a phone: each event becomes a line of the analytics log
// (service "analytics"). Settings: analytics.supported, analytics.enabled.
class DesktopAnalytics : public AnalyticsService {
 public:
  [[nodiscard]] bool isSupported() const override;
  void initialise(std::function<void(bool ok, const std::string& message)> result) override;
  void logEvent(const std::string& name, const std::optional<Params>& params) override;

 private:
  bool m_initialised = false;
  ServiceScope m_scope;
};

// Usage analytics without a phone: lines of the analytics log with service
// "usage". Setting: usageAnalytics.enabled. The token is checked, never written.
class DesktopUsage : public UsageService {
 public:
  void track(const std::string& token, const std::string& event, const Params& properties) override;
};

}  // namespace services::desktop
