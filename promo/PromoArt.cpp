/*
 * Runs a continuation once one shared art package is loaded.
 */
#include "promo/PromoArt.h"

#include <string>

#include "platform/Art.h"
#include "platform/Log.h"

namespace promo {

void withPromoArt(std::function<void()> then) {
  rt::ArtLibrary& art = rt::ArtLibrary::instance();
  if (art.packageLoaded(PROMO_ART)) {
    then();
    return;
  }
  // No scope token is passed, so whatever `then` captures must outlive the load.
  art.load(PROMO_ART, std::move(then), [](const std::string& message) {
    rt::log(std::string("cross-promotion: ") + PROMO_ART + " not loaded: " + message);
  });
}

}  // namespace promo
