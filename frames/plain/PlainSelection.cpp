// The plain games' level selection screen: the selection screens of fifteen
// buttons in a vertical list, the header with the titles and Reset, the
// press-shrink of the buttons and the locked-level and reset dialogs.
#include <algorithm>

#include "frames/plain/PlainGame.h"
#include "frames/plain/ShellBridge.h"
#include "platform/Log.h"

namespace frames::plain {

void PlainGame::call_ShiftSelScreen() {
  if (!_mc || m_tornDown) return;
  const double W = _width, H = _height;
  _mc->gotoAndStop(1);
  if (backBtn) backBtn->setVisible(false);
  if (_bt) _bt->setVisible(true);
  SelectionArr.clear();
  _scrollSelection.reset();
  if (containerSelection && containerSelection->parent()) containerSelection->parent()->removeChild(containerSelection.get());

  if (auto* bg = mcPart("bg")) {
    scalingheight(bg, 1.01);
    bg->setPos(W / 2, H / 2);
    if (!gametyp.empty()) bg->gotoAndStop(gametyp);
  }
  for (int n = 0; n <= _mc->numChildren(); ++n) {
    auto* screen = dynamic_cast<rt::MovieClip*>(_mc->getChildByName("selectionScreen" + std::to_string(n)));
    if (!screen) continue;
    scalingheight(screen, 0.8);
    screen->setX(W / 2);
    SelectionArr.push_back(screen);
  }
  for (size_t i = 0; i < SelectionArr.size(); ++i) {
    for (int j = 1; j <= 15; ++j) {
      auto* button = dynamic_cast<rt::MovieClip*>(SelectionArr[i]->getChildByName("lvl" + std::to_string(j)));
      if (!button) continue;
      const int screen = static_cast<int>(i);
      const int index = j + 15 * screen - 1;
      button->addEventListener(rt::ev::MOUSE_DOWN, [this, button](rt::Event&) { onMouseDown(button); },
                               {"onMouseDown", false, gameToken()});
      setText(button->getChildByName("txt"), std::to_string(index + 1), 60, "0x545454");
      // A level the file lacks, or cannot play, stays locked whatever the record says.
      const bool open = j <= m_progress->openButtons(screen) && playable(index);
      button->gotoAndStop(open ? 1 : 2);
      button->removeEventListener(rt::ev::CLICK, "levelTap");
      if (open) {
        button->addEventListener(rt::ev::CLICK, [this, screen, j](rt::Event&) { startGame(std::make_pair(screen + 1, j)); },
                                 {"levelTap", false, gameToken()});
      } else {
        button->addEventListener(rt::ev::CLICK, [this](rt::Event&) { popUpFunction(); }, {"levelTap", false, gameToken()});
      }
    }
  }
  if (SelectionArr.empty()) rt::log("the art has no selection screens (selectionScreen1..)");

  // The list: an invisible rectangle below the header catches the drags and
  // holds the scrolled content, the screens stacked with a tenth overlap.
  content = std::make_shared<rt::Container>();
  content->setName("content");
  containerSelection = std::make_shared<rt::Container>();
  containerSelection->setName("containerSelection");
  containerSelection->graphics().beginFill(0x000000, 0);
  containerSelection->graphics().drawRect(0, 0, W, H);
  containerSelection->graphics().endFill();
  containerSelection->setPos(0, 0.17 * H);
  _mc->addChild(containerSelection);
  containerSelection->addChild(content);
  for (size_t i = 0; i < SelectionArr.size(); ++i) {
    rt::MovieClip* screen = SelectionArr[i];
    content->addChild(_mc->childPtr(screen));
    screen->setY(0.45 * H + static_cast<double>(i) * 0.9 * screen->height());
  }
  if (auto* fake = mcPart("fakeClip")) {
    const double h = SelectionArr.empty() ? 0 : SelectionArr.front()->height();
    fake->setPos(W / 2, 0.3 * H + static_cast<double>(SelectionArr.size()) * 0.9 * h);
    content->addChild(_mc->childPtr(fake));
  }
  _scrollSelection = std::make_unique<shell::ScrollController>(containerSelection.get(), content.get(), false, true,
                                                               rt::Rect{0, 0, W, H});
  if (!SelectionArr.empty()) {
    const int sel = std::clamp(curSelction, 0, static_cast<int>(SelectionArr.size()) - 1);
    const rt::MovieClip* screen = SelectionArr[sel];
    _scrollSelection->scrollTo(0, screen->getBounds(content.get()).y);
  }

  double firstLeft = 0;
  if (!SelectionArr.empty())
    if (auto* b1 = SelectionArr.front()->getChildByName("lvl1")) firstLeft = b1->getBounds(_mc.get()).x;
  const double homeRight = _bt ? _bt->x() + _bt->width() + 10 : 10;
  if (auto* header = mcPart("gmeHeader")) {
    scalingheight(header, 0.22);
    header->setPos(W / 2, 0);
    header->setMouseEnabled(false);
    header->setMouseChildren(false);
    toFront(header);
  }
  if (auto* title = mcPart("GameTitle")) {
    scalingheight(title, 0.13);
    title->setPos(std::max(homeRight, firstLeft), 10);
    if (auto* badge = part(title, "GameType")) {
      if (!gametyp.empty()) badge->gotoAndStop(gametyp);
      setText(badge->getChildByName("txt"), gameText(gtype), 30, color.empty() ? "0x545454" : color);
    }
    setText(title->getChildByName("Nametxt"), gameText(m_values.gameName), 45, "0x545454");
    toFront(title);
  }
  if (auto* reset = mcPart("resetGame")) {
    scalingheight(reset, 0.05);
    reset->setPos(0.99 * W, 0.03 * H);
    setText(reset->getChildByName("txt"), gameText("Reset"), 22, "0x545454");
    reset->addEventListener(rt::ev::CLICK, [this](rt::Event&) { rstPopup(); }, {"rstPopup", false, gameToken()});
    toFront(reset);
  }
}

void PlainGame::onMouseDown(rt::MovieClip* button) {
  if (!m_values.clickSounds) return;
  ButtonScaleX = button->scaleX();
  ButtonScaleY = button->scaleY();
  playLevelClick();
  button->setScale(SCALE_DOWN);
  button->addEventListener(rt::ev::ROLL_OUT, [this, button](rt::Event&) { onMouseUp(button); },
                           {"onMouseUp", false, gameToken()});
}

void PlainGame::onMouseUp(rt::MovieClip* button) {
  button->removeEventListener(rt::ev::ROLL_OUT, "onMouseUp");
  button->setScaleX(ButtonScaleX);
  button->setScaleY(ButtonScaleY);
}

void PlainGame::popUpFunction() {
  auto* d = mcPart("dialog");
  if (!d) return;
  d->setVisible(true);
  scalingheight(d, 1.01);
  d->setPos(_width / 2, _height / 2);
  toFront(d);
  setText(d->findPath("popUP/txt"), gameText("Clear previous levels to unlock this level"), 50, "0x545454");
  d->addEventListener(rt::ev::CLICK, [d](rt::Event&) {
    d->setVisible(false);
    d->removeEventListener(rt::ev::CLICK, "closeDialog");
  }, {"closeDialog", false, gameToken()});
}

void PlainGame::rstPopup() {
  auto* rp = mcPart("resetPopup");
  if (!rp) return;
  rp->gotoAndStop(1);
  rp->setVisible(true);
  scalingheight(rp, 1.01);
  rp->setPos(_width / 2, _height / 2);
  toFront(rp);
  setText(rp->findPath("popUP/txt1"), gameText("Do you want to reset all the levels ?"), 55, "0x545454");
  if (auto* cancel = part(rp, "cancelbtn"))
    cancel->addEventListener(rt::ev::CLICK, [rp](rt::Event&) { rp->setVisible(false); }, {"cancelbtn", false, gameToken()});
  if (auto* ok = part(rp, "Okbtn"))
    ok->addEventListener(rt::ev::CLICK, [this, rp](rt::Event&) {
      // Only the confirmation shows; nothing is cleared before its OK.
      rp->gotoAndStop(2);
      setText(rp->findPath("popUP/txt2"), gameText("All levels of this game have been reset."), 55, "0x545454");
      if (auto* done = part(rp, "OK"))
        done->addEventListener(rt::ev::CLICK, [this](rt::Event&) { resetLevels(); }, {"resetLevels", false, gameToken()});
    }, {"Okbtn", false, gameToken()});
}

void PlainGame::resetLevels() {
  if (auto* rp = dynamic_cast<rt::MovieClip*>(_mc->getChildByName("resetPopup")))
    if (auto* done = rp->getChildByName("OK")) done->removeEventListener(rt::ev::CLICK, "resetLevels");
  m_progress->clear();
  _stage.dispatchEvent(std::string("dispatchResetGame"));
}

}  // namespace frames::plain
