// The level file of the program-list game TrackBuilder, read with the game's own reader.
#include "GameLevels.h"
#include "games/programlist/TrackBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::world();
  pugi::xml_document doc;
  if (!fuzz::parse(doc, data, size)) return 0;
  static const frames::ProgramListValues values = games::TrackBuilder::trackValues();
  fuzz::readAsProgramListGame(values, doc);
  return 0;
}
