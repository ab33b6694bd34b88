#pragma once
#include "frames/pathtile/PathTileGame.h"

namespace games {

// The toy train of Coding Basics and Simple Sequences: it whistles and rides
// the laid track into the station; a train that cannot go on crashes, and
// the wrongly laid pieces fly back. Both tiles share the record
// "RuvedUvadizeVevedi"; thirty levels of Xml/RuvedUvadizeVevedi.xml.
class RuvedUvadizeVevedi : public frames::pathtile::PathTileGame {
 public:
  explicit RuvedUvadizeVevedi(rt::Stage& stage);
  RuvedUvadizeVevedi(rt::Stage& stage, frames::pathtile::PathTileValues values);
  [[nodiscard]] static frames::pathtile::PathTileValues trainValues();

 protected:
  [[nodiscard]] std::unique_ptr<frames::pathtile::StraightRun> makeRun() const override;
  void onLevelBuilt() override;
  void animateLeg(const frames::pathtile::Outcome& leg, bool first) override;
  void goalAnimation(const frames::pathtile::Outcome& end) override;
  void GameOverBtn() override;
  void onPieceBack() override;
  void onReset() override;
  [[nodiscard]] std::optional<double> trayStep(int pieces) const override;
  void lastLevelWon() override;

 private:
  void standAtStart();
  void sendBack();
  void btnReplay();
};

}  // namespace games
