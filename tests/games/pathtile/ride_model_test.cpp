// The ride into the goal and the fire truck's drive, played on the model
// alone: which legs a filling gives, where a wrong piece stops the ride,
// and where a drive counts as reaching the fire.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "frames/pathtile/RideRun.h"

namespace {

using namespace frames::pathtile;

// Levels are read from small XML texts, their gaps filled on a PathBoard, and a RideRun or FireRun
// over that board is simulated into a list of outcomes, with no stage, art or clock. The list
// holds the legs travelled in order and closes with the outcome that ends the run. The last test
// checks the level reader and the two functions that report a level's problems. These rules are
// shared by every run and every problem check here.
const RunRules kRules{4, 6, 5, 6};

// The text must hold exactly one level. With decoys false, a level naming more pieces than it has
// gaps comes back with valid unset, so callers check valid before they play it. The checks are
// EXPECT because ASSERT cannot be used in a function that returns a value.
PathLevel levelOf(const char* xml, bool decoys = true) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(xml));
  auto levels = readPathLevels(doc, 4, 6, 10, "test.xml", decoys);
  EXPECT_EQ(levels.size(), 1u);
  return levels.front();
}

// "2,1_right" to "2,5" over 2,2 2,3 2,4 (RariDorari's first level).
constexpr const char* kStraight = R"(<game><levels><s>2,1_right</s><e>2,5</e><h>mud,2,2</h><h>mud,2,3</h>
  <h>mud,2,4</h><h>answer,T_right,T_right,T_right,T_right_back</h></levels></game>)";

struct Leg {
  int row, col, cells;
};

// laid[k] goes into the k-th gap of the path. end is the kind of the one outcome that follows the
// legs, so a case with three legs expects four outcomes.
struct RideCase {
  const char* name;
  const char* level;
  std::vector<std::string> laid;
  std::vector<Leg> legs;  // where each leg ends, and its cells
  Outcome::Kind end;
};

// Fills the gaps in path order from the first; gaps count from 0, the number passed with each
// piece from 1. Labels are not checked against the level's own pieces, so a case may lay one more
// often than the level offers it.
std::vector<Outcome> ride(const PathLevel& L, const std::vector<std::string>& laid) {
  PathBoard board(L);
  for (size_t k = 0; k < laid.size(); ++k) board.place(static_cast<int>(k), laid[k], static_cast<int>(k) + 1);
  RideRun run(board, kRules);
  return simulate(run);
}

TEST(RideRun, LegsEndOnWrongPiecesAndRunOnIntoTheGoal) {
  // Rows count downwards, so "forward" lowers the row and "back" raises it. From 2,1 the ride goes
  // two cells right to 2,3, two up to 0,3 and one right into the goal at 0,4.
  constexpr const char* kTurns = R"(<game><levels><s>2,1_right</s><e>0,4</e><h>mud,2,2</h><h>mud,2,3</h>
    <h>mud,1,3</h><h>mud,0,3</h><h>answer,A_right,A_right_forward,A_forward,A_forward_right</h></levels></game>)";
  // Seven gaps and eight labels: the last, T_back_right, is the decoy. Laid in the last gap, 2,5,
  // in place of T_back, it points to column 6, one past the last column of the board.
  constexpr const char* kDown = R"(<game><levels><s>2,0_right</s><e>3,5</e><h>mud,2,1</h><h>mud,2,2</h><h>mud,1,2</h>
    <h>mud,1,3</h><h>mud,1,4</h><h>mud,1,5</h><h>mud,2,5</h>
    <h>answer,T_right,T_right_forward,T_forward_right,T_right,T_right,T_right_back,T_back,T_back_right</h></levels></game>)";
  // The path starts along the top row, so A_left_forward in the first gap, 0,4, points to row -1.
  // The ride still makes its one-cell leg onto that piece and fails there.
  constexpr const char* kEdge = R"(<game><levels><s>0,5_left</s><e>1,0</e><h>mud,0,4</h><h>mud,1,4</h><h>mud,2,4</h>
    <h>mud,2,3</h><h>mud,2,2</h><h>mud,1,2</h><h>mud,1,1</h>
    <h>answer,A_left_back,A_back,A_back_left,A_left,A_left_forward,A_forward_left,A_left,A_forward_left</h></levels></game>)";
  // A leg runs on through straight pieces and ends at a turn, a wrong piece or the goal. In the
  // second case the three cells from 2,1 to 2,4 are one leg, since the decoy is only found wrong
  // on leaving it.
  const std::vector<RideCase> cases = {
      {"three straights and the goal are one leg", kStraight, {"T_right", "T_right", "T_right"}, {{2, 5, 4}},
       Outcome::Kind::Goal},
      {"a decoy stops the leg and sends the boat off the path", kStraight, {"T_right", "T_right", "T_right_back"},
       {{2, 4, 3}}, Outcome::Kind::Fail},
      {"a reverse of set T rides as the piece it stands for", kStraight, {"T_left", "T_right", "T_left"}, {{2, 5, 4}},
       Outcome::Kind::Goal},
      {"a piece entered from the wrong side ends the ride", kStraight, {"T_right", "T_back", "T_right"}, {{2, 3, 2}},
       Outcome::Kind::Fail},
      {"corners are passed in one leg each way", kTurns, {"A_right", "A_right_forward", "A_forward", "A_forward_right"},
       {{2, 3, 2}, {0, 3, 2}, {0, 4, 1}}, Outcome::Kind::Goal},
      {"a decoy whose exit leaves the board", kDown,
       {"T_right", "T_right_forward", "T_forward_right", "T_right", "T_right", "T_right_back", "T_back_right"},
       {{2, 2, 2}, {1, 2, 1}, {1, 5, 3}, {2, 5, 1}}, Outcome::Kind::Fail},
      {"a first piece turning up over the edge", kEdge,
       {"A_left_forward", "A_back", "A_back_left", "A_left", "A_left_forward", "A_forward_left", "A_left"},
       {{0, 4, 1}}, Outcome::Kind::Fail},
  };
  for (const RideCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PathLevel L = levelOf(c.level);
    ASSERT_TRUE(L.valid) << L.problem;
    const auto out = ride(L, c.laid);
    // One more than the legs, for the closing outcome; this must hold before the loop indexes the
    // list.
    ASSERT_EQ(out.size(), c.legs.size() + 1);
    for (size_t k = 0; k < c.legs.size(); ++k) {
      EXPECT_EQ(out[k].kind, Outcome::Kind::Leg);
      EXPECT_EQ(out[k].to, (Cell{c.legs[k].row, c.legs[k].col}));
      EXPECT_EQ(out[k].cells, c.legs[k].cells);
    }
    EXPECT_EQ(out.back().kind, c.end);
  }
}

// A failing outcome still carries a from and a to, though no cell is travelled: to names only the
// cell the last piece points at.
TEST(RideRun, ALegOffThePathFailsWithoutMoving) {
  const PathLevel L = levelOf(kStraight);
  const auto out = ride(L, {"T_right", "T_right", "T_right_back"});
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].kind, Outcome::Kind::Fail);
  EXPECT_EQ(out[1].from, (Cell{2, 4}));  // the boat stays on the decoy
  EXPECT_EQ(out[1].to, (Cell{3, 4}));    // where the decoy points
}

// Each road is filled with its own answer, so a failure comes from where the fire lies and not
// from a wrong piece. What counts is the cell right of the last gap, whichever way the last piece
// points: a stop at 1,3 wins with the fire at 1,4 even when that piece turns up.
TEST(FireRun, OnlyTheFireDirectlyRightOfTheStopWins) {
  struct FireCase {
    const char* name;
    const char* level;
    Outcome::Kind end;
  };
  // Roads of two gaps from 1,1; the level's fire (its goal) lies where named.
  const std::vector<FireCase> cases = {
      {"fire on the right", R"(<game><levels><s>1,1_right</s><e>1,4</e><h>mud,1,2</h><h>mud,1,3</h>
        <h>answer,T_right,T_right</h></levels></game>)", Outcome::Kind::Goal},
      {"a road turning up still finds the fire on its right", R"(<game><levels><s>1,1_right</s><e>1,4</e><h>mud,1,2</h>
        <h>mud,1,3</h><h>answer,T_right,T_right_forward</h></levels></game>)", Outcome::Kind::Goal},
      {"fire ahead but above", R"(<game><levels><s>2,1_right</s><e>0,3</e><h>mud,2,2</h><h>mud,2,3</h>
        <h>mud,1,3</h><h>answer,T_right,T_right_forward,T_forward</h></levels></game>)", Outcome::Kind::Fail},
      {"fire on the left", R"(<game><levels><s>1,4_left</s><e>1,1</e><h>mud,1,3</h><h>mud,1,2</h>
        <h>answer,T_left,T_left</h></levels></game>)", Outcome::Kind::Fail},
      {"stopping in the last column", R"(<game><levels><s>1,3_right</s><e>2,5</e><h>mud,1,4</h><h>mud,1,5</h>
        <h>answer,T_right,T_right_back</h></levels></game>)", Outcome::Kind::Fail},
  };
  for (const FireCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PathLevel L = levelOf(c.level, false);
    ASSERT_TRUE(L.valid) << L.problem;
    PathBoard board(L);
    for (int k = 0; k < board.size(); ++k) board.place(k, L.answer[k], k + 1);
    FireRun run(board, kRules);
    const auto out = simulate(run);
    // back() on an empty list is undefined, so an empty run must end the test here.
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().kind, c.end);
  }
}

TEST(RideLevels, DecoysAndTheGoalsDirectionAreReadAndCheckedAsTheFileSaysThem) {
  // Two gaps take the first two labels as the answer; the third is left over and becomes the
  // decoy.
  const PathLevel L = levelOf(R"(<game><levels><s>1,1_right</s><e>1,4_right</e><h>mud,1,2</h><h>mud,1,3</h>
    <h>answer,T_right,T_right,T_left_back</h></levels></game>)");
  ASSERT_TRUE(L.valid) << L.problem;
  EXPECT_EQ(L.goal, (Cell{1, 4}));  // what follows "_" is not read
  EXPECT_EQ(L.answer, (std::vector<std::string>{"T_right", "T_right"}));
  EXPECT_EQ(L.decoys, (std::vector<std::string>{"T_left_back"}));
  EXPECT_TRUE(rideProblems(L, kRules, 2, 10, true).empty());
  // Without decoys allowed the extra piece makes the level unplayable.
  EXPECT_FALSE(levelOf(R"(<game><levels><s>1,1_right</s><e>1,4</e><h>mud,1,2</h><h>mud,1,3</h>
    <h>answer,T_right,T_right,T_left_back</h></levels></game>)", false).valid);
  const PathLevel twice = levelOf(R"(<game><levels><s>1,1_right</s><e>1,4</e><h>mud,1,2</h><h>mud,1,3</h>
    <h>answer,A_right,A_right,A_right</h></levels></game>)");
  EXPECT_TRUE(rideProblems(twice, kRules, 2, 10, true).empty());  // the same label: the same filling
  // Here the decoy laid in the second gap turns the boat down into the goal early.
  const PathLevel shortcut = levelOf(R"(<game><levels><s>0,3_left</s><e>1,1</e><h>mud,0,2</h><h>mud,0,1</h>
    <h>mud,0,0</h><h>mud,1,0</h><h>answer,T_left,T_left,T_left_back,T_back_right,T_left_back</h></levels></game>)");
  ASSERT_TRUE(shortcut.valid) << shortcut.problem;
  // The last argument decides whether decoys are tried in the gaps. Here T_left_back in the gap at
  // 0,1 turns the boat down to 1,1, the goal, after two of the four pieces. The level therefore
  // passes without that check and is reported with it.
  EXPECT_TRUE(rideProblems(shortcut, kRules, 2, 10, false).empty());
  EXPECT_FALSE(rideProblems(shortcut, kRules, 2, 10, true).empty());
  // The fire truck's levels: the fire right of the last gap, no decoys.
  const PathLevel up = levelOf(R"(<game><levels><s>2,1_right</s><e>1,3</e><h>mud,2,2</h><h>mud,2,3</h>
    <h>answer,T_right,T_right_forward</h></levels></game>)", false);
  // The road ends at 2,3, so the fire would have to lie at 2,4. It lies at 1,3, where the last
  // piece points, which would do for a ride but not for the fire truck.
  EXPECT_FALSE(fireProblems(up, kRules, 2, 10).empty());
}

}  // namespace
