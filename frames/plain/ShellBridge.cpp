/*
 * Forwards each call unchanged to one shell function and keeps no state, so results come straight
 * from the shell.
 */
#include "frames/plain/ShellBridge.h"

#include "shell/GameServices.h"

namespace frames::plain {

void playLevelClick() { shell::playClickSound2(); }
void playBackClick() { shell::playClickSound3(); }
std::string gameText(const shell::GameTexts* table, const std::string& key) { return shell::gameText(table, key); }
bool advertsAllowed() { return shell::advertsMayShow(); }

}  // namespace frames::plain
