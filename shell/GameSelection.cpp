/*
 * Builds the screen of one category: a bar of category icons, a two-row strip of game tiles and a
 * title. callIconScreen drives it: it clears the old screen, settles the category and scroll
 * positions, then builds the strip, the bar and the title from currentSelection. Taps on bar icons
 * come back to it through openCategory, while tile taps start a game or open the worksheet pop-up.
 * The bar's icons come from loadcatswf, so a build before that load ends shows an empty bar. Tile,
 * bar icon and press listeners carry the token of m_scope, so cancelling that scope ends them
 * together.
 */
#include "shell/GameSelection.h"

#include <algorithm>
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
#include "shell/CategoryScreen.h"
#include "shell/DoccumentClass.h"
#include "shell/GameLauncher.h"
#include "shell/SettingsActions.h"
#include "shell/ShellTexts.h"
#include "shell/StartUp.h"
#include "shell/SoundManager.h"

namespace shell {

namespace {

// The icons, at 0.3192 of H, are taller than the bar's 0.2394 of H, so they stand out beyond the
// coloured band.
constexpr std::uint32_t kBarColour = 0xA5EE00;
constexpr double kBarHeight = 0.1995 * 1.2;  // of H
constexpr double kBarIconHeight = 0.1995 * 1.6;
constexpr double kPressMs = 200;

// The text after the first "_" of a tile's or icon's name.
std::string codeOf(const std::string& name) {
  // Only the first underscore cuts: "cat_SEQ" gives "SEQ" and "a_b_c" gives "b_c". A name without
  // one gives an empty code.
  const size_t cut = name.find('_');
  return cut == std::string::npos ? std::string() : name.substr(cut + 1);
}

}  // namespace

// The match is exact, and the result points into a static table, so it stays valid for the whole
// run. Codes with no row, such as "TUT" or "RATE", give null, which callers must check.
const GameSelection::CategoryCode* GameSelection::categoryCode(const std::string& code) {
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

bool GameSelection::tileBelongs(const std::string& tileName, const std::string& selection) {
  const std::string code = codeOf(tileName);
  // The tutorial tile is decided here alone and never reaches the plain comparison below, so a
  // selection of "TUT" would not show it.
  if (code == "TUT") return selection == "FNC" || selection == "LOOP" || selection == "DEB";
  return code == selection;
}

// ---- Clearing and building ----------------------------------------------------------

GameSelection::~GameSelection() {
  // The listeners and the art load capture this object, so they are cancelled before the members
  // they use are taken apart. The scrollers let go of their containers before those leave the
  // stage.
  m_scope.cancel();
  if (m_catLoad) m_catLoad->cancel();
  if (_iconScroll) _iconScroll->detach();
  if (_iconselectionScroll) _iconselectionScroll->detach();
  takeOffAsOwnerGoes({_iconContainer.get(), _iconselectionContainer.get(), _wspopup.get(), iconBack.get()});
}

// Clears whatever may be on show before a build. The strip's scroller is dropped here, so its
// position must have been kept earlier by keepPositions. The bar's scroller survives, and
// callIconScreen reads it afterwards.
void GameSelection::preSetUp_callIconScreen() {
  fakeClip_Clicked();
  closePopup();
  m_shell.closeParentalLock();
  m_shell.settings().removeBackButton();
  CategoryScreen& categories = m_shell.categories();
  if (categories.settingBtn) categories.settingBtn->bringToFront();
  m_shell.startBackgroundMusic();
  removeIconStrip();
  removeCategoryBar();
  categories.removeCategoryRow(true);
}

// Opening any category counts as having seen the first-run hint. The record is written and flushed
// only the first time; later calls find the flag set and just remove the hand.
void GameSelection::fakeClip_Clicked() {
  rt::Record& r = rt::records(DoccumentClass::TUT_RECORD);
  if (!r.getBool("tutObj", false)) {
    r.set("tutObj", true);
    r.flush();
  }
  m_shell.categories().removeFirstRunHand();
}

void GameSelection::callIconScreen(std::optional<std::string> tapped) {
  preSetUp_callIconScreen();
  CategoryScreen& categories = m_shell.categories();
  // A tapped category starts its strip at the left edge, while the bar's position is left alone.
  // Without a tap, currentSelection and the kept strip position are used again, as on the return
  // from a game.
  if (tapped) {
    m_shell.sendEvent(services::FirebaseHandler::events.CATEGORY_OPENED_SUBSCRIBED,
                      {{services::FirebaseHandler::params.CATEGORY_NAME_SUBSCRIBED, *tapped}});
    currentSelection = codeOf(*tapped);
    _iconScrollPos = {0, 0};
    _scrollMc = categories.doScroll ? *tapped : std::string();
  }
  m_shell.currentScreen = "iconScreen";
  // The old bar is already off the stage, but its scroller still knows where it stood. This must
  // come before buildCategoryBar, which replaces the scroller.
  if (_iconselectionScroll) _iconselectionScrollPos = _iconselectionScroll->position();
  categories.hideTiles();
  categories.hideInfoPanel();
  // Covers a call before any category was chosen, and a tapped name that holds no code.
  if (currentSelection.empty()) currentSelection = "SEQ";
  // The canvas goes up before the bar is built, because highlightBarIcons turns the canvas's "bg"
  // to the frame of the chosen category.
  m_shell.showHomeCanvas(1.5, nullptr, false);
  buildTileStrip();
  buildCategoryBar();
  showTitleText();
  if (categories.settingBtn) {
    categories.settingBtn->bringToFront();
    categories.settingBtn->setVisible(false);
  }
  categories.removeMainBackButton();
  addBackButton();
}

void GameSelection::addBackButton() {
  // At 0.24 of H the button sits level with the lower edge of the category bar, which is 0.2394 of
  // H high.
  m_shell.placeBackButton(iconBack, "iconBack", 0.1, {m_shell.cornerButtonPlace().x, 0.24 * m_shell._height},
                          [this] { m_shell.goHome(); });
}

void GameSelection::removeBackButton() { takeOff(iconBack); }

// Must run while the strip is still up: removeIconStrip drops the scroller without saving its
// position.
void GameSelection::keepPositions() {
  if (_iconselectionScroll) _iconselectionScrollPos = _iconselectionScroll->position();
  if (_iconContainer && _iconScroll) _iconScrollPos = _iconScroll->position();
}

// Fills the strip column by column, upper tile first, in the order of the start-up list. The tiles
// belong to that list and are reused by each build, so those of other categories are hidden, not
// destroyed.
void GameSelection::buildTileStrip() {
  const double W = m_shell._width, H = m_shell._height;
  _iconContent = std::make_shared<rt::Container>();
  _iconContent->setName("_iconContent");
  _iconContainer = std::make_shared<rt::Container>();
  _iconContainer->setName("_iconContainer");
  // A fill with zero alpha gives the container the area of the whole stage, gaps between the tiles
  // included, without showing anything.
  _iconContainer->graphics().beginFill(0x000000, 0);
  _iconContainer->graphics().drawRect(0, 0, W, H);
  _iconContainer->addChild(_iconContent);
  m_shell.stage().addChild(_iconContainer);

  double x = (m_shell.iphoneX ? 0.06 : 0.1) * W, lastW = 0;
  int p = 0;
  rt::DisplayObject* upper = nullptr;  // the upper row's tile of the column being filled
  for (const rt::ClipPtr& tile : m_shell.startUp().iconArray) {
    if (!tileBelongs(tile->name(), currentSelection)) {
      tile->setVisible(false);
      continue;
    }
    tile->setVisible(true);
    labelGameTile(tile.get());
    // A press animation left from an earlier showing would go on changing the scale set on the
    // next line.
    rt::killTweensOf(tile.get());
    m_shell.scalingheight(tile.get(), 0.32);
    // Read after scaling, since the column spacing depends on the width as shown.
    const double w = tile->width();
    double y = 0.5 * H;
    // Only an even p moves x on, so the odd tile after it shares its column. With W 1000, H 600
    // and tiles 200 wide on an ordinary screen, x starts at 100; the first two tiles stand at 200
    // and the third at 200 + 200 + 12 = 412.
    if (p % 2 == 0) x += p == 0 ? w / 2 : w + 0.02 * H;
    else y = 0.83 * H;
    ++p;
    _iconContent->addChild(tile);
    tile->setPos(x, y);
    // A new game's tile wears a badge above its card: in the lower row it
    // would reach into the tile above, so that tile moves down clear of it.
    if (p % 2 == 0 && upper) {
      // Both bounds are taken in the strip's content, so the tile has to be added and placed
      // first. If the upper tile ends at 520 and this one begins at 500, it moves down by 20.
      const double reach = upper->getBounds(_iconContent.get()).bottom();
      const double top = tile->getBounds(_iconContent.get()).y;
      if (top < reach) tile->setY(y + reach - top);
    }
    upper = p % 2 == 1 ? tile.get() : nullptr;
    lastW = w;
    SCALE_DOWN = TILE_SCALE_DOWN;
    armPressShrink(tile.get());
    armGameTileTap(tile.get());
  }
  // A clip one tile width beyond the last column's x stretches the content past the last tile.
  if (auto space = rt::ArtLibrary::instance().create("SpaceClip")) {
    space->setName("SpaceClip");
    space->setPos(x + lastW, 0.5 * H);
    _iconContent->addChild(space);
  }
  _iconScroll =
      std::make_shared<ScrollController>(_iconContainer.get(), _iconContent.get(), true, false, rt::Rect{0, 0, W, H});
  // This is 0 after a tap on a category and the kept position on a return.
  _iconScroll->scrollTo(_iconScrollPos.x, 0);
}

void GameSelection::labelGameTile(rt::MovieClip* tile) {
  const std::string name = tile->name();
  auto* btn = tile->clip("btn");
  if (!btn) {
    rt::log("tile " + name + " has no btn; it shows without captions");
    return;
  }
  ShellTexts& texts = m_shell.texts();
  if (codeOf(name) == "TUT") {
    // The frame is chosen first, as the fields looked up next are those of the category's frame.
    // The caption key follows the category too: in "LOOP" it is "TUT_LOOP".
    btn->gotoAndStop(currentSelection);
    if (auto* gtype = btn->findPath("btn/gtype")) texts.styleLangText(gtype, 50, "0x000000", 15);
    if (auto* gtxt = btn->findPath("btn/gtxt"))
      texts.initText(gtxt, texts.gameText("TUT_" + currentSelection), 25, "0x007FD2");
    return;
  }
  if (auto* gtxt = btn->getChildByName("gtxt")) texts.initText(gtxt, texts.gameText(name), 30, "0x007FD2");
  // The type label follows the category on show. A category without a row in the table leaves the
  // label as drawn.
  if (const CategoryCode* c = categoryCode(currentSelection))
    if (auto* gtype = btn->getChildByName("gtype")) texts.styleLangText(gtype, c->typePos, "0xFFFFFF", c->typeSize);
  if (auto* gnew = btn->getChildByName("gnew")) texts.styleLangText(gnew, 49, "0xFFFFFF");
}

void GameSelection::armGameTileTap(rt::DisplayObject* tile) {
  rt::ListenOptions o;
  o.key = "GameSelection.gameTileTap";
  o.token = m_scope.token();
  const std::string name = tile->name();
  tile->addEventListener(rt::ev::CLICK, [this, name](rt::Event&) {
    // A worksheet tile has no game behind it and opens the pop-up. Other tiles, the tutorial
    // included, hand over their full name, not just the code.
    if (codeOf(name) == "WORK") fn_workSheet();
    else m_shell.loadGame(name);
  }, o);
}

void GameSelection::buildCategoryBar() {
  const double W = m_shell._width, H = m_shell._height;
  _iconselectionContent = std::make_shared<rt::Container>();
  _iconselectionContent->setName("_iconselectionContent");
  _iconselectionContainer = std::make_shared<rt::Container>();
  _iconselectionContainer->setName("_iconselectionContainer");
  _iconselectionContainer->graphics().beginFill(kBarColour, 1);
  _iconselectionContainer->graphics().drawRect(0, 0, W, kBarHeight * H);
  _iconselectionContainer->addChild(_iconselectionContent);
  m_shell.stage().addChild(_iconselectionContainer);
  if (auto edge = rt::ArtLibrary::instance().create("SpaceClip")) {
    edge->setName("SpaceClip");
    edge->setPos(0, 0);
    _iconselectionContent->addChild(edge);
  }

  // Each icon moves t on by 0.975 of its width, so neighbours overlap slightly. With H 600 and
  // icons 200 wide on an ordinary screen, t starts at -12 and the first x is 560 - 12 - 600 = -52;
  // the next is 143.
  double t = -0.02 * H;
  double reach = 0;  // the right edge of the last icon
  std::optional<double> target;
  for (const rt::ClipPtr& icon : _catgry) {
    // Icons are reused between builds, so an earlier highlight is undone before the icon is
    // labelled and measured.
    icon->gotoAndStop(1);
    labelBarIcon(icon.get());
    armBarIconTap(icon.get());
    m_shell.scalingheight(icon.get(), kBarIconHeight);
    const double w = icon->width();
    const double x = 2.8 * w + t - (m_shell.iphoneX ? 530 : 600);
    t += 0.975 * w;
    _iconselectionContent->addChild(icon);
    icon->setPos(x, 0.09 * H);
    reach = x + w;
    // _scrollMc is filled only when the tap asked for a scroll, so otherwise no target is set and
    // the bar keeps its old position.
    if (icon->name() == _scrollMc) target = x - 350;
  }
  // The pixel offsets above are a phone's; on a larger screen the last icons
  // reach past t, so the length never stops short of them.
  const double r = std::max(t + 0.3 * kBarIconHeight * H, reach + 0.02 * H);
  // The scroller exists from here on, so the next build can read where it was.
  _iconselectionScroll = std::make_shared<ScrollController>(_iconselectionContainer.get(),
                                                            _iconselectionContent.get(), true, false,
                                                            rt::Rect{0, 0, W, H});
  // For eight icons 400 wide at H 1200, t gives a length of about 3211 but the last icon ends at
  // 3626, so the length becomes 3650.
  _iconselectionScroll->setContentLength(r, 0);
  scrollBarIntoPlace(target);
  highlightBarIcons();
}

void GameSelection::scrollBarIntoPlace(std::optional<double> target) {
  // A reference, so clearing it below uses up the category screen's request: the bar glides once,
  // and later builds return to the kept position. A request whose icon is not in the bar also
  // falls back to that position.
  bool& glide = m_shell.categories().doScroll;
  if (glide) {
    glide = false;
    _scrollMc.clear();
    if (target) {
      // For an icon at x 1313 on an ordinary screen 1000 wide, the target is 963 and the bar
      // settles at 963 - 500 + 400 = 863, having started from 1563.
      const double targetX = std::trunc(*target - m_shell._width / 2 + (m_shell.iphoneX ? 570 : 400));
      // The resting place is stored, not the starting point of the glide.
      _iconselectionScrollPos = {targetX, 0};
      // The chosen icon glides in from the right.
      _iconselectionScroll->scrollTo(targetX + 700, 0);
      _iconselectionScroll->animateTo(targetX, 0);
      return;
    }
  }
  _iconselectionScroll->scrollTo(_iconselectionScrollPos.x, 0);
}

// Runs twice in a build: before the icon is measured, and again once highlightBarIcons has changed
// its frame. Icons without a text field or a known code stay as drawn.
void GameSelection::labelBarIcon(rt::MovieClip* icon) {
  rt::DisplayObject* txt = icon->findPath("cat/txt");
  if (!txt) return;
  const std::string name = icon->name();
  ShellTexts& texts = m_shell.texts();
  if (name == "cat_RATE") texts.styleLangText(txt, 36, "0xFFFFFF");
  else if (name == "cat_RuruzuzirVideo") texts.initText(txt, "Kids Games", 30, "0x000000");
  else if (name == "cat_VembyColoringVideo") texts.initText(txt, "Coloring Games", 30, "0x000000");
  else if (const CategoryCode* c = categoryCode(codeOf(name))) texts.styleLangText(txt, c->barPos, "0x000000", c->barSize);
}

void GameSelection::armBarIconTap(rt::MovieClip* icon) {
  rt::ListenOptions o;
  o.key = "GameSelection.barIconTap";
  o.token = m_scope.token();
  const std::string name = icon->name();
  // The name is held by value and _catgry still owns the icon, so both outlast the bar when
  // callIconScreen takes it down in the middle of this tap.
  icon->addEventListener(rt::ev::CLICK, [this, name](rt::Event& e) {
    onMouseClick();
    openCategory(name, dynamic_cast<rt::DisplayObject*>(e.currentTarget));
  }, o);
}

void GameSelection::openCategory(const std::string& name, rt::DisplayObject* tapped) {
  // The special names must be caught before the last branch, which would take "RATE" for a
  // category and build a screen with that code.
  if (name == "cat_RATE") m_shell.rateTheApp();
  else if (name == "cat_RuruzuzirVideo" || name == "cat_VembyColoringVideo") m_shell.playMoreApps(tapped);
  else if (name == "cat_SIGNUP") return;  // it only shrinks when pressed
  else callIconScreen(name);
}

void GameSelection::onMouseClick() { SoundManager::getInstance().playSound(CLICK_SOUND2); }

void GameSelection::highlightBarIcons() {
  auto* inner = m_shell.homeCanvas() ? m_shell.homeCanvas()->clip("bg") : nullptr;
  for (const rt::ClipPtr& icon : _catgry) {
    const bool chosen = codeOf(icon->name()) == currentSelection;
    icon->gotoAndStop(chosen ? 2 : 1);
    // The canvas background changes only when an icon in the bar matches the category, so with no
    // icons loaded it stays as it was.
    if (chosen && inner) inner->gotoAndStop(currentSelection);
    labelBarIcon(icon.get());  // the frame changed, so the label is set again
  }
}

void GameSelection::showTitleText() {
  rt::MovieClip* title = m_shell.titleText();
  if (!title) return;
  // Scaling happens on frame 1, so the title's size does not depend on the category shown before.
  // The category's frame comes afterwards, and its text field is looked up last.
  title->gotoAndStop(1);
  m_shell.scalingheight(title, 0.05);
  title->setPos(0.1995 * m_shell._width + 0.25 * m_shell._width, 0.27 * m_shell._height);
  title->setVisible(true);
  title->gotoAndStop(currentSelection);
  const CategoryCode* c = categoryCode(currentSelection);
  if (auto* txt = title->getChildByName("txt"); txt && c)
    m_shell.texts().styleLangText(txt, c->titlePos, "0xFFFFFF", c->titleSize);
}

void GameSelection::removeIconStrip() {
  if (_iconScroll) _iconScroll->detach();
  _iconScroll.reset();
  if (_iconContainer) takeOff(_iconContainer);
  _iconContent.reset();
}

// Either way the scroller pointer stays set until the next build replaces it.
void GameSelection::removeCategoryBar(bool endScroller) {
  // Unless ended, the bar's scroller stays, so the next build can still read its position.
  if (endScroller && _iconselectionScroll) _iconselectionScroll->detach();
  if (_iconselectionContainer) takeOff(_iconselectionContainer);
  _iconselectionContent.reset();
}

// ---- Category bar art ---------------------------------------------------------------

void GameSelection::loadcatswf() {
  m_catLoad = m_scope.child();
  // The load can end after it was cancelled, by the destructor for one, so the callback checks its
  // own token before touching any member.
  const rt::Token tok = m_catLoad->token();
  m_shell.loadArt(CATEGORY_BAR, [this, tok](bool ok) {
    if (!tok.alive()) return;
    if (!ok) return;  // logged by the loader; the previous icons stay
    rt::ClipPtr bar = rt::ArtLibrary::instance().create("category");
    if (!bar) return;
    std::vector<rt::ClipPtr> icons;
    for (const auto& child : bar->children()) {
      const std::string& name = child->name();
      // The bar art may hold other children; only names containing "cat_" count as icons. The
      // sign-up icon is left out of the bar.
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

void GameSelection::armPressShrink(rt::DisplayObject* tile) {
  rt::ListenOptions o;
  o.key = "GameSelection.onMouseDown1";
  o.token = m_scope.token();
  tile->addEventListener(rt::ev::MOUSE_DOWN, [this, tile](rt::Event&) { onMouseDown1(tile); }, o);
}

void GameSelection::onMouseDown1(rt::DisplayObject* tile) {
  shell::playClickSound2();
  // The scale before the press is what onMouseUp1 goes back to. A tile at 0.5 with a SCALE_DOWN of
  // 0.8 shrinks to 0.4 and returns to 0.5.
  ButtonScaleX = tile->scaleX();
  ButtonScaleY = tile->scaleY();
  rt::TweenOptions ease;
  ease.ease = rt::Ease::BackOut;
  rt::tweenTo(tile, kPressMs, {{"scaleX", ButtonScaleX * SCALE_DOWN}, {"scaleY", ButtonScaleY * SCALE_DOWN}}, ease);
  // It shrinks on its first press after each build only.
  tile->removeEventListener(rt::ev::MOUSE_DOWN, "GameSelection.onMouseDown1");
  rt::ListenOptions o;
  o.key = "GameSelection.onMouseUp1";
  o.token = m_scope.token();
  // The tile grows back when the pointer leaves it, not on release, so a plain tap leaves it small
  // until then.
  tile->addEventListener(rt::ev::ROLL_OUT, [this, tile](rt::Event&) { onMouseUp1(tile); }, o);
  restoreIfPressScrolls(tile);
}

void GameSelection::restoreIfPressScrolls(rt::DisplayObject* tile) {
  // A press that turns into a scroll carries the tile along under the
  // pointer, so it never hears the pointer leave: the release restores it.
  const rt::Point pressedAt = m_shell.stage().pointer();
  rt::ListenOptions o;
  o.key = "GameSelection.pressEnd";
  o.token = m_scope.token();
  // Only a weak hold on the tile is kept, as it may be gone by the time of the release.
  m_shell.stage().addEventListener(rt::ev::MOUSE_UP, [this, pressedAt, held = tile->weak_from_this()](rt::Event&) {
    m_shell.stage().removeEventListener(rt::ev::MOUSE_UP, "GameSelection.pressEnd");
    const auto pressed = held.lock();
    const rt::Point at = m_shell.stage().pointer();
    // Movement past the scroller's drag threshold on either axis counts as a scroll; a movement of
    // exactly the threshold does not.
    const bool scrolled = std::abs(at.x - pressedAt.x) > rt::Scroller::kDragThreshold ||
                          std::abs(at.y - pressedAt.y) > rt::Scroller::kDragThreshold;
    // With no roll-out listener left, the tile has already been restored and needs nothing more.
    if (pressed && scrolled && pressed->hasEventListener(rt::ev::ROLL_OUT)) onMouseUp1(pressed.get());
  }, o);
}

void GameSelection::onMouseUp1(rt::DisplayObject* tile) {
  rt::TweenOptions ease;
  ease.ease = rt::Ease::BackOut;
  rt::tweenTo(tile, kPressMs, {{"scaleX", ButtonScaleX}, {"scaleY", ButtonScaleY}}, ease);
  tile->removeEventListener(rt::ev::ROLL_OUT, "GameSelection.onMouseUp1");
}

// ---- Worksheet pop-up ---------------------------------------------------------------------

void GameSelection::fn_workSheet() {
  // At most one pop-up is up at a time. If its art cannot be created, the tap has no further
  // effect.
  closePopup();
  _wspopup = rt::ArtLibrary::instance().create("wspopup");
  if (!_wspopup) return;
  _wspopup->setName("wspopup");
  m_shell.stage().addChild(_wspopup);
  m_shell.scalingheight(_wspopup.get(), 1.01);
  _wspopup->setPos(m_shell._width / 2, m_shell._height / 2);
  // The fit measures bounds on the stage, so the pop-up must already be added, scaled and centred.
  fitPopupToWidth();
  ShellTexts& texts = m_shell.texts();
  if (auto* f = _wspopup->findPath("emailBtn/txt")) texts.styleLangText(f, 83, "0x000000");
  if (auto* f = _wspopup->findPath("downBtn/txt")) texts.styleLangText(f, 85, "0x000000");
  if (auto* f = _wspopup->getChildByName("txt1")) texts.styleLangText(f, 81, "0xFFFFFF");
  if (auto* f = _wspopup->getChildByName("txt2")) texts.styleLangText(f, 82, "0xFFFFFF");
  // Only the e-mail button is offered, moved to the pop-up's own centre line.
  if (auto* down = _wspopup->getChildByName("downBtn")) down->setVisible(false);
  rt::ListenOptions o;
  // These listeners hang on the pop-up's own scope, unlike the others here, which hang on m_scope.
  o.token = _wspopup->ownScope().token();
  if (auto* email = _wspopup->getChildByName("emailBtn")) {
    email->setX(0);
    email->addEventListener(rt::ev::CLICK, [this](rt::Event&) { Amazon_workSheet(); }, o);
  }
  if (auto* close = _wspopup->getChildByName("closeBtn"))
    close->addEventListener(rt::ev::CLICK, [this](rt::Event&) { close_workSheet(); }, o);
}

void GameSelection::fitPopupToWidth() {
  // The pop-up is drawn for 16:9: on a narrower screen its panel and close
  // button would run past the sides, so it shrinks about its centre to fit
  // the width, while its dim still covers the whole stage.
  const double W = m_shell._width, margin = 0.01 * W;
  double reach = 0;
  for (const char* name : {"panel", "closeBtn"})
    if (auto* o = _wspopup->getChildByName(name)) {
      const rt::Rect b = o->getBounds(&m_shell.stage());
      // The farthest distance from the stage's centre to either side of the parts. At W 1000 a
      // panel from -20 to 1020 gives 520 against a room of 490, so k is about 0.942.
      reach = std::max({reach, W / 2 - b.x, b.right() - W / 2});
    }
  const double room = W / 2 - margin;
  // The pop-up is only ever made smaller, never enlarged.
  if (reach <= room) return;
  const double k = room / reach;
  _wspopup->setScale(_wspopup->scaleX() * k);
  // The dim is a child and shrinks with the pop-up; dividing by k cancels that.
  if (auto* dim = _wspopup->getChildByName("dim")) dim->setScale(dim->scaleX() / k);
}

void GameSelection::Amazon_workSheet() {
  shell::playClickSound3();
  closePopup();
  // The page is only noted here, before the parental lock is put up; nothing is opened at this
  // point.
  m_shell.open_Url = bookStorePage(m_shell.localeID);
  m_shell.setParentalLock();
}

void GameSelection::close_workSheet() { closePopup(); }

std::string GameSelection::bookStorePage(const std::optional<std::string>& region) {
  static const char* const regions[] = {"US", "GB", "DE", "FR", "ES", "IT", "JP"};
  std::string chosen = "US";
  if (region)
    for (const char* r : regions)
      if (*region == r) chosen = r;
  // The region must match exactly: "GB" reads "books.storePages.GB", while "CA" or no region reads
  // the "US" entry.
  return rt::settings().text(std::string("books.storePages.") + chosen);
}

void GameSelection::closePopup() {
  // Callers need not check first: each screen build and each worksheet tap calls this whether or
  // not a pop-up is up.
  if (!_wspopup) return;
  takeOff(_wspopup);
}

}  // namespace shell
