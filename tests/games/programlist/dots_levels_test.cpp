// The shipped levels of the two dot games, played through the games:
// RuzevuvezaDozi1's levels 16 to 75 of Xml/ZerivezedoVere.xml and the 120
// levels of Xml/RizidudAzoduderez.xml. Every level of a sequence, function,
// loop or advanced band is won by a program that fits the strips (and, but
// in a sequence band, not with the moves alone); every debugging level's
// given program loses as given and wins once blocks are moved or deleted.
#include <algorithm>

#include "games/programlist/RizidudAzoduderez.h"
#include "games/programlist/RuzevuvezaDozi1.h"
#include "pl_fixture.h"

namespace pltest {
namespace {

using games::LineDrawingRules;

// The strips of the dot games' art: 8 program slots, 4 function slots,
// loops of 2 to 5 runs, 4 brackets; the band's keys.
frames::ProgramLimits dotLimits(const std::string& code, bool diagonals) {
  frames::ProgramLimits l;
  l.programSlots = 8;
  l.counterFrames = 5;
  l.maxLoops = 4;
  l.nodeLimit = 6'000'000;
  l.keys = {frames::kUp, frames::kRight, frames::kDown, frames::kLeft};
  if (diagonals)
    for (int c = LineDrawingRules::kRightUp; c <= LineDrawingRules::kLeftDown; ++c) l.keys.push_back(c);
  // With eight moves the search keeps to functions of three blocks, as the
  // levels were designed (the strip has four slots).
  l.functionSlots = code == "FNC" || code == "ADV" ? (diagonals ? 3 : 4) : 0;
  if (l.functionSlots) l.keys.push_back(frames::kCall);
  if (code == "LOOP" || code == "ADV") l.keys.push_back(frames::kLoopStart);
  return l;
}

template <class Game>
class DotLevelsTest : public ProgramListTest<Game> {
 protected:
  using Base = ProgramListTest<Game>;
  using Base::count;
  using Base::fixByMovesAndDeletes;
  using Base::game;
  using Base::launch;
  using Base::open;
  using Base::tap;
  using Base::waitUntil;
  using State = typename Base::State;
  DotLevelsTest(const std::string& name, const std::string& record, bool diagonals)
      : Base(name, name + "-levels-tmp"), m_record(record), m_diagonals(diagonals) {}

  [[nodiscard]] bool onSelection() const { return !game->inLevel() && game->mainClip()->currentFrame() == 2; }

  // Runs what the strips hold: true when level n was won, with the "Level
  // Cleared" dialog or, after the band's last level, the selection screen.
  bool wins(int n) {
    const int failed = count("Level Failed " + std::to_string(n));
    tap(game->screenPart("btnStart"));
    if (waitUntil([&] { return game->state() == State::Dialog || onSelection(); }, 200000) < 0) return false;
    return count("Level Failed " + std::to_string(n)) == failed && count("Level Completed " + std::to_string(n)) == 1;
  }

  void winBand(const std::string& code, int levels) {
    rt::Record& r = rt::records(m_record + code);
    r.set("unlockedLevels", 1);
    r.set("currentselLevel", 1);
    r.flush();
    launch(code);
    open(1);
    const frames::ProgramLimits band = dotLimits(code, m_diagonals);
    frames::ProgramLimits moves = dotLimits("SEQ", m_diagonals);
    for (int n = 1; n <= levels; ++n) {
      SCOPED_TRACE(code + " level " + std::to_string(n));
      ASSERT_EQ(game->level(), n);
      const frames::ProgramLevel* lv = game->playing();
      ASSERT_TRUE(lv && lv->valid) << (lv ? lv->problem : "no level");
      if (code != "SEQ") {
        EXPECT_FALSE(frames::solveProgram(game->rules(), *lv, moves)) << "won with the moves alone";
      }
      if (m_diagonals) {
        const auto figure = LineDrawingRules::figureOf(*lv);
        EXPECT_TRUE(std::any_of(figure.begin(), figure.end(), [](const std::string& k) {
          return k[0] != k[4] && k[2] != k[6];
        })) << "a figure without a diagonal";
      }
      // With eight moves the search keeps to those that walk the figure's segments.
      const auto win = frames::solveProgram(game->rules(), *lv, m_diagonals ? figureKeys(*lv, band) : band);
      ASSERT_TRUE(win) << "no program fits the strips";
      game->place(*win);
      ASSERT_TRUE(wins(n)) << win->text();
      if (n < levels) {
        ASSERT_EQ(game->state(), State::Dialog);
        tap(game->screenPart("godialog")->getChildByName("btnnxt"));
        ASSERT_TRUE(game->inLevel());
      } else {
        EXPECT_TRUE(onSelection()) << "the band's last level leads back to the selection";
      }
    }
  }

  // The band's limits with, of the moves, only those that walk a segment of
  // the level's figure one way or the other.
  [[nodiscard]] frames::ProgramLimits figureKeys(const frames::ProgramLevel& lv, frames::ProgramLimits l) const {
    const auto& rules = dynamic_cast<const LineDrawingRules&>(game->rules());
    std::vector<int> keys;
    for (int code : l.keys) {
      const auto [dr, dc] = rules.delta(code);
      bool walks = dr == 0 && dc == 0;  // loop and call keys stay
      for (const std::string& k : LineDrawingRules::figureOf(lv))
        if (const auto seg = frames::parseSegmentKey(k, true)) {
          const int sr = seg->b.row - seg->a.row, sc = seg->b.col - seg->a.col;
          walks = walks || (sr == dr && sc == dc) || (sr == -dr && sc == -dc);
        }
      if (walks) keys.push_back(code);
    }
    l.keys = keys;
    return l;
  }

  void fixEveryDebuggingLevel() {
    rt::Record& r = rt::records(m_record + "DEB");
    r.set("unlockedLevels", 15);
    r.set("currentselLevel", 1);
    r.flush();
    launch("DEB");
    for (int n = 1; n <= 15; ++n) {
      SCOPED_TRACE("DEB level " + std::to_string(n));
      open(n);
      const frames::ProgramLevel* lv = game->playing();
      ASSERT_TRUE(lv && lv->valid);
      EXPECT_FALSE(game->screenPart("inputPanel")->visible()) << "a debugging level offers no keys";
      EXPECT_TRUE(game->screenPart("btnReset")->visible());
      const std::vector<frames::Block> given = game->programStrip().blocks();
      ASSERT_FALSE(given.empty());
      // As given, the program loses; "Play Again" keeps it in the strip.
      EXPECT_FALSE(wins(n));
      ASSERT_EQ(count("Level Failed " + std::to_string(n)), 1);
      tap(game->screenPart("godialog")->getChildByName("btnnxt"));
      ASSERT_EQ(game->state(), State::Editing);
      EXPECT_EQ(game->programStrip().blocks(), given);
      const auto fix = fixByMovesAndDeletes(*lv, given, 8);
      ASSERT_TRUE(fix);
      game->place({fix->program, {}});
      ASSERT_TRUE(wins(n)) << lv->ip;
      game->backBtnPress(false);
      ASSERT_TRUE(onSelection());
    }
  }

 private:
  std::string m_record;
  bool m_diagonals;
};

class ConnectTheDotsLevelsTest : public DotLevelsTest<games::RuzevuvezaDozi1> {
 protected:
  ConnectTheDotsLevelsTest() : DotLevelsTest("RuzevuvezaDozi1", "ZerivezEdoVere", false) {}
};

class DiagonalDotsLevelsTest : public DotLevelsTest<games::RizidudAzoduderez> {
 protected:
  DiagonalDotsLevelsTest() : DotLevelsTest("RizidudAzoduderez", "RizidudAzoduderez", true) {}
};

TEST_F(ConnectTheDotsLevelsTest, EveryFunctionsLevelIsWonWithTheFunctionStrip) { winBand("FNC", 15); }
TEST_F(ConnectTheDotsLevelsTest, EveryLoopsLevelIsWonWithALoop) { winBand("LOOP", 15); }
TEST_F(ConnectTheDotsLevelsTest, EveryAdvancedLevelIsWonWithinTheStrips) { winBand("ADV", 15); }
TEST_F(ConnectTheDotsLevelsTest, EveryDebuggingLevelsGivenProgramLosesAndAFixOfItWins) { fixEveryDebuggingLevel(); }

TEST_F(DiagonalDotsLevelsTest, EverySequencesLevelIsWonWithinTheStrip) { winBand("SEQ", 45); }
TEST_F(DiagonalDotsLevelsTest, EveryFunctionsLevelIsWonWithTheFunctionStrip) { winBand("FNC", 30); }
TEST_F(DiagonalDotsLevelsTest, EveryLoopsLevelIsWonWithALoop) { winBand("LOOP", 30); }
TEST_F(DiagonalDotsLevelsTest, EveryDebuggingLevelsGivenProgramLosesAndAFixOfItWins) { fixEveryDebuggingLevel(); }

}  // namespace
}  // namespace pltest
