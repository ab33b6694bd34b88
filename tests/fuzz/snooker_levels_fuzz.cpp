// The Snooker level file; every readable level is laid out on its table.
#include "GameLevels.h"
#include "games/snooker/SnookerModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::world();
  pugi::xml_document doc;
  if (!fuzz::parse(doc, data, size)) return 0;
  for (const games::snooker::SnookerLevel& level : games::snooker::readSnookerLevels(doc, "Fuzzed.xml"))
    if (level.valid) games::snooker::Table table(level);
  return 0;
}
