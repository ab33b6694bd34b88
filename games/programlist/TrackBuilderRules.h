#pragma once
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "frames/programlist/ProgramBoard.h"
#include "frames/programlist/ProgramLevels.h"

namespace games {

// The train's board: 4 rows of 7 cells, walls, one destination, and the
// track the program lays. Each track-piece block lays its piece on the cell
// ahead of the train when that cell is empty grass; a piece that joins the
// side the train enters by is driven onto and sends the train out by its
// other side. Anything else ends the run there. The run is won when the
// cell right ahead of the train is the destination.
class TrackBuilderRules : public frames::ProgramRules {
 public:
  // Cell frames (the art's labels of each frame).
  enum CellFrame : int {
    kGrass = 1,
    kWall = 2,
    kDestination = 3,
    kHorizontal = 4,
    kVertical = 5,
    kUpRight = 6,
    kDownRight = 7,
    kUpLeft = 8,
    kDownLeft = 9,
  };
  // Block codes of the six track pieces, in the order of their cell frames.
  enum PieceCode : int { kFirstPiece = 10, kLastPiece = 15 };
  // Headings, kept in the board state's `extra[0]`.
  enum Heading : int { kRight = 0, kDown = 1, kLeft = 2, kUp = 3 };

  TrackBuilderRules();
  // The frame's blocks and the six piece blocks ("horizontal" .. "downLeft"):
  // the game's block labels, for its given programs and the solver's keys.
  [[nodiscard]] static const frames::BlockNames& pieceNames();

  [[nodiscard]] static const std::vector<std::string>& pieceLabels();
  // The cell frame of a piece block, and its label ("" for other codes).
  [[nodiscard]] static int pieceFrame(int code) { return code - kFirstPiece + kHorizontal; }
  [[nodiscard]] static std::string cellLabel(int frame);
  [[nodiscard]] static bool isPiece(int code) { return code >= kFirstPiece && code <= kLastPiece; }
  [[nodiscard]] static std::optional<int> headingOf(const std::string& word);
  [[nodiscard]] static std::string headingName(int heading);
  // The heading after entering a cell that holds `pieceFrame` while going
  // `heading`, or nothing when the piece does not join the side entered by.
  [[nodiscard]] static std::optional<int> through(int heading, int pieceFrame);
  [[nodiscard]] static frames::Cell ahead(frames::Cell at, int heading);
  [[nodiscard]] static int heading(const frames::ProgramState& s) { return s.extra.empty() ? kRight : s.extra[0]; }

  // The start: grass everywhere, the walls and the destination; the start
  // cell shows the straight piece of the start heading.
  [[nodiscard]] frames::ProgramState start(const frames::ProgramLevel& level) const override;
  // Arrow blocks slide one cell over whatever it shows, keeping the heading
  // (right and left turn the train even at the edge); a piece lays track;
  // the action block does nothing.
  [[nodiscard]] frames::BlockOutcome step(frames::ProgramState& state, const frames::ProgramLevel& level,
                                          int code) const override;
  [[nodiscard]] bool won(const frames::ProgramState& state, const frames::ProgramLevel& level) const override;

 protected:
  [[nodiscard]] frames::BlockOutcome move(frames::ProgramState& state, int dRow, int dCol) const override;

 private:
  [[nodiscard]] frames::BlockOutcome lay(frames::ProgramState& state, int code) const;
};

// Reads Xml/TrackBuilder.xml (grid-action `levels` with `row`, `column`,
// `direction`, `placed` walls and one destination, and `ip`) into the
// frame's levels: the start cell, the walls, the destination as the first
// `stairs` cell, the given program, and the heading as the element
// ("direction", heading). A level that cannot be played stays at its place,
// invalid, with a log line.
[[nodiscard]] std::vector<frames::ProgramLevel> trackLevels(const pugi::xml_document& doc,
                                                            const std::string& fileName);
[[nodiscard]] std::vector<frames::ProgramLevel> trackLevelText(const std::string& text, const std::string& fileName);
// The heading of a level as read ("right" when it names none).
[[nodiscard]] std::string startHeading(const frames::ProgramLevel& level);

}  // namespace games
