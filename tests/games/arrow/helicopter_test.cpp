// HelicopterLanding through the real game class, headless, as a child plays
// it: the tutorial cards of level 1, arrows dragged from the tray and
// tapped away, the run's timing, a crash and its retry, Back during a
// flight, and every offered level of the shipped file won with the
// solver's arrows laid by the pointer.
#include <gtest/gtest.h>

#include "games/arrow/ArrowHarness.h"
#include "games/arrow/HelicopterLanding.h"

namespace arrowtest {
namespace {

class HeliTest : public ArrowHarness {
 protected:
  void SetUp() override {
    ArrowHarness::SetUp();
    start("HelicopterLanding", [](rt::Stage& s) { return std::make_shared<games::HelicopterLanding>(s); });
  }
};

TEST_F(HeliTest, FirstVisitShowsTheCardsOnceAndShowTutorialPlaysThemAgain) {
  openFirstLevel();
  ASSERT_TRUE(overlay()->visible());
  EXPECT_EQ(cardText(), "Helicopter will only move in the direction it faces.");
  // Play and the tray lie under the overlay: a press there only turns the card.
  tap(part("moveBtn"));
  EXPECT_EQ(game->phase(), Phase::Editing);
  EXPECT_EQ(cardText(), "Place Arrow buttons in the path of the helicopter to control its direction.");
  // Back during card 2 saves nothing: the next visit starts at card 1.
  game->backBtnPress();
  EXPECT_TRUE(rt::records("HelicopterLanding").getList("Tutorials").empty());
  openFirstLevel();
  EXPECT_EQ(cardText(), "Helicopter will only move in the direction it faces.");
  dropAt(Dir::Left, 2, 2);
  EXPECT_TRUE(game->board()->arrowCells().empty());
  EXPECT_EQ(cardText(), "Place Arrow buttons in the path of the helicopter to control its direction.");
  tapAt({640, 360});
  EXPECT_EQ(cardText(), "Press Play button to see game in action");
  tapAt({640, 360});
  EXPECT_FALSE(overlay()->visible());
  EXPECT_EQ(rt::records("HelicopterLanding").getList("Tutorials"), (rt::Value::List{true}));
  EXPECT_FALSE(showTut()->visible());  // a first run ends with no button
  game->backBtnPress();
  openFirstLevel();
  EXPECT_FALSE(overlay()->visible());
  ASSERT_TRUE(showTut()->visible());
  tap(showTut());
  EXPECT_TRUE(overlay()->visible());
  EXPECT_EQ(cardText(), "Helicopter will only move in the direction it faces.");
  passCards();
  EXPECT_FALSE(overlay()->visible());
  EXPECT_FALSE(showTut()->visible());
}

TEST_F(HeliTest, ADropCanFillTwoCellsAndATapRemovesAnArrowWithThePuff) {
  openFirstLevel();
  passCards();
  // Level 1: start (3,1) facing up, the pad on (0,1). A tile let go across
  // two cells gives both an arrow; one on the mover's cell gives none.
  dropAt(Dir::Back, 1.5, 3);
  EXPECT_EQ(game->board()->arrowCells(), (std::vector<Cell>{{1, 3}, {2, 3}}));
  dropAt(Dir::Left, 3, 1);
  EXPECT_EQ(game->board()->arrowCells().size(), 2u);
  // A tap is a release over the background: the arrow goes with a puff.
  tap(game->cellAt({1, 3})->getChildByName("inner"));
  auto* puff = dynamic_cast<rt::MovieClip*>(game->cellAt({1, 3})->getChildByName("deleteEffect"));
  ASSERT_TRUE(puff);
  EXPECT_TRUE(puff->visible());
  EXPECT_EQ(game->board()->arrowCells().size(), 2u);  // until the puff's sixth frame
  settle(400);
  EXPECT_FALSE(puff->visible());
  EXPECT_EQ(game->board()->arrowCells(), (std::vector<Cell>{{2, 3}}));
}

TEST_F(HeliTest, APlainFlightTakesHalfASecondACellAndASecondPlayDoesNothing) {
  openFirstLevel();
  passCards();
  const double started = rt::now();
  tap(part("moveBtn"));
  ASSERT_EQ(game->phase(), Phase::Running);
  tap(part("moveBtn"));
  // Three cells up to the pad: 1.5 s, then the win and its victory.
  ASSERT_GE(waitUntil([&] { return game->phase() != Phase::Running; }, 5000, 10), 0);
  EXPECT_NEAR(rt::now() - started, 1500, 60);
  EXPECT_EQ(game->phase(), Phase::Won);
  EXPECT_EQ(count("Level Copmpleted 1"), 1);
  auto* pad = dynamic_cast<rt::MovieClip*>(game->cellAt({0, 1})->getChildByName("victory"));
  ASSERT_TRUE(pad);
  EXPECT_EQ(pad->currentFrame(), 2);
  ASSERT_GE(waitUntil([&] { return dialogShown(); }, 10000, 10), 0);
  EXPECT_EQ(dialog()->currentFrame(), 2);
  EXPECT_EQ(rt::records("HelicopterLanding").get("unlockedLevels"), rt::Value(rt::Value::List{2, 0, 0}));
  // Replay builds the level just won again; Next would have built level 2.
  tap(dialogButton("replaybtn"));
  EXPECT_EQ(game->level(), 0);
  EXPECT_EQ(game->phase(), Phase::Editing);
  EXPECT_EQ(count("Level Started 1"), 2);
}

TEST_F(HeliTest, ACrashFailsOnlyWhenItsAnimationEndsAndPlayAgainStartsOver) {
  // Level 1 holds no tree.
  int number = 0;
  const auto into = openLevelThatCrashes(
      "HelicopterLanding", [](rt::Stage& s) { return std::make_shared<games::HelicopterLanding>(s); }, number);
  ASSERT_GT(number, 1);
  ASSERT_EQ(game->level(), number - 1);
  dropAt(into.dir, into.cell.row, into.cell.col);
  ASSERT_EQ(game->board()->arrowCells().size(), 1u);
  tap(part("moveBtn"));
  ASSERT_GE(waitUntil([&] { return !game->mover()->visible(); }, 6000, 5), 0);
  EXPECT_EQ(count("Level Failed " + std::to_string(number)), 0);  // the crash plays first
  EXPECT_FALSE(dialogShown());
  ASSERT_GE(waitUntil([&] { return dialogShown(); }, 3000, 5), 0);
  EXPECT_EQ(count("Level Failed " + std::to_string(number)), 1);
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_EQ(dialogText(), "Play Again");
  tap(dialogButton("replaybtn"));
  EXPECT_EQ(game->level(), number - 1);
  EXPECT_EQ(game->phase(), Phase::Editing);
  EXPECT_TRUE(game->board()->arrowCells().empty());
  EXPECT_TRUE(game->mover()->visible());
}

TEST_F(HeliTest, BackDuringAFlightLeavesNothingBehind) {
  openFirstLevel();
  passCards();
  tap(part("moveBtn"));
  settle(500);
  game->backBtnPress();
  settle(5000);
  EXPECT_FALSE(game->inLevel());
  EXPECT_EQ(count("Level Copmpleted 1"), 0);
  EXPECT_EQ(game->mainClip()->currentFrame(), 1);
  EXPECT_EQ(rt::records("HelicopterLanding").get("unlockedLevels"), rt::Value(rt::Value::List{1, 0, 0}));
}

TEST_F(HeliTest, EveryOfferedLevelIsWonWithTheSolversArrows) {
  ASSERT_EQ(game->levels().size(), 31u);
  winEveryLevel(30);
  // After the last: "Play Again" with only the replay button; nothing more opens.
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_EQ(dialogText(), "Play Again");
  EXPECT_EQ(rt::records("HelicopterLanding").get("unlockedLevels"), rt::Value(rt::Value::List{15, 15, 0}));
  for (const auto& e : events()) EXPECT_EQ(e.find("Level Failed"), std::string::npos) << e;
  tap(dialogButton("replaybtn"));
  EXPECT_EQ(game->level(), 29);
}

}  // namespace
}  // namespace arrowtest
