// The program-list truck game on small boards of the tests' own: the dump
// opens at the action that collects the last garbage (while the bucket still
// moves) and the run must then end on it; only a level's first dump counts;
// Play Again puts the garbage and the closed dump back; the truck's sounds;
// and the progress record it shares with the balloon game.
#include <filesystem>

#include "games/common/GarbageStreet.h"
#include "platform/Renderer.h"
#include "pl_fixture.h"
#include "support/LayoutShots.h"

namespace pltest {
namespace {

using games::street::kLidClosed;
using games::street::kLidOpen;

class Gt1Test : public ProgramListTest<games::GarbageTruck1> {
 protected:
  Gt1Test() : ProgramListTest("GarbageTruck1", "gt1-tmp") {}

  // FNC level 1 (the file's level 46) becomes `lv`, and starts.
  void play(frames::ProgramLevel lv) {
    launch("FNC");
    game->useLevel(45, std::move(lv));
    open(1);
  }
  [[nodiscard]] int lid(frames::Cell c) const {
    auto* l = games::street::lidOf(game->cell(c));
    return l ? l->currentFrame() : 0;
  }
  [[nodiscard]] rt::MovieClip* bucket() const {
    return dynamic_cast<rt::MovieClip*>(game->character()->getChildByName("fillBucket"));
  }
};

frames::ProgramLevel streetLevel(frames::Cell start, std::vector<frames::Cell> garbage, std::vector<frames::Cell> dumps = {}) {
  frames::ProgramLevel lv;
  lv.playerpos = start;
  lv.stars = std::move(garbage);
  lv.stairs = std::move(dumps);
  return lv;
}

TEST_F(Gt1Test, TheDumpOpensAtTheLastCollectionWhileTheBucketStillMoves) {
  // Garbage at (1,1) and (1,3), the dump at (1,5); the truck starts at (1,0).
  play(streetLevel({1, 0}, {{1, 1}, {1, 3}}, {{1, 5}}));
  EXPECT_EQ(lid({1, 5}), kLidClosed);
  game->place(program("right_w_right_right_w_right_right"));
  tap(game->screenPart("btnStart"));
  // The first collection leaves the dump closed.
  ASSERT_GE(waitUntil([&] { return game->board().taken == 1; }, 10000), 0);
  EXPECT_EQ(game->cell({1, 1})->currentFrame(), games::street::kEmptied);
  EXPECT_EQ(lid({1, 5}), kLidClosed);
  // The second opens it at once, with the bucket's animation under way.
  ASSERT_GE(waitUntil([&] { return game->board().taken == 2; }, 10000), 0);
  settle(1);
  EXPECT_EQ(lid({1, 5}), kLidOpen);
  ASSERT_TRUE(bucket());
  EXPECT_EQ(game->character()->currentFrame(), 3);
  EXPECT_LT(bucket()->currentFrame(), bucket()->totalFrames());
  // The picture of that moment, to be looked at.
  const auto shots = std::filesystem::path(CG_TEST_BINARY_DIR) / "shots" / "games";
  std::filesystem::create_directories(shots);
  rt::Renderer renderer(runtime.stagePtr());
  renderer.draw();
  EXPECT_TRUE(renderer.savePng((shots / "gt1_dump_opens.png").string()));
  cgtest::expectLaidOut(runtime.stage(), (shots / "gt1_dump_opens.png").string());
  ASSERT_GE(waitUntil([&] { return game->state() == State::Dialog; }, 30000), 0);
  EXPECT_EQ(dialogText(), "Level Cleared");
  EXPECT_EQ(game->board().at, (frames::Cell{1, 5}));
}

TEST_F(Gt1Test, TheRunIsJudgedOnTheGarbageAndTheDump) {
  struct Case {
    const char* what;
    frames::ProgramLevel level;
    std::string program;
    bool won;
  };
  const frames::ProgramLevel withDump = streetLevel({1, 0}, {{1, 1}, {1, 3}}, {{1, 5}});
  const Case cases[] = {
      {"all collected, ending on the dump", withDump, "right_w_right_right_w_right_right", true},
      {"all collected, ending beside the dump", withDump, "right_w_right_right_w_right", false},
      {"on the dump with garbage left", withDump, "right_w_right_right_right_right", false},
      {"driving over garbage collects nothing", withDump, "right_right_right_right_right", false},
      {"no dump: all collected wins wherever the truck ends", streetLevel({1, 0}, {{1, 1}, {1, 3}}),
       "right_w_right_right_w_down", true},
      {"an empty program", withDump, "", false},
      // Only the first dump counts; a second one only looks like a dump.
      {"ending on the second dump", streetLevel({1, 0}, {{1, 1}}, {{1, 3}, {2, 1}}), "right_w_down", false},
      {"ending on the first dump", streetLevel({1, 0}, {{1, 1}}, {{1, 3}, {2, 1}}), "right_w_right_right", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    play(c.level);
    ASSERT_TRUE(run(c.program.empty() ? frames::ProgramSolution{} : program(c.program)));
    EXPECT_EQ(dialogText(), c.won ? "Level Cleared" : "Play Again");
    if (c.level.stairs.size() > 1) {
      EXPECT_EQ(lid(c.level.stairs[1]), kLidClosed) << "a second dump never opens";
    }
  }
}

TEST_F(Gt1Test, PlayAgainPutsTheGarbageAndTheClosedDumpBack) {
  play(streetLevel({1, 0}, {{1, 1}, {1, 3}}, {{1, 5}}));
  ASSERT_TRUE(run(program("right_w_right_right_w")));
  EXPECT_EQ(lid({1, 5}), kLidOpen);
  EXPECT_EQ(dialogText(), "Play Again") << "collected all but ended off the dump";
  tap(game->screenPart("godialog")->getChildByName("btnnxt"));
  ASSERT_EQ(game->state(), State::Editing);
  EXPECT_EQ(game->cell({1, 1})->currentFrame(), games::street::kGarbage);
  EXPECT_EQ(game->cell({1, 3})->currentFrame(), games::street::kGarbage);
  EXPECT_EQ(lid({1, 5}), kLidClosed);
  EXPECT_EQ(game->programStrip().size(), 5);
  // The next run opens the dump again once it has collected both.
  ASSERT_TRUE(run(program("right_w_right_right_w_right_right")));
  EXPECT_EQ(dialogText(), "Level Cleared");
}

TEST_F(Gt1Test, TheTrucksMovesCollectingAndWaitsSoundAsTheTruckDoes) {
  frames::ProgramLevel lv = streetLevel({0, 0}, {{0, 1}});
  lv.spikes = {{1, 0}};  // a house below the start
  play(lv);
  rt::SoundMixer::get().stopAll();
  game->place(program("down_up_right_w"));
  tap(game->screenPart("btnStart"));
  settle(1);
  EXPECT_TRUE(playing("firetrucksounds/drop to main.mp3"));
  EXPECT_TRUE(playing("CommonSounds/down_v3.mp3"));
  // The house stops the move: the truck stays and the next block comes
  // 500.6 ms after the first began.
  const double t0 = rt::now();
  ASSERT_GE(waitUntil([&] { return playing("CommonSounds/up_v3.mp3"); }, 2000), 0);
  EXPECT_NEAR(rt::now() - t0, 500.6, 5);
  EXPECT_EQ(game->board().at, (frames::Cell{0, 0}));
  ASSERT_GE(waitUntil([&] { return playing("CommonSounds/right_v3.mp3"); }, 3000), 0);
  settle(1);
  EXPECT_TRUE(playing(games::street::kEngine));
  EXPECT_EQ(game->character()->currentFrame(), 2);
  ASSERT_GE(waitUntil([&] { return playing(games::street::kCollectVoice); }, 3000), 0);
  settle(1);
  EXPECT_TRUE(playing(games::street::kCollected));
  ASSERT_GE(waitUntil([&] { return game->state() == State::Dialog; }, 10000), 0);
  EXPECT_EQ(dialogText(), "Level Cleared");
}

// The 45 debugging levels stand on three screens, also once the level file
// has arrived and the screen is shown again.
TEST_F(Gt1Test, TheDebuggingBandKeepsItsThreeScreensWhenTheLevelFileArrives) {
  openAll("DEB", 31);
  launch("DEB");
  ASSERT_EQ(game->selectionPages().size(), 3u);
  ASSERT_TRUE(game->levelList());
  for (int page = 0; page < 3; ++page) {
    auto* button = dynamic_cast<rt::MovieClip*>(game->selectionPages()[page]->getChildByName("lvl1"));
    ASSERT_TRUE(button) << page;
    EXPECT_EQ(button->currentFrame(), 1) << page;
  }
  rt::MovieClip* third = game->selectionPages()[2];
  game->levelList()->scrollTo(0, third->y() - third->height() / 2);
  settle(100);
  tap(third->getChildByName("lvl1"));
  EXPECT_TRUE(game->inLevel());
  EXPECT_EQ(game->level(), 31);
}

// GarbageTruck1 and PopTheBalloons1 keep one progress per category code in
// the record "GarbageTruck1" + code: a level won in one is open in the other.
TEST_F(Gt1Test, ProgressIsSharedWithTheBalloonGame) {
  openAll("LOOP", 4);
  launch("LOOP");
  EXPECT_EQ(game->progress().recordName(), "GarbageTruck1LOOP");
  game->useLevel(63, streetLevel({0, 0}, {{0, 1}}));
  open(4);
  ASSERT_TRUE(run(program("right_w")));
  EXPECT_EQ(dialogText(), "Level Cleared");
  EXPECT_EQ(rt::records("GarbageTruck1LOOP").getNumber("unlockedLevels", 0), 5);
  auto balloons = launchOther<games::PopTheBalloons1>("PopTheBalloons1", "LOOP");
  ASSERT_TRUE(balloons);
  EXPECT_EQ(balloons->progress().recordName(), "GarbageTruck1LOOP");
  EXPECT_EQ(balloons->levelButton(5)->currentFrame(), 1) << "open in the balloon game";
  EXPECT_EQ(balloons->levelButton(6)->currentFrame(), 2);
  balloons->removeAllStuff();
}

}  // namespace
}  // namespace pltest
