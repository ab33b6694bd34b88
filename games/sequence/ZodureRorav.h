#pragma once
#include "frames/sequence/SequenceGame.h"

namespace games {

// The carrot game of the Sequences category: a rabbit on a meadow of 4 x 4
// cells faces one way; "up" hops one cell forward, "left" and "right" turn it
// a quarter. A level is won when every carrot is eaten; rocks and the edge
// stop a hop. Levels 1 to 30 of Xml/ZodureRorav.xml, three tutorial cards on
// level 1, progress in the record "CarGame".
class ZodureRorav : public frames::SequenceGame {
 public:
  explicit ZodureRorav(rt::Stage& stage);

  // The game's values: the turning model with this game's files, cards and layout.
  [[nodiscard]] static frames::SequenceValues carrotValues();
};

}  // namespace games
