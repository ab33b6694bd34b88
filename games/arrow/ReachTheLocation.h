#pragma once
#include "frames/arrow/ArrowGame.h"

namespace games {

// The car of Simple Sequences: the child lays arrows so that the car drives
// straight legs, turns on them and stops at the flag without bumping into a
// tree. Each start of a level draws the car's colour anew. Thirty levels of
// Xml/ReachTheLocation.xml, progress in the record "ReachTheLocation".
class ReachTheLocation : public frames::arrow::ArrowGame {
 public:
  explicit ReachTheLocation(rt::Stage& stage);
  [[nodiscard]] static frames::arrow::ArrowValues carValues();
  [[nodiscard]] int carSkin() const { return carSelect; }

 protected:
  void placeMover(const frames::arrow::ArrowLevel& level) override;
  void faceMover(frames::arrow::Dir d) override;
  void onCrash(const frames::arrow::Outcome& crash, rt::MovieClip* heli) override;

 private:
  [[nodiscard]] rt::MovieClip* body() const;
  int carSelect = 1;
};

}  // namespace games
