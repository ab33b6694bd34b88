// The arrow model: the level reader, the tray drop and the moves of placed
// arrows, the run's legs, timings and endings, and the solver.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "frames/arrow/ArrowModel.h"
#include "support/LogCapture.h"

namespace {

using namespace frames::arrow;
using Kind = Outcome::Kind;

ArrowRules fiveColumns() { return ArrowRules{}; }

ArrowRules goalRules() {
  ArrowRules r;
  r.boardCols = 7, r.lastCol = 6;
  r.stopShort = {1.0 / 3, 1.0 / 5, 1.0 / 3, 1.0 / 3};
  r.directionalGoal = true;
  return r;
}

ArrowLevel level(Cell start, Dir facing, Cell end, std::vector<Cell> hurdles = {},
                 std::optional<Dir> goalFacing = std::nullopt) {
  ArrowLevel L;
  L.start = start, L.facing = facing, L.end = end, L.hurdles = std::move(hurdles), L.goalFacing = goalFacing;
  return L;
}

std::vector<Outcome> run(const ArrowLevel& L, const ArrowRules& rules, const std::vector<Placement>& arrows = {}) {
  ArrowBoard board(L, rules);
  for (const Placement& p : arrows) EXPECT_FALSE(board.drop({p.cell}, p.dir).empty());
  return simulate(board, L);
}

TEST(ArrowLevels, ReadsStartEndAndHurdlesAndKeepsBadLevelsInPlace) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(R"(<game>
    <levels no="1"><startPoint>3,0_forward</startPoint><endPoint>0,0_forward</endPoint>
      <hurdles>mud,1,1</hurdles> <hurdles>mud,2,3</hurdles></levels>
    <levels no="2"><startPoint>3,9_forward</startPoint><endPoint>0,0_back</endPoint></levels>
    <levels no="3"><startPoint>3,0_up</startPoint><endPoint>0,0_back</endPoint></levels>
    <levels no="4"><startPoint>3,0_left</startPoint><endPoint>0,0</endPoint></levels>
    <levels no="5"><startPoint>3,0_left</startPoint><endPoint>0,0_left</endPoint><hurdles>mud,0,0</hurdles></levels>
    <levels no="6"><startPoint>3,0_left</startPoint><endPoint>0,0_left</endPoint><hurdles>rock,1,1</hurdles></levels>
  </game>)"));
  cgtest::LogCapture log;
  const auto levels = readArrowLevels(doc, goalRules(), "Goal.xml");
  ASSERT_EQ(levels.size(), 6u);
  EXPECT_TRUE(levels[0].valid);
  EXPECT_EQ(levels[0].start, (Cell{3, 0}));
  EXPECT_EQ(levels[0].facing, Dir::Forward);
  EXPECT_EQ(levels[0].goalFacing, Dir::Forward);
  EXPECT_EQ(levels[0].hurdles, (std::vector<Cell>{{1, 1}, {2, 3}}));
  for (size_t i = 1; i < levels.size(); ++i) EXPECT_FALSE(levels[i].valid) << "level " << i + 1;
  EXPECT_TRUE(log.has("Goal.xml: level 4 cannot be played"));
  // Without a directional goal the plain "row,column" end is what the file holds.
  EXPECT_TRUE(readArrowLevels(doc, fiveColumns())[3].valid);
}

TEST(ArrowBoard, TrayDropGivesEveryFreeOverlappedCellAnArrow) {
  const ArrowLevel L = level({2, 2}, Dir::Left, {0, 1}, {{1, 1}});
  ArrowBoard b(L, fiveColumns());
  // Two free cells, the mover's cell, an obstacle and the end cell overlapped.
  const auto given = b.drop({{2, 2}, {2, 3}, {1, 1}, {1, 2}, {0, 1}}, Dir::Back);
  EXPECT_EQ(given, (std::vector<Cell>{{2, 3}, {1, 2}}));
  EXPECT_EQ(b.arrow({2, 3}), Dir::Back);
  EXPECT_EQ(b.state({2, 2}), CellState::Empty);
  EXPECT_EQ(b.state({1, 1}), CellState::Obstacle);
  EXPECT_EQ(b.state({0, 1}), CellState::End);
  // A drop on an arrow turns it.
  EXPECT_EQ(b.drop({{2, 3}}, Dir::Right).size(), 1u);
  EXPECT_EQ(b.arrow({2, 3}), Dir::Right);
}

TEST(ArrowBoard, ReleasedArrowMovesGoesBackOrIsRemoved) {
  const ArrowLevel L = level({2, 2}, Dir::Left, {0, 1}, {{1, 1}});
  struct Case {
    const char* what;
    std::vector<Cell> over;
    bool overBg;
    ArrowBoard::Release::Kind kind;
    Cell to;
  };
  using R = ArrowBoard::Release::Kind;
  const Case cases[] = {
      {"onto a free cell", {{3, 3}}, true, R::Moved, {3, 3}},
      {"onto another arrow, replacing it", {{3, 0}}, true, R::Moved, {3, 0}},
      {"over the mover first", {{2, 2}, {3, 3}}, true, R::Back, {}},
      {"over a free cell before the mover", {{3, 3}, {2, 2}}, true, R::Moved, {3, 3}},
      {"tapped: only its own cell", {{2, 3}}, true, R::Removed, {2, 3}},
      {"over an obstacle and the end", {{1, 1}, {0, 1}}, true, R::Removed, {2, 3}},
      {"beyond the background", {}, false, R::Back, {}},
  };
  for (const Case& c : cases) {
    ArrowBoard b(L, fiveColumns());
    b.drop({{2, 3}}, Dir::Forward);
    b.drop({{3, 0}}, Dir::Back);
    const auto r = b.release({2, 3}, c.over, c.overBg);
    EXPECT_EQ(r.kind, c.kind) << c.what;
    if (r.kind == R::Moved) {
      EXPECT_EQ(r.to, c.to) << c.what;
      EXPECT_EQ(b.arrow(c.to), Dir::Forward) << c.what;
      EXPECT_EQ(b.state({2, 3}), CellState::Empty) << c.what;
    } else {
      // Back or being removed: the arrow stays until the puff has played.
      EXPECT_EQ(b.arrow({2, 3}), Dir::Forward) << c.what;
      b.finishRemoval({2, 3});
      if (r.kind == R::Removed) {
        EXPECT_EQ(b.state({2, 3}), CellState::Empty) << c.what;
      }
    }
  }
}

TEST(ArrowRun, LegTimesCountTheScannedCells) {
  // Four free cells to the border: 2 s, ending a dead end on the border.
  auto o = run(level({0, 4}, Dir::Left, {3, 4}), fiveColumns());
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].kind, Kind::Leg);
  EXPECT_EQ(o[0].to, (Cell{0, 0}));
  EXPECT_EQ(o[0].counted, 4);
  EXPECT_DOUBLE_EQ(o[0].seconds, 2.0);
  EXPECT_EQ(o[1].kind, Kind::Fail);
  // An obstacle three cells away: 0.6 s, the obstacle counted; the leg ends
  // half a cell into the last free cell's far side, then the crash.
  o = run(level({1, 0}, Dir::Right, {3, 4}, {{1, 3}}), fiveColumns());
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].counted, 3);
  EXPECT_DOUBLE_EQ(o[0].seconds, 0.6);
  EXPECT_DOUBLE_EQ(o[0].targetCol, 2.5);
  EXPECT_EQ(o[1].kind, Kind::Crash);
  EXPECT_EQ(o[1].to, (Cell{1, 3}));
  // An obstacle next to the mover: 0.2 s covering only the stop-short part.
  o = run(level({1, 0}, Dir::Right, {3, 4}, {{1, 1}}), goalRules());
  EXPECT_DOUBLE_EQ(o[0].seconds, 0.2);
  EXPECT_DOUBLE_EQ(o[0].targetCol, 1.0 / 3);
  EXPECT_EQ(o[1].kind, Kind::Crash);
}

TEST(ArrowRun, HazardIsEnteredFullyAndFails) {
  const ArrowLevel L = level({2, 0}, Dir::Right, {0, 0});
  ArrowBoard b(L, fiveColumns());
  b.setState({2, 3}, CellState::Hazard);
  const auto o = simulate(b, L);
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].to, (Cell{2, 3}));
  EXPECT_DOUBLE_EQ(o[0].seconds, 1.5);
  EXPECT_DOUBLE_EQ(o[0].targetCol, 3.0);
  EXPECT_EQ(o[1].kind, Kind::Fail);
}

TEST(ArrowRun, ArrowsTurnTheMoverAndAreUsedUp) {
  struct Case {
    const char* what;
    ArrowLevel L;
    std::vector<Placement> arrows;
    std::vector<double> legs;  // seconds of each leg
    Kind end;
  };
  const Case cases[] = {
      {"turn up to the end", level({2, 2}, Dir::Left, {0, 1}), {{{2, 1}, Dir::Forward}}, {0.5, 1.0}, Kind::Win},
      {"back across the start cell", level({2, 1}, Dir::Back, {0, 1}), {{{3, 1}, Dir::Forward}}, {0.5, 1.5}, Kind::Win},
      {"right to column 4, then down", level({0, 0}, Dir::Right, {3, 4}), {{{0, 4}, Dir::Back}}, {2.0, 1.5}, Kind::Win},
      {"down then along row 1", level({0, 4}, Dir::Back, {1, 0}), {{{1, 4}, Dir::Left}}, {0.5, 2.0}, Kind::Win},
      {"straight to the end, no arrow", level({3, 0}, Dir::Forward, {0, 0}), {}, {1.5}, Kind::Win},
      {"facing out of the board", level({0, 2}, Dir::Forward, {3, 3}), {}, {0.0}, Kind::Fail},
      {"right in column 3 stops in 4", level({1, 3}, Dir::Right, {0, 0}), {}, {0.5}, Kind::Fail},
      {"down in row 2 stops in 3", level({2, 1}, Dir::Back, {0, 0}), {}, {0.5}, Kind::Fail},
      // An arrow the way the mover goes still stops it; it sets off again.
      {"arrow along the way", level({3, 0}, Dir::Forward, {0, 0}), {{{2, 0}, Dir::Forward}}, {0.5, 1.0}, Kind::Win},
      // The first arrow is used up: the later leg passes its cell.
      {"used arrow passed later", level({2, 0}, Dir::Right, {3, 4}),
       {{{2, 2}, Dir::Forward}, {{0, 2}, Dir::Back}, {{3, 2}, Dir::Right}}, {1.0, 1.0, 1.5, 1.0}, Kind::Win},
  };
  for (const Case& c : cases) {
    const auto o = run(c.L, fiveColumns(), c.arrows);
    ASSERT_EQ(o.size(), c.legs.size() + 1) << c.what;
    for (size_t i = 0; i < c.legs.size(); ++i) {
      EXPECT_EQ(o[i].kind, Kind::Leg) << c.what << " leg " << i;
      EXPECT_DOUBLE_EQ(o[i].seconds, c.legs[i]) << c.what << " leg " << i;
    }
    EXPECT_EQ(o.back().kind, c.end) << c.what;
  }
}

TEST(ArrowRun, GoalScoresOnlyFromItsFacing) {
  // The ball rolls left four cells to the arrow, turns down into the goal
  // from above: scored, the last leg at 0.2 s per cell.
  const ArrowLevel L = level({0, 6}, Dir::Left, {1, 2}, {}, Dir::Back);
  auto o = run(L, goalRules(), {{{0, 2}, Dir::Back}});
  ASSERT_EQ(o.size(), 3u);
  EXPECT_DOUBLE_EQ(o[0].seconds, 2.0);
  EXPECT_DOUBLE_EQ(o[1].seconds, 0.2);
  EXPECT_GT(o[1].targetRow, 0.0);  // into the goal mouth of the cell before
  EXPECT_EQ(o[2].kind, Kind::Win);
  // No arrow: along row 0 to the left edge, failed.
  EXPECT_EQ(run(L, goalRules()).back().kind, Kind::Fail);
  // Into the goal from its side: the goal crash, the leg ending on the
  // centre of the cell before.
  o = run(level({1, 6}, Dir::Left, {1, 2}, {}, Dir::Back), goalRules());
  EXPECT_DOUBLE_EQ(o[0].targetCol, 3.0);
  EXPECT_DOUBLE_EQ(o[0].seconds, 0.8);
  EXPECT_EQ(o.back().kind, Kind::GoalCrash);
  // In line with a goal of the start facing: won with no arrow.
  EXPECT_EQ(run(level({3, 0}, Dir::Forward, {0, 0}, {}, Dir::Forward), goalRules()).back().kind, Kind::Win);
  // The same end cell in a plain arrow game wins from any side.
  EXPECT_EQ(run(level({1, 4}, Dir::Left, {1, 2}), fiveColumns()).back().kind, Kind::Win);
}

TEST(ArrowSolver, FindsTheFewestArrowsAndTheRunAgrees) {
  struct Case {
    const char* what;
    ArrowLevel L;
    ArrowRules rules;
    std::optional<size_t> fewest;
  };
  const Case cases[] = {
      {"no arrow needed", level({3, 0}, Dir::Forward, {0, 0}), fiveColumns(), 0},
      {"one turn", level({2, 2}, Dir::Left, {0, 1}), fiveColumns(), 1},
      {"goal from above needs one", level({0, 6}, Dir::Left, {1, 2}, {}, Dir::Back), goalRules(), 1},
      {"around an obstacle", level({3, 0}, Dir::Forward, {0, 0}, {{1, 0}}), fiveColumns(), 3},
      {"walled in", level({0, 0}, Dir::Right, {3, 4}, {{0, 1}, {1, 0}}), fiveColumns(), std::nullopt},
  };
  for (const Case& c : cases) {
    const auto answer = solve(c.L, c.rules, 6);
    ASSERT_EQ(answer.has_value(), c.fewest.has_value()) << c.what;
    if (!answer) continue;
    EXPECT_EQ(answer->size(), *c.fewest) << c.what;
    EXPECT_TRUE(wins(c.L, c.rules, *answer)) << c.what;
  }
}

}  // namespace
