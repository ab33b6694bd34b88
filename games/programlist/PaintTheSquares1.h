#pragma once
#include <optional>
#include <string>
#include <vector>

#include "frames/programlist/ProgramListGame.h"
#include "games/programlist/PaintTheSquares1Rules.h"

namespace games {

// The painting game on the program-list frame: beside a 5 x 5 target
// picture stands the play grid, where some squares already show their
// colour. A program of arrow, colour, loop and call blocks walks the
// painter over the play grid and paints the square under it; the run is won
// when both grids show the same picture. Its bands FNC, LOOP, DEB (given
// programs to fix) and ADV are levels 16 to 75 of Xml/PaintTheSquares.xml,
// whose first fifteen are the sequence painting game's; one record
// "PaintTheSquares" + code each.
class PaintTheSquares1 : public frames::ProgramListGame {
 public:
  explicit PaintTheSquares1(rt::Stage& stage);
  [[nodiscard]] static frames::ProgramListValues paintValues();

  // The frame of the painter's paint animation at which the square takes the colour.
  static constexpr int kPaintFrame = 14;
  static constexpr const char* kMusic = "BgSounds/live-island_GyJszWHO.mp3";
  static constexpr const char* kBoing = "CommonSounds/Boing1.mp3";

  // What tests look at: a cell of the target grid (row and column from 0)
  // and the painter's colour clip.
  [[nodiscard]] rt::MovieClip* targetCell(frames::Cell c) const;
  [[nodiscard]] rt::MovieClip* colourClip() const;

 protected:
  void layOutPlayScreen() override;
  void setUpBoard() override;
  void onLevelStarted() override;
  // A move turns the painter first (left and right, also at the edge) and
  // glides one square, or waits 400 ms at the edge without a sound; a
  // colour block paints; the action block only boings.
  void runBlock(const frames::RunStep& step) override;
  // A difference: "Play Again" starts the level again with the child's blocks.
  void loss() override;
  // After the band's last level the selection screen comes in place of the dialog.
  void victoryEnded() override;

 private:
  [[nodiscard]] const PaintTheSquares1Rules& paintRules() const;
  void move(const frames::BlockOutcome& o, int code);
  // The painter plays its animation in the block's colour; the square takes
  // the colour at frame 14 and the next block comes at the last frame.
  void paint(const frames::BlockOutcome& o, const std::string& colour);
  void idlePainter();
  void playAgain() override;
  // Both strips as the child left them, put back over the level's start.
  void restoreStrips();

  struct KeptStrips {
    std::vector<frames::Block> program, function;
  };
  std::optional<KeptStrips> m_kept;
};

}  // namespace games
