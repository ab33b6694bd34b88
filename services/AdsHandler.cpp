/*
 * Keeps at most one current interstitial and takes it from request to release, after which the
 * next request follows by itself. init hooks up the advert timer and starts the service, whose
 * success leads on to the consent cycle. loadInterstitialAd stores the advert in a static pointer
 * shared by all the functions, and its events are checked against that pointer so that late ones
 * from a replaced advert do nothing. A load error and a dismissal both end in
 * destroyInterstitialAd, which loads again or leaves the next request to the timer.
 */
#include "services/AdsHandler.h"

#include <utility>

#include "platform/Events.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Timer.h"
#include "services/ServiceBackends.h"
#include "services/ServiceScope.h"
#include "services/ShellLink.h"
#include "services/UMPConsent.h"

namespace services {

std::shared_ptr<Interstitial> AdsHandler::m_interstitialAd;
// Counts failed loads; a show, the end of the timer, init and reset set it back to 0.
std::int32_t AdsHandler::interstetial_counter = 0;
// True from a show call that returned until the advert is destroyed; loading is refused meanwhile.
bool AdsHandler::s_onScreen = false;

namespace {

// Owns the listener on the advert timer.
ServiceScope& scope() {
  static ServiceScope s;
  return s;
}

constexpr const char* kTimerListener = "AdsHandler.loadingTimer";

// An unset link and a link that returns null look the same to callers: no timer.
rt::Timer* loadingTimer() { return shellLink().loadingTimer ? shellLink().loadingTimer() : nullptr; }

}  // namespace

void AdsHandler::init() {
  interstetial_counter = 0;
  if (rt::Timer* t = loadingTimer()) {
    rt::ListenOptions o;
    o.key = kTimerListener;
    // Ties the listener to the scope that reset renews, so init has to run again after a reset.
    o.token = scope().token();
    t->addEventListener(rt::ev::TIMER_COMPLETE, [](rt::Event&) { onTimerEnd(); }, o);
  } else {
    rt::log("ads: no advert timer is linked; interstitials after a failed load will not be requested");
  }
  AdService& ads = Backends::ads();
  // This and the two failure paths below each report to UMPConsent, because the consent cycle is
  // otherwise started only from onInitialised.
  if (!ads.isSupported()) {
    rt::log("ads: the advert service is not supported; no consent cycle");
    UMPConsent::markUnavailable("the advert service is not supported");
    return;
  }
  try {
    ads.setup();
    // Success or failure may arrive after this call has returned; the catch below covers only what
    // is thrown while starting.
    ads.initialise([] { onInitialised(); },
                   [](const std::string& error) {
                     rt::log("ads: initialisation failed: " + error);
                     UMPConsent::markUnavailable("the advert service did not initialise");
                   });
  } catch (const std::exception& e) {
    rt::log(std::string("ads: set-up failed: ") + e.what());
    UMPConsent::markUnavailable("the advert service could not be set up");
  }
}

void AdsHandler::onInitialised() {
  rt::log("ads: initialised");
  // Configured before consent is asked for, and with its own catch, so a failure here does not
  // hold back the consent cycle.
  try {
    Backends::ads().setRequestConfiguration(true, "G");
  } catch (const std::exception& e) {
    rt::log(std::string("ads: request configuration failed: ") + e.what());
  }
  UMPConsent::getConsentData();
}

void AdsHandler::onTimerEnd() {
  // Requested whether or not adverts are allowed at this moment.
  rt::log("ads: advert timer ended; requesting an interstitial");
  // Back to zero, so that failures before the wait do not count against the new round of tries.
  interstetial_counter = 0;
  loadInterstitialAd();
}

void AdsHandler::loadInterstitialAd() {
  try {
    AdService& ads = Backends::ads();
    if (!ads.isSupported() || !ads.isInterstitialSupported()) {
      rt::log("ads: interstitials are not supported; nothing loaded");
      return;
    }
    // Going on would destroy the advert being looked at. Its dismissal reaches this function again
    // through destroyInterstitialAd.
    if (s_onScreen) {
      rt::log("ads: an interstitial is on screen; the next one loads when it closes");
      return;
    }
    // The shared pointer is emptied before the release, so an event raised during it no longer
    // passes isCurrent.
    if (auto old = std::exchange(m_interstitialAd, nullptr)) {
      // Released quietly: it no longer counts and none of its events comes.
      old->clearLoadListeners();
      old->clearShowListeners();
      old->destroy();
      rt::log("ads: the current interstitial is replaced by a new one");
    }
    std::shared_ptr<Interstitial> ad = ads.createInterstitial();
    if (!ad) throw ServiceError("no interstitial was made");
    // Stored before the listeners are set and the load begins, so even an event raised inside
    // load() is recognised as current.
    m_interstitialAd = ad;
    ad->setAdUnitId(rt::settings().text("ads.interstitialUnitId", ""));
    // A weak reference, because the advert keeps its listeners: a shared one inside them would
    // make the advert hold itself alive.
    const std::weak_ptr<Interstitial> w = ad;
    ad->setLoadListeners([w] { onLoaded(w); }, [w](const std::string& error) { onLoadError(w, error); });
    ad->load();
  } catch (const std::exception& e) {
    rt::log(std::string("ads: interstitial load failed: ") + e.what());
  }
}

bool AdsHandler::isCurrent(const std::weak_ptr<Interstitial>& ad, const char* event) {
  auto a = ad.lock();
  // Fails both for an advert already gone and for one still alive but replaced.
  if (a && a == m_interstitialAd) return true;
  rt::log(std::string("ads: ") + event + " of an interstitial that is no longer current; ignored");
  return false;
}

void AdsHandler::onLoaded(const std::weak_ptr<Interstitial>& ad) {
  if (!isCurrent(ad, "loaded event")) return;
  rt::log("ads: interstitial loaded");
  m_interstitialAd->clearLoadListeners();
}

void AdsHandler::onLoadError(const std::weak_ptr<Interstitial>& ad, const std::string& error) {
  if (!isCurrent(ad, "load error")) return;
  rt::log("ads: interstitial load failed: " + error);
  // Raised before the destroy, which reads it: the failure that brings it to counterCheck is the
  // one that switches from loading at once to waiting.
  ++interstetial_counter;
  destroyInterstitialAd();
}

void AdsHandler::showInterstitialAd() {
  try {
    if (!m_interstitialAd || !m_interstitialAd->isLoaded()) {
      rt::log("ads: no loaded interstitial to show");
      return;
    }
    const std::weak_ptr<Interstitial> w = m_interstitialAd;
    // Set before show() so that no event of the showing is missed.
    m_interstitialAd->setShowListeners([w] { onShown(w); }, [w] { onDismissed(w); });
    interstetial_counter = 0;
    m_interstitialAd->show();
    // Reached only when show() did not throw, so a failed show does not block later loads.
    s_onScreen = true;
  } catch (const std::exception& e) {
    // The interstitial stays current; the gap stays closed until a later destroy.
    rt::log(std::string("ads: interstitial show failed: ") + e.what());
  }
}

void AdsHandler::onShown(const std::weak_ptr<Interstitial>& ad) {
  if (isCurrent(ad, "shown event")) rt::log("ads: interstitial on screen");
}

void AdsHandler::onDismissed(const std::weak_ptr<Interstitial>& ad) {
  if (!isCurrent(ad, "dismissed event")) return;
  rt::log("ads: interstitial dismissed");
  destroyInterstitialAd();
}

void AdsHandler::destroyInterstitialAd() {
  if (!m_interstitialAd) return;
  // Taken out of the shared pointer first, so a nested call finds nothing and returns.
  std::shared_ptr<Interstitial> ad = std::exchange(m_interstitialAd, nullptr);
  // Must be cleared before the load below, which would otherwise refuse to run.
  s_onScreen = false;
  try {
    ad->clearLoadListeners();
    ad->clearShowListeners();
    ad->destroy();
  } catch (const std::exception& e) {
    rt::log(std::string("ads: interstitial destroy failed: ") + e.what());
  }
  ad.reset();
  // Called after a failed load as well as after a dismissal.
  if (shellLink().AdsTimer) shellLink().AdsTimer();
  else rt::log("ads: the shell's AdsTimer is not linked; the advert gap will not open");
  if (interstetial_counter < counterCheck) loadInterstitialAd();
  else restartTimer();
}

void AdsHandler::restartTimer() {
  rt::Timer* t = loadingTimer();
  if (!t) {
    rt::log("ads: no advert timer is linked; no interstitial will be requested");
    return;
  }
  rt::log("ads: the next interstitial is requested when the advert timer ends");
  // Reset before the start, so the wait runs its full length and not just what was left of an
  // earlier one.
  t->reset();
  t->start();
}

void AdsHandler::reset() {
  // Drops the timer listener first, so the timer can no longer request an advert during or after
  // the clean-up.
  scope().renew();
  if (m_interstitialAd) {
    m_interstitialAd->clearLoadListeners();
    m_interstitialAd->clearShowListeners();
    m_interstitialAd->destroy();
  }
  // Unlike destroyInterstitialAd, this neither calls AdsTimer nor asks for another advert.
  m_interstitialAd.reset();
  interstetial_counter = 0;
  s_onScreen = false;
}

}  // namespace services
