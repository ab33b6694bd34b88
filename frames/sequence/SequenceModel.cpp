/*
 * Holds the rules of a sequence game's board: start() draws a level into a state, step() applies
 * one command word to it, settle() runs around the steps and won() judges the result. The model
 * object itself stays unchanged; everything that varies lives in the BoardState passed in, so one
 * model can serve many states at once. The free functions in front build the rules, levels and
 * model from a game's values, preferring the hooks those values supply.
 */
#include "frames/sequence/SequenceModel.h"

#include <array>
#include <functional>

namespace frames {
namespace {

// The three tables share one index, clockwise from up, so adding 1 to a facing is a right turn.
// Rows grow downwards: up is row -1.
const std::array<std::string, 4> kFacingWords{"up", "right", "down", "left"};
constexpr std::array<int, 4> kDRow{-1, 0, 1, 0};
constexpr std::array<int, 4> kDCol{0, 1, 0, -1};

}  // namespace

BoardRules boardRulesOf(const SequenceValues& values) {
  BoardRules r;
  r.model = values.model;
  r.rows = values.rows;
  r.cols = values.cols;
  r.cells = values.cells;
  r.crashFrames = values.cells.crash;
  r.endOnStairs = values.endOnStairs;
  r.cellMarks = values.cellMarks;
  // Armed keys enter the palette by their face and are dropped when they have none; object keys
  // enter by their own name.
  for (const std::string& key : values.armedKeys) {
    auto it = values.keyFaces.find(key);
    if (it != values.keyFaces.end()) r.words.push_back(it->second);
  }
  for (const std::string& key : values.objectKeys) r.words.push_back(key);
  return r;
}

LevelRules levelRulesOf(const BoardRules& rules, bool readsAnswer) {
  return {rules.rows, rules.cols, rules.model == MoveModel::Turning, readsAnswer, rules.cellMarks};
}

std::vector<SequenceLevel> readLevelsOf(const SequenceValues& values, const pugi::xml_document& doc,
                                        const LevelRules& rules, const std::string& fileName) {
  if (values.readLevels) return values.readLevels(doc, rules, fileName);
  return readSequenceLevels(doc, rules, fileName);
}

std::shared_ptr<const SequenceModel> modelOf(const SequenceValues& values, const BoardRules& rules) {
  if (values.makeModel) return values.makeModel(rules);
  return std::make_shared<const SequenceModel>(rules);
}

// The level reader checks the facing only for the turning model, so elsewhere an empty or odd word
// can arrive here and reads as up.
int facingOf(const std::string& word) {
  for (int f = 0; f < 4; ++f)
    if (kFacingWords[f] == word) return f;
  return FacingUp;
}

// The double modulo brings negative facings into 0..3: -1 becomes 3, left. The reference is to a
// static table and stays valid.
const std::string& facingWord(int facing) { return kFacingWords[((facing % 4) + 4) % 4]; }

// Covers only part of the state, which is enough: equal states hash alike, and operator==
// separates those that merely collide. A field added here must also take part in that comparison.
size_t BoardStateHash::operator()(const BoardState& s) const {
  size_t h = std::hash<int>()(s.at.row * 4096 + s.at.col * 8 + s.facing) ^ (static_cast<size_t>(s.taken) << 20);
  for (int f : s.cells) h = h * 1315423911u + static_cast<size_t>(f);
  for (int b : s.built) h = h * 2654435761u + static_cast<size_t>(b);
  return h ^ static_cast<size_t>(s.lost);
}

BoardState SequenceModel::start(const SequenceLevel& level) const {
  const BoardRules& r = m_rules;
  BoardState s;
  s.cells.assign(static_cast<size_t>(r.rows * r.cols), r.cells.open);
  auto draw = [&](const std::vector<Cell>& cells, int frame) {
    for (const Cell& c : cells) setFrame(s, c, frame);
  };
  draw(level.stars, r.cells.goal);
  draw(level.walls, r.cells.walls);
  draw(level.floors, r.cells.floors);
  draw(level.stairs, r.cells.stairs);
  draw(level.spikes, r.cells.spikes);
  s.at = level.playerpos;
  s.facing = facingOf(level.direction);
  // Counts list entries, not cells drawn, so a goal cell listed twice counts twice.
  s.needed = static_cast<int>(level.stars.size());
  if (!level.stairs.empty()) s.finish = level.stairs.front();
  return s;
}

// Cells lie row by row: row 1, column 2 of a 4-wide board is index 6. Outside the grid the answer
// is 0, so callers for whom the edge matters must ask inside() too.
int SequenceModel::frameAt(const BoardState& state, Cell c) const {
  return inside(c) ? state.cells[static_cast<size_t>(c.row * m_rules.cols + c.col)] : 0;
}

void SequenceModel::setFrame(BoardState& state, Cell c, int frame) const {
  if (inside(c)) state.cells[static_cast<size_t>(c.row * m_rules.cols + c.col)] = frame;
}

Outcome SequenceModel::take(BoardState& state) const {
  Outcome o;
  o.from = o.to = state.at;
  o.facing = state.facing;
  if (!inside(state.at) || frameAt(state, state.at) != m_rules.cells.goal) return o;  // Idle
  // The changed frame is what makes a second take on the same cell come out Idle and keeps the
  // count right.
  setFrame(state, state.at, m_rules.cells.taken);
  ++state.taken;
  o.kind = Outcome::Kind::Took;
  o.changed.push_back(state.at);
  return o;
}

Outcome SequenceModel::settle(BoardState& state) const {
  if (m_rules.model != MoveModel::Turning) {
    Outcome o;
    o.from = o.to = state.at;
    o.facing = state.facing;
    return o;
  }
  return take(state);
}

// Writes the new position only when the way is free; a blocked or crashed move leaves the
// character in place while o.to names the cell that stopped it.
Outcome SequenceModel::move(BoardState& state, const std::string& direction) const {
  const int dir = facingOf(direction);
  Outcome o;
  o.direction = direction;
  o.from = state.at;
  o.to = {state.at.row + kDRow[dir], state.at.col + kDCol[dir]};
  o.facing = state.facing;
  const int frame = frameAt(state, o.to);
  if (!inside(o.to) || m_rules.cells.blocking.count(frame)) {
    // A crash frame counts only if it is also a blocking one, and once all goal items are taken it
    // merely blocks.
    if (inside(o.to) && m_rules.crashFrames.count(frame) && state.taken < state.needed) {
      state.lost = true;
      o.kind = Outcome::Kind::Crashed;
    } else {
      o.kind = Outcome::Kind::Blocked;
    }
    return o;
  }
  state.at = o.to;
  o.kind = Outcome::Kind::Moved;
  // Uses the frame read before the move. The item is not taken here: that is left to settle() in
  // the turning model and to "w" in the other.
  o.onGoal = frame == m_rules.cells.goal;
  return o;
}

Outcome SequenceModel::turn(BoardState& state, int quarter) const {
  // From up, a left turn gives (0 - 1) % 4 = -1, then 3, which is left.
  state.facing = ((state.facing + quarter) % 4 + 4) % 4;
  Outcome o;
  o.kind = Outcome::Kind::Turned;
  o.from = o.to = state.at;
  o.facing = state.facing;
  return o;
}

Outcome SequenceModel::step(BoardState& state, const std::string& word) const {
  // Here "up" means forward along the current facing and left or right only turn; "down" and "w"
  // are unknown. In the other model the four words are board directions and the facing never
  // changes.
  if (m_rules.model == MoveModel::Turning) {
    if (word == "up") return move(state, facingWord(state.facing));
    if (word == "right") return turn(state, 1);
    if (word == "left") return turn(state, -1);
  } else {
    if (word == "up" || word == "down" || word == "left" || word == "right") return move(state, word);
    if (word == "w") return take(state);
  }
  Outcome o;
  o.kind = Outcome::Kind::Unknown;
  o.from = o.to = state.at;
  o.facing = state.facing;
  return o;
}

bool SequenceModel::won(const BoardState& state) const {
  if (state.lost || state.taken != state.needed) return false;
  // A negative finish row stands for a level without stairs, which is won on the goal items alone.
  return !m_rules.endOnStairs || state.finish.row < 0 || state.at == state.finish;
}

}  // namespace frames
