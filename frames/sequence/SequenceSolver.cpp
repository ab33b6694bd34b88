#include "frames/sequence/SequenceSolver.h"

namespace frames {

bool playsToWin(const SequenceLevel& level, const SequenceModel& model, const Program& program) {
  if (!level.valid) return false;
  BoardState s = model.start(level);
  for (const std::string& w : program) {
    model.settle(s);
    model.step(s, w);
    if (s.lost) break;  // the run stops; the model's won says what a lost board is worth
  }
  model.settle(s);
  return model.won(s);
}

std::optional<Program> solveLevel(const SequenceLevel& level, const SequenceModel& model, int maxLength) {
  if (!level.valid) return std::nullopt;
  // The states searched are settled, as the start of the next step (or the
  // judgement) finds them.
  BoardState start = model.start(level);
  model.settle(start);
  return searchPrograms<BoardState, BoardStateHash>(
      start, model.rules().words,
      [&](const BoardState& s, const std::string& w) -> std::optional<BoardState> {
        BoardState n = s;
        const Outcome o = model.step(n, w);
        if (n.lost || model.neverShortest(n, o)) return std::nullopt;
        model.settle(n);
        return n;
      },
      [&](const BoardState& s) { return model.won(s); }, maxLength);
}

bool playsToWin(const SequenceLevel& level, const BoardRules& rules, const Program& program) {
  return playsToWin(level, SequenceModel(rules), program);
}

std::optional<Program> solveLevel(const SequenceLevel& level, const BoardRules& rules, int maxLength) {
  return solveLevel(level, SequenceModel(rules), maxLength);
}

}  // namespace frames
