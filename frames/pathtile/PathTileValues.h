#pragma once
#include <string>

#include <optional>

#include "frames/plain/PlainGame.h"
#include "frames/pathtile/OneStepRun.h"
#include "frames/pathtile/PathModel.h"
#include "platform/Tween.h"

namespace frames::pathtile {

// What a path-tile game sets: its plain values, its board, the run's
// timing and sounds, and the character's size.
struct PathTileValues {
  plain::PlainValues plain;
  RunRules rules;                 // the board's cells and the scan's bounds `row`, `col`
  int trayClips = 8;              // t1..t8 in the tray
  double timr = 1.0;              // seconds per cell of a leg
  rt::Ease legEase = rt::Ease::QuadOut;
  std::string walkSound;          // "CommonSounds/..."
  bool walkRestartsEachLeg = true;
  double charHeight = 0.13;       // of the screen height
  // The caption reads "Level " and the number in every language.
  bool englishCaption = false;
  // The frame's goal animation (the eating form): its sound at this frame of `char.inner`.
  std::string goalSound;
  int goalSoundFrame = 20;
  // At the level start the character's `inner` plays its idle animation
  // (else it stands at its first frame), and the goal cell's `victory` plays.
  bool idlePlays = false;
  bool goalPlays = true;
  // The win stops what still sounds on the goal channel.
  bool winStopsGoalSound = false;
  // Set for a one-cell-step game: the run moves one cell per piece.
  std::optional<OneStepRules> oneStep;
};

inline constexpr const char* kDropSound = "CommonSounds/rightleftbutton_v2.mp3";
inline constexpr const char* kRemoveSound = "CommonSounds/removingbutton.mp3";
inline constexpr const char* kFinishSound = "CommonSounds/finish.mp3";
inline constexpr const char* kWrongSound = "CommonSounds/7_WrongAnswerSound.mp3";
inline constexpr const char* kChimeSound = "CommonSounds/star chime sound edited.mp3";

}  // namespace frames::pathtile
