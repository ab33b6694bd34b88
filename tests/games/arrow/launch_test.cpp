// The arrow games inside the app: their Simple Sequences tiles launch them,
// level 1 opens its board, the game's back button returns to its level
// selection and the home button to the tiles. The app binary is run
// headless with a script for its driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppRun.h"
#include "support/AppScripts.h"

namespace {

namespace fs = std::filesystem;

// Builds the driver script for one round trip: category, tile, level 1, back button, home button.
// Each tree step prints what the test later searches for, so it has to come after the tap that
// brings its screen up and before the tap that leaves it. The trip ends on the tiles, which lets
// several trips be joined into one script.
std::string launchAndReturn(const std::string& tile) {
  return "tap //cat_SIMPLE\nwait 1500\ntap //" + tile + "\nwait 2500\ntree //GameTitle/Nametxt\n"
         "tap //selectionScreen1/lvl1\nwait 500\ntree //covertut/animTUT/txt\ntree //grid/grid10\n"
         "tap //backBtn\nwait 300\ntree //selectionScreen1/lvl1\n"
         "tap //bt\nwait 1500\ntree //" + tile + "\n";
}

TEST(ArrowGamesInTheApp, TheTilesLaunchTheirGamesAndHomeReturns) {
  const fs::path dir = cgtest::runDir("arrow-launch-");
  fs::remove_all(dir);
  // One run plays all three trips and pools their output, so a check tells the games apart only by
  // text that names the game.
  const cgtest::AppRun r = cgtest::runApp(cgtest::kToCategoryBar +
                                              launchAndReturn("HelicopterLanding_SIMPLE") +
                                              launchAndReturn("ReachTheLocation_SIMPLE") +
                                              launchAndReturn("Goal_SIMPLE") + "events\n",
                                          "--size 1280x720 --seed 3", dir);
  // A failure here returns at once and leaves the run's directory on disk.
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  struct Game {
    const char *cls, *title, *card;
  };
  for (const Game& g : {Game{"HelicopterLanding", "Helicopter Landing", "Helicopter will only move in the direction it faces."},
                        Game{"ReachTheLocation", "Reach The Location", "Car will only move in the direction it faces."},
                        Game{"Goal", "Goal", "Football will only move in the direction it faces."}}) {
    const std::string tile = std::string(g.cls) + "_SIMPLE";
    EXPECT_NE(r.out.find(std::string("text=\"") + g.title + "\""), std::string::npos) << g.title << "\n" << r.out;
    EXPECT_NE(r.out.find(std::string("text=\"") + g.card + "\""), std::string::npos) << g.card;
    EXPECT_NE(r.out.find("grid10 class=" + std::string(g.cls) + "Cell"), std::string::npos) << g.cls;
    // The tile is dumped only after the home button, so this line shows the return to the tiles.
    EXPECT_NE(r.out.find(tile + " class=" + tile + " frame=1/1 label=- visible=true"), std::string::npos) << tile;
    // Matched exactly, including the two spaces before the level number.
    for (const char* action : {"Level Started  1", "Back Button Pressed  1"})
      EXPECT_NE(r.out.find("\"event\":\"" + std::string(g.cls) + " SIMPLE\",\"params\":{\"Action\":\"" + action + "\"}"),
                std::string::npos) << g.cls << " " << action;
  }
  EXPECT_NE(r.out.find("lvl1 class=SeqLevelButton frame=1/2"), std::string::npos) << r.out;
  EXPECT_EQ(r.err.find("no game class is named"), std::string::npos) << r.err;
  // With an error code, a failed removal does not throw and so cannot fail the test.
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
