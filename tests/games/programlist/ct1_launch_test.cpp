// The program-list fruit monster game inside the app: each of its three
// tiles launches it on its band's selection screen and the home button
// brings the child back to the tiles; on the debugging band the first
// level's given program runs and fails, in English and in Spanish, with
// pictures of the selection screen, the board mid-run and the result
// dialog kept under shots/games.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "pl_app.h"

namespace {

namespace fs = std::filesystem;

const fs::path kShots = fs::path(CG_TEST_BINARY_DIR) / "shots" / "games";

// Level 1 opened, its given program run, pictures of the run and the result.
std::string runLevelOne(const std::string& shot) {
  return "tap //lvl1\n"
         "wait 800\n"
         "tap //btnStart\n"
         "wait 1000\n"
         "shot " + shot + "_run.png\n"
         "wait 14000\n"
         "shot " + shot + "_result.png\n"
         "tree //godialog/txt\n"
         "events\n"
         "tap //godialog/btnnxt\n"
         "wait 300\n"
         "tap //backBtn\n"
         "wait 2000\n";
}

TEST(ChompTheFruits1InTheApp, EachTileLaunchesItsBandAndHomeReturns) {
  const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / ("ct1-launch-" + std::to_string(::getpid()));
  fs::create_directories(kShots);
  for (const std::string code : {"FNC", "LOOP", "DEB"}) {
    SCOPED_TRACE(code);
    const std::string shot = (kShots / ("app_ct1_" + code + "_en")).string();
    std::string played = "shot " + shot + "_selection.png\n";
    if (code == "DEB") played += runLevelOne(shot);
    const cgtest::AppRun r = pltest::launchPlayAndGoHome("ChompTheFruits1_" + code, code, played, dir);
    EXPECT_TRUE(fs::exists(shot + "_selection.png"));
    if (code == "DEB") {
      EXPECT_NE(r.out.find("text=\"Play Again\""), std::string::npos) << r.out;
      EXPECT_NE(r.out.find(R"("event":"ChompTheFruits1 DEB","params":{"Action":"Level Failed 1"})"),
                std::string::npos)
          << r.out;
      EXPECT_TRUE(fs::exists(shot + "_result.png"));
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

TEST(ChompTheFruits1InTheApp, TheDebuggingBandPlaysInSpanish) {
  const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / ("ct1-es-" + std::to_string(::getpid()));
  fs::create_directories(kShots);
  fs::remove_all(dir);
  const std::string shot = (kShots / "app_ct1_DEB_es").string();
  const std::string script = pltest::toTiles("DEB") + "tap //ChompTheFruits1_DEB\nwait 2500\n" +
                             "shot " + shot + "_selection.png\ntree //GameTitle\n" + runLevelOne(shot) +
                             "tap //bt\nwait 1500\ntree //ChompTheFruits1_DEB\n";
  const cgtest::AppRun r = cgtest::runApp(script, "--size 1280x720 --seed 3 --lang es", dir);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_NE(r.out.find("text=\"Depuración\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("text=\"Come la fruta\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("text=\"Jugar otra vez\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("ChompTheFruits1_DEB class=ChompTheFruits1_DEB frame=1/1 label=- visible=true"),
            std::string::npos)
      << r.out;
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
