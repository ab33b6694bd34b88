#pragma once
#include <array>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace frames::arrow {

// The four directions, numbered as the arrow art numbers its frames:
// 1 "left" (column - 1), 2 "forward" (row - 1), 3 "right" (column + 1),
// 4 "back" (row + 1).
enum class Dir { Left = 1, Forward = 2, Right = 3, Back = 4 };

[[nodiscard]] std::optional<Dir> dirOf(std::string_view word);
[[nodiscard]] const char* wordOf(Dir d);
[[nodiscard]] int codeOf(Dir d);
[[nodiscard]] std::optional<Dir> dirOfCode(int code);

// A board cell, row and column from 0 (row 0 on top).
struct Cell {
  int row = -1, col = -1;
  friend bool operator==(const Cell&, const Cell&) = default;
  [[nodiscard]] Cell step(Dir d) const;
};

// "grid" followed by the row digit and the column digit.
[[nodiscard]] std::string cellName(Cell c);
// The cell a "gridRC" name names, read from its fifth and sixth characters.
[[nodiscard]] std::optional<Cell> cellOfName(std::string_view name);

// A cell's state is the frame its clip shows.
enum class CellState { Empty = 1, Arrow = 2, Obstacle = 3, Hazard = 4, End = 5 };

// What tells one arrow game's run from another's.
struct ArrowRules {
  int boardRows = 4, boardCols = 5;  // the cells of the board
  int lastRow = 3, lastCol = 4;      // a scan ends at these going back and right
  double timr = 0.5;                 // seconds per counted cell of a leg
  double shortTimr = 0.2;            // ... of a leg towards an obstacle
  // The part of a cell the mover goes on towards an obstacle, by direction
  // code - 1 (left, forward, right, back).
  std::array<double, 4> stopShort{0.5, 0.5, 0.5, 0.5};
  // The end cell is a goal: entered only in its facing it wins, any other
  // way it crashes; a leg ending at it runs at `shortTimr` per cell.
  bool directionalGoal = false;
  // How far into the cell before the goal a leg in the goal's facing ends
  // (towards the goal, in cells): the goal mouth.
  double goalMouth = 0.35;
};

// One level of an arrow level file.
struct ArrowLevel {
  Cell start;
  Dir facing = Dir::Right;
  Cell end;
  std::optional<Dir> goalFacing;  // a directional goal's facing
  std::vector<Cell> hurdles;      // obstacle cells, in file order
  bool valid = true;
  std::string problem;
  std::vector<std::string> texts;  // every child's text in order
};

// Reads an arrow level file: one level per `levels` child of the root. A
// level that cannot be played (a cell off the board or unreadable, no
// facing, a goal without facing where the rules want one, a hurdle on the
// start or end cell) keeps its place with `valid` false and its problem
// logged, so the others keep their numbers.
[[nodiscard]] std::vector<ArrowLevel> readArrowLevels(const pugi::xml_document& doc, const ArrowRules& rules,
                                                      const std::string& fileName = "level file");

// The board of a level while the child edits and while it runs: each cell's
// state and the arrows on it.
class ArrowBoard {
 public:
  ArrowBoard(const ArrowLevel& level, const ArrowRules& rules);

  [[nodiscard]] const ArrowRules& rules() const { return m_rules; }
  [[nodiscard]] bool exists(Cell c) const;
  [[nodiscard]] CellState state(Cell c) const;
  [[nodiscard]] std::optional<Dir> arrow(Cell c) const;
  [[nodiscard]] Cell mover() const { return m_mover; }
  [[nodiscard]] std::vector<Cell> arrowCells() const;
  // A cell that a dropped or moved arrow may take: empty or an arrow, and
  // not under the mover.
  [[nodiscard]] bool takesArrow(Cell c) const;

  // A tray tile released over `overlapped` (cells in display order): every
  // cell of them that takes an arrow gets one of `d`; returns those cells.
  std::vector<Cell> drop(const std::vector<Cell>& overlapped, Dir d);

  // What became of a placed arrow released after a drag.
  struct Release {
    enum class Kind { Moved, Back, Removed };
    Kind kind = Kind::Back;
    Cell to;  // Moved: the cell that took it
  };
  // The arrow of `from` released over `overlapped` (cells in display order,
  // its own among them or not) and over the background or not: the first
  // cell that is the mover's ends the walk with the arrow going back; the
  // first that takes an arrow takes it; over none of them the background
  // removes it, else it goes back. A removal leaves the cell showing the
  // arrow until `finishRemoval` (the puff plays meanwhile).
  Release release(Cell from, const std::vector<Cell>& overlapped, bool overBackground);
  void finishRemoval(Cell c);

  // The run's own changes.
  void setState(Cell c, CellState s);
  void setMover(Cell c) { m_mover = c; }

 private:
  [[nodiscard]] int index(Cell c) const { return c.row * m_rules.boardCols + c.col; }
  ArrowRules m_rules;
  Cell m_mover;
  std::vector<CellState> m_state;
  std::vector<std::optional<Dir>> m_arrow;
};

// What the mover does next on a run.
struct Outcome {
  enum class Kind {
    Leg,        // a straight leg from `from` to the stop cell `to`
    Win,        // standing on the end cell: the level is won
    Crash,      // the leg ended short of the obstacle `to`: the crash
    Fail,       // a dead end on the border, or standing on a hazard
    GoalCrash,  // reached the goal, but not in its facing
  };
  Kind kind = Kind::Fail;
  Cell from, to;
  Dir dir = Dir::Right;  // the leg's direction of travel
  int counted = 0;       // cells the scan examined (`timeCounter`)
  double seconds = 0;    // counted x the leg's seconds per cell
  // Where the leg ends, in cells (row, column of the centre is the cell's
  // own numbers; a stop short of an obstacle is a fraction of a cell on).
  double targetRow = 0, targetCol = 0;
  CellState stop = CellState::Empty;  // the state of the stop cell
};

// The run over a board, one outcome per call until a Win, Crash, Fail or
// GoalCrash. The first leg goes in the level's facing; then the mover turns
// on every arrow it stops on; an arrow is used up (its cell emptied) when
// the mover has left it and reached its next stop.
class ArrowRun {
 public:
  ArrowRun(ArrowBoard& board, const ArrowLevel& level);
  [[nodiscard]] Outcome next();
  [[nodiscard]] bool ended() const { return m_ended; }
  [[nodiscard]] Dir movement() const { return m_dir; }

 private:
  [[nodiscard]] Outcome scan(Dir d);
  ArrowBoard& m_board;
  const ArrowLevel& m_level;
  bool m_first = true;
  bool m_ended = false;
  bool m_legPending = false;  // the last outcome was a leg not yet arrived
  Outcome m_last;
  Dir m_dir;
};

// A whole run, outcome by outcome (for the solver and tests).
[[nodiscard]] std::vector<Outcome> simulate(ArrowBoard board, const ArrowLevel& level, int limit = 200);

// An arrow the child places before Play.
struct Placement {
  Cell cell;
  Dir dir = Dir::Left;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// The fewest arrows (at most `maxArrows`) that win the level, checked by a
// run of the model; nothing when no set of that size wins it.
[[nodiscard]] std::optional<std::vector<Placement>> solve(const ArrowLevel& level, const ArrowRules& rules,
                                                          int maxArrows = 8);
// Whether the level is won with these arrows placed.
[[nodiscard]] bool wins(const ArrowLevel& level, const ArrowRules& rules, const std::vector<Placement>& arrows);

}  // namespace frames::arrow
