// The level file of the line-drawing dots game (ZerivezedoVere), read and played as the game does.
#include "GameLevels.h"
#include "games/sequence/ZerivezedoVere.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::world();
  pugi::xml_document doc;
  if (!fuzz::parse(doc, data, size)) return 0;
  static const frames::SequenceValues values = games::ZerivezedoVere::lineValues();
  fuzz::readAsSequenceGame(values, doc);
  return 0;
}
