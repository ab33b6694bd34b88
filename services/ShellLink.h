#pragma once
#include <functional>
#include <string>

namespace rt {
class Timer;
}

namespace services {

// What the services call in the shell. The shell sets these hooks at start-up;
// tests set their own. A hook that is not set is logged when it is needed and
// the service goes on.
struct ShellLink {
  // Continues start-up after the consent loading scene (the shell's callEntry).
  std::function<void()> callEntry;
  // Opens the advert gap 7500 ms later (the shell's AdsTimer).
  std::function<void()> AdsTimer;
  // Opens the shell's own rate dialog (rateTheApp).
  std::function<void()> rateTheApp;
  // The one-shot 90000 ms advert timer (Global.loadingTimer), owned by the
  // shell; nullptr once it is gone. Looked up at each use, never kept.
  std::function<rt::Timer*()> loadingTimer;
  // The screen as the shell measured it (Global._width, _height and the stage
  // centre); without it the stage's own size and centre are used.
  struct Screen {
    double width = 0, height = 0, centerX = 0, centerY = 0;
  };
  std::function<Screen()> screen;
  // The current language's text for an English wording, from the shell's
  // game text table (the wording itself when the table has no entry).
  std::function<std::string(const std::string& wording)> gameText;
};

// The process-wide link.
ShellLink& shellLink();

// The screen from the link, or from the current stage.
ShellLink::Screen shellScreen();

}  // namespace services
