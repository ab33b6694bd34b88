// The level selection screen of a category band: screens of fifteen level
// buttons in a vertical list, the header with the title and Reset, and the
// locked-level and reset-progress dialogs.
#include <algorithm>

#include "frames/programlist/ProgramListGame.h"
#include "shell/GameServices.h"
#include "platform/Log.h"
#include "platform/TextField.h"

namespace frames {
namespace {

rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

bool ProgramListGame::playable(int n) const {
  const int i = _base + n - 1;
  return m_levelsRead && n >= 1 && n <= numberOfLevels && i < static_cast<int>(m_levels.size()) &&
         m_levels[static_cast<size_t>(i)].valid;
}

void ProgramListGame::callSelectionScreen() {
  if (m_values.oneSelectionScreen) {
    callOneSelectionScreen();
    return;
  }
  if (!_mainMc || m_tornDown) return;
  const double W = _width, H = _height;
  _mainMc->gotoAndStop(2);
  if (_backBtn) _backBtn->setVisible(false);
  if (_homeBtn) _homeBtn->setVisible(true);
  // Shown again on the same frame (the level file has arrived), the screens
  // and the spacer stand in the list the first showing built: they go back
  // to the art clip before that list goes, or they would go with it.
  if (m_list.built()) {
    std::vector<rt::DisplayObject*> listed(SelectionArr.begin(), SelectionArr.end());
    listed.push_back(_mainMc->findPath("levelListContainer/levelList/fakeClip"));
    for (rt::DisplayObject* o : listed)
      if (o && o->parent() && o->parent() != _mainMc.get()) _mainMc->addChild(o->parent()->childPtr(o));
  }
  SelectionArr.clear();
  m_list.remove();

  if (auto* bg = part(_mainMc.get(), "bg")) {
    scalingheight(bg, 1.01);
    bg->setPos(W / 2, H / 2);
    if (bg->frameOfLabel(gametyp) > 0) bg->gotoAndStop(gametyp);
    coverUniformly(*bg, _mainMc.get(), W, H);
  }
  // As many screens as the band has whole groups of fifteen levels; a band
  // of fewer than fifteen levels has one.
  const int wanted = std::max(1, numberOfLevels / 15);
  for (int i = 0; i <= _mainMc->numChildren() && static_cast<int>(SelectionArr.size()) < wanted; ++i) {
    auto* page = childClip(_mainMc.get(), "selectionScreen" + std::to_string(i));
    if (!page) continue;
    scalingheight(page, 0.8);
    // On a narrow screen the screen of buttons keeps within its width.
    if (const double wide = shownBounds(*page, _mainMc.get()).width; wide > 0.98 * W)
      page->setScale(page->scaleX() * 0.98 * W / wide);
    page->setPos(W / 2, H / 2);
    SelectionArr.push_back(page);
  }
  // Screens the band does not use stay out of sight.
  for (int i = 0; i <= _mainMc->numChildren(); ++i)
    if (auto* page = childClip(_mainMc.get(), "selectionScreen" + std::to_string(i)))
      page->setVisible(std::find(SelectionArr.begin(), SelectionArr.end(), page) != SelectionArr.end());
  if (static_cast<int>(SelectionArr.size()) < wanted)
    rt::log("the art has " + std::to_string(SelectionArr.size()) + " level screens of the " + std::to_string(wanted) +
            " the band needs");
  for (size_t k = 0; k < SelectionArr.size(); ++k)
    for (int j = 1; j <= 15; ++j)
      if (auto* button = childClip(SelectionArr[k], "lvl" + std::to_string(j)))
        armLevelButton(button, j + 15 * static_cast<int>(k));

  m_list.build(*_mainMc, SelectionArr, part(_mainMc.get(), "fakeClip"), W, H, m_values.listTop, m_values.firstScreenY,
               0.25);
  if (!SelectionArr.empty() && m_values.scrollToFirstScreen) m_list.scrollToScreen(*SelectionArr.front());

  if (auto* header = part(_mainMc.get(), "gmeHeader")) {
    scalingheight(header, m_values.headerHeight);
    header->setPos(W / 2, 0);
    header->setMouseEnabled(false);
    header->setMouseChildren(false);
    if (auto* icon = childClip(header, "GameIcon"); icon && icon->frameOfLabel(gametyp) > 0) icon->gotoAndStop(gametyp);
    header->bringToFront();
    // The band is drawn over the top of the list: the list starts as far
    // down as the first row of buttons needs to stand clear below it.
    shell::ScrollController* scroller = m_list.scroller();
    auto* b1 = SelectionArr.empty() ? nullptr : childClip(SelectionArr.front(), "lvl1");
    auto over = [&] { return shownBounds(*header, _mainMc.get()).bottom() + 0.01 * H - b1->getBounds(_mainMc.get()).y; };
    if (scroller && b1 && over() > 0) scroller->scrollTo(0, scroller->position().y - over());
    // A list already at its top moves down as a whole.
    if (auto* list = _mainMc->getChildByName("levelListContainer"); list && b1 && over() > 0) list->setY(list->y() + over());
    // The list scrolls up only as far as its last row needs to come into
    // view, or its first row can go while it stays clear below the band:
    // further, rows would pass under the band (which lets taps through to
    // them), the home button and Reset, and show nothing new.
    auto* lastButton = SelectionArr.empty() ? nullptr : childClip(SelectionArr.back(), "lvl15");
    if (scroller && b1 && lastButton) {
      const double room = b1->getBounds(_mainMc.get()).y - (shownBounds(*header, _mainMc.get()).bottom() + 0.01 * H);
      const double need = lastButton->getBounds(_mainMc.get()).bottom() - H;
      const double reach = scroller->position().y + std::max({0.0, room, need});
      if (reach < scroller->maxPosition().y) scroller->setContentLength(0, H + reach);
    }
  }
  // The title starts at button 1's left edge, or right of the home button.
  double left = 0;
  if (!SelectionArr.empty())
    if (auto* b1 = childClip(SelectionArr.front(), "lvl1")) left = b1->getBounds(_mainMc.get()).x;
  const double homeRight = _homeBtn ? _homeBtn->x() + _homeBtn->width() : 0;
  if (auto* title = part(_mainMc.get(), "GameTitle")) {
    scalingheight(title, 0.13);
    title->setPos(homeRight > left ? homeRight + 10 : left, 10);
    if (auto* badge = part(title, "GameType")) {
      if (badge->frameOfLabel(gametyp) > 0) badge->gotoAndStop(gametyp);
      std::optional<std::string> colour;
      if (!color.empty()) colour = color;
      setText(badge->getChildByName("txt"), gtype.empty() ? std::string() : gameText(gtype), 30, colour);
    }
    setText(title->getChildByName("Nametxt"), gameText(m_values.gameName), 45, "0x545454");
    fitTitleBeforeIcon(*title, part(_mainMc.get(), "gmeHeader"));
    title->bringToFront();
  }
  armResetGame();
}

// On a narrow screen a long game name (Spanish at 4:3) would run into the
// header's icon in the middle: the title block shrinks to end clear of it.
void ProgramListGame::fitTitleBeforeIcon(rt::MovieClip& title, rt::MovieClip* header) {
  auto* icon = header ? part(header, "GameIcon") : nullptr;
  if (!icon || !icon->visible()) return;
  const double iconLeft = shownBounds(*icon, _mainMc.get()).x, left = title.getBounds(_mainMc.get()).x;
  double right = left;
  if (auto* badge = part(&title, "GameType")) right = std::max(right, shownBounds(*badge, _mainMc.get()).right());
  if (auto* name = dynamic_cast<rt::TextField*>(title.getChildByName("Nametxt"))) {
    double widest = 0;
    for (const auto& line : name->lines()) widest = std::max(widest, line.width);
    const rt::Rect box = name->localBounds();
    right = std::max(right, name->transformTo(_mainMc.get()).apply(box.x + 2 + widest, box.y).x);
  }
  const double end = iconLeft - 0.01 * _width;
  if (right <= end || end <= left) return;
  const double k = (end - left) / (right - left);
  title.setScale(title.scaleX() * k);
}

void ProgramListGame::armResetGame() {
  const double W = _width, H = _height;
  if (auto* reset = part(_mainMc.get(), "resetGame")) {
    scalingheight(reset, 0.05);
    reset->setPos(iphoneX ? W - 0.05 * W : W - 0.01 * W, 0.03 * H);
    setText(reset->getChildByName("txt"), gameText("Reset"), 22, "0x545454");
    reset->removeEventListener(rt::ev::CLICK, "rstPopup");
    reset->addEventListener(rt::ev::CLICK, [this](rt::Event&) { rstPopup(); }, {"rstPopup", false, gameToken()});
    reset->bringToFront();
  }
}

void ProgramListGame::armLevelButton(rt::MovieClip* button, int number) {
  m_pressShrink.arm(button, SCALE_DOWN, [] { shell::playClickSound2(); }, gameToken());
  setText(button->getChildByName("txt"), std::to_string(number), 60, "0x545454");
  // A level whose data is not valid stays locked; before the file is read
  // an open button waits for it (its tap does nothing yet).
  // Levels that cannot be played are passed over: they never keep a
  // readable level after them locked.
  int opened = m_progress.unlockedLevels();
  while (m_levelsRead && opened >= 1 && opened < number && !playable(opened)) ++opened;
  const bool open = number <= opened && (!m_levelsRead || playable(number));
  button->gotoAndStop(open ? 1 : 2);
  button->removeEventListener(rt::ev::CLICK, "levelTap");
  if (open) {
    button->addEventListener(rt::ev::CLICK, [this, number](rt::Event&) { startGame(number, true); },
                             {"levelTap", false, gameToken()});
  } else {
    const bool unreadable = m_levelsRead && !playable(number);
    button->addEventListener(rt::ev::CLICK, [this, unreadable](rt::Event&) { popUpFunction(unreadable); },
                             {"levelTap", false, gameToken()});
  }
}

void ProgramListGame::popUpFunction(bool unreadable) {
  showLockedDialog(part(_mainMc.get(), "dialog"), _width, _height, [this](const std::string& k) { return gameText(k); },
                   m_font, gameToken(), unreadable);
}

void ProgramListGame::rstPopup() {
  showResetPopup(part(_mainMc.get(), "resetPopup"), _width, _height,
                 [this](const std::string& k) { return gameText(k); }, m_font, gameToken(), [this] { resetLevels(); });
}

void ProgramListGame::resetLevels() {
  if (!m_progress.isOpen()) return;
  m_progress.clear();
  _stage.dispatchEvent(std::string("dispatchResetGame"));
}

// One screen, `selectionScreen`, holding the fifteen level buttons, the
// background, the header and the title, all at the screen's own scale; no
// list to scroll.
void ProgramListGame::callOneSelectionScreen() {
  if (!_mainMc || m_tornDown) return;
  _mainMc->gotoAndStop(2);
  if (_backBtn) _backBtn->setVisible(false);
  if (_homeBtn) _homeBtn->setVisible(true);
  SelectionArr.clear();
  m_list.remove();
  auto* screen = childClip(_mainMc.get(), "selectionScreen");
  if (!screen) {
    rt::log("the art has no selectionScreen; no level can be chosen");
    return;
  }
  SelectionArr.push_back(screen);
  for (int i = 1; i <= 15; ++i)
    if (auto* b = childClip(screen, "lvl" + std::to_string(i))) b->setVisible(false);
  // The unlock rule: a current level ahead of the open ones opens now.
  m_progress.catchUp();
  for (int i = 1; i <= std::min(numberOfLevels, 15); ++i)
    if (auto* b = childClip(screen, "lvl" + std::to_string(i))) {
      b->setVisible(true);
      armLevelButton(b, i);
    }
  scalingheight(screen, 1.01);
  screen->setPos(_width / 2, _height / 2);
  for (rt::MovieClip* labelled : {childClip(part(screen, "GameTitle"), "GameType"),
                                  childClip(part(screen, "gmeHeader"), "GameIcon"), childClip(screen, "bg")})
    if (labelled && labelled->frameOfLabel(gametyp) > 0) labelled->gotoAndStop(gametyp);
  // The screen's own background reaches the stage's edges at every shape.
  if (auto* bg = childClip(screen, "bg")) coverUniformly(*bg, _mainMc.get(), _width, _height);
  if (auto* title = part(screen, "GameTitle")) {
    if (auto* badge = part(title, "GameType")) {
      std::optional<std::string> colour;
      if (!color.empty()) colour = color;
      setText(badge->getChildByName("txt"), gtype.empty() ? std::string() : gameText(gtype), 30, colour);
    }
    setText(title->getChildByName("Nametxt"), gameText(m_values.gameName), 45, "0x545454");
    // The title starts at button 1's left edge, or 10 of the screen's units
    // right of the home button where that reaches further.
    double left = title->x();
    if (auto* b1 = childClip(screen, "lvl1")) left = b1->getBounds(screen).x;
    if (_homeBtn) {
      const rt::Rect home = _homeBtn->getBounds(nullptr);
      const double homeRight = screen->globalToLocal({home.x + home.width, home.y}).x;
      if (homeRight > left) left = homeRight + 10;
    }
    title->setX(left);
    fitTitleBeforeIcon(*title, part(screen, "gmeHeader"));
  }
  armResetGame();
}

}  // namespace frames
