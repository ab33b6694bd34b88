// A downloaded more-apps version file: its text as a number, which is a
// finite version or NaN, never infinite.
#include <cmath>

#include "FuzzWorld.h"
#include "promo/MoreAppsData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::world();
  const double v = promo::parseVersion(fuzz::text(data, size));
  if (std::isinf(v)) __builtin_trap();
  return 0;
}
