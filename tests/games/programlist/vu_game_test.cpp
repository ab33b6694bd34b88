// The teeth game through its real class: every shipped level of the four
// bands won by a program placed in its strips (the debugging levels by
// fixing their given program), and a dirty mouth failing.
#include "pl_fixture.h"

#include "games/programlist/VeraruzUderozu.h"

namespace pltest {
namespace {

class VuGameTest : public ProgramListTest<games::VeraruzUderozu> {
 protected:
  VuGameTest() : ProgramListTest("VeraruzUderozu", "vu-tmp") {}
  void openBand(const std::string& code, int n) {
    rt::Record& r = rt::records("VeraruzUderozu" + code);
    r.set("unlockedLevels", n);
    r.set("currentselLevel", 1);
    r.flush();
  }
  static frames::ProgramLimits limits(const std::string& code) {
    frames::ProgramLimits l;
    l.programSlots = 8;  // the strips of the art
    l.functionSlots = code == "FNC" ? 4 : 0;
    l.counterFrames = 5;
    l.maxLoops = 4;
    l.keys = {frames::kUp, frames::kRight, frames::kDown, frames::kLeft, games::VeraruzUderozuRules::kBrush};
    if (code == "FNC") l.keys.push_back(frames::kCall);
    if (code == "LOOP")
      l.keys.insert(l.keys.end(), {frames::kLoopStart, games::VeraruzUderozuRules::kSpray,
                                   games::VeraruzUderozuRules::kTube});
    return l;
  }
};

TEST_F(VuGameTest, EveryLevelOfEveryBandIsWonThroughTheGame) {
  const std::pair<std::string, int> bands[] = {{"SEQ", 15}, {"FNC", 10}, {"LOOP", 10}, {"DEB", 15}};
  for (const auto& [code, count] : bands) {
    SCOPED_TRACE(code);
    openBand(code, count);
    launch(code);
    open(1);
    for (int n = 1; n <= count; ++n) {
      SCOPED_TRACE("level " + std::to_string(n));
      ASSERT_EQ(game->level(), n);
      const frames::ProgramLevel* lv = game->playing();
      ASSERT_TRUE(lv && lv->valid);
      frames::ProgramSolution win;
      if (code == "DEB") {
        const auto fix = frames::fixGivenProgram(game->rules(), *lv, 8);
        ASSERT_TRUE(fix);
        EXPECT_GT(fix->edits, 0);
        win.program = fix->program;
      } else {
        const auto found = frames::solveProgram(game->rules(), *lv, limits(code));
        ASSERT_TRUE(found);
        win = *found;
      }
      ASSERT_TRUE(run(win)) << win.text();
      EXPECT_EQ(dialogText(), "Level Cleared") << win.text();
      if (n < count) tap(game->screenPart("godialog")->getChildByName("btnnxt"));
    }
  }
}

TEST_F(VuGameTest, AToolOnTheWrongToothLeavesTheMouthDirtyAndTheRunFails) {
  openBand("SEQ", 1);
  launch("SEQ");
  open(1);
  // Level 1: one plaqued tooth right of the start; brushing the start tooth
  // cleans nothing.
  ASSERT_TRUE(run(program("P")));
  EXPECT_NE(dialogText(), "Level Cleared");
  EXPECT_EQ(rt::records("VeraruzUderozuSEQ").getNumber("unlockedLevels", 0), 1);
}

}  // namespace
}  // namespace pltest
