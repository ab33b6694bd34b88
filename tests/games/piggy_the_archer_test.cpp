// The archery game through its real class, headless: every shipped level won,
// the shot and what it does on an empty cell, and Back while the arrow flies.
#include "games/sequence/PiggyTheArcher.h"
#include "gridaction_fixture.h"

namespace {

using games::PiggyTheArcher;

class ArcherTest : public gridtest::GridGameTest {
 protected:
  [[nodiscard]] PiggyTheArcher& archer() const { return dynamic_cast<PiggyTheArcher&>(*game); }
  void startLevel(int n) {
    launch("PiggyTheArcher");
    openLevel(n);
    skipCards();
  }
};

TEST_F(ArcherTest, EveryShippedLevelIsWonByTheGame) { winEveryLevel("PiggyTheArcher", 15); }

TEST_F(ArcherTest, AShotAtAnEmptyCellGoesOnAtOnceAndAHitBurstsTheFruit) {
  startLevel(1);
  // Level 1: the cursor on row 1, column 2; the target at row 1, column 1.
  tapFaces({"markrBtn", "left", "markrBtn"});
  pressPlay();
  EXPECT_EQ(archer().shooterPart("bow")->currentFrame(), 1);  // the first shot had nothing to hit
  EXPECT_FALSE(archer().shooterPart("pig")->visible());
  ASSERT_TRUE(waitUntil([&] { return archer().shooting(); }, 5000));
  EXPECT_TRUE(archer().shooterPart("pig")->visible());
  EXPECT_NE(archer().shooterPart("bow")->rotation(), 0);  // turned toward the can
  ASSERT_TRUE(waitForDialog(30000, 10));
  EXPECT_EQ(cell(0, 0)->currentFrame(), 1);
  EXPECT_EQ(dialog()->currentFrame(), 2);
  EXPECT_EQ(game->progress().openButtons(0), 2);
}

TEST_F(ArcherTest, BackWhileTheArrowFliesLeavesNothingRunning) {
  startLevel(1);
  advertsMayShow(true);
  tapFaces({"left", "markrBtn"});
  pressPlay();
  rt::MovieClip* arrow = archer().shooterPart("arrow");
  ASSERT_TRUE(waitUntil([&] { return arrow->visible(); }, 5000));
  tap(game->ownBackButton().get());
  const double x = arrow->x();
  settle(1000);  // within the advert pause: no hit, no burst
  EXPECT_EQ(arrow->x(), x);
  EXPECT_EQ(cell(0, 0)->currentLabel(), "green");
  settle(5000);
  EXPECT_FALSE(game->inLevel());
  EXPECT_EQ(events(), (std::vector<std::string>{"Level Started 1", "Back Button Pressed 1"}));
}

TEST_F(ArcherTest, ThreeLossesShowTheHintWhoseGhostsEndTheRun) {
  startLevel(1);
  for (int i = 0; i < 3; ++i) {
    pressPlay();  // an empty strip is lost at once
    ASSERT_TRUE(waitForDialog(3000, 10));
    tap(dialogButton("btnnxt"));
    settle(1);
  }
  EXPECT_EQ(count("Level Failed 1"), 3);
  ASSERT_TRUE(part("hint")->visible());
  tap(part("hint"));
  EXPECT_EQ(faces()[0], "h_left");
  EXPECT_EQ(faces()[1], "h_w");
  tap(keyFor("left"));  // a tap replaces the first ghost
  EXPECT_EQ(faces()[0], "left");
  pressPlay();
  ASSERT_TRUE(waitForDialog(30000, 10));
  EXPECT_EQ(dialog()->currentFrame(), 1);  // the run ended at the ghost
  EXPECT_EQ(count("Hint Pressed 1"), 1);
}

}  // namespace
