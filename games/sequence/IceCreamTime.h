#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "frames/sequence/GameChannel.h"
#include "frames/sequence/SequenceGame.h"
#include "platform/Scope.h"

namespace games {

// The ice-cream game of the Sequences category: a customer orders a cone of
// one to four scoops, bottom first. The child moves the scoop over eight
// tubs of flavours (two rows of four) with the arrow keys; the scoop key
// takes the flavour underneath onto the next place of the cone. A run is won
// when every place of the cone holds the flavour the order shows there; the
// customer then eats the ice cream. A level button, Next and Replay start
// with the customer walking in; "Play Again" only sets the board up again.
// Levels 1 to 45 of Xml/iceCreamTime.xml, on three pages.
class IceCreamTime : public frames::SequenceGame {
 public:
  explicit IceCreamTime(rt::Stage& stage);

  [[nodiscard]] static frames::SequenceValues iceValues();

  static inline const std::array<std::string, 8> kFlavours{"one", "two", "three", "four",
                                                           "five", "six", "seven", "eight"};
  static constexpr int kPlaces = 4;          // places of the cone and the bubble
  static constexpr int kWalkInEndFrame = 111;  // the walk-in hands over to the board here
  static constexpr int kMconeFrame = 78, kSlurpFrame = 99, kChewFrame = 145;
  static constexpr double kToConeMs = 1000, kBackMs = 500, kAfterScoopMs = 200;
  static constexpr double kBubbleGrowMs = 1000, kSlateSlideMs = 1000;
  static inline const std::string kTired = "CommonSounds/TiredGirl1.mp3", kWhistle = "CommonSounds/WhistleShort1.mp3",
                                  kSlurp = "CommonSounds/Slurp11.mp3", kChew = "CommonSounds/Chew1.mp3";

  // The cone's place i (from 1) and the bubble's.
  [[nodiscard]] rt::MovieClip* conePlace(int i) const;
  [[nodiscard]] rt::MovieClip* bubblePlace(int i) const;
  [[nodiscard]] bool walkedIn() const { return m_walkedIn; }

 protected:
  void setUpBoard() override;
  void onLevelSetUp() override;
  void playIntro() override;
  void beforeStep() override;
  void Jump(const frames::Outcome& action) override;
  void beforeVictory(std::function<void()> then) override;

 private:
  void walkIn();
  void boardIntro();
  // Plays the tool's scoop animation, then `done`.
  void playBucket(std::function<void()> done);

  std::unique_ptr<rt::Scope> m_introScope;
  double m_slateRestY = 0;
  bool m_walkedIn = false;
};

}  // namespace games
