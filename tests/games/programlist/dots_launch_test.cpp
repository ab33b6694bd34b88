// The two dot games inside the app: each tile launches its band's selection
// screen and the home button brings the child back to the tiles; a level is
// played with a program put together from the palette, pictured mid-run and
// won, in English and in Spanish. The pictures are kept under shots/games.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "pl_app.h"

namespace {

namespace fs = std::filesystem;

// A test per game, so the app runs spread over the cores.
TEST(DotGamesInTheApp, EachConnectTheDotsTileLaunchesItsBandAndHomeReturns) {
  pltest::launchEachTile("RuzevuvezaDozi1", {"FNC", "LOOP", "DEB", "ADV"}, "");
}
TEST(DotGamesInTheApp, EachDiagonalDotsTileLaunchesItsBandAndHomeReturns) {
  pltest::launchEachTile("RizidudAzoduderez", {"SEQ", "FNC", "LOOP"}, "");
}

// A level put together from the palette, run, pictured mid-run and won, in
// each language: `taps` builds the program on the first level of the band.
void playAndWin(const std::string& game, const std::string& code, const std::string& taps, double midRunMs) {
  for (const std::string lang : {"en", "es"}) {
    SCOPED_TRACE(game + " " + lang);
    const fs::path dir = pltest::tmpDir("dots-win-" + lang);
    const std::string shot = pltest::shotPrefix(game + "_" + lang);
    const std::string script = pltest::toLevelOne(game + "_" + code, code) + taps + "shot " + shot + "_level.png\n" +
                               "tap //btnStart\nwait " + std::to_string(static_cast<int>(midRunMs)) + "\n" +
                               "shot " + shot + "_run.png\nwait 6000\nshot " + shot + "_won.png\n" +
                               "tree //godialog/txt\nevents\n";
    const cgtest::AppRun r = pltest::runInLanguage(script, lang, dir);
    EXPECT_NE(r.out.find("\"event\":\"" + game + " " + code + "\",\"params\":{\"Action\":\"Level Completed  1\"}"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(lang == "en" ? "text=\"Level Cleared\"" : "text=\"¡Nivel superado!\""), std::string::npos)
        << r.out;
    pltest::expectLevelWon(r, "Level Completed  1", shot, {"_level.png", "_run.png", "_won.png"});
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
}

TEST(DotGamesInTheApp, ConnectTheDotsWithAFunctionInEnglishAndSpanish) {
  // Level 1 of the functions band: the function left, right, up called three times.
  std::string taps;
  for (const char* key : {"left1", "right1", "up1"}) taps += std::string("drag //") + key + " 1120 690\nwait 300\n";
  for (int i = 0; i < 3; ++i) taps += "tap //btnFn\nwait 300\n";
  playAndWin("RuzevuvezaDozi1", "FNC", taps, 450);
}

TEST(DotGamesInTheApp, DiagonalDotsWithADiagonalInEnglishAndSpanish) {
  // Level 1 of the sequences band: one diagonal down to the right.
  playAndWin("RizidudAzoduderez", "SEQ", "tap //rightDown\nwait 300\n", 50);
}

}  // namespace
