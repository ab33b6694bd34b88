#pragma once
// The fixture of the program-list balloon game's tests: the real data
// folder, the game made by its class name as the shell makes it, set home
// under a category code, and a way to put a program into both strips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frames/programlist/ProgramSolver.h"
#include "games/programlist/PopTheBalloons1.h"
#include "platform/Art.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "support/SequenceGameHarness.h"

namespace ptb1test {

// The game with what the tests look at and set.
class Balloons : public games::PopTheBalloons1 {
 public:
  explicit Balloons(rt::Stage& stage) : PopTheBalloons1(stage) {}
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

class Ptb1Test : public cgtest::SequenceGameHarness<Balloons> {
 protected:
  using State = frames::ProgramListGame::LevelState;
  Ptb1Test() : SequenceGameHarness("ptb1-tmp") {}
  void SetUp() override {
    SequenceGameHarness::SetUp();
    runtime.random().seed(11);
    std::string error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("DoccumentClass.art", &error)) << error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("GameSwf/PopTheBalloons1.art", &error)) << error;
    useFonts();
  }
  void TearDown() override {
    if (game) game->removeAllStuff();
    SequenceGameHarness::TearDown();
  }
  // Sets the game home under `code` as the shell does; the level file arrives.
  void launch(const std::string& code) {
    if (game) game->removeAllStuff();
    if (art && art->parent()) art->parent()->removeChild(art.get());
    game = std::make_shared<Balloons>(runtime.stage());
    art = rt::ArtLibrary::instance().create("PopTheBalloons1");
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
    game->setHome(art, home, code, texts, "Lilita One", "LilitaOneFont", fonts.get());
    settle(1);
    ASSERT_TRUE(game->levelsRead());
  }
  void open(int n) {
    auto* b = game->levelButton(n);
    ASSERT_TRUE(b) << n;
    tap(b);
    ASSERT_TRUE(game->inLevel()) << "level " << n << " did not start";
  }
  static void openAll(const std::string& code, int n = 15) {
    rt::Record& r = rt::records("GarbageTruck1" + code);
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
  static frames::ProgramSolution program(const std::string& main, const std::string& fn = "") {
    frames::BlockStrip p(frames::BlockStrip::Kind::Program, 20), f(frames::BlockStrip::Kind::Function, 20);
    EXPECT_TRUE(p.setGiven(main));
    frames::ProgramSolution s{p.blocks(), {}};
    if (!fn.empty()) {
      EXPECT_TRUE(f.setGiven(fn));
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
};

}  // namespace ptb1test
