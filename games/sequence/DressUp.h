#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frames/sequence/GameChannel.h"
#include "frames/sequence/SequenceGame.h"
#include "platform/Scope.h"

namespace games {

// The dress-up game of the Sequences category: a board of twelve pieces of
// clothing; the child walks the player over it, and the action carries the
// piece underneath onto the same part of the figure `bibo` beside the board.
// A run is won when every part the order bubble names wears the ordered
// piece (the other parts are not looked at). Every level starts with an
// intro: the full one (an alarm, a yawn and a circle transition) from a
// level button, Next and Replay; the short one (the bubble grows, the strip
// slides in) after Reset and "Play Again". Levels 1 to 15 of Xml/dressUp.xml.
class DressUp : public frames::SequenceGame {
 public:
  explicit DressUp(rt::Stage& stage);

  [[nodiscard]] static frames::SequenceValues dressValues();

  // The five parts of the figure, as the level file, the cells, the player,
  // the figure and the bubble name them; a cell showing frame i + 2 holds part i.
  static inline const std::array<std::string, 5> kParts{"hat", "shirt", "pant", "shoes", "tie"};
  static constexpr int kLooks = 14;  // numbered looks of every part in the art
  static constexpr double kCarryMs = 1000, kAfterCarryMs = 200;
  static constexpr double kBubbleGrowMs = 1000, kSlateSlideMs = 1000;
  static constexpr int kYawnFrame = 71, kMarimbaDownFrame = 31, kCircleEndFrame = 46;
  static inline const std::string kAlarm = "CommonSounds/alarm.mp3", kYawn = "CommonSounds/yawn.mp3",
                                  kMarimbaUp = "CommonSounds/Sfx MarimbaUp.mp3",
                                  kMarimbaDown = "CommonSounds/Sfx MarimbaDown.mp3",
                                  kPickUp = "CommonSounds/pick up dress.mp3";

  // The figure's part clip (`bibo.<part>`) and the bubble's.
  [[nodiscard]] rt::MovieClip* figurePart(const std::string& part) const;
  [[nodiscard]] rt::MovieClip* bubblePart(const std::string& part) const;
  // Whether the last intro was the full one.
  [[nodiscard]] bool fullIntroPlayed() const { return m_fullIntro; }

 protected:
  void setUpBoard() override;
  void onLevelSetUp() override;
  void playIntro() override;
  void onRunStarted() override;
  void Jump(const frames::Outcome& action) override;

 private:
  void fullIntro();
  void shortIntro();
  void carry(const frames::Outcome& action);

  std::unique_ptr<rt::Scope> m_introScope;  // the intro of the current set-up
  double m_slateRestY = 0;
  bool m_fullIntro = false;
  frames::GameChannel m_introChannel;
};

}  // namespace games
