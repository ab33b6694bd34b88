// A child's session with the fixture game, through the pointer only: pick a
// level, tap and drag keys, run and win, find the next level open in the
// record; lose and retry with the program kept; then reset the progress.
#include "FrameFixture.h"

namespace {

class EndToEnd : public frametest::FrameTest {};

TEST_F(EndToEnd, PlayWinLoseRetryAndReset) {
  launchWalker();
  // Level 1: start 1,2 with a goal item on 1,3. "right" by a tap, "w" dragged onto slot 2.
  tap(levelButton(1));
  ASSERT_TRUE(game->inLevel());
  EXPECT_FALSE(home->visible());
  EXPECT_TRUE(game->ownBackButton()->visible());
  tap(keyOf("right"));
  dragTo(keyOf("w"), centre(game->strip()[1]));
  EXPECT_EQ(faces()[0], "right");
  EXPECT_EQ(faces()[1], "w");
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  ASSERT_EQ(dialog()->currentFrame(), 2);
  EXPECT_EQ(cell(1, 3)->currentFrame(), 4);  // the goal item is done
  EXPECT_NE(recordJson("FixtureWalker").find(R"("unlockedLevels":[2,0,0])"), std::string::npos);

  // Level 2 by Next: a wrong program loses, the retry keeps it to be mended.
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(game->level(), 1);
  tap(keyOf("right"));
  tap(keyOf("right"));
  tap(keyOf("w"));
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  ASSERT_EQ(dialog()->currentFrame(), 1);
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(faces()[2], "w");
  dragTo(keyOf("right"), centre(game->strip()[2]));  // the third command becomes a step
  tap(keyOf("w"));
  const std::vector<std::string> program = faces();
  EXPECT_EQ((std::vector<std::string>(program.begin(), program.begin() + 4)),
            (std::vector<std::string>{"right", "right", "right", "w"}));
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  ASSERT_EQ(dialog()->currentFrame(), 2);

  // Back on the selection screen levels 1 to 3 are open, and stay so at the next launch.
  tap(dialogButton("replaybtn"));
  tap(game->ownBackButton().get());
  EXPECT_EQ(levelButton(3)->currentFrame(), 1);
  EXPECT_EQ(levelButton(4)->currentFrame(), 2);
  game->removeAllStuff();
  runtime.stage().removeChild(art.get());
  launchWalker();
  EXPECT_EQ(levelButton(3)->currentFrame(), 1);

  // Reset: asked, confirmed, cleared; the shell is told to take the child back.
  tap(part("resetGame"));
  tap(part("resetPopup")->getChildByName("Okbtn"));
  tap(part("resetPopup")->getChildByName("OK"));
  EXPECT_EQ(resetEvents, 1);
  EXPECT_EQ(recordJson("FixtureWalker"), "{}");
  game->removeAllStuff();
  runtime.stage().removeChild(art.get());
  launchWalker();
  EXPECT_EQ(levelButton(1)->currentFrame(), 1);
  EXPECT_EQ(levelButton(2)->currentFrame(), 2);
  EXPECT_EQ(events(), (std::vector<std::string>{"Level Started 1", "Level Copmpleted 1", "Level Started 2",
                                                "Level Failed 2", "Level Started 2", "Level Copmpleted 2",
                                                "Level Started 2", "Back Button Pressed 2"}));
  EXPECT_EQ(logs.count("the art has no"), 0);
}

}  // namespace
