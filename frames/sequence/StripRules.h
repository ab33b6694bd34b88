#pragma once
#include <vector>

#include "platform/Geometry.h"

namespace frames {

// The rules by which the program strip takes keys, as plain geometry.

// The slot nearest `at` (straight-line distance), the earlier of equally
// near slots; the slot `except` is left out. -1 when there is none.
[[nodiscard]] int nearestSlot(const std::vector<rt::Point>& slots, rt::Point at, int except = -1);
// A key let go less than half its width from where it was pressed was tapped.
[[nodiscard]] bool isTap(rt::Point pressedAt, rt::Point releasedAt, double keyWidth);
// A placed key let go more than half its width away sideways moves to
// another slot; only the horizontal offset counts.
[[nodiscard]] bool movedAlongStrip(double homeX, double releasedX, double slotWidth);

}  // namespace frames
