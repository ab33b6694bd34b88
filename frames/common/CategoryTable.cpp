/*
 * Finds a category's title key and colour in one fixed table. categoryRow searches the whole
 * table, while categoryTitle turns "BASIC" away first and passes other codes on, so a row added to
 * the table is found through both.
 */
#include "frames/common/CategoryTable.h"

#include <array>

namespace frames {

std::optional<CategoryTitle> categoryRow(const std::string& code) {
  struct Row {
    const char* code;
    const char* key;
    const char* colour;
  };
  static constexpr std::array<Row, 9> kRows{{{"SEQ", "Sequences", "0xD746FF"},
                                             {"LOOP", "Loops", "0x37DB04"},
                                             {"FNC", "Functions", "0xFF465A"},
                                             {"ADV", "Advanced", "0x6D00D4"},
                                             {"DEB", "Debugging", "0x0087FF"},
                                             {"ARR", "Arrays", "0xFE7633"},
                                             {"CRD", "Coordinates", "0xFFAF00"},
                                             {"SIMPLE", "Simple Sequences", "0xC30A47"},
                                             {"BASIC", "Coding Basics", "0x0087FF"}}};
  // Codes are compared by their characters, case included: "seq" matches no row and ends at the
  // nullopt below.
  for (const Row& r : kRows)
    if (code == r.code) return CategoryTitle{r.key, r.colour};
  return std::nullopt;
}

std::optional<CategoryTitle> categoryTitle(const std::string& code) {
  if (code == "BASIC") return std::nullopt;
  return categoryRow(code);
}

}  // namespace frames
