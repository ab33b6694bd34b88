// What the path-tile games' level selection takes from each game and from
// the record: the screen it opens at, the category title, and where the
// list, its screens and its first scroll stand.
#include <gtest/gtest.h>

#include <algorithm>

#include "frames/pathtile/PathTileHarness.h"
#include "games/pathtile/RariDorari.h"
#include "games/pathtile/RirezavozOviZare.h"
#include "games/pathtile/RuvedUvadizeVevedi.h"
#include "games/pathtile/RuvodIvuVozir.h"
#include "platform/TextField.h"

namespace pathtest {
namespace {

class SelectionValues : public PathTileHarness {
 protected:
  template <class Game>
  void launch(const std::string& name, const std::string& typ = "BASIC") {
    loadArt(name);
    game = std::make_shared<Game>(runtime.stage());
    placeGame(name, typ);
    ASSERT_TRUE(game->levelsRead());
  }
  [[nodiscard]] const rt::TextField* badgeText() const {
    return dynamic_cast<const rt::TextField*>(game->mainClip()->findPath("GameTitle/GameType/txt"));
  }
  [[nodiscard]] rt::DisplayObject* list() const { return game->mainClip()->getChildByName("containerSelection"); }
  // Where the first scroll should have gone: the saved screen's y less
  // `share` of its height, within the scroll range.
  [[nodiscard]] double firstScroll(int screen, double share) const {
    const rt::MovieClip* s = game->selectionScreens().at(static_cast<size_t>(screen));
    return std::clamp(s->y() - share * s->height(), 0.0, game->levelList()->maxPosition().y);
  }
};

TEST_F(SelectionValues, AStoredSelectionScreenIsWhereTheSelectionOpens) {
  rt::Record& r = rt::records("RirezavozOviZare");
  r.set("unlockedLevels", rt::Value::List{15, 3, 0});
  r.set("curSelction", 1);
  r.flush();
  launch<games::RirezavozOviZare>("RirezavozOviZare");
  ASSERT_EQ(game->selectionScreens().size(), 2u);
  EXPECT_EQ(game->curSelectionScreen(), 1);
  ASSERT_TRUE(game->levelList());
  EXPECT_GT(game->levelList()->position().y, 0);
  // The second screen's top stands at the top of the list.
  const auto* second = game->selectionScreens()[1];
  EXPECT_NEAR(second->getBounds(list()).y, 0, 1);
}

TEST_F(SelectionValues, TheFireTruckReadsCodingBasicsUnderEveryTile) {
  for (const char* typ : {"BASIC", "SIMPLE"}) {
    SCOPED_TRACE(typ);
    launch<games::RirezavozOviZare>("RirezavozOviZare", typ);
    const auto* txt = badgeText();
    ASSERT_TRUE(txt);
    EXPECT_EQ(txt->text(), texts->at("Coding Basics"));
    game->removeAllStuff();
    art->parent()->removeChild(art.get());
  }
}

TEST_F(SelectionValues, EachGameStandsItsListWhereItsValuesSay) {
  struct Case {
    const char* name;
    double top, firstY, share;
  };
  // The frame's list from 0.17 of the height, screen 1 at 0.45, first scroll
  // to its top; the boat's from the top edge, screen 1 at 0.55, scrolled to
  // 0.7 of its height above its y; the train's from 0.18.
  for (const Case& c : {Case{"RuvodIvuVozir", 0.17, 0.45, 0.5}, Case{"RariDorari", 0.0, 0.55, 0.7},
                        Case{"RuvedUvadizeVevedi", 0.18, 0.45, 0.5}}) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    if (name == "RuvodIvuVozir") launch<games::RuvodIvuVozir>(name);
    if (name == "RariDorari") launch<games::RariDorari>(name);
    if (name == "RuvedUvadizeVevedi") launch<games::RuvedUvadizeVevedi>(name);
    if (HasFatalFailure()) return;
    const double H = runtime.stage().stageHeight();
    ASSERT_TRUE(list());
    EXPECT_NEAR(list()->y(), c.top * H, 0.5);
    EXPECT_NEAR(game->selectionScreens().front()->y(), c.firstY * H, 0.5);
    EXPECT_NEAR(game->levelList()->position().y, firstScroll(0, c.share), 0.5);
    game->removeAllStuff();
    art->parent()->removeChild(art.get());
  }
}

}  // namespace
}  // namespace pathtest
