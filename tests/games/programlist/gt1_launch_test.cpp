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

namespace fs = std::filesystem;

TEST(GarbageTruck1InTheApp, EachTileLaunchesItsBandAndHomeReturns) {
  const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / ("gt1-launch-" + std::to_string(::getpid()));
  const fs::path shots = fs::path(CG_TEST_BINARY_DIR) / "shots" / "games";
  fs::create_directories(shots);
  for (const std::string code : {"FNC", "LOOP", "DEB", "ADV"}) {
    SCOPED_TRACE(code);
    const std::string shot = (shots / ("app_gt1_" + code)).string();
    std::string played = "shot " + shot + "_selection.png\n";
    if (code == "DEB")  // the given program runs as it is, and fails
      played += "tap //lvl1\n"
                "wait 800\n"
                "tap //btnStart\n"
                "wait 1300\n"
                "shot " + shot + "_run.png\n"
                "wait 12000\n"
                "shot " + shot + "_result.png\n"
                "tree //godialog/txt\n"
                "events\n"
                "tap //godialog/btnnxt\n"
                "wait 300\n"
                "tap //backBtn\n"
                "wait 2000\n";
    const cgtest::AppRun r = pltest::launchPlayAndGoHome("GarbageTruck1_" + code, code, played, dir);
    EXPECT_TRUE(fs::exists(shot + "_selection.png"));
    if (code == "DEB") {
      EXPECT_NE(r.out.find("text=\"Play Again\""), std::string::npos) << r.out;
      EXPECT_NE(r.out.find(R"("event":"GarbageTruck1 DEB","params":{"Action":"Level Failed 1"})"), std::string::npos)
          << r.out;
      EXPECT_TRUE(fs::exists(shot + "_result.png"));
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
