#pragma once
#include "frames/pathtile/PathTileGame.h"

namespace games {

// The alien of Coding Basics: it walks one path tile per piece, and when
// its saucer lies ahead it climbs in and flies off. Fifteen levels of
// Xml/Zozav_Azivad.xml, progress in "ZozavAzivad".
class ZozavAzivad : public frames::pathtile::PathTileGame {
 public:
  explicit ZozavAzivad(rt::Stage& stage);
  [[nodiscard]] static frames::pathtile::PathTileValues alienValues();

 protected:
  void animateLeg(const frames::pathtile::Outcome& leg, bool first) override;
  void goalAnimation(const frames::pathtile::Outcome& end) override;
};

}  // namespace games
