#pragma once
#include <memory>

#include "platform/Display.h"

namespace shell {

// Takes a clip the shell holds off the stage and lets it go.
template <typename T>
void takeOff(std::shared_ptr<T>& held) {
  if (held) held->removeFromParent();
  held.reset();
}

}  // namespace shell
