// The level selection screen: stacked pages of fifteen level buttons in a
// vertical list, the header with the title and Reset, and the locked-level
// and reset-progress dialogs.
#include <algorithm>

#include "frames/common/SelectionScreen.h"
#include "frames/sequence/SequenceGame.h"
#include "platform/Log.h"
#include "platform/TextField.h"
#include "shell/GameServices.h"

namespace frames {
namespace {

rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

bool SequenceGame::playable(int levelIndex) const {
  return levelIndex >= 0 && levelIndex < numberOfLevels && levelIndex < static_cast<int>(m_levels.size()) &&
         m_levels[levelIndex].valid;
}

void SequenceGame::call_ShiftSelScreen() {
  if (!_mainMc || m_tornDown) return;
  const double W = _width, H = _height;
  // Frame 1; the shell's home button is the way out.
  _mainMc->gotoAndStop(1);
  if (backBtn) backBtn->setVisible(false);
  if (homeBtn) homeBtn->setVisible(true);
  SelectionArr.clear();
  m_list.remove();

  // The background of the category.
  if (auto* bg = part(_mainMc.get(), "bg")) {
    scalingheight(bg, 1.01);
    bg->setPos(W / 2, H / 2);
    if (!gametyp.empty()) bg->gotoAndStop(gametyp);
  }

  // The pages in number order, their buttons open or locked.
  for (int n = 0; n <= _mainMc->numChildren(); ++n) {
    auto* page = childClip(_mainMc.get(), "selectionScreen" + std::to_string(n));
    if (!page) continue;
    scalingheight(page, 0.8);
    page->setPos(W / 2, H / 2);
    SelectionArr.push_back(page);
  }
  m_openButtons = openPastUnplayable(m_progress.unlockedLevels, kLevelsPerPage, [this](int page, int position) {
    return playable(page * kLevelsPerPage + position - 1);
  });
  for (size_t i = 0; i < SelectionArr.size(); ++i) {
    rt::MovieClip* page = SelectionArr[i];
    for (int j = 1; j <= kLevelsPerPage; ++j)
      if (auto* button = childClip(page, "lvl" + std::to_string(j))) armLevelButton(button, static_cast<int>(i) + 1, j);
    page->setX(W / 2);
  }
  if (SelectionArr.empty()) rt::log("the art has no level pages (selectionScreen1..)");
  m_pageCount = static_cast<int>(SelectionArr.size());

  // The list: the pages stacked, then the spacer under the last page;
  // scrolled at once so that the page of the level last started stands at the top.
  auto* fake = part(_mainMc.get(), "fakeClip");
  if (fake) m_fakeClip = _mainMc->childPtr(fake);
  m_list.build(*_mainMc, SelectionArr, fake, W, H, m_values.layout.listTop, 0.45, 0.3,
               m_values.layout.verticalScroll);
  if (!SelectionArr.empty())
    m_list.scrollToScreen(*SelectionArr[std::clamp(m_progress.curSelction, 0, static_cast<int>(SelectionArr.size()) - 1)]);

  // Where the title starts: at button 1's left edge, or right of the home button.
  double x0 = 0;
  if (!SelectionArr.empty())
    if (auto* b1 = childClip(SelectionArr.front(), "lvl1")) {
      const rt::Point g = SelectionArr.front()->localToGlobal({b1->x() - b1->width() / 2, b1->y()});
      x0 = _mainMc->globalToLocal(g).x;
    }
  const double xh = homeBtn ? homeBtn->x() + homeBtn->width() : 0;

  // The header over the list, blind to presses.
  if (auto* header = part(_mainMc.get(), "gmeHeader")) {
    scalingheight(header, 0.22);
    header->setPos(W / 2, 0);
    header->setMouseEnabled(false);
    header->setMouseChildren(false);
    header->bringToFront();
  }
  // The title block: the category badge and the game's name.
  if (auto* title = part(_mainMc.get(), "GameTitle")) {
    scalingheight(title, 0.13);
    title->setY(10);
    title->setX(xh > x0 ? xh + 10 : x0);
    if (auto* badge = part(title, "GameType")) {
      if (!gametyp.empty()) badge->gotoAndStop(gametyp);
      std::optional<std::string> colour;
      if (!color.empty()) colour = color;
      setText(badge->getChildByName("txt"), gameText(gtype), 30, colour);
    }
    setText(title->getChildByName("Nametxt"), gameText(m_values.gameName), 45, "0x545454");
    title->bringToFront();
  }
  // The Reset button at the top right.
  if (auto* reset = part(_mainMc.get(), "resetGame")) {
    scalingheight(reset, 0.05);
    reset->setPos(iphoneX ? W - 0.05 * W : W - 0.01 * W, 0.03 * H);
    setText(reset->getChildByName("txt"), gameText("Reset"), 22, "0x545454");
    reset->addEventListener(rt::ev::CLICK, [this](rt::Event&) { rstPopup(); }, {"rstPopup", false, gameToken()});
    reset->bringToFront();
  }
}

void SequenceGame::armLevelButton(rt::MovieClip* button, int page, int position) {
  const int number = position + kLevelsPerPage * (page - 1);
  m_pressShrink.arm(button, SCALE_DOWN, [] { shell::playClickSound2(); }, gameToken());
  setText(button->getChildByName("txt"), std::to_string(number), 60, "0x545454");
  const int opened = page >= 1 && page <= static_cast<int>(m_openButtons.size()) ? m_openButtons[page - 1] : 0;
  const bool open = position <= opened && playable(number - 1);
  button->gotoAndStop(open ? 1 : 2);
  button->removeEventListener(rt::ev::CLICK, "levelTap");
  if (open) {
    button->addEventListener(rt::ev::CLICK, [this, page, position](rt::Event&) {
      setGame(std::make_pair(page, position), false);
    }, {"levelTap", false, gameToken()});
  } else if (m_levelsRead && !playable(number - 1)) {
    button->addEventListener(rt::ev::CLICK, [this](rt::Event&) { popUpFunction(true); },
                             {"levelTap", false, gameToken()});
  } else {
    button->addEventListener(rt::ev::CLICK, [this](rt::Event&) { popUpFunction(); }, {"levelTap", false, gameToken()});
  }
}

void SequenceGame::popUpFunction(bool damaged) {
  auto* dialog = part(_mainMc.get(), "dialog");
  showLockedDialog(dialog, _width, _height, [this](const std::string& k) { return gameText(k); }, gameFont(),
                   gameToken(), damaged);
  if (dialog && !m_values.sounds.lockedClose.empty())
    dialog->addEventListener(rt::ev::CLICK, [this, dialog](rt::Event&) {
      dialog->removeEventListener(rt::ev::CLICK, "lockedClose");
      tutSndChannel.play(m_values.sounds.lockedClose, gameToken());
    }, {"lockedClose", false, gameToken()});
}

void SequenceGame::rstPopup() {
  // Only the confirmation shows; nothing is cleared before its OK.
  showResetPopup(part(_mainMc.get(), "resetPopup"), _width, _height,
                 [this](const std::string& k) { return gameText(k); }, gameFont(), gameToken(), [this] { resetLevels(); });
}

void SequenceGame::resetLevels() {
  if (auto* rp = childClip(_mainMc.get(), "resetPopup"))
    if (auto* done = childClip(rp, "OK")) done->removeEventListener(rt::ev::CLICK, "resetLevels");
  m_progress.clear();
  _stage.dispatchEvent(std::string("dispatchResetGame"));
}

}  // namespace frames
