// The ride games inside the app: each of their tiles launches its game,
// level 1 opens its board, the game's back button returns to its level
// selection and the home button to the tiles.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/AppRun.h"

namespace {

namespace fs = std::filesystem;

// Runs the whole app once for each of five tiles, from a script of taps and waits that opens the
// tile, enters level 1, then goes back to the selection and home. The script prints parts of the
// display tree and the event log on the way. The checks search that captured text afterwards, so
// nothing is judged until the app has ended.
TEST(RideGamesInTheApp, TilesLaunchTheirGamesAndHomeReturns) {
  struct Game {
    const char *category, *tile, *title;
  };
  for (const Game& g : {Game{"BASIC", "RariDorari_BASIC", "Treasure Boat"},
                        Game{"BASIC", "RuvedUvadizeVevedi_BASIC", "Toy Train Track"},
                        Game{"SIMPLE", "RuvedUvadizeVevedi_SIMPLE", "Toy Train Track"},
                        Game{"BASIC", "RirezavozOviZare_BASIC", "Fire Truck Road"},
                        Game{"SIMPLE", "RirezavozOviZare_SIMPLE", "Fire Truck Road"}}) {
    SCOPED_TRACE(g.tile);
    // The process id keeps test processes running side by side out of each other's directory. The
    // five runs share one name, so the directory is emptied before each and no run starts on
    // another's files.
    const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / ("ride-launch-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string tile = g.tile, category = g.category;
    const cgtest::AppRun r = cgtest::runApp("wait 14000\ntap //logo\nwait 600\ntap //cat_BASIC\nwait 1500\n"
                                            "tap //cat_" + category + "\nwait 1500\n"
                                            "tap //" + tile + "\nwait 2500\ntree //GameTitle/Nametxt\n"
                                            "tap //selectionScreen1/lvl1\nwait 500\ntree //grid/blink\n"
                                            "tap //backBtn\nwait 300\ntree //selectionScreen1/lvl1\n"
                                            "tap //bt\nwait 1500\ntree //" + tile + "\nevents\n",
                                            "--size 1280x720 --seed 3", dir);
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_NE(r.out.find(std::string("text=\"") + g.title + "\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("blink class=PtBlink"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("lvl1 class=SeqLevelButton frame=1/2"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(tile + " class=" + tile + " frame=1/1 label=- visible=true"), std::string::npos) << r.out;
    // The tile name up to its first underscore is the game's name in the events:
    // RuvedUvadizeVevedi_SIMPLE is expected to log as "RuvedUvadizeVevedi SIMPLE".
    const std::string game = tile.substr(0, tile.find('_'));
    for (const char* action : {"Level Started  1", "Back Button Pressed  1"})
      EXPECT_NE(r.out.find("\"event\":\"" + game + " " + category + "\",\"params\":{\"Action\":\"" + action + "\"}"),
                std::string::npos)
          << action << "\n" << r.out;
    EXPECT_EQ(r.err.find("no game class is named"), std::string::npos) << r.err;
    // Given an error code, the removal reports a filesystem error there instead of throwing, so a
    // failed cleanup does not fail the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
}

}  // namespace
