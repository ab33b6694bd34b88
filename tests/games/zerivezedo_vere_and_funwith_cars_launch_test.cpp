// The line-drawing game inside the app: its tile on the Sequences screen
// launches it, level 1 is won by tapping the hinted keys, the home button
// brings the child back to the tiles; in English and in Spanish, with
// pictures of the figure half drawn, the win dialog and a lost run's dialog.
// The three-cars game likewise from the Arrays tab, which lies beyond the
// category bar's right edge until the child scrolls the bar.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/AppRun.h"

namespace {

namespace fs = std::filesystem;

const std::string kToSequenceTiles =
    "wait 14000\n"
    "tap //logo\n"
    "wait 600\n"
    "tap //cat_BASIC\n"
    "wait 1500\n"
    "tap //cat_SEQ\n"
    "wait 1500\n";

// A `shot` line writing the picture shots/games/<game>_<what>_<lang>.png.
std::string shotLine(const std::string& game, const std::string& what, const std::string& lang) {
  const fs::path shots = fs::path(CG_TEST_BINARY_DIR) / "shots" / "games";
  fs::create_directories(shots);
  return "shot " + (shots / (game + "_" + what + "_" + lang + ".png")).string() + "\n";
}

// From a lost run's dialog: the retry, the game's back button, then home.
const std::string kRetryBackAndHome =
    "tree //godialog/txt\n"
    "tap //godialog/btnnxt\n"
    "wait 300\n"
    "tap //backBtn\n"
    "wait 300\n"
    "tap //bt\n"
    "wait 1500\n";

// Both result dialogs showed in the run's language, and level 1's win opened level 2.
void expectWonThenLost(const cgtest::AppRun& r, const std::string& lang) {
  EXPECT_NE(r.out.find(lang == "en" ? "text=\"Level Cleared\"" : "text=\"¡Nivel superado!\""), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(lang == "en" ? "text=\"Play Again\"" : "text=\"Jugar otra vez\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"unlockedLevels\":[2,0"), std::string::npos) << r.out;
}

TEST(LineGameInTheApp, ZerivezedoVereTileLaunchesWinsAndHomeReturns) {
  for (const std::string lang : {"en", "es"}) {
    SCOPED_TRACE(lang);
    const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / ("zdv-" + lang + std::to_string(::getpid()));
    auto shot = [&](const std::string& what) { return shotLine("zerivezedo", what, lang); };
    fs::remove_all(dir);
    const cgtest::AppRun r = cgtest::runApp(kToSequenceTiles + "tap //ZerivezedoVere_SEQ\nwait 2000\n" + shot("selection") +
                                                "tree //GameTitle/Nametxt\n"
                                                "tap //selectionScreen1/lvl1\n"
                                                "wait 500\n"
                                                "tree //slate/t1\n"
                                                "tap //slate/inputPanel/right1\n"
                                                "tap //slate/inputPanel/down1\n"
                                                "tap //slate/inputPanel/left1\n"
                                                "tap //slate/inputPanel/up1\n"
                                                "tap //slate/inputPanel/PlayBtn\n"
                                                "wait 250\n" + shot("half") +
                                                "wait 4000\n" + shot("won") +
                                                "tree //godialog/txt\n"
                                                "record ZerivezedoVere\n"
                                                "tap //godialog/btnnxt\n"
                                                "wait 300\n"
                                                "tap //slate/inputPanel/right1\n"
                                                "tap //slate/inputPanel/PlayBtn\n"
                                                "wait 1500\n" + shot("failed") + kRetryBackAndHome +
                                                "tree //ZerivezedoVere_SEQ\n",
                                            "--size 1280x720 --seed 3 --lang " + lang, dir);
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_NE(r.out.find(lang == "en" ? "text=\"Draw The Shape\"" : "text=\"Dibuja la figura\""), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("t1 class=ZerivezedoVereSlot frame=7/11 label=h_right"), std::string::npos) << r.out;
    expectWonThenLost(r, lang);
    EXPECT_NE(r.out.find("ZerivezedoVere_SEQ class=ZerivezedoVere_SEQ frame=1/1 label=- visible=true"), std::string::npos)
        << r.out;
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
}

// Reaching the Arrays tab: a swipe on the category bar brings it on screen.
const std::string kToArraysTiles =
    "wait 14000\n"
    "tap //logo\n"
    "wait 600\n"
    "tap //cat_BASIC\n"
    "wait 1500\n"
    "drag //cat_LOOP 100 64\n"
    "wait 800\n"
    "tap //cat_ARR\n"
    "wait 1500\n";

// Level 1 on a 1280 x 720 screen: each car's row gets its way to the one
// flag, every key dragged from the palette onto its slot (t<car><column>).
const std::string kCarsLevel1 =
    "drag //inputPanel/left1 243 509\n"
    "drag //inputPanel/down1 331 509\n"
    "drag //inputPanel/right1 243 587\n"
    "drag //inputPanel/right1 331 587\n"
    "drag //inputPanel/left1 243 664\n"
    "drag //inputPanel/left1 331 664\n";

TEST(CarsGameInTheApp, FunwithCarsTileLaunchesWinsAndHomeReturns) {
  for (const std::string lang : {"en", "es"}) {
    SCOPED_TRACE(lang);
    const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / ("fwc-" + lang + std::to_string(::getpid()));
    auto shot = [&](const std::string& what) { return shotLine("funwith_cars_app", what, lang); };
    fs::remove_all(dir);
    const cgtest::AppRun r = cgtest::runApp(kToArraysTiles + shot("tiles") + "tap //FunwithCars_ARR\nwait 2000\n" +
                                                shot("selection") +
                                                "tree //GameTitle/Nametxt\n"
                                                "tap //selectionScreen1/lvl1\n"
                                                "wait 500\n"
                                                "tap //covertut\ntap //covertut\ntap //covertut\n"
                                                "wait 300\n" + kCarsLevel1 +
                                                "tree //slate/t01\n"
                                                "tree //slate/t21\n"
                                                "tap //inputPanel/PlayBtn\n"
                                                "wait 500\n" + shot("run") +
                                                "wait 5000\n" + shot("won") +
                                                "tree //godialog/txt\n"
                                                "record FunwithCars\n"
                                                "tap //godialog/btnnxt\n"
                                                "wait 300\n"
                                                "tap //covertut\n"
                                                "tree //inputPanel/PlayBtn\n"
                                                "tap //inputPanel/PlayBtn\n"
                                                "wait 1500\n" + shot("failed") + kRetryBackAndHome +
                                                "tree //FunwithCars_ARR\n"
                                                "events\n",
                                            "--size 1280x720 --seed 3 --lang " + lang, dir);
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_NE(r.out.find(lang == "en" ? "text=\"Fun with Cars\"" : "text=\"Diversión con coches\""), std::string::npos)
        << r.out;
    // The drops landed in the rows they were aimed at.
    EXPECT_NE(r.out.find("t01 class=FunwithCarsSlot frame=5/11 label=down"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("t21 class=FunwithCarsSlot frame=4/11 label=left"), std::string::npos) << r.out;
    expectWonThenLost(r, lang);
    // The next level has its palette.
    EXPECT_NE(r.out.find("PlayBtn class=SeqPlayButton frame=1/1 label=- visible=true"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("FunwithCars_ARR class=FunwithCars_ARR frame=1/1 label=- visible=true"), std::string::npos)
        << r.out;
    for (const char* action : {"Level Completed  1", "Level Failed  2", "Back Button Pressed  2"})
      EXPECT_NE(r.out.find("\"event\":\"FunwithCars ARR\",\"params\":{\"Action\":\"" + std::string(action) + "\"}"),
                std::string::npos)
          << action << "\n" << r.out;
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
}

}  // namespace
