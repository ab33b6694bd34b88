// The program-list truck game inside the app: each of its four tiles
// launches it on its band's selection screen, a debugging level's given
// program is run there and fails, and the home button brings the child
// back to the tiles. The app binary runs headless with a script for its
// driver; the pictures it takes are kept under shots/games.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "pl_app.h"

namespace {

TEST(GarbageTruck1InTheApp, EachTileLaunchesItsBandAndHomeReturns) {
  // The given program runs as it is and fails; Play Again, then Back.
  const pltest::LevelRun given{.taps = "", .runShotMs = 1300, .resultMs = 12000, .resultShown = true, .playAgainMs = 300};
  pltest::launchEachTile(
      "GarbageTruck1", {"FNC", "LOOP", "DEB", "ADV"}, "gt1",
      [&](const std::string& code, const std::string& shot) {
        return code == "DEB" ? pltest::runLevelOne(shot, given) : "";
      },
      [&](const std::string& code, const std::string& shot, const cgtest::AppRun& r) {
        if (code == "DEB") pltest::expectLevelFailed(r, "GarbageTruck1 DEB", "Level Failed 1", shot, given);
      });
}

}  // namespace
