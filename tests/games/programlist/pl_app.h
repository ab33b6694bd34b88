#pragma once
// The program-list games inside the app, for their launch tests: the way
// from the app's start to the game tiles of a category of the bar, and a
// run that launches a tile, plays what the test gives on its selection
// screen and taps the home button, as a script for the driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppRun.h"

namespace pltest {

inline std::string toTiles(const std::string& code) {
  return "wait 14000\n"
         "tap //logo\n"
         "wait 600\n"
         "tap //cat_BASIC\n"
         "wait 1500\n" +
         // The bar's later icons lie beyond the screen's right edge at first.
         std::string(code == "LOOP" || code == "SEQ" ? "" : "drag //cat_SEQ 200 64\nwait 800\n") +
         "tap //cat_" + code + "\n"
         "wait 1500\n";
}

// The category title a band's selection screen shows.
inline std::string categoryTitle(const std::string& code) {
  return code == "FNC"    ? "Functions"
         : code == "LOOP" ? "Loops"
         : code == "DEB"  ? "Debugging"
         : code == "SEQ"  ? "Sequences"
                          : "Advanced";
}

// Launches `tile` from its category's game tiles (after `scroll`, the
// script lines that bring a later tile into view), runs `played` on its
// selection screen, then taps the home button; checks that the band's
// selection screen showed with level 1 open and that the tiles came back.
inline cgtest::AppRun launchPlayAndGoHome(const std::string& tile, const std::string& code, const std::string& played,
                                          const std::filesystem::path& dir, const std::string& scroll = "") {
  const std::string script = toTiles(code) + scroll + "tap //" + tile + "\nwait 2500\ntree //GameTitle/GameType/txt\n" +
                             "tree //lvl1\n" + played + "tap //bt\nwait 1500\ntree //" + tile + "\n";
  std::filesystem::remove_all(dir);
  cgtest::AppRun r = cgtest::runApp(script, "--size 1280x720 --seed 3", dir);
  EXPECT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_NE(r.out.find("text=\"" + categoryTitle(code) + "\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("lvl1 class=PlLevelButton frame=1/2"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(tile + " class=" + tile + " frame=1/1 label=- visible=true"), std::string::npos) << r.out;
  return r;
}

}  // namespace pltest
