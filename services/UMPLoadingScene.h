#pragma once
#include <memory>

#include "platform/MovieClip.h"

namespace services {

// The consent loading scene: holds start-up behind a load screen and a
// spinner until the consent form has been answered or cannot be had, then
// calls the shell's callEntry once.
//
// A form that has loaded before the scene opens shows 2000 ms after it opens;
// one still loading shows as soon as it loads. A cycle that had failed before
// closes the scene 2000 ms after it opens; one that fails while it is up
// closes it at once, as does a dismissal of the form with or without consent.
// A consent service that never answers closes it after consent.sceneTimeoutMs
// (while the form is not on screen), so start-up always goes on.
class UMPLoadingScene {
 public:
  // The load screen art (class `loadScreen`) and the spinner (class
  // `CircularLoading`); none while the scene is absent.
  static rt::ClipPtr m_bg;
  static rt::ClipPtr m_loading;

  // True while the load screen exists and is on the stage.
  [[nodiscard]] static bool checkForLoadingActive();

  static void addLoadingScene();
  // Takes the scene off the stage and calls the shell's callEntry; nothing
  // when the scene is not up.
  static void removeLoadingScene();

  // The consent form went on screen (the waiting limit no longer applies).
  static void formShown();

  static void reset();

 private:
  static rt::ClipPtr makeArt(const char* artClass, const char* fallbackClass);
  static unsigned s_generation;
};

}  // namespace services
