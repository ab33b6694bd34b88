#pragma once
#include <array>
#include <string>

#include "frames/arrow/ArrowModel.h"
#include "frames/plain/PlainGame.h"

namespace frames::arrow {

// What an arrow game sets: its plain values, the run's rules, its sounds,
// the end cell's arrival picture and its tutorial cards.
struct ArrowValues {
  plain::PlainValues plain;
  ArrowRules rules;
  std::string engineSound;       // played once as the first leg starts ("" none)
  std::string crashSound;        // played as the crash begins, after `crashDelayMs`
  int crashDelayMs = 0;
  bool raiseObstacle = false;    // the obstacle cell is drawn above the others for the crash
  // The end cell's `victory` on arrival: this frame, or 0 to stop it where it
  // is and hide it.
  int arrivalFrame = 2;
  // The end cell's `victory` plays while it waits (else it stands at frame 1).
  bool endWaitingPlays = false;
  double moverHeight = 0.1;      // of the screen height
  std::array<std::string, 3> cards;  // the tutorial cards of level 1 (text keys)
  // Cards 2 and 3 also go unstyled into the overlay's own `txt`.
  bool copyLaterCards = false;
  // The level list starts at the screen's top edge (else where the plain
  // frame puts it).
  bool listAtTopEdge = true;
};

inline constexpr const char* kArrowDropSound = "CommonSounds/rightleftbutton_v2.mp3";
inline constexpr const char* kArrowRemoveSound = "CommonSounds/removingbutton.mp3";
inline constexpr const char* kArrowFinishSound = "CommonSounds/finish.mp3";

}  // namespace frames::arrow
