// Driver-script pieces the in-app tests share: the way from start-up to the
// category bar and on to one category's tiles, a slow swipe along a tile row,
// and a scratch folder of its own for each run of a test.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

namespace cgtest {

// Start-up to the Coding Basics category bar: the title screen is up after
// 14 s of the virtual clock, then its logo is tapped.
inline const std::string kToCategoryBar = "wait 14000\ntap //logo\nwait 600\ntap //cat_BASIC\nwait 1500\n";

// Start-up to the tiles of the category `code` ("SEQ", "LOOP", ...).
inline std::string toCategory(const std::string& code) { return kToCategoryBar + "tap //cat_" + code + "\nwait 1500\n"; }

// A slow swipe to the left across a tile row: the row scrolled on to later tiles.
inline const std::string kSwipeLeft =
    "press 1100 400\nwait 40\nmove 900 400\nwait 40\nmove 700 400\nwait 40\nmove 500 400\nwait 40\n"
    "move 300 400\nwait 40\nrelease 300 400\nwait 1500\n";

// A scratch folder for one run, named for the test and the process so that
// parallel test processes never share one.
inline std::filesystem::path runDir(const std::string& name) {
  return std::filesystem::path(CG_TEST_BINARY_DIR) / "games-tmp" / (name + std::to_string(::getpid()));
}

}  // namespace cgtest
