// The block-pushing game inside the app: its tile on the Sequences screen
// launches it, level 1 is won with one push, and the home button brings the
// child back to the tiles; in English and in Spanish, with a picture of the
// level selection, the board mid-run and the result dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/AppRun.h"

namespace {

namespace fs = std::filesystem;

// Leads from the app's start to the Sequences tiles, with a wait after each tap so that the next
// target has time to appear. Being a std::string, it also lets the test join the literals that
// follow with +.
const std::string kToSequenceTiles =
    "wait 14000\n"
    "tap //logo\n"
    "wait 600\n"
    "tap //cat_BASIC\n"
    "wait 1500\n"
    "tap //cat_SEQ\n"
    "wait 1500\n";

TEST(PushTheBlockInTheApp, TileLaunchesTheGameAndHomeReturns) {
  // The loop variable is a std::string, not a const char*, so that it can be joined and compared
  // by value below.
  for (const std::string lang : {"en", "es"}) {
    SCOPED_TRACE(lang);
    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / ("push-" + lang + std::to_string(::getpid()));
    const fs::path shots = fs::path(CG_TEST_BINARY_DIR) / "shots" / "games";
    fs::create_directories(shots);
    auto shot = [&](const std::string& what) { return "shot " + (shots / ("push_" + what + "_" + lang + ".png")).string() + "\n"; };
    fs::remove_all(dir);
    // A push lasts 1000 ms and is judged at 1400 ms, so the picture 600 ms after Play catches the
    // block between cells, and the further 5000 ms leave time for the result dialog. The two
    // covertut taps turn level 1's two cards; without them the cards would still lie over the
    // board.
    const cgtest::AppRun r = cgtest::runApp(kToSequenceTiles +
                                                "tap //PushTheBlock_SEQ\n"
                                                "wait 2000\n" +
                                                shot("selection") +
                                                "tree //GameTitle/Nametxt\n"
                                                "tap //selectionScreen1/lvl1\n"
                                                "wait 500\n"
                                                "tap //covertut\n"
                                                "tap //covertut\n"
                                                "tap //slate/inputPanel/right1\n"
                                                "tap //slate/inputPanel/PlayBtn\n"
                                                "wait 600\n" +
                                                shot("push") +
                                                "wait 5000\n" +
                                                shot("won") +
                                                "tree //godialog/txt\n"
                                                "record PushTheBlock\n"
                                                "tap //godialog/btnnxt\n"
                                                "wait 300\n"
                                                "tap //backBtn\n"
                                                "wait 300\n"
                                                "tap //bt\n"
                                                "wait 1500\n"
                                                "tree //PushTheBlock_SEQ\n",
                                            "--size 1280x720 --seed 3 --lang " + lang, dir);
    // The printed output is searched only once the app has ended with status 0; otherwise its
    // errors and output are shown.
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_NE(r.out.find(lang == "en" ? "text=\"Push The Block\"" : "text=\"Empuja el bloque\""), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(lang == "en" ? "text=\"Level Cleared\"" : "text=\"¡Nivel superado!\""), std::string::npos)
        << r.out;
    // Level 1 won makes the first count 2, which shows that the win was stored and not just
    // announced by the dialog.
    EXPECT_NE(r.out.find("\"unlockedLevels\":[2,0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("PushTheBlock_SEQ class=PushTheBlock_SEQ frame=1/1 label=- visible=true"), std::string::npos)
        << r.out;
    std::error_code ec;
    // With the error code given, a folder that can't be removed doesn't throw and so can't fail a
    // test whose checks are done.
    fs::remove_all(dir, ec);
  }
}

}  // namespace
