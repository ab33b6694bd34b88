// Snooker inside the app: its tile in Coordinates launches it, level 1
// opens its table with the first card, the game's back button returns to
// its level selection and the home button to the tiles. The app binary is
// run headless with a script for its driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppRun.h"
#include "support/AppScripts.h"

namespace {

namespace fs = std::filesystem;

TEST(SnookerInTheApp, ItsTileLaunchesItAndHomeReturns) {
  const fs::path dir = cgtest::runDir("snooker-launch-");
  fs::remove_all(dir);
  const cgtest::AppRun r = cgtest::runApp(
      // The bar's Coordinates icon lies beyond the screen's right edge at first.
      cgtest::kToCategoryBar +
      "drag //cat_LOOP 100 64\nwait 800\ndrag //cat_ARR 100 64\nwait 800\ntap //cat_CRD\nwait 1500\n"
      "tap //Snooker_CRD\nwait 2500\ntree //GameTitle/Nametxt\n"
      "tap //selectionScreen1/lvl1\nwait 500\ntree //covertut/txt\ntree //bg/grid_1_1\ntree //bg/hole1\n"
      "tap //backBtn\nwait 300\ntree //selectionScreen1/lvl1\n"
      "tap //bt\nwait 1500\ntree //Snooker_CRD\nevents\n",
      "--size 1280x720 --seed 3", dir);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_NE(r.out.find("text=\"Snooker\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("text=\"Move the Ball to the pointer on position B,2 using the commands.\""), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("grid_1_1 class=SnookerCell"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("hole1 class=SnookerSlot frame=1/11"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Snooker_CRD class=Snooker_CRD frame=1/1 label=- visible=true"), std::string::npos) << r.out;
  for (const char* action : {"Level Started  1", "Back Button Pressed  1"})
    EXPECT_NE(r.out.find("\"event\":\"Snooker CRD\",\"params\":{\"Action\":\"" + std::string(action) + "\"}"),
              std::string::npos) << action << "\n" << r.out;
  EXPECT_EQ(r.err.find("no game class is named"), std::string::npos) << r.err;
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
