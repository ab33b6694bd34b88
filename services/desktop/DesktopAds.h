#pragma once
#include <memory>
#include <string>

#include "platform/Display.h"
#include "services/AdService.h"
#include "services/ServiceScope.h"

namespace services::desktop {

// What the desktop advert service was asked, for logs and tests.
struct AdStats {
  int setups = 0;
  int initialisations = 0;
  bool childDirected = false;
  std::string maxAdContentRating;
  int interstitialsCreated = 0;
  int loadsRequested = 0;
  int shows = 0;
  int destroyed = 0;
};

// A desktop interstitial: a load answers after ads.loadDelayMs (loaded when
// ads.loadSucceeds, else an error; never when ads.loadHangs); a show puts a
// full-screen placeholder advert on top of the stage with a close button
// (`closeBtn`; the back key closes it too, and it closes by itself after
// ads.autoCloseMs when that is above 0), or fails when ads.showSucceeds is
// false. It fills a screen of any shape, its badge and close button at the
// screen's top corners.
class DesktopInterstitial : public Interstitial {
 public:
  DesktopInterstitial(std::shared_ptr<AdStats> stats, int serial) : m_stats(std::move(stats)), m_serial(serial) {}
  ~DesktopInterstitial() override;

  void setAdUnitId(const std::string& id) override { m_unitId = id; }
  void setLoadListeners(Notice loaded, ErrorNotice error) override;
  void clearLoadListeners() override;
  void setShowListeners(Notice shown, Notice dismissed) override;
  void clearShowListeners() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return m_loaded; }
  void show() override;
  void destroy() override;

  [[nodiscard]] bool onScreen() const { return m_layer != nullptr; }
  [[nodiscard]] int serial() const { return m_serial; }

 private:
  void close();

  std::shared_ptr<AdStats> m_stats;
  int m_serial;
  std::string m_unitId;  // a setting; never logged
  Notice m_onLoaded, m_onShown, m_onDismissed;
  ErrorNotice m_onError;
  bool m_loading = false, m_loaded = false, m_destroyed = false;
  std::shared_ptr<rt::Container> m_layer;
  ServiceScope m_scope;
};

// The desktop advert service: ads.supported, ads.initSucceeds,
// ads.initDelayMs, ads.initHangs, ads.interstitialSupported.
class DesktopAds : public AdService {
 public:
  [[nodiscard]] bool isSupported() const override;
  void setup() override;
  void initialise(Notice initialised, ErrorNotice failed) override;
  void setRequestConfiguration(bool childDirected, const std::string& maxAdContentRating) override;
  [[nodiscard]] bool isInterstitialSupported() const override;
  std::shared_ptr<Interstitial> createInterstitial() override;

  [[nodiscard]] const AdStats& stats() const { return *m_stats; }

 private:
  std::shared_ptr<AdStats> m_stats = std::make_shared<AdStats>();
  ServiceScope m_scope;
};

}  // namespace services::desktop
