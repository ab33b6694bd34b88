/*
 * Turns slot faces into commands and works out what one command does on the board, without
 * changing the board or the monster. The step starts as Refused with the old facing, and each case
 * upgrades it only once its conditions hold.
 */
#include "games/common/ChompRules.h"

namespace games::chomp {
namespace {

// Kind 0 is what Board::at gives off the board, so this test also stops moves past the edge.
bool enterable(int kind) { return kind != 0 && kind != kAir && kind != kWall; }

}  // namespace

std::optional<Command> commandOf(const std::string& face) {
  if (face == "right") return Command::Right;
  if (face == "left") return Command::Left;
  if (face == "up") return Command::Up;
  if (face == "down") return Command::Down;
  if (face == "w") return Command::Jump;
  return std::nullopt;
}

Step step(const Board& board, frames::Cell at, bool facesRight, Command command) {
  Step s;
  s.facesRight = facesRight;
  switch (command) {
    case Command::Right:
    case Command::Left: {
      const bool right = command == Command::Right;
      s.to = {at.row, at.col + (right ? 1 : -1)};
      // Returning before the facing is set means a refused walk does not turn the monster.
      if (!enterable(board.at(s.to))) return s;
      s.facesRight = right;
      // The spike's left edge: right into a spike cell, or left out of one.
      const bool crossesSpikeEdge = right ? board.at(s.to) == kSpike : board.at(at) == kSpike;
      s.result = crossesSpikeEdge ? Step::Result::HalfStep : Step::Result::Walked;
      return s;
    }
    case Command::Down:
      s.to = {at.row + 1, at.col};
      if (board.at(s.to) == kLadder) s.result = Step::Result::Climbed;
      return s;
    case Command::Up:
      s.to = {at.row - 1, at.col};
      // The target's kind is not tested, so inside() is what stops a climb off the top row.
      if (board.inside(s.to) && board.at(at) == kLadder) s.result = Step::Result::Climbed;
      return s;
    case Command::Jump:
      s.to = {at.row, at.col + (facesRight ? 1 : -1)};
      if (enterable(board.at(s.to))) s.result = Step::Result::Jumped;
      return s;
  }
  return s;
}

}  // namespace games::chomp
