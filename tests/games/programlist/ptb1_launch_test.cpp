// The program-list balloon game inside the app: each of its tiles launches
// it on its band's selection screen, a level is played there, and the home
// button brings the child back to the tiles. The app binary runs headless
// with a script for its driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "pl_app.h"

namespace {

TEST(PopTheBalloons1InTheApp, EachTileLaunchesItsBandAndHomeReturns) {
  // A loop level played: the program walks, the run fails, the dialog says so.
  const pltest::LevelRun played{.taps = "tap //inputPanel/down1\ntap //inputPanel/waterBtn\n",
                                .runShotMs = 1500,
                                .resultMs = 4000,
                                .resultShown = true,
                                .playAgainMs = 300};
  const std::string shot = pltest::shotPrefix("ptb1_loop");
  pltest::launchEachTile(
      "PopTheBalloons1", {"FNC", "LOOP", "ADV"}, "",
      [&](const std::string& code, const std::string&) {
        return code == "LOOP" ? pltest::runLevelOne(shot, played) : "";
      },
      [&](const std::string& code, const std::string&, const cgtest::AppRun& r) {
        if (code == "LOOP") pltest::expectLevelFailed(r, "PopTheBalloons1 LOOP", "Level Failed 1", shot, played);
      });
}

}  // namespace
