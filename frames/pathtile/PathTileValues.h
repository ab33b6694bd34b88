#pragma once
#include <string>

#include <optional>

#include "frames/plain/PlainGame.h"
#include "frames/pathtile/OneStepRun.h"
#include "frames/pathtile/PathModel.h"
#include "platform/Geometry.h"
#include "platform/Tween.h"

namespace frames::pathtile {

inline constexpr const char* kDropSound = "CommonSounds/rightleftbutton_v2.mp3";
inline constexpr const char* kRemoveSound = "CommonSounds/removingbutton.mp3";
inline constexpr const char* kFinishSound = "CommonSounds/finish.mp3";
inline constexpr const char* kWrongSound = "CommonSounds/7_WrongAnswerSound.mp3";
inline constexpr const char* kChimeSound = "CommonSounds/star chime sound edited.mp3";

// What a path-tile game sets: its plain values, its board, the run's
// timing and sounds, and the character's size.
struct PathTileValues {
  plain::PlainValues plain;
  RunRules rules;                 // the board's cells and the scan's bounds `row`, `col`
  int trayClips = 8;              // t1..t8 in the tray
  bool decoys = false;            // answer lists may name decoy pieces after the cells' own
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
  // The board's and the tray's height (of the screen height) and the
  // centre's y (of the screen height), on other and on notched screens.
  struct Layout {
    double board = 0.66, boardY = 0.40, tray = 0.13, trayY = 0.87;
  };
  Layout layout{};
  Layout notchedLayout{0.64, 0.39, 0.12, 0.85};
  // The failure's sound (none when empty) and the victory's.
  std::string failSound = kWrongSound;
  std::string victorySound = kFinishSound;
  // A placed piece moved to another cell shows as that cell's piece when it
  // is its reverse (set "T"), as a dropped one does; else it keeps its face.
  bool reverseOnMove = true;
  // Back while adverts may show: the report, the back button hides and the
  // level's run stops at once, and the selection screen follows this many
  // ms later (0: at once, whatever the adverts).
  int advertPauseMs = 0;
};

// What the ride games share: the 4 x 6 board and its scan bounds, 0.5 s a
// cell with a quadratic ease-out, the board at 0.7 of the height and the
// tray at 0.2 (0.68 and 0.18 on a notched screen, which only the two exact
// sizes are), the home button's own size and the back button at (10, 10).
inline PathTileValues rideValues() {
  PathTileValues v;
  v.plain.notch = plain::PlainValues::Notch::ExactSizes;
  v.rules = {4, 6, 5, 6};
  v.timr = 0.5;
  v.legEase = rt::Ease::QuadOut;
  v.walkRestartsEachLeg = false;
  v.goalPlays = false;
  v.layout = {0.7, 0.43, 0.2, 0.9};
  v.notchedLayout = {0.68, 0.41, 0.18, 0.85};
  v.plain.homeKeepsSize = true;
  v.plain.backAt = v.plain.backAtNotched = rt::Point{10, 10};
  return v;
}


}  // namespace frames::pathtile
