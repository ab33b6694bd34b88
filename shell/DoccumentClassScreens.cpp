// The title screen and the category screen, and the returns to them.
#include <string>

#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "shell/Clips.h"
#include "shell/DoccumentClass.h"
#include "shell/Neighbours.h"
#include "shell/SoundManager.h"

namespace shell {

namespace {

// Moves the player between the title and the category row by tearing down what the last screen
// left and building the next from library art. The logo's first tap leads to call_mainScreen after
// a short delay; a tile's tap leads on to callIconScreen, and the back button returns to
// callEntry2. The tiles belong to the home canvas at first, are kept in _mainCategoryArray and are
// moved into a new row at each build. _scrollPos carries the row's position from one build to the
// next. The canvas can be reached only on frame 1 of root, so the returns go to that frame before
// they rebuild.
constexpr const char* kKeyboard1 = "SoundsVembyCoder/keyboard 1.mp3";
constexpr const char* kKeyboard2 = "SoundsVembyCoder/keyboard 2.mp3";
constexpr int kLogoMusicFrame = 71;
constexpr double kCategoryDelayMs = 300;
constexpr double kRowTop = 150;  // px from the top of the screen to the category row

// Texts of the category tiles: the name's position and colour, the difficulty line's position.
struct CategoryTileTexts {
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
constexpr FixedTileText kFixedTiles[] = {{"cat_RuruzuzirVideo", "Kids Games"},
                                         {"cat_VembyColoringVideo", "Coloring Games"},
                                         {"cat_SIGNUP", "Free Coding Book"}};
constexpr int kPromoTextSizePos = 84;
constexpr const char* kDifficultyColour = "0x4B4B4B";

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

}  // namespace

// Gives null unless root stands on frame 1 and has a container named bg there. Callers test the
// result each time and do not keep it, because a frame change can take the canvas away.
rt::Container* DoccumentClass::homeCanvas() const {
  if (!root || root->currentFrame() != 1) return nullptr;
  auto* bg = root->getChildByName("bg");
  return bg && bg->isContainer() ? static_cast<rt::Container*>(bg) : nullptr;
}

// ---- Title screen ---------------------------------------------------------------

void DoccumentClass::callEntry2(rt::Event* tap) {
  step("callEntry2");
  SoundManager::getInstance().playSound(CLICK_SOUND3);
  if (tap) playClickSound3();
  clearForTitle();
  removeDymanicMoreApps();
  addDynamicMoreApps();
  stopAllSounds();
  _scrollPos = {0, 0};
  backgrndSoundChannel.reset();  // the logo starts the music again
  showLogo();
  if (rt::Container* canvas = homeCanvas()) canvas->setVisible(false);
  if (settingBtn) settingBtn->setVisible(false);
  showRatingButton();
}

void DoccumentClass::clearForTitle() {
  removeFirstRunHand();
  for (rt::ClipPtr* b : {&mainBackBtn, &bt, &iconBack}) {
    takeOff(*b);
  }
  removeCategoryRow(false);
}

// Replaces any logo still on the stage and re-arms m_logoTapped before the art is checked. The
// frame scripts and the tap listener hold the clip's own token, which ties them to this logo and
// not to the next one.
void DoccumentClass::showLogo() {
  if (logo) logo->removeFromParent();
  logo = rt::ArtLibrary::instance().create("entrylogo");
  m_logoTapped = false;
  if (!logo) return;  // logged by the library
  logo->setName("logo");
  stage().addChild(logo);
  rt::MovieClip* mc = logo.get();
  // The frames listed count from 1 while addFRMScript is given one less, so 34 is passed as 33.
  // setFrameScript below takes the frame number as it is.
  for (int frame : {34, 41, 51}) addFRMScript(mc, frame - 1, kKeyboard1);
  for (int frame : {47, 58, 63}) addFRMScript(mc, frame - 1, kKeyboard2);
  const rt::Token tok = mc->ownScope().token();
  mc->setFrameScript(kLogoMusicFrame, [this, mc] {
    // The script clears itself before it starts the music, so the music is started once for this
    // logo even if the playhead meets the frame again.
    mc->setFrameScript(kLogoMusicFrame, nullptr);
    startBackgroundMusic();
  }, tok);
  const int last = mc->totalFrames();
  if (last <= kLogoMusicFrame) rt::log("entrylogo has " + std::to_string(last) + " frames; its music frame is 71");
  // A movie clip loops by default; this holds the logo on its last frame once it has played
  // through.
  mc->setFrameScript(last, [mc] {
    mc->setFrameScript(mc->totalFrames(), nullptr);
    mc->stop();
  }, tok);
  mc->gotoAndStop(1);
  scalingheight(mc, 1.01);
  mc->setPos(_width / 2, _height / 2);
  mc->play();
  rt::ListenOptions o;
  o.token = tok;
  mc->addEventListener(rt::ev::CLICK, [this](rt::Event&) { onButtonClick(); }, o);
}

void DoccumentClass::showRatingButton() {
  removeRatingBtn();
  m_ratingBtn = rt::ArtLibrary::instance().create("ratingBtn");
  if (!m_ratingBtn) return;
  m_ratingBtn->setName("ratingBtn");
  stage().addChild(m_ratingBtn);
  scalingheight(m_ratingBtn.get(), 0.12);
  // The height is read after scaling, so the button stands three of its drawn heights above the
  // bottom edge. Calling setPos before scalingheight would use the art's raw size.
  m_ratingBtn->setPos(0.97 * _width, _height - 3 * m_ratingBtn->height());
  rt::ListenOptions o;
  o.token = m_ratingBtn->ownScope().token();
  m_ratingBtn->addEventListener(rt::ev::CLICK, [this](rt::Event& e) {
    playClickSound(e);
    rateTheApp();
  }, o);
}

void DoccumentClass::removeRatingBtn() {
  if (!m_ratingBtn) return;
  takeOff(m_ratingBtn);
}

// The flag stays set through the delay, so a quick second tap cannot queue a second
// call_mainScreen. showLogo clears it for the next logo.
void DoccumentClass::onButtonClick() {
  // Only the first tap on this logo counts.
  if (m_logoTapped) return;
  m_logoTapped = true;
  SoundManager::getInstance().playSound(PLAY_SOUND);
  rt::delayCall(kCategoryDelayMs, [this] { call_mainScreen(); }, m_scope.token());
}

// Root goes to frame 1 first, because homeCanvas finds nothing on other frames. The scroller is
// detached separately since removeCategoryRow returns at once when there is no container.
void DoccumentClass::fn_callEntry2() {
  if (root) root->gotoAndStop(1);
  correctLandscape();
  if (_onBoardAs && _onBoardAs->swf_Loader) _onBoardAs->swf_Loader->removeFromParent();
  if (_scroll) _scroll->detach();
  rt::Runtime::get().setFrameRate(FRAME_RATE);
  closePopup();
  removeCategoryRow(false);
  showPanelOrTitle();
}

// Swaps the sides when the stored size is upright. With a stage of 768 by 1024 and the same stored
// size, _width becomes 1024 and _height 768. Layout reads these fields, so this has to run before
// anything is placed.
void DoccumentClass::correctLandscape() {
  if (_height > _width) {
    _height = stage().stageWidth();
    _width = stage().stageHeight();
  }
}

// ---- Category screen ---------------------------------------------------------------

void DoccumentClass::call_mainScreen() {
  step("call_mainScreen");
  clearForCategoryScreen();
  prepareCategoryTiles();
  closePopup();
  takeOff(iconBack);
  closeParentalLock();
  takeOff(backBtn);
  if (auto* title = titleText()) {
    title->setVisible(false);
    title->gotoAndStop(1);
  }
  currentScreen = "mainScreen";
  makeSettingButton();
  // With no selection left, a callIconScreen without a tapped name would fall back to "SEQ".
  currentSelection.clear();
  // When the row is already gone, as after the selection screen, this returns early and the
  // _scrollPos saved at that time still holds for the new build.
  removeCategoryRow(true);
  removeIconStrip();
  removeCategoryBar(true);
  if (logo) {
    logo->gotoAndStop(1);
    takeOff(logo);
  }
  startBackgroundMusic();
  buildCategoryRow();
  if (auto* info = root ? root->getChildByName("infoPanel") : nullptr) {
    scalingheight(info, 0.1);
    info->setPos(_width / 2, 0);
    info->setVisible(true);
  }
  if (settingBtn) {
    // The button may have been made on an earlier visit and would lie under the row that was just
    // added.
    settingBtn->bringToFront();
    settingBtn->setVisible(true);
  }
  // The record has no "tutObj" entry until fakeClip_Clicked writes one, so the hand comes back on
  // each visit until a category has been opened.
  if (!rt::records(TUT_RECORD).has("tutObj")) showFirstRunHand();
  // Added after the first-run cover, so the back button lies above it and can still be tapped
  // while the cover blocks the row and the settings button.
  addMainBackButton();
}

void DoccumentClass::clearForCategoryScreen() {
  unloadMoreAppsVideo();
  removeDymanicMoreApps();
  removeRatingBtn();
  loadcatswf();
  if (auto& remove = crossPromotion().removeScrollMoreApps) remove();
  if (_onBoardAs && _onBoardAs->swf_Loader) _onBoardAs->swf_Loader->removeFromParent();
  correctLandscape();
}

// The first visit collects the tiles. Later the array still owns them although they have left the
// canvas, so here only tiles that the canvas itself still holds are hidden.
void DoccumentClass::prepareCategoryTiles() {
  if (_mainCategoryArray.empty()) {
    buttonLoad();
    return;
  }
  if (rt::Container* canvas = homeCanvas()) {
    canvas->setVisible(false);
    for (const auto& child : canvas->children())
      if (contains(child->name(), "cat_")) child->setVisible(false);
  }
}

void DoccumentClass::buttonLoad() {
  _mainCategoryArray.clear();
  rt::Container* canvas = homeCanvas();
  if (!canvas) {
    rt::log("the home canvas bg is not on frame 1 of the root clip; the category row is empty");
    return;
  }
  // The tiles are only referenced here. Moving them during this loop would change the child list
  // being walked; buildCategoryRow moves them afterwards.
  for (const auto& child : canvas->children()) {
    if (!contains(child->name(), "cat_")) continue;
    child->setVisible(false);
    _mainCategoryArray.push_back(child);
  }
}

void DoccumentClass::makeSettingButton() {
  // Made once and then reused; the screens show or hide it.
  if (settingBtn) return;
  settingBtn = rt::ArtLibrary::instance().create("SettingButton");
  if (!settingBtn) return;
  settingBtn->setName("settingBtn");
  stage().addChild(settingBtn);
  scalingheight(settingBtn.get(), 0.12);
  if (iphoneX) settingBtn->setPos(_width - 35, 20);
  else settingBtn->setPos(_width - 10, 10);
  rt::ListenOptions o;
  o.token = settingBtn->ownScope().token();
  settingBtn->addEventListener(rt::ev::CLICK, [this](rt::Event&) {
    playClickSound3();
    isSetting = true;
    setParentalLock();
  }, o);
}

void DoccumentClass::buildCategoryRow() {
  content = std::make_shared<rt::Container>();
  content->setName("content");
  container = std::make_shared<rt::Container>();
  container->setName("container");
  // A fill of zero alpha is invisible but gives the container a screen-sized area, so a drag that
  // starts between the tiles has something to land on.
  container->graphics().beginFill(0x000000, 0);
  container->graphics().drawRect(0, 0, _width, _height);
  container->setPos(0, kRowTop);
  container->addChild(content);
  stage().addChild(container);
  showHomeCanvas(1.01, "main", true);

  const double H = _height, W = _width;
  double x = 0, s = 0, lastW = 0;
  for (size_t i = 0; i < _mainCategoryArray.size(); ++i) {
    const rt::DisplayPtr& tile = _mainCategoryArray[i];
    content->addChild(tile);
    // A press tween still running would go on writing the old scale over the one set below, so it
    // is ended before the tile is scaled and measured.
    rt::killTweensOf(tile.get());
    armPressShrink(tile.get());
    scalingheight(tile.get(), 0.6);
    const double w = tile->width();
    if (i == 0) {
      // Four tiles share the width with five equal gaps when they fit with gaps of at least 3% of
      // W; otherwise the gap is 4% of W and the row runs on. For W 1000 and w 180, 720 + 120 is
      // under 1000, so s is 56. The first centre is 146, the next 382, and the fourth tile ends at
      // 944, again 56 from the edge.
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
    // An extra clip past the last tile lengthens the content, so the last tile can be scrolled
    // clear of the edge.
    space->setPos(x + 0.8 * lastW + s, 0.4 * H);
    content->addChild(space);
  }
  // The controller gets raw pointers to the container and content, so it must be detached before
  // they go; removeCategoryRow keeps that order. It is made once the content is filled.
  _scroll = std::make_shared<ScrollController>(container.get(), content.get(), true, false, rt::Rect{0, 0, W, H});
  _scroll->scrollTo(_scrollPos.x, 0);
  // Tells the next callIconScreen that the tap came from this row, so the category bar glides to
  // the chosen icon.
  doScroll = true;
}

// A null innerLabel leaves the inner background on its current frame. The scale and position are
// set anew each time because the two screens use different fractions, 1.01 and 1.5.
void DoccumentClass::showHomeCanvas(double fraction, const char* innerLabel, bool hideTitles) {
  rt::Container* canvas = homeCanvas();
  if (!canvas) return;
  if (auto* inner = dynamic_cast<rt::MovieClip*>(canvas->getChildByName("bg")); inner && innerLabel)
    inner->gotoAndStop(innerLabel);
  if (hideTitles)
    for (const char* name : {"Title1", "Title2"})
      if (auto* t = canvas->getChildByName(name)) t->setVisible(false);
  scalingheight(canvas, fraction);
  canvas->setPos(_width / 2, _height / 2);
  canvas->setVisible(true);
}

// A name found in neither table keeps the text of its art, and so does a tile without the matching
// text child.
void DoccumentClass::labelCategoryTile(rt::DisplayObject* tile) {
  auto* tc = tile->isContainer() ? static_cast<rt::Container*>(tile) : nullptr;
  if (!tc) return;
  rt::DisplayObject* txt = tc->getChildByName("txt");
  rt::DisplayObject* difficulty = tc->getChildByName("difficulty");
  for (const CategoryTileTexts& t : kCategoryTiles) {
    if (tile->name() != t.name) continue;
    if (txt) styleLangText(txt, t.namePos, t.nameColour);
    if (difficulty && t.difficultyPos >= 0) styleLangText(difficulty, t.difficultyPos, kDifficultyColour);
    return;
  }
  for (const FixedTileText& t : kFixedTiles)
    if (tile->name() == t.name && txt) initText(txt, t.text, langSize(kPromoTextSizePos), "0x000000");
}

// The name is copied into the handler, so the tap depends on what the tile was called when the row
// was built. The tiles outlive a row, hence the fixed key under which each build arms them.
void DoccumentClass::armCategoryTap(rt::DisplayObject* tile) {
  rt::ListenOptions o;
  o.key = "DoccumentClass.categoryTap";
  o.token = m_scope.token();
  const std::string name = tile->name();
  tile->addEventListener(rt::ev::CLICK, [this, name](rt::Event& e) {
    if (name == "cat_RATE") rateTheApp();
    else if (name == "cat_RuruzuzirVideo" || name == "cat_VembyColoringVideo")
      playMoreApps(dynamic_cast<rt::DisplayObject*>(e.currentTarget));
    else if (name == "cat_SIGNUP") return;  // it only shrinks when pressed
    else callIconScreen(name);
  }, o);
}

void DoccumentClass::showFirstRunHand() {
  removeFirstRunHand();
  tut_cvr = rt::ArtLibrary::instance().create("cover");
  tut_fclip = rt::ArtLibrary::instance().create("fkClip");
  // Both clips or neither: a cover without the clip to tap would block the row with no way
  // forward.
  if (!tut_cvr || !tut_fclip) {
    tut_cvr.reset();
    tut_fclip.reset();
    return;
  }
  tut_cvr->setName("tut_cvr");
  scalingheight(tut_cvr.get(), 1.01);
  tut_cvr->setPos(_width / 2, _height / 2);
  // The cover takes every tap beneath it.
  rt::ListenOptions o;
  o.token = tut_cvr->ownScope().token();
  tut_cvr->addEventListener(rt::ev::CLICK, [](rt::Event& e) { e.stopPropagation(); }, o);
  stage().addChild(tut_cvr);

  tut_fclip->setName("cat_BASIC");
  tut_fclip->gotoAndStop(1);
  if (auto* inner = tut_fclip->findPath("clips/cat_BASIC"); inner && inner->isContainer()) {
    auto* tc = static_cast<rt::Container*>(inner);
    if (auto* txt = tc->getChildByName("txt")) styleLangText(txt, 72, "0x000000");
    if (auto* d = tc->getChildByName("difficulty")) styleLangText(d, 73, kDifficultyColour);
  }
  scalingheight(tut_fclip.get(), 0.6);
  rt::DisplayObject* basic = nullptr;
  for (const auto& t : _mainCategoryArray)
    if (t->name() == "cat_BASIC") basic = t.get();
  // The tile's y is measured inside the container, but this clip lies on the stage, so the
  // container's offset is added. With _height 768 that gives 307.2 + 150 = 457.2.
  if (basic) tut_fclip->setPos(basic->x(), basic->y() + kRowTop);
  else tut_fclip->setPos(_width / 2, 0.4 * _height + kRowTop);
  stage().addChild(tut_fclip);
  rt::ListenOptions h;
  h.token = tut_fclip->ownScope().token();
  // callIconScreen records the first run as done and removes both clips through
  // preSetUp_callIconScreen.
  tut_fclip->addEventListener(rt::ev::CLICK, [this](rt::Event&) { callIconScreen("cat_BASIC"); }, h);
}

void DoccumentClass::removeFirstRunHand() {
  for (rt::ClipPtr* c : {&tut_fclip, &tut_cvr}) {
    takeOff(*c);
  }
}

void DoccumentClass::addMainBackButton() {
  if (mainBackBtn) mainBackBtn->removeFromParent();
  mainBackBtn = makeBackButton(0.12, iphoneX ? rt::Point{30, 20} : rt::Point{10, 10});
  if (!mainBackBtn) return;
  mainBackBtn->setName("mainBackBtn");
  rt::ListenOptions o;
  o.token = mainBackBtn->ownScope().token();
  mainBackBtn->addEventListener(rt::ev::CLICK, [this](rt::Event& e) { callEntry2(&e); }, o);
}

// Returns the button already on the stage, or null without the art. The caller names it, listens
// to it and keeps it for later removal.
rt::ClipPtr DoccumentClass::makeBackButton(double fraction, rt::Point at) {
  rt::ClipPtr b = rt::ArtLibrary::instance().create("btnBack");
  if (!b) return nullptr;
  stage().addChild(b);
  scalingheight(b.get(), fraction);
  b->setPos(at.x, at.y);
  return b;
}

// Saves the position only on request and while a scroller exists, so passing false leaves the last
// saved value alone. The tiles themselves live on in _mainCategoryArray.
void DoccumentClass::removeCategoryRow(bool keepPosition) {
  if (!container) return;
  if (keepPosition && _scroll) _scrollPos = _scroll->position();
  if (_scroll) _scroll->detach();
  _scroll.reset();
  takeOff(container);
  content.reset();
}

void DoccumentClass::closeParentalLock() {
  if (!pLock) return;
  takeOff(pLock);
}

// ---- Returns -------------------------------------------------------------------------

void DoccumentClass::fn_btnClose1() {
  playClickSound3();
  correctLandscape();
  rt::Runtime::get().setFrameRate(FRAME_RATE);
  if (_onBoardAs && _onBoardAs->swf_Loader) _onBoardAs->swf_Loader->removeFromParent();
  removeCategoryRow(false);
  closePopup();
  if (root) root->gotoAndStop(1);
  if (currentScreen == "mainScreen") call_mainScreen();
  else callEntry2();
}

// Returns to the selection screen. callIconScreen gets no name, so it keeps the current category
// and does not reset the strip's position.
void DoccumentClass::fn_btnClose() {
  playClickSound3();
  rt::Runtime::get().setFrameRate(FRAME_RATE);
  registerActivationHandlers();
  if (_onBoardAs && _onBoardAs->swf_Loader) _onBoardAs->swf_Loader->removeFromParent();
  if (_scroll) _scroll->detach();
  if (root) root->gotoAndStop(1);
  closePopup();
  loadcatswf();
  // The canvas frame 1 shows afresh gives the category tiles from now on.
  _mainCategoryArray.clear();
  if (rt::Container* canvas = homeCanvas()) {
    // The tiles are gathered in a list first, since adding one to the stage takes it out of the
    // canvas and would change the children being walked.
    std::vector<rt::DisplayPtr> tiles;
    for (const auto& child : canvas->children())
      if (contains(child->name(), "cat_")) tiles.push_back(child);
    for (const auto& tile : tiles) {
      tile->setVisible(false);
      _mainCategoryArray.push_back(tile);
      stage().addChild(tile);
    }
  }
  showHomeCanvas(1.01, "main", false);
  callIconScreen();
}

}  // namespace shell
