#pragma once
#include <optional>
#include <string>

namespace frames::plain {

struct CategoryRow {
  std::string key;     // "Coding Basics", a key of the game text table
  std::string colour;  // "0x0087FF"
};

// All nine category codes with their title key and colour.
[[nodiscard]] std::optional<CategoryRow> categoryRow(const std::string& code);

}  // namespace frames::plain
