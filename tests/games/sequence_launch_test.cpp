// The carrot, car and gardening games inside the app: their tiles on the
// Sequences game-selection screen launch them, a level is played there, and
// the home button brings the child back to the tiles. The app binary is run
// headless with a script for its driver.
#include <gtest/gtest.h>

#include "support/AppRun.h"
#include "support/AppScripts.h"
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using cgtest::AppRun;

AppRun runApp(const std::string& script, const fs::path& dir) {
  fs::remove_all(dir);
  return cgtest::runApp(script, "--size 1280x720 --seed 3", dir);
}

// From the start to the Sequences tiles: the title, the category screen (its
// first-run hand leads to Coding Basics), then the bar's Sequences icon.
// Launches a tile, shows the game's title and first level button, then goes home.
std::string launchAndReturn(const std::string& tile) {
  return "tap //" + tile + "\n"
         "wait 2000\n"
         "tree //GameTitle/Nametxt\n"
         "tree //selectionScreen1/lvl1\n"
         "tap //bt\n"
         "wait 1500\n"
         "tree //" + tile + "\n";
}

TEST(SequenceGamesInTheApp, TilesLaunchTheirGamesAndHomeReturns) {
  const fs::path dir = cgtest::runDir("launch-");
  fs::create_directories(fs::path(CG_TEST_BINARY_DIR) / "shots" / "games");
  const std::string shot = (fs::path(CG_TEST_BINARY_DIR) / "shots" / "games" / "app_garden_level.png").string();
  const AppRun r = runApp(cgtest::toCategory("SEQ") + launchAndReturn("ZodureRorav_SEQ") + launchAndReturn("VedeVuvOzu_SEQ") +
                              launchAndReturn("VedorudezAror_SEQ") +
                              // A level of the gardening game played in the app.
                              "events\n"
                              "tap //VedorudezAror_SEQ\n"
                              "wait 2000\n"
                              "tap //selectionScreen1/lvl1\n"
                              "wait 500\n"
                              "tap //slate/inputPanel/right1\n"
                              "tap //slate/inputPanel/waterBtn\n"
                              "tap //slate/inputPanel/PlayBtn\n"
                              "wait 1200\n"
                              "shot " + shot + "\n"
                              "wait 6000\n"
                              "tree //godialog/txt\n"
                              "record VedorudezAror\n"
                              "events\n"
                              "tap //godialog/btnnxt\n"
                              "wait 300\n"
                              "tap //backBtn\n"
                              "wait 300\n"
                              "tap //bt\n"
                              "wait 1500\n"
                              "tree //VedorudezAror_SEQ\n",
                          dir);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  // Each game showed its own level selection screen, with level 1 open.
  for (const char* name : {"Carrot Hunt", "Fuel Up The Car", "Gardening Time"})
    EXPECT_NE(r.out.find(std::string("text=\"") + name + "\""), std::string::npos) << name << "\n" << r.out;
  EXPECT_NE(r.out.find("lvl1 class=SeqLevelButton frame=1/2"), std::string::npos) << r.out;
  // The home button brought back the tiles every time.
  for (const char* tile : {"ZodureRorav_SEQ", "VedeVuvOzu_SEQ", "VedorudezAror_SEQ"})
    EXPECT_NE(r.out.find(std::string(tile) + " class=" + tile + " frame=1/1 label=- visible=true"), std::string::npos)
        << tile << "\n" << r.out;
  // The level was won, saved and reported.
  EXPECT_NE(r.out.find("txt class=- visible=true"), std::string::npos);
  EXPECT_NE(r.out.find("text=\"Level Cleared\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"unlockedLevels\":[2,0,0]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(R"("event":"VedorudezAror SEQ","params":{"Action":"Level Copmpleted  1"})"), std::string::npos)
      << r.out;
  EXPECT_TRUE(fs::exists(shot));
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
