#pragma once
#include <memory>

#include "platform/Timer.h"

namespace rt {
class Stage;
}

namespace shell {

// The screen facts and the advert timer, one set for the whole run. The
// shell fills the screen members once, while it is being set up; everyone
// else only reads them.
class Global {
 public:
  // Screen size in pixels in landscape (the width is the larger side).
  static double _width;
  static double _height;
  // The display root (valid while the runtime that owns it lives).
  static rt::Stage* _stage;
  static double stageCenterX;  // _width * 0.5
  static double stageCenterY;  // _height * 0.5
  // The advert timer: one 90000 ms count, stopped until the shell starts
  // it; a stop and a start count a fresh 90000 ms, also after it has fired.
  static std::shared_ptr<rt::Timer> loadingTimer;

  static constexpr double LOADING_TIMER_MS = 90000;

  // Creates a fresh, stopped advert timer (the shell calls it once).
  static void init();
  // Sets the screen members from a landscape size and the stage.
  static void setScreen(double width, double height, rt::Stage* stage);
};

}  // namespace shell
