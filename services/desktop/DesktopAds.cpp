/*
 * Plays the advert network on the desktop, with settings choosing whether requests succeed, fail
 * or go unanswered. DesktopAds hands out interstitials that share its statistics, and each one is
 * meant to go through load, show, close and destroy in that order. Misuse of an interstitial
 * throws ServiceError at the call, while answers and events arrive later through m_scope. An
 * interstitial's listeners are copied when an event is delivered, so clearing one beforehand
 * silences an event already on its way.
 */
#include "services/desktop/DesktopAds.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "services/desktop/Layer.h"

namespace services::desktop {

namespace {
std::string adName(int serial) { return "ads: interstitial " + std::to_string(serial); }
}  // namespace

// --- DesktopInterstitial ---

DesktopInterstitial::~DesktopInterstitial() { removeLayer(m_layer); }

void DesktopInterstitial::setLoadListeners(Notice loaded, ErrorNotice error) {
  m_onLoaded = std::move(loaded);
  m_onError = std::move(error);
}

void DesktopInterstitial::clearLoadListeners() {
  m_onLoaded = nullptr;
  m_onError = nullptr;
}

void DesktopInterstitial::setShowListeners(Notice shown, Notice dismissed) {
  m_onShown = std::move(shown);
  m_onDismissed = std::move(dismissed);
}

void DesktopInterstitial::clearShowListeners() {
  m_onShown = nullptr;
  m_onDismissed = nullptr;
}

// A load is accepted only when none is pending and none has succeeded. After a failed load both
// flags are false, so the same object may try again.
void DesktopInterstitial::load() {
  if (m_destroyed) throw ServiceError("the interstitial was destroyed");
  if (m_loading || m_loaded) throw ServiceError("the interstitial is already loading or loaded");
  ++m_stats->loadsRequested;
  m_loading = true;
  const auto& s = rt::settings();
  if (s.boolean("ads.loadHangs", false)) {
    rt::log(adName(m_serial) + ": load requested; it will not answer (ads.loadHangs)");
    return;
  }
  rt::log(adName(m_serial) + ": load requested");
  m_scope.later(
      s.number("ads.loadDelayMs", 500),
      [this] {
        // A listener may destroy and release this advert: copy what it
        // needs first and touch nothing of it afterwards.
        m_loading = false;
        const Notice loaded = m_onLoaded;
        const ErrorNotice error = m_onError;
        // A missing unit id fails the load even when ads.loadSucceeds is true.
        if (m_unitId.empty()) {
          if (error) error("no ad unit id (ads.interstitialUnitId)");
        } else if (rt::settings().boolean("ads.loadSucceeds", true)) {
          // Set before the listener runs, so that it can call show() straight away.
          m_loaded = true;
          if (loaded) loaded();
        } else if (error) {
          error("no fill (ads.loadSucceeds)");
        }
      },
      adName(m_serial) + " load");
}

void DesktopInterstitial::show() {
  if (m_destroyed) throw ServiceError("the interstitial was destroyed");
  if (!m_loaded) throw ServiceError("the interstitial has not loaded");
  if (m_layer) throw ServiceError("the interstitial is already on screen");
  if (!rt::settings().boolean("ads.showSucceeds", true)) throw ServiceError("the advert could not be shown (ads.showSucceeds)");
  m_layer = showLayer("interstitialAd", "ServicesInterstitial", 0x101820, 1.0,
                      Fallback{"Test advert", {{"closeBtn", "Close"}}}, Edges{"scene", {"badge", "closeBtn"}});
  // Thrown before the count and the events, so a show without a stage does not raise the number of
  // shows.
  if (!m_layer) throw ServiceError("there is no stage to show the advert on");
  ++m_stats->shows;
  rt::log(adName(m_serial) + ": shown");
  onClick(*m_layer, "closeBtn", [this] { close(); }, m_scope.token());
  // A full-screen advert is a window in front of the app: the back key closes
  // it, as its button does, and never reaches the app under it.
  rt::Device::get().takeBackKeyFirst(
      [this] {
        // False leaves the key unclaimed when no advert is up.
        if (!m_layer) return false;
        close();
        return true;
      },
      m_scope.token());
  // Even a delay of 0 goes through the scope, so the shown event comes after show() has returned.
  m_scope.later(
      0,
      [this] {
        const Notice shown = m_onShown;
        if (shown) shown();
      },
      adName(m_serial) + " shown event");
  const double autoClose = rt::settings().number("ads.autoCloseMs", 0);
  if (autoClose > 0) m_scope.later(autoClose, [this] { close(); }, adName(m_serial) + " auto close");
}

// The button, the back key and the automatic timer all end here. The layer check lets whichever
// comes first win, so one showing gives one dismissed event.
void DesktopInterstitial::close() {
  if (!m_layer) return;
  removeLayer(m_layer);
  rt::log(adName(m_serial) + ": closed");
  // The dismissed event comes in a later callback, like every service event.
  m_scope.later(
      0,
      [this] {
        const Notice dismissed = m_onDismissed;  // the listener may release this advert
        if (dismissed) dismissed();
      },
      adName(m_serial) + " dismissed event");
}

// Final: load() and show() throw from here on. Renewing the scope drops a pending load answer or
// dismissed event, so the owner hears nothing more, and the early return keeps the destroyed count
// at one per advert.
void DesktopInterstitial::destroy() {
  if (m_destroyed) return;
  m_destroyed = true;
  m_loading = m_loaded = false;
  m_scope.renew();
  clearLoadListeners();
  clearShowListeners();
  removeLayer(m_layer);
  ++m_stats->destroyed;
  rt::log(adName(m_serial) + ": destroyed");
}

// --- DesktopAds ---

bool DesktopAds::isSupported() const { return rt::settings().boolean("ads.supported", true); }

void DesktopAds::setup() {
  ++m_stats->setups;
  rt::log("ads: set up for the advert network");
}

void DesktopAds::initialise(Notice initialised, ErrorNotice failed) {
  ++m_stats->initialisations;
  const auto& s = rt::settings();
  if (s.boolean("ads.initHangs", false)) {
    rt::log("ads: initialising; it will not answer (ads.initHangs)");
    return;
  }
  rt::log("ads: initialising");
  m_scope.later(
      s.number("ads.initDelayMs", 200),
      [initialised = std::move(initialised), failed = std::move(failed)] {
        if (rt::settings().boolean("ads.initSucceeds", true)) {
          if (initialised) initialised();
        } else if (failed) {
          failed("initialisation failed (ads.initSucceeds)");
        }
      },
      "the advert service initialisation");
}

void DesktopAds::setRequestConfiguration(bool childDirected, const std::string& maxAdContentRating) {
  m_stats->childDirected = childDirected;
  m_stats->maxAdContentRating = maxAdContentRating;
  rt::log(std::string("ads: request configuration: child-directed ") + (childDirected ? "true" : "false") +
          ", maximum content rating " + maxAdContentRating);
}

bool DesktopAds::isInterstitialSupported() const { return rt::settings().boolean("ads.interstitialSupported", true); }

std::shared_ptr<Interstitial> DesktopAds::createInterstitial() {
  ++m_stats->interstitialsCreated;
  // The count has just gone up, so the first advert is serial 1, the number its log lines carry.
  return std::make_shared<DesktopInterstitial>(m_stats, m_stats->interstitialsCreated);
}

}  // namespace services::desktop
