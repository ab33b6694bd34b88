// The program-list truck game's shipped levels, played through the game:
// every level of the FNC, LOOP and ADV bands is won by a program that fits
// the strips and is lost without the band's key; every debugging level's
// given program loses as given and wins once blocks are moved or deleted.
#include <algorithm>

#include "pl_fixture.h"

namespace pltest {
namespace {

class Gt1LevelsTest : public ProgramListTest<games::GarbageTruck1> {
 protected:
  Gt1LevelsTest() : ProgramListTest("GarbageTruck1", "gt1-levels-tmp") {}

};

TEST_F(Gt1LevelsTest, EveryFunctionsLevelIsWonWithTheFunctionStrip) { winEveryLevelOfBand("FNC"); }
TEST_F(Gt1LevelsTest, EveryLoopsLevelIsWonWithALoop) { winEveryLevelOfBand("LOOP"); }
TEST_F(Gt1LevelsTest, EveryAdvancedLevelIsWonWithinTheStrips) { winEveryLevelOfBand("ADV"); }

// A multiset of block codes.
std::vector<int> sortedCodes(const std::vector<frames::Block>& blocks) {
  std::vector<int> c;
  for (const frames::Block& b : blocks) c.push_back(b.code);
  std::sort(c.begin(), c.end());
  return c;
}

TEST_F(Gt1LevelsTest, EveryDebuggingLevelsGivenProgramLosesAndAFixOfItWins) {
  openAll("DEB", 45);
  launch("DEB");
  open(1);
  ASSERT_TRUE(game->inLevel());
  int lastEdits = 0;
  for (int n = 1; n <= 45; ++n) {
    SCOPED_TRACE("DEB level " + std::to_string(n));
    ASSERT_EQ(game->level(), n);
    const frames::ProgramLevel* lv = game->playing();
    ASSERT_TRUE(lv && lv->valid);
    ASSERT_FALSE(lv->ip.empty());
    EXPECT_FALSE(game->screenPart("inputPanel")->visible()) << "a debugging level offers no keys";
    const std::vector<frames::Block> given = game->programStrip().blocks();
    ASSERT_FALSE(given.empty());
    EXPECT_LE(static_cast<int>(given.size()), bandLimits("DEB").programSlots);

    // As given, the program loses.
    tap(game->screenPart("btnStart"));
    ASSERT_GE(waitUntil([&] { return game->state() == State::Dialog; }, 120000), 0);
    EXPECT_EQ(dialogText(), "Play Again");
    tap(game->screenPart("godialog")->getChildByName("btnnxt"));
    ASSERT_EQ(game->state(), State::Editing);
    EXPECT_EQ(game->programStrip().blocks(), given) << "Play Again keeps the program";

    // Moving and deleting its blocks makes it win; the fix is neither the
    // program unchanged nor an empty one, and uses only the given blocks.
    const auto fix = frames::fixGivenProgram(game->rules(), *lv, bandLimits("DEB").programSlots);
    ASSERT_TRUE(fix) << lv->ip << " cannot be fixed";
    EXPECT_GE(fix->edits, 1);
    ASSERT_FALSE(fix->program.empty());
    const std::vector<int> kept = sortedCodes(fix->program), all = sortedCodes(given);
    EXPECT_TRUE(std::includes(all.begin(), all.end(), kept.begin(), kept.end()));
    lastEdits = std::max(lastEdits, fix->edits);
    ASSERT_TRUE(run({fix->program, {}}));
    EXPECT_EQ(dialogText(), "Level Cleared") << lv->ip;
    if (n < 45) tap(game->screenPart("godialog")->getChildByName("btnnxt"));
  }
  EXPECT_GE(lastEdits, 2) << "later levels need more than one edit";
}

}  // namespace
}  // namespace pltest
