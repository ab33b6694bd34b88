// The snooker table's rules without display: reading the level file, the
// way test, pushes into pockets and on, blocked pushes, the cue ball falling
// in or breaking, diagonal pairs, and the solver.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "games/snooker/SnookerModel.h"

namespace {

using namespace games::snooker;

// Cells are written "row,col" as in the level file; pairs letter first.
SnookerLevel level(const char* hurdles, const char* pockets, const char* start, const char* balls) {
  pugi::xml_document doc;
  const std::string xml = std::string("<game><levels><hurdles>") + hurdles + "</hurdles><objects>" + pockets +
                          "</objects><startPos>" + start + "</startPos><ballToPot>" + balls +
                          "</ballToPot></levels></game>";
  EXPECT_TRUE(doc.load_string(xml.c_str()));
  auto levels = readSnookerLevels(doc);
  EXPECT_EQ(levels.size(), 1u);
  return levels.front();
}

Pairs pairs(std::initializer_list<const char*> list) {
  Pairs out{};
  size_t i = 0;
  for (const char* p : list) {
    const std::string s = p;
    if (!s.empty()) out[i] = {s[0] - 'A' + 1, s[2] - '0'};
    ++i;
  }
  return out;
}

// The first level: cue A,1, ball A,4, pocket A,5, hurdle D,4.
const SnookerLevel kFirst = level("4,4", "5,1", "1,1", "4,1");

TEST(SnookerRun, RunsOfTheFirstTable) {
  struct Case {
    const char* what;
    Pairs pairs;
    bool won;
    End end;
  };
  const Case cases[] = {
      {"the ball pushed into the pocket", pairs({"A,4"}), true, End::PairsDone},
      {"pair 1 half filled is skipped", pairs({"A,", "A,4"}), true, End::PairsDone},
      {"the cue ball follows into the pocket", pairs({"A,5"}), false, End::Fell},
      {"a hurdle after the last ball still wins", pairs({"A,4", "D,4"}), true, End::Broke},
      {"a free move leaves the ball on the table", pairs({"D,1"}), false, End::PairsDone},
      {"a diagonal pair", pairs({"B,2"}), false, End::Diagonal},
      {"no pair at all", pairs({}), false, End::PairsDone},
      {"the cue ball's own cell is skipped", pairs({"A,1", "A,4"}), true, End::PairsDone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = play(kFirst, c.pairs);
    EXPECT_EQ(r.won, c.won);
    EXPECT_EQ(r.end, c.end);
  }
}

TEST(SnookerRun, APushTakesTheTimesOfItsDistanceAndReadsThePairAgain) {
  const RunResult r = play(kFirst, pairs({"A,4"}));
  ASSERT_EQ(r.steps.size(), 2u);
  const Step& push = r.steps[0];
  EXPECT_EQ(push.kind, Step::Kind::Push);
  EXPECT_FALSE(push.alongRow);
  EXPECT_DOUBLE_EQ(push.seconds, 0.15);  // a / 2 up a column, a = 0.1 s x 3
  EXPECT_DOUBLE_EQ(push.roll, 0.3);
  EXPECT_DOUBLE_EQ(push.pause, 0.075);
  EXPECT_DOUBLE_EQ(push.stopRow, 3.5);  // half a cell short, below the ball
  EXPECT_TRUE(push.intoPocket);
  EXPECT_EQ(push.pushTo, (Cell{5, 1}));
  const Step& free = r.steps[1];
  EXPECT_EQ(free.kind, Step::Kind::Free);
  EXPECT_DOUBLE_EQ(free.startMs, 150);
  EXPECT_DOUBLE_EQ(free.seconds, 0.8);
  EXPECT_EQ(r.cue, (Cell{4, 1}));
}

TEST(SnookerRun, APushNeedsAPocketOrAClearWayToTheEdge) {
  struct Case {
    const char* what;
    SnookerLevel table;
    Pairs pairs;
    End end;
    int ballsLeft;
    std::optional<Cell> ballAt;  // where the pushed ball ends, off pockets
  };
  const Case cases[] = {
      // Along row 1 to the right: the ball on B,1, C,1 beyond.
      {"a pocket beyond", level("5,5", "1,3", "1,1", "1,2"), pairs({"B,1"}), End::PairsDone, 0, {}},
      {"a ball beyond", level("5,5", "5,1", "1,1", "1,2_1,3"), pairs({"B,1"}), End::Blocked, 2, {}},
      {"a hurdle two beyond", level("1,4", "5,1", "1,1", "1,2"), pairs({"B,1"}), End::Blocked, 1, {}},
      {"the table's edge", level("5,5", "5,1", "1,1", "1,5"), pairs({"E,1"}), End::Blocked, 1, {}},
      {"clear to the edge: one cell on", level("5,5", "5,1", "1,1", "1,2"), pairs({"B,1"}), End::PairsDone, 1,
       Cell{1, 3}},
      // Down column C: the ball on C,3, a hurdle on C,1 two beyond.
      {"a hurdle two beyond, going down", level("1,3", "5,1", "5,3", "3,3"), pairs({"C,3"}), End::Blocked, 1, {}},
      {"a pocket beyond, going left", level("5,5", "2,1", "2,4", "2,2"), pairs({"B,2"}), End::PairsDone, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.table.valid) << c.table.problem;
    const RunResult r = play(c.table, c.pairs);
    EXPECT_EQ(r.end, c.end);
    EXPECT_EQ(r.ballsLeft, c.ballsLeft);
    if (c.ballAt) {
      ASSERT_FALSE(r.steps.empty());
      EXPECT_EQ(r.steps.front().pushTo, *c.ballAt);
      EXPECT_FALSE(r.steps.front().intoPocket);
    }
  }
}

TEST(SnookerRun, TheWayToTheTargetIsLookedAt) {
  // A hurdle on the way stops the cue ball 0.8 of a cell short of it in 0.5 s.
  const RunResult hurdle = play(level("1,3", "5,5", "1,1", "4,4"), pairs({"E,1"}));
  ASSERT_EQ(hurdle.steps.size(), 1u);
  EXPECT_EQ(hurdle.steps[0].kind, Step::Kind::Hurdle);
  EXPECT_DOUBLE_EQ(hurdle.steps[0].seconds, 0.5);
  EXPECT_DOUBLE_EQ(hurdle.steps[0].stopCol, 2.2);
  EXPECT_EQ(hurdle.end, End::Broke);
  // A hurdle as the target along a row: 0.1 s a cell.
  const RunResult target = play(level("1,4", "5,5", "1,1", "4,4"), pairs({"D,1"}));
  EXPECT_DOUBLE_EQ(target.steps[0].seconds, 0.3);
  // A pocket on the way takes the cue ball, and the run fails.
  const RunResult pocket = play(level("5,5", "1,3", "1,1", "2,3"), pairs({"E,1"}));
  ASSERT_EQ(pocket.steps.size(), 1u);
  EXPECT_EQ(pocket.steps[0].kind, Step::Kind::IntoPocket);
  EXPECT_EQ(pocket.steps[0].target, (Cell{1, 3}));
  EXPECT_FALSE(pocket.cueOnTable);
  EXPECT_FALSE(pocket.won);
  // A ball on the way is pushed, and the cue ball goes on to the target.
  const RunResult onTheWay = play(level("5,5", "1,4", "1,1", "1,3"), pairs({"B,1", "C,1"}));
  EXPECT_TRUE(onTheWay.won);
}

TEST(SnookerRun, AFreeMoveOntoACellABallWasPushedToTakesTheBallAway) {
  // The ball on B,1 rolls one cell on to C,1 (clear to the edge); the pair
  // C,1 was read again at contact with C,1 still empty, so the cue ball
  // rolls there and the ball, settled meanwhile, leaves the table.
  const RunResult r = play(level("5,5", "5,1", "1,1", "1,2"), pairs({"C,1"}));
  ASSERT_EQ(r.steps.size(), 2u);
  EXPECT_EQ(r.steps[1].kind, Step::Kind::Free);
  EXPECT_TRUE(r.steps[1].removesBall);
  EXPECT_EQ(r.ballsLeft, 1);
  EXPECT_FALSE(r.won);
}

TEST(SnookerLevelFile, LevelsThatCannotBePlayedStayInPlace) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(
      "<game>"
      "<levels><hurdles>4,4</hurdles><objects>5,1</objects><startPos>1,1</startPos><ballToPot>4,1</ballToPot></levels>"
      "<levels><hurdles>4,4</hurdles><objects>5,1</objects><startPos>1,1</startPos>"
      "<ballToPot>2,2_2,3_2,4_3,2_3,3</ballToPot></levels>"
      "<levels><hurdles>4,6</hurdles><objects>5,1</objects><startPos>1,1</startPos><ballToPot>4,1</ballToPot></levels>"
      "<levels><hurdles>4,4</hurdles><objects>5,1</objects><startPos>1,1</startPos></levels>"
      "<levels><hurdles>4,4</hurdles><objects>5,1</objects><startPos>5,1</startPos><ballToPot>4,1</ballToPot></levels>"
      "<levels><hurdles>4,4_5,1</hurdles><objects>5,1</objects><startPos>1,1</startPos><ballToPot>4,1</ballToPot></levels>"
      "</game>"));
  const auto levels = readSnookerLevels(doc);
  ASSERT_EQ(levels.size(), 6u);
  EXPECT_TRUE(levels[0].valid);
  EXPECT_FALSE(levels[1].valid);  // five balls: four colours only
  EXPECT_FALSE(levels[2].valid);  // column 6
  EXPECT_FALSE(levels[3].valid);  // three children
  EXPECT_FALSE(levels[4].valid);  // the cue ball on the pocket
  ASSERT_TRUE(levels[5].valid);   // a hurdle that is also a pocket shows the pocket
  EXPECT_EQ(Table(levels[5]).at({5, 1}), Kind::Pocket);
}

TEST(SnookerSolver, FindsTheFewestPairsAndTheyWin) {
  const auto one = solve(kFirst);
  ASSERT_TRUE(one);
  EXPECT_EQ(*one, (std::vector<Cell>{{4, 1}}));
  // A ball either side of the cue ball, each next to a pocket beyond it.
  const SnookerLevel order = level("5,5", "2,1_2,5", "2,3", "2,2_2,4");
  const auto two = solve(order);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->size(), 2u);
  Pairs p{};
  for (size_t i = 0; i < two->size(); ++i) p[i] = {(*two)[i].col, (*two)[i].row};
  EXPECT_TRUE(play(order, p).won);
  // A ball in a corner cannot be pushed into a pocket off the table; two
  // balls in a line below one pocket block each other.
  EXPECT_FALSE(solve(level("3,3", "1,5", "3,1", "1,1")));
  EXPECT_FALSE(solve(level("1,5", "5,3", "1,3", "4,3_3,3")));
}

}  // namespace
