#pragma once
#include <functional>
#include <memory>

#include "frames/arrow/ArrowGame.h"

namespace games {

// The football of Simple Sequences: a kicker kicks the ball at Play, and the
// child's arrows must bring it into the goal travelling the way the goal
// faces; any other way in, the ball crashes on the goal. Thirty levels of
// Xml/Goal.xml on a board of four rows by seven columns, progress in the
// record "Goal".
class Goal : public frames::arrow::ArrowGame {
 public:
  explicit Goal(rt::Stage& stage);
  [[nodiscard]] static frames::arrow::ArrowValues goalValues();

  // The kicker's hair style of this start of the level (1 to 5).
  [[nodiscard]] int hairRange() const { return m_hairRange; }
  [[nodiscard]] bool reachedGoal() const { return isGoal; }
  [[nodiscard]] bool crashedOnGoal() const { return goalCrashStatus; }
  [[nodiscard]] rt::MovieClip* kicker() const { return mcPart("player"); }
  [[nodiscard]] rt::MovieClip* boardPuff() const { return mcPart("deleteEffect"); }
  [[nodiscard]] rt::MovieClip* facingArrow() const { return mcPart("direct"); }
  // The goal's `vicInner` on the end cell.
  [[nodiscard]] rt::MovieClip* vicInner() const;

 protected:
  void placeMover(const frames::arrow::ArrowLevel& level) override;
  void onLevelBuilt() override;
  void beforeFirstLeg() override;
  void faceMover(frames::arrow::Dir d) override;
  void onLegStart(const frames::arrow::Outcome& leg, bool first) override;
  void onCrash(const frames::arrow::Outcome& crash, rt::MovieClip* heli) override;
  void pathCompleted() override;
  void goalCrash(const frames::arrow::Outcome& end) override;
  void onVictoryStart() override;
  void onLevelStopped() override;

 private:
  // A whole number from `min` to `max`, both included, each equally likely.
  [[nodiscard]] static int randomRange(int min, int max);
  void showKicker(const char* label);
  void kickContact();
  void kickerVanishes();
  // The board's puff at `at`; `kickerBack` runs on its frame index N - 20.
  void playPuff(rt::Point at, std::function<void()> kickerBack);
  void goalCrashFunc();
  [[nodiscard]] rt::MovieClip* endVictory() const;
  [[nodiscard]] rt::MovieClip* kickAnimation() const;

  int m_hairRange = 1;
  int m_puffPlays = 0;
  bool isGoal = false;
  bool goalCrashStatus = false;
  std::shared_ptr<rt::SoundChannel> goalSoundChannel, m_poofChannel;
};

}  // namespace games
