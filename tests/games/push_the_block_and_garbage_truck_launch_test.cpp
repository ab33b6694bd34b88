// The block-pushing and garbage truck games inside the app: each tile on the
// Sequences screen launches its game, level 1 is won, and the home button
// brings the child back to the tiles; in English and in Spanish, with a
// picture of the level selection, the board mid-run and the result dialog.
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

// Two slow swipes to the left: the Sequences row scrolled to its later tiles.
const std::string kSwipe =
    "press 1100 400\nwait 40\nmove 900 400\nwait 40\nmove 700 400\nwait 40\nmove 500 400\nwait 40\n"
    "move 300 400\nwait 40\nrelease 300 400\nwait 1500\n";

struct Launch {
  std::string game, shotName, program, titleEn, titleEs, scroll;
};

TEST(SequenceGamesInTheApp, PushTheBlockAndGarbageTruckTilesLaunchAndHomeReturns) {
  const Launch games[] = {
      {"PushTheBlock", "push", "tap //slate/inputPanel/right1\n", "Push The Block", "Empuja el bloque", ""},
      {"GarbageTruck", "truck", "tap //slate/inputPanel/right1\ntap //slate/inputPanel/waterBtn\n", "Garbage Truck",
       "El camión de basura", kSwipe + kSwipe},
  };
  for (const Launch& g : games)
    for (const std::string lang : {"en", "es"}) {
      SCOPED_TRACE(g.game + " " + lang);
      const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" / (g.shotName + "-" + lang + std::to_string(::getpid()));
      const fs::path shots = fs::path(CG_TEST_BINARY_DIR) / "shots" / "games";
      fs::create_directories(shots);
      auto shot = [&](const std::string& what) {
        return "shot " + (shots / (g.shotName + "_" + what + "_" + lang + ".png")).string() + "\n";
      };
      fs::remove_all(dir);
      const std::string tile = g.game + "_SEQ";
      const cgtest::AppRun r = cgtest::runApp(kToSequenceTiles + g.scroll + "tap //" + tile + "\nwait 2000\n" + shot("selection") +
                                                  "tree //GameTitle/Nametxt\n"
                                                  "tap //selectionScreen1/lvl1\n"
                                                  "wait 500\n"
                                                  "tap //covertut\n"
                                                  "tap //covertut\n" +
                                                  g.program + "tap //slate/inputPanel/PlayBtn\nwait 700\n" + shot("run") +
                                                  "wait 6000\n" + shot("won") +
                                                  "tree //godialog/txt\n"
                                                  "record " + g.game + "\n"
                                                  "tap //godialog/btnnxt\n"
                                                  "wait 300\n"
                                                  "tap //backBtn\n"
                                                  "wait 300\n"
                                                  "tap //bt\n"
                                                  "wait 1500\n"
                                                  "tree //" + tile + "\n",
                                              "--size 1280x720 --seed 3 --lang " + lang, dir);
      ASSERT_EQ(r.status, 0) << r.err << r.out;
      EXPECT_NE(r.out.find("text=\"" + (lang == "en" ? g.titleEn : g.titleEs) + "\""), std::string::npos) << r.out;
      EXPECT_NE(r.out.find(lang == "en" ? "text=\"Level Cleared\"" : "text=\"¡Nivel superado!\""), std::string::npos)
          << r.out;
      EXPECT_NE(r.out.find("\"unlockedLevels\":[2,0"), std::string::npos) << r.out;
      EXPECT_NE(r.out.find(tile + " class=" + tile + " frame=1/1 label=- visible=true"), std::string::npos) << r.out;
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
}

}  // namespace
