/*
 * Holds the process-wide screen values and one shared timer; init and setScreen do not depend on
 * each other, and until each has run its members are zero or null.
 */
#include "shell/Global.h"

namespace shell {

double Global::_width = 0;
double Global::_height = 0;
rt::Stage* Global::_stage = nullptr;
double Global::stageCenterX = 0;
double Global::stageCenterY = 0;
std::shared_ptr<rt::Timer> Global::loadingTimer;

void Global::init() { loadingTimer = std::make_shared<rt::Timer>(LOADING_TIMER_MS, 1); }

void Global::setScreen(double width, double height, rt::Stage* stage) {
  _width = width;
  _height = height;
  _stage = stage;
  stageCenterX = width * 0.5;
  stageCenterY = height * 0.5;
}

}  // namespace shell
