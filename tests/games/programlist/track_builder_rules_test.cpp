// The train track board on its own: the fit of every piece to every
// heading, what stops a run, the destination test, the arrow slides, the
// run's waits, the solver on the given level 14, and the level file's checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frames/programlist/ProgramRun.h"
#include "frames/programlist/ProgramSolver.h"
#include "games/programlist/TrackBuilderRules.h"

namespace {

using games::TrackBuilderRules;
using Kind = frames::BlockOutcome::Kind;
using R = TrackBuilderRules;

// One level of the file's form.
frames::ProgramLevel level(int row, int col, const std::string& heading, const std::string& placed,
                           const std::string& ip = "") {
  const std::string text = "<game><levels no=\"1\" category=\"x\" row=\"" + std::to_string(row) + "\" column=\"" +
                           std::to_string(col) + "\" direction=\"" + heading + "\" inputs=\"4\">" + placed +
                           (ip.empty() ? "" : "<ip>" + ip + "</ip>") + "</levels></game>";
  auto levels = games::trackLevelText(text, "test");
  EXPECT_EQ(levels.size(), 1U);
  return levels.empty() ? frames::ProgramLevel{} : levels.front();
}

std::string at(int row, int col, const std::string& what) {
  return "<placed row=\"" + std::to_string(row) + "\" column=\"" + std::to_string(col) + "\">" + what + "</placed>";
}

int code(const std::string& label) { return *games::TrackBuilderRules::pieceNames().code(label); }

std::vector<frames::Block> blocks(const std::string& ip) {
  frames::BlockStrip s(frames::BlockStrip::Kind::Program, 20);
  EXPECT_TRUE(s.setGiven(ip, nullptr, games::TrackBuilderRules::pieceNames())) << ip;
  return s.blocks();
}

TEST(TrackBuilderRules, EveryPieceFitsTheHeadingsWhoseSideItJoins) {
  const TrackBuilderRules rules;
  // heading, piece, the heading after it ("" when it does not fit)
  struct Case {
    const char* heading;
    const char* piece;
    const char* after;
  };
  const Case cases[] = {
      {"right", "horizontal", "right"}, {"right", "upLeft", "up"},      {"right", "downLeft", "down"},
      {"right", "vertical", ""},        {"right", "upRight", ""},       {"right", "downRight", ""},
      {"left", "horizontal", "left"},   {"left", "upRight", "up"},      {"left", "downRight", "down"},
      {"left", "vertical", ""},         {"left", "upLeft", ""},         {"left", "downLeft", ""},
      {"up", "vertical", "up"},         {"up", "downLeft", "left"},     {"up", "downRight", "right"},
      {"up", "horizontal", ""},         {"up", "upLeft", ""},           {"up", "upRight", ""},
      {"down", "vertical", "down"},     {"down", "upLeft", "left"},     {"down", "upRight", "right"},
      {"down", "horizontal", ""},       {"down", "downLeft", ""},       {"down", "downRight", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heading) + " " + c.piece);
    // The train in the middle of the board, the station out of the way.
    const frames::ProgramLevel lv = level(2, 4, c.heading, at(4, 7, "destination"));
    ASSERT_TRUE(lv.valid) << lv.problem;
    frames::ProgramState s = rules.start(lv);
    const frames::Cell ahead = R::ahead(s.at, R::heading(s));
    const frames::BlockOutcome o = rules.step(s, lv, code(c.piece));
    // The piece is drawn on the cell ahead either way.
    EXPECT_EQ(s.frameAt(ahead), R::pieceFrame(code(c.piece)));
    if (*c.after) {
      EXPECT_EQ(o.kind, Kind::Moved);
      EXPECT_FALSE(o.endsRun);
      EXPECT_EQ(s.at, ahead);
      EXPECT_EQ(R::headingName(R::heading(s)), c.after);
    } else {
      EXPECT_TRUE(o.endsRun);
      EXPECT_NE(s.at, ahead) << "the train stays";
      EXPECT_EQ(R::headingName(R::heading(s)), c.heading);
    }
  }
}

TEST(TrackBuilderRules, APieceCannotBeLaidOnAWallTheEdgeOrTrackAndStopsTheRun) {
  const TrackBuilderRules rules;
  // The train at (2,1) heading right with a wall right ahead: a curve that
  // would turn it away from the wall is never laid, and nothing after runs.
  const frames::ProgramLevel wall = level(2, 1, "right", at(2, 2, "wall") + at(4, 7, "destination"));
  frames::ModelRun run = frames::runOnModel(rules, wall, blocks("downLeft_vertical_vertical"), {});
  EXPECT_TRUE(run.stopped);
  EXPECT_FALSE(run.won);
  EXPECT_EQ(run.entries.size(), 1U) << "the blocks after the stop never run";
  EXPECT_EQ(run.end.frameAt({1, 1}), R::kWall);
  EXPECT_EQ(run.end.at, (frames::Cell{1, 0}));

  // At the grid's edge nothing is drawn.
  const frames::ProgramLevel edge = level(1, 4, "up", at(4, 7, "destination"));
  run = frames::runOnModel(rules, edge, blocks("vertical"), {});
  EXPECT_TRUE(run.stopped);
  EXPECT_FALSE(run.won);

  // Track already laid blocks too: around a loop of curves back to the start's row.
  const frames::ProgramLevel loop = level(2, 2, "right", at(4, 7, "destination"));
  run = frames::runOnModel(rules, loop, blocks("downLeft_upLeft_upRight_horizontal"), {});
  EXPECT_TRUE(run.stopped);
  EXPECT_FALSE(run.won);
  EXPECT_EQ(run.entries.size(), 4U);
}

TEST(TrackBuilderRules, TheRunIsWonWhenTheStationLiesAheadEvenBeforeTheProgramEnds) {
  const TrackBuilderRules rules;
  const frames::ProgramLevel lv = level(2, 1, "right", at(2, 4, "destination"));
  // Two pieces bring the station ahead; the third cannot be laid on it, so
  // the run stops there and is won; the rest never runs.
  frames::ModelRun run = frames::runOnModel(rules, lv, blocks("horizontal_horizontal_horizontal_vertical"), {});
  EXPECT_TRUE(run.won);
  EXPECT_TRUE(run.stopped);
  EXPECT_EQ(run.entries.size(), 3U);
  EXPECT_EQ(run.end.frameAt({1, 3}), R::kDestination) << "the station never takes a piece";
  // The same inside a loop and inside the function strip.
  run = frames::runOnModel(rules, lv, blocks("lpStart_horizontal_horizontal_horizontal_lpEnd"), {});
  EXPECT_TRUE(run.won);
  EXPECT_EQ(run.entries.size(), 4U) << "loop start, two pieces, and the third piece";
  run = frames::runOnModel(rules, lv, blocks("fn_vertical"), {code("horizontal"), code("horizontal"), code("horizontal")});
  EXPECT_TRUE(run.won);
  EXPECT_TRUE(run.stopped);

  // An empty program on a start facing the station wins; facing elsewhere
  // beside it, it does not.
  EXPECT_TRUE(frames::runOnModel(rules, level(2, 3, "right", at(2, 4, "destination")), {}, {}).won);
  EXPECT_FALSE(frames::runOnModel(rules, level(2, 3, "up", at(2, 4, "destination")), {}, {}).won);
}

TEST(TrackBuilderRules, ArrowSlidesCrossAnyCellAndKeepTheHeading) {
  const TrackBuilderRules rules;
  const frames::ProgramLevel lv = level(2, 2, "down", at(2, 3, "wall") + at(4, 7, "destination"));
  frames::ProgramState s = rules.start(lv);
  // Right onto the wall: the train slides there, still heading down.
  frames::BlockOutcome o = rules.step(s, lv, frames::kRight);
  EXPECT_EQ(o.kind, Kind::Moved);
  EXPECT_EQ(s.at, (frames::Cell{1, 2}));
  EXPECT_EQ(R::heading(s), R::kDown);
  EXPECT_TRUE(s.facingRight);
  // At the top edge it does not move; left at the edge still turns it.
  s.at = {0, 0};
  EXPECT_EQ(rules.step(s, lv, frames::kUp).kind, Kind::Blocked);
  EXPECT_EQ(rules.step(s, lv, frames::kLeft).kind, Kind::Blocked);
  EXPECT_FALSE(s.facingRight);
  // A later piece is laid ahead in the old heading.
  o = rules.step(s, lv, code("vertical"));
  EXPECT_EQ(o.kind, Kind::Moved);
  EXPECT_EQ(s.at, (frames::Cell{1, 0}));
}

TEST(TrackBuilderRules, ALoopAroundOnePieceLaysTwoWithItsWaits) {
  const TrackBuilderRules rules;
  const frames::ProgramLevel lv = level(2, 1, "right", at(2, 5, "destination"));
  frames::RunTimings t;
  t.moveSpeed = 0.5;
  t.afterMoveMs = 400;
  t.loopMarkerMs = 500;
  const frames::ModelRun run = frames::runOnModel(rules, lv, blocks("lpStart_horizontal_lpEnd_horizontal"), {}, t);
  EXPECT_TRUE(run.won);
  // loop start 500, piece 900, loop end 500 (back), piece 900, loop end 500, piece 900
  ASSERT_EQ(run.entries.size(), 6U);
  const double expected[] = {0, 500, 1400, 1900, 2800, 3300};
  for (size_t i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(run.entries[i].at, expected[i]) << i;
  EXPECT_EQ(run.end.frameAt({1, 1}), R::kHorizontal);
  EXPECT_EQ(run.end.frameAt({1, 2}), R::kHorizontal);
}

TEST(TrackBuilderRules, TheSolverFindsTheEightPiecesAroundTheWallOfLevel14) {
  const TrackBuilderRules rules;
  std::string walls;
  for (int c = 2; c <= 6; ++c) walls += at(3, c, "wall");
  const frames::ProgramLevel lv = level(1, 4, "down", at(4, 4, "destination") + walls);
  ASSERT_TRUE(lv.valid) << lv.problem;
  frames::ProgramLimits limits;
  limits.programSlots = 8;
  limits.keys = {code("horizontal"), code("vertical"), code("upRight"),
                 code("downRight"), code("upLeft"),   code("downLeft")};
  const auto win = frames::solveProgram(rules, lv, limits);
  ASSERT_TRUE(win);
  EXPECT_EQ(win->program.size(), 8U) << win->text();
  limits.programSlots = 7;
  EXPECT_FALSE(frames::solveProgram(rules, lv, limits));
}

TEST(TrackBuilderRules, LevelsThatCannotBePlayedStayInvalidAtTheirPlace) {
  const std::string dest = at(4, 7, "destination");
  struct Case {
    const char* what;
    frames::ProgramLevel lv;
  };
  const Case cases[] = {
      {"start off the board", level(5, 1, "right", dest)},
      {"no heading", level(1, 1, "north", dest)},
      {"no destination", level(1, 1, "right", at(2, 2, "wall"))},
      {"two destinations", level(1, 1, "right", dest + at(1, 3, "destination"))},
      {"a cell the art does not draw", level(1, 1, "right", dest + at(2, 2, "tree"))},
      {"a wall under the start", level(1, 1, "right", dest + at(1, 1, "wall"))},
      {"a given word that is no block", level(1, 1, "right", dest, "horizontal_jump")},
      {"given loops that do not balance", level(1, 1, "right", dest, "lpStart_horizontal")},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.lv.valid) << c.what;
  EXPECT_TRUE(level(1, 1, "right", dest, "lpStart_horizontal_lpEnd").valid);

  // A bad level keeps its place: the next one is still the file's second.
  const auto two = games::trackLevelText(
      "<game><!-- a note --><levels row=\"9\" column=\"1\" direction=\"up\"/>"
      "<levels row=\"1\" column=\"1\" direction=\"left\">" + at(1, 2, "destination") + "</levels></game>",
      "test");
  ASSERT_EQ(two.size(), 2U);
  EXPECT_FALSE(two[0].valid);
  EXPECT_TRUE(two[1].valid);
  EXPECT_EQ(games::startHeading(two[1]), "left");
}

}  // namespace
