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
  // The named cells of a level file of a game's own form (a grid-action
  // file's `placed` and `toplace` colours), in file order.
  std::vector<std::pair<Cell, std::string>> placed, toPlace;
};

// What a level is checked against: the grid and the labels a given program
// may use besides the frame's ("up" .. "fn").
// A game's file may name the frame's elements its own way (`aliases`:
// its name -> the frame's, e.g. "truck" -> "player") and count its cells
// from `cellBase` ("1,1" is the top-left cell with base 1).
struct ProgramLevelRules {
  int rows = 4, cols = 7;
  std::vector<std::string> extraLabels;
  std::map<std::string, std::string> aliases;
  int cellBase = 0;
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
