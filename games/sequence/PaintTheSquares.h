#pragma once
#include <string>
#include <vector>

#include "frames/gridaction/GridModels.h"
#include "frames/sequence/SequenceGame.h"

namespace games {

// The square-painting game of the Sequences category: beside a target
// picture of 5 x 5 coloured squares stands the play grid, where some squares
// lack their colour. The program moves the paint bucket with the arrow keys
// and paints the square under it with a colour key; the run is won when both
// pictures are equal. Levels 1 to 15 of Xml/PaintTheSquares.xml.
class PaintTheSquares : public frames::SequenceGame {
 public:
  explicit PaintTheSquares(rt::Stage& stage);

  [[nodiscard]] static frames::SequenceValues paintValues();
  // The colours the art draws: cells, slot faces, colour keys and the bucket's colour clip.
  static const std::vector<std::string>& colours();
  // The frame of the bucket's paint animation at which the square takes the colour.
  static constexpr int kPaintFrame = 14;

  // What tests look at: the target grid's cell (row and column from 0).
  [[nodiscard]] rt::MovieClip* targetCellAt(int row, int col) const;
  [[nodiscard]] rt::MovieClip* colourClip() const;

 protected:
  void setUpBoard() override;
  // A colour slot: the bucket takes the colour and plays its paint animation;
  // the square shows the colour at frame 14, the next step runs at the last frame.
  void Jump(const frames::Outcome& paint) override;
  // A stopped run cuts a paint step off: the bucket goes idle and the
  // square keeps what it shows.
  void onRunStopped(bool leaving) override;

 private:
  [[nodiscard]] const frames::gridaction::PaintModel& paintModel() const;
  void idleBucket();
};

}  // namespace games
