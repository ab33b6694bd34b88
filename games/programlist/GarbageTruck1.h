#pragma once
#include "frames/programlist/ProgramListGame.h"

namespace games {

// The garbage truck on the program-list frame: levels 46 to 135 of
// Xml/GarbageTruckXml.xml under "FNC", "LOOP", "DEB" and "ADV" (the
// sequence truck game plays levels 1 to 45). The truck drives one cell per
// move block and the action collects the garbage under it; on a level with
// a dump the dump opens once the last garbage is collected, and the run
// must then end on it. The street's cells and the dump rule are the
// sequence truck game's (games/common/GarbageStreet.h); the frame's own
// board rules are this game's.
class GarbageTruck1 : public frames::ProgramListGame {
 public:
  explicit GarbageTruck1(rt::Stage& stage);
  [[nodiscard]] static frames::ProgramListValues truckValues();
};

}  // namespace games
