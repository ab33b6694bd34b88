// The line-drawing game inside the app: its tile on the Sequences screen
// launches it, level 1 is won by tapping the hinted keys, the home button
// brings the child back to the tiles; in English and in Spanish, with
// pictures of the figure half drawn, the win dialog and a lost run's dialog.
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

TEST(LineGameInTheApp, ZerivezedoVereTileLaunchesWinsAndHomeReturns) {
  for (const std::string lang : {"en", "es"}) {
    SCOPED_TRACE(lang);
    const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / ("zdv-" + lang + std::to_string(::getpid()));
    const fs::path shots = fs::path(CG_TEST_BINARY_DIR) / "shots" / "games";
    fs::create_directories(shots);
    auto shot = [&](const std::string& what) {
      return "shot " + (shots / ("zerivezedo_" + what + "_" + lang + ".png")).string() + "\n";
    };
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
                                                "wait 1500\n" + shot("failed") +
                                                "tree //godialog/txt\n"
                                                "tap //godialog/btnnxt\n"
                                                "wait 300\n"
                                                "tap //backBtn\n"
                                                "wait 300\n"
                                                "tap //bt\n"
                                                "wait 1500\n"
                                                "tree //ZerivezedoVere_SEQ\n",
                                            "--size 1280x720 --seed 3 --lang " + lang, dir);
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_NE(r.out.find(lang == "en" ? "text=\"Draw The Shape\"" : "text=\"Dibuja la figura\""), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("t1 class=ZerivezedoVereSlot frame=7/11 label=h_right"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(lang == "en" ? "text=\"Level Cleared\"" : "text=\"¡Nivel superado!\""), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(lang == "en" ? "text=\"Play Again\"" : "text=\"Jugar otra vez\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"unlockedLevels\":[2,0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ZerivezedoVere_SEQ class=ZerivezedoVere_SEQ frame=1/1 label=- visible=true"), std::string::npos)
        << r.out;
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
}

}  // namespace
