#pragma once
#include "frames/programlist/ProgramListGame.h"
#include "games/programlist/VeraruzUderozuRules.h"

namespace games {

// The teeth game on the program-list frame: a program of arrow, brush,
// spray and tube blocks steers the tool cursor over two rows of eight teeth
// and cleans them. Its four bands "SEQ" (levels 1-15), "FNC" (16-25),
// "LOOP" (26-35) and "DEB" (36-50, given programs to fix) share
// Xml/Loop.xml and keep one record "VeraruzUderozu" + code each.
class VeraruzUderozu : public frames::ProgramListGame {
 public:
  explicit VeraruzUderozu(rt::Stage& stage);
  [[nodiscard]] static frames::ProgramListValues teethValues();

  static constexpr const char* kPlay = "dentistSounds/play good.mp3";
  static constexpr const char* kMove = "dentistSounds/fire truck movement.mp3";
  static constexpr const char* kBrushVoice = "CommonSounds/brush_v3.mp3";
  static constexpr const char* kBrush = "dentistSounds/brush.mp3";
  static constexpr const char* kClean = "dentistSounds/after teeth brush.mp3";
  static constexpr const char* kWrong = "dentistSounds/wrong password.mp3";
  static constexpr const char* kReset = "dentistSounds/reset.mp3";
};

}  // namespace games
