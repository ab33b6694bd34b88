// The one-cell-step movement without display: one cell per piece, the
// fall, the wrong side, the edge, the goal landed on or found ahead, the
// mirroring, and the level check the generators rely on.
#include <gtest/gtest.h>

#include "frames/pathtile/OneStepRun.h"

namespace {

using namespace frames::pathtile;
using Kind = Outcome::Kind;

PathLevel makeLevel(Cell start, Dir facing, Cell goal, std::vector<std::pair<Cell, std::string>> path) {
  PathLevel L;
  L.start = start;
  L.facing = facing;
  L.goal = goal;
  for (auto& [c, piece] : path) {
    L.cells.push_back(c);
    L.answer.push_back(piece);
  }
  L.set = L.answer.front().substr(0, 1);
  return L;
}

// Up a column, turning left onto the goal.
const PathLevel kColumn = makeLevel({4, 1}, Dir::Forward, {1, 0},
                                    {{{3, 1}, "T_forward"}, {{2, 1}, "T_forward"}, {{1, 1}, "T_forward_left"}});
// Left, up, right: the last piece can be turned back down onto the start.
const PathLevel kHook = makeLevel({2, 2}, Dir::Left, {1, 3},
                                  {{{2, 1}, "A_left_forward"}, {{1, 1}, "A_forward_right"}, {{1, 2}, "A_right"}});
// On the top row, a piece whose straight form points off the board.
const PathLevel kTop = makeLevel({1, 2}, Dir::Forward, {0, 1}, {{{0, 2}, "T_forward_left"}});

const RunRules kFrogBoard{5, 6, 5, 6};
const OneStepRules kHop{true, OneStepRules::Mirror::Cue};
const OneStepRules kAhead{false, OneStepRules::Mirror::ByMove};

std::vector<Outcome> play(const PathLevel& L, std::vector<std::string> labels, OneStepRules steps,
                          RunRules rules = kFrogBoard) {
  PathBoard board(L);
  for (size_t k = 0; k < labels.size(); ++k) board.place(static_cast<int>(k), labels[k], static_cast<int>(k) + 1);
  OneStepRun run(board, rules, steps);
  return simulate(run);
}

// "L r,c>r,c" for a leg (with "!" for a fall, "*" when it is not one cell), "G r,c", "F r,c".
std::string trace(const std::vector<Outcome>& outcomes) {
  std::string s;
  for (const Outcome& o : outcomes) {
    if (!s.empty()) s += " ";
    auto cell = [](Cell c) { return std::to_string(c.row) + "," + std::to_string(c.col); };
    if (o.kind == Kind::Leg) s += "L" + cell(o.from) + ">" + cell(o.to) + (o.fall ? "!" : "") + (o.cells == 1 ? "" : "*");
    else s += (o.kind == Kind::Goal ? "G" : "F") + cell(o.to);
  }
  return s;
}

TEST(OneStep, OutcomesOfEachWayARunCanGo) {
  struct Case {
    const char* what;
    const PathLevel* level;
    std::vector<std::string> labels;
    OneStepRules steps;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"answer, landing on the goal", &kColumn, kColumn.answer, kHop, "L4,1>3,1 L3,1>2,1 L2,1>1,1 L1,1>1,0 G1,0"},
      {"answer, goal found ahead", &kColumn, kColumn.answer, kAhead, "L4,1>3,1 L3,1>2,1 L2,1>1,1 G1,0"},
      {"wrong straight: hop into the water", &kColumn, {"T_forward", "T_forward", "T_forward"}, kHop,
       "L4,1>3,1 L3,1>2,1 L2,1>1,1 L1,1>0,1! F0,1"},
      {"wrong straight: nothing ahead, no move", &kColumn, {"T_forward", "T_forward", "T_forward"}, kAhead,
       "L4,1>3,1 L3,1>2,1 L2,1>1,1 F1,1"},
      {"turn entered from its other side", &kColumn, {"T_left_back", "T_forward", "T_forward_left"}, kHop,
       "L4,1>3,1 F3,1"},
      {"turn entered from its other side, judged ahead", &kColumn, {"T_left_back", "T_forward", "T_forward_left"},
       kAhead, "L4,1>3,1 F3,1"},
      {"first move in the start facing whatever lies there", &kColumn, {"T_right", "T_forward", "T_forward_left"},
       kHop, "L4,1>3,1 F3,1"},
      {"turn back onto the start cell is a fall", &kHook, {"A_left_forward", "A_forward_right", "A_right_back"}, kHop,
       "L2,2>2,1 L2,1>1,1 L1,1>1,2 L1,2>2,2! F2,2"},
      {"the start cell ahead holds no piece", &kHook, {"A_left_forward", "A_forward_right", "A_right_back"}, kAhead,
       "L2,2>2,1 L2,1>1,1 L1,1>1,2 F1,2"},
      {"straight at the top edge: a hop in place", &kTop, {"T_forward"}, kHop, "L1,2>0,2 L0,2>0,2 F0,2"},
      {"straight at the top edge, judged ahead", &kTop, {"T_forward"}, kAhead, "L1,2>0,2 F0,2"},
  };
  for (const Case& c : cases) EXPECT_EQ(trace(play(*c.level, c.labels, c.steps)), c.expected) << c.what;
}

TEST(OneStep, Mirroring) {
  auto mirrors = [](const std::vector<Outcome>& outcomes) {
    std::string s;
    for (const Outcome& o : outcomes)
      if (o.kind == Kind::Leg) s += o.mirrored.value_or(false) ? 'M' : '-';
    return s;
  };
  PathLevel right = kColumn;
  right.goal = {1, 2};
  right.answer.back() = "T_forward_right";
  // Down to the bottom row, turning left: the cue reads row `row` - 2 at the lowest.
  const PathLevel down = makeLevel({0, 3}, Dir::Back, {4, 2},
                                   {{{1, 3}, "T_back"}, {{2, 3}, "T_back"}, {{3, 3}, "T_back"}, {{4, 3}, "T_back_left"}});
  EXPECT_EQ(mirrors(play(kColumn, kColumn.answer, kHop)), "MMMM");  // up a column that turns left
  EXPECT_EQ(mirrors(play(right, right.answer, kHop)), "----");
  EXPECT_EQ(mirrors(play(down, down.answer, kHop)), "-----");
  EXPECT_EQ(mirrors(play(down, down.answer, kHop, RunRules{5, 6, 6, 6})), "MMMMM");
  // By move: left mirrors, up keeps it, right unmirrors.
  EXPECT_EQ(mirrors(play(kHook, kHook.answer, kAhead)), "MM-");
  EXPECT_EQ(mirrors(play(kHook, kHook.answer, OneStepRules{false, OneStepRules::Mirror::Never})), "---");
}

TEST(OneStep, LevelCheck) {
  EXPECT_TRUE(oneStepProblems(kColumn, kFrogBoard, kHop, 1, 8).empty());
  EXPECT_TRUE(oneStepProblems(kHook, kFrogBoard, kAhead, 1, 8).empty());
  PathLevel broken = kColumn;
  broken.answer[1] = "T_forward_right";
  const auto problems = oneStepProblems(broken, kFrogBoard, kHop, 1, 8);
  ASSERT_FALSE(problems.empty());
  EXPECT_EQ(problems.front(), "path cell 3 does not follow the one before");
  EXPECT_FALSE(oneStepProblems(kColumn, kFrogBoard, kHop, 4, 8).empty());  // too few pieces
}

}  // namespace
