#pragma once
// The way from the app's start to the game tiles of a category of the bar,
// as a script for the driver, for the program-list games' launch tests.
#include <string>

namespace pltest {

inline std::string toTiles(const std::string& code) {
  return "wait 14000\n"
         "tap //logo\n"
         "wait 600\n"
         "tap //cat_BASIC\n"
         "wait 1500\n" +
         // The bar's later icons lie beyond the screen's right edge at first.
         std::string(code == "LOOP" ? "" : "drag //cat_SEQ 200 64\nwait 800\n") +
         "tap //cat_" + code + "\n"
         "wait 1500\n";
}

}  // namespace pltest
