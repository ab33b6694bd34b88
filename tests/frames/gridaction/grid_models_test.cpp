// The painting and shooting boards: what each command does and when a run is won.
#include <gtest/gtest.h>

#include "frames/gridaction/GridModels.h"
#include "frames/sequence/SequenceSolver.h"

namespace {

using frames::BoardState;
using frames::Cell;
using frames::Outcome;
using frames::SequenceLevel;
using namespace frames::gridaction;

frames::BoardRules rulesOf(int rows, int cols, std::vector<std::string> words) {
  frames::BoardRules r;
  r.model = frames::MoveModel::Absolute;
  r.rows = rows;
  r.cols = cols;
  r.words = std::move(words);
  return r;  // the frame's default blocking frame (3) must not block here
}

const std::vector<std::string> kColours{"red", "yellow", "green", "blue", "pink"};

PaintModel paintModel() { return {rulesOf(5, 5, {"up", "down", "left", "right", "red", "yellow", "green"}), kColours}; }

// A 5x5 picture: every cell red, the ones given here to paint.
SequenceLevel picture(Cell start, std::vector<frames::NamedCell> toPaint) {
  SequenceLevel lv;
  lv.playerpos = start;
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      const Cell at{r, c};
      const bool painted = std::any_of(toPaint.begin(), toPaint.end(), [&](const auto& n) { return n.at == at; });
      if (!painted) lv.placed.push_back({at, r == 1 ? "green" : "red"});
    }
  lv.toPlace = std::move(toPaint);
  return lv;
}

TEST(PaintBoard, WinsOnlyWhenEveryCellShowsTheTargetsColour) {
  const PaintModel m = paintModel();
  const SequenceLevel lv = picture({2, 1}, {{{2, 2}, "red"}});
  struct Case {
    frames::Program program;
    bool wins;
  } cases[] = {
      {{"right", "red"}, true},
      {{}, false},                                  // nothing painted
      {{"right", "yellow"}, false},                 // the wrong colour
      {{"right", "yellow", "red"}, true},           // painted twice: the last colour counts
      {{"red", "right", "red"}, true},              // a given cell painted its own colour stays as it is
      {{"up", "red", "down", "right", "red"}, false},  // a green given cell painted red loses
      {{"up", "red", "green", "down", "right", "red"}, true},  // unless a later slot paints it back
  };
  for (const Case& c : cases) EXPECT_EQ(frames::playsToWin(lv, m, c.program), c.wins) << ::testing::PrintToString(c.program);
  // A cell the target leaves empty must stay empty.
  SequenceLevel gap = lv;
  gap.placed.erase(gap.placed.begin());  // cell 1,1 is named by neither kind
  EXPECT_TRUE(frames::playsToWin(gap, m, {"right", "red"}));
  EXPECT_FALSE(frames::playsToWin(gap, m, {"right", "red", "up", "up", "left", "left", "red"}));
}

TEST(PaintBoard, ACellBothGivenAndToPaintNeedsNoPaintAndGivenColoursWin) {
  const PaintModel m = paintModel();
  SequenceLevel lv = picture({0, 0}, {{{3, 3}, "yellow"}});
  lv.placed.push_back({{3, 3}, "yellow"});  // a later given entry for the same cell
  const BoardState s = m.start(lv);
  EXPECT_EQ(m.frameAt(s, {3, 3}), m.codeOf("yellow"));
  EXPECT_EQ(m.targetAt(s, {3, 3}), m.codeOf("yellow"));
  EXPECT_TRUE(m.won(s));
}

TEST(PaintBoard, MovesStopOnlyAtTheEdgeAndAColourPaintsTheCellUnderTheBucket) {
  const PaintModel m = paintModel();
  BoardState s = m.start(picture({0, 2}, {{{0, 2}, "blue"}}));
  EXPECT_EQ(m.step(s, "up").kind, Outcome::Kind::Blocked);
  // Cell codes are no blocking frames: "yellow" is code 3, the frame's usual wall.
  s.at = {1, 2};
  EXPECT_EQ(m.step(s, "down").kind, Outcome::Kind::Moved);
  EXPECT_EQ(s.at, (Cell{2, 2}));
  const Outcome painted = m.step(s, "yellow");
  EXPECT_EQ(painted.kind, Outcome::Kind::Took);
  EXPECT_EQ(painted.changed, (std::vector<Cell>{Cell{2, 2}}));
  EXPECT_EQ(m.labelOf(m.frameAt(s, {2, 2})), "yellow");
  m.step(s, "up");
  EXPECT_EQ(m.step(s, "down").kind, Outcome::Kind::Moved);  // onto yellow, code 3
  EXPECT_EQ(m.step(s, "w").kind, Outcome::Kind::Unknown);
}

ShootModel shootModel() { return {rulesOf(3, 4, {"up", "down", "left", "right", "markrBtn"}), {"green"}}; }

SequenceLevel targets(Cell start, std::vector<Cell> cells) {
  SequenceLevel lv;
  lv.playerpos = start;
  for (Cell c : cells) lv.toPlace.push_back({c, "green"});
  return lv;
}

TEST(ShootBoard, AShotEmptiesATargetAndDoesNothingOnAnEmptyCell) {
  const ShootModel m = shootModel();
  BoardState s = m.start(targets({0, 1}, {{0, 0}, {0, 2}}));  // two targets in one row
  const Outcome miss = m.step(s, "markrBtn");
  EXPECT_EQ(miss.kind, Outcome::Kind::Idle);
  EXPECT_TRUE(miss.changed.empty());
  m.step(s, "left");
  EXPECT_EQ(m.step(s, "markrBtn").kind, Outcome::Kind::Took);
  EXPECT_EQ(m.step(s, "markrBtn").kind, Outcome::Kind::Idle);  // the same cell again
  EXPECT_FALSE(m.won(s));
  m.step(s, "right");
  m.step(s, "right");
  EXPECT_EQ(m.step(s, "w").kind, Outcome::Kind::Took);  // the hint's word for the shot
  EXPECT_TRUE(m.won(s));
}

TEST(ShootBoard, AnObjectKeysFaceEmptiesTheCellWithoutAShot) {
  const ShootModel m = shootModel();
  BoardState s = m.start(targets({1, 1}, {{1, 1}}));
  const Outcome o = m.step(s, "apple");
  EXPECT_EQ(o.kind, Outcome::Kind::Idle);
  EXPECT_EQ(o.changed, (std::vector<Cell>{Cell{1, 1}}));
  EXPECT_TRUE(m.won(s));
}

TEST(ShootBoard, TheSolverFindsTheShortestTourOfShots) {
  const ShootModel m = shootModel();
  const auto program = frames::solveLevel(targets({1, 0}, {{0, 1}, {2, 1}, {1, 0}, {1, 2}}), m, 10);
  ASSERT_TRUE(program);
  EXPECT_EQ(program->size(), 10u);  // four shots and six moves, as its given answer
  EXPECT_TRUE(frames::playsToWin(targets({1, 0}, {{0, 1}, {2, 1}, {1, 0}, {1, 2}}), m,
                                 frames::answerWords("w_up_right_w_right_down_w_down_left_w")));
}

}  // namespace
