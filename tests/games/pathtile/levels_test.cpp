// Every shipped level of the four straight-run games, played through the
// real game class headless as a child plays it: each piece dragged from the
// tray onto the fill marker, the run, the goal animation, the victory, the
// unlock and the next level opening by itself, up to the selection screen
// after the fifteenth.
#include <gtest/gtest.h>

#include "frames/pathtile/PathTileHarness.h"
#include "games/pathtile/AmbulanceRide.h"
#include "games/pathtile/RabbitRun.h"
#include "games/pathtile/RuvodIvuVozir.h"
#include "games/pathtile/StoneAgeMan.h"

namespace pathtest {
namespace {

using Phase = PathTileGame::Phase;

struct GameCase {
  const char* name;
  std::function<std::shared_ptr<PathTileGame>(rt::Stage&)> make;
  int minPieces;
};

class ShippedLevels : public PathTileHarness, public ::testing::WithParamInterface<GameCase> {};

TEST_P(ShippedLevels, EveryLevelIsWonByLayingItsAnswer) {
  const GameCase& g = GetParam();
  loadArt(g.name);
  game = g.make(runtime.stage());
  placeGame(g.name);
  ASSERT_EQ(game->levels().size(), 15u);
  for (const auto& L : game->levels()) {
    EXPECT_TRUE(L.valid) << L.problem;
    EXPECT_GE(static_cast<int>(L.answer.size()), g.minPieces);
    EXPECT_LE(L.answer.size(), 8u);  // the tray's clips
  }
  openLevel(1);
  for (int number = 1; number <= 15; ++number) {
    ASSERT_EQ(game->level(), number - 1);
    ASSERT_EQ(game->phase(), Phase::Placing) << "level " << number;
    const std::string lastExit =
        frames::pathtile::wordOf(frames::pathtile::parsePiece(game->board()->level().answer.back())->exit);
    layAnswer();
    ASSERT_GE(waitUntil([&] { return game->phase() != Phase::Running; }, 20000, 10), 0) << "level " << number;
    ASSERT_EQ(game->phase(), Phase::Goal) << "level " << number << " was not won";
    if (std::string(g.name) == "StoneAgeMan") {
      EXPECT_EQ(game->character()->currentLabel(), lastExit);  // he faces the goal from the last piece's side
    }
    ASSERT_GE(waitUntil([&] {
                return number < 15 ? game->level() == number && game->phase() == Phase::Placing : !game->inLevel();
              }, 20000, 10), 0)
        << "level " << number << " did not lead on";
    EXPECT_EQ(count("Level Copmpleted " + std::to_string(number)), 1);
  }
  for (const auto& r : events()) EXPECT_EQ(r.find("Level Failed"), std::string::npos) << r;
  // After the fifteenth: the selection screen with all fifteen open, the
  // second screen's first level counted, reached as Back reaches it.
  EXPECT_EQ(game->mainClip()->currentFrame(), 1);
  EXPECT_EQ(stored(g.name, "unlockedLevels"), (rt::Value(rt::Value::List{15, 1, 0})));
  EXPECT_EQ(stored(g.name, "currentselLevel").asNumber(-1), 15);
  EXPECT_EQ(count("Back Button Pressed 16"), 1);
  EXPECT_EQ(events().back(), "Back Button Pressed 16");
  EXPECT_TRUE(game->homeButton()->visible());
  EXPECT_FALSE(game->ownBackButton()->visible());
  for (int j = 1; j <= 15; ++j) {
    auto* b = dynamic_cast<rt::MovieClip*>(game->selectionScreens().front()->getChildByName("lvl" + std::to_string(j)));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->currentFrame(), 1) << "lvl" << j;
  }
}

TEST_P(ShippedLevels, LegsTakeTheGamesTimeAndBackInTheGoalAnimationWinsNothing) {
  const GameCase& g = GetParam();
  loadArt(g.name);
  game = g.make(runtime.stage());
  placeGame(g.name);
  openLevel(1);
  // The walk takes the game's seconds per cell for every cell of every leg.
  frames::pathtile::PathBoard board(game->board()->level());
  for (int k = 0; k < board.size(); ++k) board.place(k, board.level().answer[k], k + 1);
  frames::pathtile::StraightRun model(board, game->tileValues().rules);
  int cells = 0;
  for (const auto& o : frames::pathtile::simulate(model)) cells += o.cells;
  layAnswer();
  const double took = waitUntil([&] { return game->phase() == Phase::Goal; }, 20000, 1);
  EXPECT_NEAR(took, cells * game->tileValues().timr * 1000, 60);
  // Back while the goal animation plays: nothing is won, saved or heard after it.
  runtime.advance(250);
  tap(game->ownBackButton().get());
  runtime.advance(12000);
  EXPECT_FALSE(game->inLevel());
  EXPECT_EQ(count("Level Copmpleted 1"), 0);
  EXPECT_EQ(count("Back Button Pressed 1"), 1);
  EXPECT_EQ(stored(g.name, "unlockedLevels"), (rt::Value(rt::Value::List{1, 0, 0})));
  for (const auto& ch : rt::SoundMixer::get().playing())
    EXPECT_NE(ch->path().find("bg.mp3"), std::string::npos) << ch->path();
}

INSTANTIATE_TEST_SUITE_P(
    PathTileGames, ShippedLevels,
    ::testing::Values(GameCase{"RuvodIvuVozir", [](rt::Stage& s) { return std::make_shared<games::RuvodIvuVozir>(s); }, 2},
                      GameCase{"StoneAgeMan", [](rt::Stage& s) { return std::make_shared<games::StoneAgeMan>(s); }, 3},
                      GameCase{"AmbulanceRide", [](rt::Stage& s) { return std::make_shared<games::AmbulanceRide>(s); }, 3},
                      GameCase{"RabbitRun", [](rt::Stage& s) { return std::make_shared<games::RabbitRun>(s); }, 2}),
    [](const ::testing::TestParamInfo<GameCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace pathtest
