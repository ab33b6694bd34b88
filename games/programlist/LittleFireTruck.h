#pragma once
#include <optional>
#include <string>
#include <vector>

#include "frames/programlist/ProgramListGame.h"

namespace games {

// The fire truck's board: cells 1 empty, 3 on fire, 4 a box. A fire and a
// box both stop a move (a box always, a fire until it is out); the truck
// faces right and never turns; the water puts out the fire on the cell to
// the truck's right; the run is won when no cell burns, wherever the truck
// ends.
class LittleFireTruckRules : public frames::ProgramRules {
 public:
  static constexpr int kEmpty = 1, kFire = 3, kBox = 4;
  LittleFireTruckRules() : ProgramRules(4, 7, cellFrames()) {}
  [[nodiscard]] static frames::CellFrames cellFrames();
  // The level file's form: `truck`, `fire`, `box`, `answer`, cells from "1,1".
  [[nodiscard]] static frames::ProgramLevelRules levelForm();

  [[nodiscard]] bool won(const frames::ProgramState& state, const frames::ProgramLevel& level) const override;

 protected:
  [[nodiscard]] frames::BlockOutcome move(frames::ProgramState& state, int dRow, int dCol) const override;
  [[nodiscard]] frames::BlockOutcome action(frames::ProgramState& state,
                                            const frames::ProgramLevel& level) const override;
};

// One `level` of Xml/FireTruck.xml as written: the cell texts of the truck,
// the fires and the boxes, and the given program.
struct SelectLevel {
  std::optional<std::string> truck;
  std::string Answers;
  std::vector<std::string> fireArr, boxArr;
};

// The fire truck on the program-list frame: 60 levels of Xml/FireTruck.xml
// in the bands SEQ 1-15, FNC 16-25, LOOP 26-35, DEB 36-50 and ADV 51-60.
// Every block takes one second; the water block goes on at the end of the
// truck's spray; a failed run puts the board back at once, and a win plays
// the victory and returns to the level selection screen, where the next
// level is open.
class LittleFireTruck : public frames::ProgramListGame {
 public:
  explicit LittleFireTruck(rt::Stage& stage);
  [[nodiscard]] static frames::ProgramListValues truckValues();

  [[nodiscard]] const std::vector<SelectLevel>& levelData() const { return levelDataArr; }
  // `currentLevel`: the band's level number plus 2 during a level.
  [[nodiscard]] int currentLevelNumber() const { return currentLevel_; }

  static constexpr int kHitFrame = 13;      // the frame of the spray on which the water reaches the cell
  static constexpr int kWhooshFrame = 71;   // the victory animation's frame of the passing truck
  static constexpr double kStepMs = 1000;   // from one block's start to the next block
  static constexpr const char* kWater = "firetrucksounds/Water.mp3";
  static constexpr const char* kVictory = "firetrucksounds/victory animation.mp3";
  static constexpr const char* kWhoosh = "firetrucksounds/whoosh car passby.mp3";

 protected:
  void displaySettings() override;
  void onLevelsRead() override;
  void layOutPlayScreen() override;
  void setUpBoard() override;
  void onLevelStarted() override;
  void animateOutcome(const frames::BlockOutcome& outcome, const frames::RunStep& step) override;
  void win() override;
  void loss() override;
  void victoryEnded() override;

 private:
  [[nodiscard]] std::optional<rt::Point> truckPlace(frames::Cell c) const;
  void spray(const frames::BlockOutcome& outcome);

  std::vector<SelectLevel> levelDataArr;
  int currentLevel_ = 0;
};

}  // namespace games
