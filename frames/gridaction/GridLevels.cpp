/*
 * Turns a grid-action level document into the levels the sequence frame plays. processedXML copies
 * the elements into LevelStructure records without judging them, sequenceLevels converts each
 * record to the frame's form, and levelProblem decides whether it may be played. Unreadable
 * coordinates become 0 on the way in, which the later grid check rejects. File coordinates count
 * from 1 and board cells from 0, so the checks run on the file's points and the shift comes only
 * in the conversion.
 */
#include "frames/gridaction/GridLevels.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/Log.h"

namespace frames::gridaction {
namespace {

std::string trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

// The text of an element without the blank space around it.
std::string textOf(const pugi::xml_node& n) { return trimmed(n.child_value()); }

// A whole number, or 0 for a missing or unreadable attribute (which puts the
// cell off the grid, so the level is found invalid rather than misread).
int wholeNumber(const pugi::xml_node& n, const char* attr) {
  const pugi::xml_attribute a = n.attribute(attr);
  if (!a) return 0;
  const std::string t = trimmed(a.value());
  if (t.empty()) return 0;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // The whole text must be a number, so "3.0" gives 3 and "1e1" gives 10, while "3x", "2.5" and
  // "2000000" give 0. The size limit also keeps the cast below within the range of int.
  if (end != t.c_str() + t.size() || !std::isfinite(v) || std::floor(v) != v || std::abs(v) > 1e6) return 0;
  return static_cast<int>(v);
}

ObjectStructure objectOf(const pugi::xml_node& n) {
  ObjectStructure o;
  o.setobjName(textOf(n));
  o.setpoint({wholeNumber(n, "row"), wholeNumber(n, "column")});
  return o;
}

// Both ends count: with 5 rows, rows 1 and 5 are on the grid, 0 and 6 are off.
bool onGrid(const GridPoint& p, const GridRules& r) { return p.row >= 1 && p.row <= r.rows && p.col >= 1 && p.col <= r.cols; }

std::string where(const GridPoint& p) { return std::to_string(p.row) + "," + std::to_string(p.col); }

}  // namespace

GridLevelFile processedXML(const pugi::xml_document& doc) {
  GridLevelFile file;
  const pugi::xml_node root = doc.document_element();
  for (const pugi::xml_node& lv : root.children("levels")) {
    LevelStructure level;
    // The number is only stored; a level's place in the file comes from element order, so a
    // missing or repeated `no` moves nothing.
    level.setnumber(lv.attribute("no").as_double(0));
    level.setcategry(lv.attribute("category").value());
    level.setdirection(lv.attribute("direction").value());
    level.setstartPoint({wholeNumber(lv, "row"), wholeNumber(lv, "column")});
    std::vector<std::string> inputs;
    std::vector<ObjectStructure> placed, toPlace;
    for (const pugi::xml_node& child : lv.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string_view name = child.name();
      if (name == "inputs") inputs.push_back(textOf(child));
      else if (name == "placed") placed.push_back(objectOf(child));
      else if (name == "toplace") toPlace.push_back(objectOf(child));
    }
    level.setinput(std::move(inputs));
    level.setplaced(std::move(placed));
    level.settoPlace(std::move(toPlace));
    level.setIp(textOf(lv.child("ip")));
    file.levelArray.push_back(std::move(level));
    // Pushed for each level, even without an `answer` child, since a missing node reads as empty
    // text. Skipping one would shift the later answers onto the wrong levels.
    file.answers.push_back(textOf(lv.child("answer")));
  }
  return file;
}

// Returns the first problem found, so the order of the checks decides which message is logged.
// Positions and names are checked before the optional rules, which can then rely on cells that lie
// on the grid.
std::string levelProblem(const LevelStructure& level, const GridRules& rules) {
  if (!onGrid(level.getstartPoint(), rules)) return "the start cell " + where(level.getstartPoint()) + " is off the grid";
  for (const auto* list : {&level.getplaced(), &level.gettoPlace()})
    for (const ObjectStructure& o : *list) {
      if (!onGrid(o.getpoint(), rules)) return "the cell " + where(o.getpoint()) + " is off the grid";
      if (o.getobjName().empty()) return "the cell " + where(o.getpoint()) + " has no name";
      // An empty label list switches this check off. Otherwise the comparison is exact, so a name
      // that differs in case is rejected.
      if (!rules.labels.empty() &&
          std::find(rules.labels.begin(), rules.labels.end(), o.getobjName()) == rules.labels.end())
        return "the cell " + where(o.getpoint()) + " is named \"" + o.getobjName() + "\", which the art does not draw";
    }
  if (rules.needsTarget && level.gettoPlace().empty()) return "no cell to make or act on";
  if (rules.needsFacing) {
    const std::string& d = level.getdirection();
    if (d != "up" && d != "down" && d != "left" && d != "right") return "the start facing \"" + d + "\" is no direction";
  }
  // Collects the points of both lists, so with `distinctCells` a cell that is `placed` at 2,3 and
  // again `toplace` at 2,3 counts as named twice, just like a repeat within one list.
  std::vector<GridPoint> named;
  for (const auto* list : {&level.getplaced(), &level.gettoPlace()})
    for (const ObjectStructure& o : *list) {
      if (rules.startOnEmptyCell && o.getpoint() == level.getstartPoint())
        return "the start cell " + where(o.getpoint()) + " is not empty";
      if (rules.distinctCells && std::find(named.begin(), named.end(), o.getpoint()) != named.end())
        return "the cell " + where(o.getpoint()) + " is named twice";
      named.push_back(o.getpoint());
    }
  return {};
}

// Shifts back to counting from 1: row 0, column 2 gives "o_1_3".
std::string gridCellName(Cell c) { return "o_" + std::to_string(c.row + 1) + "_" + std::to_string(c.col + 1); }

std::vector<SequenceLevel> sequenceLevels(const pugi::xml_document& doc, const GridRules& rules,
                                          const std::string& fileName) {
  const GridLevelFile file = processedXML(doc);
  std::vector<SequenceLevel> out;
  for (size_t i = 0; i < file.levelArray.size(); ++i) {
    const LevelStructure& lv = file.levelArray[i];
    SequenceLevel s;
    // Start 1,1 becomes row 0, column 0. A missing attribute gives -1 here, but levelProblem sees
    // the unshifted 0 and marks the level invalid.
    s.playerpos = cellOf(lv.getstartPoint());
    s.direction = lv.getdirection();
    s.answer = file.answers[i];
    for (const ObjectStructure& o : lv.getplaced()) s.placed.push_back({cellOf(o.getpoint()), o.getobjName()});
    for (const ObjectStructure& o : lv.gettoPlace()) s.toPlace.push_back({cellOf(o.getpoint()), o.getobjName()});
    s.problem = levelProblem(lv, rules);
    s.valid = s.problem.empty();
    if (!s.valid) rt::log(fileName + " level " + std::to_string(i + 1) + ": " + s.problem + "; it stays locked");
    // Invalid levels are pushed too: dropping one would renumber the levels after it.
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace frames::gridaction
