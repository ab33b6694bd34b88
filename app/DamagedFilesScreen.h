#pragma once
#include <memory>
#include <string>

#include "platform/Display.h"

namespace app {

// What the app shows when the shell's own art cannot be read: a screen drawn
// by code alone (no art, no font package) that says the app's files are
// damaged and to reinstall, with a button that closes the app. `language` is
// "es" for Spanish, anything else English. Sized to fit `width` x `height`.
struct DamagedFilesTexts {
  std::string title, body, button;
};
[[nodiscard]] DamagedFilesTexts damagedFilesTexts(const std::string& language);
[[nodiscard]] std::shared_ptr<rt::Container> makeDamagedFilesScreen(double width, double height,
                                                                    const std::string& language);

}  // namespace app
