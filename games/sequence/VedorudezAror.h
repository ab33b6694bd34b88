#pragma once
#include "frames/sequence/SequenceGame.h"

namespace games {

// The gardening game of the Sequences category: a gardener walks a garden of
// 4 x 7 cells up, down, left and right, and "w" waters the plant underneath.
// A level is won when every dry plant is watered; rocks and the edge stop a
// step. Levels 1 to 45 of Xml/VedorudezAror.xml with their hint answers; the
// hint shows after three failed runs. No tutorial cards.
class VedorudezAror : public frames::SequenceGame {
 public:
  explicit VedorudezAror(rt::Stage& stage);

  // The game's values: the absolute model with the hint, this game's files,
  // sounds and layout.
  [[nodiscard]] static frames::SequenceValues gardenValues();
};

}  // namespace games
