// Goal through the real game class, headless: the kick before the first
// leg, the goal scored only in the goal's facing (else the goal crash), the
// cheer's end starting the win, the kicker's hair kept through a start,
// Back at each stage of the run, and every level of the shipped file won
// with the solver's arrows laid by the pointer.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "games/arrow/ArrowHarness.h"
#include "games/arrow/Goal.h"
#include "platform/Renderer.h"
#include "platform/Sound.h"
#include "support/LayoutShots.h"

namespace arrowtest {
namespace {

using frames::arrow::Placement;

class GoalTest : public ArrowHarness {
 protected:
  void SetUp() override {
    ArrowHarness::SetUp();
    // Both screens open, so any level can be opened.
    rt::records("Goal").set("unlockedLevels", rt::Value::List{15, 15, 0});
    rt::records("Goal").set("Tutorials", rt::Value::List{true});
    start("Goal", [](rt::Stage& s) { return std::make_shared<games::Goal>(s); });
  }
  games::Goal& goal() { return dynamic_cast<games::Goal&>(*game); }
  void open(int number) {
    auto* page = game->selectionScreens().at(static_cast<size_t>((number - 1) / 15));
    openLevelOn(number, page, dynamic_cast<rt::MovieClip*>(page->getChildByName("lvl" + std::to_string(number))));
    ASSERT_EQ(game->level(), number - 1);
    ASSERT_EQ(game->phase(), Phase::Editing);
  }
  rt::MovieClip* at(rt::DisplayObject* from, const std::string& path) {
    auto* c = dynamic_cast<rt::Container*>(from);
    return c ? dynamic_cast<rt::MovieClip*>(c->findPath(path)) : nullptr;
  }
  // The goal of level `number` (a win moves the game's level on before its dialog).
  rt::MovieClip* victory(int number) {
    return at(game->cellAt(game->levels()[static_cast<size_t>(number - 1)].end), "victory");
  }
  static bool playing(const std::string& path) {
    for (const auto& ch : rt::SoundMixer::get().playing())
      if (ch->path() == path) return true;
    return false;
  }
};

TEST_F(GoalTest, TheKickStartsTheRunAndTheCheersEndStartsTheWin) {
  // Level 1: the ball on (3,0) facing up, the goal on (0,0) facing up: Play alone scores.
  open(1);
  EXPECT_FALSE(playing("Pop_Bubbles_07.mp3"));  // no click on a level button
  const int hair = goal().hairRange();
  ASSERT_GE(hair, 1);
  ASSERT_LE(hair, 5);
  EXPECT_EQ(goal().kicker()->currentLabel(), "idle");
  EXPECT_EQ(at(goal().kicker(), "inner/hair")->currentFrame(), hair);
  EXPECT_TRUE(goal().facingArrow()->visible());
  EXPECT_EQ(goal().facingArrow()->currentLabel(), "forward");
  EXPECT_EQ(goal().vicInner()->currentLabel(), "forward");

  tap(part("moveBtn"));
  EXPECT_FALSE(goal().facingArrow()->visible());
  ASSERT_EQ(goal().kicker()->currentLabel(), "kick");
  EXPECT_EQ(at(goal().kicker(), "inner")->currentLabel(), "forward");
  EXPECT_EQ(at(goal().kicker(), "inner/playerCopy/hair")->currentFrame(), hair);
  // The ball waits for the kick, shows its burst, then rolls three cells
  // into the goal at 0.2 s a cell.
  ASSERT_GE(waitUntil([&] { return game->mover()->currentLabel() == "effect"; }, 2000, 5), 0);
  EXPECT_TRUE(playing("CommonSounds/hitting obstacle.mp3"));
  ASSERT_GE(waitUntil([&] { return game->mover()->currentLabel() != "effect"; }, 2000, 5), 0);
  const double rolled = rt::now();
  ASSERT_GE(waitUntil([&] { return count("Level Copmpleted 1") == 1; }, 3000, 5), 0);
  EXPECT_NEAR(rt::now() - rolled, 600, 50);
  EXPECT_TRUE(goal().reachedGoal());
  EXPECT_FALSE(game->mover()->visible());
  EXPECT_EQ(victory(1)->currentFrame(), 2);
  // The kicker has vanished in its puff by now, and comes back happy in
  // front of the goal once the goal animation holds on frame 23.
  auto* anim = at(goal().vicInner(), "goalAnim");
  ASSERT_TRUE(anim);
  ASSERT_GE(waitUntil([&] { return playing("CommonSounds/goal cheering.mp3"); }, 3000, 5), 0);
  EXPECT_EQ(anim->currentFrame(), 23);
  ASSERT_GE(waitUntil([&] { return goal().kicker()->visible(); }, 2000, 5), 0);
  EXPECT_EQ(goal().kicker()->currentLabel(), "happy");
  EXPECT_EQ(at(goal().kicker(), "inner/hair")->currentFrame(), hair);
  settle(500);
  EXPECT_EQ(anim->currentFrame(), 23);
  // Until the cheer ends the win waits: no victory, no dialog, no unlock.
  EXPECT_EQ(game->phase(), Phase::Running);
  ASSERT_GE(waitUntil([&] { return !playing("CommonSounds/goal cheering.mp3"); }, 4000, 5), 0);
  EXPECT_EQ(game->phase(), Phase::Won);
  ASSERT_GE(waitUntil([&] { return dialogShown(); }, 10000, 10), 0);
  EXPECT_EQ(dialog()->currentFrame(), 2);
  EXPECT_EQ(dialogText(), "Level Cleared");
}

TEST_F(GoalTest, TheGoalCountsOnlyInItsFacing) {
  // Level 2: the ball on (0,6) rolling left, the goal on (2,3) facing down.
  struct Case {
    const char* what;
    std::vector<Placement> arrows;
    int victoryFrame;  // 2 scored, 3 the goal crash, 1 never reached
    const char* report;
  };
  const Case cases[] = {
      {"in from above", {{{0, 3}, Dir::Back}}, 2, "Level Copmpleted 2"},
      {"in from the right", {{{0, 4}, Dir::Back}, {{2, 4}, Dir::Left}}, 3, "Level Failed 2"},
      {"in from below", {{{0, 2}, Dir::Back}, {{3, 2}, Dir::Right}, {{3, 3}, Dir::Forward}}, 3, "Level Failed 2"},
      {"past it", {}, 1, "Level Failed 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reports.clear();
    open(2);
    for (const auto& p : c.arrows) dropAt(p.dir, p.cell.row, p.cell.col);
    ASSERT_EQ(game->board()->arrowCells().size(), c.arrows.size());
    tap(part("moveBtn"));
    if (c.victoryFrame == 3) {
      // The crash before its dialog; the picture stays in shots/arrow for a look.
      ASSERT_GE(waitUntil([&] { return goal().crashedOnGoal(); }, 20000, 10), 0);
      waitUntil([] { return false; }, 400, 10);
      const auto dir = std::filesystem::path(CG_TEST_BINARY_DIR) / "shots" / "arrow";
      std::filesystem::create_directories(dir);
      rt::Renderer renderer{runtime.stagePtr()};
      renderer.draw();
      EXPECT_TRUE(renderer.savePng((dir / ("goal_crash_" + std::to_string(&c - cases) + ".png")).string()));
      cgtest::expectLaidOut(runtime.stage(), (dir / ("goal_crash_" + std::to_string(&c - cases) + ".png")).string());
    }
    ASSERT_GE(waitUntil([&] { return dialogShown(); }, 20000, 10), 0);
    EXPECT_EQ(count(c.report), 1);
    EXPECT_EQ(victory(2)->currentFrame(), c.victoryFrame);
    EXPECT_EQ(goal().crashedOnGoal(), c.victoryFrame == 3);
    if (c.victoryFrame == 3) {
      // The crash shows the ball's way in and rests on its frame before the last.
      auto* crash = at(goal().vicInner(), "goalCrash");
      ASSERT_TRUE(crash);
      EXPECT_EQ(crash->currentLabel(), frames::arrow::wordOf(c.arrows.back().dir));
      auto* copy = at(crash, "goalCrashCopy");
      ASSERT_TRUE(copy);
      EXPECT_EQ(copy->currentFrame(), copy->totalFrames() - 1);
      EXPECT_FALSE(game->mover()->visible());
    }
    EXPECT_EQ(dialog()->currentFrame(), c.victoryFrame == 2 ? 2 : 1);
    game->backBtnPress();
    EXPECT_FALSE(playing("Select puzzle piece- Click.mp3"));  // Back plays no click
  }
}

TEST_F(GoalTest, BackAtAnyStageOfTheRunLeavesNothingBehind) {
  // How long after Play Back comes: during the kick, the roll, the goal
  // animation, the cheer; and (level 2) during the goal crash.
  struct Case {
    const char* what;
    int level;
    std::vector<Placement> arrows;
    std::function<bool()> when;
  };
  const Case cases[] = {
      {"kick", 1, {}, [&] { return goal().kicker()->currentLabel() == "kick"; }},
      {"kick burst", 1, {}, [&] { return game->mover()->currentLabel() == "effect"; }},
      {"goal animation", 1, {}, [&] { return count("Level Copmpleted 1") == 1; }},
      {"cheer", 1, {}, [&] { return playing("CommonSounds/goal cheering.mp3"); }},
      {"goal crash", 2, {{{0, 4}, Dir::Back}, {{2, 4}, Dir::Left}}, [&] { return victory(2)->currentFrame() == 3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reports.clear();
    open(c.level);
    for (const auto& p : c.arrows) dropAt(p.dir, p.cell.row, p.cell.col);
    tap(part("moveBtn"));
    ASSERT_GE(waitUntil(c.when, 10000, 5), 0);
    game->backBtnPress();
    settle(8000);
    EXPECT_FALSE(game->inLevel());
    EXPECT_EQ(game->mainClip()->currentFrame(), 1);
    EXPECT_FALSE(playing("CommonSounds/goal cheering.mp3"));
    EXPECT_EQ(count("Level Failed " + std::to_string(c.level)), 0);
    EXPECT_LE(count("Level Copmpleted " + std::to_string(c.level)), 1);
    EXPECT_FALSE(dialogShown());
  }
  EXPECT_EQ(rt::records("Goal").get("unlockedLevels"), rt::Value(rt::Value::List{15, 15, 0}));
}

TEST_F(GoalTest, EachStartDrawsTheKickersHairAnew) {
  std::set<int> styles;
  for (int k = 0; k < 8; ++k) {
    open(1);
    styles.insert(goal().hairRange());
    EXPECT_EQ(at(goal().kicker(), "inner/hair")->currentFrame(), goal().hairRange());
    game->backBtnPress();
  }
  EXPECT_GT(styles.size(), 1u);
}

class GoalLevels : public ArrowHarness {
 protected:
  void SetUp() override {
    ArrowHarness::SetUp();
    start("Goal", [](rt::Stage& s) { return std::make_shared<games::Goal>(s); });
  }
};

TEST_F(GoalLevels, EveryLevelIsWonWithTheSolversArrows) {
  ASSERT_EQ(game->levels().size(), 30u);
  winEveryLevel(30);
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_EQ(rt::records("Goal").get("unlockedLevels"), rt::Value(rt::Value::List{15, 15, 0}));
  for (const auto& e : events()) EXPECT_EQ(e.find("Level Failed"), std::string::npos) << e;
}

}  // namespace
}  // namespace arrowtest
