/*
 * Holds the hooks into the shell and gives the screen measures, from the shell's hook when it is
 * set and otherwise from the stage.
 */
#include "services/ShellLink.h"

#include "platform/Runtime.h"

namespace services {

ShellLink& shellLink() {
  static ShellLink link;
  return link;
}

ShellLink::Screen shellScreen() {
  if (shellLink().screen) return shellLink().screen();
  // Without a runtime either, all four measures stay 0.
  ShellLink::Screen s;
  if (auto* r = rt::Runtime::current()) {
    s.width = r->stage().stageWidth();
    s.height = r->stage().stageHeight();
    s.centerX = s.width / 2;
    s.centerY = s.height / 2;
  }
  return s;
}

}  // namespace services
