#pragma once
#include "frames/programlist/BlockStrip.h"
#include "frames/programlist/ProgramBoard.h"
#include "frames/programlist/ProgramLevels.h"

namespace games {

// The mouth's rules: two rows of eight teeth, each clean (frame 1), germy
// (2, also 3 and 4 in the art), plaqued (6) or with a cavity (7). The arrow
// blocks move the tool cursor one tooth (a move off the mouth is not made);
// the tube block (8) fills a cavity, the brush block (10) removes plaque and
// the spray block (11) kills germs on the tooth under the cursor. A tool
// acts on the teeth that were of its kind when the level started, so a
// tooth cleaned earlier in the run is cleaned again (with its chime) and a
// tool never acts on another kind's dirt. The run wins when all sixteen
// teeth are clean.
class VeraruzUderozuRules : public frames::ProgramRules {
 public:
  static constexpr int kRows = 2, kCols = 8;
  static constexpr int kClean = 1, kGerm = 2, kPlaque = 6, kCavity = 7;
  static constexpr int kTube = frames::kAction, kBrush = 10, kSpray = 11;

  VeraruzUderozuRules();
  [[nodiscard]] frames::ProgramState start(const frames::ProgramLevel& level) const override;
  [[nodiscard]] frames::BlockOutcome step(frames::ProgramState& state, const frames::ProgramLevel& level,
                                          int code) const override;
  [[nodiscard]] bool won(const frames::ProgramState& state, const frames::ProgramLevel& level) const override;

  // How the level file "Xml/Loop.xml" is read: "truck" is the cursor's start,
  // "answer" the given program, "plaque", "germs" and "filling" the dirty
  // teeth, cells counted from 1 as "row,column".
  [[nodiscard]] static frames::ProgramLevelRules levelRules();
  // The dirty teeth of a level by kind, in the level's lists.
  [[nodiscard]] static const std::vector<frames::Cell>& plaque(const frames::ProgramLevel& level) { return level.stars; }
  [[nodiscard]] static const std::vector<frames::Cell>& germs(const frames::ProgramLevel& level) { return level.walls; }
  [[nodiscard]] static const std::vector<frames::Cell>& cavities(const frames::ProgramLevel& level) {
    return level.floors;
  }
};

}  // namespace games
