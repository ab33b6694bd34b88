// The three order-matching games inside the app: each tile on the Sequences
// screen launches its game, level 1 plays its intro and is won, and the home
// button brings the child back to the tiles; in English and in Spanish, with
// pictures of the intro, the run and the result dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppRun.h"
#include "support/AppScripts.h"

namespace {

namespace fs = std::filesystem;

// Turns a program such as "w down" into script lines, one tap per word: here waterBtn, then down1.
// Empty words, from doubled or trailing spaces, are skipped. Any word other than w, up, down or
// left becomes right1, so a misspelt word is tapped as a right turn instead of being reported.
std::string taps(const std::string& words) {
  std::string out;
  size_t from = 0;
  while (from <= words.size()) {
    const size_t at = words.find(' ', from);
    const std::string w = words.substr(from, at == std::string::npos ? std::string::npos : at - from);
    const char* key = w == "w" ? "waterBtn" : w == "up" ? "up1" : w == "down" ? "down1" : w == "left" ? "left1" : "right1";
    if (!w.empty()) out += std::string("tap //slate/inputPanel/") + key + "\n";
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}

// `game` serves as the record name, the test's name and, with "_SEQ" added, the tile's name.
// `introMs` is the whole wait from the tap on level 1 to the first card; it must be at least 1500,
// because the script spends that much before the intro picture and waits only the rest. For
// DressUp that is 1500 + 7000 ms.
struct Launch {
  std::string game, shotName, program, titleEn, titleEs, scroll;
  int introMs, cards;
};

const Launch kGames[] = {
    {"DressUp", "dressup", "w down right w left left w down right w", "Dress up: Occupations", "Vístete: Oficios",
     cgtest::kSwipeLeft, 8500, 1},
    {"IceCreamTime", "icecream", "w", "Ice Cream Time", "Hora del helado", "", 7000, 2},
    {"SmoothieMaker", "smoothie", "w", "Smoothie Maker", "Batidos", cgtest::kSwipeLeft, 4000, 2},
};

// One test per game, so the app runs spread over the cores.
class OrderGamesInTheApp : public ::testing::TestWithParam<int> {};

TEST_P(OrderGamesInTheApp, TilesLaunchLevelOneIsWonAndHomeReturns) {
  {
    const Launch& g = kGames[GetParam()];
    for (const std::string lang : {"en", "es"}) {
      SCOPED_TRACE(g.game + " " + lang);
      const fs::path dir = cgtest::runDir(g.shotName + "-" + lang);
      const fs::path shots = fs::path(CG_TEST_BINARY_DIR) / "shots" / "games";
      fs::create_directories(shots);
      // The pictures go outside the run directory, so they outlive its removal below. The test
      // does not compare them with anything.
      auto shot = [&](const std::string& what) {
        return "shot " + (shots / (g.shotName + "_" + what + "_" + lang + ".png")).string() + "\n";
      };
      fs::remove_all(dir);
      const std::string tile = g.game + "_SEQ";
      std::string script = cgtest::toCategory("SEQ") + g.scroll + "tap //" + tile + "\nwait 2000\n" + shot("selection") +
                           "tree //GameTitle/Nametxt\ntap //selectionScreen1/lvl1\nwait 1500\n" + shot("intro") +
                           "wait " + std::to_string(g.introMs - 1500) + "\n" + shot("cards");
      // Each card takes one tap to pass, and the program's keys are tapped only after the last
      // one.
      for (int c = 0; c < g.cards; ++c) script += "tap //covertut\nwait 100\n";
      // The `tree` and `record` lines print the state that the checks below search for in the
      // output. The dialog's text must be printed before btnnxt is tapped.
      script += taps(g.program) + "tap //slate/inputPanel/PlayBtn\nwait 1200\n" + shot("run") + "wait 15000\n" +
                shot("won") + "tree //godialog/txt\nrecord " + g.game +
                "\ntap //godialog/btnnxt\nwait 300\ntap //backBtn\nwait 300\ntap //bt\nwait 1500\ntree //" + tile + "\n";
      const cgtest::AppRun r = cgtest::runApp(script, "--size 1280x720 --seed 3 --lang " + lang, dir);
      // A failed run leaves the test here, so its directory stays on disk and a language still to
      // come is not run.
      ASSERT_EQ(r.status, 0) << r.err << r.out;
      EXPECT_NE(r.out.find("text=\"" + (lang == "en" ? g.titleEn : g.titleEs) + "\""), std::string::npos) << r.out;
      EXPECT_NE(r.out.find(lang == "en" ? "text=\"Level Cleared\"" : "text=\"¡Nivel superado!\""), std::string::npos)
          << r.out;
      // Winning level 1 raises the first count to 2.
      EXPECT_NE(r.out.find("\"unlockedLevels\":[2,0"), std::string::npos) << r.out;
      EXPECT_NE(r.out.find(tile + " class=" + tile + " frame=1/1 label=- visible=true"), std::string::npos) << r.out;
      // With an error code, a failed clean-up does not throw and so cannot fail the test.
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
  }
}
// The range's end is exclusive and must equal the number of rows in kGames: a new row is not run
// until it is raised.
INSTANTIATE_TEST_SUITE_P(EachGame, OrderGamesInTheApp, ::testing::Range(0, 3),
                         [](const ::testing::TestParamInfo<int>& g) { return kGames[g.param].game; });

}  // namespace
