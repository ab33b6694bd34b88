#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/TextField.h"

namespace shell {

class DoccumentClass;

// The stage event a game sends when its own files are damaged (its art, its
// level file) just before it sends the child back to the game selection.
inline constexpr const char* GAME_DAMAGED = "gameDamaged";

// The short message a child sees on the game-selection screen when a game
// could not open: a card over a dimmed screen that says so in the child's
// language, with an OK button that closes it. Drawn by code, so it needs no
// art of the damaged game. Named "damagedGameCard".
void showDamagedGameNotice(DoccumentClass& shell);

// A text field for a screen drawn by code: a box of `width` x `height`,
// wrapped, centred, in the default face at `size` and `colour`.
[[nodiscard]] std::shared_ptr<rt::TextField> centredText(const std::string& name, double width, double height,
                                                         double size, std::uint32_t colour);

}  // namespace shell
