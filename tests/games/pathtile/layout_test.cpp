// Every path-tile game's level screen at the phone and tablet shapes, in
// both languages: the backdrop covers the whole stage (no white band), the
// board's cells, the character and the tray's pieces lie inside the stage,
// no cell lies under the tray, the slot strip, its panel or the back button,
// and the character is no wider than a cell. The pictures go to
// build-dir/shots/pathtile-layout/ to be looked at.
#include <gtest/gtest.h>

#include <functional>

#include "frames/pathtile/PathTileHarness.h"
#include "games/pathtile/AmbulanceRide.h"
#include "games/pathtile/DidoviDozo.h"
#include "games/pathtile/RabbitRun.h"
#include "games/pathtile/RariDorari.h"
#include "games/pathtile/RirezavozOviZare.h"
#include "games/pathtile/RuvedUvadizeVevedi.h"
#include "games/pathtile/RuvodIvuVozir.h"
#include "games/pathtile/StoneAgeMan.h"
#include "games/pathtile/ZedeZorero.h"
#include "games/pathtile/ZozavAzivad.h"
#include "support/StageBounds.h"

namespace pathtest {
namespace {

template <class G>
std::shared_ptr<PathTileGame> make(rt::Stage& s) {
  return std::make_shared<G>(s);
}

struct Game {
  const char* name;
  std::shared_ptr<PathTileGame> (*make)(rt::Stage&);
  std::vector<int> levels;  // the levels looked at (screen 1: 1..15, screen 2: 16..)
};

const Game kGames[] = {
    {"RuvodIvuVozir", make<games::RuvodIvuVozir>, {1, 15}},
    {"StoneAgeMan", make<games::StoneAgeMan>, {1, 15}},
    {"AmbulanceRide", make<games::AmbulanceRide>, {1, 15}},
    {"RabbitRun", make<games::RabbitRun>, {1, 15}},
    {"DidoviDozo", make<games::DidoviDozo>, {1, 16}},
    {"ZozavAzivad", make<games::ZozavAzivad>, {1, 15}},
    {"ZedeZorero", make<games::ZedeZorero>, {1, 15}},
    {"RariDorari", make<games::RariDorari>, {1, 15}},
    {"RuvedUvadizeVevedi", make<games::RuvedUvadizeVevedi>, {1, 30}},
    {"RirezavozOviZare", make<games::RirezavozOviZare>, {1, 20, 21, 30}},
};

using Case = cgtest::ShapeCase<Game>;
std::vector<Case> cases() { return cgtest::shapeCases(kGames); }
std::string caseName(const ::testing::TestParamInfo<Case>& info) { return cgtest::shapeCaseName(info); }

using cgtest::overlaps;

class PathTileLayout : public PathTileHarness, public ::testing::WithParamInterface<Case> {
 protected:
  void TearDown() override {
    renderer.reset();
    PathTileHarness::TearDown();
  }
  [[nodiscard]] rt::Rect onStage(const rt::DisplayObject* o) { return o->getBounds(&runtime.stage()); }
  void expectInside(const rt::DisplayObject* o, const std::string& what) {
    cgtest::expectInsideStage(runtime.stage(), o, what);
  }
  // What covers the bottom of the screen in this level: the tray's shown
  // pieces, the slot strip and its panel.
  [[nodiscard]] std::vector<std::pair<std::string, const rt::DisplayObject*>> lowerParts() {
    std::vector<std::pair<std::string, const rt::DisplayObject*>> out;
    for (int i = 1; i <= game->tileValues().trayClips; ++i)
      if (auto* t = game->trayClip(i); t && t->visible() && t->stage()) out.emplace_back("t" + std::to_string(i), t);
    for (const char* name : {"slate", "inputPanel"})
      if (auto* p = game->mainClip()->getChildByName(name); p && p->visible() && onStage(p).y < 10000)
        out.emplace_back(name, p);
    return out;
  }
  void checkLevel(int number) {
    const std::string at = "level " + std::to_string(number);
    auto* bg = game->mainClip()->getChildByName("bg");
    ASSERT_TRUE(bg);
    cgtest::expectCoversStage(runtime.stage(), bg, at + " backdrop");
    const auto& L = game->board()->level();
    std::vector<Cell> cells = L.cells;
    cells.push_back(L.start);
    cells.push_back(L.goal);
    const auto lower = lowerParts();
    const rt::Rect back = onStage(game->ownBackButton().get());
    for (const Cell& c : cells) {
      auto* cell = game->cellAt(c);
      ASSERT_TRUE(cell);
      const std::string name = at + " cell " + std::to_string(c.row) + "," + std::to_string(c.col);
      expectInside(cell, name);
      for (const auto& [what, part] : lower)
        EXPECT_FALSE(overlaps(onStage(cell), onStage(part))) << name << " lies under " << what;
      EXPECT_FALSE(overlaps(onStage(cell), back)) << name << " lies under the back button";
    }
    // The strip and its panel are wood bars wider than the screen; what the
    // child uses of them is the tray's pieces and the strip's slots.
    for (const auto& [what, part] : lower)
      if (what != "slate" && what != "inputPanel") expectInside(part, at + " " + what);
    for (int k = 1; k <= 10; ++k)
      if (auto* z = game->mainClip()->findPath("slate/z" + std::to_string(k)); z && z->visible() && onStage(z).y < 10000)
        expectInside(z, at + " slot " + std::to_string(k));
    for (const char* path : {"bg/leveltxt", "leveltxt"})
      if (auto* cap = game->mainClip()->findPath(path); cap && cap->visible() && cap->stage())
        expectInside(cap, at + " caption");
    auto* ch = game->character();
    ASSERT_TRUE(ch);
    expectInside(ch, at + " character");
    const double cellWidth = onStage(game->cellAt(L.start)).width;
    EXPECT_LE(onStage(ch).width, cellWidth + 0.5) << at << ": the character is wider than a cell";
  }
  void shot(const std::string& what) {
    cgtest::savePicture(*renderer, "pathtile-layout", caseName({GetParam(), 0}) + "_" + what);
  }
  std::unique_ptr<rt::Renderer> renderer;
};

TEST_P(PathTileLayout, EveryPlayPartOfTheLevelScreenIsInView) {
  const Case& c = GetParam();
  runtime.stage().setStageSize(c.size.w, c.size.h);
  renderer = std::make_unique<rt::Renderer>(runtime.stagePtr());
  texts = cgtest::loadGameTexts(c.lang);
  rt::Record& r = rt::records(c.game->name);
  r.set("unlockedLevels", rt::Value::List{15, 15, 0});
  r.flush();
  loadArt(c.game->name);
  game = c.game->make(runtime.stage());
  placeGame(c.game->name);
  ASSERT_TRUE(game->levelsRead());
  shot("selection");
  for (int number : c.game->levels) {
    SCOPED_TRACE("level " + std::to_string(number));
    const int screen = (number - 1) / 15;
    // The second screen's lower buttons lie below the view: scroll to its end first.
    if (screen > 0 && number - 15 * screen > 5 && game->levelList())
      game->levelList()->scrollTo(0, game->levelList()->maxPosition().y);
    tap(game->selectionScreens().at(static_cast<size_t>(screen))->getChildByName("lvl" + std::to_string(number - 15 * screen)));
    ASSERT_TRUE(game->inLevel());
    runtime.advance(100);
    shot("level" + std::to_string(number));
    checkLevel(number);
    tap(game->ownBackButton().get());
    runtime.advance(1600);  // past an advert pause
    ASSERT_FALSE(game->inLevel());
  }
}

INSTANTIATE_TEST_SUITE_P(PathTileGames, PathTileLayout, ::testing::ValuesIn(cases()), caseName);

}  // namespace
}  // namespace pathtest
