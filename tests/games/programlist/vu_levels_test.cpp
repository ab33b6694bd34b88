// The shipped teeth levels: fifty playable levels in the four bands, the
// brush levels holding plaque only, and every debugging level's given
// program losing as given and fixed by moving and deleting blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "frames/programlist/BlockStrip.h"
#include "frames/programlist/ProgramRun.h"
#include "frames/programlist/ProgramSolver.h"
#include "games/programlist/VeraruzUderozuRules.h"

namespace {

using games::VeraruzUderozuRules;

std::vector<frames::ProgramLevel> shippedLevels() {
  std::ifstream in(std::string(CG_TEST_SOURCE_DIR) + "/data/Xml/Loop.xml", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  auto levels = frames::readProgramLevelText(ss.str(), VeraruzUderozuRules::levelRules(), "Xml/Loop.xml", &error);
  EXPECT_TRUE(error.empty()) << error;
  return levels;
}

std::vector<frames::Block> given(const std::string& ip) {
  frames::BlockStrip strip(frames::BlockStrip::Kind::Program, 8);
  std::string problem;
  EXPECT_TRUE(strip.setGiven(ip, &problem, games::VeraruzUderozuRules().blockNames())) << problem;
  return strip.blocks();
}

TEST(VeraruzUderozuLevels, FiftyLevelsInTheirBandsAndEveryDebuggingLevelIsFixable) {
  const VeraruzUderozuRules rules;
  const auto levels = shippedLevels();
  ASSERT_GE(levels.size(), 50u);
  for (int g = 1; g <= 50; ++g) {
    SCOPED_TRACE("level " + std::to_string(g));
    const frames::ProgramLevel& lv = levels[static_cast<size_t>(g - 1)];
    ASSERT_TRUE(lv.valid) << lv.problem;
    EXPECT_FALSE(rules.won(rules.start(lv), lv));  // nothing is clean before a run
    if (g <= 21) {
      EXPECT_TRUE(VeraruzUderozuRules::germs(lv).empty() && VeraruzUderozuRules::cavities(lv).empty());
      EXPECT_TRUE(lv.ip.empty());
      const size_t plaque = VeraruzUderozuRules::plaque(lv).size();
      const size_t want = g <= 5 ? 1 : g <= 8 ? 2 : g <= 13 ? 3 : g <= 15 ? 4 : 0;
      if (want) EXPECT_EQ(plaque, want);
      else EXPECT_TRUE(plaque >= 2 && plaque <= 6);
      const bool startsOnPlaque = std::count(VeraruzUderozuRules::plaque(lv).begin(),
                                             VeraruzUderozuRules::plaque(lv).end(), lv.playerpos) > 0;
      EXPECT_EQ(startsOnPlaque, g == 15 || g == 21);
    }
    if (g >= 36) {
      ASSERT_FALSE(lv.ip.empty());
      const auto program = given(lv.ip);
      EXPECT_FALSE(frames::runOnModel(rules, lv, program, {}).won);
      const auto fix = frames::fixGivenProgram(rules, lv, 8);
      ASSERT_TRUE(fix);
      EXPECT_GT(fix->edits, 0);
      EXPECT_TRUE(frames::runOnModel(rules, lv, fix->program, {}).won);
    }
  }
}

// Level 1 is the first lesson: the cursor on row 1, column 3, one step left
// of the one plaque tooth (row 1, column 4); nothing else to clean.
TEST(VeraruzUderozuLevels, LevelOneIsOneStepRightThenTheBrush) {
  const auto levels = shippedLevels();
  ASSERT_FALSE(levels.empty());
  const frames::ProgramLevel& lv = levels.front();
  ASSERT_TRUE(lv.valid) << lv.problem;
  EXPECT_EQ(lv.playerpos, (frames::Cell{0, 2}));
  EXPECT_EQ(VeraruzUderozuRules::plaque(lv), (std::vector<frames::Cell>{{0, 3}}));
  EXPECT_TRUE(VeraruzUderozuRules::germs(lv).empty() && VeraruzUderozuRules::cavities(lv).empty());
}

}  // namespace
