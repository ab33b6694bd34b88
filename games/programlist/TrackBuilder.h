#pragma once
#include <optional>
#include <string>

#include "frames/programlist/ProgramListGame.h"
#include "games/programlist/TrackBuilderRules.h"

namespace games {

// The train track game on the program-list frame: 75 levels of
// Xml/TrackBuilder.xml in the bands SEQ 1-30 (two selection screens), FNC
// 31-45, LOOP 46-60 and DEB 61-75. The palette holds the six track pieces
// (with the call key in FNC, the loop key in LOOP, none in DEB); each piece
// block lays its piece ahead of the train, which drives onto it when it
// joins. The run stops at the first piece that cannot be laid and is won
// when the destination lies right ahead of the train: the train shrinks
// into the station, and after the victory the next level is offered (the
// band's last level leads back to the selection screen). A failed run keeps
// both strips for another try.
class TrackBuilder : public frames::ProgramListGame {
 public:
  explicit TrackBuilder(rt::Stage& stage);
  [[nodiscard]] static frames::ProgramListValues trackValues();

  // The train's heading as the run sees it ("up", "down", "left", "right").
  [[nodiscard]] std::string heading() const { return TrackBuilderRules::headingName(TrackBuilderRules::heading(m_board)); }

  static constexpr double kDriveMs = 500;      // a piece driven onto, a slide, the shrink into the station
  static constexpr double kAfterDriveMs = 400; // from the end of a drive to the next block
  static constexpr double kEdgeMs = 400;       // a slide at the grid's edge, an action block
  static constexpr const char* kMusic = "BgSounds/live-island_GyJszWHO.mp3";
  static constexpr const char* kActionSound = "CommonSounds/Boing1.mp3";

 protected:
  void startPuzzle() override;
  void layOutPlayScreen() override;
  void setUpBoard() override;
  void onLevelStarted() override;
  void runBlock(const frames::RunStep& step) override;
  void win() override;
  void loss() override;
  void victoryEnded() override;

  // "Play Again" after a failed run: the level set up again with both
  // strips kept and the given program written over their first slots.
  void resetAll();

  double initX = 0, initY = 0;  // the train's start position

 private:
  void slide(const frames::BlockOutcome& o, int code);
  void movePlayer();
  void faceTrain(bool right);
  void drawCells(const frames::BlockOutcome& o);

  bool m_keepStrips = false;
  // The train's own scale, taken from the art once (a Back during the
  // shrink into the station must not leave it small for good).
  std::optional<rt::Point> m_trainScale;
};

}  // namespace games
