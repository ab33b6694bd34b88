// The level selection screen of a category band: screens of fifteen level
// buttons in a vertical list, the header with the title and Reset, and the
// locked-level and reset-progress dialogs.
#include <algorithm>

#include "frames/programlist/ProgramListGame.h"
#include "frames/programlist/ShellUses.h"
#include "platform/Log.h"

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
  if (!_mainMc || m_tornDown) return;
  const double W = _width, H = _height;
  _mainMc->gotoAndStop(2);
  if (_backBtn) _backBtn->setVisible(false);
  if (_homeBtn) _homeBtn->setVisible(true);
  SelectionArr.clear();
  m_scroller.reset();
  if (m_listContainer && m_listContainer->parent()) m_listContainer->parent()->removeChild(m_listContainer.get());
  m_listContainer.reset();
  m_listContent.reset();

  if (auto* bg = part(_mainMc.get(), "bg")) {
    scalingheight(bg, 1.01);
    bg->setPos(W / 2, H / 2);
    if (bg->frameOfLabel(gametyp) > 0) bg->gotoAndStop(gametyp);
  }
  // As many screens as the band has whole groups of fifteen levels.
  const int wanted = numberOfLevels / 15;
  for (int i = 0; i <= _mainMc->numChildren() && static_cast<int>(SelectionArr.size()) < wanted; ++i) {
    auto* page = childClip(_mainMc.get(), "selectionScreen" + std::to_string(i));
    if (!page) continue;
    scalingheight(page, 0.8);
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

  // The list: the screens stacked in a content clip inside a transparent
  // container that takes the drags, the spacer under the last screen.
  m_listContent = std::make_shared<rt::Container>();
  m_listContent->setName("levelList");
  m_listContainer = std::make_shared<rt::Container>();
  m_listContainer->setName("levelListContainer");
  m_listContainer->graphics().beginFill(0x000000, 0);
  m_listContainer->graphics().drawRect(0, 0, W, H);
  m_listContainer->graphics().endFill();
  m_listContainer->setPos(0, 0.17 * H);
  _mainMc->addChild(m_listContainer);
  m_listContainer->addChild(m_listContent);
  for (size_t k = 0; k < SelectionArr.size(); ++k) {
    rt::MovieClip* page = SelectionArr[k];
    m_listContent->addChild(_mainMc->childPtr(page));
    page->setY(0.45 * H + static_cast<double>(k) * 0.9 * page->height());
  }
  if (auto* fake = part(_mainMc.get(), "fakeClip")) {
    const double firstH = SelectionArr.empty() ? 0 : SelectionArr.front()->height();
    fake->setPos(W / 2, 0.25 * H + static_cast<double>(SelectionArr.size()) * 0.9 * firstH);
    m_listContent->addChild(_mainMc->childPtr(fake));
  }
  m_scroller = std::make_unique<shell::ScrollController>(m_listContainer.get(), m_listContent.get(), false, true,
                                                         rt::Rect{0, 0, W, H});
  if (!SelectionArr.empty()) m_scroller->scrollTo(0, SelectionArr.front()->y() - SelectionArr.front()->height() / 2);

  if (auto* header = part(_mainMc.get(), "gmeHeader")) {
    scalingheight(header, 0.22);
    header->setPos(W / 2, 0);
    header->setMouseEnabled(false);
    header->setMouseChildren(false);
    if (auto* icon = childClip(header, "GameIcon"); icon && icon->frameOfLabel(gametyp) > 0) icon->gotoAndStop(gametyp);
    bringToFront(header);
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
    bringToFront(title);
  }
  if (auto* reset = part(_mainMc.get(), "resetGame")) {
    scalingheight(reset, 0.05);
    reset->setPos(iphoneX ? W - 0.05 * W : W - 0.01 * W, 0.03 * H);
    setText(reset->getChildByName("txt"), gameText("Reset"), 22, "0x545454");
    reset->removeEventListener(rt::ev::CLICK, "rstPopup");
    reset->addEventListener(rt::ev::CLICK, [this](rt::Event&) { rstPopup(); }, {"rstPopup", false, gameToken()});
    bringToFront(reset);
  }
}

void ProgramListGame::armLevelButton(rt::MovieClip* button, int number) {
  button->removeEventListener(rt::ev::MOUSE_DOWN, "onMouseDown");
  button->addEventListener(rt::ev::MOUSE_DOWN, [this, button](rt::Event&) { onMouseDown(button); },
                           {"onMouseDown", false, gameToken()});
  setText(button->getChildByName("txt"), std::to_string(number), 60, "0x545454");
  // A level whose data is not valid stays locked; before the file is read
  // an open button waits for it (its tap does nothing yet).
  const bool open = number <= m_progress.unlockedLevels() && (!m_levelsRead || playable(number));
  button->gotoAndStop(open ? 1 : 2);
  button->removeEventListener(rt::ev::CLICK, "levelTap");
  if (open) {
    button->addEventListener(rt::ev::CLICK, [this, number](rt::Event&) { startGame(number, true); },
                             {"levelTap", false, gameToken()});
  } else {
    button->addEventListener(rt::ev::CLICK, [this](rt::Event&) { popUpFunction(); }, {"levelTap", false, gameToken()});
  }
}

void ProgramListGame::onMouseDown(rt::MovieClip* button) {
  ButtonScaleX = button->scaleX();
  ButtonScaleY = button->scaleY();
  plshell::playLevelButtonClick();
  button->setScale(SCALE_DOWN);
  button->removeEventListener(rt::ev::ROLL_OUT, "onMouseUp");
  button->addEventListener(rt::ev::ROLL_OUT, [this, button](rt::Event&) { onMouseUp(button); },
                           {"onMouseUp", false, gameToken()});
}

void ProgramListGame::onMouseUp(rt::MovieClip* button) {
  button->removeEventListener(rt::ev::ROLL_OUT, "onMouseUp");
  button->setScaleX(ButtonScaleX);
  button->setScaleY(ButtonScaleY);
}

void ProgramListGame::popUpFunction() {
  auto* d = part(_mainMc.get(), "dialog");
  if (!d) return;
  bringToFront(d);
  d->setVisible(true);
  scalingheight(d, 1.01);
  d->setPos(_width / 2, _height / 2);
  setText(d->findPath("popUP/txt"), gameText("Clear previous levels to unlock this level"), 50, "0x545454");
  d->removeEventListener(rt::ev::CLICK, "closeDialog");
  d->addEventListener(rt::ev::CLICK, [d](rt::Event&) {
    d->setVisible(false);
    d->removeEventListener(rt::ev::CLICK, "closeDialog");
  }, {"closeDialog", false, gameToken()});
}

void ProgramListGame::rstPopup() {
  auto* rp = part(_mainMc.get(), "resetPopup");
  if (!rp) return;
  scalingheight(rp, 1.01);
  rp->setPos(_width / 2, _height / 2);
  rp->setVisible(true);
  rp->gotoAndStop(1);
  setText(rp->findPath("popUP/txt1"), gameText("Do you want to reset all the levels ?"), 55, "0x545454");
  bringToFront(rp);
  auto* ok = part(rp, "Okbtn");
  auto* cancel = part(rp, "cancelbtn");
  auto unbind = [ok, cancel] {
    if (ok) ok->removeEventListener(rt::ev::CLICK, "Okbtn");
    if (cancel) cancel->removeEventListener(rt::ev::CLICK, "cancelbtn");
  };
  unbind();
  if (cancel)
    cancel->addEventListener(rt::ev::CLICK, [rp, unbind](rt::Event&) {
      unbind();
      rp->setVisible(false);
    }, {"cancelbtn", false, gameToken()});
  if (ok)
    ok->addEventListener(rt::ev::CLICK, [this, rp, unbind](rt::Event&) {
      unbind();
      rp->gotoAndStop(2);
      setText(rp->findPath("popUP/txt2"), gameText("All levels of this game have been reset."), 55, "0x545454");
      if (auto* done = part(rp, "OK"))
        done->addEventListener(rt::ev::CLICK, [this](rt::Event&) { resetLevels(); }, {"resetLevels", false, gameToken()});
    }, {"Okbtn", false, gameToken()});
}

void ProgramListGame::resetLevels() {
  if (auto* rp = childClip(_mainMc.get(), "resetPopup"))
    if (auto* done = childClip(rp, "OK")) done->removeEventListener(rt::ev::CLICK, "resetLevels");
  if (!m_progress.isOpen()) return;
  m_progress.clear();
  _stage.dispatchEvent(std::string("dispatchResetGame"));
}

}  // namespace frames
