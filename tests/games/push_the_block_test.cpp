// The block-pushing game: its board rules in the model (pushing, the edge, a
// second block, the goal count), its level file read and validated, its
// levels won through the real game class, and the game played through the
// stage's pointer (the push and walk timings, the edge waits, the loss
// sound, Back during a push, the last level's Next).
#include <pugixml.hpp>

#include "games/sequence/PushTheBlock.h"
#include "push_and_truck_fixture.h"

namespace {

using frames::Cell;
using frames::Outcome;
using games::PushTheBlock;
using games::PushTheBlockModel;
using State = frames::SequenceGame::LevelState;

std::vector<frames::SequenceLevel> readLevels(const std::string& xml) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(xml.c_str()));
  const auto rules = frames::boardRulesOf(PushTheBlock::blockValues());
  return frames::readSequenceLevels(doc, frames::levelRulesOf(rules, false));
}

// ---- The model ------------------------------------------------------------------

class PushModelTest : public ::testing::Test {
 protected:
  PushModelTest() : model(frames::boardRulesOf(PushTheBlock::blockValues())) {}
  // A board from one level's elements, as the file writes them.
  frames::BoardState board(const std::string& inner) {
    const auto levels = readLevels("<game><level>" + inner + "</level></game>");
    EXPECT_EQ(levels.size(), 1u);
    EXPECT_TRUE(levels[0].valid) << levels[0].problem;
    return model.start(levels[0]);
  }
  int at(const frames::BoardState& s, int r, int c) const { return model.frameAt(s, {r, c}); }
  PushTheBlockModel model;
};

TEST_F(PushModelTest, StartDrawsGoalsAndBlocksByTheirMarks) {
  const auto s = board("<player>0,0</player><spikes>1,1_red</spikes><spikes>1,2_green</spikes>"
                       "<stars>2,1_r</stars><stars>2,2_g</stars>");
  EXPECT_EQ(at(s, 1, 1), PushTheBlockModel::kRedBlock);
  EXPECT_EQ(at(s, 1, 2), PushTheBlockModel::kGreenBlock);
  EXPECT_EQ(at(s, 2, 1), PushTheBlockModel::kRedGoal);
  EXPECT_EQ(at(s, 2, 2), PushTheBlockModel::kGreenGoal);
  EXPECT_EQ(s.needed, 2);
  EXPECT_EQ(s.taken, 0);
}

// Each command from the same board: what it does, where the character ends
// and what the goal count becomes.
TEST_F(PushModelTest, MovesPushesAndTheirStops) {
  // Row 1: start (1,1), a red block (1,2), a red goal (1,3); a green block
  // at (0,1) against the top edge; two blocks in a row (2,1) (3,1); a green
  // goal (1,0).
  const std::string level = "<player>1,1</player><spikes>1,2_red</spikes><spikes>0,1_green</spikes>"
                            "<spikes>2,1_red</spikes><spikes>3,1_green</spikes>"
                            "<stars>1,3_r</stars><stars>1,0_g</stars>";
  struct Case {
    const char* word;
    Outcome::Kind kind;
    Cell to;
    Cell characterAt;
    int taken;
  };
  const Case cases[] = {
      {"right", Outcome::Kind::Moved, {1, 2}, {1, 2}, 1},    // pushed onto its goal
      {"up", Outcome::Kind::Blocked, {0, 1}, {1, 1}, 0},     // a block against the edge
      {"down", Outcome::Kind::Blocked, {2, 1}, {1, 1}, 0},   // two blocks in a row
      {"left", Outcome::Kind::Moved, {1, 0}, {1, 0}, 0},     // walking onto a goal counts nothing
      {"w", Outcome::Kind::Idle, {1, 1}, {1, 1}, 0},         // the action never counts
  };
  for (const Case& c : cases) {
    auto s = board(level);
    const auto before = s.cells;
    const Outcome o = model.step(s, c.word);
    EXPECT_EQ(o.kind, c.kind) << c.word;
    EXPECT_EQ(o.to, c.to) << c.word;
    EXPECT_EQ(s.at, c.characterAt) << c.word;
    EXPECT_EQ(s.taken, c.taken) << c.word;
    if (c.kind != Outcome::Kind::Moved || o.changed.empty()) {
      EXPECT_EQ(s.cells, before) << c.word;
    }
  }
  // The pushed block covers the goal and is a block for later moves.
  auto s = board(level);
  (void)model.step(s, "right");
  EXPECT_EQ(at(s, 1, 2), PushTheBlockModel::kPlain);
  EXPECT_EQ(at(s, 1, 3), PushTheBlockModel::kRedBlock);
  EXPECT_TRUE(model.won(s) == false);  // the green goal is still open
}

TEST_F(PushModelTest, TheEdgeStopsTheCharacter) {
  auto s = board("<player>0,6</player><spikes>3,0_red</spikes><stars>3,3_r</stars>");
  for (const char* w : {"up", "right"}) {
    const Outcome o = model.step(s, w);
    EXPECT_EQ(o.kind, Outcome::Kind::Blocked) << w;
    EXPECT_FALSE(model.inside(o.to)) << w;
    EXPECT_EQ(s.at, (Cell{0, 6})) << w;
  }
}

// A wrong colour counts -1; a block pushed off a covered goal leaves a
// plain cell and the count it gave stays; the same block earns again on a
// second goal of its colour.
TEST_F(PushModelTest, GoalCountKeepsWhatEachArrivalGave) {
  auto wrong = board("<player>0,0</player><spikes>0,1_green</spikes><stars>0,2_r</stars>");
  (void)model.step(wrong, "right");
  EXPECT_EQ(wrong.taken, -1);
  EXPECT_FALSE(model.won(wrong));

  auto s = board("<player>0,0</player><spikes>0,1_red</spikes><stars>0,2_r</stars><stars>0,3_r</stars>");
  (void)model.step(s, "right");
  EXPECT_EQ(s.taken, 1);
  (void)model.step(s, "right");  // off the first goal onto the second
  EXPECT_EQ(at(s, 0, 2), PushTheBlockModel::kPlain);
  EXPECT_EQ(at(s, 0, 3), PushTheBlockModel::kRedBlock);
  EXPECT_EQ(s.taken, 2);
  EXPECT_TRUE(model.won(s));  // won, though the first goal is uncovered again
  const Outcome o = model.step(s, "right");  // and off again: the count stays
  EXPECT_EQ(o.kind, Outcome::Kind::Moved);
  EXPECT_EQ(s.taken, 2);
}

TEST(PushLevelFile, MarksAreReadAndAnUnknownMarkLocksTheLevel) {
  const auto levels = readLevels(
      "<game>"
      "<level><input>direction</input><player> 1,1 </player><spikes> 1,2_red </spikes><stars>1,3_r</stars></level>"
      "<level><player>1,1</player><spikes>1,2_blue</spikes><stars>1,3_r</stars></level>"
      "<level><player>1,1</player><spikes>1,2</spikes><stars>1,3_r</stars></level>"
      "<level><player>1,1</player><spikes>1,9_red</spikes><stars>1,3_r</stars></level>"
      "</game>");
  ASSERT_EQ(levels.size(), 4u);
  EXPECT_TRUE(levels[0].valid);
  EXPECT_EQ(levels[0].spikes, (std::vector<Cell>{{1, 2}}));
  EXPECT_EQ(levels[0].marks.at("spikes"), (std::vector<std::string>{"red"}));
  EXPECT_EQ(levels[0].marks.at("stars"), (std::vector<std::string>{"r"}));
  for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(levels[i].valid) << i;
}

// ---- The shipped levels ---------------------------------------------------------

class PushTest : public seqgames::NamedGameTest {
 protected:
  PushTest() : NamedGameTest("PushTheBlock") {}
  void openAllLevels() const { NamedGameTest::openAllLevels(30); }
  PushTheBlock& push() { return dynamic_cast<PushTheBlock&>(*game); }
};

// The file as shipped: 30 levels with the counts per colour the game is
// designed for, and each won by a program that fits the strip, played
// through the game class.
TEST_F(PushTest, EveryLevelIsWonThroughTheGameWithinTheStrip) {
  allowAdverts(false);
  openAllLevels();
  launch();
  ASSERT_EQ(game->levels().size(), 30u);
  int blocks[2] = {0, 0}, goals[2] = {0, 0};
  for (const auto& lv : game->levels()) {
    ASSERT_TRUE(lv.valid) << lv.problem;
    for (const auto& m : lv.marks.at("spikes")) ++blocks[m == "green"];
    for (const auto& m : lv.marks.at("stars")) ++goals[m == "g"];
  }
  EXPECT_EQ(blocks[0], 35);
  EXPECT_EQ(blocks[1], 39);
  EXPECT_EQ(goals[0], 34);
  EXPECT_EQ(goals[1], 38);
  for (int n = 1; n <= 30; ++n) {
    const auto program = frames::solveLevel(game->levels()[n - 1], game->model(), 10);
    ASSERT_TRUE(program) << "level " << n;
    openLevel(n);
    ASSERT_EQ(game->state(), State::Editing) << n;
    tapProgram(*program);
    pressPlay();
    ASSERT_TRUE(waitForDialog(60000)) << n;
    EXPECT_EQ(dialog()->currentFrame(), 2) << "level " << n << " not won";
    game->backBtnPress();  // the way back to the level list; the own button hides under the dialog
    settle(100);
    ASSERT_FALSE(game->inLevel()) << n;
  }
}

// Level 1: the block stands between the start and its goal. The push takes
// 1 s with the block sliding beside the character; on the goal the pop
// plays, the sliding block goes and the judgement comes 400 ms later.
TEST_F(PushTest, OnePushOntoTheGoalWins) {
  launch();
  openLevel(1);
  skipCards();
  tapProgram({"right"});
  auto* ch = character();
  auto* slide = push().slidingBlock();
  ASSERT_TRUE(slide);
  EXPECT_FALSE(slide->visible());
  const double t0 = rt::now();
  pressPlay();
  EXPECT_EQ(ch->currentLabel(), "Right");
  EXPECT_TRUE(slide->visible());
  EXPECT_EQ(slide->currentLabel(), "red");
  EXPECT_EQ(cell(1, 2)->currentFrame(), 1);  // the block left its cell at once
  EXPECT_EQ(cell(1, 3)->currentLabel(), "r");
  settle(990);
  EXPECT_EQ(game->state(), State::Running);
  EXPECT_GE(waitUntil([&] { return cell(1, 3)->currentLabel() == "red"; }), 0);
  EXPECT_NEAR(rt::now() - t0, 1000, 20);
  EXPECT_EQ(ch->currentFrame(), 1);
  EXPECT_FALSE(slide->visible());
  EXPECT_GE(waitUntil([] { return isPlaying(PushTheBlock::kGoalSound); }, 20), 0);
  EXPECT_GE(waitUntil([&] { return game->state() != State::Running; }), 0);
  EXPECT_NEAR(rt::now() - t0, 1400, 20);
  EXPECT_EQ(events().back(), "Level Copmpleted 1");
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 2);
}

// Level 2 starts in the top right corner: "right" into the edge waits 400
// ms, "up" 200 ms (both kept as the game has them); the character keeps
// its frame and place. An empty strip, or a program that does not win,
// loses with the try-again sound and "Level Failed".
TEST_F(PushTest, EdgeWaitsAndTheLoss) {
  openAllLevels();
  launch();
  openLevel(2);
  tapProgram({"right", "up"});
  pressPlay();
  auto* ch = character();
  const double x = ch->x();
  const double t0 = rt::now();
  // The second step starts when its voice plays.
  EXPECT_GE(waitUntil([] { return isPlaying("CommonSounds/up_v3.mp3"); }), 0);
  EXPECT_NEAR(rt::now() - t0, 400, 20);
  EXPECT_GE(waitUntil([&] { return game->state() != State::Running; }), 0);
  EXPECT_NEAR(rt::now() - t0, 600, 25);
  EXPECT_EQ(ch->x(), x);
  EXPECT_EQ(ch->currentFrame(), 1);
  EXPECT_EQ(dialogText(), "Play Again");
  EXPECT_EQ(events().back(), "Level Failed 2");
  EXPECT_GE(waitUntil([] { return isPlaying("firetrucksounds/try again.mp3"); }, 20), 0);

  // Play Again keeps the program; the reset button empties the strip; an empty run loses at once.
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(faces()[0], "right");
  tap(part("btnReset"));
  EXPECT_EQ(faces()[0], "");
  pressPlay();
  EXPECT_EQ(dialogText(), "Play Again");
  EXPECT_EQ(events().back(), "Level Failed 2");
}

// Back during a push, with or without the advert pause: the block never
// lands, no step follows and nothing is judged; the selection screen shows.
TEST_F(PushTest, BackDuringAPushLeavesNothingRunning) {
  for (bool adverts : {false, true}) {
    SCOPED_TRACE(adverts ? "adverts allowed" : "no adverts");
    allowAdverts(adverts);
    reports.clear();
    launch();
    openLevel(1);
    skipCards();
    tapProgram({"right", "left", "left"});
    pressPlay();
    settle(500);
    const size_t before = events().size();
    game->backBtnPress();
    settle(5000);
    EXPECT_FALSE(game->inLevel());
    EXPECT_EQ(events().size(), before + 1);  // "Back Button Pressed" only
    EXPECT_EQ(events().back(), "Back Button Pressed 1");
    EXPECT_EQ(game->mainClip()->currentFrame(), 1);
    EXPECT_FALSE(isPlaying(PushTheBlock::kGoalSound));
    game->removeAllStuff();
  }
}

// Winning the last level: nothing is unlocked, Next shows dimmed and does
// nothing, Replay plays level 30 again.
TEST_F(PushTest, LastLevelNextIsDimmedAndInert) {
  openAllLevels();
  launch();
  openLevel(30);
  const auto program = frames::solveLevel(game->levels()[29], game->model(), 10);
  ASSERT_TRUE(program);
  tapProgram(*program);
  pressPlay();
  ASSERT_TRUE(waitForDialog(60000));
  auto* next = dialogButton("btnnxt");
  EXPECT_NEAR(next->alpha(), 0.5, 1e-9);
  const size_t before = events().size();
  tap(next);
  EXPECT_EQ(events().size(), before);
  EXPECT_TRUE(dialog()->visible());
  tap(dialogButton("replaybtn"));
  EXPECT_EQ(events().back(), "Level Started 30");
  // A later loss shows Play Again at full strength.
  pressPlay();
  EXPECT_NEAR(dialogButton("btnnxt")->alpha(), 1, 1e-9);
}

TEST_F(PushTest, LevelOneCardsAndSpanish) {
  launch("es");
  openLevel(1);
  ASSERT_TRUE(overlayShown());
  auto* pictures = dynamic_cast<rt::MovieClip*>(part("covertut")->getChildByName("animTUT"));
  EXPECT_EQ(pictures->currentFrame(), 2);
  tap(part("covertut"));
  EXPECT_EQ(pictures->currentFrame(), 3);
  tap(part("covertut"));
  EXPECT_FALSE(overlayShown());
  EXPECT_TRUE(rt::records("PushTheBlock").getList("Tutorials").at(0).asBool(false));
  // The art holds the action key that the set-up wires, but does not offer it.
  auto* action = key("waterBtn");
  ASSERT_NE(action, nullptr) << "the palette holds waterBtn";
  EXPECT_FALSE(action->visible());
  EXPECT_EQ(logs.count("is missing"), 0);
}

}  // namespace
