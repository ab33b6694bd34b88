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

// Level 1 opened, its given program run, pictures of the run and the result.
const pltest::LevelRun kGiven{.taps = "", .runShotMs = 1000, .resultMs = 14000, .resultShown = true, .playAgainMs = 300};

TEST(ChompTheFruits1InTheApp, EachTileLaunchesItsBandAndHomeReturns) {
  pltest::launchEachTile(
      "ChompTheFruits1", {"FNC", "LOOP", "DEB"}, "ct1",
      [](const std::string& code, const std::string& shot) {
        return code == "DEB" ? pltest::runLevelOne(shot, kGiven) : "";
      },
      [](const std::string& code, const std::string& shot, const cgtest::AppRun& r) {
        if (code == "DEB") pltest::expectLevelFailed(r, "ChompTheFruits1 DEB", "Level Failed 1", shot, kGiven);
      });
}

TEST(ChompTheFruits1InTheApp, TheDebuggingBandPlaysInSpanish) {
  const fs::path dir = pltest::tmpDir("ct1-es");
  fs::remove_all(dir);
  const std::string shot = pltest::shotPrefix("ct1_DEB_es");
  const std::string script = pltest::toTiles("DEB") + "tap //ChompTheFruits1_DEB\nwait 2500\n" +
                             "shot " + shot + "_selection.png\ntree //GameTitle\n" + pltest::runLevelOne(shot, kGiven) +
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
