#pragma once
#include <optional>

#include "frames/programlist/ProgramBoard.h"
#include "frames/programlist/ProgramListGame.h"
#include "games/common/ChompRules.h"

namespace games {

// The fruit monster's board on the program-list frame: the side-view rules
// of games/common/ChompRules.h (the ones the sequence monster game plays
// by) for the block codes: the four moves, and the action block as the
// jump. A fruit is eaten at the start of the step after the monster has
// arrived on it (the cell becomes a platform), a fruit on the start cell
// before the first block; a walk across a spike's left edge marks the run
// lost (`Lost`, the monster on the target cell), and the start of the next
// step, after a fruit there is eaten, ends it; the run is won when every
// fruit is eaten, wherever the monster stands.
class ChompTheFruits1Rules : public frames::ProgramRules {
 public:
  ChompTheFruits1Rules() : ProgramRules(4, 7, frames::CellFrames{1, 2, 3, 4, 5, 6, chomp::kEaten, {}}) {}

  [[nodiscard]] frames::ProgramState start(const frames::ProgramLevel& level) const override;
  [[nodiscard]] frames::BlockOutcome step(frames::ProgramState& state, const frames::ProgramLevel& level,
                                          int code) const override;
  [[nodiscard]] std::optional<frames::BlockOutcome> beforeStep(frames::ProgramState& state,
                                                               const frames::ProgramLevel& level) const override;
  [[nodiscard]] bool won(const frames::ProgramState& state, const frames::ProgramLevel& level) const override;

  // The run hit a spike: set in the state's `extra` by the half step.
  [[nodiscard]] static bool hitSpike(const frames::ProgramState& state) {
    return !state.extra.empty() && state.extra.front() != 0;
  }

  // A climb takes 1.4 s, a walk 0.7 s, a half step 0.35 s; a refused move waits 301.4 ms, a refused jump 400 ms.
  static constexpr chomp::Timing kTiming{1.4};
  static constexpr double kRefusedMoveMs = 301.4, kRefusedJumpMs = 400;
};

// The fruit monster on the program-list frame: levels 46 to 120 of
// Xml/ChompTheFruit.xml under "FNC" (46-60, with the function strip),
// "LOOP" (61-75, with the loop key) and "DEB" (76-120, a given program to
// fix, no palette); the sequence monster game plays levels 1 to 45. The
// monster walks, climbs ladders and jumps (the action block) as its rules
// say, eats each fruit it arrives on, and a walk across a spike's left edge
// hurts it: the board goes back to its start with the program kept, with
// no dialog and no report. The layout follows the measured screen.
class ChompTheFruits1 : public frames::ProgramListGame {
 public:
  explicit ChompTheFruits1(rt::Stage& stage);
  [[nodiscard]] static frames::ProgramListValues chompValues();

 protected:
  void displaySettings() override;
  void onLevelStarted() override;
  void animateOutcome(const frames::BlockOutcome& outcome, const frames::RunStep& step) override;
  void animateBeforeStep(const frames::BlockOutcome& outcome) override;
  void judge(bool lost) override;

 private:
  // A linear tween of the monster's x or y to `to`, then the next step at once.
  void slide(const char* property, double to, double seconds);
  void jump(rt::MovieClip* target);
  // The hurt animation, then the board back at its start for another try.
  void spikeReaction();
  // Stops the eating animation where it is (Back during the eating).
  void stopEating();
  // Plays the monster's child animation `name` (on the monster's frame
  // `frame`) from its first frame and calls `done` at its last.
  void playChild(int frame, const char* name, std::function<void()> done);
};

}  // namespace games
