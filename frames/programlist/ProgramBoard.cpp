// The frame's board rules: moves of one cell, the action on the goal item
// under the character, the dump that opens when every item is taken.
#include "frames/programlist/ProgramBoard.h"

#include "frames/programlist/BlockStrip.h"

namespace frames {

// Packs the state into one string for comparing states. Each cell frame takes a single character
// (10 becomes ':'), so cells need no separator. Rows and cols are left out, so keys are comparable
// only between boards of the same shape.
std::string ProgramState::key() const {
  std::string k;
  k.reserve(cells.size() + 16 + extra.size() * 4);
  for (int f : cells) k.push_back(static_cast<char>('0' + f));
  k += '|' + std::to_string(at.row) + ',' + std::to_string(at.col) + (facingRight ? 'r' : 'l') + std::to_string(taken) +
       (exitOpen ? 'o' : 'c');
  for (int e : extra) k += ',' + std::to_string(e);
  return k;
}

// Rows count downward, so up is -1; a code that is no move gives no shift.
std::pair<int, int> moveDelta(int code) {
  switch (code) {
    case kUp: return {-1, 0};
    case kRight: return {0, 1};
    case kDown: return {1, 0};
    case kLeft: return {0, -1};
    default: return {0, 0};
  }
}

ProgramState ProgramRules::start(const ProgramLevel& level) const {
  ProgramState s;
  s.rows = m_rows;
  s.cols = m_cols;
  s.cells.assign(static_cast<size_t>(m_rows * m_cols), m_frames.plain);
  s.at = level.playerpos;
  auto draw = [&](const std::vector<Cell>& cells, int frame) {
    for (const Cell& c : cells) s.setFrame(c, frame);
  };
  // The drawing order decides shared cells: a later list overwrites an earlier one, so spikes
  // cover stairs and goal items lie lowest.
  draw(level.stars, m_frames.goal);
  draw(level.walls, m_frames.walls);
  draw(level.floors, m_frames.floors);
  draw(level.stairs, m_frames.stairs);
  draw(level.spikes, m_frames.spikes);
  return s;
}

BlockOutcome ProgramRules::step(ProgramState& state, const ProgramLevel& level, int code) const {
  if (isMove(code)) {
    const auto [dr, dc] = moveDelta(code);
    return move(state, dr, dc);
  }
  if (code == kAction) return action(state, level);
  // Other codes, loop markers and calls among them, change nothing on the board.
  BlockOutcome o;
  o.from = o.to = state.at;
  return o;
}

BlockOutcome ProgramRules::move(ProgramState& state, int dRow, int dCol) const {
  BlockOutcome o;
  o.from = state.at;
  const Cell target{state.at.row + dRow, state.at.col + dCol};
  // The edge test comes first, so frameAt is asked only about cells on the board.
  if (!state.inside(target) || m_frames.blocking.count(state.frameAt(target))) {
    o.kind = BlockOutcome::Kind::Blocked;
    o.to = state.at;
    return o;
  }
  // Only a move that is made turns the character.
  if (dCol > 0) state.facingRight = true;
  if (dCol < 0) state.facingRight = false;
  o.kind = BlockOutcome::Kind::Moved;
  o.to = state.at = target;
  return o;
}

BlockOutcome ProgramRules::action(ProgramState& state, const ProgramLevel& level) const {
  BlockOutcome o;
  o.from = o.to = state.at;
  if (state.frameAt(state.at) == m_frames.goal) {
    state.setFrame(state.at, m_frames.taken);
    o.changed.emplace_back(state.at, m_frames.taken);
    ++state.taken;
    o.kind = BlockOutcome::Kind::Took;
  }
  // Checked on every action, even one that took nothing, so a level with stairs but no stars opens
  // its exit at the first action. The exitOpen test makes the opening reported once.
  if (!level.stairs.empty() && state.taken == static_cast<int>(level.stars.size()) && !state.exitOpen) {
    state.exitOpen = true;
    o.exitOpened = true;
  }
  return o;
}

bool ProgramRules::won(const ProgramState& state, const ProgramLevel& level) const {
  if (state.taken != static_cast<int>(level.stars.size())) return false;
  // Without stairs, taking the last item wins. Once the exit is open the character must also stand
  // on the first stairs cell; other stairs cells do not count.
  return !state.exitOpen || level.stairs.empty() || state.at == level.stairs.front();
}

}  // namespace frames
