// The fire truck game: its board rules on the model (boxes and burning fires
// stop the truck, the water puts out the fire on the truck's right, the win
// when no fire burns) with the run's pacing; its level file form; and the
// game itself: bands and buttons, the spray's frames, a failed run that
// puts the board back at once, a win that returns to the selection screen
// with the next level open, and Back in the middle of a spray.
#include <filesystem>

#include "games/programlist/LittleFireTruck.h"
#include "platform/Renderer.h"
#include "pl_fixture.h"
#include "support/LayoutShots.h"

namespace pltest {
namespace {

using games::LittleFireTruck;
using games::LittleFireTruckRules;
// These are frame numbers of a cell's clip as well as the model's cell values, so the same
// constants check both the board state and the picture.
constexpr int kFire = LittleFireTruckRules::kFire, kBox = LittleFireTruckRules::kBox,
              kEmptyCell = LittleFireTruckRules::kEmpty;

// Builds a level without a file: in this game the fires are held in the level's stars and the
// boxes in its walls. Cells count from 0 here, while the level file counts from 1.
frames::ProgramLevel board(frames::Cell truck, std::vector<frames::Cell> fires, std::vector<frames::Cell> boxes = {}) {
  frames::ProgramLevel lv;
  lv.playerpos = truck;
  lv.stars = std::move(fires);
  lv.walls = std::move(boxes);
  return lv;
}

// Parses both strips from labels. They have 20 slots so that a test program is not limited by the
// length of the game's own strips. The program keeps whole blocks and the function only codes, and
// without a function text the function stays empty.
frames::ProgramSolution blocks(const std::string& main, const std::string& fn = "") {
  frames::BlockStrip p(frames::BlockStrip::Kind::Program, 20), f(frames::BlockStrip::Kind::Function, 20);
  EXPECT_TRUE(p.setGiven(main)) << main;
  frames::ProgramSolution s{p.blocks(), {}};
  if (!fn.empty()) {
    EXPECT_TRUE(f.setGiven(fn)) << fn;
    s.function = f.codes();
  }
  return s;
}

// Runs on the model alone, without clips or sounds, but with the timings from the game's own truck
// values. The pacing test therefore checks the numbers the game is set up with.
frames::ModelRun runModel(const frames::ProgramLevel& lv, const frames::ProgramSolution& s) {
  static const LittleFireTruckRules rules;
  return frames::runOnModel(rules, lv, s.program, s.function, LittleFireTruck::truckValues().timings);
}

// ---- The board's rules --------------------------------------------------------------

TEST(LittleFireTruckRulesTest, TheTruckIsStoppedByBoxesBurningFiresAndTheEdgesAndSpraysToItsRight) {
  // The end cell and the verdict are checked apart, since a run can win without moving and a truck
  // can arrive somewhere without winning.
  struct Case {
    const char* what;
    frames::ProgramLevel level;
    std::string program, fn;
    frames::Cell end;
    bool won;
  };
  // The verdict is simply that no fire burns at the end, so boards without fires are won by any
  // program. In the loop case the body runs twice: spray 0,3, down, spray 1,3, down, and the last
  // w puts out 2,3 from 2,2. In the left_w case the truck goes to 1,2 and puts out 1,3 on its
  // right, while 1,1 on its left burns on.
  const Case cases[] = {
      {"water on an empty cell puts nothing out", board({1, 1}, {{2, 2}}), "w", "", {1, 1}, false},
      {"the fire on the right goes out", board({1, 1}, {{1, 2}}), "w", "", {1, 1}, true},
      {"fires above, below and left stay", board({1, 1}, {{0, 1}, {2, 1}, {1, 0}}), "w", "", {1, 1}, false},
      {"a burning fire stops the truck, one put out lets it through", board({1, 1}, {{1, 2}}), "right_w_right", "",
       {1, 2}, true},
      {"a box stops the truck every time", board({1, 1}, {}, {{1, 2}}), "right_right", "", {1, 1}, true},
      {"a fire behind a box cannot be reached", board({1, 1}, {{1, 3}}, {{1, 2}}), "w_right_w", "", {1, 1}, false},
      {"a cell named fire and box is a box", board({1, 1}, {{1, 2}}, {{1, 2}}), "w_right", "", {1, 1}, true},
      {"the edges stop the truck", board({0, 0}, {}), "up_left", "", {0, 0}, true},
      {"the edges stop the truck, far side", board({3, 6}, {}), "down_right", "", {3, 6}, true},
      {"the truck never turns: after a left the water still goes right", board({1, 3}, {{1, 3}, {1, 1}}), "left_w",
       "", {1, 2}, false},
      {"a loop of moves and sprays", board({0, 2}, {{0, 3}, {1, 3}, {2, 3}}), "lpStart_w_down_lpEnd_w", "", {2, 2},
       true},
      {"a function called from a loop", board({0, 0}, {{0, 1}, {1, 1}, {2, 1}}), "lpStart_fn_lpEnd_fn", "w_down",
       {3, 0}, true},
      {"a win stays a win when later moves are blocked", board({1, 5}, {{1, 6}}), "w_right_right_up_up_up", "",
       {0, 6}, true},
      {"an empty program leaves the fire burning", board({1, 1}, {{1, 2}}), "", "", {1, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const frames::ModelRun run = runModel(c.level, blocks(c.program, c.fn));
    EXPECT_EQ(run.end.at, c.end);
    EXPECT_EQ(run.won, c.won);
    // Holds for the failed cases too: a blocked move or a wasted spray does not end the run as
    // lost, it only leaves fires burning.
    EXPECT_FALSE(run.lost);
  }
  // The spray changes only a burning cell, and only to empty.
  const frames::ModelRun behindBox = runModel(board({1, 1}, {{1, 3}}, {{1, 2}}), blocks("w"));
  // The water reaches one cell and no further, so with a box at 1,2 neither the box nor the fire
  // at 1,3 changes.
  EXPECT_EQ(behindBox.end.frameAt({1, 2}), kBox);
  EXPECT_EQ(behindBox.end.frameAt({1, 3}), kFire);
  const frames::ModelRun out = runModel(board({1, 1}, {{1, 2}}), blocks("w"));
  EXPECT_EQ(out.end.frameAt({1, 2}), kEmptyCell);
  // The solver agrees that a fire behind a box is out of reach.
  frames::ProgramLimits limits;
  limits.programSlots = 8;
  // The fire at 1,3 can only be put out from 1,2, the cell on its left, and a box stands there. No
  // way round the boxes helps.
  EXPECT_FALSE(frames::solveProgram(LittleFireTruckRules{}, board({1, 1}, {{1, 3}}, {{1, 2}, {0, 2}, {2, 2}}), limits));
}

// Times are in milliseconds. A loop end that jumps back costs a full 1000 and the one that
// finishes 500: start, move, jump back, move and finish make 4500. A function call adds 10 in all,
// whether the function is empty or not.
TEST(LittleFireTruckRulesTest, EveryBlockTakesASecondAndALoopEndThatFinishesHalfASecond) {
  struct Case {
    const char* what;
    std::string program, fn;
    double endAt;
  };
  // No spray in these programs: the water waits for the truck's animation,
  // which the model does not play.
  const Case cases[] = {
      {"moves, made or not", "right_up_up", "", 3000},
      {"an empty loop at counter 1", "lpStart_lpEnd", "", 1000 + 1000 + 500},
      {"a loop of one move run twice", "lpStart_right_lpEnd", "", 1000 + 1000 + 1000 + 1000 + 500},
      {"a call of an empty function", "fn_right", "", 10 + 1000},
      {"a function ending with a move", "fn", "right", 1000 + 10},
  };
  // The board has no fires or boxes, so nothing but the blocks themselves decides the time.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(runModel(board({3, 0}, {}), blocks(c.program, c.fn)).endAt, c.endAt);
  }
}

// Both numbers of a cell drop by one on reading: 4,7 becomes row 3, column 6, the last cell of the
// board. The four levels after the first each have one fault, in order: a fire in row 0, a truck
// in row 5, no truck, and a block name that does not exist.
TEST(LittleFireTruckRulesTest, TheLevelFileCountsCellsFromOneAndNamesTheTruckFiresBoxesAndAnswer) {
  const std::string text =
      "<game>"
      "<level no=\"1\"><truck>1,1</truck><truck>2,1</truck><fire>2,2</fire><fire>4,7</fire><box>1,3</box>"
      "<answer>w_right</answer><input>direction</input></level>"
      "<level><truck>1,1</truck><fire>0,3</fire></level>"
      "<level><truck>5,1</truck></level>"
      "<level><fire>1,2</fire></level>"
      "<level><truck>1,1</truck><answer>w_jump</answer></level>"
      "</game>";
  std::string error;
  const auto levels = frames::readProgramLevelText(text, LittleFireTruckRules::levelForm(), "FireTruck.xml", &error);
  // Stops the test on a wrong count, because the checks below index into the list. The faulty
  // levels have to be counted as well, or the levels behind them would change their numbers.
  ASSERT_EQ(levels.size(), 5U) << error;
  const frames::ProgramLevel& lv = levels[0];
  ASSERT_TRUE(lv.valid) << lv.problem;
  EXPECT_EQ(lv.playerpos, (frames::Cell{1, 0})) << "the last truck counts";
  EXPECT_EQ(lv.stars, (std::vector<frames::Cell>{{1, 1}, {3, 6}}));
  EXPECT_EQ(lv.walls, (std::vector<frames::Cell>{{0, 2}}));
  EXPECT_EQ(lv.ip, "w_right");
  // Cells off the board, a missing truck and an unknown block keep their
  // place but cannot be played.
  for (size_t i = 1; i < levels.size(); ++i) EXPECT_FALSE(levels[i].valid) << i;
  // Index 3 is the level without a truck, and its message must name the missing tag.
  EXPECT_NE(levels[3].problem.find("`truck`"), std::string::npos) << levels[3].problem;
}

// ---- The game ---------------------------------------------------------------------

class FireTruckTest : public ProgramListTest<LittleFireTruck> {
 protected:
  FireTruckTest() : ProgramListTest("LittleFireTruck", "firetruck-tmp") {}

  // SEQ level 1 becomes `lv`, and starts.
  void play(frames::ProgramLevel lv, const std::string& code = "SEQ") {
    // The order matters: the launch picks the band and so its base, the level at that base is then
    // replaced, and only after that does button 1 open it.
    launch(code);
    game->useLevel(game->base(), std::move(lv));
    open(1);
  }
  void unlock(const std::string& code, int n) {
    rt::Record& r = rt::records("LittleFireTruck" + code);
    r.set("unlockedLevels", n);
    r.set("currentselLevel", 1);
    r.flush();
  }
  // Both halves are needed: the game must have left the level and its main clip must stand on
  // frame 2, the selection screen.
  [[nodiscard]] bool onSelection() const { return !game->inLevel() && game->mainClip()->currentFrame() == 2; }
  // A level button on frame 1 is open, and a null button counts as not open. This overload would
  // hide the fixture's open for level numbers, which is why the class brings that one back with a
  // using declaration.
  [[nodiscard]] bool open(const rt::MovieClip* button) const { return button && button->currentFrame() == 1; }
  // Draws the stage as it is at this moment, saves the picture and checks the layout of the same
  // stage. The folder is made first so that a single test can run on its own.
  void shot(const std::string& name) {
    const auto shots = std::filesystem::path(CG_TEST_BINARY_DIR) / "shots" / "games";
    std::filesystem::create_directories(shots);
    rt::Renderer renderer(runtime.stagePtr());
    renderer.draw();
    EXPECT_TRUE(renderer.savePng((shots / name).string()));
    cgtest::expectLaidOut(runtime.stage(), (shots / name).string());
  }
  using ProgramListTest::open;
};

TEST_F(FireTruckTest, BandsShowTheirButtonsAndPlayTheirFileLevelsWithTheirKeys) {
  // base is the number of file levels before the band. The bands follow one another in the file,
  // so each base is the last one plus its buttons: 0, 15, 25, 35, 50, and 60 levels in all.
  struct Case {
    const char* code;
    int buttons, base;
    bool callKey, loopKey, panel;
  };
  for (const Case& c : {Case{"SEQ", 15, 0, false, false, true}, Case{"FNC", 10, 15, true, false, true},
                        Case{"LOOP", 10, 25, false, true, true}, Case{"DEB", 15, 35, false, false, false},
                        Case{"ADV", 10, 50, true, true, true}}) {
    SCOPED_TRACE(c.code);
    launch(c.code);
    // The default of 0 is what a missing record would give, so reading 1 shows that the launch
    // wrote it.
    EXPECT_EQ(rt::records(std::string("LittleFireTruck") + c.code).getNumber("unlockedLevels", 0), 1)
        << "the first launch creates the record";
    // Fifteen is the largest band. The smaller ones hide the buttons they do not use, and in a new
    // record only the first button is open.
    for (int n = 1; n <= 15; ++n) {
      auto* b = game->levelButton(n);
      ASSERT_TRUE(b);
      EXPECT_EQ(b->visible(), n <= c.buttons) << n;
      if (n <= c.buttons) {
        EXPECT_EQ(open(b), n == 1) << n;
      }
    }
    EXPECT_EQ(game->levelData().size(), 60U);
    open(1);
    // Compares addresses, not contents, so a different level with the same board would not pass.
    // For FNC, button 1 must play index 15, the sixteenth level of the file.
    EXPECT_EQ(game->playing(), &game->m_levels[static_cast<size_t>(c.base)]) << "button 1 plays global level base + 1";
    EXPECT_EQ(game->currentLevelNumber(), 3);
    EXPECT_EQ(game->screenPart("inputPanel")->visible(), c.panel);
    // The single keys are only looked at where the panel shows. The debugging band hides the whole
    // panel.
    if (c.panel) {
      EXPECT_EQ(game->key("btnFn")->visible(), c.callKey);
      EXPECT_EQ(game->key("loop1")->visible(), c.loopKey);
    }
    EXPECT_EQ(game->fnArea()->visible(), c.callKey) << "the function strip shows with the call key";
    // The same level is held as the file's record and as the level being played, and the two must
    // agree on the fires.
    const games::SelectLevel& rec = game->levelData()[static_cast<size_t>(c.base)];
    ASSERT_TRUE(rec.truck);
    EXPECT_EQ(rec.fireArr.size(), game->playing()->stars.size());
    EXPECT_EQ(events().back(), "Level Started1");
  }
}

TEST_F(FireTruckTest, TheWaterPutsTheFireOutAtFrameThirteenAndTheNextBlockFollowsAtTheSpraysEnd) {
  play(board({1, 1}, {{1, 2}}));
  EXPECT_EQ(game->cell({1, 2})->currentFrame(), kFire);
  // The second block is part of the check: a burning fire would stop the truck, so it can reach
  // 1,2 only if the spray took effect before the move began.
  game->place(blocks("w_right"));
  tap(game->screenPart("btnStart"));
  rt::MovieClip* truck = game->character();
  // waitUntil gives a negative number when the time runs out. Stopping one frame early shows the
  // fire still burning, so the change is tied to the hit frame and not to the start of the spray.
  ASSERT_GE(waitUntil([&] { return truck->currentFrame() == LittleFireTruck::kHitFrame - 1; }, 3000), 0);
  EXPECT_TRUE(playing(LittleFireTruck::kWater));
  EXPECT_EQ(game->cell({1, 2})->currentFrame(), kFire) << "not out before frame 13";
  ASSERT_GE(waitUntil([&] { return truck->currentFrame() == LittleFireTruck::kHitFrame; }, 500), 0);
  EXPECT_EQ(game->cell({1, 2})->currentFrame(), kEmptyCell);
  shot("firetruck_spray.png");
  // The drive onto the cell starts with the spray's last frame.
  const double x0 = truck->x();
  ASSERT_GE(waitUntil([&] { return truck->x() > x0; }, 3000), 0);
  // The model already has the truck on its new cell when the picture has only begun to move.
  EXPECT_EQ(game->board().at, (frames::Cell{1, 2}));
}

TEST_F(FireTruckTest, AFailedRunPutsTheBoardBackAtOnceAndKeepsTheProgram) {
  play(board({1, 1}, {{1, 3}, {2, 2}}));
  // Fails by design: both sprays of the loop hit the empty cell 1,2, then the truck drives down to
  // 2,1 and does not spray there. The function is filled but not called. Since the truck has
  // moved, finding it at 1,1 again shows a real reset.
  const auto s = blocks("lpStart_w_lpEnd_down", "w");
  game->place(s);
  tap(game->screenPart("btnStart"));
  ASSERT_GE(waitUntil([&] { return count("Level Failed1") == 1; }, 30000), 0);
  // Read straight after the failure event, with no time passed in between, so the reset has to be
  // finished by then.
  EXPECT_EQ(game->state(), State::Editing) << "no dialog";
  EXPECT_FALSE(game->screenPart("godialog")->visible());
  EXPECT_EQ(game->board().at, (frames::Cell{1, 1}));
  EXPECT_EQ(game->cell({1, 3})->currentFrame(), kFire);
  EXPECT_EQ(game->programStrip().blocks(), s.program);
  EXPECT_EQ(game->screenPart("btnStart")->alpha(), 1);
  EXPECT_FALSE(game->slatePart("indicator")->visible());
}

TEST_F(FireTruckTest, AWinPlaysTheVictoryAndReturnsWithTheNextLevelOpen) {
  play(board({1, 1}, {{1, 2}}));
  game->place(blocks("w"));
  tap(game->screenPart("btnStart"));
  // The win comes in stages, and the test follows them in order: the completed event with the
  // victory sound, the Victory state, the whoosh at its frame of the animation, then the selection
  // screen.
  ASSERT_GE(waitUntil([&] { return count("Level Completed1") == 1; }, 10000), 0);
  EXPECT_TRUE(playing(LittleFireTruck::kVictory));
  ASSERT_GE(waitUntil([&] { return game->state() == State::Victory; }, 3000), 0);
  auto* v = game->screenPart("victoryAnimation");
  ASSERT_GE(waitUntil([&] { return v->currentFrame() == LittleFireTruck::kWhooshFrame; }, 10000), 0);
  settle(1);
  EXPECT_TRUE(playing(LittleFireTruck::kWhoosh));
  EXPECT_FALSE(game->ownBackButton()->visible()) << "no Back during the victory";
  shot("firetruck_victory.png");
  ASSERT_GE(waitUntil([&] { return onSelection(); }, 10000), 0);
  EXPECT_TRUE(open(game->levelButton(2)));
  EXPECT_FALSE(open(game->levelButton(3)));
  // The win moves the stored selection along with the unlocked count, and opens one level only:
  // button 3 stays closed.
  EXPECT_EQ(rt::records("LittleFireTruckSEQ").getNumber("unlockedLevels", 0), 2);
  EXPECT_EQ(rt::records("LittleFireTruckSEQ").getNumber("currentselLevel", 0), 2);
  // Button 2 now starts level 2.
  open(2);
  EXPECT_EQ(game->level(), 2);
}

TEST_F(FireTruckTest, BackInTheMiddleOfASprayLeavesNothingRunning) {
  play(board({1, 1}, {{1, 2}}));
  game->place(blocks("w_right_w"));
  tap(game->screenPart("btnStart"));
  rt::MovieClip* truck = game->character();
  // Frame 5 lies before the hit frame, so Back comes while the fire still burns and two more
  // blocks are waiting.
  ASSERT_GE(waitUntil([&] { return truck->currentFrame() == 5; }, 3000), 0);
  tap(game->ownBackButton().get());
  ASSERT_GE(waitUntil([&] { return onSelection(); }, 3000), 0);
  // Counted after the return to the selection screen. The wait that follows is much longer than
  // the rest of the program would take, so a step or a judgement left behind would show up.
  const size_t reported = reports.size();
  settle(20000);
  EXPECT_FALSE(game->stepPending());
  EXPECT_EQ(reports.size(), reported) << "no judgement after Back";
  EXPECT_TRUE(onSelection());
  // Back in the level, the fire burns and the truck stands at its start.
  open(1);
  EXPECT_EQ(game->cell({1, 2})->currentFrame(), kFire);
  EXPECT_EQ(game->character()->currentFrame(), 1);
  // Waits once more inside the reopened level, where a leftover spray would find a fire to put out
  // and a leftover run would take the state out of Editing.
  settle(3000);
  EXPECT_EQ(game->cell({1, 2})->currentFrame(), kFire);
  EXPECT_EQ(game->state(), State::Editing);
}

}  // namespace
}  // namespace pltest
