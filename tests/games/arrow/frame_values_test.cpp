// What the three arrow games take from their frame at set-up and in the
// tutorial: the shell's home button left at its size, the own back button at
// (10, 10) or, on a notched screen, (30, 20), and the later cards' plain copy.
#include <gtest/gtest.h>

#include "games/arrow/ArrowHarness.h"
#include "games/arrow/Goal.h"
#include "games/arrow/HelicopterLanding.h"
#include "games/arrow/ReachTheLocation.h"

namespace arrowtest {
namespace {

struct Game {
  const char* name;
  std::function<std::shared_ptr<ArrowGame>(rt::Stage&)> make;
  bool copiesLaterCards;
};

const Game kGames[] = {
    {"Goal", [](rt::Stage& s) { return std::make_shared<games::Goal>(s); }, true},
    {"HelicopterLanding", [](rt::Stage& s) { return std::make_shared<games::HelicopterLanding>(s); }, false},
    {"ReachTheLocation", [](rt::Stage& s) { return std::make_shared<games::ReachTheLocation>(s); }, true},
};

class ArrowFrameValues : public ArrowHarness {
 protected:
  void startAt(const Game& g, double w, double h) {
    runtime.stage().setStageSize(w, h);
    start(g.name, g.make);
  }
  void leave() {
    if (game->inLevel()) game->backBtnPress();
    game->removeAllStuff();
    game.reset();
    art->parent()->removeChild(art.get());
  }
};

TEST_F(ArrowFrameValues, TheHomeButtonKeepsItsSizeAndTheBackButtonStandsAtTheCorner) {
  struct Size {
    double w, h, backX, backY;
  };
  for (const Game& g : kGames) {
    for (const Size s : {Size{1280, 720, 10, 10}, Size{2400, 1080, 10, 10}, Size{2436, 1125, 30, 20}}) {
      SCOPED_TRACE(std::string(g.name) + " at " + std::to_string(static_cast<int>(s.w)));
      startAt(g, s.w, s.h);
      if (HasFatalFailure()) return;
      // The harness made the home button 0.12 of the height, as the shell does.
      EXPECT_NEAR(home->height(), 0.12 * s.h, 0.5);
      EXPECT_NEAR(home->x(), 0.02 * s.w, 0.5);
      EXPECT_NEAR(home->y(), 0.01 * s.w, 0.5);
      const auto& back = game->ownBackButton();
      EXPECT_NEAR(back->x(), s.backX, 0.01);
      EXPECT_NEAR(back->y(), s.backY, 0.01);
      EXPECT_NEAR(back->height(), 0.12 * s.h, 0.5);
      leave();
    }
  }
}

TEST_F(ArrowFrameValues, GoalAndTheCarCopyTheLaterCardsIntoTheOverlaysText) {
  for (const Game& g : kGames) {
    SCOPED_TRACE(g.name);
    startAt(g, 1280, 720);
    if (HasFatalFailure()) return;
    openFirstLevel();
    auto* plain = dynamic_cast<rt::TextField*>(overlay()->getChildByName("txt"));
    ASSERT_TRUE(plain);
    const std::string before = plain->text();
    const auto& cards = game->arrowValues().cards;
    tapAt({640, 360});  // card 2
    EXPECT_EQ(plain->text(), g.copiesLaterCards ? cards[1] : before);
    tapAt({640, 360});  // card 3
    EXPECT_EQ(plain->text(), g.copiesLaterCards ? cards[2] : before);
    leave();
  }
}

}  // namespace
}  // namespace arrowtest
