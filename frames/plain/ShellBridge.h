#pragma once
#include <string>

#include "shell/GameContract.h"

namespace frames::plain {

// The plain games' few calls into the shell and the device services, in one
// place: the two click sounds, the game text lookup and the advert switch.
void playLevelClick();  // "Pop_Bubbles_07.mp3"
void playBackClick();   // "Select puzzle piece- Click.mp3"
// The table's entry for an English key (the key itself, logged, when missing).
[[nodiscard]] std::string gameText(const shell::GameTexts* table, const std::string& key);
[[nodiscard]] bool advertsAllowed();

}  // namespace frames::plain
