/*
 * Forwards the frame's click, text and advert calls unchanged to the shell, so callers need not
 * include its services header.
 */
#include "frames/programlist/ShellUses.h"

#include "shell/GameServices.h"

namespace frames::plshell {

void playLevelButtonClick() { shell::playClickSound2(); }
void playBackClick() { shell::playClickSound3(); }
std::string gameText(const shell::GameTexts* table, const std::string& key) { return shell::gameText(table, key); }
bool canShowAds() { return shell::advertsMayShow(); }

}  // namespace frames::plshell
