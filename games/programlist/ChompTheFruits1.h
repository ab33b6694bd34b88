#pragma once
#include "frames/programlist/ProgramBoard.h"
#include "games/common/ChompRules.h"

namespace games {

// The fruit monster's board on the program-list frame: the side-view rules
// of games/common/ChompRules.h (the ones the sequence monster game plays
// by) for the block codes: the four moves, and the action block as the
// jump. A fruit is eaten when the monster arrives on it (the cell becomes
// a platform); a walk across a spike's left edge loses the run (`Lost`,
// with the monster on the target cell, a fruit there eaten first); the run
// is won when every fruit is eaten, wherever the monster stands.
class ChompTheFruits1Rules : public frames::ProgramRules {
 public:
  ChompTheFruits1Rules() : ProgramRules(4, 7, frames::CellFrames{1, 2, 3, 4, 5, 6, chomp::kEaten, {}}) {}

  [[nodiscard]] frames::ProgramState start(const frames::ProgramLevel& level) const override;
  [[nodiscard]] frames::BlockOutcome step(frames::ProgramState& state, const frames::ProgramLevel& level,
                                          int code) const override;
  [[nodiscard]] bool won(const frames::ProgramState& state, const frames::ProgramLevel& level) const override;

  // A climb takes 1.4 s, a walk 0.7 s, a half step 0.35 s; a refused move waits 301.4 ms, a refused jump 400 ms.
  static constexpr chomp::Timing kTiming{1.4};
  static constexpr double kRefusedMoveMs = 301.4, kRefusedJumpMs = 400;
};

}  // namespace games
