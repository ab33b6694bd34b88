#pragma once
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frames/common/BoardCells.h"

namespace frames {

// A cell with a name: a frame label of the cell clips ("red", "green").
struct NamedCell {
  Cell at;
  std::string name;
  friend bool operator==(const NamedCell&, const NamedCell&) = default;
};

// One level of a sequence game's level file, as read.
struct SequenceLevel {
  Cell playerpos;          // the character's start cell
  std::string direction;   // start facing (turning model)
  std::vector<Cell> stars, walls, floors, stairs, spikes;  // in file order
  // For the kinds a game marks ("1,3_red"): the mark of each cell, in the
  // order of that kind's cells.
  std::map<std::string, std::vector<std::string>> marks;
  std::string answer;      // the hint's program, words joined by "_" ("" when none)
  // Named cells of a grid-action level: shown from the start, and to make or act on.
  std::vector<NamedCell> placed, toPlace;
  // Every child element of the level as (name, text), in file order, for
  // what a game reads beyond the frame's kinds.
  std::vector<std::pair<std::string, std::string>> elements;
  // Order-matching levels (OrderModel.h): per cell, row by row, the item the
  // action takes from it (0: none), and per place of the result the item
  // ordered (OrderModel::kEmpty: stays empty, kAny: not looked at).
  std::vector<int> offered, order;
  bool valid = true;
  std::string problem;     // why the level is not valid
};

// What the reader checks a level against.
struct LevelRules {
  int rows = 4, cols = 4;
  bool needsDirection = false;  // the turning model reads `dir`
  bool readsAnswer = false;     // the hint games read `answer`
  // Kinds whose cells carry a mark after "_" ("1,3_red"), with the marks
  // allowed; a cell of such a kind without one of them makes the level invalid.
  std::map<std::string, std::set<std::string>> cellMarks{};
};

// Reads the level file: one level per child element of the root `game`, in
// order. A level that is not valid (a cell off the grid or unreadable, no
// start cell, an unknown facing or answer word) is kept at its place with
// `valid` false and its problem logged, so the other levels keep their numbers.
[[nodiscard]] std::vector<SequenceLevel> readSequenceLevels(const pugi::xml_document& doc, const LevelRules& rules,
                                                            const std::string& fileName = "level file");

// The words of an answer text ("right_right_w" -> right, right, w); empty parts are skipped.
[[nodiscard]] std::vector<std::string> answerWords(const std::string& answer);

}  // namespace frames
