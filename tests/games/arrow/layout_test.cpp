// The arrow games' level screen at the phone and tablet shapes, in both
// languages: the backdrop covers the stage, the board's cells, the mover,
// the tray's arrow tiles, Play and the level caption lie inside the stage,
// no cell lies under the tray, Play, the caption or the back button, and no
// two of the child's keys overlap. Pictures go to
// build-dir/shots/arrow-layout/ to be looked at.
#include <gtest/gtest.h>

#include "games/arrow/ArrowGames.h"
#include "games/arrow/ArrowHarness.h"
#include "platform/Renderer.h"
#include "support/StageBounds.h"

namespace arrowtest {
namespace {

using Case = cgtest::ShapeCase<Game>;
std::vector<Case> cases() { return cgtest::shapeCases(kGames); }
std::string caseName(const ::testing::TestParamInfo<Case>& info) { return cgtest::shapeCaseName(info); }

using cgtest::overlaps;

class ArrowLayout : public ArrowHarness, public ::testing::WithParamInterface<Case> {
 protected:
  // The renderer is built on the runtime's stage pointer, so it is released before the harness
  // takes its own state down.
  void TearDown() override {
    renderer.reset();
    ArrowHarness::TearDown();
  }
  // Bounds are taken in the stage's coordinates, so parts with different parents can be compared
  // with each other.
  [[nodiscard]] rt::Rect onStage(const rt::DisplayObject* o) { return o->getBounds(&runtime.stage()); }
  void expectInside(const rt::DisplayObject* o, const std::string& what) {
    cgtest::expectInsideStage(runtime.stage(), o, what);
  }
  // Collects the keys first, then holds each one against the stage, against the other keys and
  // against every board cell. A failed ASSERT here leaves only this function, not the test that
  // called it.
  void checkLevel(int number) {
    const std::string at = "level " + std::to_string(number);
    auto* bg = game->mainClip()->getChildByName("bg");
    ASSERT_TRUE(bg);
    cgtest::expectCoversStage(runtime.stage(), bg, at + " backdrop");
    std::vector<std::pair<std::string, const rt::DisplayObject*>> keys;
    // A game without a tile for some direction adds no key for it, so the list may be shorter than
    // four arrows.
    for (Dir d : {Dir::Left, Dir::Forward, Dir::Right, Dir::Back})
      if (auto* t = game->trayTile(d)) keys.emplace_back(std::string("arrow ") + frames::arrow::wordOf(d), t);
    for (const char* name : {"moveBtn", "leveltxt"})
      if (auto* p = game->mainClip()->getChildByName(name)) keys.emplace_back(name, p);
    keys.emplace_back("back button", game->ownBackButton().get());
    for (const auto& [what, k] : keys) expectInside(k, at + " " + what);
    // Starting j at i + 1 compares each pair once and no key with itself: seven keys give 21
    // pairs.
    for (size_t i = 0; i < keys.size(); ++i)
      for (size_t j = i + 1; j < keys.size(); ++j)
        EXPECT_FALSE(overlaps(onStage(keys[i].second), onStage(keys[j].second)))
            << at << ": " << keys[i].first << " overlaps " << keys[j].first;
    // The column count comes from the game's own rules, while the row count is fixed at four.
    const int cols = game->arrowValues().rules.boardCols;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < cols; ++c) {
        auto* cell = game->cellAt({r, c});
        ASSERT_TRUE(cell);
        const std::string name = at + " cell " + std::to_string(r) + "," + std::to_string(c);
        expectInside(cell, name);
        for (const auto& [what, k] : keys) EXPECT_FALSE(overlaps(onStage(cell), onStage(k))) << name << " lies under " << what;
      }
    expectInside(game->mover(), at + " mover");
  }
  void shot(const std::string& what) {
    cgtest::savePicture(*renderer, "arrow-layout", caseName({GetParam(), 0}) + "_" + what);
  }
  std::unique_ptr<rt::Renderer> renderer;
};

TEST_P(ArrowLayout, EveryPlayPartOfTheLevelScreenIsInView) {
  const Case& c = GetParam();
  runtime.stage().setStageSize(c.size.w, c.size.h);
  renderer = std::make_unique<rt::Renderer>(runtime.stagePtr());
  texts = cgtest::loadGameTexts(c.lang);
  // The records are written before start, so the game comes up with level 15 already open.
  rt::records(c.game->name).set("unlockedLevels", rt::Value::List{15, 15, 0});
  rt::records(c.game->name).set("Tutorials", rt::Value::List{true});
  start(c.game->name, c.game->make);
  // An ASSERT that fails inside a helper returns only from that helper, so the test has to stop
  // itself before it uses a game that did not start.
  if (HasFatalFailure()) return;
  shot("selection");
  for (int number : {1, 15}) {
    SCOPED_TRACE("level " + std::to_string(number));
    // Fifteen buttons to a screen: levels 1 and 15 both give index 0, with buttons lvl1 and lvl15.
    auto* page = game->selectionScreens().at(static_cast<size_t>((number - 1) / 15));
    openLevelOn(number, page, dynamic_cast<rt::MovieClip*>(page->getChildByName("lvl" + std::to_string((number - 1) % 15 + 1))));
    if (HasFatalFailure()) return;
    runtime.advance(100);
    shot("level" + std::to_string(number));
    checkLevel(number);
    // Back returns to the selection, from which the next pass opens its level.
    game->backBtnPress();
    runtime.advance(100);
  }
}

INSTANTIATE_TEST_SUITE_P(ArrowGames, ArrowLayout, ::testing::ValuesIn(cases()), caseName);

}  // namespace
}  // namespace arrowtest
