// The run of a program, its step timings, the judgement, the result dialog
// with next, replay and retry, the unlock, and leaving a level by Back.
#include "FrameFixture.h"

namespace {

using frametest::FrameTest;
using State = frames::SequenceGame::LevelState;

class Run : public FrameTest {
 protected:
  // Runs the program on the open level and returns the ms from the play
  // press to the judgement (its report).
  double judgedAfter(const frames::Program& program) {
    tapProgram(program);
    const size_t before = reports.size();
    const double start = rt::now();
    pressPlay();
    const double took = waitUntil([&] {
      for (size_t i = before; i < reports.size(); ++i)
        if (reports[i].event == "Level Failed" || reports[i].event == "Level Copmpleted") return true;
      return false;
    });
    EXPECT_GE(took, 0);
    for (size_t i = before; i < reports.size(); ++i)
      if (reports[i].event == "Level Failed" || reports[i].event == "Level Copmpleted") return reports[i].at - start;
    return -1;
  }
  void back() { tap(game->ownBackButton().get()); }
  static void store(const std::string& record, rt::Value::List unlocked) {
    rt::Record& r = rt::records(record);
    r.set("unlockedLevels", std::move(unlocked));
    r.set("curSelction", 0);
    r.set("currentselLevel", 1);
    r.set("Tutorials", rt::Value::List{true, true, true});
    r.flush();
  }
  // Wins the open level with its answer and waits for the dialog.
  void winWithAnswer() {
    playLevel(frames::answerWords(game->levels()[game->level()].answer));
    ASSERT_EQ(dialog()->currentFrame(), 2);
  }
};

TEST_F(Run, StepTimingsAfterAGlideATurnABlockAndAnAction) {
  struct Case {
    frames::Program program;
    double ms;
  };
  // Walker level 1: start 1,2, a goal item on 1,3. Level 2: start 0,0, spikes on 1,0.
  const std::vector<std::pair<int, Case>> walker = {
      {1, {{}, 0}},                    // an empty strip is judged at the press
      {1, {{"up"}, 500 + 200}},        // a glide of 0.5 s, then 200 ms
      {1, {{"w"}, 0}},                 // an action on open ground goes on at once
      {1, {{"up", "up"}, 700 + 400}},  // the second one stops at the edge: 400 ms
      {2, {{"down"}, 400}},            // onto spikes: blocked, 400 ms
      {2, {{"right"}, 700}},           // onto a wall cell: it goes ahead
  };
  launchWalker();
  store("FixtureWalker", {16, 0, 0});
  for (const auto& [level, c] : walker) {
    game->removeAllStuff();
    runtime.stage().removeChild(art.get());
    launchWalker();
    openLevel(level);
    EXPECT_NEAR(judgedAfter(c.program), c.ms, 1) << "level " << level << ", " << c.program.size() << " commands";
  }
  // The turning model: a turn and a blocked step forward both take 400 ms.
  game->removeAllStuff();
  runtime.stage().removeChild(art.get());
  store("FixtureTurner", {6, 0, 0});
  launchTurner();
  openLevel(1);
  EXPECT_NEAR(judgedAfter({"right", "left"}), 800, 1);
  tap(dialogButton("btnnxt"));
  back();
  openLevel(3);  // start 2,2 facing right, spikes on 2,3
  EXPECT_NEAR(judgedAfter({"up"}), 400, 1);
}

TEST_F(Run, AnActionOnAGoalItemGoesOnTheMomentItsAnimationEnds) {
  launchWalker();
  openLevel(1);
  tapProgram({"right", "w"});
  pressPlay();
  // Frame 26 of the action is where it reaches the cell: the done cell.
  const double toHit = waitUntil([&] { return cell(1, 3)->currentFrame() == 4; });
  ASSERT_GE(toHit, 0);
  EXPECT_EQ(character()->currentFrame(), 6);
  auto* blast = dynamic_cast<rt::MovieClip*>(character()->getChildByName("pinblast"));
  ASSERT_TRUE(blast);
  EXPECT_EQ(blast->currentFrame(), 26);
  EXPECT_EQ(game->goalsTaken(), 0);
  // At its last frame the goal counts and, in that same moment, the run is judged.
  const double toLast = waitUntil([&] { return game->goalsTaken() == 1; });
  ASSERT_GE(toLast, 0);
  const double frame = 1000.0 / 24;
  EXPECT_NEAR(toLast, (blast->totalFrames() - 26) * frame, frame / 2 + 1);
  EXPECT_EQ(reports.back().event, "Level Copmpleted");
  EXPECT_EQ(reports.back().at, rt::now());
  EXPECT_EQ(blast->currentFrame(), 1);
  EXPECT_EQ(character()->currentFrame(), 6);  // it keeps its action frame
}

TEST_F(Run, GapsInTheStripAreSkipped) {
  launchWalker();
  openLevel(1);
  tap(keyOf("right"));
  dragTo(keyOf("w"), centre(game->strip()[4]));
  ASSERT_EQ(faces(), (std::vector<std::string>{"right", "", "", "", "w", "", "", "", "", ""}));
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 2);
  EXPECT_EQ(events().back(), "Level Copmpleted 1");
}

TEST_F(Run, TheAbsoluteModelMirrorsAndCountsAGoalOnce) {
  launchWalker();
  openLevel(1);
  rt::MovieClip* bip = character();
  tapProgram({"left", "up"});
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_LT(bip->scaleX(), 0);  // a move left mirrors it; up keeps it
  EXPECT_EQ(bip->currentFrame(), 2);
  tap(dialogButton("btnnxt"));
  EXPECT_GT(bip->scaleX(), 0);  // unmirrored at set-up
  EXPECT_EQ(bip->currentFrame(), 1);
  tap(part("btnReset"));
  tapProgram({"right", "w", "w"});
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(game->goalsTaken(), 1);
  EXPECT_EQ(dialog()->currentFrame(), 2);
}

TEST_F(Run, TheTurningModelTakesAGoalOnTheLastCellAndTurnsAtTheEdge) {
  store("FixtureTurner", {6, 0, 0});
  launchTurner();
  openLevel(1);  // start 0,3 facing left, a goal item on 0,1
  rt::MovieClip* bip = character();
  EXPECT_EQ(bip->currentLabel(), "left");
  tapProgram({"up", "up"});
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 2);  // taken before the judgement
  EXPECT_EQ(cell(0, 1)->currentFrame(), 1);
  tap(dialogButton("replaybtn"));
  tapProgram({"up"});
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 1);
  tap(dialogButton("btnnxt"));
  // At the top edge a right turn from "left" gives "up", and four turns give it back.
  tap(part("btnReset"));
  tapProgram({"right"});
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(bip->currentLabel(), "up");
  tap(dialogButton("btnnxt"));
  tapProgram({"right", "right", "right"});
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(bip->currentLabel(), "left");
  auto* anim = dynamic_cast<rt::MovieClip*>(bip->getChildByName("anim"));
  EXPECT_EQ(anim->currentFrame(), 1);
}

TEST_F(Run, AWinUnlocksAndNextAndReplayStartWithAnEmptyStrip) {
  launchWalker();
  openLevel(1);
  EXPECT_EQ(events(), (std::vector<std::string>{"Level Started 1"}));
  winWithAnswer();
  EXPECT_EQ(dynamic_cast<rt::TextField*>(dialog()->getChildByName("txt"))->text(), "Level Cleared");
  EXPECT_FALSE(game->ownBackButton()->visible());
  EXPECT_EQ(game->progress().unlockedLevels, (std::vector<int>{2, 0, 0}));
  EXPECT_EQ(recordJson("FixtureWalker"),
            R"({"Tutorials":[],"curSelction":0,"currentselLevel":1,"unlockedLevels":[2,0,0]})");
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(game->level(), 1);
  EXPECT_EQ(events().back(), "Level Started 2");
  EXPECT_EQ(faces(), std::vector<std::string>(10));
  EXPECT_TRUE(game->ownBackButton()->visible());
  EXPECT_FALSE(dialog()->visible());
  winWithAnswer();
  tap(dialogButton("replaybtn"));
  EXPECT_EQ(events().back(), "Level Started 2");
  EXPECT_EQ(faces(), std::vector<std::string>(10));
  EXPECT_EQ(game->progress().unlockedLevels, (std::vector<int>{3, 0, 0}));
  // Back on the selection screen, level 3 is open.
  back();
  EXPECT_EQ(levelButton(3)->currentFrame(), 1);
  EXPECT_EQ(levelButton(4)->currentFrame(), 2);
}

TEST_F(Run, ALossOffersARetryThatKeepsTheProgram) {
  launchWalker();
  openLevel(1);
  tapProgram({"right", "up"});
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_EQ(dynamic_cast<rt::TextField*>(dialog()->getChildByName("txt"))->text(), "Play Again");
  EXPECT_EQ(events().back(), "Level Failed 1");
  EXPECT_EQ(game->hintCount(), 2);
  EXPECT_TRUE(part("cover")->visible());
  EXPECT_EQ(dialogButton("replaybtn"), nullptr);
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(events().back(), "Level Started 1");
  EXPECT_EQ(faces()[0], "right");
  EXPECT_EQ(faces()[1], "up");
  // The kept program is editable, the board is back at its start.
  EXPECT_EQ(cell(1, 3)->currentFrame(), 2);
  dragBy(game->strip()[1], 0, -170);
  EXPECT_EQ(faces()[1], "");
  tap(keyOf("w"));
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 2);
}

TEST_F(Run, PlayDoesNothingDuringARunOrAVictory) {
  launchWalker();
  openLevel(1);
  tapProgram({"up", "down", "right", "w"});
  pressPlay();
  settle(100);
  pressPlay();
  tap(keyOf("left"));
  EXPECT_EQ(faces()[4], "");  // the palette is locked
  ASSERT_GE(waitUntil([&] { return game->state() == State::Victory; }), 0);
  const size_t n = reports.size();
  pressPlay();
  tap(part("btnReset"));
  settle(300);
  EXPECT_EQ(reports.size(), n);
  EXPECT_EQ(game->state(), State::Victory);
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(count("Level Copmpleted 1"), 1);
  EXPECT_EQ(count("Level Started 1"), 1);
}

TEST_F(Run, BackDuringAMoveGivesNoJudgementAndLeavesAtOnceWithoutAdverts) {
  launchWalker();
  openLevel(1);
  tapProgram({"up", "up"});
  pressPlay();
  settle(250);
  back();
  EXPECT_EQ(events(), (std::vector<std::string>{"Level Started 1", "Back Button Pressed 1"}));
  EXPECT_FALSE(game->inLevel());
  EXPECT_EQ(game->mainClip()->currentFrame(), 1);
  EXPECT_TRUE(home->visible());
  EXPECT_FALSE(game->ownBackButton()->visible());
  settle(3000);
  EXPECT_EQ(events().size(), 2u);
}

TEST_F(Run, BackWithAdvertsWaitsWithTheLevelsInputDead) {
  rt::records("UserDetails").set("canShowAds", "true");
  launchWalker();
  openLevel(1);
  tapProgram({"up", "up"});
  pressPlay();
  settle(250);
  rt::MovieClip* bip = character();
  const double y = bip->y();
  back();
  EXPECT_EQ(events().back(), "Back Button Pressed 1");
  EXPECT_FALSE(game->ownBackButton()->visible());
  EXPECT_FALSE(home->visible());
  settle(700);
  EXPECT_EQ(bip->y(), y);  // the move stopped where it was
  // Nothing starts during the pause.
  pressPlay();
  tap(keyOf("w"));
  tap(part("btnReset"));
  settle(700);
  EXPECT_TRUE(game->inLevel());
  EXPECT_EQ(game->mainClip()->currentFrame(), 2);
  settle(100);  // 1500 ms after the press
  EXPECT_FALSE(game->inLevel());
  EXPECT_EQ(game->mainClip()->currentFrame(), 1);
  EXPECT_TRUE(home->visible());
  settle(3000);
  EXPECT_EQ(events(), (std::vector<std::string>{"Level Started 1", "Back Button Pressed 1"}));
  EXPECT_FALSE(part("godialog"));
}

TEST_F(Run, AVictoryThatEndsInTheAdvertPauseKeepsItsUnlock) {
  rt::records("UserDetails").set("canShowAds", "true");
  launchWalker();
  openLevel(1);
  tapProgram({"right", "w"});
  pressPlay();
  ASSERT_GE(waitUntil([&] { return game->state() == State::Victory; }), 0);
  settle(1000);  // the animation runs 2 s; it ends within the pause
  back();
  ASSERT_TRUE(waitForDialog(1000));
  EXPECT_EQ(game->progress().unlockedLevels, (std::vector<int>{2, 0, 0}));
  settle(1500);
  EXPECT_FALSE(game->inLevel());
  EXPECT_EQ(levelButton(2)->currentFrame(), 1);

  // Back at the start of a victory: leaving stops it, with no dialog and no unlock.
  openLevel(2);
  winWithAnswer();
  tap(dialogButton("btnnxt"));
  tapProgram(frames::answerWords(game->levels()[2].answer));
  pressPlay();
  ASSERT_GE(waitUntil([&] { return game->state() == State::Victory; }), 0);
  back();
  settle(3000);
  EXPECT_FALSE(game->inLevel());
  EXPECT_EQ(game->progress().unlockedLevels, (std::vector<int>{3, 0, 0}));
}

TEST_F(Run, TheFifteenthOpensThePageAfterAndReplayingItThenWinningSixteenOpensSeventeen) {
  store("FixtureWalker", {15, 0, 0});
  launchWalker();
  openLevel(15);
  winWithAnswer();
  EXPECT_EQ(game->progress().unlockedLevels, (std::vector<int>{16, 1, 0}));
  tap(dialogButton("btnnxt"));  // the dialog hides the back button
  back();
  EXPECT_EQ(game->progress().curSelction, 1);  // the list opens on page 2
  ASSERT_TRUE(page(2));
  EXPECT_NEAR(page(2)->getBounds(nullptr).y, 0.17 * 720, 0.5);
  EXPECT_EQ(levelButton(16)->currentFrame(), 1);
  EXPECT_EQ(levelButton(17)->currentFrame(), 2);
  // Replay 15 from its button, win it again (nothing changes), Next, win 16.
  openLevel(15);
  winWithAnswer();
  EXPECT_EQ(game->progress().unlockedLevels, (std::vector<int>{16, 1, 0}));
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(events().back(), "Level Started 16");
  winWithAnswer();
  EXPECT_EQ(events()[events().size() - 1], "Level Copmpleted 16");
  EXPECT_EQ(game->progress().unlockedLevels, (std::vector<int>{16, 2, 0}));
  tap(dialogButton("btnnxt"));
  back();
  ASSERT_TRUE(levelButton(17));
  EXPECT_EQ(levelButton(17)->currentFrame(), 1);
  EXPECT_EQ(recordJson("FixtureWalker").find(R"("unlockedLevels":[16,2,0])") != std::string::npos, true);
}

TEST_F(Run, NextPressesIntoAnOpenPageTakeTheLevelListAlong) {
  // Page 2 is open already, so winning 15 opens nothing new; the list still
  // opens on the page of the level last played.
  store("FixtureWalker", {16, 3, 0});
  launchWalker();
  openLevel(14);
  winWithAnswer();
  tap(dialogButton("btnnxt"));
  winWithAnswer();
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(events().back(), "Level Started 16");
  back();
  EXPECT_EQ(game->progress().curSelction, 1);
  ASSERT_TRUE(page(2));
  EXPECT_NEAR(page(2)->getBounds(nullptr).y, 0.17 * 720, 0.5);
  // A level opened from its button sets the page.
  openLevel(3);
  back();
  EXPECT_EQ(game->progress().curSelction, 0);
}

TEST_F(Run, WinningTheLastLevelOpensNothingAndBothButtonsPlayItAgain) {
  store("FixtureWalker", {16, 5, 0});
  launchWalker();
  openLevel(20);
  winWithAnswer();
  EXPECT_EQ(game->progress().unlockedLevels, (std::vector<int>{16, 5, 0}));
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(events().back(), "Level Started 20");
  EXPECT_EQ(faces(), std::vector<std::string>(10));
  winWithAnswer();
  tap(dialogButton("replaybtn"));
  EXPECT_EQ(events().back(), "Level Started 20");
}

TEST_F(Run, EveryReportCarriesTheLevelNumberAfterOneBlank) {
  store("FixtureWalker", {16, 2, 0});
  launchWalker();
  openLevel(17);
  tapProgram({"up"});
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  tap(dialogButton("btnnxt"));
  back();
  EXPECT_EQ(events(), (std::vector<std::string>{"Level Started 17", "Level Failed 17", "Level Started 17",
                                                "Back Button Pressed 17"}));
  EXPECT_EQ(reports.front().action, " 17");
}

}  // namespace
