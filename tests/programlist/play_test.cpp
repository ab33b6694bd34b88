// The fixture game played end to end through the pointer: the selection
// screen and its dialogs, placing and editing blocks, runs with their step
// times, win, failure, reset, a debugging level, and leaving mid-run.
#include "PlFixture.h"
#include "platform/Sound.h"
#include "services/RemoteConfigFirebase.h"

namespace pltest {
namespace {

using State = frames::ProgramListGame::LevelState;

TEST_F(PlTest, FirstLaunchCreatesTheRecordAndOnlyLevelOneIsOpen) {
  launch("FNC");
  // Each band has a record of its own, named by the record name followed by the code. The launch
  // itself writes the first values.
  EXPECT_EQ(rt::records("FixturePLFNC").getNumber("unlockedLevels", 0), 1);
  EXPECT_EQ(rt::records("FixturePLFNC").getNumber("currentselLevel", 0), 1);
  ASSERT_EQ(game->selectionPages().size(), 1u);
  // Frame 1 of a level button is the open face, frame 2 the locked one.
  EXPECT_EQ(game->levelButton(1)->currentFrame(), 1);
  EXPECT_EQ(game->levelButton(2)->currentFrame(), 2);
  tap(game->levelButton(2));
  EXPECT_FALSE(game->inLevel());
  auto* locked = game->screenPart("dialog");
  ASSERT_TRUE(locked->visible());
  tap(locked);
  EXPECT_FALSE(locked->visible());

  // "DEB": its own record, band base 15.
  game->removeAllStuff();
  // The harness is taken down and set up by hand so that one test can launch twice. The first game
  // is removed before that, while the stage it was launched on still stands.
  TearDown();
  SetUp();
  // Written before the launch, because the buttons are drawn from the record.
  rt::records("FixturePLDEB").set("unlockedLevels", 16);  // more than the band has
  launch("DEB");
  // Button n of this band stands for level 15 + n of the file, so button 1 is level 16. The
  // record's 16 must not lead past the fifteenth button.
  EXPECT_EQ(game->base(), 15);
  for (int n : {1, 15}) EXPECT_EQ(game->levelButton(n)->currentFrame(), 1) << n;
}

TEST_F(PlTest, InvalidLevelsStayLockedAndTapsWaitForTheFile) {
  rt::records("FixturePLFNC").set("unlockedLevels", 15);
  launch("FNC", fixtureValues(), false);
  tap(game->levelButton(1));  // the file has not arrived yet
  EXPECT_FALSE(game->inLevel());
  settle(1);
  ASSERT_TRUE(game->levelsRead());
  // Refused levels stay shut although the record has opened all fifteen, and level 15 behind them
  // can still be played.
  EXPECT_GE(logs.count("level 13 is not played"), 1);
  EXPECT_GE(logs.count("level 14 is not played"), 1);
  for (int n : {13, 14}) {
    EXPECT_EQ(game->levelButton(n)->currentFrame(), 2) << n;
    tap(game->levelButton(n));
    EXPECT_FALSE(game->inLevel()) << n;
  }
  tap(game->levelButton(15));
  EXPECT_TRUE(game->inLevel());
}

TEST_F(PlTest, AnUnreadableLevelFileSendsTheChildBack) {
  // The last two read as XML but hold no level that can be played.
  for (const std::string body : {"", "<game><level><player>", "not xml at all", "<html></html>",
                                 "<game><level><player>99,99</player></level><level/></game>", "<game/>"}) {
    // Every round writes the same path anew. The stream is a temporary that closes at the end of
    // its statement, so the text is on disk before the launch reads it.
    const std::string path = std::string(CG_TEST_BINARY_DIR) + "/programlist-bad.xml";
    std::ofstream(path) << body;
    frames::ProgramListValues v = fixtureValues();
    v.levelFile = rt::FileRef::absolute(path);
    // Set back in every round, so that the check below counts the events of one launch: exactly
    // one, however many levels are bad.
    resetEvents = 0;
    launch("FNC", v);
    settle(5);
    EXPECT_EQ(resetEvents, 1) << body;
    game->removeAllStuff();
    game.reset();
  }
  // A file that is missing must end the same way as one that cannot be read.
  frames::ProgramListValues v = fixtureValues();
  v.levelFile = rt::FileRef::absolute(kFixtures + "/Xml/NoSuchFile.xml");
  resetEvents = 0;
  launch("FNC", v);
  settle(5);
  EXPECT_EQ(resetEvents, 1);
  EXPECT_GE(logs.count("back to the game selection"), 1);
}

TEST_F(PlTest, KeysPlaceByTapAndDragAndLoopCountersCycle) {
  launch("FNC");
  openLevel(1);
  EXPECT_EQ(reports.back().event + " " + reports.back().action, "Level Started 1");
  tap(game->key("right1"));
  tap(game->key("loop1"));
  EXPECT_EQ(program(), "right lpStart lpEnd");
  dragKeyTo("up1", beforeSlot(2));  // between the loop's start and end
  EXPECT_EQ(program(), "right lpStart up lpEnd");
  dragKeyTo("down1", beforeSlot(0));  // above the first block
  EXPECT_EQ(program(), "down right lpStart up lpEnd");
  dragKeyTo("waterBtn", {slot(0)->getBounds(nullptr).x + 40, 700});  // over the palette: nothing
  EXPECT_EQ(program(), "down right lpStart up lpEnd");
  // The strip's model and its slots on the stage are separate, so both are compared after the
  // drags.
  EXPECT_EQ(shownFaces(game->programSlots()), "down right lpStart up lpEnd");
  // Indented body, a bracket from the loop start down to its end.
  auto face = [&](int k) { return slot(k)->getChildByName("ab"); };
  // The face moves inside its slot by the block's depth: up stands further right than the loop
  // start, and the loop end is level with the start again.
  EXPECT_GT(face(3)->x(), face(2)->x());
  EXPECT_EQ(face(4)->x(), face(2)->x());
  auto* stick = game->slateChild("stick1");
  EXPECT_TRUE(stick->visible());
  EXPECT_NEAR(stick->y(), slot(2)->y(), 0.01);
  // Counter: frames 1 .. T-1, then back to 1.
  auto* xy = counter(2);
  ASSERT_TRUE(xy->visible());
  // The number of frames comes from the art. T - 1 taps lead from 1 through 2 up to T - 1 and back
  // to 1.
  const int T = xy->totalFrames();
  std::vector<int> seen;
  for (int i = 0; i < T - 1; ++i) {
    tap(xy);
    seen.push_back(game->programStrip().at(2).counter);
  }
  EXPECT_EQ(seen.back(), 1);
  EXPECT_EQ(seen.front(), 2);
  EXPECT_EQ(xy->currentFrame(), 1);
  // A full strip: a tap places nothing; a loop needs two free slots.
  while (game->programStrip().freeSlots() > 1) tap(game->key("right1"));
  tap(game->key("loop1"));
  EXPECT_EQ(game->programStrip().freeSlots(), 1);
}

TEST_F(PlTest, TheWorkedExampleKeepsItsStepTimesOnScreen) {
  launch("FNC");
  openLevel(1);
  tap(game->key("loop1"));
  dragKeyTo("up1", beforeSlot(1));
  tap(game->key("right1"));
  ASSERT_EQ(program(), "lpStart up lpEnd right");
  // Taken before the tap, so that all times below count from Play. They are compared exactly,
  // which works because the tap itself lets no time pass on the loop's clock.
  const double t0 = rt::now();
  tapPlay();
  auto* indicator = game->slateChild("indicator");
  EXPECT_TRUE(indicator->visible());
  EXPECT_NEAR(indicator->y(), slot(0)->y(), 0.01) << "the loop start runs in the tap's callback";
  tapPlay();  // a second Play during a run does nothing
  // Reset is dead during a run as well. The missing report further down and the undisturbed step
  // times show that neither tap did anything.
  tap(game->screenPart("btnReset"));
  ASSERT_TRUE(waitForState(State::Dialog));
  std::vector<std::pair<int, double>> times;
  for (auto [code, at] : game->blockTimes) times.emplace_back(code, at - t0);
  // Only game operations go through runBlock, so the loop start and its ends leave no entry here.
  // The times are those of the same program in the model's test.
  EXPECT_EQ(times, (std::vector<std::pair<int, double>>{{frames::kUp, 500}, {frames::kUp, 2100}, {frames::kRight, 3700}}));
  // The last move starts at 3700 and takes 1100 ms before the judgement.
  EXPECT_DOUBLE_EQ(game->judgedAt - t0, 4800);
  EXPECT_EQ(game->board().at, (frames::Cell{1, 1}));
  EXPECT_EQ(count("Code Resetted1"), 0);
  EXPECT_EQ(count("Level Failed1"), 1);
}

TEST_F(PlTest, FailThenPlayAgainKeepsTheProgramThenAWinOpensTheNextLevel) {
  launch("FNC");
  openLevel(1);
  tap(game->key("loop1"));
  dragKeyTo("up1", beforeSlot(1));
  tap(game->key("right1"));
  tapPlay();
  ASSERT_TRUE(waitForState(State::Dialog));
  // Frame 1 of the dialog is the failure, frame 2 the win. The same button leads back to editing
  // from the first and to the next level from the second.
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_FALSE(game->ownBackButton()->visible());
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(game->state(), State::Editing);
  EXPECT_EQ(program(), "lpStart up lpEnd right") << "the program stays";
  // The truck is back on its start cell, so the next run does not begin where the failed one
  // ended.
  EXPECT_EQ(game->character()->x(), game->cell({3, 0})->x());
  EXPECT_EQ(game->character()->y(), game->cell({3, 0})->y());
  EXPECT_EQ(game->screenPart("btnStart")->alpha(), 1);

  // The program already ended at 1,1 without taking anything; w added at the end makes it win.
  tap(game->key("waterBtn"));
  tapPlay();
  ASSERT_TRUE(waitForState(State::WinWait));
  EXPECT_EQ(count("Level Completed1"), 1);
  EXPECT_EQ(rt::records("FixturePLFNC").getNumber("unlockedLevels", 0), 2) << "stored at the judgement";
  // Reset and Play stay dead until the next level starts.
  tap(game->screenPart("btnReset"));
  tapPlay();
  EXPECT_EQ(count("Code Resetted1"), 0);
  const double won = rt::now();
  ASSERT_TRUE(waitForState(State::Dialog));
  // The victory is shown for at least a second before the dialog comes.
  EXPECT_GE(rt::now() - won, 1000);
  // The current level moves on to 2 with the win, so both names are counted: the win must be
  // reported once, and under the level that was played.
  EXPECT_EQ(count("Level Completed1") + count("Level Completed2"), 1);
  EXPECT_EQ(dialog()->currentFrame(), 2);
  EXPECT_EQ(dialogButton("btnnxt")->alpha(), 1);
  // The button acts on the press and may be gone before the release, so its centre is read once
  // and used for both.
  pressOn(dialogButton("btnnxt"));
  EXPECT_EQ(game->level(), 2);
  EXPECT_EQ(reports.back().event + reports.back().action, "Level Started2");
  EXPECT_EQ(program(), "");
}

TEST_F(PlTest, TheFunctionStripIsFilledAndCalled) {
  rt::records("FixturePLFNC").set("unlockedLevels", 2);
  launch("FNC");
  openLevel(2);
  auto* area = game->slateChild("refFnPallete");
  ASSERT_TRUE(area->visible());
  dragKeyTo("right1", centre(area));
  // The point lies 20 below the first function slot, so w lands behind right and not in front of
  // it.
  dragKeyTo("waterBtn", {centre(area).x, fnSlot(0)->getBounds(nullptr).y + fnSlot(0)->getBounds(nullptr).height + 20});
  dragKeyTo("loop1", centre(area));  // refused there
  EXPECT_EQ(function(), "right w");
  EXPECT_EQ(shownFaces(game->functionSlots()), "right w");
  tap(game->key("btnFn"));
  tap(game->key("btnFn"));
  EXPECT_EQ(program(), "fn fn");
  tapPlay();
  ASSERT_TRUE(waitForState(State::WinWait));
  EXPECT_EQ(count("Level Completed2"), 1);
  // Each call drives one cell and takes there, so two calls take both items.
  EXPECT_EQ(game->board().taken, 2);
}

TEST_F(PlTest, ResetPutsTheGivenProgramBackAndTheDebuggingLevelIsFixedByEditing) {
  launch("DEB");
  openLevel(1);
  EXPECT_FALSE(game->screenPart("inputPanel")->visible()) << "no palette in a debugging level";
  EXPECT_EQ(program(), "w right right down");
  // A block dropped on the bin goes; a block dragged down moves.
  dragTo(slot(1), centre(game->screenPart("grid")));
  EXPECT_EQ(program(), "w right down");
  // Reset brings back the program given by the level and not an empty strip.
  tap(game->screenPart("btnReset"));
  EXPECT_EQ(count("Code Resetted1"), 1);
  EXPECT_EQ(program(), "w right right down");
  // The fix: delete one "right", move "w" to the end.
  dragTo(slot(1), centre(game->screenPart("grid")));
  // Measured after the deletion, when slot 2 holds the last block. A drop at 80 percent of its
  // height counts as below it, so w goes to the end.
  const rt::Rect last = slot(2)->getBounds(nullptr);
  dragTo(slot(0), {last.x + last.width / 2, last.y + last.height * 0.8});
  EXPECT_EQ(program(), "right down w");
  // A move of less than a slot's height changes nothing.
  dragBy(slot(0), 0, slot(0)->getBounds(nullptr).height * 0.5);
  EXPECT_EQ(program(), "right down w");
  tapPlay();
  ASSERT_TRUE(waitForState(State::WinWait));
  EXPECT_EQ(count("Level Completed1"), 1);
}

TEST_F(PlTest, LoopsOfAGivenProgramShowNoCounterAndDeleteWhole) {
  rt::records("FixturePLDEB").set("unlockedLevels", 2);
  launch("DEB");
  openLevel(2);
  EXPECT_EQ(program(), "lpStart right lpEnd w");
  EXPECT_FALSE(counter(0)->visible());
  // The bin refuses a loop end, since a start without its end would leave the program open. The
  // start takes the whole loop with it, body included.
  dragTo(slot(2), centre(game->screenPart("grid")));  // a loop end stays
  EXPECT_EQ(program(), "lpStart right lpEnd w");
  dragTo(slot(0), centre(game->screenPart("grid")));  // a loop start takes its loop along
  EXPECT_EQ(program(), "w");
}

TEST_F(PlTest, BackMidRunLeavesNothingRunning) {
  for (bool ads : {false, true}) {
    // Back is played without and with the advert pause, because with it the level is left only
    // later, and the run must be stopped in both cases.
    rt::records("UserDetails").set(services::RemoteConfigFirebase::KEY, ads ? "true" : "false");
    reports.clear();
    launch("FNC");
    openLevel(1);
    tap(game->key("up1"));
    tap(game->key("waterBtn"));
    tapPlay();
    // The move takes 1100 ms, so Back comes in the middle of it and the take behind it is still to
    // come.
    settle(700);
    tap(game->ownBackButton().get());
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().event + reports.back().action, "Back Button Pressed1");
    const size_t sent = reports.size();
    EXPECT_EQ(game->inLevel(), ads) << "the advert pause keeps the level until it ends";
    // Long enough for the advert pause to end. Frame 2 of the main clip is the selection screen.
    settle(1500);
    EXPECT_FALSE(game->inLevel());
    EXPECT_EQ(game->mainClip()->currentFrame(), 2);
    settle(10000);
    // Ten seconds would be enough for the rest of the run, its judgement and the dialog, so a
    // timer left behind would show itself here.
    EXPECT_EQ(reports.size(), sent) << "no report after Back";
    EXPECT_FALSE(game->stepPending());
    for (const auto& ch : rt::SoundMixer::get().playing())
      EXPECT_NE(ch->path(), "CommonSounds/collect_v3.mp3") << "no sound of the run after Back";
    game->removeAllStuff();
    game.reset();
  }
}

TEST_F(PlTest, BackDuringTheVictoryKeepsTheUnlockAndShowsNoDialog) {
  launch("FNC");
  openLevel(1);
  tap(game->key("loop1"));
  dragKeyTo("up1", beforeSlot(1));
  tap(game->key("right1"));
  tap(game->key("waterBtn"));
  tapPlay();
  ASSERT_TRUE(waitForState(State::WinWait));
  // A key held when the level is left goes home and is not dragged on.
  press(game->key("left1"));
  // The pointer moves with the key still pressed, so a drag is really under way when Back is
  // tapped.
  runtime.stage().pointerMove(300, 300);
  tap(game->ownBackButton().get());
  EXPECT_EQ(runtime.stage().dragging(), nullptr);
  EXPECT_FALSE(game->inLevel());
  // Longer than the victory's wait, so a dialog still due would have come by now.
  settle(5000);
  EXPECT_EQ(rt::records("FixturePLFNC").getNumber("unlockedLevels", 0), 2);
  EXPECT_EQ(game->levelButton(2)->currentFrame(), 1);
  EXPECT_EQ(game->mainClip()->currentFrame(), 2);
  EXPECT_EQ(count("Back Button Pressed2"), 1) << "the current level names the next one after a win";
}

TEST_F(PlTest, ReplayAndTheBandsLastLevel) {
  rt::records("FixturePLFNC").set("unlockedLevels", 15);
  launch("FNC");
  openLevel(15);
  ASSERT_TRUE(playToDialog({"right1", "waterBtn"}));
  // The band ends at 15, so the win must not store 16.
  EXPECT_EQ(rt::records("FixturePLFNC").getNumber("unlockedLevels", 0), 15);
  // Half faded: there is no next level in this band. The button still works and starts the same
  // level again.
  EXPECT_EQ(dialogButton("btnnxt")->alpha(), 0.5);
  pressOn(dialogButton("btnnxt"));
  EXPECT_EQ(game->level(), 15) << "next after the band's last level starts it again";
  ASSERT_TRUE(playToDialog({"right1", "waterBtn"}));
  pressOn(dialogButton("replaybtn"));
  EXPECT_EQ(game->level(), 15);

  // A win below the highest open level stores nothing; replay starts it again.
  game->removeAllStuff();
  TearDown();
  SetUp();
  rt::records("FixturePLFNC").set("unlockedLevels", 5);
  launch("FNC");
  openLevel(4);
  ASSERT_TRUE(playToDialog({"right1", "waterBtn"}));
  // Winning level 4 opens level 5, which is open already, so the number stays.
  EXPECT_EQ(rt::records("FixturePLFNC").getNumber("unlockedLevels", 0), 5);
  ASSERT_EQ(dialog()->currentFrame(), 2);
  pressOn(dialogButton("replaybtn"));
  EXPECT_EQ(game->level(), 4);
}

TEST_F(PlTest, TheResetDialogClearsTheRecordOnlyOnOk) {
  rt::records("FixturePLFNC").set("unlockedLevels", 4);
  launch("FNC");
  tap(game->screenPart("resetGame"));
  auto* popup = game->screenPart("resetPopup");
  ASSERT_TRUE(popup->visible());
  tap(popup->getChildByName("cancelbtn"));
  EXPECT_FALSE(popup->visible());
  EXPECT_EQ(rt::records("FixturePLFNC").getNumber("unlockedLevels", 0), 4);
  tap(game->screenPart("resetGame"));
  // The first Ok only turns the popup to its second frame. The reset event and the clearing of the
  // record wait for the OK there.
  tap(popup->getChildByName("Okbtn"));
  EXPECT_EQ(popup->currentFrame(), 2);
  EXPECT_EQ(resetEvents, 0);
  tap(popup->getChildByName("OK"));
  EXPECT_EQ(resetEvents, 1);
  // The entry is gone and not set back to 1; the next launch writes it anew.
  EXPECT_FALSE(rt::records("FixturePLFNC").has("unlockedLevels"));
}

}  // namespace
}  // namespace pltest

namespace pltest {
namespace {

// Looks for the path among the sounds the mixer is playing at this moment. A sound that has ended
// no longer counts, so the tests must ask soon after the drop.
bool playing(const std::string& path) {
  for (const auto& ch : rt::SoundMixer::get().playing())
    if (ch->path() == path) return true;
  return false;
}

TEST_F(PlTest, ADraggedKeyOpensAGapWhereItWillLand) {
  launch("FNC");
  openLevel(1);
  for (const char* k : {"up1", "right1", "down1"}) tap(game->key(k));
  const double home0 = slot(0)->y(), home1 = slot(1)->y(), home2 = slot(2)->y();
  auto* key = game->key("left1");
  const rt::Point from = centre(key);
  // Read before the drag begins, because the slots move as soon as the gap opens.
  const rt::Point to = beforeSlot(1);
  runtime.stage().pointerMove(from.x, from.y);
  runtime.stage().pointerDown(from.x, from.y);
  // The drag is made by hand, in five steps and without the release, so that the slots can be
  // looked at while the key is still held.
  for (int i = 1; i <= 5; ++i)
    runtime.stage().pointerMove(from.x + (to.x - from.x) * i / 5, from.y + (to.y - from.y) * i / 5);
  // The block above the gap keeps its place; those from the landing slot on move down.
  EXPECT_EQ(slot(0)->y(), home0);
  EXPECT_GT(slot(1)->y(), home1);
  EXPECT_GT(slot(2)->y(), home2);
  runtime.stage().pointerUp(to.x, to.y);
  EXPECT_EQ(program(), "up left right down");
  EXPECT_EQ(slot(1)->y(), home1) << "the gap closes with the drop";
}

TEST_F(PlTest, TheDropSoundPlaysForEveryTapButNotForARefusedDrop) {
  launch("FNC");
  openLevel(1);
  while (game->programStrip().freeSlots() > 1) tap(game->key("right1"));
  // Lets the sounds of the filling taps run out, so that the one found below belongs to the loop
  // key.
  settle(500);
  tap(game->key("loop1"));  // one slot left: nothing placed, the sound all the same
  settle(1);
  EXPECT_TRUE(playing("firetrucksounds/drop to main.mp3"));
  EXPECT_EQ(game->programStrip().freeSlots(), 1);
  // The tap's sound has to be over before the drop, or it would be taken for a sound of the
  // refused drop.
  settle(500);
  dragKeyTo("loop1", beforeSlot(0));  // no room for a loop: no sound
  settle(1);
  EXPECT_FALSE(playing("firetrucksounds/drop to main.mp3"));
  EXPECT_EQ(game->programStrip().freeSlots(), 1);
}

}  // namespace
}  // namespace pltest
