// The smoothie game: the glass must hold exactly the ordered layers, the
// strip waits for the intro, the hint count survives Back, and every shipped
// level is won through the real game by its hint.
#include <pugixml.hpp>

#include "games/sequence/SmoothieMaker.h"
#include "order_games_fixture.h"

namespace {

using ordertest::OrderGameTest;

class SmoothieTest : public OrderGameTest {
 protected:
  void launch() {
    texts = loadTexts("en");
    OrderGameTest::launch("SmoothieMaker");
  }
  [[nodiscard]] games::SmoothieMaker& smoothie() const { return dynamic_cast<games::SmoothieMaker&>(*game); }
};

frames::SequenceLevel levelOf(const std::string& start, const std::string& layers, const std::string& answer = "") {
  return ordertest::readLevels(games::SmoothieMaker::smoothieValues(), "<game><level><player>" + start +
                                                                          "</player><scoop>" + layers + "</scoop><answer>" +
                                                                          answer + "</answer></level></game>")
      .at(0);
}

// The glass is right when all six layers equal the order's, the empty ones
// included: a pour too many spoils a short order, a seventh pour fills nothing.
TEST(SmoothieModel, TheGlassMustHoldExactlyTheOrder) {
  const frames::SequenceValues v = games::SmoothieMaker::smoothieValues();
  const auto model = frames::modelOf(v, frames::boardRulesOf(v));
  const frames::SequenceLevel two = levelOf("0", "red,green");
  const frames::SequenceLevel six = levelOf("0", "red,red,red,green,green,green");
  struct Case {
    const char* what;
    const frames::SequenceLevel& level;
    frames::Program program;
    bool wins;
  } cases[] = {
      {"the order", two, {"w", "right", "w"}, true},
      {"in the other order", two, {"right", "w", "left", "w"}, false},
      {"one pour too many", two, {"w", "right", "w", "w"}, false},
      {"a move past the end changes nothing", two, {"left", "w", "right", "w"}, true},
      {"six layers, then more pours", six, {"w", "w", "w", "right", "w", "w", "w", "w", "w"}, true},
      {"five of six layers", six, {"w", "w", "w", "right", "w", "w"}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(frames::playsToWin(c.level, *model, c.program), c.wins) << c.what;
  EXPECT_FALSE(levelOf("5", "red").valid);
  EXPECT_FALSE(levelOf("0", "blue").valid);
  EXPECT_FALSE(levelOf("0", "red", "up_w").valid);  // the glass moves only left and right
  EXPECT_FALSE(levelOf("0", "red,red,red,red,red,red,red").valid);
}

// Until the intro has ended the strip, the keys and Play take nothing; then
// they do, and the palette has no up or down key.
TEST_F(SmoothieTest, TheStripWaitsForTheIntro) {
  openAllLevels("SmoothieMaker");
  allowAdverts(false);
  launch();
  openLevel(2);
  runtime.advance(1000);
  ASSERT_TRUE(game->introRunning());
  tap(key("waterBtn"));
  pressPlay();
  EXPECT_EQ(faces(), std::vector<std::string>(game->strip().size()));
  EXPECT_EQ(game->state(), frames::SequenceGame::LevelState::Editing);
  const double took = waitUntil([&] { return !game->introRunning(); }, 10000, 5);
  EXPECT_GE(took + 1000, 3550);
  EXPECT_LE(took + 1000, 3700);
  EXPECT_FALSE(key("up1"));
  EXPECT_FALSE(key("down1"));
  tap(key("waterBtn"));
  std::vector<std::string> want{"w"};
  want.resize(game->strip().size());
  EXPECT_EQ(faces(), want);
}

// Three wrong glasses show the hint button at the next level start, also
// after Back (which keeps the count here); the hint lays its ghosts and a
// tap replaces the first one.
TEST_F(SmoothieTest, TheHintCountSurvivesBack) {
  openAllLevels("SmoothieMaker");
  allowAdverts(false);
  launch();
  startLevel(2);
  for (int run = 0; run < 3; ++run) {
    ASSERT_TRUE(runProgram({"w"}));
    tap(dialogButton("btnnxt"));
    ASSERT_TRUE(waitForIntro());
    tap(part("btnReset"));
  }
  EXPECT_EQ(game->hintCount(), 0);
  tap(game->ownBackButton().get());
  startLevel(4);
  ASSERT_TRUE(part("hint")->visible());
  press(part("hint"));
  EXPECT_EQ(count("Hint Pressed 4"), 1);
  EXPECT_EQ(faces()[0], "h_right");
  tap(key("left1"));
  EXPECT_EQ(faces()[0], "left");
  EXPECT_EQ(faces()[1], "h_w");
}

// Every shipped level through the real game, won by its hint, which fits the
// strip; the circle, the victory and "Level Cleared" follow.
TEST_F(SmoothieTest, EveryLevelIsWonByItsHint) {
  openAllLevels("SmoothieMaker");
  allowAdverts(false);
  launch();
  ASSERT_GE(game->levels().size(), 45u);
  for (int n = 1; n <= 45; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const frames::SequenceLevel& lv = game->levels()[n - 1];
    ASSERT_TRUE(lv.valid) << lv.problem;
    const std::vector<std::string> hint = frames::answerWords(lv.answer);
    startLevel(n);
    EXPECT_LE(hint.size(), game->strip().size());
    ASSERT_TRUE(runProgram(hint));
    EXPECT_EQ(dialog()->currentFrame(), 2);
    EXPECT_EQ(count("Level Copmpleted " + std::to_string(n)), 1);
    for (int i = 1; i <= games::SmoothieMaker::kLayers; ++i) {
      const int want = lv.order.size() >= static_cast<size_t>(i) ? lv.order[i - 1] : smoothie().glassLayer(i)->totalFrames();
      EXPECT_EQ(smoothie().glassLayer(i)->currentFrame(), want) << "layer " << i;
    }
    game->backBtnPress();
    ASSERT_FALSE(game->inLevel());
  }
  EXPECT_EQ(logs.count("is missing"), 0);
}

}  // namespace
