#pragma once
#include <string>
#include <vector>

#include "frames/sequence/SequenceModel.h"

namespace frames::gridaction {

// The board models of the grid-action games on the sequence frame. A cell
// holds kEmpty (1) when empty, else 2 + the index of its name in `labels`:
// the frames of cell art that draws its labels in that order. Nothing
// blocks a move, only the edge of the grid stops one.
class GridModel : public SequenceModel {
 public:
  static constexpr int kEmpty = 1;
  GridModel(BoardRules rules, std::vector<std::string> labels);
  [[nodiscard]] const std::vector<std::string>& labels() const { return m_labels; }
  // The code of a label, kEmpty for a name that is no label.
  [[nodiscard]] int codeOf(const std::string& label) const;
  // The frame label of a cell's code ("" for an empty cell).
  [[nodiscard]] std::string labelOf(int code) const;
  [[nodiscard]] bool isMove(const std::string& word) const;

 protected:
  void draw(BoardState& state, const std::vector<NamedCell>& cells, size_t offset) const;

 private:
  std::vector<std::string> m_labels;
};

// Painting: the board is the play grid and, after it, the target grid
// (`targetAt`). A colour word paints the cell under the bucket; the run is
// won when both grids show the same name on every cell.
class PaintModel : public GridModel {
 public:
  using GridModel::GridModel;
  // The play grid shows the `placed` cells; the target grid the `toplace`
  // cells and then the `placed` ones, a later entry for a cell winning.
  [[nodiscard]] BoardState start(const SequenceLevel& level) const override;
  Outcome step(BoardState& state, const std::string& word) const override;
  [[nodiscard]] bool won(const BoardState& state) const override;
  // A square painted other than the target shows: a shortest program never
  // does it, since the square must be painted again (or the run is lost).
  [[nodiscard]] bool neverShortest(const BoardState& after, const Outcome& o) const override;
  [[nodiscard]] int targetAt(const BoardState& state, Cell c) const;
};

// Shooting: the board holds the targets (`toplace`). The shot ("markrBtn",
// or "w" as the hint writes it) empties the cell under the cursor when it
// holds a target (`Took`) and does nothing on an empty one (`Idle`); any
// other word that is no move empties the cell at once (`Idle`, the cell in
// `changed`). Won when every cell is empty.
class ShootModel : public GridModel {
 public:
  using GridModel::GridModel;
  [[nodiscard]] BoardState start(const SequenceLevel& level) const override;
  Outcome step(BoardState& state, const std::string& word) const override;
  [[nodiscard]] bool won(const BoardState& state) const override;
  [[nodiscard]] static bool isShot(const std::string& word) { return word == "markrBtn" || word == "w"; }
};

// The tank: a turning model on a board of walls and monsters (`toplace`).
// "up" drives one cell along the facing unless the edge, a wall or a monster
// is in the way (`Blocked`); "right" and "left" turn a quarter. The shot
// ("markrBtn", or "w" as the hint writes it) flies from the tank along its
// facing to the first cell that is not empty: a monster there is destroyed
// (`Took`, the cell in `changed`), a wall stops it (`Idle`); with nothing in
// line it ends on the last cell walked (`Idle`). `to` is where the shot
// ends, the tank's own cell when it stands at the edge facing out. Any
// other word is `Unknown`. Won when no monster is left.
class TankModel : public GridModel {
 public:
  static constexpr const char* kWall = "wall";
  static constexpr const char* kMonster = "can";
  explicit TankModel(BoardRules rules);
  [[nodiscard]] BoardState start(const SequenceLevel& level) const override;
  // Nothing is taken by standing on a cell.
  Outcome settle(BoardState& state) const override;
  Outcome step(BoardState& state, const std::string& word) const override;
  [[nodiscard]] bool won(const BoardState& state) const override;

 private:
  Outcome shot(const BoardState& state) const;
};

}  // namespace frames::gridaction
