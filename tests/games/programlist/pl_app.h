#pragma once
// The program-list games inside the app, for their launch tests: the way
// from the app's start to the game tiles of a category of the bar, a run
// that launches a tile, plays what the test gives on its selection screen
// and taps the home button, a debugging level's given program run, and a
// won level's checks, as scripts for the driver.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

// A scratch folder for one run of the app, apart for each test process.
inline std::filesystem::path tmpDir(const std::string& what) {
  return std::filesystem::path(CG_TEST_BINARY_DIR) / "games-tmp" / (what + "-" + std::to_string(::getpid()));
}

// Where the launch tests keep their pictures: the path of
// shots/games/app_`name` (made if missing), to which a picture's part and
// ".png" are appended.
inline std::string shotPrefix(const std::string& name) {
  const std::filesystem::path shots = std::filesystem::path(CG_TEST_BINARY_DIR) / "shots" / "games";
  std::filesystem::create_directories(shots);
  return (shots / ("app_" + name)).string();
}

// What the test plays on a band's selection screen after its picture, given
// the band and the picture's prefix, and what it then checks of the run.
using Played = std::function<std::string(const std::string& code, const std::string& shot)>;
using Checked = std::function<void(const std::string& code, const std::string& shot, const cgtest::AppRun&)>;

// Launches `game`'s tile of each band of `codes` and goes home
// (launchPlayAndGoHome). With a `shotName`, the selection screen is
// pictured at app_`shotName`_`code`_selection.png first; `played` adds what
// is played there, `checked` checks the run, `scroll` gives the script
// lines that bring a band's tile into view.
inline void launchEachTile(const std::string& game, const std::vector<std::string>& codes, const std::string& shotName,
                           const Played& played = {}, const Checked& checked = {},
                           const std::function<std::string(const std::string&)>& scroll = {}) {
  const std::filesystem::path dir = tmpDir(game + "-launch");
  for (const std::string& code : codes) {
    SCOPED_TRACE(game + "_" + code);
    const std::string shot = shotName.empty() ? "" : shotPrefix(shotName + "_" + code);
    std::string script = shot.empty() ? "" : "shot " + shot + "_selection.png\n";
    if (played) script += played(code, shot);
    const cgtest::AppRun r = launchPlayAndGoHome(game + "_" + code, code, script, dir, scroll ? scroll(code) : "");
    if (!shot.empty()) {
      EXPECT_TRUE(std::filesystem::exists(shot + "_selection.png"));
    }
    if (checked) checked(code, shot, r);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

// How a level's program is run and left on the selection screen: `taps`
// build it (none for a debugging level's given program), a picture
// `runShotMs` after the start (_run.png), the events `resultMs` later, with
// the result dialog pictured (_result.png) and its text listed when
// `resultShown`; Play Again is tapped `playAgainMs` before Back, unless 0.
struct LevelRun {
  std::string taps;
  int runShotMs = 1300;
  int resultMs = 12000;
  bool resultShown = true;
  int playAgainMs = 300;
};

inline std::string runLevelOne(const std::string& shot, const LevelRun& run) {
  std::string s = "tap //lvl1\nwait 800\n" + run.taps + "tap //btnStart\nwait " + std::to_string(run.runShotMs) +
                  "\nshot " + shot + "_run.png\nwait " + std::to_string(run.resultMs) + "\n";
  if (run.resultShown) s += "shot " + shot + "_result.png\ntree //godialog/txt\n";
  s += "events\n";
  if (run.playAgainMs > 0) s += "tap //godialog/btnnxt\nwait " + std::to_string(run.playAgainMs) + "\n";
  return s + "tap //backBtn\nwait 2000\n";
}

// Checks a runLevelOne run that failed: the record event `event` with
// `action`, the pictures taken and, when the dialog was shown, its Play
// Again button.
inline void expectLevelFailed(const cgtest::AppRun& r, const std::string& event, const std::string& action,
                              const std::string& shot, const LevelRun& run) {
  EXPECT_NE(r.out.find("\"event\":\"" + event + "\",\"params\":{\"Action\":\"" + action + "\"}"), std::string::npos)
      << r.out;
  EXPECT_TRUE(std::filesystem::exists(shot + "_run.png"));
  if (run.resultShown) {
    EXPECT_NE(r.out.find("text=\"Play Again\""), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(shot + "_result.png"));
  }
}

// The way from the app's start into level 1 of `tile`'s band, with a
// picture of the selection screen at `shot`_selection.png unless `shot` is
// empty.
inline std::string toLevelOne(const std::string& tile, const std::string& code, const std::string& shot = "") {
  return toTiles(code) + "tap //" + tile + "\nwait 2500\n" +
         (shot.empty() ? "" : "shot " + shot + "_selection.png\n") + "tap //lvl1\nwait 800\n";
}

// Runs `script` in a fresh `dir` with the app in `lang`; checks it ran to
// its end.
inline cgtest::AppRun runInLanguage(const std::string& script, const std::string& lang,
                                    const std::filesystem::path& dir) {
  std::filesystem::remove_all(dir);
  cgtest::AppRun r = cgtest::runApp(script, "--size 1280x720 --seed 3 --lang " + lang, dir);
  EXPECT_EQ(r.status, 0) << r.err << r.out;
  return r;
}

// Checks a won level 1: the record's `action` and the pictures `shot` +
// each of `parts`.
inline void expectLevelWon(const cgtest::AppRun& r, const std::string& action, const std::string& shot,
                           const std::vector<std::string>& parts) {
  EXPECT_NE(r.out.find("\"Action\":\"" + action + "\""), std::string::npos) << r.out;
  for (const std::string& part : parts) EXPECT_TRUE(std::filesystem::exists(shot + part)) << part;
}

// A built program started and won: pictured `runShotMs` after the start
// (_run.png), at the victory `victoryMs` later (_victory.png) and on the
// result dialog `dialogMs` after that (_win.png), whose text and the events
// are listed.
inline std::string winPictured(const std::string& shot, int runShotMs, int victoryMs, int dialogMs) {
  return "tap //btnStart\nwait " + std::to_string(runShotMs) + "\nshot " + shot + "_run.png\nwait " +
         std::to_string(victoryMs) + "\nshot " + shot + "_victory.png\nwait " + std::to_string(dialogMs) +
         "\nshot " + shot + "_win.png\ntree //godialog/txt\nevents\n";
}

// The result dialog's title of a won level in `lang`.
inline std::string levelCleared(const std::string& lang) { return lang == "en" ? "Level Cleared" : "Nivel superado"; }

}  // namespace pltest
