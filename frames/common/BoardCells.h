#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frames {

// A board cell, row and column counted from 0 (row 0 on top).
struct Cell {
  int row = -1, col = -1;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// "1,3" -> row 1, column 3 (blank space around the numbers is allowed);
// nothing for any other text.
[[nodiscard]] std::optional<Cell> parseCell(std::string_view text);
// The cell clip's name: "g_1_3".
[[nodiscard]] std::string cellName(Cell c);

// The text without the blanks (space, tab, line ends) around it.
[[nodiscard]] std::string_view trimBlank(std::string_view s);

// The cell list of a level that a level file element fills, by the
// element's name: "stars", "walls", "floors", "stairs" or "spikes";
// nothing for any other name.
template <class Level>
[[nodiscard]] std::vector<Cell>* cellListOf(Level& lv, const std::string& name) {
  return name == "stars"    ? &lv.stars
         : name == "walls"  ? &lv.walls
         : name == "floors" ? &lv.floors
         : name == "stairs" ? &lv.stairs
         : name == "spikes" ? &lv.spikes
                            : nullptr;
}

}  // namespace frames
