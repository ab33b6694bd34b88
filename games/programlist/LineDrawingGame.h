#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frames/common/LineFigure.h"
#include "frames/programlist/ProgramListGame.h"
#include "games/programlist/LineDrawingRules.h"

namespace games {

// What the two line-drawing games on the program-list frame differ in,
// beyond the frame's values.
struct LineDrawingValues {
  frames::ProgramListValues frame;
  bool diagonals = false;
  std::vector<std::pair<int, int>> resetLevels;  // global levels that show `btnReset`
  double dialogAlpha = 1;                        // the result dialog's opacity
};

// Drawing by program on the program-list frame: the board `grid` holds the
// cells `g_<row>_<col>` and a dot `i_<row>_<col>` on each; a level shows its
// figure as white lines between the dots, and every move block walks the
// player to the next cell and draws the line it walked, at once, then the
// player glides along it. A move off the board draws nothing and the next
// block follows 400 ms later. The verdict is the rules' (LineDrawingRules).
//
// "Play Again" after a lost run keeps the child's blocks and lays the
// level's given program over the first slots again; a win at the band's
// last level leads back to the level selection screen without a dialog.
class LineDrawingGame : public frames::ProgramListGame {
 public:
  LineDrawingGame(rt::Stage& stage, LineDrawingValues values);

  static constexpr const char* kMusic = "BgSounds/JoinTheDotsBG.mp3";
  static constexpr const char* kStepSound = "CommonSounds/pick up dress.mp3";
  static constexpr double kBlockedMs = 400;

  // The segment keys walked in the current run, in order (repeats dropped
  // at the judgement), and the lines on the board.
  [[nodiscard]] const std::vector<std::string>& walkedKeys() const { return userLines; }
  [[nodiscard]] const frames::FigureLines& figureLines() const { return m_figure; }
  [[nodiscard]] const frames::FigureLines& walkedLines() const { return m_walked; }
  [[nodiscard]] const LineDrawingRules& lineRules() const { return *m_lineRules; }

  // The frame's values every line-drawing game starts from.
  [[nodiscard]] static frames::ProgramListValues lineFrameValues();

 protected:
  void onLevelsRead() override;
  void callSelectionScreen() override;
  void setUpBoard() override;
  void onLevelStarted() override;
  void animateOutcome(const frames::BlockOutcome& outcome, const frames::RunStep& step) override;
  void judge(bool lost) override;
  void loss() override;
  void victoryEnded() override;
  void playAgain() override;

  [[nodiscard]] rt::MovieClip* dotAt(frames::Cell c) const;
  // The level's given program laid over the first slots of the kept strip.
  void layGivenOverStrip();

 private:
  void setQues();
  void fadeDialog();

  std::shared_ptr<const LineDrawingRules> m_lineRules;
  LineDrawingValues m_lineValues;
  std::vector<std::string> userLines;
  frames::FigureLines m_figure, m_walked;
};

}  // namespace games
