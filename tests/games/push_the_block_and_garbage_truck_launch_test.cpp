// The block-pushing and garbage truck games inside the app: each tile on the
// Sequences screen launches its game, level 1 is won, and the home button
// brings the child back to the tiles; in English and in Spanish, with a
// picture of the level selection, the board mid-run and the result dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppRun.h"
#include "support/AppScripts.h"

namespace {

namespace fs = std::filesystem;

// Each row drives one game through a single script run by the app, and the checks then read the
// text it printed. The strings are spliced into that script as they stand, so program and scroll
// must hold whole command lines ending in a newline, and an empty scroll adds nothing. The class
// name also gives the tile's name and the record to print.
struct Launch {
  std::string game, shotName, program, titleEn, titleEs, scroll;
};

TEST(SequenceGamesInTheApp, PushTheBlockAndGarbageTruckTilesLaunchAndHomeReturns) {
  const Launch games[] = {
      {"PushTheBlock", "push", "tap //slate/inputPanel/right1\n", "Push The Block", "Empuja el bloque", ""},
      {"GarbageTruck", "truck", "tap //slate/inputPanel/right1\ntap //slate/inputPanel/waterBtn\n", "Garbage Truck",
       "El camión de basura", cgtest::kSwipeLeft + cgtest::kSwipeLeft},
  };
  for (const Launch& g : games)
    for (const std::string lang : {"en", "es"}) {
      SCOPED_TRACE(g.game + " " + lang);
      const fs::path dir = cgtest::runDir(g.shotName + "-" + lang);
      const fs::path shots = fs::path(CG_TEST_BINARY_DIR) / "shots" / "games";
      fs::create_directories(shots);
      // Gives a script line, not a picture: for the truck in Spanish, "won" asks for
      // truck_won_es.png. The folder lies outside the run's own, so pictures outlast the clean-up.
      auto shot = [&](const std::string& what) {
        return "shot " + (shots / (g.shotName + "_" + what + "_" + lang + ".png")).string() + "\n";
      };
      fs::remove_all(dir);
      const std::string tile = g.game + "_SEQ";
      // The record is printed before Next is tapped, so it shows what the win alone stored.
      const cgtest::AppRun r = cgtest::runApp(cgtest::toCategory("SEQ") + g.scroll + "tap //" + tile + "\nwait 2000\n" + shot("selection") +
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
      // A failed run ends the whole test here, skipping later languages and games and leaving its
      // folder in place.
      ASSERT_EQ(r.status, 0) << r.err << r.out;
      EXPECT_NE(r.out.find("text=\"" + (lang == "en" ? g.titleEn : g.titleEs) + "\""), std::string::npos) << r.out;
      EXPECT_NE(r.out.find(lang == "en" ? "text=\"Level Cleared\"" : "text=\"¡Nivel superado!\""), std::string::npos)
          << r.out;
      // Winning level 1 raises the first count to 2; the pattern stops before the last number.
      EXPECT_NE(r.out.find("\"unlockedLevels\":[2,0"), std::string::npos) << r.out;
      // The script asks for the tile's own line only after the home tap, so a match means the
      // tiles are back.
      EXPECT_NE(r.out.find(tile + " class=" + tile + " frame=1/1 label=- visible=true"), std::string::npos) << r.out;
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
}

}  // namespace
