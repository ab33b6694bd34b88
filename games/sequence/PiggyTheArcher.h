#pragma once
#include <random>
#include <string>

#include "frames/gridaction/GridModels.h"
#include "frames/sequence/SequenceGame.h"
#include "platform/Tween.h"

namespace games {

// The archery game of the Sequences category: cans with fruit stand on a
// play grid of 3 x 4 cells. The program walks the aim cursor with the arrow
// keys and shoots with the aim key: the pig draws its bow, turns it to the
// cell, the arrow flies and the fruit bursts. The run is won when no target
// is left. 15 levels of Xml/PiggyTheArcher.xml, cards on level 1, a hint
// after three failed runs (kept across levels and Back).
class PiggyTheArcher : public frames::SequenceGame {
 public:
  explicit PiggyTheArcher(rt::Stage& stage);

  [[nodiscard]] static frames::SequenceValues archerValues();
  static constexpr double kArrowFlightMs = 300;

  // What tests look at.
  [[nodiscard]] rt::MovieClip* shooterPart(const std::string& name) const;
  [[nodiscard]] bool shooting() const { return m_shooting; }
  // An integer from `minNum` to `maxNum`, each equally likely.
  int randomRange(int minNum, int maxNum);

 protected:
  void setUpBoard() override;
  // The shot on a target; another face empties the cell at once; a shot at
  // an empty cell does nothing. Each ends in the next step.
  void Jump(const frames::Outcome& action) override;
  void onRunStopped(bool leaving) override;

 private:
  void idleShooter();
  void release(frames::Cell at, double angle);
  void hit(frames::Cell at);

  rt::TweenPtr m_arrowTween;
  std::mt19937 m_random{std::random_device{}()};
  bool m_shooting = false;
};

}  // namespace games
