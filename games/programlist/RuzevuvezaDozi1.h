#pragma once
#include "games/programlist/LineDrawingGame.h"

namespace games {

// Connect the dots by program: levels 16 to 75 of Xml/ZerivezedoVere.xml
// (the sequence line-drawing game plays levels 1 to 15) in the bands
// "FNC" 16-30, "LOOP" 31-45, "DEB" 46-60 (a given program to fix, no
// palette) and "ADV" 61-75, on a 4 x 7 board of dots. Its progress records
// are "ZerivezEdoVere" + the category code; its title is the sequence game's.
class RuzevuvezaDozi1 : public LineDrawingGame {
 public:
  explicit RuzevuvezaDozi1(rt::Stage& stage);
  [[nodiscard]] static LineDrawingValues dotsValues();
};

}  // namespace games
