#pragma once
// What frames and games may use of the shell besides the game contract
// (shell/GameContract.h). Include this header, never the shell's main
// object or a concrete service.
//
//   shell::playClickSound()   "Bubble Correct Answer.mp3"
//   shell::playClickSound2()  "Pop_Bubbles_07.mp3": level, category and tile presses
//   shell::playClickSound3()  "Select puzzle piece- Click.mp3": back and close
//       Each click is a new play of its file, started at once and not tracked.
//   shell::gameText(table, key)
//       The text of `key` in the game text table handed in at setHome; a
//       missing key (or no table yet) gives the key itself and a log line, so
//       the child still sees a word.
//   shell::advertsMayShow()
//       Whether adverts may show now (the remote switch, read at each call);
//       a game pauses for an interstitial only when it is true.
#include <string>

#include "shell/GameContract.h"

namespace shell {

inline constexpr const char* CLICK_SOUND = "Bubble Correct Answer.mp3";
inline constexpr const char* CLICK_SOUND2 = "Pop_Bubbles_07.mp3";
inline constexpr const char* CLICK_SOUND3 = "Select puzzle piece- Click.mp3";

void playClickSound();
void playClickSound2();
void playClickSound3();

[[nodiscard]] std::string gameText(const GameTexts* table, const std::string& key);

[[nodiscard]] bool advertsMayShow();

}  // namespace shell
