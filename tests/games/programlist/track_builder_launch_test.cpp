// The train track game inside the app: each of its three tiles launches it
// on its band's selection screen and the home button brings the child back
// to the tiles; on SEQ level 1 a tapped program runs and wins, in English
// and in Spanish. The app binary runs headless with a script for its
// driver; the pictures it takes are kept under shots/games.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frames/programlist/ProgramSolver.h"
#include "games/programlist/TrackBuilderRules.h"
#include "pl_app.h"

namespace {

namespace fs = std::filesystem;

TEST(TrackBuilderInTheApp, EachTileLaunchesItsBandAndHomeReturns) {
  pltest::launchEachTile("TrackBuilder", {"SEQ", "FNC", "LOOP"}, "trackbuilder");
}

// The keys to tap for a shortest winning program of the file's level 1,
// and the number of its blocks.
std::pair<std::string, int> tapsForLevelOne() {
  std::ifstream in(std::string(CG_TEST_SOURCE_DIR) + "/data/Xml/TrackBuilder.xml");
  std::stringstream text;
  text << in.rdbuf();
  const auto levels = games::trackLevelText(text.str(), "TrackBuilder.xml");
  EXPECT_FALSE(levels.empty());
  if (levels.empty()) return {};
  frames::ProgramLimits limits;
  limits.programSlots = 8;
  limits.keys.clear();
  for (const std::string& p : games::TrackBuilderRules::pieceLabels()) limits.keys.push_back(*games::TrackBuilderRules::pieceNames().code(p));
  const auto win = frames::solveProgram(games::TrackBuilderRules{}, levels.front(), limits);
  EXPECT_TRUE(win);
  if (!win) return {};
  std::string taps;
  for (const frames::Block& b : win->program) taps += "tap //" + games::TrackBuilderRules::pieceNames().label(b.code) + "\nwait 300\n";
  return {taps, static_cast<int>(win->program.size())};
}

TEST(TrackBuilderInTheApp, ARunAndAWinInEnglishAndSpanish) {
  const fs::path dir = pltest::tmpDir("trackbuilder-win");
  const auto [taps, blocks] = tapsForLevelOne();
  ASSERT_FALSE(taps.empty());
  // Each piece takes 0.9 s; the shrink half a second, then a second's wait
  // and the victory animation of a second and a half.
  const int toVictory = blocks * 900 + 1400;
  for (const std::string lang : {"en", "es"}) {
    SCOPED_TRACE(lang);
    const std::string shot = pltest::shotPrefix("trackbuilder_" + lang);
    const std::string script = pltest::toLevelOne("TrackBuilder_SEQ", "SEQ", shot) + taps +
                               pltest::winPictured(shot, 300, toVictory, 3000);
    const cgtest::AppRun r = pltest::runInLanguage(script, lang, dir);
    pltest::expectLevelWon(r, "Level Completed  1", shot, {"_run.png", "_win.png"});
    EXPECT_NE(r.out.find(pltest::levelCleared(lang)), std::string::npos) << r.out;
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
