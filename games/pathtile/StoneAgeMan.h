#pragma once
#include "frames/pathtile/PathTileGame.h"

namespace games {

// The stone-age man of Coding Basics: he walks the laid path to his cave,
// whistles there from the side he came, and the cave lights its fire.
// Fifteen levels of Xml/Stone_Age_Man.xml, progress in "StoneAgeMan".
class StoneAgeMan : public frames::pathtile::PathTileGame {
 public:
  explicit StoneAgeMan(rt::Stage& stage);
  [[nodiscard]] static frames::pathtile::PathTileValues manValues();

 protected:
  void onLevelBuilt() override;
  void goalAnimation(const frames::pathtile::Outcome& end) override;
};

}  // namespace games
