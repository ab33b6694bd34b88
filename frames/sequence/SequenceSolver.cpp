#include "frames/sequence/SequenceSolver.h"

#include <bit>
#include <cstdint>

namespace frames {
namespace {

// A board as level set-up draws it: the frame of every cell, and the goal
// cells in a fixed order (their bit in a state's mask).
struct Board {
  const BoardRules& rules;
  std::vector<int> frames;
  std::vector<int> goalBit;  // per cell: its goal bit, or -1
  int needed = 0;            // goal items the level lists
  Cell stairs{-1, -1};

  Board(const SequenceLevel& lv, const BoardRules& r) : rules(r), frames(r.rows * r.cols, r.cells.open), goalBit(r.rows * r.cols, -1) {
    auto draw = [&](const std::vector<Cell>& cells, int frame) {
      for (const Cell& c : cells)
        if (inside(c.row, c.col)) frames[c.row * r.cols + c.col] = frame;
    };
    draw(lv.stars, r.cells.goal);
    draw(lv.walls, r.cells.walls);
    draw(lv.floors, r.cells.floors);
    draw(lv.stairs, r.cells.stairs);
    draw(lv.spikes, r.cells.spikes);
    int bits = 0;
    for (size_t i = 0; i < frames.size(); ++i)
      if (frames[i] == r.cells.goal && bits < 64) goalBit[i] = bits++;
    needed = static_cast<int>(lv.stars.size());
    if (!lv.stairs.empty()) stairs = lv.stairs.front();
  }
  [[nodiscard]] bool inside(int row, int col) const { return row >= 0 && row < rules.rows && col >= 0 && col < rules.cols; }
  [[nodiscard]] int frameAt(int row, int col, std::uint64_t taken) const {
    const int i = row * rules.cols + col;
    return goalBit[i] >= 0 && (taken >> goalBit[i] & 1) ? rules.cells.taken : frames[i];
  }
  [[nodiscard]] int bitAt(int row, int col) const { return goalBit[row * rules.cols + col]; }
};

struct State {
  int row = 0, col = 0, facing = 0;  // facing 0 up, 1 right, 2 down, 3 left
  std::uint64_t taken = 0;
  friend bool operator==(const State&, const State&) = default;
};
struct StateHash {
  size_t operator()(const State& s) const {
    return std::hash<std::uint64_t>()(s.taken * 1315423911u ^ static_cast<std::uint64_t>(s.row * 4096 + s.col * 8 + s.facing));
  }
};

int facingOf(const std::string& d) { return d == "right" ? 1 : d == "down" ? 2 : d == "left" ? 3 : 0; }
constexpr int kDRow[4] = {-1, 0, 1, 0};
constexpr int kDCol[4] = {0, 1, 0, -1};

State take(const Board& b, State s) {
  const int bit = b.bitAt(s.row, s.col);
  if (bit >= 0) s.taken |= std::uint64_t{1} << bit;
  return s;
}

std::optional<State> step(const Board& b, const State& s, const std::string& word) {
  const BoardRules& r = b.rules;
  auto moveBy = [&](int dir) -> std::optional<State> {
    State n = s;
    const int tr = s.row + kDRow[dir], tc = s.col + kDCol[dir];
    if (!b.inside(tr, tc)) return n;  // the edge: the character stays
    const int f = b.frameAt(tr, tc, s.taken);
    if (r.cells.blocking.count(f)) {
      if (r.model == MoveModel::Turning && r.crashFrames.count(f) && std::popcount(s.taken) < b.needed) return std::nullopt;
      return n;
    }
    n.row = tr, n.col = tc;
    return r.model == MoveModel::Turning ? take(b, n) : n;  // turning: taken by arriving
  };
  if (r.model == MoveModel::Turning) {
    if (word == "up") return moveBy(s.facing);
    State n = s;
    if (word == "right") n.facing = (s.facing + 1) % 4;
    else if (word == "left") n.facing = (s.facing + 3) % 4;
    return n;
  }
  if (word == "up") return moveBy(0);
  if (word == "right") return moveBy(1);
  if (word == "down") return moveBy(2);
  if (word == "left") return moveBy(3);
  if (word == "w" && b.frameAt(s.row, s.col, s.taken) == r.cells.goal) return take(b, s);
  return s;
}

bool won(const Board& b, const State& s) {
  if (std::popcount(s.taken) != b.needed) return false;
  return !b.rules.endOnStairs || b.stairs.row < 0 || (s.row == b.stairs.row && s.col == b.stairs.col);
}

State startOf(const Board& b, const SequenceLevel& lv) {
  State s;
  s.row = lv.playerpos.row;
  s.col = lv.playerpos.col;
  s.facing = facingOf(lv.direction);
  // Turning model: a goal item on the start cell is taken at the first step (or the run's end).
  return b.rules.model == MoveModel::Turning ? take(b, s) : s;
}

}  // namespace

BoardRules boardRulesOf(const SequenceValues& values) {
  BoardRules r;
  r.model = values.model;
  r.rows = values.rows;
  r.cols = values.cols;
  r.cells = values.cells;
  r.crashFrames = values.cells.crash;
  r.endOnStairs = values.endOnStairs;
  for (const std::string& key : values.armedKeys) {
    auto it = values.keyFaces.find(key);
    if (it != values.keyFaces.end()) r.words.push_back(it->second);
  }
  return r;
}

bool playsToWin(const SequenceLevel& level, const BoardRules& rules, const Program& program) {
  if (!level.valid) return false;
  const Board b(level, rules);
  State s = startOf(b, level);
  for (const std::string& w : program) {
    auto n = step(b, s, w);
    if (!n) return false;
    s = *n;
  }
  return won(b, s);
}

std::optional<Program> solveLevel(const SequenceLevel& level, const BoardRules& rules, int maxLength) {
  if (!level.valid) return std::nullopt;
  const Board b(level, rules);
  return searchPrograms<State, StateHash>(
      startOf(b, level), rules.words, [&](const State& s, const std::string& w) { return step(b, s, w); },
      [&](const State& s) { return won(b, s); }, maxLength);
}

}  // namespace frames
