// The teeth game through its real class: every shipped level of the four
// bands won by a program placed in its strips (the debugging levels by
// fixing their given program) and fed to the monster, the run's tools,
// loops and function calls, a dirty mouth resetting itself, the feeding
// reward's way back and Back while a tool plays.
#include "pl_fixture.h"

#include "games/programlist/VeraruzUderozu.h"

namespace pltest {
namespace {

using games::VeraruzUderozu;
using games::VeraruzUderozuRules;
using Scene = VeraruzUderozu::Scene;

class VuGameTest : public ProgramListTest<VeraruzUderozu> {
 protected:
  VuGameTest() : ProgramListTest("VeraruzUderozu", "vu-tmp") {}
  using Harness::events;
  void openBand(const std::string& code, int n) {
    rt::Record& r = rt::records("VeraruzUderozu" + code);
    r.set("unlockedLevels", n);
    r.set("currentselLevel", 1);
    r.flush();
  }
  static frames::ProgramLimits limits(const std::string& code) {
    frames::ProgramLimits l;
    l.programSlots = 8;  // the strips of the art
    l.functionSlots = code == "FNC" ? 4 : 0;
    l.counterFrames = 5;
    l.maxLoops = 4;
    l.keys = {frames::kUp, frames::kRight, frames::kDown, frames::kLeft, VeraruzUderozuRules::kBrush};
    if (code == "FNC") l.keys.push_back(frames::kCall);
    if (code == "LOOP")
      l.keys.insert(l.keys.end(), {frames::kLoopStart, VeraruzUderozuRules::kSpray, VeraruzUderozuRules::kTube});
    return l;
  }
  // Puts the program in, taps Play and waits for the feeding (true) or the
  // dirty mouth's sign (false).
  bool runToReward(const frames::ProgramSolution& s) {
    EXPECT_GE(waitUntil([&] { return game->scene() == Scene::Board; }, 10000), 0) << "the opening did not end";
    game->place(s);
    tap(game->screenPart("btnStart"));
    waitUntil([&] {
      auto* sign = game->screenPart("victory");
      return game->scene() == Scene::Feeding || (sign && sign->visible() && sign->currentFrame() == 2);
    }, 120000, 5);
    return game->scene() == Scene::Feeding;
  }
  rt::Point mouthCentre() const {
    return centre(game->screenPart("eatingAnim")->getChildByName("mouth"));
  }
  // Feeds the first vegetable offered and waits for the level selection screen.
  void feedMonster() {
    ASSERT_EQ(game->offered().size(), 4u);
    this->dragTo(game->offered().front(), mouthCentre());
    ASSERT_GE(waitUntil([&] { return !game->inLevel(); }, 30000, 5), 0) << "the reward did not end";
  }
  [[nodiscard]] bool cellClean(int row, int col) const {
    return game->cell({row, col})->currentFrame() == VeraruzUderozuRules::kClean;
  }
  // Level 1 of the file replaced by a board of the test's own: the cursor on
  // `start`, plaque, germs and cavities on the cells given.
  void useBoard(frames::Cell start, std::vector<frames::Cell> plaque, std::vector<frames::Cell> germs = {},
                std::vector<frames::Cell> cavities = {}) {
    frames::ProgramLevel lv = game->m_levels.at(0);
    lv.playerpos = start;
    lv.stars = std::move(plaque);
    lv.walls = std::move(germs);
    lv.floors = std::move(cavities);
    lv.ip.clear();
    game->useLevel(0, lv);
  }
};

// Every band of levels is a test of its own, so the bands' searches and runs
// spread over the cores.
class VuBandTest : public VuGameTest, public ::testing::WithParamInterface<std::pair<std::string, int>> {};

TEST_P(VuBandTest, EveryLevelIsWonThroughTheGameAndFedToTheMonster) {
  {
    const auto& [code, count] = GetParam();
    SCOPED_TRACE(code);
    openBand(code, 1);
    launch(code);
    for (int n = 1; n <= count; ++n) {
      SCOPED_TRACE("level " + std::to_string(n));
      // Each win opens the next button when the selection screen comes back.
      ASSERT_EQ(game->levelButton(n)->currentFrame(), 1);
      if (n < count) {
        ASSERT_EQ(game->levelButton(n + 1)->currentFrame(), 2);
      }
      open(n);
      const frames::ProgramLevel* lv = game->playing();
      ASSERT_TRUE(lv && lv->valid);
      frames::ProgramSolution win;
      if (code == "DEB") {
        const auto fix = frames::fixGivenProgram(game->rules(), *lv, 8);
        ASSERT_TRUE(fix);
        EXPECT_GT(fix->edits, 0);
        win.program = fix->program;
      } else {
        const auto found = frames::solveProgram(game->rules(), *lv, limits(code));
        ASSERT_TRUE(found);
        win = *found;
      }
      ASSERT_TRUE(runToReward(win)) << win.text(game->rules().blockNames());
      EXPECT_EQ(events().back(), "Level Completed" + std::to_string(n));
      feedMonster();
    }
    // The band's last level opens nothing more.
    EXPECT_EQ(rt::records("VeraruzUderozu" + code).getNumber("unlockedLevels", 0), count);
  }
}
INSTANTIATE_TEST_SUITE_P(EveryBand, VuBandTest,
                         ::testing::Values(std::pair<std::string, int>{"SEQ", 15}, std::pair<std::string, int>{"FNC", 10},
                                           std::pair<std::string, int>{"LOOP", 10},
                                           std::pair<std::string, int>{"DEB", 15}),
                         [](const ::testing::TestParamInfo<std::pair<std::string, int>>& band) {
                           return band.param.first;
                         });

TEST_F(VuGameTest, AToolOnACleanToothCleansNothingAndTheDirtyMouthResetsItselfAfterTwoSeconds) {
  openBand("SEQ", 1);
  launch("SEQ");
  // The cursor on the clean tooth 1,3, the plaque on 1,4.
  useBoard({0, 2}, {{0, 3}});
  open(1);
  ASSERT_GE(waitUntil([&] { return game->scene() == Scene::Board; }, 10000), 0);
  game->place(program("P_s_w"));
  tap(game->screenPart("btnStart"));
  bool brushed = false, cursorHidden = false;
  waitUntil([&] {
    if (auto* tool = game->playingTool(); tool && tool->name() == "Brush") {
      brushed = true;
      cursorHidden = !game->character()->visible();
    }
    return game->screenPart("victory")->visible();
  }, 20000);
  EXPECT_TRUE(brushed);
  EXPECT_TRUE(cursorHidden) << "the brush plays without the cursor";
  EXPECT_TRUE(game->character()->visible());
  EXPECT_TRUE(cellClean(0, 2));
  EXPECT_EQ(game->cell({0, 3})->currentFrame(), VeraruzUderozuRules::kPlaque);
  EXPECT_EQ(game->screenPart("victory")->currentFrame(), 2);
  EXPECT_TRUE(playing(VeraruzUderozu::kWrong));
  EXPECT_EQ(events().back(), "Level Started1") << "a failed run sends no report";
  // Play looks ready but waits for the reset.
  EXPECT_EQ(game->screenPart("btnStart")->alpha(), 1);
  tap(game->screenPart("btnStart"));
  EXPECT_EQ(game->state(), State::Running);
  runtime.advance(1990);
  EXPECT_EQ(events().back(), "Level Started1");
  runtime.advance(20);
  EXPECT_EQ(events().back(), "Code Resetted1");
  EXPECT_EQ(game->state(), State::Editing);
  EXPECT_FALSE(game->screenPart("victory")->visible());
  EXPECT_TRUE(game->programStrip().blocks().empty()) << "the child's blocks go with the reset";
}

TEST_F(VuGameTest, ALoopOfBrushStrokesCleansARowAndTheFunctionRunsOnEachCall) {
  struct Case {
    const char* name;
    frames::Cell start;
    std::vector<frames::Cell> plaque, germs;
    std::string main, fn;
  };
  const Case cases[] = {
      // A loop counter at frame 3: four passes of brush and a step right.
      {"loop", {0, 0}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {}, "lpStart_P_right_lpEnd", ""},
      // spray, right, spray called twice: six blocks, then the program goes on.
      {"function", {1, 0}, {{1, 3}}, {{1, 0}, {1, 1}, {1, 2}}, "fn_fn_right_P", "s_right_s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openBand("SEQ", 1);
    launch("SEQ");
    useBoard(c.start, c.plaque, c.germs);
    open(1);
    frames::ProgramSolution s = program(c.main, c.fn);
    if (std::string(c.name) == "loop") s.program.front().counter = 3;
    ASSERT_TRUE(runToReward(s)) << s.text(game->rules().blockNames());
    for (const frames::Cell& t : c.plaque) EXPECT_TRUE(cellClean(t.row, t.col));
    for (const frames::Cell& t : c.germs) EXPECT_TRUE(cellClean(t.row, t.col));
  }
}

TEST_F(VuGameTest, TheFeedingRewardEndsOnTheSelectionScreenWithTheNextLevelOpen) {
  struct Case {
    int open, won, unlockedAfter;
  };
  // A win at the frontier opens the next level; a win below it stores nothing.
  for (const Case c : {Case{4, 4, 5}, Case{4, 2, 4}}) {
    SCOPED_TRACE(c.won);
    openBand("SEQ", c.open);
    launch("SEQ");
    open(c.won);
    const auto win = frames::solveProgram(game->rules(), *game->playing(), limits("SEQ"));
    ASSERT_TRUE(win);
    ASSERT_TRUE(runToReward(*win));
    EXPECT_FALSE(game->ownBackButton()->visible()) << "the reward cannot be left";
    // The four offered are neighbours in the ten, counting on past the last.
    std::vector<std::string> names;
    for (int i = 0; i < game->mainClip()->numChildren(); ++i)
      if (const auto& n = game->mainClip()->getChildAt(i)->name(); n.rfind("veg", 0) == 0) names.push_back(n);
    ASSERT_EQ(names.size(), 10u);
    const auto first = std::find(names.begin(), names.end(), game->offered().front()->name()) - names.begin();
    for (size_t i = 0; i < 4; ++i)
      EXPECT_EQ(game->offered()[i]->name(), names[(static_cast<size_t>(first) + i) % 10]);
    // Dropped beside the monster's mouth, a vegetable goes back to its place.
    rt::MovieClip* veg = game->offered()[1];
    const rt::Point place{veg->x(), veg->y()};
    this->dragTo(veg, {mouthCentre().x, 10});
    EXPECT_EQ(veg->x(), place.x);
    EXPECT_EQ(veg->y(), place.y);
    EXPECT_EQ(game->scene(), Scene::Feeding);
    EXPECT_EQ(rt::records("VeraruzUderozuSEQ").getNumber("unlockedLevels", 0), c.open) << "stored only at the end";
    const size_t reported = events().size();
    feedMonster();
    EXPECT_EQ(events().size(), reported) << "the way back sends no report";
    EXPECT_EQ(game->mainClip()->currentFrame(), 2);
    EXPECT_EQ(rt::records("VeraruzUderozuSEQ").getNumber("unlockedLevels", 0), c.unlockedAfter);
    EXPECT_EQ(game->levelButton(c.unlockedAfter)->currentFrame(), 1);
    EXPECT_EQ(game->levelButton(c.unlockedAfter + 1)->currentFrame(), 2);
  }
}

TEST_F(VuGameTest, BackWhileAToolPlaysLeavesNothingRunning) {
  openBand("SEQ", 1);
  launch("SEQ");
  open(1);
  ASSERT_GE(waitUntil([&] { return game->scene() == Scene::Board; }, 10000), 0);
  game->place(program("right_P_left_P"));
  tap(game->screenPart("btnStart"));
  ASSERT_GE(waitUntil([&] { return game->playingTool() != nullptr; }, 10000), 0);
  ASSERT_FALSE(game->character()->visible());
  tap(game->ownBackButton().get());
  EXPECT_FALSE(game->inLevel());
  EXPECT_FALSE(game->stepPending());
  EXPECT_EQ(game->playingTool(), nullptr);
  const std::vector<std::string> before = events();
  EXPECT_EQ(before.back(), "Back Button Pressed1");
  runtime.advance(10000);
  EXPECT_EQ(events(), before) << "nothing of the level reports after Back";
  EXPECT_EQ(game->mainClip()->currentFrame(), 2);
  EXPECT_EQ(game->state(), State::None);
  EXPECT_FALSE(playing(VeraruzUderozu::kClean));
}

TEST_F(VuGameTest, ALevelButtonWaitsForTheLevelFile) {
  openBand("SEQ", 1);
  game = std::make_shared<Exposed<VeraruzUderozu>>(runtime.stage());
  art = rt::ArtLibrary::instance().create("VeraruzUderozu");
  runtime.stage().addChild(art);
  home = rt::ArtLibrary::instance().create("btnBack");
  runtime.stage().addChild(home);
  game->setHome(art, home, "SEQ", texts, "Lilita One", "LilitaOneFont", fonts.get());
  ASSERT_FALSE(game->levelsRead());
  tap(game->levelButton(1));
  EXPECT_FALSE(game->inLevel()) << "a level started before its file was read";
  settle(1);
  ASSERT_TRUE(game->levelsRead());
  open(1);
}

TEST_F(VuGameTest, TheBinNeverShowsAndAFunctionBlockTouchingAStripIsNotDeleted) {
  openBand("FNC", 1);
  launch("FNC");
  open(1);
  ASSERT_GE(waitUntil([&] { return game->scene() == Scene::Board; }, 10000), 0);
  game->place(program("fn_fn", "right_P"));
  auto* bin = game->screenPart("bin");
  press(game->programSlots()[0]);
  EXPECT_FALSE(bin->visible());
  runtime.stage().pointerUp(centre(game->programSlots()[0]).x, centre(game->programSlots()[0]).y);
  ASSERT_EQ(game->programStrip().size(), 2);
  // Dragged just past the slate's left edge: over the bin, still on its strip.
  rt::MovieClip* f1 = game->functionSlots()[0];
  const double slateLeft = game->screenPart("slate")->getBounds(nullptr).x;
  this->dragBy(f1, slateLeft - 10 - f1->getBounds(nullptr).x, 0);
  EXPECT_EQ(game->functionStrip().size(), 2);
  // Dragged onto the board, it is deleted.
  this->dragTo(f1, {300, 300});
  EXPECT_EQ(game->functionStrip().size(), 1);
  settle(20);
  EXPECT_TRUE(playing("dentistSounds/delete.mp3"));
  EXPECT_FALSE(bin->visible());
}

TEST_F(VuGameTest, ArrowKeysMoveTheCursorWhileBuildingAndPlayStartsFromTheStartTooth) {
  openBand("SEQ", 1);
  launch("SEQ");
  useBoard({0, 6}, {{0, 7}});
  open(1);
  ASSERT_GE(waitUntil([&] { return game->scene() == Scene::Board; }, 10000), 0);
  auto at = [&](frames::Cell c) {
    return game->character()->x() == game->cell(c)->x() && game->character()->y() == game->cell(c)->y();
  };
  ASSERT_TRUE(at({0, 6}));
  runtime.stage().keyDown(39);  // right
  EXPECT_TRUE(at({0, 7}));
  runtime.stage().keyDown(39);  // off the mouth: it stays
  runtime.stage().keyDown(38);  // up from the upper row: it stays
  EXPECT_TRUE(at({0, 7}));
  runtime.stage().keyDown(40);  // down
  EXPECT_TRUE(at({1, 7}));
  settle(20);
  EXPECT_TRUE(playing(VeraruzUderozu::kMove));
  game->place(program("right_P"));
  tap(game->screenPart("btnStart"));
  EXPECT_TRUE(at({0, 6})) << "the run starts on the level's start tooth";
  runtime.stage().keyDown(37);  // left, during the run: nothing
  EXPECT_TRUE(at({0, 6}));
  ASSERT_GE(waitUntil([&] { return game->scene() == Scene::Feeding; }, 20000, 5), 0);
}

}  // namespace
}  // namespace pltest
