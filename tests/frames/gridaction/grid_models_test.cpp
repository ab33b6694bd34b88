// The painting, shooting and tank boards: what each command does and when a run is won.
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

frames::BoardRules tankRules() {
  frames::BoardRules r = rulesOf(4, 6, {"up", "left", "right", "markrBtn"});
  r.model = frames::MoveModel::Turning;
  return r;
}

// A tank board: the start, its facing, monsters and walls.
SequenceLevel tankLevel(Cell start, std::string facing, std::vector<Cell> monsters, std::vector<Cell> walls = {}) {
  SequenceLevel lv;
  lv.playerpos = start;
  lv.direction = std::move(facing);
  for (Cell c : monsters) lv.toPlace.push_back({c, "can"});
  for (Cell c : walls) lv.toPlace.push_back({c, "wall"});
  return lv;
}

TEST(TankBoard, TurnsGoClockwiseWithRightAndFourTurnsComeBack) {
  const TankModel m(tankRules());
  BoardState s = m.start(tankLevel({2, 2}, "up", {{0, 0}}));
  EXPECT_EQ(m.step(s, "right").facing, frames::FacingRight);
  EXPECT_EQ(m.step(s, "left").facing, frames::FacingUp);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m.step(s, "left").kind, Outcome::Kind::Turned);
  EXPECT_EQ(s.facing, frames::FacingUp);
  EXPECT_EQ(s.at, (Cell{2, 2}));
}

TEST(TankBoard, TheTankDrivesOnlyOntoEmptyCells) {
  const TankModel m(tankRules());
  // Facing right from row 2, column 1: a wall at column 3, a monster below the start.
  const SequenceLevel lv = tankLevel({1, 0}, "right", {{2, 0}}, {{1, 2}});
  struct Case {
    frames::Program program;
    Outcome::Kind last;
    Cell at;
  } cases[] = {
      {{"up"}, Outcome::Kind::Moved, {1, 1}},
      {{"up", "up"}, Outcome::Kind::Blocked, {1, 1}},                 // into the wall
      {{"right", "up"}, Outcome::Kind::Blocked, {1, 0}},              // into the monster
      {{"left", "left", "up"}, Outcome::Kind::Blocked, {1, 0}},       // off the grid
      {{"right", "markrBtn", "up"}, Outcome::Kind::Moved, {2, 0}},    // through a destroyed monster's cell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.program));
    BoardState s = m.start(lv);
    Outcome o;
    for (const std::string& w : c.program) o = m.step(s, w);
    EXPECT_EQ(o.kind, c.last);
    EXPECT_EQ(s.at, c.at);
  }
}

TEST(TankBoard, AShotEndsAtTheFirstFilledCellOrTheEdge) {
  const TankModel m(tankRules());
  // Row 1: the tank at column 1 facing right, two monsters, a wall before a third.
  const SequenceLevel lv = tankLevel({0, 0}, "right", {{0, 2}, {0, 4}, {3, 5}}, {{1, 5}});
  BoardState s = m.start(lv);
  Outcome o = m.step(s, "markrBtn");
  EXPECT_EQ(o.kind, Outcome::Kind::Took);  // the nearer monster
  EXPECT_EQ(o.changed, (std::vector<Cell>{Cell{0, 2}}));
  EXPECT_EQ(m.labelOf(m.frameAt(s, {0, 4})), "can");
  o = m.step(s, "w");
  EXPECT_EQ(o.changed, (std::vector<Cell>{Cell{0, 4}}));  // then the one behind it
  o = m.step(s, "markrBtn");
  EXPECT_EQ(o.kind, Outcome::Kind::Idle);  // nothing left: the shot ends at the edge
  EXPECT_EQ(o.to, (Cell{0, 5}));
  // From the last column, down the column: the wall stops the shot before the monster.
  s.at = {0, 5};
  s.facing = frames::FacingDown;
  o = m.step(s, "markrBtn");
  EXPECT_EQ(o.kind, Outcome::Kind::Idle);
  EXPECT_EQ(o.to, (Cell{1, 5}));
  EXPECT_EQ(m.labelOf(m.frameAt(s, {1, 5})), "wall");  // a wall is never changed
  EXPECT_FALSE(m.won(s));
  // At the edge facing out the shot stays on the tank's own cell.
  s.facing = frames::FacingUp;
  o = m.step(s, "markrBtn");
  EXPECT_EQ(o.kind, Outcome::Kind::Idle);
  EXPECT_EQ(o.to, (Cell{0, 5}));
  EXPECT_EQ(m.step(s, "apple").kind, Outcome::Kind::Unknown);
}

TEST(TankBoard, TheGivenAnswersWinAndAnEmptyProgramLoses) {
  const TankModel m(tankRules());
  std::vector<Cell> rows24, row1;
  for (int c = 0; c < 6; ++c) {
    rows24.push_back({1, c});
    rows24.push_back({3, c});
    row1.push_back({0, c});
  }
  std::vector<Cell> level5Walls = row1;
  for (int c = 1; c < 6; ++c) level5Walls.push_back({3, c});
  const SequenceLevel level3 = tankLevel({2, 0}, "left", {{2, 5}, {2, 2}}, rows24);
  const SequenceLevel level5 = tankLevel({3, 0}, "up", {{1, 5}, {2, 5}}, level5Walls);
  EXPECT_TRUE(frames::playsToWin(level3, m, frames::answerWords("right_right_w_w")));
  EXPECT_FALSE(frames::playsToWin(level3, m, frames::answerWords("right_right_w")));
  EXPECT_FALSE(frames::playsToWin(level3, m, {}));
  EXPECT_TRUE(frames::playsToWin(level5, m, frames::answerWords("up_right_w_left_up_right_w")));
  const auto shortest = frames::solveLevel(level5, m, 10);
  ASSERT_TRUE(shortest);
  EXPECT_EQ(shortest->size(), 7u);
}

}  // namespace
