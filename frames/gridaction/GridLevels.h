#pragma once
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "frames/sequence/SequenceLevels.h"

namespace frames::gridaction {

// A cell of a grid-action level, first the row and then the column, both
// counted from 1 (row 1 on top).
struct GridPoint {
  int row = 0, col = 0;
  friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

// One named cell of a level: its name is a frame label of the cell clips (a
// colour, a target).
class ObjectStructure {
 public:
  [[nodiscard]] const std::string& getobjName() const { return objName; }
  void setobjName(std::string name) { objName = std::move(name); }
  [[nodiscard]] const GridPoint& getpoint() const { return point; }
  void setpoint(GridPoint p) { point = p; }

 private:
  std::string objName;
  GridPoint point;
};

// One level of a grid-action level file, as read. Each game takes the
// fields it plays with and leaves the others.
class LevelStructure {
 public:
  [[nodiscard]] const std::vector<std::string>& getinput() const { return input; }
  void setinput(std::vector<std::string> v) { input = std::move(v); }
  [[nodiscard]] const std::vector<ObjectStructure>& getplaced() const { return placed; }
  void setplaced(std::vector<ObjectStructure> v) { placed = std::move(v); }
  [[nodiscard]] const std::vector<ObjectStructure>& gettoPlace() const { return toPlace; }
  void settoPlace(std::vector<ObjectStructure> v) { toPlace = std::move(v); }
  [[nodiscard]] const GridPoint& getstartPoint() const { return startPoint; }
  void setstartPoint(GridPoint p) { startPoint = p; }
  [[nodiscard]] const std::string& getcategry() const { return categry; }
  void setcategry(std::string v) { categry = std::move(v); }
  [[nodiscard]] double getnumber() const { return number; }
  void setnumber(double v) { number = v; }
  [[nodiscard]] const std::string& getIp() const { return ipt; }
  void setIp(std::string v) { ipt = std::move(v); }
  [[nodiscard]] const std::string& getdirection() const { return direction; }
  void setdirection(std::string v) { direction = std::move(v); }

 private:
  std::vector<std::string> input;
  std::vector<ObjectStructure> placed;
  std::vector<ObjectStructure> toPlace;
  GridPoint startPoint;
  std::string categry;
  double number = 0;
  std::string ipt;
  std::string direction;
};

// A whole grid-action level file: `levelArray[n - 1]` is the n-th `levels`
// element whatever its `no` says, and `answers` stays aligned with it ("" for
// a level without an `answer`).
struct GridLevelFile {
  std::vector<LevelStructure> levelArray;
  std::vector<std::string> answers;
};

// Reads every `levels` child of the root in document order: attributes
// `no`, `category`, `row`, `column`, `direction`; children `inputs`,
// `placed`, `toplace` (attributes `row` and `column`, the cell's name as
// text, trimmed), `answer` and `ip`. Comments and blank text are dropped.
[[nodiscard]] GridLevelFile processedXML(const pugi::xml_document& doc);

// What a level is checked against before it can be played.
struct GridRules {
  int rows = 5, cols = 5;
  std::vector<std::string> labels;  // the cell names the art draws; empty: any name
  bool needsTarget = true;          // a level must name at least one `toplace` cell
  bool needsFacing = false;         // `direction` is one of "up", "down", "left", "right"
  bool startOnEmptyCell = false;    // no `placed` or `toplace` cell lies under the start
  bool distinctCells = false;       // no cell is named twice
};

// Why a level cannot be played under `rules` ("" when it can): a start or a
// cell off the grid, an unknown cell name, nothing to do, and where the
// rules ask for them a start facing no way, a start on a named cell or a
// cell named twice.
[[nodiscard]] std::string levelProblem(const LevelStructure& level, const GridRules& rules);

// A cell of the frame's board (row and column from 0) for a grid point.
[[nodiscard]] inline Cell cellOf(const GridPoint& p) { return {p.row - 1, p.col - 1}; }
// The grid-action cell clip's name: "o_<row>_<col>", counted from 1.
[[nodiscard]] std::string gridCellName(Cell c);

// The level file as the sequence frame plays it: the start cell, the
// answer, and the `placed` and `toplace` cells with their names. A level
// with a problem is kept at its place, invalid, and logged.
[[nodiscard]] std::vector<SequenceLevel> sequenceLevels(const pugi::xml_document& doc, const GridRules& rules,
                                                        const std::string& fileName);

}  // namespace frames::gridaction
