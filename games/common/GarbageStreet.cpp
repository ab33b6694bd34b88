/*
 * Translates the street's cell numbers into the cell roles that the two board models use, and
 * finds the dump's lid.
 */
#include "games/common/GarbageStreet.h"

#include "platform/MovieClip.h"

namespace games::street {

frames::BoardFrames sequenceCells() {
  frames::BoardFrames c;
  c.goal = kGarbage;
  c.walls = kFlowers;
  c.floors = kEmptied;
  c.taken = kEmptied;
  c.stairs = kDump;
  c.spikes = kHouse;
  // Only this list holds the house as blocking; flower beds fill the walls role yet stay out of
  // it.
  c.blocking = {kHouse};
  return c;
}

frames::CellFrames programListCells() {
  frames::CellFrames c;
  c.plain = kRoad;
  c.goal = kGarbage;
  c.walls = kFlowers;
  c.floors = kEmptied;
  c.stairs = kDump;
  c.spikes = kHouse;
  c.taken = kEmptied;
  c.blocking = {kHouse};
  return c;
}

rt::MovieClip* lidOf(rt::MovieClip* cell) {
  return cell ? dynamic_cast<rt::MovieClip*>(cell->getChildByName(kLidChild)) : nullptr;
}

}  // namespace games::street
