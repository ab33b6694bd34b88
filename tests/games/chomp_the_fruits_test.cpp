// The fruit monster game: its side-view rules (the spike's left edge, the
// ladders, the jump that follows the facing), its shipped levels won
// through the real game class, eating on arrival, the half step and the
// hurt, climbing, and Back during the eating leaving nothing running.
#include "games/common/ChompRules.h"
#include "games/sequence/ChompTheFruits.h"
#include "platform/Renderer.h"
#include "push_and_truck_fixture.h"
#include "support/LayoutShots.h"

namespace {

using games::ChompTheFruits;
using Result = games::chomp::Step::Result;
using State = frames::SequenceGame::LevelState;
namespace chomp = games::chomp;

// ---- The rules, on a row of cells ------------------------------------------------

// One row of 7 cells between two rows of air, the monster in the middle.
struct Row {
  std::vector<int> cells = std::vector<int>(21, chomp::kAir);
  Row(std::initializer_list<int> middle) {
    int c = 0;
    for (int k : middle) cells[static_cast<size_t>(7 + c++)] = k;
  }
  Row& above(int col, int kind) {
    cells[static_cast<size_t>(col)] = kind;
    return *this;
  }
  Row& below(int col, int kind) {
    cells[static_cast<size_t>(14 + col)] = kind;
    return *this;
  }
};

TEST(ChompRules, WhatEachCommandDoes) {
  constexpr int A = chomp::kAir, F = chomp::kFruit, W = chomp::kWall, P = chomp::kPlatform, L = chomp::kLadder,
                S = chomp::kSpike;
  struct Case {
    const char* what;
    Row row;
    int col;
    bool facesRight;
    chomp::Command command;
    Result result;
    bool facesRightAfter;
  };
  using C = chomp::Command;
  const std::vector<Case> cases = {
      {"walk right onto a platform", Row{P, P, P}, 1, true, C::Right, Result::Walked, true},
      {"walk right onto a fruit", Row{P, P, F}, 1, true, C::Right, Result::Walked, true},
      {"walk right into air is refused", Row{P, P, A}, 1, true, C::Right, Result::Refused, true},
      {"walk left into a wall is refused, facing kept", Row{W, P, P}, 1, true, C::Left, Result::Refused, true},
      {"walk right past the edge is refused", Row{P, P, P, P, P, P, P}, 6, true, C::Right, Result::Refused, true},
      {"walk right into a spike: half step", Row{P, P, S}, 1, true, C::Right, Result::HalfStep, true},
      {"walk left into a spike: an ordinary walk", Row{S, P, P}, 1, false, C::Left, Result::Walked, false},
      {"walk left out of a spike: half step", Row{P, S, P}, 1, true, C::Left, Result::HalfStep, false},
      {"walk right out of a spike: an ordinary walk", Row{P, S, P}, 1, true, C::Right, Result::Walked, true},
      {"jump onto a spike is safe", Row{P, P, S}, 1, true, C::Jump, Result::Jumped, true},
      {"jump goes the way the monster faces", Row{P, P, A}, 1, false, C::Jump, Result::Jumped, false},
      {"jump towards air is refused", Row{P, P, A}, 1, true, C::Jump, Result::Refused, true},
      {"jump towards a wall is refused", Row{P, P, W}, 1, true, C::Jump, Result::Refused, true},
      {"jump past the edge is refused", Row{P}, 0, false, C::Jump, Result::Refused, false},
      {"down onto a ladder", Row{P, P}.below(1, L), 1, true, C::Down, Result::Climbed, true},
      {"down onto a platform is refused", Row{P, P}.below(1, P), 1, true, C::Down, Result::Refused, true},
      {"up from a platform is refused even under a ladder", Row{P, P}.above(1, L), 1, true, C::Up,
       Result::Refused, true},
      {"up out of a ladder onto a platform", Row{P, L}.above(1, P), 1, true, C::Up, Result::Climbed, true},
      {"up out of a ladder into a wall, kept as the game has it", Row{P, L}.above(1, W), 1, true, C::Up,
       Result::Climbed, true},
      {"up out of a ladder into air", Row{P, L}, 1, false, C::Up, Result::Climbed, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const chomp::Board board{3, 7, c.row.cells};
    const chomp::Step s = chomp::step(board, {1, c.col}, c.facesRight, c.command);
    EXPECT_EQ(s.result, c.result);
    EXPECT_EQ(s.facesRight, c.facesRightAfter);
  }
}

// The game's model on small boards (row 2 of the 4 by 7 board): a spike
// stop is judged by the fruits alone, and the jump turns only with a walk
// left that happened.
TEST(ChompModel, SpikeStopsAndTheJumpsFacing) {
  const frames::SequenceValues values = ChompTheFruits::chompValues();
  const auto model = frames::modelOf(values, frames::boardRulesOf(values));
  auto level = [](frames::Cell start, std::vector<frames::Cell> fruits, std::vector<frames::Cell> floors,
                  std::vector<frames::Cell> spikes) {
    frames::SequenceLevel lv;
    lv.playerpos = start;
    lv.stars = std::move(fruits);
    lv.floors = std::move(floors);
    lv.spikes = std::move(spikes);
    return lv;
  };
  struct Case {
    const char* what;
    frames::SequenceLevel lv;
    frames::Program program;
    bool wins;
  };
  const std::vector<Case> cases = {
      {"a half step left out of a spike onto the last fruit eats it and wins",
       level({2, 3}, {{2, 1}}, {{2, 3}}, {{2, 2}}), {"left", "left"}, true},
      {"a half step right into a spike with a fruit left loses",
       level({2, 1}, {{2, 3}}, {{2, 1}}, {{2, 2}}), {"right", "right", "right"}, false},
      {"a spike stop after the last fruit wins", level({2, 1}, {{2, 2}}, {{2, 1}}, {{2, 3}}), {"right", "right"},
       true},
      {"the commands after a spike stop do not run", level({2, 1}, {{2, 4}}, {{2, 1}, {2, 3}}, {{2, 2}}),
       {"right", "w", "right", "right"}, false},
      {"a jump onto the spike, then walks, win", level({2, 1}, {{2, 4}}, {{2, 1}, {2, 3}}, {{2, 2}}),
       {"w", "right", "right"}, true},
      {"after a refused walk left the jump goes right", level({2, 1}, {{2, 2}}, {{2, 1}}, {}), {"left", "w"}, true},
      {"after a walk left the jump goes left", level({2, 2}, {{2, 0}}, {{2, 2}, {2, 1}}, {}), {"left", "w"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(frames::playsToWin(c.lv, *model, c.program), c.wins);
  }
}

// ---- The game --------------------------------------------------------------------

class ChompTest : public seqgames::NamedGameTest {
 protected:
  ChompTest() : NamedGameTest("ChompTheFruits") {}
  void openAllLevels() const { NamedGameTest::openAllLevels(45); }
  ChompTheFruits& chomp() { return dynamic_cast<ChompTheFruits&>(*game); }
};

TEST_F(ChompTest, EveryLevelIsWonThroughTheGameWithinTheStrip) {
  allowAdverts(false);
  openAllLevels();
  launch();
  winEveryLevel(45);
  if (HasFatalFailure()) return;
  // The levels the game has always had.
  using Cells = std::vector<frames::Cell>;
  const auto& l = game->levels();
  EXPECT_EQ(l[0].playerpos, (frames::Cell{2, 2}));
  EXPECT_EQ(l[0].stars, (Cells{{2, 4}}));
  EXPECT_EQ(l[0].floors, (Cells{{2, 2}, {2, 3}}));
  EXPECT_EQ(l[3].playerpos, (frames::Cell{1, 1}));
  EXPECT_EQ(l[3].floors, (Cells{{1, 1}, {0, 2}}));
  EXPECT_EQ(l[3].stairs, (Cells{{1, 2}}));
  EXPECT_EQ(l[3].stars, (Cells{{0, 3}}));
  EXPECT_EQ(l[4].playerpos, (frames::Cell{1, 2}));
  EXPECT_EQ(l[4].stairs, (Cells{{2, 2}}));
  EXPECT_EQ(l[4].stars, (Cells{{2, 3}}));
  EXPECT_EQ(l[12].stairs, (Cells{{3, 0}, {2, 0}, {1, 0}}));
  EXPECT_EQ(l[12].stars, (Cells{{0, 0}}));
  EXPECT_EQ(l[12].floors.size(), 6u);
  EXPECT_FALSE(l[15].spikes.empty());
  for (int n = 1; n <= 15; ++n) EXPECT_TRUE(l[n - 1].spikes.empty()) << n;
}

// Level 1: two walks right of 1 s each; the fruit is eaten on arrival, with
// the eating frame, its animation and sound, before the judgement.
TEST_F(ChompTest, TheFruitIsEatenOnArrival) {
  launch();
  openLevel(1);
  skipCards();
  auto* m = character();
  const double t0 = run({"right", "right"});
  EXPECT_EQ(m->currentFrame(), chomp::kWalk);
  EXPECT_GE(waitUntil([&] { return m->currentFrame() == chomp::kEatFrame; }), 0);
  EXPECT_NEAR(rt::now() - t0, 2000, 20);
  EXPECT_DOUBLE_EQ(m->x(), cell(2, 4)->x());
  EXPECT_EQ(cell(2, 4)->currentFrame(), chomp::kEaten);
  EXPECT_TRUE(isPlaying(chomp::kEating));
  EXPECT_EQ(game->state(), State::Running);  // no judgement while it eats
  ASSERT_TRUE(chomp().monsterAnimation("eat"));
  EXPECT_GE(waitUntil([&] { return m->currentFrame() == chomp::kStand; }), 0);
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 2);
  EXPECT_EQ(events().back(), "Level Copmpleted 1");
}

// Level 16 has a spike right of the start. A walk right is a half step of
// 0.5 s to the spike's left edge, then the hurt, then "Play Again" with the
// program kept; a jump onto the spike and walks on win.
TEST_F(ChompTest, AWalkIntoTheSpikeFailsAndAJumpOntoItIsSafe) {
  openAllLevels();
  launch();
  openLevel(16);
  const auto& lv = game->levels()[15];
  ASSERT_EQ(lv.spikes.size(), 1u);
  const frames::Cell spike = lv.spikes.front();
  ASSERT_EQ(spike, (frames::Cell{lv.playerpos.row, lv.playerpos.col + 1}));
  auto* m = character();
  const double slotScale = game->strip()[1]->scaleX();
  double secondSlotScale = slotScale;
  const double t0 = run({"right", "right"});
  EXPECT_GE(waitUntil([&] {
              secondSlotScale = std::max(secondSlotScale, game->strip()[1]->scaleX());
              return m->currentFrame() == chomp::kHurtFrame;
            }),
            0);
  EXPECT_NEAR(rt::now() - t0, 500, 20);
  rt::MovieClip* spikeCell = cell(spike.row, spike.col);
  EXPECT_NEAR(m->x(), spikeCell->x() - spikeCell->width() / 2, 0.5);
  EXPECT_TRUE(isPlaying(chomp::kHurt));
  ASSERT_TRUE(waitForDialog());
  EXPECT_DOUBLE_EQ(secondSlotScale, slotScale);  // the command after the stop never ran
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_EQ(events().back(), "Level Failed 16");
  tap(dialogButton("btnnxt"));
  EXPECT_EQ((faces()[0] + faces()[1]), "rightright");

  // The retry, mended: a jump onto the spike, then walks to the fruit.
  reports.clear();
  game->backBtnPress();
  settle(2000);
  openLevel(16);
  const auto program = frames::solveLevel(lv, game->model(), 10);
  ASSERT_TRUE(program);
  EXPECT_EQ(program->front(), "w");
  m = character();  // the play screen's clips are made anew at each visit
  spikeCell = cell(spike.row, spike.col);
  tapProgram(*program);
  pressPlay();
  EXPECT_GE(waitUntil([&] { return m->currentFrame() == chomp::kJump; }), 0);
  EXPECT_GE(waitUntil([] { return isPlaying(chomp::kBoing) && isPlaying(chomp::kJumpVoice); }, 20), 0);
  EXPECT_GE(waitUntil([&] { return std::abs(m->x() - spikeCell->x()) < 0.01; }), 0);
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 2);
}

// Level 13: six walks left, then three climbs of 2 s each; the third climb
// enters the fruit above the top ladder and eats it. Level 5: "down" onto
// the ladder, then "right" eats.
TEST_F(ChompTest, ClimbingTheLadders) {
  openAllLevels();
  launch();
  openLevel(13);
  auto* m = character();
  const double t0 = run({"left", "left", "left", "left", "left", "left", "up", "up", "up"});
  EXPECT_GE(waitUntil([&] { return m->currentFrame() == chomp::kClimb; }), 0);
  EXPECT_NEAR(rt::now() - t0, 6000, 30);
  EXPECT_LT(m->scaleX(), 0);  // facing kept from the walks left
  EXPECT_GE(waitUntil([&] { return m->currentFrame() == chomp::kEatFrame; }), 0);
  EXPECT_NEAR(rt::now() - t0, 12000, 50);
  EXPECT_DOUBLE_EQ(m->y(), cell(0, 0)->y());
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 2);

  game->backBtnPress();
  settle(2000);
  openLevel(5);
  const double t1 = run({"down", "right"});
  EXPECT_GE(waitUntil([&] { return game->board().at == frames::Cell{2, 3}; }), 0);
  EXPECT_NEAR(rt::now() - t1, 2000, 30);
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 2);
}

// Back while the monster eats or is hurt, with or without the advert
// pause: the animation's end takes no step and no result dialog comes.
TEST_F(ChompTest, BackDuringEatingOrHurtLeavesNothingRunning) {
  openAllLevels();
  struct Case {
    int level;
    std::vector<std::string> program;
    int frame;
  };
  for (const Case& c : {Case{1, {"right", "right"}, chomp::kEatFrame}, Case{16, {"right"}, chomp::kHurtFrame}})
  for (bool adverts : {false, true}) {
    SCOPED_TRACE(std::to_string(c.level) + (adverts ? " adverts allowed" : " no adverts"));
    allowAdverts(adverts);
    reports.clear();
    launch();
    openLevel(c.level);
    run(c.program);
    ASSERT_GE(waitUntil([&] { return character()->currentFrame() == c.frame; }), 0);
    game->backBtnPress();
    const size_t before = events().size();
    settle(6000);
    EXPECT_FALSE(game->inLevel());
    EXPECT_EQ(events().size(), before);
    EXPECT_EQ(events().back(), "Back Button Pressed " + std::to_string(c.level));
    EXPECT_EQ(game->mainClip()->currentFrame(), 1);
    EXPECT_FALSE(dialog() && dialog()->visible());
    game->removeAllStuff();
  }
}

TEST_F(ChompTest, CardsInSpanish) {
  openAllLevels();
  rt::Record& rec = rt::records("ChompTheFruits");
  rec.set("Tutorials", rt::Value::List{});
  rec.flush();
  launch("es");
  openLevel(16);
  ASSERT_TRUE(overlayShown());
  auto* pictures = dynamic_cast<rt::MovieClip*>(part("covertut")->getChildByName("animTUT"));
  EXPECT_EQ(pictures->currentFrame(), 2);
  auto* txt = dynamic_cast<rt::TextField*>(part("covertut")->getChildByName("txt"));
  ASSERT_TRUE(txt);
  EXPECT_EQ(txt->text(), "¡Cuidado con los pinchos! ¡El monstruo tiene que saltarlos!");
  tap(part("covertut"));
  EXPECT_FALSE(overlayShown());
  EXPECT_EQ(logs.count("is missing"), 0);
}

// Pictures to look at (build-dir/shots/games/chomp_*.png): a board with
// ladders and spikes, the monster climbing, jumping and hurt.
TEST_F(ChompTest, Pictures) {
  rt::Renderer renderer(runtime.stagePtr());
  const auto dir = std::filesystem::path(CG_TEST_BINARY_DIR) / "shots" / "games";
  std::filesystem::create_directories(dir);
  auto shot = [&](const std::string& file) {
    renderer.draw();
    EXPECT_TRUE(renderer.savePng((dir / file).string()));
    cgtest::expectLaidOut(runtime.stage(), (dir / file).string());
  };
  openAllLevels();
  launch();
  openLevel(44);
  shot("chomp_board44.png");
  const auto program = frames::solveLevel(game->levels()[43], game->model(), 10);
  ASSERT_TRUE(program);
  tapProgram(*program);
  pressPlay();
  ASSERT_GE(waitUntil([&] { return character()->currentFrame() == chomp::kJump; }), 0);
  settle(300);
  shot("chomp_jump.png");
  ASSERT_GE(waitUntil([&] { return character()->currentFrame() == chomp::kClimb; }), 0);
  settle(700);
  shot("chomp_climb.png");
  game->backBtnPress();
  settle(2000);
  openLevel(16);
  tapProgram({"right"});
  pressPlay();
  ASSERT_GE(waitUntil([&] { return character()->currentFrame() == chomp::kHurtFrame; }), 0);
  settle(300);
  shot("chomp_hurt.png");
}

}  // namespace
