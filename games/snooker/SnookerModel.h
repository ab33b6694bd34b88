#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace games::snooker {

// The table has 5 x 5 cells: rows 1 (bottom) to 5 (top), columns 1 (A, left)
// to 5 (E, right).
inline constexpr int kSize = 5;
inline constexpr int kPairs = 5;
inline constexpr int kMaxBalls = 4;

struct Cell {
  int row = 0, col = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
  [[nodiscard]] bool onTable() const { return row >= 1 && row <= kSize && col >= 1 && col <= kSize; }
};

// "row,col" as the level file writes a cell.
[[nodiscard]] std::optional<Cell> cellOfText(std::string_view text);
[[nodiscard]] std::string textOf(Cell c);
// A pair as the child reads it, letter first: "B,2".
[[nodiscard]] std::string pairText(Cell c);

// What a cell shows: the frame of its clip.
enum class Kind { Empty = 1, Hurdle = 2, Ball = 3, Pocket = 4 };

// One level of Xml/Snooker.xml: its four children by position.
struct SnookerLevel {
  std::vector<Cell> hurdles, pockets, balls;
  Cell start;
  bool valid = true;
  std::string problem;
};

// Reads the level file: one level per child of the root. A level that cannot
// be played (not four children, a cell off the table or unreadable, no
// hurdle, pocket or ball, more than four balls, the cue ball on a hurdle,
// ball or pocket) keeps its place with `valid` false and its problem logged.
[[nodiscard]] std::vector<SnookerLevel> readSnookerLevels(const pugi::xml_document& doc,
                                                          const std::string& fileName = "level file");

// The cells as a level opens: hurdles, then balls, then pockets over them.
class Table {
 public:
  explicit Table(const SnookerLevel& level);
  [[nodiscard]] Kind at(Cell c) const;
  void set(Cell c, Kind k);
  [[nodiscard]] int count(Kind k) const;

 private:
  std::array<Kind, kSize * kSize> m_cells{};
};

// A coordinate pair: the letter slot's column and the number slot's row, 0
// for an empty slot.
struct Pair {
  int col = 0, row = 0;
  [[nodiscard]] bool filled() const { return col > 0 && row > 0; }
  [[nodiscard]] Cell cell() const { return {row, col}; }
};
using Pairs = std::array<Pair, kPairs>;

// One move of the cue ball in a run, as the game animates it.
struct Step {
  enum class Kind {
    Free,        // rolls to an empty target; a ball that settled there meanwhile leaves the table
    Push,        // approaches a ball and sends it on; the same pair is read again at contact
    Hurdle,      // rolls short of a hurdle and breaks
    IntoPocket,  // rolls onto a pocket and falls in
  };
  Kind kind = Kind::Free;
  int holeCounter = 1;  // the letter slot of the pair read
  double startMs = 0;   // from Play
  double seconds = 0;   // the cue ball's tween
  Cell target;          // the cell the cue ball heads for
  // Where the tween ends, in cells (the target's centre, or short of it).
  double stopRow = 0, stopCol = 0;
  bool alongRow = true;
  // Push: the ball goes from `target` to `pushTo` in `roll` seconds and
  // settles `pause` seconds later (into the pocket when `intoPocket`).
  Cell pushTo;
  bool intoPocket = false;
  double roll = 0, pause = 0;
  // Free: a ball pushed onto the target settled before the cue ball
  // arrived and is taken off the table, not potted.
  bool removesBall = false;
};

// Why a run ended.
enum class End {
  PairsDone,  // every pair read
  Diagonal,   // a pair in neither the cue ball's row nor its column
  Blocked,    // a ball that cannot be pushed
  Broke,      // the cue ball broke on a hurdle
  Fell,       // the cue ball fell into a pocket
};

struct RunResult {
  std::vector<Step> steps;
  End end = End::PairsDone;
  bool won = false;
  int ballsLeft = 0;     // `fruitsToCollect` at the judgement
  bool cueOnTable = true;
  Cell cue;              // the cue ball's cell after its last finished move
  int pairsRead = 0;     // pairs run (skipped ones not counted)
};

// A run from Play, read pair by pair as the game reaches each one (the
// child may still change the slots of pairs not yet read). A pocket met on
// the way to a target takes the cue ball as a pocket that is the target
// does; a pushed ball's new cell counts as empty until it settles.
class SnookerRun {
 public:
  explicit SnookerRun(const SnookerLevel& level);
  // From the current pair on: skips pairs with an empty slot or naming the
  // cue ball's own cell, runs the first other one and returns its moves.
  // When none is left, or a move ended the run, the run is judged.
  std::vector<Step> next(const Pairs& pairs);
  [[nodiscard]] bool judged() const { return m_judged; }
  [[nodiscard]] const RunResult& result() const { return m_out; }
  // The letter slot of the pair to read next (11 once every pair is read).
  [[nodiscard]] int holeCounter() const { return m_holeCounter; }
  // Balls not yet potted, as counted so far.
  [[nodiscard]] int ballsLeft() const { return m_balls; }

 private:
  struct Rolling {
    Cell to;
    bool pocket;
    int settleAt;
  };
  void settle(int t);
  void judge(End why, int t);
  Step& add(Step::Kind k, Cell target, bool alongRow, int ms);
  bool runPair(Cell target);

  Table m_table;
  RunResult m_out;
  int m_balls = 0;
  int m_now = 0;  // whole milliseconds from Play
  int m_holeCounter = 1;
  bool m_judged = false;
  std::vector<Rolling> m_rolling;
};

// Plays the pairs in order from Play to the judgement.
[[nodiscard]] RunResult play(const SnookerLevel& level, const Pairs& pairs);

// The fewest pairs (at most five, each in line with the cue ball) that win
// the level, checked by a run; nothing when none do.
[[nodiscard]] std::optional<std::vector<Cell>> solve(const SnookerLevel& level, int maxPairs = kPairs);

}  // namespace games::snooker
