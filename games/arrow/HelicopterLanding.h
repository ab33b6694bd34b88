#pragma once
#include "frames/arrow/ArrowGame.h"

namespace games {

// The helicopter of Simple Sequences: the child lays arrows so that the
// helicopter flies straight legs, turns on them and lands on the pad
// without flying into a tree. Thirty levels of Xml/HelicopterLanding.xml,
// progress in the record "HelicopterLanding".
class HelicopterLanding : public frames::arrow::ArrowGame {
 public:
  explicit HelicopterLanding(rt::Stage& stage);
  [[nodiscard]] static frames::arrow::ArrowValues heliValues();

 protected:
  void placeMover(const frames::arrow::ArrowLevel& level) override;
  void onLegStart(const frames::arrow::Outcome& leg, bool first) override;
  void pathCompleted() override;

 private:
  [[nodiscard]] rt::MovieClip* rotor() const;
};

}  // namespace games
