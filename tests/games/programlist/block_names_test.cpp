// Each game's rules name their own blocks from code 10 up: the teeth tools,
// the diagonals, the colours and the track pieces share codes 10-15, and
// making one game's rules changes no other game's names nor the frame's.
#include <gtest/gtest.h>

#include "frames/programlist/BlockStrip.h"
#include "frames/programlist/ProgramSolver.h"
#include "games/programlist/LineDrawingRules.h"
#include "games/programlist/PaintTheSquares1Rules.h"
#include "games/programlist/TrackBuilderRules.h"
#include "games/programlist/VeraruzUderozuRules.h"

namespace {

TEST(BlockNames, EachGamesRulesKeepTheirOwnNamesForTheSameCodes) {
  // All four made, in this order, and then read.
  const games::VeraruzUderozuRules teeth;
  const games::LineDrawingRules diagonals(true);
  const games::PaintTheSquares1Rules paint;
  const games::TrackBuilderRules track;
  struct Case {
    const frames::ProgramRules& rules;
    int code;
    const char* label;
  } const cases[] = {
      {teeth, 10, "P"},         {teeth, 11, "s"},          {diagonals, 10, "rightUp"}, {diagonals, 13, "leftDown"},
      {paint, 10, "red"},       {paint, 15, "black"},      {track, 10, "horizontal"},  {track, 15, "downLeft"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.rules.blockNames().label(c.code), c.label) << c.label;
    EXPECT_EQ(c.rules.blockNames().code(c.label), c.code) << c.label;
    EXPECT_EQ(c.rules.blockNames().label(frames::kUp), "up");  // the frame's blocks in every game
  }
  // Another game's labels are no blocks of this one, nor of the frame.
  EXPECT_FALSE(teeth.blockNames().code("horizontal"));
  EXPECT_FALSE(track.blockNames().code("P"));
  EXPECT_FALSE(games::LineDrawingRules(false).blockNames().code("rightUp"));
  EXPECT_EQ(frames::blockLabel(10), "");
  EXPECT_FALSE(frames::blockCode("red"));
}

TEST(BlockNames, GivenProgramsAndSolverTextsReadInTheirGamesNames) {
  const games::VeraruzUderozuRules teeth;
  const games::TrackBuilderRules track;
  frames::BlockStrip strip(frames::BlockStrip::Kind::Program, 8);
  ASSERT_TRUE(strip.setGiven("right_P_s", nullptr, teeth.blockNames()));
  EXPECT_EQ(strip.codes(), (std::vector<int>{frames::kRight, 10, 11}));
  std::string why;
  EXPECT_FALSE(strip.setGiven("right_P", &why, track.blockNames()));
  EXPECT_NE(why.find("\"P\""), std::string::npos) << why;
  const auto s = frames::ProgramSolution::parse("horizontal_lpStart*3_vertical_lpEnd", track.blockNames());
  ASSERT_TRUE(s);
  EXPECT_EQ(s->program.front().code, 10);
  EXPECT_EQ(s->text(track.blockNames()), "horizontal_lpStart*3_vertical_lpEnd");
  EXPECT_EQ(s->text(teeth.blockNames()), "P_lpStart*3_s_lpEnd");
}

}  // namespace
