#pragma once
#include <string>
#include <vector>

#include "frames/pathtile/PathModel.h"

namespace frames::pathtile {

// The ride into the goal (the boat and the train). The piece under the
// rider (the start cell standing for a straight piece in the start facing)
// must be entered the way it travels; the leg then leaves in the piece's
// exit direction and runs over correctly laid pieces of any shape, into the
// goal when one follows. A leg ends on a wrong piece, on a cell without a
// piece (the goal, the start or a cell off the path), or before a cell
// beyond the scan's bounds or without piece that is not the goal.
// One outcome per call:
// - Leg: `cells` entered, ending on a piece or on the goal.
// - Goal: the rider stands on the goal (`to` the goal).
// - Fail: a piece entered from another side, an exit over the board's edge,
//   or a leg that would end on a cell off the path (`to` that cell; the
//   rider does not move).
class RideRun : public StraightRun {
 public:
  RideRun(const PathBoard& board, RunRules rules) : StraightRun(board, rules) {}
  [[nodiscard]] Outcome next() override;
};

// The fire truck's drive: the straight-run legs, but the road ends where
// the cell ahead holds no piece, and the truck wins there only with the
// fire (the level's goal) directly on its right, whatever way it faces.
class FireRun : public StraightRun {
 public:
  FireRun(const PathBoard& board, RunRules rules) : StraightRun(board, rules) {}

 protected:
  [[nodiscard]] std::optional<Cell> goalTest(Dir d) const override;
};

// What is wrong with a ride level (empty when nothing): the shared path
// rules, the answer riding into the goal and, with `unique`, no other
// filling of the blank cells from the tray (answer and decoys) winning, a
// reverse of set "T" counting as the piece it stands for.
[[nodiscard]] std::vector<std::string> rideProblems(const PathLevel& level, RunRules rules, int minPieces,
                                                    int maxPieces, bool unique);
// What is wrong with a fire-truck level: the shared path rules, no decoys,
// the fire directly right of the last blank cell and the answer's drive
// ending beside it.
[[nodiscard]] std::vector<std::string> fireProblems(const PathLevel& level, RunRules rules, int minPieces,
                                                    int maxPieces);

}  // namespace frames::pathtile
