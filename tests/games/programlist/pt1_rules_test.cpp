// The program-list painting game's rules and level reader: painting over a
// given square, moves stopped only by the grid's edge, a loop of paint
// strokes and a function called twice, as the run and the solver see them,
// and levels the game must not play.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "frames/programlist/ProgramRun.h"
#include "frames/programlist/ProgramSolver.h"
#include "games/programlist/PaintTheSquares1Rules.h"
#include "support/LogCapture.h"

namespace {

using games::PaintTheSquares1Rules;
using Kind = frames::BlockOutcome::Kind;
constexpr int kRed = PaintTheSquares1Rules::kRed, kBlue = kRed + 3;

const PaintTheSquares1Rules& rules() {
  static const PaintTheSquares1Rules r;
  return r;
}

std::vector<frames::ProgramLevel> readAll(const std::string& levelsXml) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(("<game>" + levelsXml + "</game>").c_str()));
  return PaintTheSquares1Rules::readLevels(doc, "PaintTheSquares.xml");
}

frames::ProgramLevel readOne(const std::string& levelXml) {
  auto levels = readAll(levelXml);
  EXPECT_EQ(levels.size(), 1u);
  return levels.empty() ? frames::ProgramLevel{} : levels.front();
}

// Row 1 of the target red in columns 1-4; (1,1) already given red, (2,1)
// given blue; the painter starts on (1,1).
frames::ProgramLevel rowLevel() {
  return readOne(
      "<levels no=\"16\" category=\"loops\" row=\"1\" column=\"1\" inputs=\"4\"><inputs>direction</inputs>"
      "<placed row=\"1\" column=\"1\">red</placed><placed row=\"2\" column=\"1\">blue</placed>"
      "<toplace row=\"1\" column=\"2\">red</toplace><toplace row=\"1\" column=\"3\">red</toplace>"
      "<toplace row=\"1\" column=\"4\">red</toplace><!-- a comment --></levels>");
}

std::vector<frames::Block> blocks(std::initializer_list<int> codes) {
  std::vector<frames::Block> out;
  for (int c : codes) out.push_back({c, 1, false});
  return out;
}

TEST(PaintTheSquares1Rules, ReadsBothGridsAndTheGivenProgram) {
  const frames::ProgramLevel lv = readOne(
      "<levels no=\"46\" row=\"2\" column=\"3\"><placed row=\"5\" column=\"5\">pink</placed>"
      "<toplace row=\"5\" column=\"5\">green</toplace><toplace row=\"1\" column=\"1\">black</toplace>"
      "<ip>red_right_lpStart_blue_lpEnd</ip></levels>");
  ASSERT_TRUE(lv.valid) << lv.problem;
  EXPECT_EQ(lv.playerpos, (frames::Cell{1, 2}));
  EXPECT_EQ(lv.ip, "red_right_lpStart_blue_lpEnd");
  const frames::ProgramState s = rules().start(lv);
  // A square named by both lists shows the given colour on both grids; a
  // square only to paint stays blank on the play grid.
  EXPECT_EQ(rules().playColour(s, {4, 4}), "pink");
  EXPECT_EQ(rules().targetColour(s, {4, 4}), "pink");
  EXPECT_EQ(rules().playColour(s, {0, 0}), "");
  EXPECT_EQ(rules().targetColour(s, {0, 0}), "black");

  // A level the art cannot draw or whose given program names no block stays
  // locked with a log line; the levels after it keep their places.
  cgtest::LogCapture log;
  const auto levels = readAll(
      "<levels row=\"6\" column=\"1\"/>"
      "<levels row=\"1\" column=\"1\"><toplace row=\"1\" column=\"0\">red</toplace></levels>"
      "<levels row=\"1\" column=\"1\"><toplace row=\"1\" column=\"2\">purple</toplace></levels>"
      "<levels row=\"1\" column=\"1\"><ip>red_jump</ip></levels>"
      "<levels row=\"1\" column=\"1\"><ip>lpEnd_red_lpStart</ip></levels>"
      "<levels row=\"5\" column=\"5\"><toplace row=\"5\" column=\"5\">red</toplace></levels>");
  ASSERT_EQ(levels.size(), 6u);
  for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(levels[i].valid) << i;
  EXPECT_TRUE(levels[5].valid);
  EXPECT_EQ(log.count("stays locked"), 5);
}

TEST(PaintTheSquares1Rules, MovesStopOnlyAtTheEdgeAndPaintGoesOverAnyColour) {
  const frames::ProgramLevel lv = rowLevel();
  struct Case {
    frames::Cell at;
    int code;
    Kind kind;
    frames::Cell to;
  };
  const Case cases[] = {
      {{0, 0}, frames::kUp, Kind::Blocked, {0, 0}},    {{0, 0}, frames::kLeft, Kind::Blocked, {0, 0}},
      {{4, 4}, frames::kDown, Kind::Blocked, {4, 4}},  {{4, 4}, frames::kRight, Kind::Blocked, {4, 4}},
      // Painted and given squares do not stop the painter.
      {{0, 0}, frames::kDown, Kind::Moved, {1, 0}},    {{0, 1}, frames::kLeft, Kind::Moved, {0, 0}},
      {{0, 0}, frames::kAction, Kind::Nothing, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.row) + "," + std::to_string(c.at.col) + " block " + std::to_string(c.code));
    frames::ProgramState s = rules().start(lv);
    const frames::ProgramState before = s;
    s.at = c.at;
    const frames::BlockOutcome o = rules().step(s, lv, c.code);
    EXPECT_EQ(o.kind, c.kind);
    EXPECT_EQ(s.at, c.to);
    EXPECT_EQ(s.cells, before.cells);
  }

  // Painting over the given red square with blue makes the grids differ;
  // painting it red again puts it right. The target never changes.
  frames::ProgramState s = rules().start(lv);
  const std::vector<int> target = s.extra;
  for (int code : {kRed + 1, kRed + 2, kBlue}) ASSERT_EQ(rules().step(s, lv, code).kind, Kind::Took);
  EXPECT_EQ(rules().playColour(s, {0, 0}), "blue");
  const auto done = runFrom(rules(), lv, s, blocks({frames::kRight, kRed, frames::kRight, kRed, frames::kRight, kRed}),
                            {});
  EXPECT_FALSE(done.won);
  EXPECT_TRUE(runOnModel(rules(), lv, blocks({kBlue, kRed, frames::kRight, kRed, frames::kRight, kRed,
                                              frames::kRight, kRed}), {}).won);
  EXPECT_EQ(s.extra, target);
}

TEST(PaintTheSquares1Rules, ALoopOfStrokesAndTwoCallsPaintTheRow) {
  const frames::ProgramLevel lv = rowLevel();
  frames::RunTimings t;
  t.moveSpeed = 0.5;
  t.afterMoveMs = 0;
  t.blockedMs = 400;
  t.loopMarkerMs = 500;
  t.afterActionMs = 0;  // a stroke goes on at the end of its animation
  // A loop whose counter shows frame 2 runs its body three times.
  const std::vector<frames::Block> loop{{frames::kLoopStart, 2, true}, {frames::kRight, 1}, {kRed, 1},
                                        {frames::kLoopEnd, 1}};
  const auto r = runOnModel(rules(), lv, loop, {}, t, 1000);
  EXPECT_TRUE(r.won);
  int strokes = 0;
  for (const auto& e : r.entries)
    if (e.outcome && e.outcome->kind == Kind::Took) ++strokes;
  EXPECT_EQ(strokes, 3);
  // Loop start and three loop ends 500 ms each, three moves of 0.5 s and three strokes of 1 s.
  EXPECT_DOUBLE_EQ(r.endAt, 4 * 500 + 3 * 500 + 3 * 1000);

  // Two calls run the whole function strip twice, each from its start: only
  // two of the three squares are painted.
  const auto twice = runOnModel(rules(), lv, blocks({frames::kCall, frames::kCall}), {frames::kRight, kRed}, t, 1000);
  EXPECT_FALSE(twice.won);
  EXPECT_EQ(rules().playColour(twice.end, {0, 2}), "red");
  EXPECT_EQ(rules().playColour(twice.end, {0, 3}), "");

  // The solver finds the loop and the fix of a given program the same way.
  frames::ProgramLimits limits;
  limits.programSlots = 8;
  limits.functionSlots = 0;
  limits.keys = {frames::kUp, frames::kRight, frames::kDown, frames::kLeft, kRed, frames::kLoopStart};
  const auto best = frames::solveProgram(rules(), lv, limits);
  ASSERT_TRUE(best);
  EXPECT_EQ(best->slots(), 4);
  frames::ProgramLevel given = lv;
  given.ip = "right_red_blue_right_red_right_red";
  const auto fix = frames::fixGivenProgram(rules(), given, 8);
  ASSERT_TRUE(fix);
  EXPECT_EQ(fix->edits, 1);
}

}  // namespace
