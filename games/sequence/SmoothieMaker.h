#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "frames/sequence/GameChannel.h"
#include "frames/sequence/SequenceGame.h"
#include "platform/Scope.h"

namespace games {

// The smoothie game of the Sequences category: a juice machine with five
// dispensers in a row and a glass under one of them. The child moves the
// glass left and right and pours; each pour fills the next of the glass's
// six layers with the juice above it. A run is won when the glass holds
// exactly the ordered layers, bottom first, and nothing more; a circle
// transition and the victory follow. Every level start plays the intro
// (the strip, a monkey, the machine and the order come in), and the strip
// takes no input until it ends. Levels 1 to 45 of Xml/juiceTime.xml.
class SmoothieMaker : public frames::SequenceGame {
 public:
  explicit SmoothieMaker(rt::Stage& stage);

  [[nodiscard]] static frames::SequenceValues smoothieValues();

  static inline const std::array<std::string, 5> kJuices{"red", "green", "purple", "orange", "yellow"};
  static constexpr int kLayers = 6;
  static constexpr int kFillFrame = 10;          // the stream reaches the glass
  static constexpr int kVictoryFrame = 38, kCircleEndFrame = 46;
  static constexpr int kSolutionFrame = 36, kSlurpFrame = 56;
  static constexpr double kAfterPourMs = 200;
  static constexpr double kSlateInMs = 800, kRiseMs = 1000, kDropMs = 1000, kGrowMs = 800;
  static inline const std::string kSlurp = "CommonSounds/Slurp14.mp3";

  [[nodiscard]] rt::MovieClip* machine() const;
  // The glass's layer i (from 1) and the ordered glass's.
  [[nodiscard]] rt::MovieClip* glassLayer(int i) const;
  [[nodiscard]] rt::MovieClip* orderedLayer(int i) const;

 protected:
  void setUpBoard() override;
  void onLevelSetUp() override;
  void playIntro() override;
  void Jump(const frames::Outcome& action) override;
  void beforeVictory(std::function<void()> then) override;

 private:
  void pour(int layer, int juice);

  std::unique_ptr<rt::Scope> m_introScope;
  frames::GameChannel m_slurpChannel;
};

}  // namespace games
