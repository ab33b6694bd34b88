// The settings file: read, then the keys the app reads asked for as each type.
#include <nlohmann/json.hpp>

#include "FuzzWorld.h"
#include "platform/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::world();
  rt::Settings s;
  if (!s.loadText(fuzz::text(data, size), "fuzzed settings")) return 0;
  for (const char* key : {"ads.supported", "ads.autoCloseMs", "ads.interstitialUnitId", "app.storePage", "consent.status",
                          "usageAnalytics.token", "review.supported", "a.b.c", "", "."}) {
    (void)s.has(key);
    (void)s.text(key, "x");
    (void)s.boolean(key, false);
    (void)s.number(key, 1);
    (void)s.value(key);
  }
  std::string error;
  (void)s.applyOverride("ads.supported=false", error);
  return 0;
}
