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

namespace fs = std::filesystem;

TEST(PopTheBalloons1InTheApp, EachTileLaunchesItsBandAndHomeReturns) {
  const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / ("ptb1-launch-" + std::to_string(::getpid()));
  fs::create_directories(fs::path(CG_TEST_BINARY_DIR) / "shots" / "games");
  const std::string shot = (fs::path(CG_TEST_BINARY_DIR) / "shots" / "games" / "app_ptb1_loop_run.png").string();
  for (const std::string code : {"FNC", "LOOP", "ADV"}) {
    SCOPED_TRACE(code);
    std::string played;
    if (code == "LOOP")  // a level played: the program walks, the run fails, the dialog says so
      played = "tap //lvl1\n"
               "wait 800\n"
               "tap //inputPanel/down1\n"
               "tap //inputPanel/waterBtn\n"
               "tap //btnStart\n"
               "wait 1500\n"
               "shot " + shot + "\n"
               "wait 4000\n"
               "tree //godialog/txt\n"
               "events\n"
               "tap //godialog/btnnxt\n"
               "wait 300\n"
               "tap //backBtn\n"
               "wait 2000\n";
    const cgtest::AppRun r = pltest::launchPlayAndGoHome("PopTheBalloons1_" + code, code, played, dir);
    if (code == "LOOP") {
      EXPECT_NE(r.out.find("text=\"Play Again\""), std::string::npos) << r.out;
      EXPECT_NE(r.out.find(R"("event":"PopTheBalloons1 LOOP","params":{"Action":"Level Failed 1"})"), std::string::npos) << r.out;
      EXPECT_TRUE(fs::exists(shot));
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
