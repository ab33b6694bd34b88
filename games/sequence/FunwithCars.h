#pragma once
#include <array>
#include <string>
#include <vector>

#include "frames/sequence/GameChannel.h"
#include "frames/sequence/SequenceGame.h"
#include "frames/sequence/SequenceModel.h"

namespace games {

// The board of the three-cars game: three vehicles on one road grid, each
// driven by its own slot row; a column of the rows moves them together. A
// move onto a block (cell frame 6) or off the grid leaves the vehicle put;
// flags, other frames and the other vehicles never stop one. A run wins when
// every vehicle ends on a flag (any flag, shared or not). The state keeps
// vehicle 0 in `at` and vehicles 1 and 2 after the cells, each as
// row * cols + column.
//
// A command is a column, the three rows' faces joined by "|" ("right||up";
// "" for an empty slot), or one plain word that every vehicle takes.
class FunwithCarsModel : public frames::SequenceModel {
 public:
  static constexpr int kRoad = 1, kFlag = 2, kBlock = 6;
  static constexpr int kVehicles = 3;

  explicit FunwithCarsModel(frames::BoardRules rules) : SequenceModel(std::move(rules)) {}

  [[nodiscard]] frames::BoardState start(const frames::SequenceLevel& level) const override;
  frames::Outcome step(frames::BoardState& state, const std::string& word) const override;
  [[nodiscard]] bool won(const frames::BoardState& state) const override;

  [[nodiscard]] frames::Cell vehicle(const frames::BoardState& state, int k) const;
  // The start cells of the level's three vehicles (`player`, `player1`, `player2`).
  [[nodiscard]] static std::array<frames::Cell, kVehicles> startsOf(const frames::SequenceLevel& level);
  // The column of three faces as one command.
  [[nodiscard]] static std::string column(const std::array<std::string, kVehicles>& faces);

 private:
  void setVehicle(frames::BoardState& state, int k, frames::Cell c) const;
};

// The game of the Arrays category: three vehicles side by side on a road of
// 4 x 7 cells, one slot row each; the play button runs the rows column by
// column, all three vehicles together, 1 s a column (5 ms for an empty one),
// and the level is won when every vehicle ends on a flag. Levels 1 to 30 of
// Xml/FunwithCars.xml, tutorial cards on levels 1 and 2.
class FunwithCars : public frames::SequenceGame {
 public:
  explicit FunwithCars(rt::Stage& stage);

  [[nodiscard]] static frames::SequenceValues carValues();

  static constexpr double kColumnMs = 1000, kEmptyColumnMs = 5;
  static inline const std::string kHorn = "CommonSounds/car horn.mp3";

  [[nodiscard]] rt::MovieClip* vehicleClip(int k) const;
  // The rows of the strip panel, as the run reads them.
  [[nodiscard]] const std::vector<std::vector<rt::MovieClip*>>& runRows() const { return AllArray; }
  [[nodiscard]] const frames::BoardState& cars() const { return m_cars; }

 protected:
  [[nodiscard]] std::vector<rt::MovieClip*> slotsOf(rt::MovieClip& slate) const override;
  void setUpBoard() override;
  void onLevelSetUp() override;
  [[nodiscard]] bool runsItsOwnSteps() const override { return true; }
  void onRunStarted() override;
  void onRunStopped(bool leaving) override;
  [[nodiscard]] bool runWon() override;

 private:
  // One column of the run: the three rows' slots enlarged, each vehicle
  // driven by its slot, the next column after 1 s (5 ms when all were empty).
  void onPlayColumn();
  void shrinkColumn();
  void drive(int k, const std::string& face, frames::Cell from);

  std::vector<std::vector<rt::MovieClip*>> AllArray;
  int m_column = -1, m_shown = -1;
  frames::BoardState m_cars;
  std::array<rt::TweenPtr, FunwithCarsModel::kVehicles> m_tweens;
  frames::GameChannel m_hornChannel;
};

}  // namespace games
