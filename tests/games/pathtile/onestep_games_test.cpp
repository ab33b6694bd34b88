// The alien and the slime played as a child plays them, on their own art:
// every shipped level won, the goal found ahead and never entered, the way
// ahead blocked, the alien's escape and Back in it, the slime's overlapping
// steps and its meal.
#include <gtest/gtest.h>

#include <algorithm>

#include "frames/pathtile/PathTileHarness.h"
#include "games/pathtile/ZedeZorero.h"
#include "games/pathtile/ZozavAzivad.h"

namespace pathtest {
namespace {

using Phase = PathTileGame::Phase;

// Counts the channels whose path contains the given text, each match adding 1. A count is needed
// rather than a yes or no because the slime test must tell two overlapping copies of one sound
// from a single one.
int playingCount(const std::string& path) {
  int n = 0;
  for (const auto& ch : rt::SoundMixer::get().playing()) n += ch->path().find(path) != std::string::npos;
  return n;
}

// Holds for silence too: it turns false only when some channel plays a file other than the
// background music.
bool onlyMusic() {
  for (const auto& ch : rt::SoundMixer::get().playing())
    if (ch->path().find("bg.mp3") == std::string::npos) return false;
  return true;
}

struct GameCase {
  const char* name;
  // A factory rather than a finished game, because the game is built on the stage of the fixture
  // that runs the test.
  std::function<std::shared_ptr<PathTileGame>(rt::Stage&)> make;
};

class AheadGames : public PathTileHarness, public ::testing::WithParamInterface<GameCase> {
 protected:
  void launch() {
    loadArt(GetParam().name);
    game = GetParam().make(runtime.stage());
    placeGame(GetParam().name);
  }
};

// Plays all fifteen levels in one session, opening only the first by hand; each later one must
// open by itself after the win before it.
TEST_P(AheadGames, EveryShippedLevelIsWonOneCellPerPieceWithoutEnteringTheGoal) {
  launch();
  ASSERT_EQ(game->levels().size(), 15u);
  openLevel(1);
  // The game gives its time per cell in seconds, while the waits here count milliseconds.
  const double perCell = game->tileValues().timr * 1000;
  for (int number = 1; number <= 15; ++number) {
    // The game counts levels from 0 and the test from 1, so level 1 is index 0.
    ASSERT_EQ(game->level(), number - 1);
    ASSERT_EQ(game->phase(), Phase::Placing) << "level " << number;
    const auto& L = game->board()->level();
    const double n = static_cast<double>(L.cells.size());
    layAnswer();
    const double took = waitUntil([&] { return game->phase() != Phase::Running; }, 20000, 1);
    ASSERT_EQ(game->phase(), Phase::Goal) << "level " << number << " was not won";
    // A level with four cells must take four times perCell. Walking onto the goal as well would
    // add a fifth step and miss the tolerance of 40 ms.
    EXPECT_NEAR(took, n * perCell, 40) << "level " << number;  // n moves: the last piece is the last cell walked
    // After winning level 3 the game must stand at index 3, which is level 4, ready for pieces.
    // After the fifteenth it must have left the level instead.
    ASSERT_GE(waitUntil([&] { return number < 15 ? game->level() == number && game->phase() == Phase::Placing
                                                 : !game->inLevel(); }, 20000, 10), 0)
        << "level " << number << " did not lead on";
    EXPECT_EQ(count("Level Copmpleted " + std::to_string(number)), 1);
  }
  for (const auto& r : events()) EXPECT_EQ(r.find("Level Failed"), std::string::npos) << r;
  EXPECT_EQ(count("Back Button Pressed 16"), 1);
  EXPECT_EQ(events().back(), "Back Button Pressed 16");
  // The fifteenth win leaves the first screen's count at 15 and raises the second screen's from 0
  // to 1.
  EXPECT_EQ(stored(GetParam().name, "unlockedLevels"), (rt::Value(rt::Value::List{15, 1, 0})));
}

TEST_P(AheadGames, PiecesInTheWrongOrderFailAndTheCharacterStaysInView) {
  launch();
  openLevel(1);
  const auto& answer = game->board()->level().answer;
  // Every piece of the first level laid in reverse order: the first that
  // differs sends the character nowhere it can go on.
  auto pieces = answer;
  std::reverse(pieces.begin(), pieces.end());
  // An answer such as A, B, A is unchanged by reversal and would win, so there would be no failure
  // to look for.
  if (pieces == answer) GTEST_SKIP() << "level 1 reads the same both ways";
  for (const auto& p : pieces) lay(p);
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Failing; }, 10000), 0);
  EXPECT_TRUE(game->character()->visible());
  EXPECT_EQ(count("Level Failed 1"), 1);
  EXPECT_EQ(count("Level Copmpleted 1"), 0);
}

// The last argument names each case after its game; test names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    OneStepGames, AheadGames,
    ::testing::Values(GameCase{"ZozavAzivad", [](rt::Stage& s) { return std::make_shared<games::ZozavAzivad>(s); }},
                      GameCase{"ZedeZorero", [](rt::Stage& s) { return std::make_shared<games::ZedeZorero>(s); }}),
    [](const ::testing::TestParamInfo<GameCase>& p) { return std::string(p.param.name); });

class AlienTest : public PathTileHarness {};

TEST_F(AlienTest, TheEscapeFollowsTheLastPieceAndBackInItStopsTheSaucer) {
  loadArt("ZozavAzivad");
  game = std::make_shared<games::ZozavAzivad>(runtime.stage());
  placeGame("ZozavAzivad");
  openLevel(1);
  const auto& L = game->board()->level();
  // Taken from the answer's last piece, this direction word is also the label the goal's victory
  // clip must show later.
  const std::string lastExit = frames::pathtile::wordOf(frames::pathtile::parsePiece(L.answer.back())->exit);
  auto* goal = game->cellAt(L.goal);
  layAnswer();
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Goal; }, 10000), 0);
  // The character is hidden during the escape, and the victory clip inside the goal cell carries
  // the scene.
  EXPECT_FALSE(game->character()->visible());
  EXPECT_EQ(goal->currentFrame(), 6);
  auto* victory = dynamic_cast<rt::MovieClip*>(goal->getChildByName("victory"));
  ASSERT_TRUE(victory);
  EXPECT_EQ(victory->currentLabel(), lastExit);
  // Waiting for the sound puts the test in the middle of the escape, so Back is pressed with both
  // the clip and its sound under way.
  ASSERT_GE(waitUntil([&] { return playingCount("Ufo1 edited satellite.mp3") == 1; }, 5000), 0);
  EXPECT_EQ(victory->currentFrame(), 6);
  tap(game->ownBackButton().get());
  EXPECT_TRUE(onlyMusic());
  // Long enough for a timer left over from the escape to fire; it would show up as a sound, a win
  // event or a changed unlock record in the checks below.
  runtime.advance(8000);
  EXPECT_FALSE(game->inLevel());
  EXPECT_TRUE(onlyMusic());
  EXPECT_EQ(count("Level Copmpleted 1"), 0);
  EXPECT_EQ(stored("ZozavAzivad", "unlockedLevels"), (rt::Value(rt::Value::List{1, 0, 0})));
}

class SlimeTest : public PathTileHarness {};

TEST_F(SlimeTest, StepSoundsOverlapAndTheMealChompsChimesAndBurps) {
  loadArt("ZedeZorero");
  game = std::make_shared<games::ZedeZorero>(runtime.stage());
  placeGame("ZedeZorero");
  openLevel(1);
  // The overlap needs a second leg, so a level with a single cell could not show it.
  ASSERT_GE(game->board()->level().cells.size(), 2u);
  layAnswer();
  // Into the second leg the first leg's squelch still sounds beside the new one.
  runtime.advance(900);
  // Exactly two: the second step must neither cut off the first sound nor reuse its channel.
  EXPECT_EQ(playingCount("Boing1 edited slime.mp3"), 2);
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Goal; }, 10000), 0);
  EXPECT_EQ(game->character()->currentFrame(), 3);
  // Here the meal is shown by the character's own frame 3, so the goal's victory clip has to stay
  // hidden, unlike in the alien's game.
  EXPECT_FALSE(game->cellAt(game->board()->level().goal)->getChildByName("victory")->visible());
  bool chomp = false, chime = false, burp = false;
  ASSERT_GE(waitUntil([&] {
              // The three sounds need not play together, so each flag, once set, stays set over
              // the repeated polls. The wait ends with the win event, so a sound that first starts
              // after it is not counted.
              chomp |= playingCount("chomp1 edited.mp3") > 0;
              chime |= playingCount("star chime sound edited.mp3") > 0;
              burp |= playingCount("Burp1 edited.mp3") > 0;
              return count("Level Copmpleted 1") == 1;
            }, 5000), 0);
  EXPECT_TRUE(chomp);
  EXPECT_TRUE(chime);
  EXPECT_TRUE(burp);
  // Back as the next level starts leaves nothing of the slime sounding.
  ASSERT_GE(waitUntil([&] { return game->level() == 1 && game->phase() == Phase::Placing; }, 10000), 0);
  tap(game->ownBackButton().get());
  EXPECT_TRUE(onlyMusic());
}

}  // namespace
}  // namespace pathtest
