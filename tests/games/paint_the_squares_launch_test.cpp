// The two grid-action tiles inside the app: each launches its game through
// the script driver, level 1 is won there, and the home button brings the
// child back to the tiles.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/AppRun.h"

namespace {

namespace fs = std::filesystem;

// One drag to the left, 800 pixels in four steps of 200 with 40 ms between them, then a pause
// before the next command. The coordinates fit the 1280x720 window the test asks for.
const std::string kSwipe =
    "press 1100 400\nwait 40\nmove 900 400\nwait 40\nmove 700 400\nwait 40\nmove 500 400\nwait 40\n"
    "move 300 400\nwait 40\nrelease 300 400\nwait 1500\n";

// The script for one game, from its tile back to the tiles, so that two of them can follow each
// other in one run. `keys` is pasted in as it is: each of its lines must end with a newline, or
// the Play tap would join the last one. The three covertut taps come first because the cards
// precede the keys.
std::string winLevel1(const std::string& tile, const std::string& keys) {
  return "tap //" + tile + "\nwait 2500\ntree //GameTitle/Nametxt\ntap //selectionScreen1/lvl1\nwait 800\n"
         "tap //covertut\nwait 100\ntap //covertut\nwait 100\ntap //covertut\nwait 300\n" + keys +
         "tap //slate/inputPanel/PlayBtn\nwait 8000\ntree //godialog/txt\ntap //godialog/btnnxt\nwait 300\n"
         "tap //backBtn\nwait 300\ntap //bt\nwait 1500\ntree //" + tile + "\n";
}

TEST(GridActionGamesInTheApp, TilesLaunchAndWinLevelOneAndHomeReturns) {
  // The process id keeps test processes running at the same time out of each other's directory.
  const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / ("gridaction-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const std::string toTiles = "wait 14000\ntap //logo\nwait 600\ntap //cat_BASIC\nwait 1500\ntap //cat_SEQ\nwait 1500\n" +
                              kSwipe + kSwipe + kSwipe + kSwipe;
  // Both games are played in one app run, and their records are printed only after the second has
  // returned to the tiles.
  const cgtest::AppRun r = cgtest::runApp(
      toTiles + winLevel1("PaintTheSquares_SEQ", "tap //slate/inputPanel/right1\ntap //slate/objPannel/red\n") +
          winLevel1("PiggyTheArcher_SEQ", "tap //slate/inputPanel/left1\ntap //slate/inputPanel/markrBtn\n") +
          "record PaintTheSquares\nrecord PiggyTheArcher\n",
      "--size 1280x720 --seed 3", dir);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  for (const char* name : {"Paint the Squares", "Piggy The Archer"})
    EXPECT_NE(r.out.find(std::string("text=\"") + name + "\""), std::string::npos) << name << "\n" << r.out;
  // Each game prints its result dialog once, so two wins give two matches; a single search could
  // not tell one win from two.
  size_t wins = 0;
  for (size_t at = r.out.find("text=\"Level Cleared\""); at != std::string::npos; at = r.out.find("text=\"Level Cleared\"", at + 1))
    ++wins;
  EXPECT_EQ(wins, 2u) << r.out;
  // A tile's own line is printed only by the last command of its game's script, after the return.
  for (const char* tile : {"PaintTheSquares_SEQ", "PiggyTheArcher_SEQ"})
    EXPECT_NE(r.out.find(std::string(tile) + " class=" + tile + " frame=1/1 label=- visible=true"), std::string::npos)
        << tile << "\n" << r.out;
  EXPECT_NE(r.out.find("\"unlockedLevels\":[2,0,0]"), std::string::npos) << r.out;
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
