// The program-list fruit monster game: its rules on the model (the side-view
// moves, eating, the asymmetric spike rule, the block solver on them), and
// the game played through its class: the bands' levels and palettes, eating on arrival (a fruit on the start cell
// before the first block), the spike half step with its retry without a
// dialog, the safe jump, the waits of refused moves and loops, and Back
// while the monster eats.
#include <cmath>

#include "frames/programlist/ProgramRun.h"
#include "games/programlist/ChompTheFruits1.h"
#include "pl_fixture.h"
#include "platform/TextField.h"

namespace pltest {
namespace {

class Ct1Test : public ProgramListTest<games::ChompTheFruits1> {
 protected:
  Ct1Test() : ProgramListTest("ChompTheFruits1", "ct1-tmp") { progressRecord = "ChompTheFruits"; }

  // FNC level 1 (the file's level 46) replaced by `lv`, and started.
  void openBoard(frames::ProgramLevel lv) {
    launch("FNC");
    game->useLevel(45, std::move(lv));
    open(1);
  }
  // Taps Play with `main` in the program strip; the time until the run is over.
  double playFor(const std::string& main, double limit = 20000) {
    game->place(program(main));
    tap(game->screenPart("btnStart"));
    return waitUntil([&] { return game->state() != State::Running; }, limit);
  }
  [[nodiscard]] rt::MovieClip* monsterChild(const std::string& name) const {
    return dynamic_cast<rt::MovieClip*>(game->character()->getChildByName(name));
  }
};

// Row 2 of the board: the monster on (2,1), a spike on (2,2), platforms on
// (2,3) and (2,4), a fruit on (2,5); air elsewhere.
frames::ProgramLevel spikeRow() {
  frames::ProgramLevel lv;
  lv.playerpos = {2, 1};
  lv.stars = {{2, 5}};
  lv.floors = {{2, 1}, {2, 3}, {2, 4}};
  lv.spikes = {{2, 2}};
  return lv;
}

// Programs on the model as the run plays them: each step starts by eating
// the fruit the monster stands on, and a half step at a spike's edge ends
// the run at the next step's start.
TEST(ChompProgramRules, ProgramsOnTheSideViewBoard) {
  const games::ChompTheFruits1Rules rules;
  using frames::kAction, frames::kDown, frames::kLeft, frames::kRight, frames::kUp;
  frames::ProgramLevel onFruit = spikeRow();
  onFruit.stars = {{2, 1}, {2, 5}};
  onFruit.floors = {{2, 3}, {2, 4}};
  struct Case {
    const char* what;
    frames::ProgramLevel level;
    std::vector<int> codes;
    bool lost;
    frames::Cell at;
    int taken;
  };
  const std::vector<Case> cases = {
      {"a walk right into the spike loses on its cell", spikeRow(), {kRight}, true, {2, 2}, 0},
      {"a jump onto the spike is safe, and the walk right off it too", spikeRow(), {kAction, kRight}, false, {2, 3}, 0},
      {"the fruit is eaten on arrival", spikeRow(), {kAction, kRight, kRight, kRight}, false, {2, 5}, 1},
      {"a walk left out of the spike loses", spikeRow(), {kAction, kLeft}, true, {2, 1}, 0},
      {"a walk left into the spike is safe", spikeRow(), {kAction, kRight, kLeft}, false, {2, 2}, 0},
      {"... and a walk right from there too", spikeRow(), {kAction, kRight, kLeft, kRight}, false, {2, 3}, 0},
      {"... but a walk left from there loses", spikeRow(), {kAction, kRight, kLeft, kLeft}, true, {2, 1}, 0},
      {"up from a platform is refused", spikeRow(), {kUp}, false, {2, 1}, 0},
      {"down onto air is refused", spikeRow(), {kDown}, false, {2, 1}, 0},
      {"a jump after a refused walk left goes right", spikeRow(), {kLeft, kAction}, false, {2, 2}, 0},
      {"a jump after a walk left that moved goes left", spikeRow(), {kAction, kRight, kLeft, kAction}, false, {2, 1},
       0},
      {"a fruit on the start cell is eaten with no block at all", onFruit, {}, false, {2, 1}, 1},
      {"every fruit eaten, then a walk off the spike's left edge: lost", onFruit,
       {kAction, kRight, kRight, kRight, kLeft, kLeft, kLeft, kLeft}, true, {2, 1}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<frames::Block> program;
    for (int code : c.codes) program.push_back({code, 1});
    const frames::ModelRun run = frames::runOnModel(rules, c.level, program, {});
    EXPECT_EQ(run.lost, c.lost);
    EXPECT_EQ(run.end.at, c.at);
    EXPECT_EQ(run.end.taken, c.taken);
    EXPECT_EQ(run.won, !c.lost && c.taken == static_cast<int>(c.level.stars.size()));
  }
}

// The frame's block solver searches these rules: its shortest program
// jumps the spike.
TEST(ChompProgramRules, TheBlockSolverJumpsTheSpike) {
  const games::ChompTheFruits1Rules rules;
  frames::ProgramLimits limits;
  limits.programSlots = 8;
  const auto plain = frames::solveProgram(rules, spikeRow(), limits);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->text(), "w_right_right_right");
}

TEST_F(Ct1Test, BandsPlayTheirFileLevelsWithTheirPaletteAndOwnRecord) {
  struct Row {
    std::string code;
    int n, g;
    bool panel, fnKey, loopKey, fnArea;
  };
  for (const Row& r : {Row{"FNC", 15, 60, true, true, false, true}, Row{"LOOP", 1, 61, true, false, true, false},
                       Row{"DEB", 1, 76, false, false, false, false}}) {
    SCOPED_TRACE(r.code + " " + std::to_string(r.n));
    openAll(r.code, r.n);
    launch(r.code);
    EXPECT_EQ(game->progress().recordName(), "ChompTheFruits" + r.code);
    open(r.n);
    EXPECT_EQ(game->globalLevel(), r.g);
    EXPECT_EQ(game->playing(), &game->levels()[static_cast<size_t>(r.g - 1)]);
    EXPECT_EQ(game->screenPart("inputPanel")->visible(), r.panel);
    if (r.panel) {
      EXPECT_EQ(game->key("btnFn")->visible(), r.fnKey);
      EXPECT_EQ(game->key("loop1")->visible(), r.loopKey);
    }
    EXPECT_EQ(game->fnArea()->visible(), r.fnArea);
    // A debugging level holds its given program alone.
    EXPECT_EQ(game->programStrip().empty(), r.code != "DEB");
    EXPECT_EQ(game->functionStrip().size(), 0);
  }
}

TEST_F(Ct1Test, AFruitIsEatenOnArrivalAndTheNextBlockWaitsForTheEating) {
  frames::ProgramLevel lv = spikeRow();
  lv.spikes.clear();
  lv.stars = {{2, 2}, {2, 3}};
  lv.floors = {{2, 1}};
  openBoard(lv);
  game->place(program("right_right"));
  tap(game->screenPart("btnStart"));
  // The walk is a linear 0.7 s tween; the fruit goes when it ends.
  const double startX = game->character()->x(), targetX = game->cell({2, 2})->x();
  settle(350);
  // (A tween moves at the stage's frames, 1/24 s apart.)
  EXPECT_NEAR(game->character()->x(), (startX + targetX) / 2, 6);
  EXPECT_EQ(game->cell({2, 2})->currentFrame(), 2);
  settle(352);
  EXPECT_EQ(game->cell({2, 2})->currentFrame(), 4);
  EXPECT_EQ(game->board().taken, 1);
  EXPECT_EQ(game->character()->currentFrame(), 7);
  rt::MovieClip* eat = monsterChild("eat");
  ASSERT_TRUE(eat);
  EXPECT_TRUE(eat->isPlaying());
  // Until the eating is over, the monster stays.
  ASSERT_GE(waitUntil([&] { return game->character()->currentFrame() != 7; }, 3000), 0);
  EXPECT_DOUBLE_EQ(game->character()->x(), targetX);
  ASSERT_GE(waitUntil([&] { return game->state() == State::Dialog; }, 5000), 0);
  EXPECT_EQ(dialogText(), "Level Cleared");
  EXPECT_EQ(game->board().taken, 2);
}

TEST_F(Ct1Test, AnEmptyProgramFailsAtOnceUnlessTheOnlyFruitIsUnderTheMonster) {
  openBoard(spikeRow());
  EXPECT_NEAR(playFor(""), 0, 1);
  EXPECT_EQ(dialogText(), "Play Again");
  EXPECT_EQ(count("Level Failed1"), 1);

  frames::ProgramLevel lv = spikeRow();
  lv.stars = {{2, 1}};
  lv.floors = {{2, 3}};
  openBoard(lv);
  EXPECT_EQ(game->cell({2, 1})->currentFrame(), 2) << "the fruit shows until Play";
  game->place(program(""));
  tap(game->screenPart("btnStart"));
  EXPECT_EQ(game->cell({2, 1})->currentFrame(), 4) << "eaten before the first block";
  EXPECT_EQ(game->character()->currentFrame(), 7);
  ASSERT_GE(waitUntil([&] { return game->state() == State::Dialog; }, 5000), 0);
  EXPECT_EQ(dialogText(), "Level Cleared");
}

TEST_F(Ct1Test, AWalkRightIntoSpikesHurtsAndPutsTheBoardBackWithoutADialog) {
  openBoard(spikeRow());
  const auto given = program("right_right_right");
  game->place(given);
  reports.clear();
  const rt::Point start{game->character()->x(), game->character()->y()};
  tap(game->screenPart("btnStart"));
  // Half a step in 0.35 s, to the spike cell's left edge; then the hurt.
  const double hurtAt = waitUntil([&] { return game->character()->currentFrame() == 6; }, 2000);
  EXPECT_NEAR(hurtAt, 350, 1.5);
  rt::MovieClip* spike = game->cell({2, 2});
  EXPECT_NEAR(game->character()->x(), spike->x() - spike->width() / 2, 0.5);
  ASSERT_TRUE(monsterChild("wrong"));
  EXPECT_TRUE(monsterChild("wrong")->isPlaying());
  ASSERT_GE(waitUntil([&] { return game->state() == State::Editing; }, 5000), 0);
  // Back at the start with the program kept, buttons live, no dialog, no report, no sound file.
  EXPECT_EQ(game->character()->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(game->character()->x(), start.x);
  EXPECT_DOUBLE_EQ(game->character()->y(), start.y);
  EXPECT_GT(game->character()->scaleX(), 0);
  EXPECT_EQ(game->cell({2, 5})->currentFrame(), 2);
  EXPECT_EQ(game->programStrip().blocks(), given.program);
  EXPECT_FALSE(game->screenPart("godialog")->visible());
  EXPECT_FALSE(game->slatePart("indicator")->visible());
  EXPECT_DOUBLE_EQ(game->screenPart("btnStart")->alpha(), 1);
  EXPECT_DOUBLE_EQ(game->screenPart("btnReset")->alpha(), 1);
  EXPECT_TRUE(events().empty());
  settle(5000);
  EXPECT_TRUE(events().empty());
  EXPECT_FALSE(game->stepPending());
  // Play works again.
  tap(game->screenPart("btnStart"));
  EXPECT_EQ(game->state(), State::Running);
}

TEST_F(Ct1Test, AJumpOntoSpikesIsSafeInTwoLinearHalves) {
  openBoard(spikeRow());
  game->place(program("w_right_right_right"));
  tap(game->screenPart("btnStart"));
  const double from = game->character()->x(), to = game->cell({2, 2})->x();
  EXPECT_EQ(game->character()->currentFrame(), 4);
  settle(400);
  EXPECT_NEAR(game->character()->x(), (from + to) / 2, 1);
  settle(400);
  EXPECT_NEAR(game->character()->x(), to, 1);
  ASSERT_GE(waitUntil([&] { return game->state() == State::Dialog; }, 10000), 0);
  EXPECT_EQ(dialogText(), "Level Cleared");
  EXPECT_EQ(count("Level Completed1"), 1);
}

TEST_F(Ct1Test, RefusedMovesClimbsAndLoopsTakeTheirOwnWaits) {
  frames::ProgramLevel climb;
  climb.playerpos = {2, 1};
  climb.stars = {{0, 6}};
  climb.stairs = {{2, 1}};
  frames::ProgramLevel noJump = spikeRow();
  noJump.spikes.clear();  // air on the right
  struct Case {
    const char* what;
    frames::ProgramLevel level;
    std::string main;
    double ms;
    frames::Cell at;
  };
  // The climb into the air stays there: nothing falls.
  for (const Case& c : {Case{"a walk into the air", spikeRow(), "left", 301.4, {2, 1}},
                        Case{"a climb down onto air", spikeRow(), "down", 301.4, {2, 1}},
                        Case{"a climb up from a platform", spikeRow(), "up", 301.4, {2, 1}},
                        Case{"a jump towards the air", noJump, "w", 400, {2, 1}},
                        Case{"a climb up from a ladder into the air", climb, "up", 1400, {1, 1}},
                        Case{"a loop of two refused walks", spikeRow(), "lpStart_left_lpEnd", 300 + 2 * (301.4 + 300),
                             {2, 1}}}) {
    SCOPED_TRACE(c.what);
    openBoard(c.level);
    EXPECT_NEAR(playFor(c.main), c.ms, 1.5);
    EXPECT_EQ(dialogText(), "Play Again");
    EXPECT_EQ(game->board().at, c.at);
    EXPECT_DOUBLE_EQ(game->character()->y(), game->cell(c.at)->y());
  }
}

TEST_F(Ct1Test, BackWhileTheMonsterEatsStopsTheEatingAndNothingRunsAfterwards) {
  rt::Record& user = rt::records("UserDetails");
  user.set("canShowAds", "true");
  user.flush();
  frames::ProgramLevel lv = spikeRow();
  lv.spikes.clear();
  lv.stars = {{2, 2}, {2, 4}};
  openBoard(lv);
  game->place(program("right_right_right"));
  tap(game->screenPart("btnStart"));
  ASSERT_GE(waitUntil([&] { return monsterChild("eat") != nullptr; }, 2000), 0);
  rt::MovieClip* eat = monsterChild("eat");
  settle(100);
  reports.clear();
  tap(game->ownBackButton().get());
  EXPECT_EQ(events(), std::vector<std::string>{"Back Button Pressed1"});
  EXPECT_FALSE(eat->isPlaying());
  const int frame = eat->currentFrame();
  const double x = game->character()->x();
  // During the advert pause the monster neither eats on nor walks.
  settle(1400);
  EXPECT_EQ(eat->currentFrame(), frame);
  EXPECT_DOUBLE_EQ(game->character()->x(), x);
  EXPECT_FALSE(game->stepPending());
  ASSERT_GE(waitUntil([&] { return !game->inLevel(); }, 1000), 0);
  settle(10000);
  EXPECT_EQ(events(), std::vector<std::string>{"Back Button Pressed1"});
  EXPECT_EQ(game->state(), State::None);
  EXPECT_FALSE(playing("CommonSounds/right_v3.mp3"));
}

}  // namespace
}  // namespace pltest
