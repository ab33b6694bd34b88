/*
 * Converts between board cells and their texts; parseCell cuts at the first comma and gives a cell
 * only when both halves read as whole numbers.
 */
#include "frames/common/BoardCells.h"

#include <charconv>

namespace frames {
namespace {

std::optional<int> number(std::string_view s) {
  s = trimBlank(s);
  if (s.empty()) return std::nullopt;
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Stopping early refuses the text: "1,2,3" leaves "2,3" for the column and gives no cell. A
  // number too large for int fails through `ec`.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

std::string_view trimBlank(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<Cell> parseCell(std::string_view text) {
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto r = number(text.substr(0, comma)), c = number(text.substr(comma + 1));
  if (!r || !c) return std::nullopt;
  return Cell{*r, *c};
}

// The underscore between the numbers keeps row 1, column 11 apart from row 11, column 1.
std::string cellName(Cell c) { return "g_" + std::to_string(c.row) + "_" + std::to_string(c.col); }

}  // namespace frames
