#pragma once
#include <memory>
#include <vector>

#include "frames/pathtile/PathTileGame.h"

namespace games {

// The slime of Coding Basics: it slides one cell per piece, and when its
// food lies ahead it eats it from where it stands. Fifteen levels of
// Xml/Zede_Zorero.xml, progress in "ZedeZorero".
class ZedeZorero : public frames::pathtile::PathTileGame {
 public:
  explicit ZedeZorero(rt::Stage& stage);
  [[nodiscard]] static frames::pathtile::PathTileValues slimeValues();

 protected:
  void animateLeg(const frames::pathtile::Outcome& leg, bool first) override;
  void goalAnimation(const frames::pathtile::Outcome& end) override;
  void onLevelStopped() override;
  void onLevelBuilt() override;

 private:
  // Earlier legs' step sounds: a new leg's squelch starts over them.
  std::vector<std::shared_ptr<rt::SoundChannel>> m_earlierSteps;
  std::shared_ptr<rt::SoundChannel> eatSfxChannel;
};

}  // namespace games
