// The one-cell-step games drawn headless in English and Spanish (level
// selection, a board mid-run, a failure, the goal and the victory), written
// to build-dir/shots/onestep/*.png to be looked at, with the captions checked.
#include <gtest/gtest.h>

#include <algorithm>

#include "frames/pathtile/PathTileHarness.h"
#include "games/pathtile/DidoviDozo.h"
#include "games/pathtile/ZedeZorero.h"
#include "games/pathtile/ZozavAzivad.h"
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

class OneStepShots : public PathTileShotsOf<ShotCase> {
 protected:
  OneStepShots() : PathTileShotsOf("onestep") {}
};

// The answer with one piece swapped for another entered the same way, so
// the character leaves the path there (into the water, for the frog).
std::vector<std::string> astray(std::vector<std::string> answer) {
  for (size_t k = 0; k < answer.size(); ++k)
    for (size_t j = k + 1; j < answer.size(); ++j) {
      const auto a = frames::pathtile::parsePiece(answer[k]), b = frames::pathtile::parsePiece(answer[j]);
      if (a->entry == b->entry && a->exit != b->exit) {
        std::swap(answer[k], answer[j]);
        return answer;
      }
    }
  std::reverse(answer.begin(), answer.end());
  return answer;
}

TEST_P(OneStepShots, SelectionRunFailureGoalAndVictory) {
  const ShotCase& c = GetParam();
  startCase(rt::Value::List{4, 0, 0});
  shot("selection");
  // A failure on level 4, caught as the character leaves the path.
  openLevel(4);
  for (const auto& p : astray(game->board()->level().answer)) lay(p);
  ASSERT_GE(waitUntil([&] { return game->character()->currentFrame() == 4 || game->phase() == Phase::Failing; }, 20000), 0);
  runtime.advance(350);
  shot("failure");
  tap(game->ownBackButton().get());
  openLevel(3);
  auto* caption = dynamic_cast<rt::TextField*>(game->mainClip()->findPath("bg/leveltxt/txt"));
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->text(), c.caption);
  layAnswer();
  ASSERT_EQ(game->phase(), Phase::Running);
  runtime.advance(1050);
  shot("run");
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Goal; }, 20000), 0);
  runtime.advance(450);
  shot("goal");
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Victory; }, 20000), 0);
  runtime.advance(700);
  shot("win");
}

std::shared_ptr<PathTileGame> frog(rt::Stage& s) { return std::make_shared<games::DidoviDozo>(s); }
std::shared_ptr<PathTileGame> alien(rt::Stage& s) { return std::make_shared<games::ZozavAzivad>(s); }
std::shared_ptr<PathTileGame> slime(rt::Stage& s) { return std::make_shared<games::ZedeZorero>(s); }

INSTANTIATE_TEST_SUITE_P(OneStepGames, OneStepShots,
                         ::testing::Values(ShotCase{"DidoviDozo", "en", frog, "Level 3"},
                                           ShotCase{"DidoviDozo", "es", frog, "Nivel 3"},
                                           ShotCase{"ZozavAzivad", "en", alien, "Level 3"},
                                           ShotCase{"ZozavAzivad", "es", alien, "Nivel 3"},
                                           ShotCase{"ZedeZorero", "en", slime, "Level 3"},
                                           ShotCase{"ZedeZorero", "es", slime, "Nivel 3"}),
                         [](const ::testing::TestParamInfo<ShotCase>& p) {
                           return std::string(p.param.name) + "_" + p.param.lang;
                         });

}  // namespace
}  // namespace pathtest
