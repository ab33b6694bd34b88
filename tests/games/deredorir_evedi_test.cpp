// The little-town game through its real class, headless: every shipped level
// won, the verdict on the built picture, the build at the builder's frame 29,
// the grow-in of the target picture, and Back in the middle of a build.
#include "games/sequence/DeredorirEvedi.h"
#include "gridaction_fixture.h"

namespace {

using games::DeredorirEvedi;

class TownTest : public gridtest::GridGameTest {
 protected:
  [[nodiscard]] DeredorirEvedi& town() const { return dynamic_cast<DeredorirEvedi&>(*game); }
  [[nodiscard]] static std::string shown(rt::MovieClip* cell) { return cell->currentLabel(); }
  void startLevel(int n) {
    launch("DeredorirEvedi");
    openLevel(n);
    skipCards();
    settle(DeredorirEvedi::kGrowInMs + 100);
  }
  // Waits until `done` holds (within `limit` ms); false when it never does.
  bool until(const std::function<bool()>& done, double limit) { return waitUntil(done, limit) >= 0; }
  void retry() {
    tap(dialogButton("btnnxt"));
    settle(1);
    tap(part("btnReset"));  // the reset key empties the kept program
    settle(1);
  }
};

TEST_F(TownTest, EveryShippedLevelIsWonByTheGame) { winEveryLevel("DeredorirEvedi", 15); }

TEST_F(TownTest, TheVerdictWantsTheTargetPictureAndGrassElsewhere) {
  startLevel(1);
  // Level 1: the builder on row 1, column 1; a tree wanted at row 1, column 2.
  EXPECT_EQ(shown(town().targetCellAt(0, 1)), "tree");
  EXPECT_EQ(shown(cell(0, 1)), "grass");
  struct Case {
    std::vector<std::string> program;
    bool wins;
    std::string atStart, wanted;  // what the start cell and the tree's cell show after the run
  } cases[] = {
      {{"tree"}, false, "tree", "grass"},                            // built on the start cell instead
      {{"right", "tree", "down", "house"}, false, "grass", "tree"},  // one piece more than the picture
      {{"right", "water"}, false, "grass", "water"},                 // the wrong kind
      {{"right", "house", "tree"}, true, "grass", "tree"},           // built twice: the later piece counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.program));
    tapFaces(c.program);
    pressPlay();
    ASSERT_TRUE(waitForDialog(60000, 10));
    EXPECT_EQ(shown(cell(0, 0)), c.atStart);
    EXPECT_EQ(shown(cell(0, 1)), c.wanted);
    EXPECT_EQ(dialog()->currentFrame(), c.wins ? 2 : 1);
    EXPECT_EQ(character()->currentFrame(), c.wins ? DeredorirEvedi::kCheer : DeredorirEvedi::kIdle);
    if (!c.wins) retry();
  }
  EXPECT_EQ(count("Level Failed 1"), 3);
  EXPECT_EQ(count("Level Copmpleted 1"), 1);
  EXPECT_EQ(game->progress().openButtons(0), 2);
}

TEST_F(TownTest, MovesTakeTheirTimeAndAPieceIsBuiltAtTheBuildersFrame29) {
  startLevel(1);
  tapFaces({"up", "right", "tree", "down"});
  const double x0 = cell(0, 0)->x(), x1 = cell(0, 1)->x(), y1 = cell(1, 1)->y();
  pressPlay();
  // Off the field: the builder stays on its frame for 400 ms.
  settle(350);
  EXPECT_EQ(character()->x(), x0);
  EXPECT_EQ(character()->currentFrame(), DeredorirEvedi::kIdle);
  settle(550);  // half-way through the 1 s walk to the right
  EXPECT_EQ(character()->currentFrame(), DeredorirEvedi::kWalkSideways);
  EXPECT_GT(character()->x(), x0);
  EXPECT_LT(character()->x(), x1);
  ASSERT_TRUE(until([&] { return character()->currentFrame() == DeredorirEvedi::kBuild; }, 1000));
  EXPECT_EQ(character()->x(), x1);
  auto* eat = dynamic_cast<rt::MovieClip*>(character()->getChildByName("eat"));
  ASSERT_TRUE(eat);
  ASSERT_TRUE(until([&] { return eat->currentFrame() >= DeredorirEvedi::kBuildFrame - 1; }, 3000));
  EXPECT_EQ(shown(cell(0, 1)), "grass");
  ASSERT_TRUE(until([&] { return shown(cell(0, 1)) == "tree"; }, 500));
  settle(500);  // the next step waits 600 ms after the piece
  EXPECT_EQ(character()->currentFrame(), DeredorirEvedi::kBuild);
  ASSERT_TRUE(until([&] { return character()->currentFrame() == DeredorirEvedi::kWalkUpDown; }, 500));
  settle(1000);  // half-way down: a move up or down takes 2 s
  EXPECT_LT(character()->y(), y1);
  ASSERT_TRUE(waitForDialog(6000, 10));  // after the victory animation
}

TEST_F(TownTest, TheTargetGrowsInOnAFreshStartOnlyAndAlwaysToFullSize) {
  launch("DeredorirEvedi");
  openLevel(1);
  skipCards();
  rt::MovieClip* target = town().boardPart("grid1");
  rt::MovieClip* play = town().boardPart("grid");
  const double full = 1;
  EXPECT_FALSE(play->visible());
  settle(500);
  EXPECT_GT(target->scaleX(), 0);
  EXPECT_LT(target->scaleX(), full);
  tap(part("btnReset"));  // a new start during the grow-in grows from nothing again
  settle(1);
  EXPECT_EQ(target->scaleX(), 0);
  settle(DeredorirEvedi::kGrowInMs + 50);
  EXPECT_DOUBLE_EQ(target->scaleX(), full);
  EXPECT_TRUE(play->visible());
  // Play Again keeps the program and skips the grow-in; the board starts bare.
  tapFaces({"right", "water"});
  pressPlay();
  ASSERT_TRUE(waitForDialog(30000, 10));
  tap(dialogButton("btnnxt"));
  settle(1);
  EXPECT_EQ(faces()[0], "right");
  EXPECT_DOUBLE_EQ(target->scaleX(), full);
  EXPECT_TRUE(play->visible());
  EXPECT_EQ(shown(cell(0, 1)), "grass");
  EXPECT_EQ(shown(town().targetCellAt(0, 1)), "tree");
  EXPECT_EQ(character()->x(), cell(0, 0)->x());
  EXPECT_GT(character()->scaleX(), 0);
  EXPECT_EQ(count("Level Started 1"), 3);
}

TEST_F(TownTest, BackDuringABuildBuildsNothingAndLeavesAtOnce) {
  startLevel(1);
  advertsMayShow(true);  // the town has no advert pause
  tapFaces({"tree", "right"});
  pressPlay();
  ASSERT_TRUE(until([&] { return character()->currentFrame() == DeredorirEvedi::kBuild; }, 1000));
  settle(300);  // well before frame 29
  tap(game->ownBackButton().get());
  EXPECT_FALSE(game->inLevel());
  EXPECT_TRUE(game->levelList());
  settle(5000);
  EXPECT_EQ(events(), (std::vector<std::string>{"Level Started 1", "Back Button Pressed 1"}));
  // Back during the next grow-in still leaves the one after it growing to full size.
  openLevel(1);
  settle(400);
  tap(game->ownBackButton().get());
  openLevel(1);
  settle(DeredorirEvedi::kGrowInMs + 50);
  EXPECT_DOUBLE_EQ(town().boardPart("grid1")->scaleX(), 1);
}

TEST_F(TownTest, OnlyTheTwoExactSizesAreNotched) {
  struct Case {
    double w, h;
    bool notched;
  } cases[] = {{2436, 1125, true}, {563, 1218, true}, {2000, 1000, false}, {1920, 1080, false}};
  for (const Case& c : cases)
    EXPECT_EQ(frames::isNotchedScreen(c.w, c.h, DeredorirEvedi::townValues().layout.notchRule), c.notched)
        << c.w << "x" << c.h;
}

}  // namespace
