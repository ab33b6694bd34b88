// A downloaded more-apps list (the thumbs list), read both ways the two
// downloaders read it; every entry read must keep its fields through the
// record it is cached in.
#include <string>

#include "FuzzWorld.h"
#include "promo/MoreAppsData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::world();
  const std::string xml = fuzz::text(data, size);
  for (const bool withIdAndName : {false, true}) {
    promo::ThumbsList list;
    std::string error;
    if (!promo::parseThumbsList(xml, withIdAndName, list, error)) continue;
    for (const promo::Entry& e : list.entries)
      if (!(promo::Entry::fromValue(e.toValue(withIdAndName)) == e)) __builtin_trap();
  }
  return 0;
}
