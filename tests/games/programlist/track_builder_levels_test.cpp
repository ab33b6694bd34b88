// The train track game's shipped levels, played through the game: every
// level of SEQ, FNC and LOOP is won by a shortest program that fits the
// strips (in FNC and LOOP only with the band's key), and every debugging
// level's given program loses as given, comes back on another try, and wins
// once its blocks are moved or deleted.
#include <algorithm>

#include "games/programlist/TrackBuilder.h"
#include "pl_fixture.h"

namespace pltest {
namespace {

class TrackBuilderLevelsTest : public ProgramListTest<games::TrackBuilder> {
 protected:
  TrackBuilderLevelsTest() : ProgramListTest("TrackBuilder", "trackbuilder-levels-tmp") {}

  void openBand(const std::string& code, int unlocked) {
    rt::Record& r = rt::records("TrackBuilder" + code);
    r.set("unlockedLevels", unlocked);
    r.set("currentselLevel", 1);
    r.flush();
    launch(code);
  }
  [[nodiscard]] bool onSelection() const { return !game->inLevel() && game->mainClip()->currentFrame() == 2; }
  static std::vector<int> pieces() {
    std::vector<int> k;
    for (const std::string& p : games::TrackBuilderRules::pieceLabels()) k.push_back(*games::TrackBuilderRules::pieceNames().code(p));
    return k;
  }
  static frames::ProgramLimits limits(const std::string& code) {
    frames::ProgramLimits l;
    l.programSlots = 8;
    l.functionSlots = code == "FNC" ? 4 : 0;
    l.counterFrames = 5;
    l.maxLoops = 4;
    l.keys = pieces();
    if (code == "FNC") l.keys.push_back(frames::kCall);
    if (code == "LOOP") l.keys.push_back(frames::kLoopStart);
    return l;
  }
  // Runs what the strips hold: true when level n was won, with the next
  // level's dialog up (or, after the band's last level, the selection screen).
  bool wins(int n, int last) {
    const std::string won = "Level Completed " + std::to_string(n), lost = "Level Failed " + std::to_string(n);
    const int failures = count(lost);
    tap(game->screenPart("btnStart"));
    if (waitUntil([&] {
          return count(lost) > failures ||
                 (n == last ? onSelection() : game->state() == State::Dialog && count(won) == 1);
        }, 60000) < 0)
      return false;
    return count(won) == 1 && (n == last || dialogText() == "Level Cleared");
  }
  // Levels `first` .. `last` of the band (every level by default), each won
  // from the one before; a part that starts later compares its first level
  // with the shortest program of the level before it.
  void winBand(const std::string& code, int levels, int first = 1, int last = 0) {
    if (last == 0) last = levels;
    openBand(code, levels);
    open(first);
    const frames::ProgramLimits band = limits(code), plain = limits("SEQ");
    int shortest = 0;
    if (first > 1) {
      int base = -1;
      for (const frames::CategoryBand& b : game->values().bands)
        if (b.code == code) base = b.base;
      ASSERT_GE(base, 0) << code;
      const auto before = frames::solveProgram(game->rules(), game->levels().at(base + first - 2), band);
      ASSERT_TRUE(before) << "no program fits level " << first - 1;
      shortest = before->slots();
    }
    for (int n = first; n <= last; ++n) {
      SCOPED_TRACE(code + " level " + std::to_string(n));
      ASSERT_EQ(game->level(), n);
      const frames::ProgramLevel* lv = game->playing();
      ASSERT_TRUE(lv && lv->valid);
      if (code != "SEQ") {
        bool cut = false;
        EXPECT_FALSE(frames::solveProgram(game->rules(), *lv, plain, &cut)) << "won without the band's key";
        EXPECT_FALSE(cut);
      }
      const auto win = frames::solveProgram(game->rules(), *lv, band);
      ASSERT_TRUE(win) << "no program fits the strips";
      EXPECT_GE(win->slots(), shortest) << "the levels grow harder";
      shortest = win->slots();
      game->place(*win);
      ASSERT_TRUE(wins(n, levels)) << win->text();
      if (n < last) tap(game->screenPart("godialog")->getChildByName("btnnxt"));
    }
  }
};

TEST_F(TrackBuilderLevelsTest, EverySequencesLevelIsWonWithinTheStrip) { winBand("SEQ", 30); }
// The proofs that a level cannot be won without the band's key search every
// program that fits: five levels a test, so they spread over the cores.
TEST_F(TrackBuilderLevelsTest, EveryFunctionsLevelNeedsTheFunctionStripLevels1To5) { winBand("FNC", 15, 1, 5); }
TEST_F(TrackBuilderLevelsTest, EveryFunctionsLevelNeedsTheFunctionStripLevels6To10) { winBand("FNC", 15, 6, 10); }
TEST_F(TrackBuilderLevelsTest, EveryFunctionsLevelNeedsTheFunctionStripLevels11To15) { winBand("FNC", 15, 11, 15); }
TEST_F(TrackBuilderLevelsTest, EveryLoopsLevelNeedsALoopLevels1To5) { winBand("LOOP", 15, 1, 5); }
TEST_F(TrackBuilderLevelsTest, EveryLoopsLevelNeedsALoopLevels6To10) { winBand("LOOP", 15, 6, 10); }
TEST_F(TrackBuilderLevelsTest, EveryLoopsLevelNeedsALoopLevels11To15) { winBand("LOOP", 15, 11, 15); }

TEST_F(TrackBuilderLevelsTest, TheFileHoldsSeventyFiveLevelsWithLevel14AsGiven) {
  launch("SEQ");
  ASSERT_EQ(game->levels().size(), 75U);
  const frames::ProgramLevel& lv = game->levels()[13];
  EXPECT_EQ(lv.playerpos, (frames::Cell{0, 3}));
  EXPECT_EQ(games::startHeading(lv), "down");
  EXPECT_EQ(lv.stairs, (std::vector<frames::Cell>{{3, 3}}));
  EXPECT_EQ(lv.walls, (std::vector<frames::Cell>{{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}));
  for (size_t g = 0; g < 60; ++g) EXPECT_TRUE(game->levels()[g].ip.empty()) << g + 1;
}

TEST_F(TrackBuilderLevelsTest, EveryDebuggingLevelsGivenProgramLosesAndAFixOfItWins) {
  openBand("DEB", 15);
  open(1);
  for (int n = 1; n <= 15; ++n) {
    SCOPED_TRACE("DEB level " + std::to_string(n));
    ASSERT_EQ(game->level(), n);
    const frames::ProgramLevel* lv = game->playing();
    ASSERT_TRUE(lv && lv->valid);
    EXPECT_FALSE(game->screenPart("inputPanel")->visible()) << "a debugging level offers no keys";
    const std::vector<frames::Block> given = game->programStrip().blocks();
    ASSERT_FALSE(given.empty());
    // As given, the program loses; another try brings it back.
    tap(game->screenPart("btnStart"));
    ASSERT_GE(waitUntil([&] { return game->state() == State::Dialog; }, 60000), 0);
    EXPECT_EQ(count("Level Failed " + std::to_string(n)), 1);
    EXPECT_EQ(dialogText(), "Play Again");
    tap(game->screenPart("godialog")->getChildByName("btnnxt"));
    ASSERT_EQ(game->state(), State::Editing);
    EXPECT_EQ(game->programStrip().blocks(), given);
    // Moving and deleting its blocks makes it win.
    const auto fix = fixByMovesAndDeletes(*lv, given, 8);
    ASSERT_TRUE(fix);
    game->place({fix->program, {}});
    ASSERT_TRUE(wins(n, 15)) << lv->ip;
    if (n < 15) tap(game->screenPart("godialog")->getChildByName("btnnxt"));
  }
}

}  // namespace
}  // namespace pltest
