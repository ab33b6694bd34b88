#pragma once
#include <map>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "frames/common/BoardCells.h"

namespace frames {

// One `level` of a program-list level file, as read.
struct ProgramLevel {
  Cell playerpos;
  std::vector<Cell> stars, walls, floors, stairs, spikes;  // in file order
  std::string ip;  // the given program, labels joined by "_" ("" when none)
  // Every child element as (name, text), in file order, for what a game
  // reads beyond the frame's kinds.
  std::vector<std::pair<std::string, std::string>> elements;
  bool valid = true;
  std::string problem;  // why the level is not valid
};

// What a level is checked against: the grid and the labels a given program
// may use besides the frame's ("up" .. "fn").
struct ProgramLevelRules {
  int rows = 4, cols = 7;
  std::vector<std::string> extraLabels;
  // A file whose cells count from 1 ("1,4" is row 0, column 3) has 1 here.
  int cellBase = 0;
  // A game's element names read as the frame's ("truck" as "player",
  // "answer" as "ip", "plaque" as "stars"); `elements` keeps the file's names.
  std::map<std::string, std::string> elementNames;
};

// Reads the level file: one level per element child of the root `game`, in
// order, whatever its name or `no` says (comments are not children). A
// level without `player`, with a cell that names no grid cell or with a
// given program naming an unknown block is kept at its place with `valid`
// false and its problem logged, so the others keep their numbers.
[[nodiscard]] std::vector<ProgramLevel> readProgramLevels(const pugi::xml_document& doc, const ProgramLevelRules& rules,
                                                          const std::string& fileName = "level file");
// The same from the text of a file (a byte-order mark is allowed); `error`
// gets why a text that is not a level file was refused (then the list is empty).
[[nodiscard]] std::vector<ProgramLevel> readProgramLevelText(const std::string& text, const ProgramLevelRules& rules,
                                                             const std::string& fileName, std::string* error);

}  // namespace frames
