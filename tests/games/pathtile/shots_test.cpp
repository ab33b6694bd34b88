// The four path-tile games drawn headless in English and Spanish (level
// selection, a board mid-run, the goal animation and the victory), written
// to build-dir/shots/pathtile/*.png to be looked at, with the captions checked.
#include <gtest/gtest.h>

#include "frames/pathtile/PathTileHarness.h"
#include "games/pathtile/AmbulanceRide.h"
#include "games/pathtile/RabbitRun.h"
#include "games/pathtile/RuvodIvuVozir.h"
#include "games/pathtile/StoneAgeMan.h"
#include "platform/TextField.h"

namespace pathtest {
namespace {

using Phase = PathTileGame::Phase;

struct ShotCase {
  const char* name;
  const char* lang;
  std::function<std::shared_ptr<PathTileGame>(rt::Stage&)> make;
  const char* caption;  // the level caption of level 3
};

class PathTileShots : public PathTileShotsOf<ShotCase> {
 protected:
  PathTileShots() : PathTileShotsOf("pathtile") {}
};

TEST_P(PathTileShots, SelectionRunGoalAndVictory) {
  const ShotCase& c = GetParam();
  startCase(rt::Value::List{3, 0, 0});
  shot("selection");
  openLevel(3);
  auto* caption = dynamic_cast<rt::TextField*>(game->mainClip()->findPath("bg/leveltxt/txt"));
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->text(), c.caption);
  layAnswer();
  ASSERT_EQ(game->phase(), Phase::Running);
  runtime.advance(700);
  shot("run");
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Goal; }, 20000), 0);
  runtime.advance(500);
  shot("goal");
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Victory; }, 20000), 0);
  runtime.advance(700);
  shot("win");
}

INSTANTIATE_TEST_SUITE_P(
    PathTileGames, PathTileShots,
    ::testing::Values(
        ShotCase{"RuvodIvuVozir", "en", [](rt::Stage& s) { return std::make_shared<games::RuvodIvuVozir>(s); }, "Level 3"},
        ShotCase{"RuvodIvuVozir", "es", [](rt::Stage& s) { return std::make_shared<games::RuvodIvuVozir>(s); }, "Nivel 3"},
        ShotCase{"StoneAgeMan", "en", [](rt::Stage& s) { return std::make_shared<games::StoneAgeMan>(s); }, "Level 3"},
        // StoneAgeMan and RabbitRun write the English caption in every language.
        ShotCase{"StoneAgeMan", "es", [](rt::Stage& s) { return std::make_shared<games::StoneAgeMan>(s); }, "Level 3"},
        ShotCase{"AmbulanceRide", "en", [](rt::Stage& s) { return std::make_shared<games::AmbulanceRide>(s); }, "Level 3"},
        ShotCase{"AmbulanceRide", "es", [](rt::Stage& s) { return std::make_shared<games::AmbulanceRide>(s); }, "Nivel 3"},
        ShotCase{"RabbitRun", "en", [](rt::Stage& s) { return std::make_shared<games::RabbitRun>(s); }, "Level 3"},
        ShotCase{"RabbitRun", "es", [](rt::Stage& s) { return std::make_shared<games::RabbitRun>(s); }, "Level 3"}),
    [](const ::testing::TestParamInfo<ShotCase>& p) { return std::string(p.param.name) + "_" + p.param.lang; });

}  // namespace
}  // namespace pathtest
