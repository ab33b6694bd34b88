// The program-list painting game's shipped levels 16 to 75, played through
// the game: every FNC, LOOP and ADV level is won by the program it was
// designed with (its `answer`), which fits the strips, and is not won
// with arrows and colours alone; every debugging
// level's given program loses as given and wins once its blocks are moved
// or deleted. Each band is played in turn from its level 1, Next after Next.
#include <algorithm>

#include "games/programlist/PaintTheSquares1.h"
#include "pl_fixture.h"

namespace pltest {
namespace {

class Paint1LevelsTest : public ProgramListTest<games::PaintTheSquares1> {
 protected:
  Paint1LevelsTest() : ProgramListTest("PaintTheSquares1", "paint1-levels-tmp") {}

  void openBand(const std::string& code) {
    rt::Record& r = rt::records("PaintTheSquares" + code);
    r.set("unlockedLevels", 1);
    r.set("currentselLevel", 1);
    r.flush();
    launch(code);
    open(1);
  }
  // The arrows and the level's colours, and `more` of the frame's keys.
  static frames::ProgramLimits limits(const frames::ProgramLevel& lv, std::vector<int> more, int fnSlots) {
    frames::ProgramLimits l;
    l.programSlots = 8;
    l.functionSlots = fnSlots;
    l.counterFrames = 5;
    l.maxLoops = 4;
    l.nodeLimit = 600000;
    l.keys = {frames::kUp, frames::kRight, frames::kDown, frames::kLeft};
    const auto& colours = games::PaintTheSquares1Rules::colours();
    for (size_t i = 0; i < colours.size(); ++i)
      for (const auto& [cell, name] : lv.toPlace)
        if (name == colours[i] &&
            std::find(l.keys.begin(), l.keys.end(), games::PaintTheSquares1Rules::kRed + static_cast<int>(i)) ==
                l.keys.end())
          l.keys.push_back(games::PaintTheSquares1Rules::kRed + static_cast<int>(i));
    l.keys.insert(l.keys.end(), more.begin(), more.end());
    return l;
  }
  static std::string answerOf(const frames::ProgramLevel& lv) {
    for (const auto& [name, text] : lv.elements)
      if (name == "answer") return text;
    return "";
  }
  // Runs what the strips hold: true for "Level Cleared" (or, at the band's
  // last level, the selection screen after the victory).
  bool wins(int n) {
    const std::string won = "Level Completed " + std::to_string(n), failed = "Level Failed " + std::to_string(n);
    const int before = count(failed);
    tap(game->screenPart("btnStart"));
    if (waitUntil([&] { return game->state() == State::Dialog || count(failed) > before || !game->inLevel(); },
                  120000) < 0)
      return false;
    if (count(won) != 1) return false;
    if (n == 15) return waitUntil([&] { return !game->inLevel(); }, 30000) >= 0;
    return dialogText() == "Level Cleared";
  }
  void winBand(const std::string& code, std::vector<int> teaches, std::vector<int> without, int fnSlotsWithout) {
    openBand(code);
    for (int n = 1; n <= 15; ++n) {
      SCOPED_TRACE(code + " level " + std::to_string(n));
      ASSERT_EQ(game->level(), n);
      const frames::ProgramLevel* lv = game->playing();
      ASSERT_TRUE(lv && lv->valid);
      EXPECT_FALSE(lv->toPlace.empty());
      bool cut = false;
      EXPECT_FALSE(frames::solveProgram(game->rules(), *lv, limits(*lv, without, fnSlotsWithout), &cut))
          << "won without the band's key";
      EXPECT_FALSE(cut);
      const auto answer = frames::ProgramSolution::parse(answerOf(*lv), game->rules().blockNames());
      ASSERT_TRUE(answer) << answerOf(*lv);
      const frames::ProgramLimits band = limits(*lv, teaches, 4);
      EXPECT_LE(static_cast<int>(answer->program.size()), band.programSlots);
      EXPECT_LE(static_cast<int>(answer->function.size()), band.functionSlots);
      for (const frames::Block& b : answer->program)
        EXPECT_TRUE(b.code == frames::kLoopEnd ||
                    std::find(band.keys.begin(), band.keys.end(), b.code) != band.keys.end())
            << game->rules().blockNames().label(b.code) << " is no key of the band";
      for (int key : teaches)
        EXPECT_TRUE(std::any_of(answer->program.begin(), answer->program.end(),
                                [key](const frames::Block& b) { return b.code == key; }))
            << answer->text(game->rules().blockNames()) << " does without "
            << game->rules().blockNames().label(key);
      game->place(*answer);
      ASSERT_TRUE(wins(n)) << answer->text();
      if (n < 15) tap(game->screenPart("godialog")->getChildByName("btnnxt"));
    }
  }
};

TEST_F(Paint1LevelsTest, EveryFunctionsLevelIsWonWithTheFunctionStripOnly) {
  winBand("FNC", {frames::kCall}, {}, 0);
}
TEST_F(Paint1LevelsTest, EveryLoopsLevelIsWonWithALoopOnly) { winBand("LOOP", {frames::kLoopStart}, {}, 0); }
TEST_F(Paint1LevelsTest, EveryAdvancedLevelIsWonWithALoopCallingTheFunction) {
  winBand("ADV", {frames::kLoopStart, frames::kCall}, {}, 0);
}

TEST_F(Paint1LevelsTest, EveryDebuggingLevelsGivenProgramLosesAndAFixOfItWins) {
  openBand("DEB");
  for (int n = 1; n <= 15; ++n) {
    SCOPED_TRACE("DEB level " + std::to_string(n));
    ASSERT_EQ(game->level(), n);
    const frames::ProgramLevel* lv = game->playing();
    ASSERT_TRUE(lv && lv->valid);
    EXPECT_FALSE(game->screenPart("inputPanel")->visible()) << "a debugging level offers no keys";
    const std::vector<frames::Block> given = game->programStrip().blocks();
    ASSERT_FALSE(given.empty());
    // As given, the program loses; "Play Again" lays the given program again.
    EXPECT_FALSE(wins(n));
    ASSERT_EQ(dialogText(), "Play Again");
    tap(game->screenPart("godialog")->getChildByName("btnnxt"));
    ASSERT_EQ(game->state(), State::Editing);
    EXPECT_EQ(game->programStrip().blocks(), given);
    // Moving and deleting its blocks makes it win.
    const auto fix = frames::fixGivenProgram(game->rules(), *lv, 8);
    ASSERT_TRUE(fix) << lv->ip << " cannot be fixed";
    EXPECT_GE(fix->edits, 1);
    game->place({fix->program, {}});
    ASSERT_TRUE(wins(n)) << lv->ip;
    if (n < 15) tap(game->screenPart("godialog")->getChildByName("btnnxt"));
  }
}

}  // namespace
}  // namespace pltest
