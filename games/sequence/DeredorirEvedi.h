#pragma once
#include <string>
#include <vector>

#include "frames/gridaction/GridModels.h"
#include "frames/sequence/SequenceGame.h"
#include "platform/Tween.h"

namespace games {

// The little-town game of the Sequences category: beside a target picture
// on an isometric grid of 2 x 3 cells stands the play grid, all grass. The
// program walks the builder with the arrow keys and builds a piece (tree,
// water, house, dirt, road, windmill) on its cell with a piece key; the run
// is won when the play grid shows the target picture and grass everywhere
// else. 15 levels of Xml/IsometricLevels.xml.
class DeredorirEvedi : public frames::SequenceGame {
 public:
  explicit DeredorirEvedi(rt::Stage& stage);

  [[nodiscard]] static frames::SequenceValues townValues();
  // The pieces the art draws: cells, slot faces and the piece keys.
  static const std::vector<std::string>& pieces();
  // The frame of the build animation `eat` at which the cell gets its piece.
  static constexpr int kBuildFrame = 29;
  static constexpr double kAfterBuildMs = 600;
  static constexpr double kSidewaysMs = 1000, kUpDownMs = 2000, kGrowInMs = 1000;
  // The builder's frames.
  static constexpr int kIdle = 1, kWalkSideways = 2, kCheer = 3, kWalkUpDown = 5, kBuild = 7;

  // What tests look at: the target grid's cell (row and column from 0), the
  // target grid itself and the play grid.
  [[nodiscard]] rt::MovieClip* targetCellAt(int row, int col) const;
  [[nodiscard]] rt::MovieClip* boardPart(const std::string& name) const;

 protected:
  void setUpBoard() override;
  void onLevelSetUp() override;
  // Sideways in 1 s on frame 2 (mirrored to the left), up and down in 2 s on frame 5.
  void glide(const frames::Outcome& moved) override;
  // A piece: the builder's frame 7 and its `eat` animation; the cell shows
  // the piece when `eat` next reaches frame 29, the next step 600 ms later.
  void Jump(const frames::Outcome& build) override;
  void onRunEnded() override;
  // Back also stops the grow-in and every tween of the two grids.
  void onRunStopped(bool leaving) override;

 private:
  [[nodiscard]] const frames::gridaction::PaintModel& townModel() const;
  void stopBoardTweens();

  rt::TweenPtr m_growIn;
  double m_targetScaleX = 0, m_targetScaleY = 0;  // the target grid's design scale
};

}  // namespace games
