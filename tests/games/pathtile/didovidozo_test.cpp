// The frog played as a child plays it, on its own art: the hops, the fall
// into the pond, a pad entered from the wrong side, the landing and its
// result, Back in the middle of a fall, and every shipped level won.
#include <gtest/gtest.h>

#include <fstream>

#include "frames/pathtile/PathTileHarness.h"
#include "games/pathtile/DidoviDozo.h"

namespace pathtest {
namespace {

using Phase = PathTileGame::Phase;
constexpr const char* kSplash = "CommonSounds/WaterLightObjectFall13 edited frog.mp3";
constexpr const char* kCroak = "CommonSounds/Frog1 edited frog croak.mp3";

// 1: left, left, then up onto the goal. 2: three pads left, the last turning
// up. 3: a left turn down.
constexpr const char* kFixture = R"(<game>
  <levels><s>2,3_left</s><e>1,1</e><h>mud,2,2</h><h>mud,2,1</h><h>answer,T_left,T_left_forward</h></levels>
  <levels><s>2,4_left</s><e>1,1</e><h>mud,2,3</h><h>mud,2,2</h><h>mud,2,1</h><h>answer,A_left,A_left,A_left_forward</h></levels>
  <levels><s>2,3_left</s><e>3,1</e><h>mud,2,2</h><h>mud,3,2</h><h>answer,T_left_back,T_back_left</h></levels>
</game>)";

frames::pathtile::PathTileValues fixtureValues(const std::string& file) {
  auto v = games::DidoviDozo::frogValues();
  v.plain.levelFile = rt::FileRef::absolute(file);
  return v;
}

class FrogTest : public PathTileHarness {
 protected:
  void launchFixture(int open) {
    file = (fs::temp_directory_path() / ("frog-fixture-" + std::to_string(::getpid()) + ".xml")).string();
    std::ofstream(file) << kFixture;
    rt::Record& r = rt::records("DidoviDozo");
    r.set("unlockedLevels", rt::Value::List{open, 0, 0});
    r.flush();
    loadArt("DidoviDozo");
    game = std::make_shared<games::DidoviDozo>(runtime.stage(), fixtureValues(file));
    placeGame("DidoviDozo");
  }
  void TearDown() override {
    PathTileHarness::TearDown();
    if (!file.empty()) fs::remove(file);
  }
  [[nodiscard]] static bool playing(const std::string& path) {
    for (const auto& ch : rt::SoundMixer::get().playing())
      if (ch->path().find(path) != std::string::npos) return true;
    return false;
  }
  [[nodiscard]] static bool onlyMusic() {
    for (const auto& ch : rt::SoundMixer::get().playing())
      if (ch->path().find("bg.mp3") == std::string::npos) return false;
    return true;
  }
  [[nodiscard]] rt::MovieClip* frog() const { return game->character(); }
  [[nodiscard]] bool placed(int pos) const { return game->board()->at(pos).has_value(); }
  std::string file;
};

TEST_F(FrogTest, AHopOntoWaterFallsWithASplashAndOnlyTheWrongPadsFlyBack) {
  launchFixture(2);
  openLevel(2);
  lay("A_left");
  lay("A_left_forward");  // where a straight pad belongs: it turns the frog up into the water
  lay("A_left");
  // Two hops, then the third carries the frog over open water while it falls.
  ASSERT_GE(waitUntil([&] { return frog()->currentFrame() == 4; }, 3000), 0);
  EXPECT_TRUE(frog()->visible());
  EXPECT_GE(waitUntil([&] { return playing(kSplash); }, 1500), 0);
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Failing; }, 2000), 0);
  EXPECT_EQ(count("Level Failed 2"), 1);
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Placing; }, 1500), 0);
  EXPECT_EQ(count("Level Failed 2"), 1);  // the end of the fall does not fail it twice
  EXPECT_TRUE(placed(0));
  EXPECT_FALSE(placed(1));
  EXPECT_FALSE(placed(2));
  EXPECT_TRUE(frog()->visible());
  EXPECT_EQ(frog()->currentFrame(), 1);
  EXPECT_NEAR(centre(frog()).x, centre(game->cellAt(game->board()->level().start)).x, 1.0);
  // Laid right, the level is won from the pad that stayed.
  lay("A_left");
  lay("A_left_forward");
  ASSERT_GE(waitUntil([&] { return count("Level Copmpleted 2") == 1; }, 10000), 0);
}

TEST_F(FrogTest, APadEnteredFromItsOtherSideHidesTheFrogAtOnce) {
  launchFixture(3);
  openLevel(3);
  lay("T_back_left");  // entered moving left, but it must be entered moving down
  lay("T_left_back");
  const double hop = waitUntil([&] { return game->phase() == Phase::Failing; }, 3000);
  EXPECT_NEAR(hop, 700, 40);  // one hop onto the wrong pad, and no further
  EXPECT_FALSE(frog()->visible());
  EXPECT_EQ(count("Level Failed 3"), 1);
  EXPECT_FALSE(playing(kSplash));
}

TEST_F(FrogTest, TheLandingCroaksCelebratesAndThenWins) {
  launchFixture(1);
  openLevel(1);
  layAnswer();
  // n + 1 hops of 0.7 s: off the start, over both pads, onto the goal.
  const double hops = waitUntil([&] { return game->phase() == Phase::Goal; }, 5000);
  EXPECT_NEAR(hops, 3 * 700, 60);
  EXPECT_EQ(frog()->currentFrame(), 3);
  EXPECT_TRUE(playing(kCroak));
  auto* goal = game->cellAt(game->board()->level().goal);
  ASSERT_GE(waitUntil([&] { return goal->currentFrame() == 6; }, 5000), 0);
  EXPECT_EQ(count("Level Copmpleted 1"), 0);  // the celebration plays first
  EXPECT_EQ(frog()->currentFrame(), 1);
  ASSERT_GE(waitUntil([&] { return count("Level Copmpleted 1") == 1; }, 5000), 0);
  ASSERT_GE(waitUntil([&] { return game->level() == 1 && game->phase() == Phase::Placing; }, 10000), 0);
  EXPECT_EQ(stored("DidoviDozo", "unlockedLevels"), (rt::Value(rt::Value::List{2, 0, 0})));
}

TEST_F(FrogTest, BackDuringAFallLeavesNothingRunning) {
  launchFixture(2);
  openLevel(2);
  lay("A_left");
  lay("A_left_forward");
  lay("A_left");
  ASSERT_GE(waitUntil([&] { return frog()->currentFrame() == 4; }, 3000), 0);
  runtime.advance(200);
  tap(game->ownBackButton().get());
  EXPECT_FALSE(game->inLevel());
  EXPECT_TRUE(onlyMusic());
  runtime.advance(5000);
  EXPECT_TRUE(onlyMusic());
  EXPECT_EQ(count("Level Failed 2"), 0);
  EXPECT_EQ(count("Back Button Pressed 2"), 1);
  EXPECT_EQ(game->mainClip()->currentFrame(), 1);
  EXPECT_EQ(stored("DidoviDozo", "unlockedLevels"), (rt::Value(rt::Value::List{2, 0, 0})));
}

TEST_F(FrogTest, AllSixteenShippedLevelsAreWonLevelSixteenFromTheSecondScreen) {
  loadArt("DidoviDozo");
  game = std::make_shared<games::DidoviDozo>(runtime.stage());
  placeGame("DidoviDozo");
  ASSERT_EQ(game->levels().size(), 16u);
  ASSERT_EQ(game->selectionScreens().size(), 2u);
  openLevel(1);
  for (int number = 1; number <= 16; ++number) {
    if (number == 16) {
      // The fifteenth win returned to the selection, level 16 open on the second screen.
      EXPECT_FALSE(game->inLevel());
      auto* b16 = dynamic_cast<rt::MovieClip*>(game->selectionScreens()[1]->getChildByName("lvl1"));
      ASSERT_TRUE(b16);
      EXPECT_EQ(b16->currentFrame(), 1);
      tap(b16);
      ASSERT_TRUE(game->inLevel());
    }
    ASSERT_EQ(game->level(), number - 1);
    ASSERT_EQ(game->phase(), Phase::Placing) << "level " << number;
    layAnswer();
    ASSERT_GE(waitUntil([&] { return game->phase() != Phase::Running; }, 20000, 10), 0) << "level " << number;
    ASSERT_EQ(game->phase(), Phase::Goal) << "level " << number << " was not won";
    ASSERT_GE(waitUntil([&] {
                return number != 15 && number != 16 ? game->level() == number && game->phase() == Phase::Placing
                                                    : !game->inLevel();
              }, 20000, 10), 0)
        << "level " << number << " did not lead on";
    EXPECT_EQ(count("Level Copmpleted " + std::to_string(number)), 1);
  }
  for (const auto& r : events()) {
    EXPECT_EQ(r.find("Level Failed"), std::string::npos) << r;
  }
  // Both the fifteenth and the sixteenth return as Back does, naming the next level.
  EXPECT_EQ(count("Back Button Pressed 16"), 1);
  EXPECT_EQ(count("Back Button Pressed 17"), 1);
  EXPECT_EQ(stored("DidoviDozo", "unlockedLevels"), (rt::Value(rt::Value::List{15, 2, 0})));
  // Buttons beyond the file's sixteen levels stay locked and open the locked-level dialog.
  auto* b17 = dynamic_cast<rt::MovieClip*>(game->selectionScreens()[1]->getChildByName("lvl2"));
  ASSERT_TRUE(b17);
  EXPECT_EQ(b17->currentFrame(), 2);
  tap(b17);
  EXPECT_FALSE(game->inLevel());
}

}  // namespace
}  // namespace pathtest
