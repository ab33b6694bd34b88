#pragma once
#include <memory>

#include "services/AdService.h"
#include "services/AnalyticsService.h"
#include "services/ConsentService.h"
#include "services/RatingService.h"
#include "services/RemoteConfigService.h"

namespace services {

// The phone services the app talks to. By default the desktop stand-ins
// (services/desktop/), which follow data/settings.json; tests may put in
// their own. Replacing one drops the one before with everything it holds.
class Backends {
 public:
  static AdService& ads();
  static ConsentService& consent();
  static RemoteConfigService& remoteConfig();
  static AnalyticsService& analytics();
  static UsageService& usage();
  static RatingService& rating();

  static void setAds(std::unique_ptr<AdService> s);
  static void setConsent(std::unique_ptr<ConsentService> s);
  static void setRemoteConfig(std::unique_ptr<RemoteConfigService> s);
  static void setAnalytics(std::unique_ptr<AnalyticsService> s);
  static void setUsage(std::unique_ptr<UsageService> s);
  static void setRating(std::unique_ptr<RatingService> s);

  // Fresh desktop stand-ins for every service (a new run).
  static void reset();
};

}  // namespace services
