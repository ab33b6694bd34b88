#pragma once
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frames/programlist/BlockStrip.h"
#include "frames/programlist/ProgramLevels.h"

namespace frames {

// The frames of the board's cell clips by level kind, and what they mean in
// play for the frame's own rules (collect the goal items, then, when the
// level has a dump, end the run on it).
struct CellFrames {
  int plain = 1, goal = 2, walls = 3, floors = 4, stairs = 5, spikes = 6;
  int taken = 4;                // a goal item after the action took it
  std::set<int> blocking{6};    // a move into these cells is not made
};

// The board as the rules see it: the frame of every cell, the character's
// cell and facing, the goal items taken and whether the level's exit (the
// dump) has opened. `extra` is room for a game's own state.
struct ProgramState {
  int rows = 4, cols = 7;
  std::vector<int> cells;  // row-major frames
  Cell at;
  bool facingRight = true;
  int taken = 0;
  bool exitOpen = false;
  std::vector<int> extra;

  [[nodiscard]] bool inside(Cell c) const { return c.row >= 0 && c.row < rows && c.col >= 0 && c.col < cols; }
  [[nodiscard]] int frameAt(Cell c) const { return inside(c) ? cells[static_cast<size_t>(c.row * cols + c.col)] : 0; }
  void setFrame(Cell c, int frame) {
    if (inside(c)) cells[static_cast<size_t>(c.row * cols + c.col)] = frame;
  }
  // A text that is equal for equal states (the solver's visited set).
  [[nodiscard]] std::string key() const;
};

// What one block did to the board.
struct BlockOutcome {
  enum class Kind {
    Moved,    // the character went to `to`
    Blocked,  // a move that could not be made: the character stays
    Took,     // the action took the goal item under the character
    Nothing,  // the action found nothing to act on
    Lost,     // the run is over at once and fails (a game's crash or fall)
  };
  Kind kind = Kind::Nothing;
  Cell from, to;
  std::vector<std::pair<Cell, int>> changed;  // cells whose frame changed, with the new frame
  bool exitOpened = false;                    // the exit opened at this block
  // The run ends at this block and is judged as the board stands (won or
  // not by `won`): the later blocks of both strips and of open loops never run.
  bool endsRun = false;
};

// A game's board and rules: the start of a level, what each block does and
// the win test. The frame's own rules are the collecting game's: four moves
// of one cell (not off the board, not into a blocking cell) and an action
// that takes the goal item under the character; when the level has `stairs`
// its first one is the dump, which opens once every goal item is taken and
// where the run must then end. A game with other rules overrides `step` or
// `won`; the run, the solver and the level tools all ask the same object.
class ProgramRules {
 public:
  ProgramRules() = default;
  ProgramRules(int rows, int cols, CellFrames frames) : m_rows(rows), m_cols(cols), m_frames(std::move(frames)) {}
  virtual ~ProgramRules() = default;

  [[nodiscard]] int rows() const { return m_rows; }
  [[nodiscard]] int cols() const { return m_cols; }
  [[nodiscard]] const CellFrames& frames() const { return m_frames; }
  // The labels of this game's blocks (the frame's, and the codes from 10 up
  // that this game's rules name in their constructor).
  [[nodiscard]] const BlockNames& blockNames() const { return m_names; }

  // The board at the level's start: every cell plain, then the kinds in
  // file order (stars, walls, floors, stairs, spikes; a later kind wins).
  [[nodiscard]] virtual ProgramState start(const ProgramLevel& level) const;
  // What block `code` does (moves 2-5, the action 8, a game's codes from 10).
  [[nodiscard]] virtual BlockOutcome step(ProgramState& state, const ProgramLevel& level, int code) const;
  [[nodiscard]] virtual bool won(const ProgramState& state, const ProgramLevel& level) const;
  // What happens at the start of every step, before the next block (and
  // before the end-of-program test), e.g. eating the item the character has
  // arrived on. Nothing by default. `Took`: the run shows it and the step
  // starts again (so this is asked again, and must come to nothing in the
  // end); `Lost`: the run ends there as lost.
  [[nodiscard]] virtual std::optional<BlockOutcome> beforeStep(ProgramState& state, const ProgramLevel& level) const {
    (void)state;
    (void)level;
    return std::nullopt;
  }
  // No program that goes on from `state` can win any more (the solver stops
  // searching there); the frame's rules never give up.
  [[nodiscard]] virtual bool hopeless(const ProgramState& state, const ProgramLevel& level) const {
    (void)state;
    (void)level;
    return false;
  }

 protected:
  [[nodiscard]] virtual BlockOutcome move(ProgramState& state, int dRow, int dCol) const;
  [[nodiscard]] virtual BlockOutcome action(ProgramState& state, const ProgramLevel& level) const;

  int m_rows = 4, m_cols = 7;
  CellFrames m_frames;
  BlockNames m_names;
};

// The way each block code moves the character (row, column).
[[nodiscard]] std::pair<int, int> moveDelta(int code);

}  // namespace frames
