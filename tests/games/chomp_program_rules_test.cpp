// The fruit monster's rules on the program-list frame, block by block: the
// same side-view rules as the sequence game's, eating on arrival, the spike
// half step as a lost run, and the frame's block solver on them.
#include <gtest/gtest.h>

#include "frames/programlist/BlockStrip.h"
#include "frames/programlist/ProgramSolver.h"
#include "games/programlist/ChompTheFruits1.h"

namespace {

using games::ChompTheFruits1Rules;
using Kind = frames::BlockOutcome::Kind;

// Row 2 of the board: the monster on (2,1), a spike on (2,2), platforms on
// (2,3) and (2,4), a fruit on (2,5).
frames::ProgramLevel spikeRow() {
  frames::ProgramLevel lv;
  lv.playerpos = {2, 1};
  lv.stars = {{2, 5}};
  lv.floors = {{2, 1}, {2, 3}, {2, 4}};
  lv.spikes = {{2, 2}};
  return lv;
}

TEST(ChompProgramRules, BlocksOnTheSideViewBoard) {
  const ChompTheFruits1Rules rules;
  const frames::ProgramLevel lv = spikeRow();
  struct Case {
    const char* what;
    std::vector<int> codes;
    Kind last;
    frames::Cell at;
    int taken;
  };
  using frames::kAction, frames::kDown, frames::kLeft, frames::kRight, frames::kUp;
  const std::vector<Case> cases = {
      {"a walk right into the spike loses on its cell", {kRight}, Kind::Lost, {2, 2}, 0},
      {"a jump onto the spike is safe, and the walk off it too", {kAction, kRight}, Kind::Moved, {2, 3}, 0},
      {"the fruit is eaten on arrival", {kAction, kRight, kRight, kRight}, Kind::Moved, {2, 5}, 1},
      {"a walk left out of the spike loses", {kAction, kLeft}, Kind::Lost, {2, 1}, 0},
      {"up from a platform is refused", {kUp}, Kind::Blocked, {2, 1}, 0},
      {"down onto air is refused", {kDown}, Kind::Blocked, {2, 1}, 0},
      {"a jump towards the air on the left, after a refused walk left, goes right", {kLeft, kAction}, Kind::Moved,
       {2, 2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frames::ProgramState s = rules.start(lv);
    frames::BlockOutcome o;
    for (int code : c.codes) o = rules.step(s, lv, code);
    EXPECT_EQ(o.kind, c.last);
    EXPECT_EQ(s.at, c.at);
    EXPECT_EQ(s.taken, c.taken);
    EXPECT_EQ(rules.won(s, lv), c.taken == 1);
  }
}

// The frame's block solver searches these rules: its shortest program
// jumps the spike.
TEST(ChompProgramRules, TheBlockSolverJumpsTheSpike) {
  const ChompTheFruits1Rules rules;
  frames::ProgramLimits limits;
  limits.programSlots = 8;
  const auto plain = frames::solveProgram(rules, spikeRow(), limits);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->text(), "w_right_right_right");
}

}  // namespace
