// The ride games drawn headless in English and Spanish (level selection, a
// board mid-ride, a failure and the win), written to
// build-dir/shots/ride/*.png to be looked at, with the captions checked.
#include <gtest/gtest.h>

#include "frames/pathtile/PathTileHarness.h"
#include "games/pathtile/RariDorari.h"
#include "games/pathtile/RirezavozOviZare.h"
#include "games/pathtile/RuvedUvadizeVevedi.h"
#include "platform/TextField.h"

namespace pathtest {
namespace {

using Phase = PathTileGame::Phase;

// Plays each ride game in two languages through one fixed course and saves a picture at each
// stage: the selection, a failure on level 6, then level 5 ridden to its win. The caption is
// checked on level 5 before any piece is laid. Phases are waited for, and short fixed advances
// then place each picture inside the phase. The fire truck goes on to a level whose pieces are
// written into a strip.
struct ShotCase {
  const char* name;
  const char* lang;
  // A factory and not a game, because a game can only be built on a stage and the table of cases
  // has none.
  std::function<std::shared_ptr<PathTileGame>(rt::Stage&)> make;
  const char* caption;   // the caption of level 5
  const char* captionPath;
};

class RideShots : public PathTileShotsOf<ShotCase> {
 protected:
  // The name of the folder under shots that the pictures go to.
  RideShots() : PathTileShotsOf("ride") {}
};

TEST_P(RideShots, SelectionRideFailureAndWin) {
  const ShotCase& c = GetParam();
  // Six levels open on the first screen allow levels 5 and 6; six on the second allow its sixth
  // button, which is level 21.
  startCase(rt::Value::List{6, 6, 0});
  shot("selection");
  // A failure on level 6: the pieces in the reverse order.
  openLevel(6);
  shot("board");
  const auto answer = game->board()->level().answer;
  // This fails only while level 6's answer reads differently backwards; a symmetrical answer would
  // win and the wait for Failing would run out.
  for (auto it = answer.rbegin(); it != answer.rend(); ++it) lay(*it);
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Failing; }, 20000), 0);
  runtime.advance(300);
  shot("failure");
  tap(game->ownBackButton().get());
  openLevel(5);
  auto* caption = dynamic_cast<rt::TextField*>(game->mainClip()->findPath(c.captionPath));
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->text(), c.caption);
  for (const auto& p : game->board()->level().answer) lay(p);
  // Laying the last piece starts the ride by itself.
  ASSERT_EQ(game->phase(), Phase::Running);
  runtime.advance(900);
  shot("ride");
  // Either phase will do, since waiting for Goal alone would run out if the game had already moved
  // on to Victory.
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Goal || game->phase() == Phase::Victory; }, 20000), 0);
  runtime.advance(700);
  shot("goal");
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Victory; }, 20000), 0);
  runtime.advance(700);
  shot("win");
  // Made a string so that the text is compared and not the pointers.
  if (std::string(c.name) == "RirezavozOviZare") {
    // Level 21: the road lies ready and two pieces are written into the strip.
    ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Placing; }, 20000), 0);
    tap(game->ownBackButton().get());
    // The sixth button of the second screen lies below the view until the list is scrolled to its
    // end.
    game->levelList()->scrollTo(0, game->levelList()->maxPosition().y);
    tap(game->selectionScreens().at(1)->getChildByName("lvl6"));
    ASSERT_TRUE(game->inLevel());
    auto* tracker = game->mainClip()->findPath("slate/tracker");
    ASSERT_TRUE(tracker);
    for (int k = 0; k < 2; ++k)
      for (int i = 1; i <= game->tileValues().trayClips; ++i)
        if (auto* t = game->trayClip(i); t && t->visible() && t->currentLabel() == game->board()->level().answer[k]) {
          // The marker moves to the next slot after each drop, so its centre is taken afresh. The
          // break keeps a second tray piece with the same label from being dropped too.
          dragTo(t, centre(tracker));
          break;
        }
    runtime.advance(300);
    shot("slots");
  }
}

std::shared_ptr<PathTileGame> boat(rt::Stage& s) { return std::make_shared<games::RariDorari>(s); }
std::shared_ptr<PathTileGame> train(rt::Stage& s) { return std::make_shared<games::RuvedUvadizeVevedi>(s); }
std::shared_ptr<PathTileGame> truck(rt::Stage& s) { return std::make_shared<games::RirezavozOviZare>(s); }

INSTANTIATE_TEST_SUITE_P(RideGames, RideShots,
                         ::testing::Values(ShotCase{"RariDorari", "en", boat, "Level 5", "bg/leveltxt/txt"},
                                           ShotCase{"RariDorari", "es", boat, "Nivel 5", "bg/leveltxt/txt"},
                                           ShotCase{"RuvedUvadizeVevedi", "en", train, "Level 5", "leveltxt/txt"},
                                           ShotCase{"RuvedUvadizeVevedi", "es", train, "Nivel 5", "leveltxt/txt"},
                                           ShotCase{"RirezavozOviZare", "en", truck, "Level 5", "bg/leveltxt/txt"},
                                           ShotCase{"RirezavozOviZare", "es", truck, "Nivel 5", "bg/leveltxt/txt"}),
                         [](const ::testing::TestParamInfo<ShotCase>& p) {
                           // The language is part of the name because each game appears twice and
                           // gtest requires test names to be unique.
                           return std::string(p.param.name) + "_" + p.param.lang;
                         });

}  // namespace
}  // namespace pathtest
