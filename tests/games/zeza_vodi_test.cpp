// The tank game through its real class, headless: every shipped level won,
// shots that miss, stop at a wall or destroy a monster, the hint's ghosts,
// Back while a shot is on its way, and the rate request of level 6.
#include "games/sequence/ZezaVodi.h"
#include "gridaction_fixture.h"

namespace {

using games::ZezaVodi;

class TankTest : public gridtest::GridGameTest {
 protected:
  [[nodiscard]] ZezaVodi& tank() const { return dynamic_cast<ZezaVodi&>(*game); }
  [[nodiscard]] rt::MovieClip* bullet() const { return tank().tankPart("fire"); }
  // Waits until `done` holds (within `limit` ms); false when it never does.
  bool until(const std::function<bool()>& done, double limit) { return waitUntil(done, limit) >= 0; }
  void startLevel(int n) {
    if (n > 1) {
      rt::Record& progress = rt::records("ZezaVodi");
      progress.set("unlockedLevels", rt::Value::List{n, 0, 0});
      progress.flush();
    }
    launch("ZezaVodi");
    openLevel(n);
    skipCards();
  }
  void backDuring(bool duringBurst) {
    startLevel(1);
    advertsMayShow(true);
    tapFaces({"markrBtn", "right"});
    pressPlay();
    if (duringBurst) ASSERT_TRUE(until([&] { return !tank().shotInFlight() && cell(2, 5)->currentFrame() == 3; }, 2000));
    else ASSERT_TRUE(until([&] { return tank().shotInFlight(); }, 1000));
    tap(game->ownBackButton().get());
    EXPECT_FALSE(tank().shotInFlight());
    EXPECT_EQ(bullet()->x(), 0);
    const std::string facing = character()->currentLabel();
    settle(1500);  // within the advert pause: no burst ends, no turn follows
    EXPECT_EQ(character()->currentLabel(), facing);
    EXPECT_EQ(cell(2, 5)->currentLabel(), "can");
    settle(1000);
    EXPECT_FALSE(game->inLevel());
    EXPECT_EQ(game->state(), frames::SequenceGame::LevelState::None);
    EXPECT_EQ(events(), (std::vector<std::string>{"Level Started 1", "Back Button Pressed 1"}));
  }
  void loseOnce() {
    pressPlay();
    ASSERT_TRUE(waitForDialog(30000, 10));
    tap(dialogButton("btnnxt"));
    settle(1);
  }
};

TEST_F(TankTest, EveryShippedLevelIsWonByTheGame) {
  winEveryLevel("ZezaVodi", 30);
  // The fifteenth win stored 16 on the first page and opened the second.
  EXPECT_EQ(game->progress().openButtons(0), 16);
  EXPECT_EQ(game->progress().openButtons(1), 15);
}

TEST_F(TankTest, AShotFliesToTheFirstFilledCellAndDestroysOnlyAMonster) {
  startLevel(1);
  // Level 1: the tank on row 3, column 1 facing right; walls along rows 2
  // and 4; the monster at row 3, column 6. The first shot goes down into a
  // wall, the second along the row.
  EXPECT_EQ(character()->currentLabel(), "right");
  tapFaces({"right", "markrBtn", "left", "markrBtn"});
  pressPlay();
  ASSERT_TRUE(until([&] { return tank().shotInFlight(); }, 1000));
  EXPECT_EQ(character()->currentLabel(), "down");
  ASSERT_TRUE(until([&] { return !tank().shotInFlight(); }, 1000));
  EXPECT_EQ(cell(3, 0)->currentLabel(), "wall");  // a wall is never changed
  EXPECT_EQ(cell(2, 5)->currentLabel(), "can");
  EXPECT_EQ(bullet()->x(), 0);
  ASSERT_TRUE(until([&] { return tank().shotInFlight(); }, 1000));
  settle(250);
  EXPECT_GT(bullet()->x(), 0);  // along the row, in the tank's own space
  ASSERT_TRUE(until([&] { return !tank().shotInFlight(); }, 1000));
  auto* can = dynamic_cast<rt::MovieClip*>(cell(2, 5)->getChildByName("can"));
  ASSERT_TRUE(can);
  EXPECT_EQ(can->currentFrame(), 2);  // hit: the burst plays, then the cell is empty
  ASSERT_TRUE(until([&] { return cell(2, 5)->currentFrame() == 1; }, 2000));
  ASSERT_TRUE(waitForDialog(10000, 10));
  EXPECT_EQ(dialog()->currentFrame(), 2);
}

TEST_F(TankTest, AShotAtTheEdgeStaysOnTheTankAndTheRunGoesOnAfterItsFlight) {
  startLevel(6);
  // Level 6: the tank on row 4, column 1 facing up; monsters at row 1,
  // column 1 and row 4, column 6. Facing left it stands at the edge.
  tapFaces({"left", "markrBtn", "right", "markrBtn"});
  pressPlay();
  ASSERT_TRUE(until([&] { return tank().shotInFlight(); }, 1000));
  const double flight = waitUntil([&] { return !tank().shotInFlight(); }, 1000);
  EXPECT_NEAR(flight, ZezaVodi::kShotFlightMs, 50);
  EXPECT_EQ(bullet()->x(), 0);
  EXPECT_EQ(bullet()->y(), 0);
  ASSERT_TRUE(waitForDialog(10000, 10));
  EXPECT_EQ(dialog()->currentFrame(), 1);  // one monster is left
  EXPECT_EQ(cell(0, 0)->currentFrame(), 1);
  EXPECT_EQ(cell(3, 5)->currentLabel(), "can");
}

TEST_F(TankTest, ThreeLossesShowTheHintWhoseGhostsAreSkippedAndFilledByATap) {
  startLevel(1);
  for (int i = 0; i < 3; ++i) loseOnce();
  ASSERT_TRUE(part("hint")->visible());
  tap(part("hint"));
  EXPECT_EQ(faces()[0], "h_w");
  EXPECT_FALSE(part("hint")->visible());
  EXPECT_EQ(count("Hint Pressed 1"), 1);
  pressPlay();  // the ghost is passed over: nothing is shot
  ASSERT_TRUE(waitForDialog(3000, 10));
  EXPECT_EQ(dialog()->currentFrame(), 1);
  tap(dialogButton("btnnxt"));  // Play Again keeps the ghost
  settle(1);
  EXPECT_EQ(faces()[0], "h_w");
  tap(keyFor("markrBtn"));  // a tap fills the first ghost
  EXPECT_EQ(faces()[0], "markrBtn");
  pressPlay();
  ASSERT_TRUE(waitForDialog(10000, 10));
  EXPECT_EQ(dialog()->currentFrame(), 2);
}

// Back while the bullet flies or while the monster bursts: nothing of the
// run goes on, neither during the advert pause nor after it.
TEST_F(TankTest, BackDuringAShotsFlightLeavesNothingRunning) { backDuring(false); }
TEST_F(TankTest, BackDuringAMonstersBurstLeavesNothingRunning) { backDuring(true); }

TEST_F(TankTest, Level6AsksForARatingOnceAndLevel19IsOnTheSecondPage) {
  rt::Record& progress = rt::records("ZezaVodi");
  progress.set("unlockedLevels", rt::Value::List{15, 4, 0});
  progress.flush();
  int asked = 0;
  runtime.stage().addEventListener("RatePopUp", [&](rt::Event&) { ++asked; }, {"rate", false, {}});
  launch("ZezaVodi");
  openLevel(6);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(rt::records(ZezaVodi::kRateRecord).getText("popup"), "done");
  tap(part("btnReset"));
  settle(1);
  EXPECT_EQ(asked, 1);
  tap(game->ownBackButton().get());
  settle(1);
  openLevel(19);
  EXPECT_EQ(game->level(), 18);
  EXPECT_EQ(game->progress().curSelction, 1);
  EXPECT_EQ(count("Level Started 19"), 1);
}

// The sounds the tank game makes where the frame makes others: "Sfx pick"
// as the locked-level dialog closes, the click of each tutorial card, and
// silence when a placed key is let go over the strip.
TEST_F(TankTest, TheLockedDialogPicksTheCardsClickAndASlotReleaseIsSilent) {
  const auto playing = [](const std::string& path) {
    for (const auto& ch : rt::SoundMixer::get().playing())
      if (ch->path() == path) return true;
    return false;
  };
  launch("ZezaVodi");
  tap(levelButton(2));
  settle(20);
  ASSERT_TRUE(part("dialog")->visible());
  EXPECT_FALSE(playing("CommonSounds/Sfx pick.mp3"));
  tap(part("dialog"));
  settle(20);
  EXPECT_FALSE(part("dialog")->visible());
  EXPECT_TRUE(playing("CommonSounds/Sfx pick.mp3"));
  openLevel(1);
  settle(20);
  EXPECT_TRUE(playing("Select puzzle piece- Click.mp3"));
  skipCards();
  tap(keyFor("up"));
  tap(keyFor("markrBtn"));
  settle(2000);  // the key clicks have ended
  EXPECT_FALSE(playing("CommonSounds/rightleftbutton_v2.mp3"));
  dragBy(game->strip()[0], 0, -10);  // let go over the strip: nothing changes
  settle(20);
  EXPECT_FALSE(playing("CommonSounds/rightleftbutton_v2.mp3"));
  EXPECT_EQ(faces()[0], "up");
  dragBy(game->strip()[1], 0, -600);  // dragged off: emptied, with its own sound
  settle(20);
  EXPECT_EQ(faces()[1], "");
  EXPECT_TRUE(playing("CommonSounds/removingbutton.mp3"));
}

}  // namespace
