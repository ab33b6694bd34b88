#pragma once
#include <string>
#include <vector>

#include "frames/pathtile/PathModel.h"

namespace frames::pathtile {

// How a one-cell-step game differs from the others of its kind.
struct OneStepRules {
  // The character hops onto any neighbour that exists, a cell without a
  // piece being a fall, and lands on the goal (the frog). Else the cell
  // ahead is judged before each move: the goal ahead wins from where the
  // character stands, a missing or empty cell ahead fails without a move.
  bool landsOnGoal = true;
  enum class Mirror {
    Cue,     // by the facing cue: the piece that ends the straight stretch ahead
    Never,   // never mirrored
    ByMove,  // a move left mirrors, a move right unmirrors, up and down keep it
  };
  Mirror mirror = Mirror::Cue;
};

// The one-cell-step movement: every piece moves the character by one cell.
// The piece it stands on (the start cell acting as a straight piece in the
// start facing) must be entered in the direction the character moves; the
// piece's exit is the next move's direction. One outcome per call:
// - Leg: one cell (`cells` 1). `fall` when the target holds neither a
//   piece nor the goal; `from == to` for a hop in place at the board's edge
//   (the next call then fails).
// - Goal: standing on the goal (landing), or the goal ahead (`to` the goal,
//   `mirrored` the facing the character turned to).
// - Fail: a piece entered from another side, a fall ended, the edge, or
//   (judging ahead) a cell ahead that is missing or holds no piece.
class OneStepRun : public StraightRun {
 public:
  OneStepRun(const PathBoard& board, RunRules rules, OneStepRules steps);

  [[nodiscard]] Outcome next() override;
  // The facing cue as last found: a piece label split at "_" (empty until one is found).
  [[nodiscard]] const std::vector<std::string>& endFace() const { return m_endFace; }

 private:
  [[nodiscard]] Outcome failHere();
  void facingCue(Dir d);

  OneStepRules m_steps;
  std::vector<std::string> m_endFace;
  bool m_mirrored = false;
  bool m_failNext = false;
};

// What is wrong with a level as shipped for a one-cell-step game (empty
// when nothing): the path whole and its pieces in step, the answer winning
// in the model, and no single other piece of the tray winning in a cell
// that is not its own.
[[nodiscard]] std::vector<std::string> oneStepProblems(const PathLevel& level, RunRules rules, OneStepRules steps,
                                                       int minPieces, int maxPieces);

}  // namespace frames::pathtile
