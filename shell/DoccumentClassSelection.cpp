// The game-selection screen: the tiles of one category in two scrolled rows
// under the category bar, the press-shrink of tiles and the worksheet pop-up.
#include <cmath>
#include <string>

#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "platform/Scroller.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "services/FirebaseHandler.h"
#include "shell/Clips.h"
#include "shell/DoccumentClass.h"
#include "shell/SoundManager.h"

namespace shell {

namespace {

// Builds the selection screen from names: the part after the underscore ties a tapped category, a
// game tile and a bar icon together. callIconScreen clears the old screen, settles
// currentSelection, then builds the tile strip, the bar and the title from it. The tiles in
// iconArray and the icons in _catgry are reused between builds, while their containers and
// scrollers are made anew. doScroll and _scrollMc pass on whether the bar should glide to the
// chosen icon or stay where it was. Presses share one pair of stored scales, recorded on the way
// down and restored on leaving or after a scroll.
constexpr std::uint32_t kBarColour = 0xA5EE00;
// Comes to 0.2394 of the screen height, while the icons are scaled with 0.3192 and so are taller
// than the strip drawn behind them.
constexpr double kBarHeight = 0.1995 * 1.2;  // of H
constexpr double kBarIconHeight = 0.1995 * 1.6;
constexpr double kPressMs = 200;

// The text after the first "_" of a tile's or icon's name.
std::string codeOf(const std::string& name) {
  const size_t cut = name.find('_');
  return cut == std::string::npos ? std::string() : name.substr(cut + 1);
}

}  // namespace

// Returns null for codes without a row, such as "RATE" or "TUT", so callers test before use. The
// table is static, so the pointer stays valid after the call.
const DoccumentClass::CategoryCode* DoccumentClass::categoryCode(const std::string& code) {
  // code, bar label position and size, tile type label position and size, title position and size
  static const CategoryCode codes[] = {
      {"SIMPLE", 40, 28, 40, 15, 40, 120}, {"SEQ", 41, 30, 41, 18, 41, 120},  {"LOOP", 42, 30, 42, 18, 42, 120},
      {"FNC", 43, 30, 43, 18, 43, 120},    {"DEB", 44, 30, 44, 18, 44, 120},  {"ADV", 45, 30, 45, 18, 45, 120},
      {"ARR", 46, 30, 46, 18, 46, 120},    {"CRD", 47, 28, 47, 18, 47, 120},  {"BASIC", 72, 30, 106, 18, 72, 120},
      {"WORK", 63, 30, 63, 18, 63, 150},
  };
  for (const CategoryCode& c : codes)
    if (code == c.code) return &c;
  return nullptr;
}

bool DoccumentClass::tileBelongs(const std::string& tileName, const std::string& selection) {
  const std::string code = codeOf(tileName);
  // A tile with the code "TUT" serves three categories; its captions are chosen by the current
  // selection in labelGameTile. Other tiles must match exactly.
  if (code == "TUT") return selection == "FNC" || selection == "LOOP" || selection == "DEB";
  return code == selection;
}

// ---- Clearing and building ----------------------------------------------------------

void DoccumentClass::preSetUp_callIconScreen() {
  fakeClip_Clicked();
  closePopup();
  closeParentalLock();
  takeOff(backBtn);
  if (settingBtn) settingBtn->bringToFront();
  startBackgroundMusic();
  removeIconStrip();
  removeCategoryBar();
  removeCategoryRow(true);
}

void DoccumentClass::fakeClip_Clicked() {
  rt::Record& r = rt::records(TUT_RECORD);
  // Written and flushed once; later calls only remove the clips. call_mainScreen looks for this
  // entry to decide whether to show the hand.
  if (!r.getBool("tutObj", false)) {
    r.set("tutObj", true);
    r.flush();
  }
  removeFirstRunHand();
}

// A tapped name chooses a new category and starts its strip from the left. Without one the screen
// is rebuilt for the current category, with the saved strip position.
void DoccumentClass::callIconScreen(std::optional<std::string> tapped) {
  step("callIconScreen");
  preSetUp_callIconScreen();
  if (tapped) {
    if (fireEvent)
      fireEvent(services::FirebaseHandler::events.CATEGORY_OPENED_SUBSCRIBED,
                {{services::FirebaseHandler::params.CATEGORY_NAME_SUBSCRIBED, *tapped}});
    currentSelection = codeOf(*tapped);
    _iconScrollPos = {0, 0};
    // Only a tap from the category row finds doScroll set. "cat_LOOP" from the row puts "cat_LOOP"
    // in _scrollMc, so the bar moves to it; from the bar itself it stays empty and the bar keeps
    // its place.
    _scrollMc = doScroll ? *tapped : std::string();
  }
  currentScreen = "iconScreen";
  // Has to be read before buildCategoryBar, which replaces this scroller with a new one.
  if (_iconselectionScroll) _iconselectionScrollPos = _iconselectionScroll->position();
  for (const auto& tile : _mainCategoryArray) tile->setVisible(false);
  // buildTileStrip matches tiles against this code and the title uses it as a frame label, so it
  // must not stay empty.
  if (currentSelection.empty()) currentSelection = "SEQ";
  showHomeCanvas(1.5, nullptr, false);
  buildTileStrip();
  buildCategoryBar();
  showTitleText();
  if (settingBtn) {
    settingBtn->bringToFront();
    settingBtn->setVisible(false);
  }
  takeOff(mainBackBtn);
  if (iconBack) iconBack->removeFromParent();
  // Made after the strip and the bar, so it lies above them and gets its taps.
  iconBack = makeBackButton(0.1, {iphoneX ? 30.0 : 10.0, 0.24 * _height});
  if (!iconBack) return;
  iconBack->setName("iconBack");
  rt::ListenOptions o;
  o.token = iconBack->ownScope().token();
  iconBack->addEventListener(rt::ev::CLICK, [this](rt::Event&) { goHome(); }, o);
}

void DoccumentClass::buildTileStrip() {
  const double W = _width, H = _height;
  _iconContent = std::make_shared<rt::Container>();
  _iconContent->setName("_iconContent");
  _iconContainer = std::make_shared<rt::Container>();
  _iconContainer->setName("_iconContainer");
  _iconContainer->graphics().beginFill(0x000000, 0);
  _iconContainer->graphics().drawRect(0, 0, W, H);
  _iconContainer->addChild(_iconContent);
  stage().addChild(_iconContainer);

  // For W 1000, H 600 and tiles 200 wide, with iphoneX off, x starts at 100. The first tile moves
  // it to 200 and sits at y 300; the second keeps x and sits at y 498. The third opens a new
  // column at 200 + 200 + 12 = 412.
  double x = (iphoneX ? 0.06 : 0.1) * W, lastW = 0;
  int p = 0;
  for (const rt::ClipPtr& tile : iconArray) {
    if (!tileBelongs(tile->name(), currentSelection)) {
      // Tiles of other categories are hidden and do not advance p, so they leave no holes in the
      // columns.
      tile->setVisible(false);
      continue;
    }
    tile->setVisible(true);
    labelGameTile(tile.get());
    // Ends a leftover press tween before the new scale is set; otherwise the tween would overwrite
    // it and the width read next would be wrong.
    rt::killTweensOf(tile.get());
    scalingheight(tile.get(), 0.32);
    const double w = tile->width();
    double y = 0.5 * H;
    if (p % 2 == 0) x += p == 0 ? w / 2 : w + 0.02 * H;
    else y = 0.83 * H;
    ++p;
    _iconContent->addChild(tile);
    tile->setPos(x, y);
    lastW = w;
    // This factor is shared: onMouseDown1 uses it for the tiles of the category row too.
    SCALE_DOWN = 0.8;
    armPressShrink(tile.get());
    armGameTileTap(tile.get());
  }
  if (auto space = rt::ArtLibrary::instance().create("SpaceClip")) {
    space->setName("SpaceClip");
    // One more tile width past the last column, so that column can be scrolled clear of the edge.
    space->setPos(x + lastW, 0.5 * H);
    _iconContent->addChild(space);
  }
  _iconScroll =
      std::make_shared<ScrollController>(_iconContainer.get(), _iconContent.get(), true, false, rt::Rect{0, 0, W, H});
  _iconScroll->scrollTo(_iconScrollPos.x, 0);
}

void DoccumentClass::labelGameTile(rt::MovieClip* tile) {
  const std::string name = tile->name();
  auto* btn = tile->clip("btn");
  if (!btn) {
    rt::log("tile " + name + " has no btn; it shows without captions");
    return;
  }
  if (codeOf(name) == "TUT") {
    // The frame is chosen before the captions are looked up, because each frame can hold its own
    // text fields. For "LOOP" the caption text is that of "TUT_LOOP".
    btn->gotoAndStop(currentSelection);
    if (auto* gtype = btn->findPath("btn/gtype")) styleLangText(gtype, 50, "0x000000", 15);
    if (auto* gtxt = btn->findPath("btn/gtxt")) initText(gtxt, gameText("TUT_" + currentSelection), 25, "0x007FD2");
    return;
  }
  if (auto* gtxt = btn->getChildByName("gtxt")) initText(gtxt, gameText(name), 30, "0x007FD2");
  if (const CategoryCode* c = categoryCode(currentSelection))
    if (auto* gtype = btn->getChildByName("gtype")) styleLangText(gtype, c->typePos, "0xFFFFFF", c->typeSize);
  if (auto* gnew = btn->getChildByName("gnew")) styleLangText(gnew, 49, "0xFFFFFF");
}

void DoccumentClass::armGameTileTap(rt::DisplayObject* tile) {
  rt::ListenOptions o;
  o.key = "DoccumentClass.gameTileTap";
  o.token = m_scope.token();
  const std::string name = tile->name();
  tile->addEventListener(rt::ev::CLICK, [this, name](rt::Event&) {
    // Worksheet tiles open the pop-up; the rest hand their full name, not just the code, to
    // loadGame.
    if (codeOf(name) == "WORK") fn_workSheet();
    else loadGame(name);
  }, o);
}

// With no icons loaded the loop does nothing, and the bar shows as a plain coloured strip. The
// icons are laid out first, then the scroller is made over them, and the chosen icon is marked
// last.
void DoccumentClass::buildCategoryBar() {
  const double W = _width, H = _height;
  _iconselectionContent = std::make_shared<rt::Container>();
  _iconselectionContent->setName("_iconselectionContent");
  _iconselectionContainer = std::make_shared<rt::Container>();
  _iconselectionContainer->setName("_iconselectionContainer");
  _iconselectionContainer->graphics().beginFill(kBarColour, 1);
  _iconselectionContainer->graphics().drawRect(0, 0, W, kBarHeight * H);
  _iconselectionContainer->addChild(_iconselectionContent);
  stage().addChild(_iconselectionContainer);
  if (auto edge = rt::ArtLibrary::instance().create("SpaceClip")) {
    edge->setName("SpaceClip");
    edge->setPos(0, 0);
    _iconselectionContent->addChild(edge);
  }

  double t = -0.02 * H;
  double reach = 0;  // the right edge of the last icon
  std::optional<double> target;
  for (const rt::ClipPtr& icon : _catgry) {
    // All icons are measured on frame 1, so the one marked on the last visit does not get a
    // different width or label.
    icon->gotoAndStop(1);
    labelBarIcon(icon.get());
    armBarIconTap(icon.get());
    scalingheight(icon.get(), kBarIconHeight);
    const double w = icon->width();
    // For H 800, icons 200 wide and iphoneX off, t starts at -16, so the first icon lands at 560 -
    // 16 - 600 = -56. t then grows by 195 to 179 and the second lands at 139, overlapping the
    // first by 5 px.
    const double x = 2.8 * w + t - (iphoneX ? 530 : 600);
    t += 0.975 * w;
    _iconselectionContent->addChild(icon);
    icon->setPos(x, 0.09 * H);
    reach = x + w;
    // Stays unset when _scrollMc is empty or no icon has that name; the bar then returns to its
    // previous position.
    if (icon->name() == _scrollMc) target = x - 350;
  }
  // The pixel offsets above are a phone's; on a larger screen the last icons
  // reach past t, so the length never stops short of them.
  const double r = std::max(t + 0.3 * kBarIconHeight * H, reach + 0.02 * H);
  // The scroller exists from here on, so the next build can read where it was.
  _iconselectionScroll = std::make_shared<ScrollController>(_iconselectionContainer.get(),
                                                            _iconselectionContent.get(), true, false,
                                                            rt::Rect{0, 0, W, H});
  _iconselectionScroll->setContentLength(r, 0);
  if (doScroll) {
    // Used up here, so a later tap on a bar icon rebuilds the bar without moving it.
    doScroll = false;
    _scrollMc.clear();
    if (target) {
      // An icon at x 1000 has target 650; with W 1000 and iphoneX off this gives 650 - 500 + 400 =
      // 550. The bar is first placed at 1250 and then runs to 550.
      const double targetX = std::trunc(*target - W / 2 + (iphoneX ? 570 : 400));
      _iconselectionScrollPos = {targetX, 0};
      // The chosen icon glides in from the right.
      _iconselectionScroll->scrollTo(targetX + 700, 0);
      _iconselectionScroll->animateTo(targetX, 0);
    } else {
      _iconselectionScroll->scrollTo(_iconselectionScrollPos.x, 0);
    }
  } else {
    _iconselectionScroll->scrollTo(_iconselectionScrollPos.x, 0);
  }
  highlightBarIcons();
}

// Names without a table row and without a case of their own keep the text of their art.
void DoccumentClass::labelBarIcon(rt::MovieClip* icon) {
  rt::DisplayObject* txt = icon->findPath("cat/txt");
  if (!txt) return;
  const std::string name = icon->name();
  if (name == "cat_RATE") styleLangText(txt, 36, "0xFFFFFF");
  else if (name == "cat_RuruzuzirVideo") initText(txt, "Kids Games", 30, "0x000000");
  else if (name == "cat_VembyColoringVideo") initText(txt, "Coloring Games", 30, "0x000000");
  else if (const CategoryCode* c = categoryCode(codeOf(name))) styleLangText(txt, c->barPos, "0x000000", c->barSize);
}

void DoccumentClass::armBarIconTap(rt::MovieClip* icon) {
  rt::ListenOptions o;
  o.key = "DoccumentClass.barIconTap";
  o.token = m_scope.token();
  const std::string name = icon->name();
  icon->addEventListener(rt::ev::CLICK, [this, name](rt::Event& e) {
    onMouseClick();
    if (name == "cat_RATE") rateTheApp();
    else if (name == "cat_RuruzuzirVideo" || name == "cat_VembyColoringVideo")
      playMoreApps(dynamic_cast<rt::DisplayObject*>(e.currentTarget));
    else callIconScreen(name);
  }, o);
}

void DoccumentClass::onMouseClick() { SoundManager::getInstance().playSound(CLICK_SOUND2); }

void DoccumentClass::highlightBarIcons() {
  // Null when root has left frame 1 or the canvas has no inner bg; the icons are still marked
  // then. The background changes only when one of the icons matches the selection.
  auto* inner = homeCanvas() ? homeCanvas()->clip("bg") : nullptr;
  for (const rt::ClipPtr& icon : _catgry) {
    const bool chosen = codeOf(icon->name()) == currentSelection;
    icon->gotoAndStop(chosen ? 2 : 1);
    if (chosen && inner) inner->gotoAndStop(currentSelection);
    labelBarIcon(icon.get());  // the frame changed, so the label is set again
  }
}

void DoccumentClass::showTitleText() {
  rt::MovieClip* title = titleText();
  if (!title) return;
  title->gotoAndStop(1);
  // Scaled on frame 1 before the category's frame is chosen, so the title is measured on the same
  // art for each category.
  scalingheight(title, 0.05);
  title->setPos(0.1995 * _width + 0.25 * _width, 0.27 * _height);
  title->setVisible(true);
  title->gotoAndStop(currentSelection);
  const CategoryCode* c = categoryCode(currentSelection);
  if (auto* txt = title->getChildByName("txt"); txt && c) styleLangText(txt, c->titlePos, "0xFFFFFF", c->titleSize);
}

rt::MovieClip* DoccumentClass::titleText() const {
  return root && root->currentFrame() == 1 ? root->clip("TitleText") : nullptr;
}

// The scroller works on raw pointers to these containers, so it is detached and dropped before
// they are. The tiles survive in iconArray.
void DoccumentClass::removeIconStrip() {
  if (_iconScroll) _iconScroll->detach();
  _iconScroll.reset();
  if (_iconContainer) takeOff(_iconContainer);
  _iconContent.reset();
}

void DoccumentClass::removeCategoryBar(bool endScroller) {
  // Unless ended, the bar's scroller stays, so the next build can still read its position.
  if (endScroller && _iconselectionScroll) _iconselectionScroll->detach();
  if (_iconselectionContainer) takeOff(_iconselectionContainer);
  _iconselectionContent.reset();
}

// ---- Category bar art ---------------------------------------------------------------

void DoccumentClass::loadcatswf() {
  // Each load gets a fresh child scope in place of the previous one. The callback checks its token
  // before it touches any member, so a load whose scope has ended changes nothing.
  m_catLoad = m_scope.child();
  const rt::Token tok = m_catLoad->token();
  loadArt(CATEGORY_BAR, [this, tok](bool ok) {
    if (!tok.alive()) return;
    if (!ok) return;  // logged by the loader; the previous icons stay
    rt::ClipPtr bar = rt::ArtLibrary::instance().create("category");
    if (!bar) return;
    // Collected in a local list and moved over at the end, so _catgry never holds half a bar.
    // Children that are not movie clips are skipped because the bar switches its icons between
    // frames.
    std::vector<rt::ClipPtr> icons;
    for (const auto& child : bar->children()) {
      const std::string& name = child->name();
      if (name.find("cat_") == std::string::npos || name == "cat_SIGNUP") continue;
      auto icon = std::dynamic_pointer_cast<rt::MovieClip>(child);
      if (!icon) continue;
      icon->gotoAndStop(1);
      icons.push_back(icon);
    }
    // A screen on show keeps the icons it placed; the next build takes these.
    m_catBar = bar;
    _catgry = std::move(icons);
  });
}

// ---- Press-shrink -----------------------------------------------------------------------

void DoccumentClass::armPressShrink(rt::DisplayObject* tile) {
  rt::ListenOptions o;
  o.key = "DoccumentClass.onMouseDown1";
  o.token = m_scope.token();
  tile->addEventListener(rt::ev::MOUSE_DOWN, [this, tile](rt::Event&) { onMouseDown1(tile); }, o);
}

// ButtonScaleX and ButtonScaleY hold one tile's scale at a time. At a scale of 0.5 and SCALE_DOWN
// 0.8 the tile shrinks to 0.4, and onMouseUp1 brings it back to 0.5.
void DoccumentClass::onMouseDown1(rt::DisplayObject* tile) {
  playClickSound2();
  ButtonScaleX = tile->scaleX();
  ButtonScaleY = tile->scaleY();
  rt::TweenOptions ease;
  ease.ease = rt::Ease::BackOut;
  rt::tweenTo(tile, kPressMs, {{"scaleX", ButtonScaleX * SCALE_DOWN}, {"scaleY", ButtonScaleY * SCALE_DOWN}}, ease);
  // It shrinks on its first press after each build only.
  tile->removeEventListener(rt::ev::MOUSE_DOWN, "DoccumentClass.onMouseDown1");
  rt::ListenOptions o;
  o.key = "DoccumentClass.onMouseUp1";
  o.token = m_scope.token();
  tile->addEventListener(rt::ev::ROLL_OUT, [this, tile](rt::Event&) { onMouseUp1(tile); }, o);
  restoreIfPressScrolls(tile);
}

void DoccumentClass::restoreIfPressScrolls(rt::DisplayObject* tile) {
  // A press that turns into a scroll carries the tile along under the
  // pointer, so it never hears the pointer leave: the release restores it.
  const rt::Point pressedAt = stage().pointer();
  rt::ListenOptions o;
  o.key = "DoccumentClass.pressEnd";
  o.token = m_scope.token();
  // Held weakly, because the tile may be gone by the time of the release. The listener removes
  // itself first, so one press is answered by one release.
  stage().addEventListener(rt::ev::MOUSE_UP, [this, pressedAt, held = tile->weak_from_this()](rt::Event&) {
    stage().removeEventListener(rt::ev::MOUSE_UP, "DoccumentClass.pressEnd");
    const auto pressed = held.lock();
    const rt::Point at = stage().pointer();
    const bool scrolled = std::abs(at.x - pressedAt.x) > rt::Scroller::kDragThreshold ||
                          std::abs(at.y - pressedAt.y) > rt::Scroller::kDragThreshold;
    // The ROLL_OUT listener is still there only if onMouseUp1 has not run, so the tile is not
    // restored twice. A release without a scroll does nothing here and leaves the tile to its
    // roll-out.
    if (pressed && scrolled && pressed->hasEventListener(rt::ev::ROLL_OUT)) onMouseUp1(pressed.get());
  }, o);
}

void DoccumentClass::onMouseUp1(rt::DisplayObject* tile) {
  rt::TweenOptions ease;
  ease.ease = rt::Ease::BackOut;
  rt::tweenTo(tile, kPressMs, {{"scaleX", ButtonScaleX}, {"scaleY", ButtonScaleY}}, ease);
  tile->removeEventListener(rt::ev::ROLL_OUT, "DoccumentClass.onMouseUp1");
}

// ---- Worksheet pop-up ---------------------------------------------------------------------

void DoccumentClass::fn_workSheet() {
  closePopup();
  _wspopup = rt::ArtLibrary::instance().create("wspopup");
  if (!_wspopup) return;
  _wspopup->setName("wspopup");
  stage().addChild(_wspopup);
  scalingheight(_wspopup.get(), 1.01);
  _wspopup->setPos(_width / 2, _height / 2);
  if (auto* f = _wspopup->findPath("emailBtn/txt")) styleLangText(f, 83, "0x000000");
  if (auto* f = _wspopup->findPath("downBtn/txt")) styleLangText(f, 85, "0x000000");
  if (auto* f = _wspopup->getChildByName("txt1")) styleLangText(f, 81, "0xFFFFFF");
  if (auto* f = _wspopup->getChildByName("txt2")) styleLangText(f, 82, "0xFFFFFF");
  if (auto* down = _wspopup->getChildByName("downBtn")) down->setVisible(false);
  rt::ListenOptions o;
  o.token = _wspopup->ownScope().token();
  if (auto* email = _wspopup->getChildByName("emailBtn")) {
    // With the download button hidden, the remaining button moves to the middle, x 0 in the
    // pop-up's own coordinates.
    email->setX(0);
    email->addEventListener(rt::ev::CLICK, [this](rt::Event&) { Amazon_workSheet(); }, o);
  }
  if (auto* close = _wspopup->getChildByName("closeBtn"))
    close->addEventListener(rt::ev::CLICK, [this](rt::Event&) { close_workSheet(); }, o);
}

void DoccumentClass::Amazon_workSheet() {
  playClickSound3();
  closePopup();
  // The page is stored before the parental lock opens; nothing is opened from here directly.
  open_Url = bookStorePage(localeID);
  setParentalLock();
}

void DoccumentClass::close_workSheet() { closePopup(); }

// The match is exact and falls back to "US": "DE" reads the setting books.storePages.DE, while
// "CA", "de" or no region at all reads the one for US.
std::string DoccumentClass::bookStorePage(const std::optional<std::string>& region) {
  static const char* const regions[] = {"US", "GB", "DE", "FR", "ES", "IT", "JP"};
  std::string chosen = "US";
  if (region)
    for (const char* r : regions)
      if (*region == r) chosen = r;
  return rt::settings().text(std::string("books.storePages.") + chosen);
}

// Does nothing without a pop-up, so the screen changes call it without checking.
void DoccumentClass::closePopup() {
  if (!_wspopup) return;
  takeOff(_wspopup);
}

}  // namespace shell
