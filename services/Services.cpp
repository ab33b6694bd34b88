/*
 * Resets the services before the backends, so UMPConsent::reset clears its listeners while the
 * consent backend still exists.
 */
#include "services/Services.h"

namespace services {

void resetAll() {
  UMPLoadingScene::reset();
  UMPConsent::reset();
  AdsHandler::reset();
  RateBox::reset();
  FirebaseHandler::reset();
  RemoteConfigFirebase::reset();
  Backends::reset();
}

}  // namespace services
