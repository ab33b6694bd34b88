#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frames/common/FrameText.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/Stage.h"
#include "shell/ScrollController.h"

namespace frames {

// The parts of a level selection screen that every frame builds the same
// way: the scrolled list of level screens, the press-shrink of a level
// button, the locked-level dialog and the reset-progress dialog.

// A game text by its English wording.
using TextLookup = std::function<std::string(const std::string&)>;

// The level list: the screens stacked in a content clip inside a transparent
// container of the screen's size that takes the drags, with the spacer
// under the last screen, scrolled up and down.
class LevelList {
 public:
  // The container's and the content clip's names.
  explicit LevelList(std::string containerName = "levelListContainer", std::string contentName = "levelList")
      : m_containerName(std::move(containerName)), m_contentName(std::move(contentName)) {}
  // Screen k stands at y = firstY·H + k·0.9·(its height); the spacer at
  // spacerY·H + K·0.9·(the first screen's height), K screens. `vertical`
  // false leaves the list standing still.
  void build(rt::Container& main, const std::vector<rt::MovieClip*>& screens, rt::DisplayObject* spacer, double W,
             double H, double top, double firstY, double spacerY, bool vertical = true);
  // Jumps so that the top edge of `screen` is at the top of the view.
  void scrollToScreen(const rt::MovieClip& screen);
  // Jumps so that the screen's y less `share` of its height is at the top.
  void scrollToScreen(const rt::MovieClip& screen, double share);
  // Jumps so that the top of what `screen` draws is `below` under the top
  // of the view.
  void scrollToScreenBounds(const rt::MovieClip& screen, double below = 0);
  void remove();
  [[nodiscard]] shell::ScrollController* scroller() const { return m_scroller.get(); }
  [[nodiscard]] bool built() const { return m_container != nullptr; }

 private:
  std::string m_containerName, m_contentName;
  std::shared_ptr<rt::Container> m_container, m_content;
  std::unique_ptr<shell::ScrollController> m_scroller;
};

// A pressed level button shrinks to `scale` (with `onPress`, the click)
// until the pointer leaves it, then takes its former scale back.
class PressShrink {
 public:
  void arm(rt::MovieClip* button, double scale, std::function<void()> onPress, rt::Token token);

 private:
  double m_scaleX = 1, m_scaleY = 1;
};

// The open buttons of each level page once the levels that cannot be played
// are passed over, so an unreadable level never keeps a readable one locked:
// `opened[p]` is what the progress record opens on page p (from 0), and
// `playable(p, position)` says whether the level at a position (from 1) of
// page p can be played. Where a page's open run reaches a level that cannot
// be played, the run goes on past it; a page whose run passes its last
// level opens the next page's first button.
[[nodiscard]] std::vector<int> openPastUnplayable(const std::vector<int>& opened, int pageSize,
                                                  const std::function<bool(int page, int position)>& playable);

// The locked-level dialog `dialog`: in front, shown at 1.01 of the screen
// height, centred, its `popUP/txt` saying "Clear previous levels to unlock
// this level" (or, when `unreadable`, that the level cannot open); the next
// tap on it hides it.
void showLockedDialog(rt::MovieClip* dialog, double W, double H, const TextLookup& text, const GameFont& font,
                      rt::Token token, bool unreadable = false);

// The reset-progress dialog `popup`: frame 1 asks (`Okbtn`, `cancelbtn`),
// `Okbtn` turns it to frame 2 with its notice and arms `OK`, whose tap runs
// `onConfirmed` once; `cancelbtn` hides it.
void showResetPopup(rt::MovieClip* popup, double W, double H, const TextLookup& text, const GameFont& font,
                    rt::Token token, std::function<void()> onConfirmed);

// The screen's size as the device gives it (iOS and Android report the
// screen, elsewhere the stage), the longer side first.
[[nodiscard]] rt::Point measuredScreen(const rt::Stage& stage);

}  // namespace frames
