#pragma once
#include <string>

#include "frames/sequence/GameChannel.h"
#include "frames/sequence/SequenceGame.h"
#include "frames/sequence/SequenceModel.h"
#include "games/common/ChompRules.h"

namespace games {

// The fruit monster's board on the sequence frame: the side-view rules of
// games/common/ChompRules.h on the frame's board state. The facing is the
// state's (right at the start); a fruit is eaten by the settle that starts
// every step, so any arrival eats it; a half step at a spike's left edge
// loses the board (`lost`) but the judgement counts only the fruits.
class ChompTheFruitsModel : public frames::SequenceModel {
 public:
  explicit ChompTheFruitsModel(frames::BoardRules rules) : SequenceModel(std::move(rules)) {}

  [[nodiscard]] frames::BoardState start(const frames::SequenceLevel& level) const override;
  frames::Outcome settle(frames::BoardState& state) const override;
  frames::Outcome step(frames::BoardState& state, const std::string& word) const override;
  [[nodiscard]] bool won(const frames::BoardState& state) const override;
};

// The fruit monster game of the Sequences category: the child programs a
// monster seen from the side with the four arrows and the jump key on a
// board of 4 rows and 7 columns. It walks along platforms, climbs ladders,
// jumps one cell, eats every fruit it reaches and must not let a walk touch
// a spike's left edge. Levels 1 to 45 of Xml/ChompTheFruit.xml (the
// program-list monster game plays the levels after them), tutorial cards on
// levels 1, 3, 4 and 16.
class ChompTheFruits : public frames::SequenceGame {
 public:
  explicit ChompTheFruits(rt::Stage& stage);

  [[nodiscard]] static frames::SequenceValues chompValues();

  // A walk 1 s, a half step 0.5 s, a climb 2 s; a refused command waits 400 ms.
  static constexpr chomp::Timing kTiming{2.0};
  static constexpr double kRefusedMs = 400;

  [[nodiscard]] const frames::GameChannel& jumpChannel() const { return jumpSndChannel; }
  [[nodiscard]] const frames::GameChannel& eatChannel() const { return eatSndChannel; }
  // The monster's eating and hurt animations (children of its frames 7 and 6).
  [[nodiscard]] rt::MovieClip* monsterAnimation(const std::string& name) const;

 protected:
  void glide(const frames::Outcome& moved) override;
  void moveBlocked(const frames::Outcome& refused) override;
  // The half step onto a spike's left edge; the hurt follows at the next step.
  void crash(const frames::Outcome& halfStep) override;
  bool holdsArrival(const frames::Outcome& eaten) override;
  void afterLostMove() override;
  void onRunStopped(bool leaving) override;
  // The tutorial hand never shows in this game.

 private:
  // A linear tween of the monster's x or y; the next step follows at its end.
  void slide(const std::string& property, double to, double seconds, std::function<void()> then);
  void face(bool right) const;
  // Plays the monster's child animation `name` on its frame `frame` from the
  // start; `then` runs once at its last frame.
  bool playAnimation(int frame, const std::string& name, std::function<void()> then);

  frames::GameChannel jumpSndChannel, eatSndChannel;
};

}  // namespace games
