#pragma once
#include <optional>
#include <string>

namespace frames {

// A category code's title key in the game text table and its colour as text.
struct CategoryTitle {
  std::string key;     // "Sequences"
  std::string colour;  // "0xD746FF"
};

// All nine category codes: "SEQ", "LOOP", "FNC", "ADV", "DEB", "ARR", "CRD",
// "SIMPLE" and "BASIC"; any other code has no row.
[[nodiscard]] std::optional<CategoryTitle> categoryRow(const std::string& code);

// The sequence and program-list games' codes: every row but "BASIC".
[[nodiscard]] std::optional<CategoryTitle> categoryTitle(const std::string& code);

}  // namespace frames
