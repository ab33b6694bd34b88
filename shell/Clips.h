#pragma once
#include <initializer_list>
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"

namespace shell {

// Takes a clip the shell holds off the stage and lets it go.
template <typename T>
void takeOff(std::shared_ptr<T>& held) {
  if (held) held->removeFromParent();
  held.reset();
}

// What a concern put on the stage goes with it, unless the runtime itself
// is closing (then the stage takes everything down at once).
inline void takeOffAsOwnerGoes(std::initializer_list<rt::DisplayObject*> shown) {
  if (!rt::Runtime::current() || rt::Runtime::current()->closing()) return;
  for (rt::DisplayObject* o : shown)
    if (o) o->removeFromParent();
}

}  // namespace shell
