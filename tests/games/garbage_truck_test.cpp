// The garbage truck game: its shipped levels won through the real game
// class, the moves' timings and sounds (kept as the game has them: 1 s
// bounce then 500 ms, 501 ms for a blocked move), the collecting, the dump
// that opens only after the last can, and Back mid-move.
#include "games/sequence/GarbageTruck.h"
#include "push_and_truck_fixture.h"

namespace {

using games::GarbageTruck;
using State = frames::SequenceGame::LevelState;

const std::string kEngine = "CommonSounds/fire truck movement.mp3";

class TruckTest : public seqgames::NamedGameTest {
 protected:
  TruckTest() : NamedGameTest("GarbageTruck") {}
  void openAllLevels() const { NamedGameTest::openAllLevels(45); }
  GarbageTruck& truck() { return dynamic_cast<GarbageTruck&>(*game); }
};

TEST_F(TruckTest, EveryLevelIsWonThroughTheGameWithinTheStrip) {
  allowAdverts(false);
  openAllLevels();
  launch();
  winEveryLevel(45);
  if (HasFatalFailure()) return;
  // The levels the game has always had, and the dump of level 4 in a comment.
  EXPECT_EQ(game->levels()[0].playerpos, (frames::Cell{1, 2}));
  EXPECT_EQ(game->levels()[0].stars, (std::vector<frames::Cell>{{1, 3}}));
  EXPECT_EQ(game->levels()[15].spikes, (std::vector<frames::Cell>{{2, 2}}));
  EXPECT_EQ(game->levels()[17].spikes.size(), 3u);
  EXPECT_TRUE(game->levels()[3].stairs.empty());
  for (int n = 1; n <= 30; ++n) EXPECT_TRUE(game->levels()[n - 1].stairs.empty()) << n;
  EXPECT_FALSE(game->levels()[30].stairs.empty());
}

// Level 1 starts on (1,2): left, up, up into the top edge, down. A move
// bounces for 1 s and waits 500 ms, a blocked move waits 501 ms (both kept
// as the game has them) and leaves the truck's place, frame and facing; up
// and down keep the truck facing left after a move left.
TEST_F(TruckTest, MovesAndTheirWaits) {
  openAllLevels();
  launch();
  openLevel(1);
  auto* t = character();
  const double t0 = run({"left", "up", "up", "down"});
  EXPECT_EQ(t->currentFrame(), 2);
  EXPECT_LT(t->scaleX(), 0);
  EXPECT_GE(waitUntil([&] { return rt::now() - t0 >= 3010; }), 0);  // into the blocked move
  EXPECT_DOUBLE_EQ(t->y(), cell(0, 1)->y());
  EXPECT_DOUBLE_EQ(t->x(), cell(0, 1)->x());
  EXPECT_GE(waitUntil([] { return isPlaying("CommonSounds/down_v3.mp3"); }), 0);
  EXPECT_NEAR(rt::now() - t0, 3501, 10);
  EXPECT_EQ(t->currentFrame(), 2);
  EXPECT_LT(t->scaleX(), 0);
  game->backBtnPress();
}

// On level 1 the truck collects the can it stands beside after one move.
TEST_F(TruckTest, CollectingEmptiesTheCanAtOnceAndWins) {
  launch();
  openLevel(1);
  skipCards();
  auto* t = character();
  const double t0 = run({"right", "w", "w"});
  EXPECT_GE(waitUntil([&] { return t->currentFrame() == 3; }), 0);
  EXPECT_NEAR(rt::now() - t0, 1500, 30);
  EXPECT_EQ(cell(1, 3)->currentFrame(), 4);
  EXPECT_EQ(game->board().taken, 1);
  EXPECT_GE(waitUntil([] { return isPlaying("CommonSounds/garbage1.mp3"); }, 20), 0);
  auto* bucket = dynamic_cast<rt::MovieClip*>(t->getChildByName("fillBucket"));
  ASSERT_TRUE(bucket);
  const double bucketEnd = waitUntil([&] { return t->currentFrame() == 1; });
  EXPECT_GE(bucketEnd, 0);
  const double ended = rt::now();
  // The second action only speaks and waits 200 ms; then the judgement.
  EXPECT_GE(waitUntil([&] { return game->state() != State::Running; }), 0);
  EXPECT_NEAR(rt::now() - ended, 400, 40);
  EXPECT_EQ(game->board().taken, 1);
  EXPECT_EQ(events().back(), "Level Copmpleted 1");
}

// A level with a dump: the lid opens only once every can is collected, at
// the step after the last collection or just before the judgement; a run
// that ends off the dump fails with the lid open.
TEST_F(TruckTest, TheDumpOpensOnlyAfterTheLastCan) {
  openAllLevels();
  launch();
  int n = 31;
  const frames::SequenceLevel* lv = nullptr;
  for (; n <= 45; ++n) {
    lv = &game->levels()[n - 1];
    if (lv->stars.size() == 1 && !lv->stairs.empty()) break;
  }
  ASSERT_LE(n, 45);
  const auto program = frames::solveLevel(*lv, game->model(), 10);
  ASSERT_TRUE(program);
  openLevel(n);
  auto* lid = truck().dumpLid(lv->stairs.front());
  ASSERT_TRUE(lid);
  EXPECT_EQ(lid->currentFrame(), GarbageTruck::kDumpClosed);
  // The winning program up to its collection, without the drive to the dump.
  std::vector<std::string> upToCan;
  for (const auto& w : *program) {
    upToCan.push_back(w);
    if (w == "w") break;
  }
  const bool endsOnDump = upToCan.size() == program->size();
  tapProgram(upToCan);
  pressPlay();
  EXPECT_EQ(lid->currentFrame(), GarbageTruck::kDumpClosed);
  ASSERT_TRUE(waitForDialog(60000));
  EXPECT_EQ(lid->currentFrame(), GarbageTruck::kDumpOpen);  // opened before the judgement
  EXPECT_EQ(dialog()->currentFrame(), endsOnDump ? 2 : 1);
  if (endsOnDump) return;
  EXPECT_EQ(events().back(), "Level Failed " + std::to_string(n));
  // Play Again draws the board anew: the lid is closed again.
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(truck().dumpLid(lv->stairs.front())->currentFrame(), GarbageTruck::kDumpClosed);
}

// Back mid-move, with or without the advert pause: nothing runs after it.
TEST_F(TruckTest, BackMidMoveLeavesNothingRunning) {
  for (bool adverts : {false, true}) {
    SCOPED_TRACE(adverts ? "adverts allowed" : "no adverts");
    allowAdverts(adverts);
    reports.clear();
    launch();
    openLevel(1);
    skipCards();
    run({"right", "w"});
    settle(400);
    game->backBtnPress();
    const size_t before = events().size();
    settle(6000);
    EXPECT_FALSE(game->inLevel());
    EXPECT_EQ(events().size(), before);
    EXPECT_EQ(events().back(), "Back Button Pressed 1");
    EXPECT_EQ(game->mainClip()->currentFrame(), 1);
    EXPECT_FALSE(isPlaying("CommonSounds/garbage1.mp3"));
    game->removeAllStuff();
  }
}

// The truck's clicks play over what plays: two quick taps sound twice at
// once, a drop on the strip clicks twice, a placed key let go where it was
// is silent.
TEST_F(TruckTest, ClicksPlayOverWhatPlays) {
  const std::string click = "CommonSounds/rightleftbutton_v2.mp3";
  openAllLevels();
  launch();
  openLevel(1);
  auto clicks = [&] {
    settle(1);  // the sounds started are on
    return playingCount(click);
  };
  tap(keyOf("right"));
  tap(keyOf("w"));
  EXPECT_EQ(clicks(), 2);
  settle(2000);
  dragTo(keyOf("w"), centre(game->strip()[2]));
  EXPECT_EQ(clicks(), 2);
  settle(2000);
  dragBy(game->strip()[0], 2, 0);
  EXPECT_EQ(clicks(), 0);
  EXPECT_EQ(faces()[0], "right");
}

// "Show Tutorial" on a level whose cards are done shows at its start and
// hides at the play press.
TEST_F(TruckTest, ShowTutorialHidesAtThePlayPress) {
  openAllLevels();
  launch();
  openLevel(1);
  auto* showTut = part("shwTut");
  ASSERT_TRUE(showTut);
  EXPECT_TRUE(showTut->visible());
  tapProgram({"right"});
  pressPlay();
  EXPECT_FALSE(showTut->visible());
}

TEST_F(TruckTest, LevelOneCardsInSpanish) {
  launch("es");
  openLevel(1);
  ASSERT_TRUE(overlayShown());
  auto* pictures = dynamic_cast<rt::MovieClip*>(part("covertut")->getChildByName("animTUT"));
  EXPECT_EQ(pictures->currentFrame(), 2);
  tap(part("covertut"));
  EXPECT_EQ(pictures->currentFrame(), 3);
  tap(part("covertut"));
  EXPECT_FALSE(overlayShown());
  EXPECT_EQ(logs.count("is missing"), 0);
}

}  // namespace
