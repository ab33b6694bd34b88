#pragma once
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "frames/gridaction/GridModels.h"
#include "frames/programlist/BlockStrip.h"
#include "frames/programlist/ProgramBoard.h"
#include "frames/programlist/ProgramLevels.h"

namespace games {

// The painting rules of the program-list painting game, played by the
// grid-action painting model: the painter walks a 5 x 5 play grid (a move
// off the grid is not made, nothing else stops it) and a colour block
// paints the cell under it, over whatever it showed. The run is won when
// the play grid shows the target picture: the level's `toplace` cells and
// then its `placed` ones, which the play grid shows from the start.
//
// The state's `cells` are the play grid and its `extra` the target grid,
// both as the model's cell codes.
class PaintTheSquares1Rules : public frames::ProgramRules {
 public:
  static constexpr int kRows = 5, kCols = 5;
  // The six colour blocks: codes 10 to 15, each named by its colour.
  static constexpr int kRed = frames::kFirstGameCode, kBlack = kRed + 5;

  PaintTheSquares1Rules();
  // "red", "green", "yellow", "blue", "pink", "black": block codes 10 to 15 in this order.
  [[nodiscard]] static const std::vector<std::string>& colours();
  // The colour of a colour block, or nothing for any other code.
  [[nodiscard]] static std::optional<std::string> colourOf(int code);

  [[nodiscard]] frames::ProgramState start(const frames::ProgramLevel& level) const override;
  [[nodiscard]] frames::BlockOutcome step(frames::ProgramState& state, const frames::ProgramLevel& level,
                                          int code) const override;
  [[nodiscard]] bool won(const frames::ProgramState& state, const frames::ProgramLevel& level) const override;

  // The colour a cell of the play grid or of the target grid shows ("" for none).
  [[nodiscard]] std::string playColour(const frames::ProgramState& state, frames::Cell c) const;
  [[nodiscard]] std::string targetColour(const frames::ProgramState& state, frames::Cell c) const;

  // Xml/PaintTheSquares.xml read as this game plays it: each `levels`
  // element in order, its start cell, `placed` and `toplace` colours and its
  // given program `ip` (and its `answer`, a program in the solver's writing,
  // among `elements`). A level with a cell off the grid, a name that is no
  // colour or a given block that is no block is kept at its place, invalid,
  // and logged.
  [[nodiscard]] static std::vector<frames::ProgramLevel> readLevels(const pugi::xml_document& doc,
                                                                    const std::string& fileName);

 private:
  [[nodiscard]] frames::BoardState boardOf(const frames::ProgramState& state) const;
  frames::gridaction::PaintModel m_model;
};

}  // namespace games
