#pragma once
#include "games/programlist/LineDrawingGame.h"

namespace games {

// Drawing by program with diagonal moves: Xml/RizidudAzoduderez.xml's 120
// levels in the bands "SEQ" 1-45, "FNC" 46-75, "LOOP" 76-105 and "DEB"
// 106-120 (a given program to fix; no tile offers it), on a 4 x 7 board of
// dots. The four diagonal blocks (`rightUp`, `rightDown`, `leftUp`,
// `leftDown`, codes 10 to 13) walk across a cell, the player gliding there
// in 0.1 s with a quadratic ease-out. The level selection screen scrolls
// through the band's pages of fifteen; Reset shows on every level; the
// victory has no sound and the dialog shows fully opaque.
class RizidudAzoduderez : public LineDrawingGame {
 public:
  explicit RizidudAzoduderez(rt::Stage& stage);
  [[nodiscard]] static LineDrawingValues diagonalValues();

 protected:
  void layOutPlayScreen() override;
};

}  // namespace games
