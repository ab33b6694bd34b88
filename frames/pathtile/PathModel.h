#pragma once
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace frames::pathtile {

// The four directions of travel. "forward" is up the board (row - 1),
// "back" down (row + 1).
enum class Dir { Left, Right, Forward, Back };

[[nodiscard]] std::optional<Dir> dirOf(std::string_view word);
[[nodiscard]] const char* wordOf(Dir d);
[[nodiscard]] Dir opposite(Dir d);

// A board cell, row and column from 0 (row 0 on top).
struct Cell {
  int row = -1, col = -1;
  friend bool operator==(const Cell&, const Cell&) = default;
  [[nodiscard]] Cell step(Dir d) const;
};

// "grid" followed by the row digit and the column digit.
[[nodiscard]] std::string cellName(Cell c);
[[nodiscard]] std::string markName(Cell c);

// A path piece: its set ("T" or "A"), the direction it is entered moving
// and the direction the leg leaving it takes (the same for a straight one).
struct Piece {
  std::string set;
  Dir entry = Dir::Right, exit = Dir::Right;
  bool corner = false;
};

// "T_left_back" -> set T, entered left, left back; nothing for a name that
// is no piece of the twelve shapes.
[[nodiscard]] std::optional<Piece> parsePiece(std::string_view name);
[[nodiscard]] std::string pieceName(const Piece& p);
// The piece whose entry and exit take a path from `in` to `out`.
[[nodiscard]] std::string pieceFor(const std::string& set, Dir in, Dir out);
// Whether `dropped` is `expected` walked the other way (the game's
// reverse rule; the sets are not compared, equal names are no reverse).
[[nodiscard]] bool inverseCondn(std::string_view dropped, std::string_view expected);
// The label a cell shows after `dropped` is laid where `expected` belongs:
// in set "T" a reverse counts as, and shows as, the expected piece.
[[nodiscard]] std::string shownLabel(const std::string& dropped, const std::string& expected, const std::string& set);

// One level of a path-tile level file.
struct PathLevel {
  Cell start;
  Dir facing = Dir::Right;
  Cell goal;
  std::vector<Cell> cells;           // the blank path cells, in file order
  std::vector<std::string> answer;   // the piece expected in each of them
  std::vector<std::string> decoys;   // listed after the answer, belonging to no cell (read when allowed)
  std::string set;                   // the piece set, from the first answer piece
  bool valid = true;
  std::string problem;
  // Every child's text in order (what a game reads beyond the frame).
  std::vector<std::string> texts;
};

// Reads a path-tile level file: one level per `levels` child of the root.
// A level whose data cannot be played (a cell off the board or unreadable,
// no answer or not one piece per blank cell, an unknown piece or facing,
// more pieces than `trayClips`) keeps its place with `valid` false and its
// problem logged, so the others keep their numbers. With `decoys` the
// answer list may name more pieces than cells: the extra ones are decoys.
[[nodiscard]] std::vector<PathLevel> readPathLevels(const pugi::xml_document& doc, int boardRows, int boardCols,
                                                    int trayClips, const std::string& fileName = "level file",
                                                    bool decoys = false);

// The tray rule: the point (1..n) that tray clip number i (1..n) takes.
[[nodiscard]] int trayPoint(int clip, int n);

// Fisher-Yates in Durstenfeld's form, with `uniform` giving [0, 1).
template <class T, class Uniform>
std::vector<T>& shuffleInPlace(std::vector<T>& list, Uniform&& uniform) {
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    int r = static_cast<int>(uniform() * (i + 1));
    if (r > i) r = i;
    std::swap(list[r], list[i]);
  }
  return list;
}

// The pieces laid on a level's path: which blank path cell holds which
// label, and from which tray clip it came. A cell being removed still
// shows its piece but counts as blank for whether the path is full, so a
// tray drop meanwhile never starts the run.
class PathBoard {
 public:
  struct Placed {
    std::string label;
    int trayClip = 0;  // 1..n
  };
  explicit PathBoard(const PathLevel& level) : m_level(&level), m_slots(level.cells.size()), m_removing(level.cells.size(), false) {}

  [[nodiscard]] const PathLevel& level() const { return *m_level; }
  [[nodiscard]] int size() const { return static_cast<int>(m_slots.size()); }
  [[nodiscard]] const std::optional<Placed>& at(int pos) const { return m_slots.at(pos); }
  [[nodiscard]] bool removing(int pos) const { return m_removing.at(pos); }
  // Path position of a cell, or -1.
  [[nodiscard]] int positionOf(Cell c) const;
  // The cell the fill marker stands on: the first blank one in file order
  // that is not being removed; -1 when none.
  [[nodiscard]] int marked() const;
  // No blank cell left, cells under removal counting as blank.
  [[nodiscard]] bool full() const;
  [[nodiscard]] bool right(int pos) const;
  // Positions holding a piece other than the expected one, in file order.
  [[nodiscard]] std::vector<int> wrong() const;

  // Lays a tray clip's piece at `pos`; returns the label it shows.
  std::string place(int pos, const std::string& trayLabel, int trayClip);
  // Moves a placed piece to the blank `to`; returns the label it shows
  // there (with `reverse`, the reverse rule applies as to a dropped piece).
  std::string move(int from, int to, bool reverse = true);
  void beginRemoval(int pos) { m_removing.at(pos) = true; }
  // Empties the cell; returns the tray clip to show again (0 when none).
  int finishRemoval(int pos);
  // Empties the cell (a wrong piece flown back); returns its tray clip.
  int takeBack(int pos);
  void clear();

 private:
  const PathLevel* m_level;
  std::vector<std::optional<Placed>> m_slots;
  std::vector<bool> m_removing;
};

// What the character does next on a run.
struct Outcome {
  enum class Kind { Leg, Goal, Fail };
  Kind kind = Kind::Fail;
  Cell from, to;       // a leg: where it starts and ends; goal/fail: the cell found
  Dir dir = Dir::Right;  // the leg's direction (the direction of travel)
  int cells = 0;       // cells the leg covers
  // Whether the leg sets the facing, and to mirrored (left) or not.
  std::optional<bool> mirrored;
  // A one-cell step onto a cell that holds neither a piece nor the goal.
  bool fall = false;
};

// Bounds and board extent of the straight-run scan.
struct RunRules {
  int boardRows = 5, boardCols = 5;  // cells the board has
  int row = 6, col = 6;              // legs down reach row - 2, legs right col - 1 at most
};

// The straight-run movement over a full board: from the start cell, each
// leg runs straight on over placed pieces until a wrong piece, a cell
// without piece beyond or the edge; before each leg the cell ahead decides
// whether the run ends (the goal cell: won; anything else without a piece:
// failed). `next` gives one outcome per call until a Goal or Fail.
class StraightRun {
 public:
  StraightRun(const PathBoard& board, RunRules rules);
  virtual ~StraightRun() = default;

  [[nodiscard]] virtual Outcome next();
  [[nodiscard]] Cell position() const { return m_cell; }
  [[nodiscard]] Dir movement() const { return m_movement; }
  [[nodiscard]] int scaleCount() const { return m_scaleCount; }
  [[nodiscard]] bool ended() const { return m_ended; }

 protected:
  // The label on a cell: a placed piece, or "" (blank, start, goal, hidden).
  [[nodiscard]] std::string pieceOn(Cell c) const;
  [[nodiscard]] bool exists(Cell c) const;
  // The cell ahead when it holds a piece; else the cell the goal test
  // records (the cell ahead, or the character's own at the edge).
  [[nodiscard]] virtual std::optional<Cell> goalTest(Dir d) const;
  [[nodiscard]] Outcome scan(Dir d);
  // Whether `c` lies within a scan in `d`: on the board, legs right up to
  // column `col` - 1 and legs down up to row `row` - 2.
  [[nodiscard]] bool inScan(Cell c, Dir d) const;

  const PathBoard& m_board;
  RunRules m_rules;
  Cell m_cell;
  Dir m_movement;
  bool m_first = true;
  bool m_ended = false;
  int m_scaleCount = 0;
};

// A whole run, outcome by outcome (for the solver and tests).
[[nodiscard]] std::vector<Outcome> simulate(StraightRun& run, int limit = 100);

// What is wrong with a level as shipped for the straight-run games (empty
// when nothing): the properties the board and run rely on, the scan's
// limit (a right corner with a piece straight beyond it), and the goal
// reached from the side the last piece points to.
[[nodiscard]] std::vector<std::string> levelProblems(const PathLevel& level, RunRules rules, int minPieces,
                                                     int maxPieces);
// The part of those that every path-tile level shares: the piece count, the
// path cells following each other from the start, each piece of the
// level's set entered the way the path runs, and no piece straight beyond
// a corner. Gives the direction the last piece leaves in.
Dir pathProblems(const PathLevel& level, int minPieces, int maxPieces, std::vector<std::string>& out);

}  // namespace frames::pathtile
