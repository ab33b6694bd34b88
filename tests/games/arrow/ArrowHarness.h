#pragma once
// The common ground of the tests that play an arrow game through its real
// class, headless: the games' harness (runtime, sounds, data, records,
// texts, reports, pointer), the game set home as the shell does it, and the
// steps with which a child passes the cards, lays arrows and wins levels.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "frames/arrow/ArrowGame.h"
#include "platform/Art.h"
#include "platform/Records.h"
#include "platform/TextField.h"
#include "support/SequenceGameHarness.h"

namespace arrowtest {

using frames::arrow::ArrowGame;
using frames::arrow::Cell;
using frames::arrow::Dir;
using Phase = ArrowGame::Phase;

class ArrowHarness : public cgtest::SequenceGameHarness<ArrowGame> {
 protected:
  ArrowHarness() : SequenceGameHarness("arrow-tmp") {}

  void SetUp() override {
    SequenceGameHarness::SetUp();
    runtime.random().seed(5);
    std::string error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("DoccumentClass.art", &error)) << error;
    useFonts();
  }
  // Makes the game `name` and sets it home with its art, as the shell does.
  void start(const std::string& name, const std::function<std::shared_ptr<ArrowGame>(rt::Stage&)>& make) {
    std::string error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("GameSwf/" + name + ".art", &error)) << error;
    game = make(runtime.stage());
    placeGame(name, texts);
  }
  // A level of the first screen after level 1 that one arrow sends into a
  // tree (as the model has it), opened on a record with that screen open;
  // returns the arrow. The game is made anew by `make`.
  frames::arrow::Placement openLevelThatCrashes(const std::string& name,
                                                const std::function<std::shared_ptr<ArrowGame>(rt::Stage&)>& make,
                                                int& number) {
    number = 0;
    frames::arrow::Placement into;
    for (int i = 1; i < 15 && !number; ++i) {
      const auto& L = game->levels()[static_cast<size_t>(i)];
      for (int r = 0; r < 4 && !number; ++r)
        for (int c = 0; c < game->arrowValues().rules.boardCols && !number; ++c)
          for (Dir d : {Dir::Left, Dir::Forward, Dir::Right, Dir::Back}) {
            frames::arrow::ArrowBoard b(L, game->arrowValues().rules);
            if (b.drop({{r, c}}, d).empty()) continue;
            const auto run = frames::arrow::simulate(b, L);
            if (run.back().kind == frames::arrow::Outcome::Kind::Crash && run.size() <= 3) {
              number = i + 1, into = {{r, c}, d};
              break;
            }
          }
    }
    if (number == 0) return into;
    if (game->inLevel()) game->backBtnPress();
    game->removeAllStuff();
    game.reset();
    art->parent()->removeChild(art.get());
    rt::records(name).set("unlockedLevels", rt::Value::List{15, 0, 0});
    start(name, make);
    auto* page = game->selectionScreens().front();
    openLevelOn(number, page, dynamic_cast<rt::MovieClip*>(page->getChildByName("lvl" + std::to_string(number))));
    return into;
  }
  // Plays every offered level with the solver's arrows laid by the pointer,
  // each opened by the dialog's Next; ends on the last level's dialog.
  void winEveryLevel(int offered) {
    openFirstLevel();
    passCards();
    for (int number = 1; number <= offered; ++number) {
      ASSERT_EQ(game->level(), number - 1);
      ASSERT_EQ(game->phase(), Phase::Editing) << "level " << number;
      const auto& L = game->levels()[static_cast<size_t>(number - 1)];
      ASSERT_TRUE(L.valid) << L.problem;
      const auto answer = frames::arrow::solve(L, game->arrowValues().rules, 6);
      ASSERT_TRUE(answer) << "level " << number;
      if (number > 1) {
        EXPECT_GE(answer->size(), 1u) << "level " << number << " is won with no arrow";
      }
      for (const auto& p : *answer) dropAt(p.dir, p.cell.row, p.cell.col);
      ASSERT_EQ(game->board()->arrowCells().size(), answer->size()) << "level " << number;
      tap(part("moveBtn"));
      ASSERT_GE(waitUntil([&] { return dialogShown(); }, 30000, 10), 0) << "level " << number;
      ASSERT_EQ(count("Level Copmpleted " + std::to_string(number)), 1) << "level " << number;
      if (number < offered) tap(dialogButton("btnnxt"));
    }
  }

  void openFirstLevel() {
    tap(game->selectionScreens().front()->getChildByName("lvl1"));
    ASSERT_TRUE(game->inLevel());
  }
  void passCards() {
    for (int i = 0; i < 3; ++i) tapAt({640, 360});
  }
  rt::MovieClip* overlay() const { return part("covertut"); }
  rt::MovieClip* showTut() const { return part("shwTut"); }
  // Drops the tray tile of `d` with its centre on a board point (in cells).
  void dropAt(Dir d, double row, double col) {
    auto* a = game->cellAt({0, 0});
    auto* b = game->cellAt({1, 1});
    // The cells' own points: a crash picture may reach beyond a cell's square.
    const rt::Point pa = a->parent()->localToGlobal({a->x(), a->y()});
    const rt::Point pb = b->parent()->localToGlobal({b->x(), b->y()});
    dragTo(game->trayTile(d), {pa.x + col * (pb.x - pa.x), pa.y + row * (pb.y - pa.y)});
  }
  bool dialogShown() const {
    auto* d = dialog();
    return d && d->visible() && d->x() > 0 && d->x() < 1280;
  }
  [[nodiscard]] std::string cardText() const {
    auto* tf = dynamic_cast<rt::TextField*>(game->mainClip()->findPath("covertut/animTUT/txt"));
    return tf ? tf->text() : "";
  }
};


}  // namespace arrowtest
