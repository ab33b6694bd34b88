// The plain games' level selection screen: the selection screens of fifteen
// buttons in a vertical list, the header with the titles and Reset, the
// press-shrink of the buttons and the locked-level and reset dialogs.
#include <algorithm>

#include "frames/common/FrameText.h"
#include "frames/common/SelectionScreen.h"
#include "frames/plain/PlainGame.h"
#include "shell/GameServices.h"
#include "platform/Log.h"

namespace frames::plain {

void PlainGame::call_ShiftSelScreen() {
  if (!_mc || m_tornDown) return;
  const double W = _width, H = _height;
  _mc->gotoAndStop(1);
  if (backBtn) backBtn->setVisible(false);
  if (_bt) _bt->setVisible(true);
  SelectionArr.clear();
  m_list.remove();

  if (auto* bg = mcPart("bg")) {
    coverScreen(bg, 1.01, W, H);
    if (!gametyp.empty()) bg->gotoAndStop(gametyp);
  }
  for (int n = 0; n <= _mc->numChildren(); ++n) {
    auto* screen = dynamic_cast<rt::MovieClip*>(_mc->getChildByName("selectionScreen" + std::to_string(n)));
    if (!screen) continue;
    scalingheight(screen, 0.8);
    screen->setX(W / 2);
    SelectionArr.push_back(screen);
  }
  const std::vector<int> opened = openPastUnplayable(
      m_progress->unlockedLevels, 15, [this](int screen, int j) { return playable(j + 15 * screen - 1); });
  for (size_t i = 0; i < SelectionArr.size(); ++i) {
    for (int j = 1; j <= 15; ++j) {
      auto* button = dynamic_cast<rt::MovieClip*>(SelectionArr[i]->getChildByName("lvl" + std::to_string(j)));
      if (!button) continue;
      const int screen = static_cast<int>(i);
      const int index = j + 15 * screen - 1;
      if (m_values.clickSounds) m_pressShrink.arm(button, SCALE_DOWN, [] { shell::playClickSound2(); }, gameToken());
      setText(button->getChildByName("txt"), std::to_string(index + 1), 60, "0x545454");
      // A level the file lacks, or cannot play, stays locked whatever the record says.
      const bool open = i < opened.size() && j <= opened[i] && playable(index);
      button->gotoAndStop(open ? 1 : 2);
      button->removeEventListener(rt::ev::CLICK, "levelTap");
      if (open) {
        button->addEventListener(rt::ev::CLICK, [this, screen, j](rt::Event&) { startGame(std::make_pair(screen + 1, j)); },
                                 {"levelTap", false, gameToken()});
      } else {
        const bool unreadable = m_levelsRead && !playable(index);
        button->addEventListener(rt::ev::CLICK, [this, unreadable](rt::Event&) { popUpFunction(unreadable); },
                                 {"levelTap", false, gameToken()});
      }
    }
  }
  if (SelectionArr.empty()) rt::log("the art has no selection screens (selectionScreen1..)");

  // The list: an invisible rectangle below the header catches the drags and
  // holds the scrolled content, the screens stacked with a tenth overlap.
  const PlainValues::Selection& at = m_values.selection;
  m_list.build(*_mc, SelectionArr, mcPart("fakeClip"), W, H, at.top, at.firstY, at.spacerY);
  if (!SelectionArr.empty()) {
    const rt::MovieClip& saved = *SelectionArr[std::clamp(curSelction, 0, static_cast<int>(SelectionArr.size()) - 1)];
    if (at.scrollBack) {
      m_list.scrollToScreen(saved, *at.scrollBack);
    } else {
      m_list.scrollToScreenBounds(saved, at.scrolledTopBelow * H);
    }
  }

  double firstLeft = 0;
  if (!SelectionArr.empty())
    if (auto* b1 = SelectionArr.front()->getChildByName("lvl1")) firstLeft = b1->getBounds(_mc.get()).x;
  // On a narrow screen the first button lies left of the home button: the
  // title then keeps a gap from it that grows with the screen.
  const double homeRight = _bt ? _bt->x() + _bt->width() + std::max(10.0, 0.025 * W) : 10;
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
      const std::string& key = m_values.categoryTitleKey.empty() ? gtype : m_values.categoryTitleKey;
      setText(badge->getChildByName("txt"), gameText(key), 30, color.empty() ? "0x545454" : color);
    }
    setText(title->getChildByName("Nametxt"), gameText(m_values.gameName), 45, "0x545454");
    toFront(title);
  }
  if (auto* reset = mcPart("resetGame")) {
    scalingheight(reset, 0.05);
    reset->setPos(W - (iphoneX ? at.resetInsetNotched : at.resetInset) * W, 0.03 * H);
    setText(reset->getChildByName("txt"), gameText("Reset"), 22, "0x545454");
    reset->addEventListener(rt::ev::CLICK, [this](rt::Event&) { rstPopup(); }, {"rstPopup", false, gameToken()});
    toFront(reset);
  }
}

void PlainGame::popUpFunction(bool unreadable) {
  showLockedDialog(mcPart("dialog"), _width, _height, [this](const std::string& k) { return gameText(k); }, gameFont(),
                   gameToken(), unreadable);
}

void PlainGame::rstPopup() {
  // Only the confirmation shows; nothing is cleared before its OK.
  showResetPopup(mcPart("resetPopup"), _width, _height, [this](const std::string& k) { return gameText(k); },
                 gameFont(), gameToken(), [this] { resetLevels(); });
}

void PlainGame::resetLevels() {
  if (auto* rp = dynamic_cast<rt::MovieClip*>(_mc->getChildByName("resetPopup")))
    if (auto* done = rp->getChildByName("OK")) done->removeEventListener(rt::ev::CLICK, "resetLevels");
  m_progress->clear();
  _stage.dispatchEvent(std::string("dispatchResetGame"));
}

}  // namespace frames::plain
