#pragma once
#include "frames/sequence/SequenceGame.h"
#include "games/common/GarbageStreet.h"

namespace games {

// The garbage truck game of the Sequences category: the child programs a
// truck with the four arrow keys and the action key on a board of 4 rows
// and 7 columns. The truck collects each trash can by standing on it and
// running the action there; houses block the way; on a level with a dump
// the run must end on it, and the dump opens once every can is collected.
// Levels 1 to 45 of Xml/GarbageTruckXml.xml (the program-list truck game
// plays the levels after them), tutorial cards on levels 1, 2, 3, 11, 16
// and 31.
class GarbageTruck : public frames::SequenceGame {
 public:
  explicit GarbageTruck(rt::Stage& stage);

  [[nodiscard]] static frames::SequenceValues truckValues();

  // The dump's lid, the child of a dump cell: closed and open.
  static constexpr int kDumpClosed = street::kLidClosed, kDumpOpen = street::kLidOpen;
  [[nodiscard]] rt::MovieClip* dumpLid(const frames::Cell& c) const;

 protected:
  void setUpBoard() override;
  // The dump opens at the step after the last collection, or at the end of
  // the run when the last step collected it.
  void beforeStep() override;
};

}  // namespace games
