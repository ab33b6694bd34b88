#pragma once

namespace shell {

// Names under which scrollers are registered with Utilities::addScroll.
// Callers may also pass names of their own.
struct ScrollName {
  // The scroller of the start-up cross-promotion panel.
  static constexpr const char* DYNAMIC_MOREAPPS = "scroll9";
};

}  // namespace shell
