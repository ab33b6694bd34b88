/*
 * Builds the scrolling row of category tiles and handles the ways back to it. call_mainScreen()
 * clears the other screens, gets the tiles ready, and has buildCategoryRow() move them into a new
 * container, where they are placed, labelled and armed for taps. _mainCategoryArray keeps the
 * tiles alive while rows come and go, and _scrollPos carries the scroll position from one row to
 * the next. fn_btnClose1() rebuilds this screen or leaves it, while fn_btnClose() collects fresh
 * tiles and goes on to the icon screen.
 */
#include "shell/CategoryScreen.h"

#include <string>

#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "shell/BackgroundMusic.h"
#include "shell/Clips.h"
#include "shell/DoccumentClass.h"
#include "shell/GameSelection.h"
#include "shell/SettingsActions.h"
#include "shell/ShellTexts.h"
#include "shell/Lifecycle.h"
#include "shell/TitleScreen.h"
#include "shell/Neighbours.h"
#include "shell/SoundManager.h"

namespace shell {

namespace {


// Texts of the category tiles: the name's position and colour, the difficulty line's position.
struct CategoryTileTexts {
  // Compared with the tile's whole name; the positions are entries of the language text table.
  const char* name;
  int namePos;
  const char* nameColour;
  int difficultyPos;  // -1: no difficulty line
};
constexpr CategoryTileTexts kCategoryTiles[] = {
    {"cat_SIMPLE", 40, "0x000000", 73}, {"cat_SEQ", 41, "0x000000", 74},  {"cat_LOOP", 42, "0x000000", 75},
    {"cat_FNC", 43, "0x000000", 75},    {"cat_DEB", 44, "0x000000", 74},  {"cat_ADV", 45, "0x000000", 76},
    {"cat_ARR", 46, "0x000000", 75},    {"cat_CRD", 47, "0x000000", 75},  {"cat_BASIC", 72, "0x000000", 73},
    {"cat_WORK", 63, "0x000000", 73},   {"cat_RATE", 31, "0xFFFFFF", 73},
};
// The promo tiles and the book sign-up carry fixed words at the size of position 84.
struct FixedTileText {
  const char* name;
  const char* text;
};
// These words are passed as they stand and not looked up by language; the text table gives just
// their size.
constexpr FixedTileText kFixedTiles[] = {{"cat_RuruzuzirVideo", "Kids Games"},
                                         {"cat_VembyColoringVideo", "Coloring Games"},
                                         {"cat_SIGNUP", "Free Coding Book"}};
constexpr int kPromoTextSizePos = 84;
constexpr const char* kDifficultyColour = "0x4B4B4B";

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

}  // namespace

CategoryScreen::~CategoryScreen() {
  // The tap listeners on the tiles capture this object, so they are cancelled before anything is
  // taken apart.
  m_scope.cancel();
  if (_scroll) _scroll->detach();
  takeOffAsOwnerGoes({settingBtn.get(), mainBackBtn.get(), tut_fclip.get(), tut_cvr.get(), container.get()});
  for (const auto& tile : _mainCategoryArray) takeOffAsOwnerGoes({tile.get()});
}

// ---- Category screen ---------------------------------------------------------------

void CategoryScreen::call_mainScreen() {
  clearForCategoryScreen();
  // buildCategoryRow() walks this list, so it has to be filled first.
  prepareCategoryTiles();
  GameSelection& selection = m_shell.selection();
  selection.closePopup();
  selection.removeBackButton();
  m_shell.closeParentalLock();
  m_shell.settings().removeBackButton();
  if (auto* title = m_shell.titleText()) {
    title->setVisible(false);
    title->gotoAndStop(1);
  }
  m_shell.currentScreen = "mainScreen";
  makeSettingButton();
  selection.currentSelection.clear();
  // Saves the scroll position of a row still standing, which buildCategoryRow() then restores.
  removeCategoryRow(true);
  selection.removeIconStrip();
  selection.removeCategoryBar(true);
  m_shell.title().removeLogo();
  m_shell.startBackgroundMusic();
  buildCategoryRow();
  showInfoPanel();
  // The row's container covers the screen and was added to the stage after the button, so the
  // button has to be raised above it.
  if (settingBtn) {
    settingBtn->bringToFront();
    settingBtn->setVisible(true);
  }
  // The hand comes back at each visit until the record holds "tutObj".
  if (!rt::records(DoccumentClass::TUT_RECORD).has("tutObj")) showFirstRunHand();
  addMainBackButton();
}

void CategoryScreen::showInfoPanel() {
  auto* info = m_shell.root ? m_shell.root->getChildByName("infoPanel") : nullptr;
  if (!info) return;
  m_shell.scalingheight(info, 0.1);
  info->setPos(m_shell._width / 2, 0);
  info->setVisible(true);
}

void CategoryScreen::hideInfoPanel() {
  if (auto* info = m_shell.root ? m_shell.root->getChildByName("infoPanel") : nullptr) info->setVisible(false);
}

void CategoryScreen::hideTiles() {
  for (const auto& tile : _mainCategoryArray) tile->setVisible(false);
}

void CategoryScreen::removeMainBackButton() { takeOff(mainBackBtn); }

void CategoryScreen::clearForCategoryScreen() {
  m_shell.unloadMoreAppsVideo();
  m_shell.removeDymanicMoreApps();
  m_shell.title().removeRatingBtn();
  m_shell.selection().loadcatswf();
  // The hook may be unset, and calling an empty std::function would throw.
  if (auto& remove = crossPromotion().removeScrollMoreApps) remove();
  m_shell.removeOnBoardingArt();
  m_shell.correctLandscape();
}

void CategoryScreen::prepareCategoryTiles() {
  // Tiles are collected once and then reused: they move from the canvas into the row, so a later
  // search there would miss them.
  if (_mainCategoryArray.empty()) {
    buttonLoad();
    return;
  }
  if (rt::Container* canvas = m_shell.homeCanvas()) {
    canvas->setVisible(false);
    // The row has its own tiles, so ones still on the canvas are hidden to keep them from showing
    // as well.
    for (const auto& child : canvas->children())
      if (contains(child->name(), "cat_")) child->setVisible(false);
  }
}

void CategoryScreen::buttonLoad() {
  _mainCategoryArray.clear();
  rt::Container* canvas = m_shell.homeCanvas();
  if (!canvas) {
    rt::log("the home canvas bg is not on frame 1 of the root clip; the category row is empty");
    return;
  }
  // The order of the canvas's children becomes the order of the row. The tiles stay on the canvas
  // here and are moved when the row is built.
  for (const auto& child : canvas->children()) {
    if (!contains(child->name(), "cat_")) continue;
    child->setVisible(false);
    _mainCategoryArray.push_back(child);
  }
}

void CategoryScreen::makeSettingButton() {
  // The button outlives the row, so later visits reuse it and do not add a second listener.
  if (settingBtn) return;
  settingBtn = rt::ArtLibrary::instance().create("SettingButton");
  if (!settingBtn) return;
  settingBtn->setName("settingBtn");
  m_shell.stage().addChild(settingBtn);
  m_shell.scalingheight(settingBtn.get(), 0.12);
  // With iphoneX set the button keeps further from the corner: 35 and 20 instead of 10 and 10.
  if (m_shell.iphoneX) settingBtn->setPos(m_shell._width - 35, 20);
  else settingBtn->setPos(m_shell._width - 10, 10);
  rt::ListenOptions o;
  o.token = settingBtn->ownScope().token();
  settingBtn->addEventListener(rt::ev::CLICK, [this](rt::Event&) {
    shell::playClickSound3();
    // Set before the call, so the flag is already true while setParentalLock() runs.
    m_shell.isSetting = true;
    m_shell.setParentalLock();
  }, o);
}

void CategoryScreen::buildCategoryRow() {
  content = std::make_shared<rt::Container>();
  content->setName("content");
  container = std::make_shared<rt::Container>();
  container->setName("container");
  // An alpha of 0 shows nothing but gives the container the size of the screen.
  container->graphics().beginFill(0x000000, 0);
  container->graphics().drawRect(0, 0, m_shell._width, m_shell._height);
  container->setPos(0, ROW_TOP);
  container->addChild(content);
  m_shell.stage().addChild(container);
  m_shell.showHomeCanvas(1.01, "main", true);

  const double H = m_shell._height, W = m_shell._width;
  double x = 0, s = 0, lastW = 0;
  for (size_t i = 0; i < _mainCategoryArray.size(); ++i) {
    const rt::DisplayPtr& tile = _mainCategoryArray[i];
    content->addChild(tile);
    // A tile is reused from row to row; a tween left running would go on changing it after the new
    // scale is set.
    rt::killTweensOf(tile.get());
    m_shell.selection().armPressShrink(tile.get());
    m_shell.scalingheight(tile.get(), 0.6);
    // Read after the scaling, since the layout needs the width as shown.
    const double w = tile->width();
    if (i == 0) {
      // The first tile sets the gap. With W = 1000 and w = 150, 600 + 120 is below 1000, so s =
      // 400 / 5 = 80 and four tiles fill the width with equal gaps, centred at 155, 385, 615 and
      // 845. With w = 240, 960 + 120 is too wide, so s = 40 and the row runs off the screen.
      s = 4 * w + 4 * 0.03 * W < W ? (W - 4 * w) / 5 : 0.04 * W;
      x = s + w / 2;
    } else {
      x += w + s;
    }
    tile->setPos(x, 0.4 * H);
    tile->setVisible(true);
    labelCategoryTile(tile.get());
    armCategoryTap(tile.get());
    lastW = w;
  }
  if (auto space = rt::ArtLibrary::instance().create("SpaceClip")) {
    space->setName("SpaceClip");
    // The last tile ends half its width past x, so this point lies 0.3 of a width plus one gap
    // beyond it and the content goes on past the last tile.
    space->setPos(x + 0.8 * lastW + s, 0.4 * H);
    content->addChild(space);
  }
  // The controller is given raw pointers, so it must be detached before the container and content
  // are let go, as removeCategoryRow() does.
  _scroll = std::make_shared<ScrollController>(container.get(), content.get(), true, false, rt::Rect{0, 0, W, H});
  _scroll->scrollTo(_scrollPos.x, 0);
  doScroll = true;
}


// Tries the translated tiles first, then those with fixed words. A tile in neither table keeps the
// text it was drawn with, and a missing text child is skipped.
void CategoryScreen::labelCategoryTile(rt::DisplayObject* tile) {
  auto* tc = tile->isContainer() ? static_cast<rt::Container*>(tile) : nullptr;
  if (!tc) return;
  rt::DisplayObject* txt = tc->getChildByName("txt");
  rt::DisplayObject* difficulty = tc->getChildByName("difficulty");
  for (const CategoryTileTexts& t : kCategoryTiles) {
    if (tile->name() != t.name) continue;
    if (txt) m_shell.texts().styleLangText(txt, t.namePos, t.nameColour);
    if (difficulty && t.difficultyPos >= 0) m_shell.texts().styleLangText(difficulty, t.difficultyPos, kDifficultyColour);
    return;
  }
  for (const FixedTileText& t : kFixedTiles)
    if (tile->name() == t.name && txt) m_shell.texts().initText(txt, t.text, m_shell.texts().langSize(kPromoTextSizePos), "0x000000");
}

void CategoryScreen::armCategoryTap(rt::DisplayObject* tile) {
  rt::ListenOptions o;
  // The same tile passes here for each row built, so its listener carries a fixed key.
  o.key = "CategoryScreen.categoryTap";
  o.token = m_scope.token();
  const std::string name = tile->name();
  tile->addEventListener(rt::ev::CLICK, [this, name](rt::Event& e) {
    // currentTarget is the tile that listens; target could be a child inside it.
    m_shell.selection().openCategory(name, dynamic_cast<rt::DisplayObject*>(e.currentTarget));
  }, o);
}

void CategoryScreen::showFirstRunHand() {
  // An earlier pair goes first, or the new clips would overwrite the pointers and leave the old
  // ones on the stage.
  removeFirstRunHand();
  tut_cvr = rt::ArtLibrary::instance().create("cover");
  tut_fclip = rt::ArtLibrary::instance().create("fkClip");
  // Both or neither: a cover alone would swallow the taps with no clip above it to go on with.
  if (!tut_cvr || !tut_fclip) {
    tut_cvr.reset();
    tut_fclip.reset();
    return;
  }
  tut_cvr->setName("tut_cvr");
  m_shell.scalingheight(tut_cvr.get(), 1.01);
  tut_cvr->setPos(m_shell._width / 2, m_shell._height / 2);
  // The cover takes every tap beneath it.
  rt::ListenOptions o;
  o.token = tut_cvr->ownScope().token();
  tut_cvr->addEventListener(rt::ev::CLICK, [](rt::Event& e) { e.stopPropagation(); }, o);
  m_shell.stage().addChild(tut_cvr);

  tut_fclip->setName("cat_BASIC");
  tut_fclip->gotoAndStop(1);
  // The clip stands in for the real tile above the cover, so its texts use the same positions, 72
  // and 73, as cat_BASIC in kCategoryTiles.
  if (auto* inner = tut_fclip->findPath("clips/cat_BASIC"); inner && inner->isContainer()) {
    auto* tc = static_cast<rt::Container*>(inner);
    if (auto* txt = tc->getChildByName("txt")) m_shell.texts().styleLangText(txt, 72, "0x000000");
    if (auto* d = tc->getChildByName("difficulty")) m_shell.texts().styleLangText(d, 73, kDifficultyColour);
  }
  m_shell.scalingheight(tut_fclip.get(), 0.6);
  rt::DisplayObject* basic = nullptr;
  for (const auto& t : _mainCategoryArray)
    if (t->name() == "cat_BASIC") basic = t.get();
  // The tile's y counts from the container, which sits at ROW_TOP, while the clip goes straight on
  // the stage, so the offset is added. Without such a tile it stands mid-screen at the row's
  // height.
  if (basic) tut_fclip->setPos(basic->x(), basic->y() + ROW_TOP);
  else tut_fclip->setPos(m_shell._width / 2, 0.4 * m_shell._height + ROW_TOP);
  m_shell.stage().addChild(tut_fclip);
  rt::ListenOptions h;
  h.token = tut_fclip->ownScope().token();
  tut_fclip->addEventListener(rt::ev::CLICK, [this](rt::Event&) { m_shell.callIconScreen("cat_BASIC"); }, h);
}

void CategoryScreen::removeFirstRunHand() {
  takeOff(tut_fclip);
  takeOff(tut_cvr);
}

void CategoryScreen::addMainBackButton() {
  m_shell.placeBackButton(mainBackBtn, "mainBackBtn", 0.12, m_shell.cornerButtonPlace(), [this] {
    // callEntry2() gets a made-up click here, as if from a tap; fn_btnClose1() calls it without an
    // event.
    rt::Event tap(rt::ev::CLICK);
    m_shell.callEntry2(&tap);
  });
}


void CategoryScreen::removeCategoryRow(bool keepPosition) {
  if (!container) return;
  // Must be read before the controller is dropped. With keepPosition false the position saved
  // earlier stays; it is not reset to zero.
  if (keepPosition && _scroll) _scrollPos = _scroll->position();
  if (_scroll) _scroll->detach();
  _scroll.reset();
  takeOff(container);
  // The tiles survive this, because _mainCategoryArray shares their ownership.
  content.reset();
}


// ---- Returns -------------------------------------------------------------------------

void CategoryScreen::fn_btnClose1() {
  shell::playClickSound3();
  m_shell.correctLandscape();
  rt::Runtime::get().setFrameRate(DoccumentClass::FRAME_RATE);
  m_shell.removeOnBoardingArt();
  // Dropped without saving, so a rebuilt row opens at the position saved before.
  removeCategoryRow(false);
  m_shell.selection().closePopup();
  // The home canvas is on frame 1, so the root clip has to be there before the main screen is
  // built.
  if (m_shell.root) m_shell.root->gotoAndStop(1);
  if (m_shell.currentScreen == "mainScreen") call_mainScreen();
  else m_shell.callEntry2();
}

void CategoryScreen::fn_btnClose() {
  shell::playClickSound3();
  rt::Runtime::get().setFrameRate(DoccumentClass::FRAME_RATE);
  m_shell.lifecycle().registerActivationHandlers();
  m_shell.removeOnBoardingArt();
  if (_scroll) _scroll->detach();
  if (m_shell.root) m_shell.root->gotoAndStop(1);
  m_shell.selection().closePopup();
  m_shell.selection().loadcatswf();
  // The canvas frame 1 shows afresh gives the category tiles from now on.
  _mainCategoryArray.clear();
  if (rt::Container* canvas = m_shell.homeCanvas()) {
    // Moving a tile to the stage takes it out of the canvas and would change the children during
    // the walk, so they are gathered in a list first.
    std::vector<rt::DisplayPtr> tiles;
    for (const auto& child : canvas->children())
      if (contains(child->name(), "cat_")) tiles.push_back(child);
    for (const auto& tile : tiles) {
      // The tiles wait on the stage unseen until buildCategoryRow() moves them into a row and
      // shows them.
      tile->setVisible(false);
      _mainCategoryArray.push_back(tile);
      m_shell.stage().addChild(tile);
    }
  }
  m_shell.showHomeCanvas(1.01, "main", false);
  m_shell.callIconScreen();
}

}  // namespace shell
