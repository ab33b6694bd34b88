// The tutorial hand points at the key its card names, on any screen size,
// without running off the screen; once the child has pressed a key it stays
// away (only a hint brings it back), and the games whose cards need no hand
// never show it; a win shown on the dialog's first frame
// (the car game's last level) shows won stars, a loss there empty ones.
#include "frames/sequence/SequenceSolver.h"
#include "sequence_fixture.h"

namespace {

class HandAndDialog : public seqgames::SequenceGameTest {
 protected:
  // The hand's fingertip (its origin) on the stage.
  [[nodiscard]] rt::Point fingertip() const {
    auto* hand = part("tapHand");
    return hand->parent()->localToGlobal({hand->x(), hand->y()});
  }
  void expectHandOn(const std::string& face) {
    auto* key = keyOf(face);
    ASSERT_TRUE(key) << face;
    const rt::Rect k = key->getBounds(nullptr);
    const rt::Point tip = fingertip();
    EXPECT_TRUE(k.contains(tip.x, tip.y)) << "the hand points at (" << tip.x << ", " << tip.y << "), not at the "
                                          << face << " key";
    const rt::Rect hand = part("tapHand")->getBounds(nullptr);
    EXPECT_LE(hand.y + hand.height, runtime.stage().stageHeight()) << "the hand runs off the bottom";
  }
  // The hand can be seen: shown, and some of it on the stage.
  [[nodiscard]] bool handInView() {
    auto* hand = part("tapHand");
    if (!hand || !hand->visible()) return false;
    const rt::Rect b = hand->getBounds(nullptr);
    return b.x + b.width > 0 && b.x < runtime.stage().stageWidth() && b.y + b.height > 0 &&
           b.y < runtime.stage().stageHeight();
  }
  [[nodiscard]] bool starsShow(const char* name) const {
    auto* stars = dialog() ? dialog()->getChildByName(name) : nullptr;
    return stars && stars->visible();
  }
};

TEST_F(HandAndDialog, TheHandPointsAtTheKeyEachCardNames) {
  for (auto [w, h] : {std::pair{1280.0, 720.0}, {2400.0, 1080.0}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h)));
    if (game) game->removeAllStuff();
    rt::records("CarGame").clear();
    useScreen(w, h);
    launch("ZodureRorav");
    openLevel(1);
    expectHandOn("up");  // "Use Up key ..."
    tap(part("covertut"));
    expectHandOn("left");  // "Use Left/Right turn ..."
    tap(part("covertut"));
    expectHandOn("left");  // the third card names no key: the hand stays
    tap(part("covertut"));
    ASSERT_FALSE(part("covertut")->visible());
    expectHandOn("up");  // the program starts with the first card's key
  }
}

TEST_F(HandAndDialog, WithoutCardsTheHandPointsAtTheStepKey) {
  useScreen(2400, 1080);
  launch("VedorudezAror");
  openLevel(1);
  expectHandOn("up");
}

TEST_F(HandAndDialog, AfterAKeyPressOnlyTheHintBringsTheHandBack) {
  // Each game with the key its first card names; the cards end at the play press.
  const std::pair<const char*, const char*> games[] = {{"DressUp", "w"},          {"IceCreamTime", "right"},
                                                        {"SmoothieMaker", "right"}, {"PaintTheSquares", "right"},
                                                        {"PiggyTheArcher", "right"}, {"ZezaVodi", "up"}};
  for (const auto& [name, face] : games) {
    SCOPED_TRACE(name);
    relaunch(name);
    openLevel(1);
    ASSERT_GE(waitUntil([&] { return overlayShown(); }, 20000), 0) << "the cards show after the intro";
    skipCards();
    EXPECT_TRUE(handInView()) << "before any key the hand shows the first card's key";
    tap(keyOf(face));
    EXPECT_FALSE(handInView());
    pressPlay();
    settle(300);
    EXPECT_FALSE(handInView()) << "the play press ends the cards; the hand stays away through the run";
    ASSERT_TRUE(waitForDialog());
    EXPECT_FALSE(handInView()) << "and under the result dialog";
    tap(dialogButton("btnnxt"));
    settle(50);
    EXPECT_FALSE(handInView()) << "and on the level set up again";
  }
}

TEST_F(HandAndDialog, GamesWhoseCardsNeedNoHandNeverShowIt) {
  for (const char* name : {"GarbageTruck", "PushTheBlock", "FunwithCars", "ChompTheFruits"}) {
    for (int level : {1, 5}) {
      SCOPED_TRACE(std::string(name) + " level " + std::to_string(level));
      rt::records(name).clear();
      rt::records(name).set("unlockedLevels", rt::Value::List{15, 0, 0});
      relaunch(name);
      openLevel(level);
      settle(50);
      EXPECT_FALSE(handInView()) << "at set-up";
      for (int i = 0; i < 5 && overlayShown(); ++i) {
        tap(part("covertut"));
        EXPECT_FALSE(handInView()) << "with card " << i + 2;
      }
      pressPlay();
      settle(300);
      EXPECT_FALSE(handInView()) << "in the run";
    }
  }
}

TEST_F(HandAndDialog, TheLastLevelsWinShowsWonStarsAndALossEmptyOnes) {
  rt::records("VedeVuvOzu").set("unlockedLevels", rt::Value::List{15, 15, 0});
  launch("VedeVuvOzu");
  openLevel(30);
  skipCards();
  const auto program = frames::solveLevel(game->levels()[29], game->model(), static_cast<int>(game->strip().size()));
  ASSERT_TRUE(program);
  tapProgram(*program);
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 1) << "the last level is offered again";
  EXPECT_TRUE(starsShow("wonStars"));
  EXPECT_FALSE(starsShow("tryStars"));

  // Again, with the program emptied: a loss on the same frame.
  tap(dialogButton("btnnxt"));
  settle(10);
  tap(part("btnReset"));
  settle(10);
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_TRUE(starsShow("tryStars"));
  EXPECT_FALSE(starsShow("wonStars"));
}

}  // namespace
