// The fire truck game's shipped levels, played through the game: every
// level of the SEQ, FNC, LOOP and ADV bands is won by a program that fits
// the strips (and in FNC, LOOP and ADV not without the band's key); every
// debugging level's given program loses as given and wins once blocks are
// moved or deleted. Each win ends on the selection screen with the next
// level open.
#include <algorithm>

#include "games/programlist/LittleFireTruck.h"
#include "pl_fixture.h"

namespace pltest {
namespace {

class FireTruckLevelsTest : public ProgramListTest<games::LittleFireTruck> {
 protected:
  FireTruckLevelsTest() : ProgramListTest("LittleFireTruck", "firetruck-levels-tmp") {}

  void openBand(const std::string& code) {
    rt::Record& r = rt::records("LittleFireTruck" + code);
    r.set("unlockedLevels", 1);
    r.set("currentselLevel", 1);
    r.flush();
    launch(code);
  }
  [[nodiscard]] bool onSelection() const { return !game->inLevel() && game->mainClip()->currentFrame() == 2; }
  // Runs what the strips hold; true when the level was won and the game is
  // back on the selection screen with the next level open.
  bool wins(int n) {
    const std::string failed = "Level Failed" + std::to_string(n);
    const int failures = count(failed);
    tap(game->screenPart("btnStart"));
    if (waitUntil([&] { return onSelection() || count(failed) > failures; }, 200000) < 0)
      return false;
    return onSelection() && count("Level Completed" + std::to_string(n)) == 1;
  }
  static frames::ProgramLimits limits(const std::string& code) {
    frames::ProgramLimits l;
    l.programSlots = 8;
    l.functionSlots = code == "FNC" || code == "ADV" ? 4 : 0;
    l.counterFrames = 5;
    l.maxLoops = 4;
    l.keys = {frames::kUp, frames::kRight, frames::kDown, frames::kLeft, frames::kAction};
    if (l.functionSlots) l.keys.push_back(frames::kCall);
    if (code == "LOOP" || code == "ADV") l.keys.push_back(frames::kLoopStart);
    return l;
  }
  void winBand(const std::string& code, int levels) {
    openBand(code);
    const frames::ProgramLimits band = limits(code), plain = limits("SEQ");
    for (int n = 1; n <= levels; ++n) {
      SCOPED_TRACE(code + " level " + std::to_string(n));
      open(n);
      const frames::ProgramLevel* lv = game->playing();
      ASSERT_TRUE(lv && lv->valid);
      EXPECT_FALSE(lv->stars.empty());
      if (code != "SEQ") {
        EXPECT_FALSE(frames::solveProgram(game->rules(), *lv, plain)) << "won without the band's keys";
      }
      const auto win = frames::solveProgram(game->rules(), *lv, band);
      ASSERT_TRUE(win) << "no program fits the strips";
      game->place(*win);
      ASSERT_TRUE(wins(n)) << win->text();
      if (n < levels) {
        EXPECT_EQ(game->levelButton(n + 1)->currentFrame(), 1) << "the next level is open";
      }
    }
  }
};

TEST_F(FireTruckLevelsTest, EverySequencesLevelIsWonWithinTheStrip) { winBand("SEQ", 15); }
TEST_F(FireTruckLevelsTest, EveryFunctionsLevelIsWonWithTheFunctionStrip) { winBand("FNC", 10); }
TEST_F(FireTruckLevelsTest, EveryLoopsLevelIsWonWithALoop) { winBand("LOOP", 10); }
TEST_F(FireTruckLevelsTest, EveryAdvancedLevelIsWonWithinTheStrips) { winBand("ADV", 10); }

TEST_F(FireTruckLevelsTest, TheFirstTwentyLevelsHoldOneToSixFiresAndAtMostFiveBoxes) {
  launch("SEQ");
  for (size_t g = 0; g < 20; ++g) {
    const games::SelectLevel& rec = game->levelData()[g];
    EXPECT_GE(rec.fireArr.size(), 1U) << g + 1;
    EXPECT_LE(rec.fireArr.size(), 6U) << g + 1;
    EXPECT_LE(rec.boxArr.size(), 5U) << g + 1;
    EXPECT_TRUE(rec.Answers.empty()) << g + 1;
  }
}

TEST_F(FireTruckLevelsTest, EveryDebuggingLevelsGivenProgramLosesAndAFixOfItWins) {
  openBand("DEB");
  for (int n = 1; n <= 15; ++n) {
    SCOPED_TRACE("DEB level " + std::to_string(n));
    open(n);
    const frames::ProgramLevel* lv = game->playing();
    ASSERT_TRUE(lv && lv->valid);
    EXPECT_FALSE(game->screenPart("inputPanel")->visible()) << "a debugging level offers no keys";
    const std::vector<frames::Block> given = game->programStrip().blocks();
    ASSERT_FALSE(given.empty());
    // As given, the program loses, and stays in the strip.
    EXPECT_FALSE(wins(n));
    ASSERT_EQ(count("Level Failed" + std::to_string(n)), 1);
    ASSERT_EQ(game->state(), State::Editing);
    EXPECT_EQ(game->programStrip().blocks(), given);
    // Moving and deleting its blocks makes it win.
    const auto fix = fixByMovesAndDeletes(*lv, given, 8);
    ASSERT_TRUE(fix);
    game->place({fix->program, {}});
    ASSERT_TRUE(wins(n)) << lv->ip;
  }
}

}  // namespace
}  // namespace pltest
