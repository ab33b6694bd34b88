#pragma once
// The fixture of the program-list games' tests: the real data folder, the
// game made as the shell makes it, set home under a category code, and a way
// to put a program into both strips.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "frames/programlist/ProgramSolver.h"
#include "games/programlist/GarbageTruck1.h"
#include "games/programlist/PopTheBalloons1.h"
#include "platform/Art.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "support/SequenceGameHarness.h"

namespace pltest {

// The game with what the tests look at and set.
template <class Game>
class Exposed : public Game {
 public:
  using Game::cellAt;
  using Game::currentLevel;
  using Game::m_function;
  using Game::m_levels;
  using Game::m_program;
  using Game::placing;
  using Game::player;
  using Game::playPart;
  using Game::SelectionArr;
  using Game::slatePart;
  using Game::syncStrips;
  explicit Exposed(rt::Stage& stage) : Game(stage) {}
  rt::MovieClip* screenPart(const std::string& name) const { return playPart(name); }
  rt::MovieClip* key(const std::string& name) const {
    auto* panel = playPart("inputPanel");
    return panel ? dynamic_cast<rt::MovieClip*>(panel->getChildByName(name)) : nullptr;
  }
  rt::MovieClip* fnArea() const { return slatePart("refFnPallete"); }
  rt::MovieClip* cell(frames::Cell c) const { return cellAt(c); }
  rt::MovieClip* character() const { return player(); }
  rt::MovieClip* levelButton(int n) const {
    return SelectionArr.empty() ? nullptr : cgtest::levelButtonOn(SelectionArr.front(), n);
  }
  // Both strips hold the program, as if the child had placed it.
  void place(const frames::ProgramSolution& s) {
    m_program.setBlocks(s.program);
    std::vector<frames::Block> fn;
    for (int code : s.function) fn.push_back({code, 1});
    m_function.setBlocks(fn);
    syncStrips();
    placing();
  }
  [[nodiscard]] const frames::ProgramLevel* playing() const { return currentLevel(); }
  // A small board of the test's own in place of the file's level `index` (from 0).
  void useLevel(int index, frames::ProgramLevel lv) { m_levels.at(static_cast<size_t>(index)) = std::move(lv); }
};

// The limits of the game's art: 8 program slots, 4 function slots, loops of
// 2 to 5 runs, 4 brackets, and the band's keys.
inline frames::ProgramLimits bandLimits(const std::string& code) {
  frames::ProgramLimits l;
  l.programSlots = 8;
  l.functionSlots = code == "LOOP" ? 0 : 4;
  l.counterFrames = 5;
  l.maxLoops = 4;
  l.keys = {frames::kUp, frames::kRight, frames::kDown, frames::kLeft, frames::kAction};
  if (code != "LOOP") l.keys.push_back(frames::kCall);
  if (code != "FNC") l.keys.push_back(frames::kLoopStart);
  return l;
}

template <class Game>
class ProgramListTest : public cgtest::SequenceGameHarness<Exposed<Game>> {
 protected:
  using Harness = cgtest::SequenceGameHarness<Exposed<Game>>;
  using Harness::art;
  using Harness::fonts;
  using Harness::game;
  using Harness::home;
  using Harness::homeX;
  using Harness::runtime;
  using Harness::settle;
  using Harness::tap;
  using Harness::texts;
  using Harness::useFonts;
  using Harness::waitUntil;
  using State = frames::ProgramListGame::LevelState;
  // `name`: the game's class, its art package and its root art class.
  ProgramListTest(std::string name, const std::string& tmp) : Harness(tmp), m_name(std::move(name)) {}
  void SetUp() override {
    Harness::SetUp();
    runtime.random().seed(11);
    std::string error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("DoccumentClass.art", &error)) << error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("GameSwf/" + m_name + ".art", &error)) << error;
    useFonts();
  }
  void TearDown() override {
    if (game) game->removeAllStuff();
    Harness::TearDown();
  }
  // Sets the game home under `code` as the shell does; the level file arrives.
  void launch(const std::string& code) {
    if (game) game->removeAllStuff();
    game = std::make_shared<Exposed<Game>>(runtime.stage());
    start(*game, m_name, code);
  }
  // Another game of the frame (its art package loaded here) set home in
  // place of this one, e.g. the other game of a shared progress record.
  template <class Other>
  std::shared_ptr<Exposed<Other>> launchOther(const std::string& name, const std::string& code) {
    if (game) game->removeAllStuff();
    game.reset();
    std::string error;
    EXPECT_TRUE(rt::ArtLibrary::instance().loadNow("GameSwf/" + name + ".art", &error)) << error;
    auto other = std::make_shared<Exposed<Other>>(runtime.stage());
    start(*other, name, code);
    return other;
  }
  template <class G>
  void start(G& g, const std::string& name, const std::string& code) {
    if (art && art->parent()) art->parent()->removeChild(art.get());
    art = rt::ArtLibrary::instance().create(name);
    ASSERT_TRUE(art);
    runtime.stage().addChild(art);
    if (!home) {
      home = rt::ArtLibrary::instance().create("btnBack");
      home->setName("homeBtn");
      runtime.stage().addChild(home);
      home->setHeight(0.12 * runtime.stage().stageHeight());
      home->setScaleX(home->scaleY());
      home->setPos(homeX, 10);
    }
    g.setHome(art, home, code, texts, "Lilita One", "LilitaOneFont", fonts.get());
    settle(1);
    ASSERT_TRUE(g.levelsRead());
  }
  void open(int n) {
    auto* b = game->levelButton(n);
    ASSERT_TRUE(b) << n;
    tap(b);
    ASSERT_TRUE(game->inLevel()) << "level " << n << " did not start";
  }
  void openAll(const std::string& code, int n = 15) {
    rt::Record& r = rt::records(progressRecord + code);
    r.set("unlockedLevels", n);
    r.set("currentselLevel", 1);
    r.flush();
  }
  // Puts the program in, taps Play and waits for the result dialog.
  bool run(const frames::ProgramSolution& s) {
    game->place(s);
    tap(game->screenPart("btnStart"));
    return waitUntil([&] { return game->state() == State::Dialog; }, 120000) >= 0;
  }
  // Plays the band's fifteen levels in turn through the game: none is won
  // with the arrows and the action alone, and each is won by a shortest
  // program that fits the strips.
  void winEveryLevelOfBand(const std::string& code) {
    openAll(code);
    launch(code);
    open(1);
    ASSERT_TRUE(game->inLevel());
    const frames::ProgramLimits limits = bandLimits(code);
    frames::ProgramLimits plain = limits;
    plain.functionSlots = 0;
    plain.keys = {frames::kUp, frames::kRight, frames::kDown, frames::kLeft, frames::kAction};
    for (int n = 1; n <= 15; ++n) {
      SCOPED_TRACE(code + " level " + std::to_string(n));
      ASSERT_EQ(game->level(), n);
      const frames::ProgramLevel* lv = game->playing();
      ASSERT_TRUE(lv && lv->valid);
      EXPECT_FALSE(lv->stars.empty());
      bool cut = false;
      EXPECT_FALSE(frames::solveProgram(game->rules(), *lv, plain, &cut)) << "won without the band's keys";
      EXPECT_FALSE(cut);
      const auto win = frames::solveProgram(game->rules(), *lv, limits);
      ASSERT_TRUE(win) << "no program fits the strips";
      EXPECT_LE(static_cast<int>(win->program.size()), limits.programSlots) << win->text();
      EXPECT_LE(static_cast<int>(win->function.size()), limits.functionSlots) << win->text();
      ASSERT_TRUE(run(*win)) << win->text();
      EXPECT_EQ(dialogText(), "Level Cleared") << win->text();
      if (n < 15) tap(game->screenPart("godialog")->getChildByName("btnnxt"));
    }
  }
  // Plays the band's `count` debugging levels in turn through the game: each
  // given program loses as given (at "Play Again", or, where
  // `silentLoss`, back at the board without a dialog) and keeps the program;
  // moving and deleting its blocks makes it win, by a fix that is neither
  // the program unchanged nor an empty one and uses only the given blocks.
  // Returns the most edits a level needed.
  int fixEveryDebuggingLevel(int count, bool silentLoss = false) {
    openAll("DEB", count);
    launch("DEB");
    open(1);
    int mostEdits = 0;
    for (int n = 1; n <= count; ++n) {
      SCOPED_TRACE("DEB level " + std::to_string(n));
      EXPECT_EQ(game->level(), n);
      const frames::ProgramLevel* lv = game->playing();
      if (!lv || !lv->valid || lv->ip.empty()) {
        ADD_FAILURE() << "no given program";
        return mostEdits;
      }
      EXPECT_FALSE(game->screenPart("inputPanel")->visible()) << "a debugging level offers no keys";
      const std::vector<frames::Block> given = game->programStrip().blocks();
      EXPECT_FALSE(given.empty());
      EXPECT_LE(static_cast<int>(given.size()), bandLimits("DEB").programSlots);

      tap(game->screenPart("btnStart"));
      EXPECT_GE(waitUntil([&] { return game->state() != State::Running; }, 120000), 0);
      if (game->state() == State::Dialog) {
        EXPECT_EQ(dialogText(), "Play Again");
        tap(game->screenPart("godialog")->getChildByName("btnnxt"));
      } else {
        EXPECT_TRUE(silentLoss) << "the run ended without a dialog";
      }
      EXPECT_EQ(game->state(), State::Editing);
      EXPECT_EQ(game->programStrip().blocks(), given) << "the program is kept";

      const auto fix = fixByMovesAndDeletes(*lv, given, bandLimits("DEB").programSlots);
      if (!fix) return mostEdits;
      mostEdits = std::max(mostEdits, fix->edits);
      EXPECT_TRUE(run({fix->program, {}}));
      EXPECT_EQ(dialogText(), "Level Cleared") << lv->ip;
      if (n < count) tap(game->screenPart("godialog")->getChildByName("btnnxt"));
    }
    return mostEdits;
  }
  // The fewest moves and deletes of the given program `given` of level `lv`
  // that win within `slots`: a failure is recorded where there is none, where
  // it is the program unchanged or an empty one, or where it uses a block
  // the given program has not.
  std::optional<frames::GivenFix> fixByMovesAndDeletes(const frames::ProgramLevel& lv,
                                                       const std::vector<frames::Block>& given, int slots) {
    auto fix = frames::fixGivenProgram(game->rules(), lv, slots);
    if (!fix || fix->program.empty()) {
      ADD_FAILURE() << lv.ip << " cannot be fixed";
      return std::nullopt;
    }
    EXPECT_GE(fix->edits, 1);
    const std::vector<int> kept = sortedBlockCodes(fix->program), all = sortedBlockCodes(given);
    EXPECT_TRUE(std::includes(all.begin(), all.end(), kept.begin(), kept.end()));
    return fix;
  }
  // A multiset of block codes.
  static std::vector<int> sortedBlockCodes(const std::vector<frames::Block>& blocks) {
    std::vector<int> c;
    for (const frames::Block& b : blocks) c.push_back(b.code);
    std::sort(c.begin(), c.end());
    return c;
  }
  // A program in the labels of the launched game's blocks.
  frames::ProgramSolution program(const std::string& main, const std::string& fn = "") const {
    const frames::BlockNames& names = game ? game->rules().blockNames() : frames::frameBlockNames();
    frames::BlockStrip p(frames::BlockStrip::Kind::Program, 20), f(frames::BlockStrip::Kind::Function, 20);
    EXPECT_TRUE(p.setGiven(main, nullptr, names)) << main;
    frames::ProgramSolution s{p.blocks(), {}};
    if (!fn.empty()) {
      EXPECT_TRUE(f.setGiven(fn, nullptr, names)) << fn;
      s.function = f.codes();
    }
    return s;
  }
  [[nodiscard]] static bool playing(const std::string& path) {
    for (const auto& ch : rt::SoundMixer::get().playing())
      if (ch->path() == path) return true;
    return false;
  }
  [[nodiscard]] std::string dialogText() const {
    auto* d = game->screenPart("godialog");
    auto* t = d ? dynamic_cast<rt::TextField*>(d->getChildByName("txt")) : nullptr;
    return t ? t->text() : "";
  }
  // The progress record's name before the category code (the game's `recordName`).
  std::string progressRecord = "GarbageTruck1";

 private:
  std::string m_name;
};

}  // namespace pltest
