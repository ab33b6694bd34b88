#pragma once
#include "frames/pathtile/PathTileGame.h"

namespace games {

// The boat of Coding Basics: it rides the water path pieces into the goal,
// where a treasure chest opens and coins spring out. Decoy pieces lie in
// the tray beside the path's own. Fifteen levels of Xml/RariDorari.xml,
// progress in "RariDorari".
class RariDorari : public frames::pathtile::PathTileGame {
 public:
  explicit RariDorari(rt::Stage& stage);
  RariDorari(rt::Stage& stage, frames::pathtile::PathTileValues values);
  [[nodiscard]] static frames::pathtile::PathTileValues boatValues();

  // The boat reached the goal on this visit of the level.
  [[nodiscard]] bool arrived() const { return m_arrived; }

 protected:
  [[nodiscard]] std::unique_ptr<frames::pathtile::StraightRun> makeRun() const override;
  void onLevelBuilt() override;
  void animateLeg(const frames::pathtile::Outcome& leg, bool first) override;
  void onReset() override;
  [[nodiscard]] std::optional<double> trayStep(int pieces) const override;

 private:
  void faceBoat(frames::pathtile::Dir d);
  void chestAnime(frames::pathtile::Cell goal);
  void arrive();
  bool m_arrived = false;
};

}  // namespace games
