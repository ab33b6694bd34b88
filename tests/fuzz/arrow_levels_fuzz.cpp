// The arrow games' level files, read with each game's rules; every readable
// level is set up on its board.
#include "GameLevels.h"
#include "frames/arrow/ArrowModel.h"
#include "games/arrow/Goal.h"
#include "games/arrow/HelicopterLanding.h"
#include "games/arrow/ReachTheLocation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::world();
  pugi::xml_document doc;
  if (!fuzz::parse(doc, data, size)) return 0;
  static const frames::arrow::ArrowValues games[] = {games::Goal::goalValues(), games::HelicopterLanding::heliValues(),
                                                     games::ReachTheLocation::carValues()};
  for (const auto& v : games)
    for (const frames::arrow::ArrowLevel& level : frames::arrow::readArrowLevels(doc, v.rules, "Fuzzed.xml"))
      if (level.valid) frames::arrow::ArrowBoard board(level, v.rules);
  return 0;
}
