// The order-matching games' level files (the smoothie, ice-cream and
// dress-up games), each read and played as its game does.
#include "GameLevels.h"
#include "games/sequence/DressUp.h"
#include "games/sequence/IceCreamTime.h"
#include "games/sequence/SmoothieMaker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::world();
  pugi::xml_document doc;
  if (!fuzz::parse(doc, data, size)) return 0;
  static const frames::SequenceValues games[] = {games::SmoothieMaker::smoothieValues(),
                                                 games::IceCreamTime::iceValues(), games::DressUp::dressValues()};
  for (const auto& v : games) fuzz::readAsSequenceGame(v, doc);
  return 0;
}
