// The ice-cream game: the order checked on the cone's places (extra scoops
// drop nowhere), the walk-in and "Play Again" without it, the reset button
// that only empties the strip, Back during the walk-in, and every shipped
// level won through the real game by the solver's shortest program.
#include <pugixml.hpp>

#include "games/sequence/IceCreamTime.h"
#include "order_games_fixture.h"

namespace {

using frames::OrderModel;
using ordertest::OrderGameTest;

class IceCreamTest : public OrderGameTest {
 protected:
  void launch() {
    texts = loadTexts("en");
    OrderGameTest::launch("IceCreamTime");
  }
  [[nodiscard]] games::IceCreamTime& ice() const { return dynamic_cast<games::IceCreamTime&>(*game); }
  [[nodiscard]] std::vector<int> cone() const {
    std::vector<int> out;
    for (int i = 1; i <= games::IceCreamTime::kPlaces; ++i) out.push_back(ice().conePlace(i)->currentFrame());
    return out;
  }
};

frames::SequenceLevel levelOf(const std::string& start, const std::string& scoops) {
  return ordertest::readLevels(games::IceCreamTime::iceValues(), "<game><level><player>" + start + "</player><scoop>" +
                                                                    scoops + "</scoop></level></game>")
      .at(0);
}

// The cone is right when each of its first n places holds the flavour the
// order shows there; scoops past the order drop nowhere.
TEST(IceCreamModel, TheConeMatchesTheOrderPlaceByPlace) {
  const frames::SequenceValues v = games::IceCreamTime::iceValues();
  const auto model = frames::modelOf(v, frames::boardRulesOf(v));
  const frames::SequenceLevel repeated = levelOf("1,2", "three,four,three");  // level 18
  const frames::SequenceLevel twice = levelOf("1,1", "four,four,one,one");   // level 41
  struct Case {
    const char* what;
    const frames::SequenceLevel& level;
    frames::Program program;
    bool wins;
  } cases[] = {
      {"a repeated flavour needs the tub again", repeated, {"up", "w", "right", "w", "left", "w"}, true},
      {"the flavours in another order", repeated, {"up", "right", "w", "left", "w", "w"}, false},
      {"a correct cone, then more scoops", repeated, {"up", "w", "right", "w", "left", "w", "w", "left", "w"}, true},
      {"one scoop too few", repeated, {"up", "w", "right", "w"}, false},
      {"the same flavour twice without a move", twice, {"up", "right", "right", "w", "w", "left", "left", "left", "w", "w"}, true},
      {"moves alone", twice, {"up", "left", "right"}, false},
      {"an empty strip", twice, {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(frames::playsToWin(c.level, *model, c.program), c.wins) << c.what;
}

TEST(IceCreamLevels, UnknownFlavoursAndLongOrdersLockTheirLevel) {
  EXPECT_TRUE(levelOf("1,1", "six").valid);
  EXPECT_FALSE(levelOf("1,1", "nine").valid);
  EXPECT_FALSE(levelOf("1,1", "one,two,three,four,five").valid);
  EXPECT_FALSE(levelOf("2,0", "one").valid);
  EXPECT_FALSE(levelOf("", "").valid);  // the file's trailing empty level is never played
}

// A lost run: "Play Again" sets the board up again without the walk-in and
// without "Level Started"; the program stays, the tool is back on its start
// tub and the cone is empty. The reset button only empties the strip.
TEST_F(IceCreamTest, PlayAgainSkipsTheWalkInAndResetOnlyEmptiesTheStrip) {
  openAllLevels("IceCreamTime");
  allowAdverts(false);
  launch();
  startLevel(2);  // start 0,1; the order is "three"
  EXPECT_TRUE(ice().walkedIn());
  const std::vector<std::string> program{"w", "right", "w"};
  ASSERT_TRUE(runProgram(program));
  EXPECT_EQ(dialogText(), "Play Again");
  EXPECT_EQ(cone()[0], 2);  // the "two" under the start
  EXPECT_EQ(count("Level Failed 2"), 1);

  tap(dialogButton("btnnxt"));
  EXPECT_FALSE(ice().walkedIn());
  EXPECT_EQ(count("Level Started 2"), 1);
  std::vector<std::string> kept = program;
  kept.resize(game->strip().size());
  EXPECT_EQ(faces(), kept);
  EXPECT_EQ(cone()[0], ice().conePlace(1)->totalFrames());
  EXPECT_TRUE(character()->x() == cell(0, 1)->x() && character()->y() == cell(0, 1)->y());
  ASSERT_TRUE(waitForIntro());

  // Reset: the strip empties; the board stays as it is, and nothing is reported.
  const size_t sent = events().size();
  tap(part("btnReset"));
  EXPECT_EQ(faces(), std::vector<std::string>(game->strip().size()));
  EXPECT_EQ(events().size(), sent);
  EXPECT_EQ(game->state(), frames::SequenceGame::LevelState::Editing);
  ASSERT_TRUE(runProgram({"right", "w"}));
  EXPECT_EQ(dialog()->currentFrame(), 2);
}

// Back during the walk-in: the selection screen shows at once and nothing of
// the level (the walk-in's frame action, the board's intro) runs afterwards.
TEST_F(IceCreamTest, BackDuringTheWalkInLeavesNothingRunning) {
  openAllLevels("IceCreamTime");
  allowAdverts(false);
  launch();
  openLevel(1);
  runtime.advance(2000);
  ASSERT_TRUE(game->introRunning());
  tap(game->ownBackButton().get());
  ASSERT_FALSE(game->inLevel());
  const std::vector<std::string> before = events();
  runtime.advance(15000);
  EXPECT_EQ(events(), before);
  EXPECT_FALSE(overlayShown());
  EXPECT_EQ(game->mainClip()->currentFrame(), 1);
}

// Every shipped level through the real game, won by the solver's shortest
// program, which fits the strip; the eating scene, then "Level Cleared".
TEST_F(IceCreamTest, EveryLevelIsWonByTheShortestProgram) {
  openAllLevels("IceCreamTime");
  allowAdverts(false);
  launch();
  ASSERT_GE(game->levels().size(), 45u);
  for (int n = 1; n <= 45; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const frames::SequenceLevel& lv = game->levels()[n - 1];
    ASSERT_TRUE(lv.valid) << lv.problem;
    startLevel(n);
    const auto program = frames::solveLevel(lv, game->model(), static_cast<int>(game->strip().size()));
    ASSERT_TRUE(program) << "no winning program within the strip";
    ASSERT_TRUE(runProgram(*program));
    EXPECT_EQ(dialog()->currentFrame(), 2);
    EXPECT_EQ(count("Level Copmpleted " + std::to_string(n)), 1);
    for (size_t i = 0; i < lv.order.size(); ++i) EXPECT_EQ(cone()[i], lv.order[i]);
    game->backBtnPress();
    ASSERT_FALSE(game->inLevel());
  }
  EXPECT_EQ(logs.count("is missing"), 0);
}

}  // namespace
