#pragma once
#include <memory>
#include <string>

#include "services/ServiceTypes.h"

namespace services {

// One interstitial advert of the advert service. Each instance raises its own
// events; setting a listener replaces the one before, clearing drops them.
// Operations that fail throw ServiceError.
class Interstitial {
 public:
  virtual ~Interstitial() = default;
  virtual void setAdUnitId(const std::string& id) = 0;
  virtual void setLoadListeners(Notice loaded, ErrorNotice error) = 0;
  virtual void clearLoadListeners() = 0;
  virtual void setShowListeners(Notice shown, Notice dismissed) = 0;
  virtual void clearShowListeners() = 0;
  // Loads with a default request; the loaded or error event follows later.
  virtual void load() = 0;
  [[nodiscard]] virtual bool isLoaded() const = 0;
  // Shows the loaded advert full screen; shown, then dismissed when closed.
  virtual void show() = 0;
  // Releases the advert; none of its events comes afterwards.
  virtual void destroy() = 0;
};

// The advert service: set-up, initialisation and interstitials.
class AdService {
 public:
  virtual ~AdService() = default;
  [[nodiscard]] virtual bool isSupported() const = 0;
  // Sets the service up for the advert network.
  virtual void setup() = 0;
  // Initialises; `initialised` follows later, or `failed` when it cannot.
  virtual void initialise(Notice initialised, ErrorNotice failed) = 0;
  // The request configuration for every later request.
  virtual void setRequestConfiguration(bool childDirected, const std::string& maxAdContentRating) = 0;
  [[nodiscard]] virtual bool isInterstitialSupported() const = 0;
  virtual std::shared_ptr<Interstitial> createInterstitial() = 0;
};

}  // namespace services
