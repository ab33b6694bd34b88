// The arrow games inside the app: their Simple Sequences tiles launch them,
// level 1 opens its board, the game's back button returns to its level
// selection and the home button to the tiles. The app binary is run
// headless with a script for its driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/AppRun.h"

namespace {

namespace fs = std::filesystem;

TEST(ArrowGamesInTheApp, TheTileLaunchesTheGameAndHomeReturns) {
  const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / ("arrow-launch-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const std::string tile = "HelicopterLanding_SIMPLE";
  const cgtest::AppRun r = cgtest::runApp(
      "wait 14000\ntap //logo\nwait 600\ntap //cat_BASIC\nwait 1500\ntap //cat_SIMPLE\nwait 1500\n"
      "tap //" + tile + "\nwait 2500\ntree //GameTitle/Nametxt\n"
      "tap //selectionScreen1/lvl1\nwait 500\ntree //covertut/animTUT/txt\ntree //grid/grid01\n"
      "tap //backBtn\nwait 300\ntree //selectionScreen1/lvl1\n"
      "tap //bt\nwait 1500\ntree //" + tile + "\nevents\n",
      "--size 1280x720 --seed 3", dir);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_NE(r.out.find("text=\"Helicopter Landing\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("text=\"Helicopter will only move in the direction it faces.\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("grid01 class=HelicopterLandingCell frame=5/5"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("lvl1 class=SeqLevelButton frame=1/2"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(tile + " class=" + tile + " frame=1/1 label=- visible=true"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"event\":\"HelicopterLanding SIMPLE\",\"params\":{\"Action\":\"Level Started  1\"}"),
            std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"event\":\"HelicopterLanding SIMPLE\",\"params\":{\"Action\":\"Back Button Pressed  1\"}"),
            std::string::npos) << r.out;
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
