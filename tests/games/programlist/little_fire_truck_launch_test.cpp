// The fire truck game inside the app: each of its five tiles launches it on
// its band's selection screen and the home button brings the child back to
// the tiles; on SEQ level 1 a tapped program runs and wins, in English and
// in Spanish, and on a debugging level the given program fails. The app
// binary runs headless with a script for its driver; the pictures it takes
// are kept under shots/games.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frames/programlist/ProgramSolver.h"
#include "games/programlist/LittleFireTruck.h"
#include "pl_app.h"

namespace {

namespace fs = std::filesystem;

TEST(LittleFireTruckInTheApp, EachTileLaunchesItsBandAndHomeReturns) {
  const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / ("firetruck-launch-" + std::to_string(::getpid()));
  const fs::path shots = fs::path(CG_TEST_BINARY_DIR) / "shots" / "games";
  fs::create_directories(shots);
  for (const std::string code : {"SEQ", "FNC", "LOOP", "DEB", "ADV"}) {
    SCOPED_TRACE(code);
    const std::string shot = (shots / ("app_firetruck_" + code)).string();
    std::string played = "shot " + shot + "_selection.png\n";
    if (code == "DEB")  // the given program runs as it is, and fails
      played += "tap //lvl1\n"
                "wait 800\n"
                "tap //btnStart\n"
                "wait 1300\n"
                "shot " + shot + "_run.png\n"
                "wait 15000\n"
                "events\n"
                "tap //backBtn\n"
                "wait 2000\n";
    const cgtest::AppRun r = pltest::launchPlayAndGoHome("LittleFireTruck_" + code, code, played, dir);
    EXPECT_TRUE(fs::exists(shot + "_selection.png"));
    if (code == "DEB") {
      EXPECT_NE(r.out.find(R"("event":"LittleFireTruck DEB","params":{"Action":"Level Failed 1"})"), std::string::npos)
          << r.out;
      EXPECT_TRUE(fs::exists(shot + "_run.png"));
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

// The keys to tap for a shortest winning program of the file's level 1,
// and the number of its blocks.
std::pair<std::string, int> tapsForLevelOne() {
  std::ifstream in(std::string(CG_TEST_SOURCE_DIR) + "/data/Xml/FireTruck.xml");
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  const auto levels =
      frames::readProgramLevelText(text.str(), games::LittleFireTruckRules::levelForm(), "FireTruck.xml", &error);
  EXPECT_FALSE(levels.empty()) << error;
  if (levels.empty()) return {};
  frames::ProgramLimits limits;
  limits.programSlots = 8;
  const auto win = frames::solveProgram(games::LittleFireTruckRules{}, levels.front(), limits);
  EXPECT_TRUE(win);
  if (!win) return {};
  std::string taps;
  for (const frames::Block& b : win->program) {
    const std::string label = frames::blockLabel(b.code);
    taps += "tap //" + (label == "w" ? std::string("waterBtn") : label + "1") + "\nwait 300\n";
  }
  return {taps, static_cast<int>(win->program.size())};
}

TEST(LittleFireTruckInTheApp, ARunAndAWinInEnglishAndSpanish) {
  const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / ("firetruck-win-" + std::to_string(::getpid()));
  const fs::path shots = fs::path(CG_TEST_BINARY_DIR) / "shots" / "games";
  fs::create_directories(shots);
  const auto [taps, blocks] = tapsForLevelOne();
  ASSERT_FALSE(taps.empty());
  // Every block takes about a second; the victory starts a second after the
  // run and passes its middle two seconds later.
  const std::string toVictory = std::to_string(blocks * 1000 + 2300);
  for (const std::string lang : {"en", "es"}) {
    SCOPED_TRACE(lang);
    const std::string shot = (shots / ("app_firetruck_" + lang)).string();
    const std::string script = pltest::toTiles("SEQ") + "tap //LittleFireTruck_SEQ\nwait 2500\n"
                               "shot " + shot + "_selection.png\n"
                               "tap //lvl1\nwait 800\n" + taps +
                               "tap //btnStart\nwait 700\n"
                               "shot " + shot + "_run.png\n"
                               "wait " + toVictory + "\n"
                               "shot " + shot + "_win.png\n"
                               "wait 8000\n"
                               "tree //lvl2\n"
                               "events\n";
    fs::remove_all(dir);
    const cgtest::AppRun r = cgtest::runApp(script, "--size 1280x720 --seed 3 --lang " + lang, dir);
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_NE(r.out.find(R"("Action":"Level Completed 1")"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("lvl2 class=PlLevelButton frame=1/2"), std::string::npos) << "level 2 opened\n" << r.out;
    EXPECT_TRUE(fs::exists(shot + "_run.png"));
    EXPECT_TRUE(fs::exists(shot + "_win.png"));
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
