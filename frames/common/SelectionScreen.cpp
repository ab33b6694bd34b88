/*
 * Builds the scrolling level list and runs the popups and button presses of a selection screen.
 * LevelList moves the screens out of the main container into its own scrolled content, and its
 * scroll calls do nothing while no list is built. The popups bind their click listeners when shown
 * and unbind them when used, under fixed names, so showing one again does not stack handlers.
 * measuredScreen and openPastUnplayable stand apart: they work out the landscape size and the
 * levels that are open.
 */
#include "frames/common/SelectionScreen.h"

#include <utility>

#include "platform/Device.h"

namespace frames {
namespace {

rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

void showCentred(rt::MovieClip* clip, double W, double H) {
  clip->bringToFront();
  clip->setVisible(true);
  // A hundredth taller than the screen: 606 for an H of 600. The width follows the clip's aspect,
  // so it may not reach the sides.
  fitToHeight(clip, 1.01, H);
  clip->setPos(W / 2, H / 2);
}

}  // namespace

void LevelList::build(rt::Container& main, const std::vector<rt::MovieClip*>& screens, rt::DisplayObject* spacer,
                      double W, double H, double top, double firstY, double spacerY, bool vertical) {
  // Takes down an earlier list first, so a second build does not leave two containers on the
  // display.
  remove();
  m_content = std::make_shared<rt::Container>();
  m_content->setName(m_contentName);
  m_container = std::make_shared<rt::Container>();
  m_container->setName(m_containerName);
  // A fully transparent rectangle gives the container the whole screen's extent, also where no
  // level screen lies.
  m_container->graphics().beginFill(0x000000, 0);
  m_container->graphics().drawRect(0, 0, W, H);
  m_container->graphics().endFill();
  m_container->setPos(0, top * H);
  main.addChild(m_container);
  m_container->addChild(m_content);
  for (size_t k = 0; k < screens.size(); ++k) {
    // childPtr looks the screen up among the children of `main`, so each screen must still be
    // there when build is called.
    m_content->addChild(main.childPtr(screens[k]));
    // Each step is 0.9 of a screen's height, so neighbours overlap by a tenth. With H 600, firstY
    // 0.1 and screens 600 high, the tops are at 60, 600 and 1140.
    screens[k]->setY(firstY * H + static_cast<double>(k) * 0.9 * screens[k]->height());
  }
  if (spacer) {
    const double firstH = screens.empty() ? 0 : screens.front()->height();
    // Placed as if it were the next screen in the row, counted with the first screen's height;
    // with no screens only spacerY counts.
    spacer->setPos(W / 2, spacerY * H + static_cast<double>(screens.size()) * 0.9 * firstH);
    if (auto owned = main.childPtr(spacer)) m_content->addChild(owned);
  }
  m_scroller = std::make_unique<shell::ScrollController>(m_container.get(), m_content.get(), false, vertical,
                                                         rt::Rect{0, 0, W, H});
}

void LevelList::scrollToScreen(const rt::MovieClip& screen) { scrollToScreen(screen, 0.5); }

void LevelList::scrollToScreen(const rt::MovieClip& screen, double share) {
  // For a screen at y 600 with height 600, a share of 0.5 asks for 300, half a screen before its
  // own position.
  if (m_scroller) m_scroller->scrollTo(0, screen.y() - share * screen.height());
}

void LevelList::scrollToScreenBounds(const rt::MovieClip& screen, double below) {
  // Uses the top of what the screen draws, measured in the content's coordinates, which can differ
  // from its y when the registration point is not at the top.
  if (m_scroller) m_scroller->scrollTo(0, screen.getBounds(m_content.get()).y - below);
}

void LevelList::remove() {
  // The scroller was given raw pointers to both containers, so it goes before they are released.
  m_scroller.reset();
  if (m_container && m_container->parent()) m_container->parent()->removeChild(m_container.get());
  m_container.reset();
  m_content.reset();
}

// The listeners hold `this` and `button` as plain pointers, so both must outlive them. Arming a
// button again replaces its press handler.
void PressShrink::arm(rt::MovieClip* button, double scale, std::function<void()> onPress, rt::Token token) {
  button->removeEventListener(rt::ev::MOUSE_DOWN, "pressShrink");
  button->addEventListener(rt::ev::MOUSE_DOWN, [this, button, scale, onPress, token](rt::Event&) {
    // The scale is saved before onPress and setScale can change it; x and y are kept apart because
    // setScale makes them equal.
    m_scaleX = button->scaleX();
    m_scaleY = button->scaleY();
    if (onPress) onPress();
    button->setScale(scale);
    button->removeEventListener(rt::ev::ROLL_OUT, "pressShrinkOut");
    button->addEventListener(rt::ev::ROLL_OUT, [this, button](rt::Event&) {
      button->removeEventListener(rt::ev::ROLL_OUT, "pressShrinkOut");
      button->setScaleX(m_scaleX);
      button->setScaleY(m_scaleY);
    }, {"pressShrinkOut", false, token});
  }, {"pressShrink", false, token});
}

void showLockedDialog(rt::MovieClip* dialog, double W, double H, const TextLookup& text, const GameFont& font,
                      rt::Token token, bool unreadable) {
  if (!dialog) return;
  showCentred(dialog, W, H);
  // A level that cannot be read says so, not that earlier levels lock it.
  drawGameText(dialog->findPath("popUP/txt"),
               text(unreadable ? "This level cannot open. Please play another level."
                               : "Clear previous levels to unlock this level"),
               50, font, "0x545454");
  // Drops the listener of an earlier showing that was never clicked away, so one click closes the
  // dialog once.
  dialog->removeEventListener(rt::ev::CLICK, "closeDialog");
  dialog->addEventListener(rt::ev::CLICK, [dialog](rt::Event&) {
    dialog->setVisible(false);
    dialog->removeEventListener(rt::ev::CLICK, "closeDialog");
  }, {"closeDialog", false, token});
}

// Runs in two steps: frame 1 asks, and Okbtn leads to frame 2, whose OK button calls onConfirmed.
// Cancelling hides the popup without that call. The popup is still visible when onConfirmed runs.
void showResetPopup(rt::MovieClip* popup, double W, double H, const TextLookup& text, const GameFont& font,
                    rt::Token token, std::function<void()> onConfirmed) {
  if (!popup) return;
  popup->gotoAndStop(1);  // fitted on the frame it shows
  showCentred(popup, W, H);
  drawGameText(popup->findPath("popUP/txt1"), text("Do you want to reset all the levels ?"), 55, font, "0x545454");
  auto* ok = childClip(popup, "Okbtn");
  auto* cancel = childClip(popup, "cancelbtn");
  // Holds the two pointers by value, so each handler can carry its own copy after this function
  // returns; either may be null.
  auto unbind = [ok, cancel] {
    if (ok) ok->removeEventListener(rt::ev::CLICK, "Okbtn");
    if (cancel) cancel->removeEventListener(rt::ev::CLICK, "cancelbtn");
  };
  unbind();
  if (cancel)
    cancel->addEventListener(rt::ev::CLICK, [popup, unbind](rt::Event&) {
      unbind();
      popup->setVisible(false);
    }, {"cancelbtn", false, token});
  if (ok)
    ok->addEventListener(rt::ev::CLICK, [popup, unbind, text, font, token, onConfirmed](rt::Event&) {
      unbind();
      // The frame changes before txt2 and OK are looked up, so the search sees what frame 2 shows.
      popup->gotoAndStop(2);
      drawGameText(popup->findPath("popUP/txt2"), text("All levels of this game have been reset."), 55, font,
                   "0x545454");
      if (auto* done = childClip(popup, "OK")) {
        done->removeEventListener(rt::ev::CLICK, "resetLevels");
        done->addEventListener(rt::ev::CLICK, [done, onConfirmed](rt::Event&) {
          done->removeEventListener(rt::ev::CLICK, "resetLevels");
          if (onConfirmed) onConfirmed();
        }, {"resetLevels", false, token});
      }
    }, {"Okbtn", false, token});
}

rt::Point measuredScreen(const rt::Stage& stage) {
  rt::Device& dev = rt::Device::get();
  double w = stage.stageWidth(), h = stage.stageHeight();
  if (dev.osName() == "iOS") {
    w = dev.screenHeight();
    h = dev.screenWidth();
  } else if (dev.osName() == "Android") {
    dev.fullScreen(true);  // the system bars hidden
    w = dev.screenWidth();
    h = dev.screenHeight();
  }
  // Forces landscape whichever way the device reports its sides: 768 by 1024 becomes 1024 by 768.
  if (h > w) std::swap(w, h);
  return {w, h};
}

// Each entry is the furthest open position on its page, counted from 1; below 1 the page is
// closed, and pageSize + 1 means it is passed.
std::vector<int> openPastUnplayable(const std::vector<int>& opened, int pageSize,
                                    const std::function<bool(int page, int position)>& playable) {
  std::vector<int> open(opened);
  for (size_t p = 0; p < open.size(); ++p) {
    const int page = static_cast<int>(p);
    // Pages go in order, so a skip carries over. With pageSize 10 and {10, 0}, an unplayable level
    // 10 moves page 0 to 11, which opens page 1 at position 1.
    if (p > 0 && open[p] < 1 && open[p - 1] > pageSize) open[p] = 1;
    if (open[p] < 1) continue;
    while (open[p] <= pageSize && !playable(page, open[p])) ++open[p];
  }
  return open;
}

}  // namespace frames
