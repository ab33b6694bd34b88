#pragma once
#include "frames/programlist/ProgramListGame.h"

namespace games {

// The balloon board's rules: a move stops only at the board's edge and at a
// brick wall (frame 6); the pin pops the balloon under the character; the
// run is won when every balloon is popped, wherever the character ends
// (finish mats play no part here).
class PopTheBalloons1Rules : public frames::ProgramRules {
 public:
  PopTheBalloons1Rules() : ProgramRules(4, 7, frames::CellFrames{}) {}
  [[nodiscard]] bool won(const frames::ProgramState& state, const frames::ProgramLevel& level) const override;

 protected:
  [[nodiscard]] frames::BlockOutcome action(frames::ProgramState& state,
                                            const frames::ProgramLevel& level) const override;
};

// The balloon game on the program-list frame: levels 46 to 90 of
// Xml/PopTheBalloons.xml under "FNC", "LOOP" and "ADV", with the progress
// records of GarbageTruck1 ("GarbageTruck1" + code), so a level opened in
// either game is open in both.
class PopTheBalloons1 : public frames::ProgramListGame {
 public:
  explicit PopTheBalloons1(rt::Stage& stage);
  [[nodiscard]] static frames::ProgramListValues balloonValues();

  static constexpr int kBurstFrame = 26;  // the frame of `pinblast` on which the balloon bursts
  static constexpr const char* kPopVoice = "CommonSounds/pop_v3.mp3";
  static constexpr const char* kBurst = "CommonSounds/BalloonBurst2.mp3";
  static constexpr const char* kStep = "CommonSounds/movingstepbystep.mp3";

 protected:
  void setUpBoard() override;
  void animateOutcome(const frames::BlockOutcome& outcome, const frames::RunStep& step) override;
  void victoryEnded() override;

  // The effects channel: the step sound and the burst, which stops it.
  frames::GameChannel sndChannel;

 private:
  // A whole number from `lo` to `hi`, both included (the runtime's random source).
  static int randomRange(int lo, int hi);
  void pop(const frames::BlockOutcome& outcome);
};

}  // namespace games
