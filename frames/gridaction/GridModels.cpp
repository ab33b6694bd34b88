/*
 * Holds the rules of play for painting, shooting and tank boards, each kept as a flat, row-by-row
 * array of cell codes in a BoardState. `start` fills the array from a level, `step` applies one
 * word of the program and reports it as an Outcome, and `won` reads the array alone. The models
 * keep no run state of their own, so a caller can step any copy of a state. Codes come from a
 * label's position in `m_labels`, so that order must match the art.
 */
#include "frames/gridaction/GridModels.h"

#include <algorithm>

namespace frames::gridaction {
namespace {

// Nothing on a grid-action board blocks or crashes a move.
BoardRules unblocked(BoardRules rules) {
  // Cleared before the base model gets the rules, so its moves are stopped by no cell code.
  // TankModel has to handle its walls and monsters itself.
  rules.cells.blocking.clear();
  rules.crashFrames.clear();
  return rules;
}

}  // namespace

GridModel::GridModel(BoardRules rules, std::vector<std::string> labels)
    : SequenceModel(unblocked(std::move(rules))), m_labels(std::move(labels)) {}

// With labels {"wall", "can"}, "wall" is 2 and "can" is 3. An unknown name gives the same code as
// an empty cell, so callers cannot tell the two apart.
int GridModel::codeOf(const std::string& label) const {
  const auto it = std::find(m_labels.begin(), m_labels.end(), label);
  return it == m_labels.end() ? kEmpty : static_cast<int>(it - m_labels.begin()) + kEmpty + 1;
}

std::string GridModel::labelOf(int code) const {
  const int i = code - kEmpty - 1;
  return i >= 0 && i < static_cast<int>(m_labels.size()) ? m_labels[static_cast<size_t>(i)] : std::string();
}

bool GridModel::isMove(const std::string& word) const {
  return word == "up" || word == "down" || word == "left" || word == "right";
}

// `offset` selects the grid within the array: with 5 columns and offset 25, row 1, column 2 lands
// at 25 + 5 + 2 = 32. Cells outside the board are skipped, as their index could fall in another
// row or grid.
void GridModel::draw(BoardState& state, const std::vector<NamedCell>& cells, size_t offset) const {
  const int cols = rules().cols;
  for (const NamedCell& n : cells)
    if (inside(n.at)) state.cells[offset + static_cast<size_t>(n.at.row * cols + n.at.col)] = codeOf(n.name);
}

BoardState PaintModel::start(const SequenceLevel& level) const {
  const size_t size = static_cast<size_t>(rules().rows * rules().cols);
  BoardState s;
  s.cells.assign(2 * size, kEmpty);
  s.at = level.playerpos;
  draw(s, level.placed, 0);
  draw(s, level.toPlace, size);
  // Given squares belong to the target as well; without this, a square coloured from the start
  // would differ from an empty target and block the win.
  draw(s, level.placed, size);
  return s;
}

int PaintModel::targetAt(const BoardState& state, Cell c) const {
  const size_t size = static_cast<size_t>(rules().rows * rules().cols);
  return inside(c) ? state.cells[size + static_cast<size_t>(c.row * rules().cols + c.col)] : kEmpty;
}

Outcome PaintModel::step(BoardState& state, const std::string& word) const {
  if (isMove(word)) return move(state, word);
  Outcome o;
  o.from = o.to = state.at;
  const int code = codeOf(word);
  // A word that names no colour leaves the board unchanged, so painting can never empty a square.
  if (code == kEmpty || !inside(state.at)) {
    o.kind = Outcome::Kind::Unknown;
    return o;
  }
  setFrame(state, state.at, code);
  o.kind = Outcome::Kind::Took;
  o.changed.push_back(state.at);
  return o;
}

bool PaintModel::neverShortest(const BoardState& after, const Outcome& o) const {
  return o.kind == Outcome::Kind::Took && !o.changed.empty() &&
         frameAt(after, o.changed.front()) != targetAt(after, o.changed.front());
}

bool PaintModel::won(const BoardState& state) const {
  const size_t size = static_cast<size_t>(rules().rows * rules().cols);
  // Compares the first half of the array, the play grid, with the second half, the target grid.
  return std::equal(state.cells.begin(), state.cells.begin() + static_cast<std::ptrdiff_t>(size),
                    state.cells.begin() + static_cast<std::ptrdiff_t>(size));
}

BoardState ShootModel::start(const SequenceLevel& level) const {
  BoardState s;
  s.cells.assign(static_cast<size_t>(rules().rows * rules().cols), kEmpty);
  s.at = level.playerpos;
  // Only the targets are drawn; `placed` cells play no part in this game.
  draw(s, level.toPlace, 0);
  return s;
}

Outcome ShootModel::step(BoardState& state, const std::string& word) const {
  if (isMove(word)) return move(state, word);
  Outcome o;
  o.from = o.to = state.at;
  o.kind = Outcome::Kind::Idle;
  if (frameAt(state, state.at) == kEmpty) return o;
  // Emptied for a shot and for any other non-move word alike; only the shot is reported as `Took`.
  setFrame(state, state.at, kEmpty);
  if (isShot(word)) o.kind = Outcome::Kind::Took;
  o.changed.push_back(state.at);
  return o;
}

bool ShootModel::won(const BoardState& state) const {
  return std::all_of(state.cells.begin(), state.cells.end(), [](int c) { return c == kEmpty; });
}

// The order fixes the codes: walls are 2, monsters 3.
TankModel::TankModel(BoardRules rules) : GridModel(std::move(rules), {kWall, kMonster}) {}

BoardState TankModel::start(const SequenceLevel& level) const {
  BoardState s;
  s.cells.assign(static_cast<size_t>(rules().rows * rules().cols), kEmpty);
  s.at = level.playerpos;
  s.facing = facingOf(level.direction);
  draw(s, level.toPlace, 0);
  return s;
}

Outcome TankModel::settle(BoardState& state) const {
  Outcome o;
  o.from = o.to = state.at;
  o.facing = state.facing;
  return o;
}

Outcome TankModel::shot(const BoardState& state) const {
  // Indexed by facing: 0 up, 1 right, 2 down, 3 left. The clockwise order is what lets "right"
  // turn by +1 and "left" by -1.
  static constexpr int kDRow[4]{-1, 0, 1, 0};
  static constexpr int kDCol[4]{0, 1, 0, -1};
  Outcome o;
  o.kind = Outcome::Kind::Idle;
  o.from = o.to = state.at;
  o.facing = state.facing;
  o.direction = facingWord(state.facing);
  // Brings any facing into 0 to 3, negative ones included: -1 becomes 3, which is left.
  const int f = ((state.facing % 4) + 4) % 4;
  // Starts one cell ahead of the tank. From row 2, column 0 facing right with a wall in column 3,
  // it passes columns 1 and 2 and ends on 3 as `Idle`.
  for (Cell c{state.at.row + kDRow[f], state.at.col + kDCol[f]}; inside(c); c = {c.row + kDRow[f], c.col + kDCol[f]}) {
    o.to = c;
    const int code = frameAt(state, c);
    if (code == kEmpty) continue;
    if (code == codeOf(kMonster)) {
      o.kind = Outcome::Kind::Took;
      o.changed.push_back(c);
    }
    break;
  }
  return o;
}

Outcome TankModel::step(BoardState& state, const std::string& word) const {
  if (word == "up") {
    // The base move knows only the edge, so the tank is moved first and the cell it entered is
    // examined afterwards; `o.from` is what allows the step back.
    Outcome o = move(state, facingWord(state.facing));
    if (o.kind == Outcome::Kind::Moved && frameAt(state, state.at) != kEmpty) {
      // A wall or a monster ahead: the tank stays.
      state.at = o.from;
      o.kind = Outcome::Kind::Blocked;
      o.onGoal = false;
    }
    return o;
  }
  if (word == "right") return turn(state, 1);
  if (word == "left") return turn(state, -1);
  if (ShootModel::isShot(word)) {
    Outcome o = shot(state);
    // `shot` only reports what it hits; the board changes here.
    for (const Cell& c : o.changed) setFrame(state, c, kEmpty);
    return o;
  }
  Outcome o;
  o.kind = Outcome::Kind::Unknown;
  o.from = o.to = state.at;
  o.facing = state.facing;
  return o;
}

bool TankModel::won(const BoardState& state) const {
  // Walls may remain, and a board that starts without monsters already counts as won.
  const int monster = codeOf(kMonster);
  return std::none_of(state.cells.begin(), state.cells.end(), [monster](int c) { return c == monster; });
}

}  // namespace frames::gridaction
