#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "services/AdService.h"

namespace services {

// The advert service and its interstitial, set up for a child audience
// (child-directed treatment, maximum content rating G).
//
// A destroyed interstitial opens the shell's advert gap 7500 ms later
// (ShellLink::AdsTimer) and is followed by a new load at once, or, after a
// failed load, by the end of the advert timer (ShellLink::loadingTimer,
// 90000 ms), which always requests a new one.
//
// Each interstitial's events are bound to it: events of one that has been
// replaced or destroyed are ignored, so they never touch the current one.
class AdsHandler {
 public:
  // The current interstitial; none at start and after each destroy.
  static std::shared_ptr<Interstitial> m_interstitialAd;
  // Failed loads since the last reset (init, each show, each end of the
  // advert timer).
  static std::int32_t interstetial_counter;
  // A destroy reloads at once only while the counter is below this.
  static constexpr int counterCheck = 1;

  // Listens to the end of the advert timer, then sets the advert service up
  // and initialises it; once it is initialised the request configuration is
  // set and a consent cycle starts. Without an advert service (or when it
  // cannot initialise) the consent cycle counts as failed, so the consent
  // scene ends rather than wait for ever.
  static void init();
  // Makes a new interstitial the current one and loads it; the one it
  // replaces is released without opening the gap. While the current one is
  // on screen nothing is loaded: its dismissal loads the next one.
  static void loadInterstitialAd();
  // Shows the current interstitial when it has loaded; else nothing.
  static void showInterstitialAd();
  // Drops the current interstitial, opens the advert gap later and reloads
  // at once, or restarts the advert timer after a failed load.
  static void destroyInterstitialAd();

  // True while the current interstitial is on screen.
  [[nodiscard]] static bool adOnScreen() { return s_onScreen; }

  static void reset();

 private:
  static void onInitialised();
  static void onTimerEnd();
  static void onLoaded(const std::weak_ptr<Interstitial>& ad);
  static void onLoadError(const std::weak_ptr<Interstitial>& ad, const std::string& error);
  static void onShown(const std::weak_ptr<Interstitial>& ad);
  static void onDismissed(const std::weak_ptr<Interstitial>& ad);
  // The ad is the current one; otherwise logs that its event is ignored.
  static bool isCurrent(const std::weak_ptr<Interstitial>& ad, const char* event);
  static void restartTimer();

  static bool s_onScreen;
};

}  // namespace services
