#pragma once
#include "frames/pathtile/PathTileGame.h"

namespace games {

// The rabbit of Coding Basics: it runs the laid path at an even pace and
// eats the carrot waiting at the goal. Fifteen levels of Xml/Rabbit_Run.xml,
// progress in "RabbitRun".
class RabbitRun : public frames::pathtile::PathTileGame {
 public:
  explicit RabbitRun(rt::Stage& stage);
  [[nodiscard]] static frames::pathtile::PathTileValues rabbitValues();

 protected:
  void goalAnimation(const frames::pathtile::Outcome& end) override;
};

}  // namespace games
