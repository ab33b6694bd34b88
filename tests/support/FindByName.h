#pragma once
#include <string>

#include "platform/Display.h"

namespace cgtest {

// The first object of that name under `c` (depth first), visible or not.
inline rt::DisplayObject* findByName(const rt::Container& c, const std::string& name) {
  for (const auto& k : c.children()) {
    if (k->name() == name) return k.get();
    if (k->isContainer())
      if (auto* hit = findByName(static_cast<const rt::Container&>(*k), name)) return hit;
  }
  return nullptr;
}

}  // namespace cgtest
