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
  // The given program runs as it is and fails; Back leaves the level.
  const pltest::LevelRun given{.taps = "", .runShotMs = 1300, .resultMs = 15000, .resultShown = false, .playAgainMs = 0};
  pltest::launchEachTile(
      "LittleFireTruck", {"SEQ", "FNC", "LOOP", "DEB", "ADV"}, "firetruck",
      [&](const std::string& code, const std::string& shot) {
        return code == "DEB" ? pltest::runLevelOne(shot, given) : "";
      },
      [&](const std::string& code, const std::string& shot, const cgtest::AppRun& r) {
        if (code == "DEB") pltest::expectLevelFailed(r, "LittleFireTruck DEB", "Level Failed 1", shot, given);
      });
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
  const fs::path dir = pltest::tmpDir("firetruck-win");
  const auto [taps, blocks] = tapsForLevelOne();
  ASSERT_FALSE(taps.empty());
  // Every block takes about a second; the victory starts a second after the
  // run and passes its middle two seconds later.
  const std::string toVictory = std::to_string(blocks * 1000 + 2300);
  for (const std::string lang : {"en", "es"}) {
    SCOPED_TRACE(lang);
    const std::string shot = pltest::shotPrefix("firetruck_" + lang);
    const std::string script = pltest::toLevelOne("LittleFireTruck_SEQ", "SEQ", shot) + taps +
                               "tap //btnStart\nwait 700\n"
                               "shot " + shot + "_run.png\n"
                               "wait " + toVictory + "\n"
                               "shot " + shot + "_win.png\n"
                               "wait 8000\n"
                               "tree //lvl2\n"
                               "events\n";
    const cgtest::AppRun r = pltest::runInLanguage(script, lang, dir);
    pltest::expectLevelWon(r, "Level Completed 1", shot, {"_run.png", "_win.png"});
    EXPECT_NE(r.out.find("lvl2 class=PlLevelButton frame=1/2"), std::string::npos) << "level 2 opened\n" << r.out;
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
