#pragma once
#include <random>
#include <string>

#include "frames/gridaction/GridModels.h"
#include "frames/sequence/SequenceGame.h"
#include "platform/Tween.h"

namespace games {

// The tank game of the Sequences category: on a play grid of 4 x 6 cells
// the program drives a tank with the forward key and the two turn keys and
// fires along its facing with the fire key (`markrBtn`). A shot destroys the
// first monster in its line unless a wall stands before it; the run is won
// when no monster is left. 30 levels of Xml/ZezaVodi.xml on two pages, cards
// on levels 1 and 3, a hint after three failed runs, and a rate request the
// first time level 6 is set up.
class ZezaVodi : public frames::SequenceGame {
 public:
  explicit ZezaVodi(rt::Stage& stage);

  [[nodiscard]] static frames::SequenceValues tankValues();
  static constexpr double kShotFlightMs = 500;
  // The record of the rate request, and its key.
  static constexpr const char* kRateRecord = "ZezaVodi_rt";

  // What tests look at: the tank's body (`tank`) and its bullet (`fire`).
  [[nodiscard]] rt::MovieClip* tankPart(const std::string& name) const;
  [[nodiscard]] bool shotInFlight() const { return m_shot != nullptr; }
  // A whole number from `minNum` to `maxNum`, each equally likely.
  int randomRange(int minNum, int maxNum);

 protected:
  void setUpBoard() override;
  void onLevelSetUp() override;
  // The shot: the body fires, the bullet flies to where the shot ends and a
  // monster there bursts; the next step follows the burst, or the bullet's
  // arrival when nothing was destroyed.
  void Jump(const frames::Outcome& shot) override;
  void onRunStopped(bool leaving) override;

 private:
  void arrive(const frames::Outcome& shot);
  void stopShot();

  rt::Stage& m_stage;
  rt::TweenPtr m_shot;
  std::mt19937 m_random{std::random_device{}()};
};

}  // namespace games
