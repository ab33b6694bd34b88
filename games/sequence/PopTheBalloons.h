#pragma once
#include "frames/sequence/SequenceGame.h"

namespace games {

// The balloon game of the Sequences category: the child programs a kid with
// a pin to walk a board of 4 rows and 7 columns (up, down, left, right) and
// pop every balloon with the pin ("w"). Brick walls stop a move; on a level
// with a finish mat the run must end on it. Levels 1 to 45 of
// Xml/PopTheBalloons.xml, tutorial cards on levels 1, 2 and 31, and a hint
// after three failed runs.
class PopTheBalloons : public frames::SequenceGame {
 public:
  explicit PopTheBalloons(rt::Stage& stage);

  // The game's values: the absolute model with the hint, this game's files,
  // sounds, cards and layout.
  [[nodiscard]] static frames::SequenceValues balloonValues();

 protected:
  // The board as the frame draws it, each balloon in a look drawn at random.
  void setUpBoard() override;
};

}  // namespace games
