#include "games/programlist/ChompTheFruits1.h"

#include "frames/programlist/BlockStrip.h"

namespace games {
namespace {

std::optional<chomp::Command> commandOfCode(int code) {
  switch (code) {
    case frames::kUp: return chomp::Command::Up;
    case frames::kRight: return chomp::Command::Right;
    case frames::kDown: return chomp::Command::Down;
    case frames::kLeft: return chomp::Command::Left;
    case frames::kAction: return chomp::Command::Jump;
    default: return std::nullopt;
  }
}

}  // namespace

frames::ProgramState ChompTheFruits1Rules::start(const frames::ProgramLevel& level) const {
  frames::ProgramState s = ProgramRules::start(level);
  s.facingRight = true;
  return s;
}

frames::BlockOutcome ChompTheFruits1Rules::step(frames::ProgramState& state, const frames::ProgramLevel&,
                                                int code) const {
  frames::BlockOutcome o;
  o.from = o.to = state.at;
  const auto command = commandOfCode(code);
  if (!command) return o;  // Nothing
  const chomp::Board board{state.rows, state.cols, state.cells};
  const chomp::Step s = chomp::step(board, state.at, state.facingRight, *command);
  if (s.result == chomp::Step::Result::Refused) {
    o.kind = frames::BlockOutcome::Kind::Blocked;
    return o;
  }
  state.at = o.to = s.to;
  state.facingRight = s.facesRight;
  if (state.frameAt(s.to) == chomp::kFruit) {
    state.setFrame(s.to, chomp::kEaten);
    o.changed.emplace_back(s.to, chomp::kEaten);
    ++state.taken;
  }
  o.kind = s.result == chomp::Step::Result::HalfStep ? frames::BlockOutcome::Kind::Lost
                                                      : frames::BlockOutcome::Kind::Moved;
  return o;
}

bool ChompTheFruits1Rules::won(const frames::ProgramState& state, const frames::ProgramLevel& level) const {
  return state.taken == static_cast<int>(level.stars.size());
}

}  // namespace games
