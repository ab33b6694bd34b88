/*
 * Stateless distance tests on slots and key positions; a distance of exactly half a width is
 * neither a tap nor a move.
 */
#include "frames/sequence/StripRules.h"

#include <cmath>
#include <limits>

namespace frames {

int nearestSlot(const std::vector<rt::Point>& slots, rt::Point at, int except) {
  int best = -1;
  double bestD = std::numeric_limits<double>::infinity();
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    if (i == except) continue;
    const double d = std::hypot(slots[i].x - at.x, slots[i].y - at.y);
    // The test best < 0 takes the first candidate whatever its distance, so -1 means no slot was
    // left.
    if (best < 0 || d < bestD) best = i, bestD = d;  // only a strictly smaller distance replaces
  }
  return best;
}

bool isTap(rt::Point pressedAt, rt::Point releasedAt, double keyWidth) {
  return std::hypot(releasedAt.x - pressedAt.x, releasedAt.y - pressedAt.y) < keyWidth / 2;
}

bool movedAlongStrip(double homeX, double releasedX, double slotWidth) {
  return std::abs(releasedX - homeX) > slotWidth / 2;
}

}  // namespace frames
