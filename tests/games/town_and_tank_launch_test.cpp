// The town and tank tiles inside the app: each launches its game through the
// script driver, level 1 is won there, and the home button brings the child
// back to the tiles.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppRun.h"
#include "support/AppScripts.h"

namespace {

namespace fs = std::filesystem;

std::string winLevel1(const std::string& tile, const std::string& cards, const std::string& keys, int runMs) {
  return "tap //" + tile + "\nwait 2500\ntree //GameTitle/Nametxt\ntap //selectionScreen1/lvl1\nwait 1200\n" + cards +
         keys + "tap //slate/inputPanel/PlayBtn\nwait " + std::to_string(runMs) +
         "\ntree //godialog/txt\ntap //godialog/btnnxt\nwait 300\ntap //backBtn\nwait 300\ntap //bt\nwait 1500\ntree //" +
         tile + "\n";
}

TEST(TownAndTankInTheApp, TilesLaunchAndWinLevelOneAndHomeReturns) {
  const fs::path dir = cgtest::runDir("towntank-");
  fs::remove_all(dir);
  // The tank's tile opens the category's row; the town's lies four swipes on.
  const std::string toTiles = cgtest::toCategory("SEQ");
  const std::string oneCard = "tap //covertut\nwait 300\n";
  const cgtest::AppRun r = cgtest::runApp(
      toTiles + winLevel1("ZezaVodi_SEQ", oneCard + oneCard + oneCard, "tap //slate/inputPanel/markrBtn\n", 8000) +
          cgtest::kSwipeLeft + cgtest::kSwipeLeft + cgtest::kSwipeLeft + cgtest::kSwipeLeft +
          winLevel1("DeredorirEvedi_SEQ", oneCard, "tap //slate/inputPanel/right1\ntap //slate/objPannel/tree\n", 9000) +
          "record DeredorirEvedi\nrecord ZezaVodi\n",
      "--size 1280x720 --seed 3", dir);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  for (const char* name : {"Block Builder", "Monster Tank"})
    EXPECT_NE(r.out.find(std::string("text=\"") + name + "\""), std::string::npos) << name << "\n" << r.out;
  size_t wins = 0;
  for (size_t at = r.out.find("text=\"Level Cleared\""); at != std::string::npos; at = r.out.find("text=\"Level Cleared\"", at + 1))
    ++wins;
  EXPECT_EQ(wins, 2u) << r.out;
  for (const char* tile : {"DeredorirEvedi_SEQ", "ZezaVodi_SEQ"})
    EXPECT_NE(r.out.find(std::string(tile) + " class=" + tile + " frame=1/1 label=- visible=true"), std::string::npos)
        << tile << "\n" << r.out;
  size_t opened = 0;
  for (size_t at = r.out.find("\"unlockedLevels\":[2,0,0]"); at != std::string::npos;
       at = r.out.find("\"unlockedLevels\":[2,0,0]", at + 1))
    ++opened;
  EXPECT_EQ(opened, 2u) << r.out;
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
