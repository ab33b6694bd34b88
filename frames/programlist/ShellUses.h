#pragma once
#include <string>

#include "shell/GameContract.h"

namespace frames::plshell {

// The shell's clicks, game texts and the advert switch, as the program-list
// frame uses them; the only place where the frame reaches the shell's main
// object and the remote config.
void playLevelButtonClick();  // a level button's press
void playBackClick();         // the back button
[[nodiscard]] std::string gameText(const shell::GameTexts* table, const std::string& key);
[[nodiscard]] bool canShowAds();

}  // namespace frames::plshell
