#pragma once
#include <string>
#include <utility>
#include <vector>

#include "frames/programlist/ProgramBoard.h"
#include "frames/programlist/ProgramLevels.h"

namespace games {

// Drawing by program on a board of dots: every move block walks the player
// to the neighbouring dot and draws the segment between the two; a move off
// the board draws nothing and the player stays. The run is won when the
// segments drawn, each counted once, are the level's figure (its `line`
// entries): the segment-set verdict of frames/common/LineFigure.h, whatever
// the order, the direction of each step or the dot where the player stops.
// With `diagonals` the four diagonal blocks (codes 10 to 13) move across a
// cell as well.
class LineDrawingRules : public frames::ProgramRules {
 public:
  static constexpr int kRightUp = 10, kRightDown = 11, kLeftUp = 12, kLeftDown = 13;
  static constexpr int kRows = 4, kCols = 7;

  explicit LineDrawingRules(bool diagonals);

  [[nodiscard]] bool diagonals() const { return m_diagonals; }
  // The level file's form: `player`, `line`*, `ip` (the diagonal labels too
  // with `diagonals`), cells counted from 0.
  [[nodiscard]] static frames::ProgramLevelRules levelForm(bool diagonals);
  // The texts of a level's `line` entries, in file order.
  [[nodiscard]] static std::vector<std::string> figureOf(const frames::ProgramLevel& level);
  // Why the level cannot be played ("" when it can): a figure that no run
  // could ever match (no line, a line twice, a line that is no segment key
  // of the board) or a given program with a block the game has no use for.
  [[nodiscard]] std::string levelProblem(const frames::ProgramLevel& level) const;
  // The step of a move block (row, column); (0, 0) for other codes.
  [[nodiscard]] std::pair<int, int> delta(int code) const;
  // The segments drawn so far, each once, as keys.
  [[nodiscard]] std::vector<std::string> drawn(const frames::ProgramState& state) const;

  [[nodiscard]] frames::ProgramState start(const frames::ProgramLevel& level) const override;
  [[nodiscard]] frames::BlockOutcome step(frames::ProgramState& state, const frames::ProgramLevel& level,
                                          int code) const override;
  [[nodiscard]] bool won(const frames::ProgramState& state, const frames::ProgramLevel& level) const override;
  // A segment off the figure stays drawn: no run that goes on can win.
  [[nodiscard]] bool hopeless(const frames::ProgramState& state, const frames::ProgramLevel& level) const override;

 private:
  // Each segment of the board has a bit: its upper (or left) end's cell
  // times four plus its way from there (right, down, down-right, down-left).
  // `extra` holds the drawn segments' bits, then the figure's.
  static constexpr int kWords = (kRows * kCols * 4 + 31) / 32;
  [[nodiscard]] int segmentBit(frames::Cell a, frames::Cell b) const;
  bool m_diagonals;
};

}  // namespace games
