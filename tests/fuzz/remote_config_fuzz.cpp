// The remote-config answer (a JSON object of values) as a fetch brings it:
// activated, then read by the app's one switch, which ends in the record as
// text.
#include <memory>

#include "FuzzWorld.h"
#include "platform/Records.h"
#include "services/RemoteConfigFirebase.h"
#include "services/ServiceBackends.h"
#include "services/desktop/DesktopRemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::World& w = fuzz::world();
  auto service = std::make_unique<services::desktop::DesktopRemoteConfig>();
  auto* rc = service.get();
  services::Backends::setRemoteConfig(std::move(service));
  rc->setDefaults({{services::RemoteConfigFirebase::SHOW_ADS, "false"}});
  const bool activated = rc->activate(fuzz::text(data, size));
  services::RemoteConfigFirebase::reset();
  services::RemoteConfigFirebase::setup();
  w.runtime.advance(10000);
  const rt::Value& stored = rt::records(services::RemoteConfigFirebase::RECORD).get(services::RemoteConfigFirebase::KEY);
  if (activated && !stored.isText()) __builtin_trap();
  (void)services::RemoteConfigFirebase::canShowAds();
  return 0;
}
