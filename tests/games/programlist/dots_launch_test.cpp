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

fs::path tmpDir(const std::string& what) {
  return fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / (what + "-" + std::to_string(::getpid()));
}

TEST(DotGamesInTheApp, EachTileLaunchesItsBandAndHomeReturns) {
  const fs::path dir = tmpDir("dots-launch");
  for (const auto& [game, code] : std::vector<std::pair<std::string, std::string>>{
           {"RuzevuvezaDozi1", "FNC"}, {"RuzevuvezaDozi1", "LOOP"}, {"RuzevuvezaDozi1", "DEB"},
           {"RuzevuvezaDozi1", "ADV"}, {"RizidudAzoduderez", "SEQ"}, {"RizidudAzoduderez", "FNC"},
           {"RizidudAzoduderez", "LOOP"}}) {
    SCOPED_TRACE(game + "_" + code);
    (void)pltest::launchPlayAndGoHome(game + "_" + code, code, "", dir);
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

// A level put together from the palette, run, pictured mid-run and won, in
// each language: `taps` builds the program on the first level of the band.
void playAndWin(const std::string& game, const std::string& code, const std::string& taps, double midRunMs) {
  const fs::path shots = fs::path(CG_TEST_BINARY_DIR) / "shots" / "games";
  fs::create_directories(shots);
  for (const std::string lang : {"en", "es"}) {
    SCOPED_TRACE(game + " " + lang);
    const fs::path dir = tmpDir("dots-win-" + lang);
    const std::string shot = (shots / ("app_" + game + "_" + lang)).string();
    const std::string script = pltest::toTiles(code) + "tap //" + game + "_" + code + "\nwait 2500\n" +
                               "tap //lvl1\nwait 800\n" + taps + "shot " + shot + "_level.png\n" +
                               "tap //btnStart\nwait " + std::to_string(static_cast<int>(midRunMs)) + "\n" +
                               "shot " + shot + "_run.png\nwait 6000\nshot " + shot + "_won.png\n" +
                               "tree //godialog/txt\nevents\n";
    const cgtest::AppRun r = cgtest::runApp(script, "--size 1280x720 --seed 3 --lang " + lang, dir);
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("\"event\":\"" + game + " " + code + "\",\"params\":{\"Action\":\"Level Completed  1\"}"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(lang == "en" ? "text=\"Level Cleared\"" : "text=\"¡Nivel superado!\""), std::string::npos)
        << r.out;
    for (const char* part : {"_level.png", "_run.png", "_won.png"}) EXPECT_TRUE(fs::exists(shot + part)) << part;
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
