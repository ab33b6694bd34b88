#pragma once
#include "frames/pathtile/PathTileGame.h"

namespace games {

// The frog of Coding Basics: it hops one lily pad per piece, lands on the
// goal pad with a croak, and falls into the pond from a wrong piece.
// Sixteen levels of Xml/Didovi_Dozo.xml, progress in "DidoviDozo".
class DidoviDozo : public frames::pathtile::PathTileGame {
 public:
  explicit DidoviDozo(rt::Stage& stage);
  // With other values (another level file) and the frog's own play.
  DidoviDozo(rt::Stage& stage, frames::pathtile::PathTileValues values);
  [[nodiscard]] static frames::pathtile::PathTileValues frogValues();

 protected:
  void animateLeg(const frames::pathtile::Outcome& leg, bool first) override;
  void onRunFailed(const frames::pathtile::Outcome& end) override;
  void goalAnimation(const frames::pathtile::Outcome& end) override;

 private:
  void wrongFunc();
  bool m_falling = false;  // the last leg was a hop into the water
};

}  // namespace games
