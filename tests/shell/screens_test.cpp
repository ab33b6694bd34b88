// The title, category and game-selection screens: the logo tap, the row's
// spacing and remembered position, the first-run hand, the tiles of each
// category in catalogue order, the tutorial and worksheet tiles, the bar's
// glide and the analytics of a category tap.
#include <algorithm>
#include <cmath>

#include "LaunchFixture.h"
#include "platform/MovieClip.h"
#include "platform/TextField.h"

namespace {

using shell::DoccumentClass;
using shelltest::LaunchTest;

class ScreensTest : public LaunchTest {
 protected:
  // The title screen, then a tap on the logo and the category screen.
  void toCategories() {
    launchToTitle();
    tap(doc->title().logo.get());
    settle(350);
    ASSERT_EQ(doc->currentScreen, "mainScreen");
  }
  // A category opened the way a child does it: its tile, or the hand on a first run.
  void openCategory(const std::string& tile) {
    if (doc->categories().tut_fclip) tap(doc->categories().tut_fclip.get());  // the cover lets only the hand through
    if (doc->currentScreen != "iconScreen") tap(categoryTile(tile));
    settle(50);
  }
  rt::DisplayObject* categoryTile(const std::string& name) {
    for (const auto& t : doc->categories()._mainCategoryArray)
      if (t->name() == name) return t.get();
    return nullptr;
  }
  // The tiles on the strip, in their order there.
  std::vector<std::string> stripTiles() {
    std::vector<std::string> out;
    if (!doc->selection()._iconContent) return out;
    for (const auto& c : doc->selection()._iconContent->children())
      if (c->name() != "SpaceClip" && c->visible()) out.push_back(c->name());
    return out;
  }
  rt::MovieClip* barIcon(const std::string& name) {
    for (const auto& i : doc->selection()._catgry)
      if (i->name() == name) return i.get();
    return nullptr;
  }
  static std::string text(rt::DisplayObject* o) {
    auto* t = dynamic_cast<rt::TextField*>(o);
    return t ? t->text() : "(no text field)";
  }
  static std::string category(const std::string& event) {
    return R"({"service":"analytics","event":"Category_Opened_Subscribed","params":{"category_name_subscriped":")" +
           event + "\"}}";
  }
};

TEST_F(ScreensTest, TheLogosFirstTapPlaysItsSoundAndOpensTheCategoriesLater) {
  launchToTitle();
  tap(doc->title().logo.get());
  tap(doc->title().logo.get());
  settle(20);
  EXPECT_TRUE(playingNow(DoccumentClass::PLAY_SOUND));
  settle(250);
  EXPECT_EQ(doc->currentScreen, "");
  settle(60);
  EXPECT_EQ(doc->currentScreen, "mainScreen");
  const auto row = doc->categories().container;
  ASSERT_NE(row, nullptr);
  settle(1000);
  EXPECT_EQ(doc->categories().container, row) << "the second tap scheduled nothing";
  EXPECT_FALSE(onStage("logo"));
  EXPECT_FALSE(onStage("ratingBtn"));
  // Tapped before its frame 71, the logo never started the music: the category screen does.
  EXPECT_TRUE(playingNow(DoccumentClass::BACKGROUND_MUSIC));
}

TEST_F(ScreensTest, TheCategoryRowIsSpacedByItsFirstTile) {
  struct Case {
    double w, h;
  };
  for (const Case& c : {Case{1280, 720}, Case{1024, 768}, Case{2436, 1125}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    doc.reset();
    services::resetAll();
    runtime.stage().setStageSize(c.w, c.h);
    toCategories();
    const auto& tiles = doc->categories()._mainCategoryArray;
    ASSERT_EQ(tiles.size(), 14u);
    const double W = c.w, H = c.h;
    const double w0 = tiles[0]->width();
    EXPECT_NEAR(tiles[0]->height(), 0.6 * H, 0.01);
    const double s = 4 * w0 + 4 * 0.03 * W < W ? (W - 4 * w0) / 5 : 0.04 * W;
    double x = s + w0 / 2;
    for (size_t i = 0; i < tiles.size(); ++i) {
      if (i > 0) x += tiles[i]->width() + s;
      EXPECT_NEAR(tiles[i]->x(), x, 0.01) << tiles[i]->name();
      EXPECT_NEAR(tiles[i]->y(), 0.4 * H, 0.01);
    }
    EXPECT_EQ(doc->categories().container->y(), 150);
    auto* space = doc->categories().content->getChildByName("SpaceClip");
    ASSERT_NE(space, nullptr);
    EXPECT_NEAR(space->x(), x + 0.8 * tiles.back()->width() + s, 0.01);
    // Corner buttons, notched or not.
    const bool notched = W / H >= 1.8;
    EXPECT_EQ(doc->categories().settingBtn->x(), notched ? W - 35 : W - 10);
    EXPECT_EQ(doc->categories().mainBackBtn->x(), notched ? 30 : 10);
    EXPECT_EQ(doc->categories().mainBackBtn->y(), notched ? 20 : 10);
  }
}

TEST_F(ScreensTest, CategoryTilesShowTheirNamesAndDifficulties) {
  toCategories();
  auto* seq = static_cast<rt::Container*>(categoryTile("cat_SEQ"));
  EXPECT_EQ(text(seq->getChildByName("txt")), "Sequences");
  EXPECT_EQ(text(seq->getChildByName("difficulty")), "Medium");
  auto* rate = static_cast<rt::Container*>(categoryTile("cat_RATE"));
  EXPECT_EQ(text(rate->getChildByName("txt")), "Rate Us");
  EXPECT_EQ(dynamic_cast<rt::TextField*>(rate->getChildByName("txt"))->format().color, 0xffffffu);
  auto* kids = static_cast<rt::Container*>(categoryTile("cat_RuruzuzirVideo"));
  EXPECT_EQ(text(kids->getChildByName("txt")), "Kids Games");
  EXPECT_EQ(dynamic_cast<rt::TextField*>(seq->getChildByName("difficulty"))->format().color, 0x4b4b4bu);
}

TEST_F(ScreensTest, TheFirstRunHandCoversTheScreenUntilACategoryHasBeenOpened) {
  toCategories();
  ASSERT_NE(doc->categories().tut_fclip, nullptr);
  {
    // The hand, at any point of its bobbing, leaves the tile's caption and
    // difficulty in view.
    rt::Stage& stage = runtime.stage();
    auto* hand = doc->categories().tut_fclip->clip("hand");
    ASSERT_NE(hand, nullptr);
    for (const char* name : {"txt", "difficulty"}) {
      rt::DisplayObject* caption = doc->categories().tut_fclip->findPath(std::string("clips/cat_BASIC/") + name);
      ASSERT_NE(caption, nullptr) << name;
      const rt::Rect c = caption->getBounds(&stage);
      for (int frame = 1; frame <= hand->totalFrames(); ++frame) {
        hand->gotoAndStop(frame);
        const rt::Rect h = hand->getBounds(&stage);
        const bool apart = h.bottom() <= c.y || h.y >= c.bottom() || h.right() <= c.x || h.x >= c.right();
        EXPECT_TRUE(apart) << name << " covered at frame " << frame;
      }
    }
    hand->play();
  }
  EXPECT_EQ(doc->categories().tut_fclip->name(), "cat_BASIC");
  auto* basic = categoryTile("cat_BASIC");
  EXPECT_NEAR(doc->categories().tut_fclip->x(), basic->x(), 0.01);
  EXPECT_NEAR(doc->categories().tut_fclip->y(), basic->y() + 150, 0.01);
  EXPECT_NEAR(doc->categories().tut_fclip->height(), basic->height(), 0.5);
  // Taps on the other tiles stop at the cover.
  tap(categoryTile("cat_SEQ"));
  EXPECT_EQ(doc->currentScreen, "mainScreen");
  // Back to the title and in again: the hand is still there.
  tap(doc->categories().mainBackBtn.get());
  EXPECT_NE(doc->title().logo, nullptr);
  EXPECT_EQ(doc->categories().tut_fclip, nullptr);
  EXPECT_FALSE(rt::records(DoccumentClass::TUT_RECORD).has("tutObj"));
  tap(doc->title().logo.get());
  settle(350);
  ASSERT_NE(doc->categories().tut_fclip, nullptr);
  // The hand opens Coding Basics and ends itself for good.
  tap(doc->categories().tut_fclip.get());
  EXPECT_EQ(doc->currentScreen, "iconScreen");
  EXPECT_EQ(doc->selection().currentSelection, "BASIC");
  EXPECT_TRUE(rt::records(DoccumentClass::TUT_RECORD).getBool("tutObj", false));
  EXPECT_EQ(events().back(), category("cat_BASIC"));
  tap(doc->selection().iconBack.get());
  EXPECT_EQ(doc->currentScreen, "mainScreen");
  EXPECT_EQ(doc->categories().tut_fclip, nullptr);
  EXPECT_EQ(doc->categories().tut_cvr, nullptr);
}

TEST_F(ScreensTest, TheRowKeepsItsPlaceAcrossACategoryButNotAcrossTheTitle) {
  rt::records(DoccumentClass::TUT_RECORD).set("tutObj", true);
  toCategories();
  doc->categories()._scroll->scrollTo(300, 0);
  openCategory("cat_SEQ");
  tap(doc->selection().iconBack.get());
  EXPECT_EQ(doc->categories()._scroll->position().x, 300);
  tap(doc->categories().mainBackBtn.get());
  tap(doc->title().logo.get());
  settle(350);
  EXPECT_EQ(doc->categories()._scroll->position().x, 0);
}

TEST_F(ScreensTest, EachCategoryShowsItsTilesInCatalogueOrderDownThenAcross) {
  rt::records(DoccumentClass::TUT_RECORD).set("tutObj", true);
  toCategories();
  openCategory("cat_SEQ");
  for (const char* code : {"SIMPLE", "SEQ", "LOOP", "FNC", "DEB", "ADV", "ARR", "CRD", "BASIC", "WORK"}) {
    SCOPED_TRACE(code);
    doc->callIconScreen(std::string("cat_") + code);
    std::vector<std::string> expected;
    for (const auto& name : doc->startUp().tileNames)
      if (shell::GameSelection::tileBelongs(name, code)) expected.push_back(name);
    EXPECT_EQ(stripTiles(), expected);
    const bool tutorial = std::string(code) == "FNC" || std::string(code) == "LOOP" || std::string(code) == "DEB";
    EXPECT_EQ(std::count(expected.begin(), expected.end(), "video_TUT"), tutorial ? 1 : 0);
    // Two rows, filled down then across; an odd count leaves the last lower place empty.
    const double H = 720;
    for (size_t i = 0; i < expected.size(); ++i) {
      auto* tile = doc->selection()._iconContent->getChildByName(expected[i]);
      EXPECT_NEAR(tile->height(), 0.32 * H, 0.01) << expected[i];
      if (i % 2 == 0) {
        EXPECT_NEAR(tile->y(), 0.5 * H, 0.01) << expected[i];
      } else {
        auto* upper = doc->selection()._iconContent->getChildByName(expected[i - 1]);
        EXPECT_EQ(tile->x(), upper->x());
        // At 0.83 H, or, where a new game's badge above its card would reach
        // into the tile above, just clear of that tile.
        const double top = tile->getBounds(doc->selection()._iconContent.get()).y;
        const double above = upper->getBounds(doc->selection()._iconContent.get()).bottom();
        EXPECT_GE(top, above - 0.01) << expected[i];
        if (tile->y() > 0.83 * H + 0.01) {
          EXPECT_NEAR(top, above, 0.01) << expected[i];
        } else {
          EXPECT_NEAR(tile->y(), 0.83 * H, 0.01) << expected[i];
        }
      }
    }
    // Tiles of other categories are hidden.
    for (const auto& t : doc->startUp().iconArray)
      if (!shell::GameSelection::tileBelongs(t->name(), code)) {
        EXPECT_FALSE(t->visible()) << t->name();
      }
  }
  doc->callIconScreen(std::string("cat_SIMPLE"));
  ASSERT_EQ(stripTiles().size(), 5u);
  auto* first = doc->selection()._iconContent->getChildByName("HelicopterLanding_SIMPLE");
  EXPECT_NEAR(first->x(), 0.1 * 1280 + first->width() / 2, 0.01);
}

TEST_F(ScreensTest, TheTutorialTileTakesTheCaptionOfTheCategoryOnShow) {
  rt::records(DoccumentClass::TUT_RECORD).set("tutObj", true);
  toCategories();
  openCategory("cat_LOOP");
  rt::ClipPtr tut;
  for (const auto& t : doc->startUp().iconArray)
    if (t->name() == "video_TUT") tut = t;
  ASSERT_TRUE(tut);
  for (const char* code : {"LOOP", "FNC", "DEB"}) {
    doc->callIconScreen(std::string("cat_") + code);
    auto* btn = dynamic_cast<rt::MovieClip*>(tut->getChildByName("btn"));
    EXPECT_EQ(btn->currentLabel(), code);
    EXPECT_EQ(text(btn->findPath("btn/gtxt")), doc->texts().gameText(std::string("TUT_") + code));
    EXPECT_EQ(text(btn->findPath("btn/gtype")), "VIDEO");
  }
  EXPECT_EQ(text(tut->findPath("btn/btn/gtxt")), "Debugging \nVideo");
  // An ordinary tile: its caption, the category's type label, and "NEW" where the art has a place for it.
  doc->callIconScreen(std::string("cat_CRD"));
  for (const auto& t : doc->startUp().iconArray)
    if (t->name() == "Snooker_CRD") {
      EXPECT_EQ(text(t->findPath("btn/gtxt")), "Snooker");
      EXPECT_EQ(text(t->findPath("btn/gtype")), "Coordinates");
      EXPECT_EQ(text(t->findPath("btn/gnew")), "NEW");
    }
}

TEST_F(ScreensTest, ACategoryTapIsReportedAndTheBarGlidesToItsIcon) {
  rt::records(DoccumentClass::TUT_RECORD).set("tutObj", true);
  toCategories();
  (void)events();  // drop what came before
  settle(100);  // the bar's art has arrived
  ASSERT_FALSE(doc->selection()._catgry.empty());
  EXPECT_EQ(barIcon("cat_SIGNUP"), nullptr);
  doc->callIconScreen(std::string("cat_ARR"));  // what its tile's tap does (it lies beyond the screen's edge)
  EXPECT_EQ(events(), std::vector<std::string>{category("cat_ARR")});
  EXPECT_EQ(doc->selection().currentSelection, "ARR");
  auto* icon = barIcon("cat_ARR");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->currentFrame(), 2);
  EXPECT_EQ(barIcon("cat_SEQ")->currentFrame(), 1);
  EXPECT_EQ(text(icon->findPath("cat/txt")), "Arrays");
  // The bar jumps 700 px past the target and glides back.
  const double target = std::trunc(icon->x() - 350 - 640 + 400);
  EXPECT_EQ(doc->selection()._iconselectionScrollPos.x, target);
  EXPECT_NEAR(doc->selection()._iconselectionScroll->position().x, target + 700, 1);
  settle(1000);
  EXPECT_NEAR(doc->selection()._iconselectionScroll->position().x, target, 1);
  // The chosen icon stops 50 px left of the middle of the screen.
  EXPECT_NEAR(icon->x() - doc->selection()._iconselectionScroll->position().x, 640 - 50, 1);
  EXPECT_EQ(doc->titleText()->currentLabel(), "ARR");

  // Another icon of the bar: reported, strip at its start, the bar where it was.
  doc->selection()._iconScroll->scrollTo(200, 0);
  tap(barIcon("cat_CRD"));
  EXPECT_EQ(events(), std::vector<std::string>{category("cat_CRD")});
  EXPECT_EQ(doc->selection().currentSelection, "CRD");
  EXPECT_EQ(doc->selection()._iconScroll->position().x, 0);
  EXPECT_NEAR(doc->selection()._iconselectionScroll->position().x, target, 1);
  EXPECT_EQ(barIcon("cat_CRD")->currentFrame(), 2);
  // The icon of the category on show: the same screen again, reported again.
  tap(barIcon("cat_CRD"));
  EXPECT_EQ(events(), std::vector<std::string>{category("cat_CRD")});
  // A rebuild without a tap reports nothing.
  doc->callIconScreen();
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(doc->selection().currentSelection, "CRD");
}

TEST_F(ScreensTest, TheSettingsReturnRebuildsTheSameCategoryWhereItWas) {
  rt::records(DoccumentClass::TUT_RECORD).set("tutObj", true);
  toCategories();
  settle(100);
  openCategory("cat_SEQ");
  settle(1000);
  doc->selection()._iconselectionScroll->scrollTo(800, 0);
  doc->root->gotoAndStop(4);  // the settings page
  settle(50);
  EXPECT_EQ(doc->selection()._iconContainer, nullptr);
  (void)events();  // drop what came before
  doc->fn_btnClose();
  EXPECT_EQ(doc->currentScreen, "iconScreen");
  EXPECT_EQ(doc->selection().currentSelection, "SEQ");
  EXPECT_NEAR(doc->selection()._iconselectionScroll->position().x, 800, 1);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(doc->categories()._mainCategoryArray.size(), 14u);
  for (const auto& t : doc->categories()._mainCategoryArray) EXPECT_FALSE(t->visible());
  // The category screen takes the tiles of the canvas that frame 1 showed afresh.
  tap(doc->selection().iconBack.get());
  EXPECT_EQ(doc->currentScreen, "mainScreen");
  EXPECT_EQ(doc->categories().content->numChildren(), 15);
}

TEST_F(ScreensTest, TheSettingsPagesBackButtonReturnsToTheScreenItCameFrom) {
  rt::records(DoccumentClass::TUT_RECORD).set("tutObj", true);
  rt::records("rateshared").set("rating", true);
  toCategories();
  doc->categories()._scroll->scrollTo(200, 0);
  doc->categories()._scrollPos = doc->categories()._scroll->position();  // where the row was last read
  doc->isSetting = true;
  doc->ftnok();  // the parental gate was passed
  EXPECT_EQ(doc->root->currentFrame(), 4);
  EXPECT_FALSE(doc->isSetting);
  EXPECT_FALSE(doc->categories().settingBtn->visible());
  EXPECT_EQ(doc->categories().container, nullptr) << "the page takes the row away";
  ASSERT_NE(doc->settings().backBtn, nullptr);
  tap(doc->settings().backBtn.get());
  EXPECT_EQ(doc->root->currentFrame(), 1);
  EXPECT_EQ(doc->currentScreen, "mainScreen");
  ASSERT_NE(doc->categories().content, nullptr);
  EXPECT_EQ(doc->categories().content->numChildren(), 15) << "the same 14 tiles and the row's end";
  EXPECT_EQ(doc->categories()._scroll->position().x, 200);
  EXPECT_TRUE(doc->categories().settingBtn->visible());
  EXPECT_EQ(doc->settings().backBtn, nullptr);
}

TEST_F(ScreensTest, TheWorksheetTileOpensItsPopUpAndTheBookPageOfTheRegionBehindTheGate) {
  rt::records(DoccumentClass::TUT_RECORD).set("tutObj", true);
  int gates = 0;
  shell::sideScreens().setParentalLock = [&] { ++gates; };
  struct Case {
    const char* locale;
    const char* region;
  };
  for (const Case& c : {Case{"en-GB", "GB"}, Case{"ja-JP", "JP"}, Case{"pt-BR", "US"}, Case{"en", "US"}}) {
    SCOPED_TRACE(c.locale);
    doc.reset();
    services::resetAll();
    rt::Device::get().setLocale(c.locale);
    gates = 0;
    toCategories();
    doc->callIconScreen(std::string("cat_WORK"));
    ASSERT_EQ(stripTiles(), std::vector<std::string>{"AmazonBook_WORK"});
    tap(doc->selection()._iconContent->getChildByName("AmazonBook_WORK"));
    ASSERT_NE(doc->selection()._wspopup, nullptr);
    EXPECT_TRUE(onStage("wspopup"));
    EXPECT_EQ(text(doc->selection()._wspopup->getChildByName("txt1")), "Free coding worksheets");
    EXPECT_EQ(text(doc->selection()._wspopup->findPath("emailBtn/txt")), "Get the book");
    EXPECT_FALSE(doc->selection()._wspopup->getChildByName("downBtn")->visible());
    EXPECT_EQ(doc->selection()._wspopup->getChildByName("emailBtn")->x(), 0);
    EXPECT_EQ(doc->currentScreen, "iconScreen") << "no game is launched";
    tap(doc->selection()._wspopup->getChildByName("emailBtn"));
    EXPECT_EQ(doc->selection()._wspopup, nullptr);
    EXPECT_EQ(gates, 1);
    EXPECT_EQ(doc->open_Url, rt::settings().text(std::string("books.storePages.") + c.region));
  }
  // The close button removes it without a sound.
  tap(doc->selection()._iconContent->getChildByName("AmazonBook_WORK"));
  settle(20);
  rt::SoundMixer::get().stopAll();
  tap(doc->selection()._wspopup->getChildByName("closeBtn"));
  settle(20);
  EXPECT_EQ(doc->selection()._wspopup, nullptr);
  EXPECT_TRUE(rt::SoundMixer::get().playing().empty());
}

TEST_F(ScreensTest, AFirstPressShrinksATileAndLeavingItRestoresIt) {
  rt::records(DoccumentClass::TUT_RECORD).set("tutObj", true);
  toCategories();
  EXPECT_EQ(doc->selection().SCALE_DOWN, 0.9);
  auto* tile = categoryTile("cat_SEQ");
  const double scale = tile->scaleX();
  const rt::Rect b = tile->getBounds(nullptr);
  runtime.stage().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
  settle(300);
  EXPECT_NEAR(tile->scaleX(), scale * 0.9, 1e-6);
  runtime.stage().pointerMove(b.x + b.width / 2, 100);  // the pointer leaves the tile (upwards: no scroll)
  settle(300);
  EXPECT_NEAR(tile->scaleX(), scale, 1e-6);
  runtime.stage().pointerUp(b.x + b.width / 2, 100);
  // A second press in the same build does not shrink it again.
  runtime.stage().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
  settle(300);
  EXPECT_NEAR(tile->scaleX(), scale, 1e-6);
  runtime.stage().pointerUp(b.x + b.width / 2, b.y + b.height / 2);
  settle(10);
  EXPECT_EQ(doc->selection().currentSelection, "SEQ") << "its tap still works";
  EXPECT_EQ(doc->selection().SCALE_DOWN, 0.8);
}

TEST_F(ScreensTest, ATilePressThatEndsInAScrollRestoresTheTile) {
  rt::records(DoccumentClass::TUT_RECORD).set("tutObj", true);
  toCategories();
  // Presses the tile, drags sideways so the row or strip scrolls and carries
  // the tile along under the pointer, and releases.
  auto dragOn = [this](rt::DisplayObject* tile) {
    const double scale = tile->scaleX();
    const rt::Rect b = tile->getBounds(nullptr);
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    runtime.stage().pointerDown(x, y);
    settle(300);
    EXPECT_NEAR(tile->scaleX(), scale * doc->selection().SCALE_DOWN, 1e-6) << tile->name() << " shrinks at the press";
    for (int i = 1; i <= 6; ++i) {
      runtime.stage().pointerMove(x - 10 * i, y);
      settle(40);
    }
    runtime.stage().pointerUp(x - 60, y);
    settle(300);
    return scale;
  };
  auto* row = categoryTile("cat_SEQ");
  const double rowScale = dragOn(row);
  EXPECT_NEAR(row->scaleX(), rowScale, 1e-6) << "the category tile is back to its size";
  EXPECT_EQ(doc->currentScreen, "mainScreen") << "a scroll opens nothing";

  openCategory("cat_SEQ");
  ASSERT_EQ(doc->currentScreen, "iconScreen");
  rt::DisplayObject* game = doc->selection()._iconContent->getChildByName("ZodureRorav_SEQ");
  ASSERT_NE(game, nullptr);
  const double gameScale = dragOn(game);
  EXPECT_NEAR(game->scaleX(), gameScale, 1e-6) << "the game tile is back to its size";
  EXPECT_EQ(doc->launcher().gameInstance, nullptr) << "a scroll launches nothing";
}

}  // namespace
