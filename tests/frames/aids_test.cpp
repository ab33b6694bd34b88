// Tutorial cards and the hint.
#include "FrameFixture.h"

namespace {

using frametest::FrameTest;

class Cards : public FrameTest {
 protected:
  rt::MovieClip* overlay() const { return part("covertut"); }
  int picture() const { return dynamic_cast<rt::MovieClip*>(overlay()->getChildByName("animTUT"))->currentFrame(); }
  std::string cardText() const { return dynamic_cast<rt::TextField*>(overlay()->getChildByName("txt"))->text(); }
  rt::MovieClip* showTutorial() const { return part("shwTut"); }
};

TEST_F(Cards, ShownOnceOnePerPressThenOfferedByShowTutorial) {
  launchTurner();
  openLevel(1);
  ASSERT_TRUE(overlay()->visible());
  EXPECT_EQ(picture(), 2);
  EXPECT_EQ(cardText(), texts->at("Use Up key to move character one step ahead"));
  EXPECT_EQ(dynamic_cast<rt::TextField*>(overlay()->findPath("skip/txt"))->text(), "Skip");
  // Each press on "Skip" shows exactly the next card.
  tap(overlay()->getChildByName("skip"));
  EXPECT_EQ(picture(), 3);
  tap(overlay()->getChildByName("skip"));
  EXPECT_EQ(picture(), 4);
  EXPECT_TRUE(overlay()->visible());
  EXPECT_FALSE(game->progress().tutorialDone(0));
  tap(overlay());
  EXPECT_FALSE(overlay()->visible());
  EXPECT_TRUE(game->progress().tutorialDone(0));
  EXPECT_NE(recordJson("FixtureTurner").find(R"("Tutorials":[true])"), std::string::npos);
  EXPECT_FALSE(showTutorial()->visible());
  // A retry or reset of the level offers "Show Tutorial" at the top right instead.
  tap(part("btnReset"));
  EXPECT_FALSE(overlay()->visible());
  ASSERT_TRUE(showTutorial()->visible());
  EXPECT_NEAR(showTutorial()->height(), 0.05 * 720, 1e-6);
  EXPECT_NEAR(showTutorial()->x(), 1280 - showTutorial()->width() / 2, 1e-6);
  // Any key release hides it, a tap and a drag alike.
  tap(keyOf("up"));
  EXPECT_FALSE(showTutorial()->visible());
  tap(part("btnReset"));
  ASSERT_TRUE(showTutorial()->visible());
  tap(showTutorial());  // replays all three from the first
  EXPECT_FALSE(showTutorial()->visible());
  EXPECT_EQ(picture(), 2);
  tap(overlay());
  tap(overlay());
  tap(overlay());
  EXPECT_FALSE(overlay()->visible());
  EXPECT_FALSE(showTutorial()->visible());  // not again before the next set-up
  // The play press on a level with cards shows none.
  tapProgram({"up", "up"});
  pressPlay();
  EXPECT_FALSE(overlay()->visible());
  ASSERT_TRUE(waitForDialog());
}

TEST_F(Cards, LeavingOnTheSecondCardLeavesTheLevelUnseen) {
  launchTurner();
  openLevel(1);
  tap(overlay());
  EXPECT_EQ(picture(), 3);
  tap(game->ownBackButton().get());  // the back button stays usable over the cards
  EXPECT_FALSE(game->inLevel());
  EXPECT_FALSE(game->progress().tutorialDone(0));
  openLevel(1);
  EXPECT_TRUE(overlay()->visible());
  EXPECT_EQ(picture(), 2);
}

TEST_F(Cards, ALevelWithoutCardsShowsNeitherCardsNorTheButton) {
  rt::records("FixtureTurner").set("unlockedLevels", rt::Value::List{3, 0, 0});
  rt::records("FixtureTurner").set("curSelction", 0);
  launchTurner();
  openLevel(2);
  EXPECT_FALSE(overlay()->visible());
  EXPECT_FALSE(showTutorial()->visible());
  EXPECT_TRUE(game->progress().Tutorials.empty());
}

class Hint : public FrameTest {
 protected:
  rt::MovieClip* hint() const { return part("hint"); }
  void lose() {
    tapProgram({"up"});
    pressPlay();
    ASSERT_TRUE(waitForDialog());
    ASSERT_EQ(dialog()->currentFrame(), 1);
    tap(dialogButton("btnnxt"));
    tap(part("btnReset"));
  }
};

TEST_F(Hint, ShowsAfterThreeLossesAndWritesTheAnswerAsGhosts) {
  launchWalker();
  openLevel(1);
  EXPECT_FALSE(hint()->visible());
  lose();
  lose();
  EXPECT_FALSE(hint()->visible());
  lose();
  ASSERT_TRUE(hint()->visible());
  EXPECT_NEAR(hint()->x(), 0.93 * 1280, 1e-6);
  EXPECT_NEAR(hint()->y(), 0.15 * 720, 1e-6);
  tapProgram({"left", "left", "left"});
  tap(hint());
  EXPECT_FALSE(hint()->visible());
  EXPECT_EQ(game->hintCount(), 3);
  EXPECT_EQ(faces(), (std::vector<std::string>{"h_right", "h_w", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(events().back(), "Hint Pressed 1");
  auto* hand = part("tapHand");
  EXPECT_TRUE(hand->visible());
  EXPECT_NEAR(hand->height(), 0.2 * 720, 1e-6);
  // Taps replace the ghosts from the start of the strip; a run ends at the first ghost.
  tap(keyOf("right"));
  EXPECT_EQ(faces()[0], "right");
  EXPECT_EQ(faces()[1], "h_w");
  EXPECT_LT(hand->x(), 0);  // a key press parks the hand
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 1);  // stopped before the ghost "w"
  tap(dialogButton("btnnxt"));
  tap(keyOf("w"));
  EXPECT_EQ(faces()[1], "w");
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 2);
}

TEST_F(Hint, BackSetsTheCountBackAndLossesCountAcrossLevels) {
  rt::records("FixtureWalker").set("unlockedLevels", rt::Value::List{3, 0, 0});
  rt::records("FixtureWalker").set("curSelction", 0);
  launchWalker();
  openLevel(1);
  lose();
  lose();
  tap(game->ownBackButton().get());
  EXPECT_EQ(game->hintCount(), 3);
  openLevel(1);
  lose();
  lose();
  // A win leaves the count; the next level's first loss shows the hint.
  tap(part("btnReset"));
  tapProgram({"right", "w"});
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(game->hintCount(), 1);
  EXPECT_FALSE(hint()->visible());
  lose();
  EXPECT_TRUE(hint()->visible());
  // Losses beyond the third without the hint keep it showing.
  lose();
  EXPECT_TRUE(hint()->visible());
}

TEST_F(Hint, AGhostRunIsSkippedWhereTheGameSaysSo) {
  frames::SequenceValues v = frametest::walkerValues();
  v.ghostInRun = frames::GhostInRun::Skipped;
  launch("FixtureWalker", v);
  openLevel(1);
  game->setHintCount(0);
  tap(part("btnReset"));
  tap(hint());
  tap(keyOf("right"));
  pressPlay();  // "right", then the ghost "w" is passed over
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(game->goalsTaken(), 0);
}

}  // namespace
