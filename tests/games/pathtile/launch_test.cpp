// The four path-tile games inside the app: their Coding Basics tiles launch
// them, level 1 opens its board, the game's back button returns to its level
// selection and the home button to the tiles. The app binary is run headless
// with a script for its driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/AppRun.h"

namespace {

namespace fs = std::filesystem;

// Builds the driver script for one game's round trip. It starts by tapping the tile and ends back
// on the tiles, so scripts for several games can be joined into one run. Each tree command prints
// the state that the test later searches for in the output.
std::string launchAndReturn(const std::string& tile) {
  return "tap //" + tile + "\n"
         "wait 2500\n"
         "tree //GameTitle/Nametxt\n"
         "tap //selectionScreen1/lvl1\n"
         "wait 500\n"
         "tree //grid/blink\n"
         "tap //backBtn\n"
         "wait 300\n"
         "tree //selectionScreen1/lvl1\n"
         "tap //bt\n"
         "wait 1500\n"
         "tree //" + tile + "\n";
}

TEST(PathTileGamesInTheApp, TilesLaunchTheirGamesAndHomeReturns) {
  // The process id in the path keeps test processes running at the same time out of each other's
  // directory.
  const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / ("pathtile-launch-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const cgtest::AppRun r = cgtest::runApp("wait 14000\ntap //logo\nwait 600\ntap //cat_BASIC\nwait 1500\n" +
                                              launchAndReturn("RuvodIvuVozir_BASIC") + launchAndReturn("StoneAgeMan_BASIC") +
                                              launchAndReturn("AmbulanceRide_BASIC") + launchAndReturn("RabbitRun_BASIC") +
                                              "events\n",
                                          "--size 1280x720 --seed 3", dir);
  // A failed run ends the test here, before the cleanup, so its directory stays on disk; the later
  // EXPECT checks still reach the cleanup.
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  for (const char* title : {"Tasty Ice Cream", "Stone Age Man", "Ambulance Ride", "Rabbit Run"})
    EXPECT_NE(r.out.find(std::string("text=\"") + title + "\""), std::string::npos) << title << "\n" << r.out;
  for (const char* tile : {"RuvodIvuVozir_BASIC", "StoneAgeMan_BASIC", "AmbulanceRide_BASIC", "RabbitRun_BASIC"}) {
    EXPECT_NE(r.out.find(std::string(tile) + " class=" + tile + " frame=1/1 label=- visible=true"), std::string::npos)
        << tile << "\n" << r.out;
    // The event name is the part before the underscore plus a separate word: RabbitRun_BASIC is
    // cut to RabbitRun and looked up as "RabbitRun BASIC".
    const std::string game = std::string(tile).substr(0, std::string(tile).find('_'));
    // The two spaces before the 1 are part of the text matched.
    EXPECT_NE(r.out.find("\"event\":\"" + game + " BASIC\",\"params\":{\"Action\":\"Level Started  1\"}"), std::string::npos)
        << game << "\n" << r.out;
    EXPECT_NE(r.out.find("\"event\":\"" + game + " BASIC\",\"params\":{\"Action\":\"Back Button Pressed  1\"}"),
              std::string::npos)
        << game;
  }
  EXPECT_NE(r.out.find("blink class=PtBlink"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("lvl1 class=SeqLevelButton frame=1/2"), std::string::npos) << r.out;
  EXPECT_EQ(r.err.find("no game class is named"), std::string::npos) << r.err;
  // With an error code passed in, a failed removal does not throw and so cannot fail the test.
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
