#include "services/ServiceBackends.h"

#include "services/desktop/DesktopAds.h"
#include "services/desktop/DesktopAnalytics.h"
#include "services/desktop/DesktopConsent.h"
#include "services/desktop/DesktopRating.h"
#include "services/desktop/DesktopRemoteConfig.h"

namespace services {

namespace {

struct Slots {
  std::unique_ptr<AdService> ads;
  std::unique_ptr<ConsentService> consent;
  std::unique_ptr<RemoteConfigService> remoteConfig;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<UsageService> usage;
  std::unique_ptr<RatingService> rating;
};

// A function-local static is built at the first call, so it does not depend on the order in which
// files initialise their globals.
Slots& slots() {
  static Slots s;
  return s;
}

// The slot's service, made as the desktop stand-in on first use.
template <typename Desktop, typename Base>
Base& get(std::unique_ptr<Base>& slot) {
  if (!slot) slot = std::make_unique<Desktop>();
  return *slot;
}

}  // namespace

AdService& Backends::ads() { return get<desktop::DesktopAds>(slots().ads); }
ConsentService& Backends::consent() { return get<desktop::DesktopConsent>(slots().consent); }
RemoteConfigService& Backends::remoteConfig() { return get<desktop::DesktopRemoteConfig>(slots().remoteConfig); }
AnalyticsService& Backends::analytics() { return get<desktop::DesktopAnalytics>(slots().analytics); }
UsageService& Backends::usage() { return get<desktop::DesktopUsage>(slots().usage); }
RatingService& Backends::rating() { return get<desktop::DesktopRating>(slots().rating); }

void Backends::setAds(std::unique_ptr<AdService> s) { slots().ads = std::move(s); }
void Backends::setConsent(std::unique_ptr<ConsentService> s) { slots().consent = std::move(s); }
void Backends::setRemoteConfig(std::unique_ptr<RemoteConfigService> s) { slots().remoteConfig = std::move(s); }
void Backends::setAnalytics(std::unique_ptr<AnalyticsService> s) { slots().analytics = std::move(s); }
void Backends::setUsage(std::unique_ptr<UsageService> s) { slots().usage = std::move(s); }
void Backends::setRating(std::unique_ptr<RatingService> s) { slots().rating = std::move(s); }

// Assigning an empty set destroys the held services one by one in member order, adverts first.
void Backends::reset() { slots() = Slots{}; }

}  // namespace services
