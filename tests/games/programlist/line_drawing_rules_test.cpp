// The line-drawing rules of the two dot games on the program-list frame:
// what a run draws, the segment-set verdict and the levels refused at load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frames/programlist/BlockStrip.h"
#include "frames/programlist/ProgramRun.h"
#include "frames/programlist/ProgramSolver.h"
#include "games/programlist/LineDrawingRules.h"

namespace {

using games::LineDrawingRules;

// Each string becomes an element of kind "line" just as it stands. Nothing is checked here, so the
// load test can build faulty figures with the same helper.
frames::ProgramLevel level(frames::Cell start, const std::vector<std::string>& lines, const std::string& ip = "") {
  frames::ProgramLevel lv;
  lv.playerpos = start;
  for (const std::string& l : lines) lv.elements.emplace_back("line", l);
  lv.ip = ip;
  return lv;
}

// Turns labels joined by underscores into program blocks. The diagonal names are used for both
// games, so a label such as rightDown still parses in a straight-line case, and it is the run that
// has to ignore it. A label that does not parse is reported, but the test goes on with what the
// strip holds.
std::vector<frames::Block> blocks(const std::string& labels) {
  // The diagonal rules name the diagonal blocks.
  static const LineDrawingRules diagonal(true);
  frames::BlockStrip s(frames::BlockStrip::Kind::Program, 30);
  EXPECT_TRUE(s.setGiven(labels, nullptr, diagonal.blockNames())) << labels;
  return s.blocks();
}

// A function strip is handed to the model as bare codes, so the other data of its blocks is
// dropped. An empty string gives an empty function.
std::vector<int> codes(const std::string& labels) {
  std::vector<int> out;
  for (const frames::Block& b : blocks(labels)) out.push_back(b.code);
  return out;
}

// One run: the figure is the set of segments to draw, and wins is the verdict once the program has
// ended. The diagonals flag picks the rules only, not how the labels are read.
struct RunCase {
  const char* what;
  bool diagonals;
  frames::Cell start;
  std::vector<std::string> figure;
  const char* program;
  const char* function;
  bool wins;
};

class LineDrawingRunTest : public ::testing::TestWithParam<RunCase> {};

// The verdict compares sets: order, direction, end cell and repeated segments do not matter, but a
// missing or an extra segment loses. right_down_left_up_right_right walks the top side twice
// without harm, then adds 0,1 - 0,2 and fails.
TEST_P(LineDrawingRunTest, TheDrawnSegmentsCountedOnceAreTheFigure) {
  const RunCase& c = GetParam();
  const LineDrawingRules rules(c.diagonals);
  const frames::ProgramLevel lv = level(c.start, c.figure);
  const frames::ModelRun r = frames::runOnModel(rules, lv, blocks(c.program), codes(c.function));
  EXPECT_EQ(r.won, c.wins) << c.what;
}

// The square 0,0 - 1,1 and the V of two diagonals from the first levels.
const std::vector<std::string> kSquare{"0,0,0,1", "0,1,1,1", "1,0,1,1", "0,0,1,0"};
// Walked from 0,0 the V goes down to 1,1 and up to 0,2, yet its second segment is written 0,2,1,1,
// because a key names the end with the smaller row first.
const std::vector<std::string> kVee{"0,0,1,1", "0,2,1,1"};
// Three steps of right and down, six segments. A loop at its starting counter runs its body twice
// and draws four of them, so the loop alone loses and the same loop followed by right_down wins.
const std::vector<std::string> kStairs{"0,0,0,1", "0,1,1,1", "1,1,1,2", "1,2,2,2", "2,2,2,3", "2,3,3,3"};

// The tests are named by index, since the descriptions hold spaces and commas that a test name
// cannot have. A case put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Runs, LineDrawingRunTest,
    ::testing::Values(
        RunCase{"the square clockwise", false, {0, 0}, kSquare, "right_down_left_up", "", true},
        RunCase{"the square the other way round", false, {0, 0}, kSquare, "down_right_up_left", "", true},
        RunCase{"the square from another corner, ending elsewhere", false, {1, 1}, kSquare,
                "up_left_down_right_up", "", true},
        RunCase{"one side walked back and forth counts once", false, {0, 0}, kSquare,
                "right_left_right_down_left_up", "", true},
        RunCase{"the square and one more segment", false, {0, 0}, kSquare, "right_down_left_up_right_right", "", false},
        RunCase{"a step off the board draws nothing", false, {0, 0}, kSquare, "up_left_right_down_left_up", "",
                true},
        RunCase{"three sides only", false, {0, 0}, kSquare, "right_down_left", "", false},
        RunCase{"the empty program against a figure", false, {0, 0}, kSquare, "", "", false},
        RunCase{"a loop that draws a staircase", false, {0, 0}, kStairs, "lpStart_right_down_lpEnd", "", false},
        RunCase{"a staircase loop run three times", false, {0, 0}, kStairs, "lpStart_right_down_lpEnd_right_down",
                "", true},
        RunCase{"a function called twice", false, {0, 0}, kStairs, "fn_fn_fn", "right_down", true},
        RunCase{"an empty function draws nothing", false, {0, 0}, kSquare, "fn_right_down_left_up", "", true},
        RunCase{"the V of two diagonals", true, {0, 0}, kVee, "rightDown_rightUp", "", true},
        RunCase{"the V with its last diagonal walked back", true, {0, 0}, kVee, "rightDown_rightUp_leftDown", "",
                true},
        RunCase{"half the V", true, {0, 0}, kVee, "rightDown", "", false},
        RunCase{"a diagonal in the function strip", true, {0, 0}, kVee, "fn_rightUp", "rightDown", true},
        RunCase{"diagonal blocks in a game without them draw nothing", false, {0, 0}, {"0,0,0,1"},
                "rightDown_right", "", true}),
    [](const ::testing::TestParamInfo<RunCase>& p) { return "case" + std::to_string(p.index); });

// The board has rows 0 to 3 and columns 0 to 6. The cases leave it by row alone, by column alone
// and by both at once, because a diagonal must be refused whole: from 2,6 a rightUp may not slide
// along the edge to 1,6.
TEST(LineDrawingRules, ADiagonalOffTheBoardStaysAndDrawsNothing) {
  const LineDrawingRules rules(true);
  struct Case {
    frames::Cell at;
    int code;
  };
  // rightUp from row 0 or column 6, leftDown from row 3 or column 0, and the corners.
  for (const Case& c : {Case{{0, 3}, LineDrawingRules::kRightUp}, Case{{2, 6}, LineDrawingRules::kRightUp},
                        Case{{3, 3}, LineDrawingRules::kLeftDown}, Case{{1, 0}, LineDrawingRules::kLeftDown},
                        Case{{0, 0}, LineDrawingRules::kLeftUp}, Case{{3, 6}, LineDrawingRules::kRightDown}}) {
    // A new state for each case, so that an empty drawing can be put down to this one step.
    frames::ProgramState s = rules.start(level(c.at, {"0,0,0,1"}));
    const frames::BlockOutcome o = rules.step(s, level(c.at, {"0,0,0,1"}), c.code);
    EXPECT_EQ(o.kind, frames::BlockOutcome::Kind::Blocked) << c.at.row << "," << c.at.col << " code " << c.code;
    EXPECT_EQ(s.at, c.at);
    EXPECT_TRUE(rules.drawn(s).empty());
  }
}

// The key puts the end with the smaller row first, whatever the direction of the walk. That is
// what lets a segment walked there and back count once.
TEST(LineDrawingRules, ADiagonalHasOneKeyWhicheverWayItIsWalked) {
  const LineDrawingRules rules(true);
  const frames::ProgramLevel lv = level({1, 1}, {"0,2,1,1"});
  frames::ProgramState s = rules.start(lv);
  (void)rules.step(s, lv, LineDrawingRules::kRightUp);  // from 1,1 to 0,2
  EXPECT_EQ(rules.drawn(s), std::vector<std::string>{"0,2,1,1"});
  (void)rules.step(s, lv, LineDrawingRules::kLeftDown);  // and back
  EXPECT_EQ(rules.drawn(s), std::vector<std::string>{"0,2,1,1"});
  // Starting again clears the drawing, so the last check sees the leftUp segment alone.
  s = rules.start(lv);
  (void)rules.step(s, lv, LineDrawingRules::kLeftUp);  // from 1,1 to 0,0
  EXPECT_EQ(rules.drawn(s), std::vector<std::string>{"0,0,1,1"});
}

// A drawn segment stays drawn, so one outside the figure settles the run as lost whatever follows.
// An unfinished figure, here one side of four, is not hopeless.
TEST(LineDrawingRules, OnlyARunThatStaysOnTheFigureCanStillWin) {
  const LineDrawingRules rules(false);
  const frames::ProgramLevel lv = level({0, 0}, kSquare);
  frames::ProgramState s = rules.start(lv);
  (void)rules.step(s, lv, frames::kRight);
  EXPECT_FALSE(rules.hopeless(s, lv));
  (void)rules.step(s, lv, frames::kRight);  // 0,1 - 0,2 is not in the square
  EXPECT_TRUE(rules.hopeless(s, lv));
}

// Two segments need at least two blocks, and rightUp cannot come first because it leaves the board
// from 0,0. That leaves a single shortest answer to compare with.
TEST(LineDrawingRules, TheSolverFindsTheShortestDrawing) {
  const LineDrawingRules rules(true);
  frames::ProgramLimits limits;
  limits.programSlots = 8;
  limits.keys = {frames::kUp, frames::kRight, frames::kDown, frames::kLeft, LineDrawingRules::kRightUp,
                 LineDrawingRules::kRightDown, LineDrawingRules::kLeftUp, LineDrawingRules::kLeftDown};
  const auto s = frames::solveProgram(rules, level({0, 0}, kVee), limits);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->text(rules.blockNames()), "rightDown_rightUp");
}

// levelProblem returns an empty text for a level that can be played and a message otherwise. Only
// whether there is a message is checked, not its wording.
TEST(LineDrawingRules, LevelsThatCanNeverBeWonAreRefused) {
  const LineDrawingRules straight(false), diagonal(true);
  struct Case {
    // Held by reference, so both rule objects must outlive the cases.
    const LineDrawingRules& rules;
    std::vector<std::string> figure;
    std::string ip;
    bool refused;
  };
  // A figure line has to be spelled exactly as a walk would spell it: 0,1,0,0 names a real side,
  // but walking that side gives 0,0,0,1, so the line could never be matched.
  const std::vector<Case> cases{
      {straight, {"0,0,0,1"}, "", false},
      {straight, {}, "", true},                              // an empty figure is won by nothing at all
      {straight, {"0,1,0,0"}, "", true},                     // swapped ends never match a walked key
      {straight, {"0,0,0,1", "0,0,0,1"}, "", true},          // a line twice can never be counted
      {straight, {"0,0,1,1"}, "", true},                     // a diagonal without diagonal blocks
      {diagonal, {"0,0,1,1", "0,2,1,1"}, "", false},
      {diagonal, {"1,1,0,2"}, "", true},                     // the lower end first
      {straight, {"3,6,3,7"}, "", true},                     // off the board
      {straight, {"0,0,0,2"}, "", true},                     // dots apart
      {straight, {"0,0,0,1"}, "right_w", true},              // the action has no place here
      {straight, {"0,0,0,1"}, "right_rightUp", true},        // nor a diagonal block
      {diagonal, {"0,0,1,1"}, "rightDown_lpStart_right_lpEnd", false},
  };
  // The start cell is the same for every case, so only the rules, the figure and the given program
  // decide.
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(!cases[i].rules.levelProblem(level({0, 0}, cases[i].figure, cases[i].ip)).empty(), cases[i].refused)
        << "case " << i;
}

}  // namespace
