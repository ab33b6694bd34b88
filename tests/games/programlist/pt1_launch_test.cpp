// The program-list painting game inside the app: each of its four tiles
// launches it on its band's selection screen and the home button brings the
// child back to the tiles; a debugging level's given program runs and
// fails; on FNC level 1 the child drags the function's blocks into the
// function strip, taps the calls and wins, in English and in Spanish. The
// app binary runs headless with a script for its driver; the pictures it
// takes are kept under shots/games.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frames/programlist/ProgramSolver.h"
#include "games/programlist/PaintTheSquares1Rules.h"
#include "pl_app.h"

namespace {

namespace fs = std::filesystem;

TEST(PaintTheSquares1InTheApp, EachTileLaunchesItsBandAndHomeReturns) {
  // The given program runs as it is and fails; Play Again, then Back.
  const pltest::LevelRun given{.taps = "", .runShotMs = 1300, .resultMs = 20000, .resultShown = false, .playAgainMs = 800};
  pltest::launchEachTile(
      "PaintTheSquares1", {"FNC", "LOOP", "DEB", "ADV"}, "paint1",
      [&](const std::string& code, const std::string& shot) {
        return code == "DEB" ? pltest::runLevelOne(shot, given) : "";
      },
      [&](const std::string& code, const std::string& shot, const cgtest::AppRun& r) {
        if (code == "DEB") pltest::expectLevelFailed(r, "PaintTheSquares1 DEB", "Level Failed  1", shot, given);
      });
}

// FNC level 1's program as the child builds it: each function block dragged
// to the bottom of the function strip, then the program's blocks tapped.
std::pair<std::string, int> stepsForLevelOne() {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_file((std::string(CG_TEST_SOURCE_DIR) + "/data/Xml/PaintTheSquares.xml").c_str()));
  const auto levels = games::PaintTheSquares1Rules::readLevels(doc, "PaintTheSquares.xml");
  EXPECT_GE(levels.size(), 16u);
  if (levels.size() < 16) return {};
  std::string answer;
  for (const auto& [name, text] : levels[15].elements)
    if (name == "answer") answer = text;
  const games::PaintTheSquares1Rules rules;
  const auto s = frames::ProgramSolution::parse(answer, rules.blockNames());
  EXPECT_TRUE(s) << answer;
  if (!s) return {};
  auto key = [&rules](int code) {
    const std::string label = rules.blockNames().label(code);
    if (games::PaintTheSquares1Rules::colourOf(code)) return label;
    return label == "fn" ? std::string("btnFn") : label + "1";
  };
  std::string steps;
  for (int code : s->function) steps += "drag //" + key(code) + " 1120 690\nwait 300\n";
  for (const frames::Block& b : s->program) steps += "tap //" + key(b.code) + "\nwait 300\n";
  // Each stroke takes a second, each move half of one.
  int ms = 0;
  auto cost = [&](int code) { ms += games::PaintTheSquares1Rules::colourOf(code) ? 1000 : 500; };
  for (const frames::Block& b : s->program)
    if (b.code == frames::kCall)
      for (int code : s->function) cost(code);
  return {steps, ms + 200 * static_cast<int>(s->program.size())};
}

TEST(PaintTheSquares1InTheApp, ARunAndAWinInEnglishAndSpanish) {
  const fs::path dir = pltest::tmpDir("paint1-win");
  const auto [steps, runMs] = stepsForLevelOne();
  ASSERT_FALSE(steps.empty());
  for (const std::string lang : {"en", "es"}) {
    SCOPED_TRACE(lang);
    const std::string shot = pltest::shotPrefix("paint1_" + lang);
    const std::string script = pltest::toLevelOne("PaintTheSquares1_FNC", "FNC", shot) + steps +
                               pltest::winPictured(shot, 1700, runMs + 2500, 6000);
    const cgtest::AppRun r = pltest::runInLanguage(script, lang, dir);
    pltest::expectLevelWon(r, "Level Completed  1", shot, {"_run.png", "_win.png"});
    EXPECT_NE(r.out.find(pltest::levelCleared(lang)), std::string::npos) << r.out;
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
