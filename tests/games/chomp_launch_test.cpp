// The fruit monster game inside the app: its tile on the Sequences screen
// launches it, level 1 is won, and the home button brings the child back to
// the tiles; in English and in Spanish, with pictures of the level
// selection, the board mid-run and the result dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/AppRun.h"

namespace {

namespace fs = std::filesystem;

const std::string kToSequenceTiles =
    "wait 14000\ntap //logo\nwait 600\ntap //cat_BASIC\nwait 1500\ntap //cat_SEQ\nwait 1500\n";
// Drags from x 1100 to x 300 in steps of 200 with 40 ms between them, then waits 1.5 s before the
// next command.
const std::string kSwipe =
    "press 1100 400\nwait 40\nmove 900 400\nwait 40\nmove 700 400\nwait 40\nmove 500 400\nwait 40\n"
    "move 300 400\nwait 40\nrelease 300 400\nwait 1500\n";

// Each language is one run of the app driven by one script; the checks afterwards read only the
// exit status and the printed output.
TEST(ChompInTheApp, SequenceTileLaunchesTheGameAndHomeReturns) {
  for (const std::string lang : {"en", "es"}) {
    SCOPED_TRACE(lang);
    const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / ("chomp-" + lang + std::to_string(::getpid()));
    const fs::path shots = fs::path(CG_TEST_BINARY_DIR) / "shots" / "games";
    fs::create_directories(shots);
    // Only builds the script line; the picture is taken when the app reaches it.
    auto shot = [&](const std::string& what) {
      return "shot " + (shots / ("chomp_" + what + "_" + lang + ".png")).string() + "\n";
    };
    fs::remove_all(dir);
    // The waits after Play follow the walks: two steps of 1 s each end at 2 s, so the picture at
    // 1.5 s shows the second walk and the one at 2.2 s the eating.
    const cgtest::AppRun r = cgtest::runApp(
        kToSequenceTiles + kSwipe + "tap //ChompTheFruits_SEQ\nwait 2000\n" + shot("selection") +
            "tree //GameTitle/Nametxt\n"
            "tap //selectionScreen1/lvl1\nwait 500\n" + shot("cards") +
            "tap //covertut\ntap //covertut\n"
            "tap //slate/inputPanel/right1\ntap //slate/inputPanel/right1\n"
            "tap //slate/inputPanel/PlayBtn\nwait 1500\n" + shot("run") +
            "wait 700\n" + shot("eat") + "wait 5000\n" + shot("won") +
            "tree //godialog/txt\n"
            "record ChompTheFruits\n"
            "tap //godialog/btnnxt\nwait 300\n"
            "tap //backBtn\nwait 300\n"
            "tap //bt\nwait 1500\n"
            "tree //ChompTheFruits_SEQ\n",
        "--size 1280x720 --seed 3 --lang " + lang, dir);
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_NE(r.out.find(lang == "en" ? "text=\"Chomp The Fruit\"" : "text=\"Come la fruta\""), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(lang == "en" ? "text=\"Level Cleared\"" : "text=\"¡Nivel superado!\""), std::string::npos)
        << r.out;
    // Winning level 1 raises the first count to 2; the pattern stops after the second count,
    // leaving the rest of the list unchecked.
    EXPECT_NE(r.out.find("\"unlockedLevels\":[2,0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ChompTheFruits_SEQ class=ChompTheFruits_SEQ frame=1/1 label=- visible=true"),
              std::string::npos)
        << r.out;
    // With an error code the removal does not throw, so a failed clean-up cannot fail the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
}

}  // namespace
