// The solver of both movement models, and every fixture level played through
// the real game class with the program the solver finds.
#include <pugixml.hpp>

#include "FrameFixture.h"

namespace {

using frames::Program;
using frametest::FrameTest;

frames::SequenceLevel level(const std::string& xml, bool turning) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(("<game>" + xml + "</game>").c_str()));
  auto levels = frames::readSequenceLevels(doc, {4, 7, turning, !turning});
  EXPECT_EQ(levels.size(), 1u);
  return levels.front();
}

// A car that crashes on off-road (frame 1) cells while goal items are left,
// as a game's values may say.
frames::SequenceValues crashingCarValues() {
  frames::SequenceValues v = frametest::turnerValues();
  v.cells.open = 10;
  v.cells.goal = 11;
  v.cells.taken = 10;
  v.cells.floors = 1;
  v.cells.blocking = {1};
  v.cells.crash = {1};
  return v;
}

// The outcomes the run animates: a command word at a time, with what it
// changed on the board.
TEST(Model, EachCommandSaysWhatItDidToTheBoard) {
  using K = frames::Outcome::Kind;
  struct Step {
    const char* word;  // "" for the start of a step (settle)
    K kind;
    frames::Cell at;   // the character's cell after it
    std::vector<frames::Cell> changed;
    bool onGoal = false;
  };
  auto walk = [](const frames::SequenceModel& model, frames::BoardState& state, const std::vector<Step>& steps) {
    for (const Step& st : steps) {
      SCOPED_TRACE(*st.word ? st.word : "settle");
      const frames::Outcome o = *st.word ? model.step(state, st.word) : model.settle(state);
      EXPECT_EQ(o.kind, st.kind);
      EXPECT_EQ(state.at, st.at);
      if (o.kind == K::Moved) {
        EXPECT_EQ(o.to, st.at);
      }
      EXPECT_EQ(o.changed, st.changed);
      EXPECT_EQ(o.onGoal, st.onGoal);
    }
  };
  const frames::SequenceModel turning(frames::boardRulesOf(crashingCarValues()));
  const auto road = level("<level><player>0,4</player><dir>right</dir><stars>0,5</stars><floors>1,6</floors></level>", true);
  frames::BoardState s = turning.start(road);
  EXPECT_EQ(turning.frameAt(s, {0, 5}), 11);
  EXPECT_EQ(turning.frameAt(s, {1, 6}), 1);
  EXPECT_EQ(turning.frameAt(s, {3, 0}), 10);
  walk(turning, s, {
      {"up", K::Moved, {0, 5}, {}, true},  // onto the can: taken at the next step's start
      {"", K::Took, {0, 5}, {{0, 5}}},
      {"", K::Idle, {0, 5}, {}},
      {"up", K::Moved, {0, 6}, {}},
      {"up", K::Blocked, {0, 6}, {}},  // the edge
      {"right", K::Turned, {0, 6}, {}},
      {"up", K::Blocked, {0, 6}, {}},  // off-road with the tank full only stops the car
      {"w", K::Unknown, {0, 6}, {}},
  });
  EXPECT_EQ(s.facing, frames::FacingDown);
  EXPECT_EQ(turning.frameAt(s, {0, 5}), 10);
  EXPECT_TRUE(turning.won(s));
  // With the can still ahead, off-road crashes and the run is lost.
  const auto offRoad = level("<level><player>0,0</player><dir>right</dir><stars>0,2</stars><floors>0,1</floors></level>", true);
  frames::BoardState c = turning.start(offRoad);
  EXPECT_EQ(turning.step(c, "up").kind, K::Crashed);
  EXPECT_TRUE(c.lost);
  EXPECT_FALSE(turning.won(c));

  const frames::SequenceModel absolute(frames::boardRulesOf(frametest::walkerValues()));
  const auto garden = level("<level><player>1,2</player><stars>1,3</stars><spikes>2,3</spikes></level>", false);
  frames::BoardState g = absolute.start(garden);
  walk(absolute, g, {
      {"w", K::Idle, {1, 2}, {}},
      {"right", K::Moved, {1, 3}, {}, true},
      {"", K::Idle, {1, 3}, {}},  // standing on a goal item takes nothing in this model
      {"down", K::Blocked, {1, 3}, {}},  // spikes
      {"w", K::Took, {1, 3}, {{1, 3}}},
      {"w", K::Idle, {1, 3}, {}},
  });
  EXPECT_EQ(absolute.frameAt(g, {1, 3}), 4);
  EXPECT_TRUE(absolute.won(g));
}

TEST(Solver, FindsShortestProgramsInTheTurningModel) {
  const auto rules = frames::boardRulesOf(frametest::turnerValues());
  EXPECT_EQ(rules.words, (std::vector<std::string>{"up", "left", "right"}));
  // Start 0,3 facing left, a goal item on 0,1: two steps forward win, one does not.
  const auto a = level("<level><player>0,3</player><dir>left</dir><stars>0,1</stars></level>", true);
  EXPECT_EQ(frames::solveLevel(a, rules, 10), (Program{"up", "up"}));
  EXPECT_FALSE(frames::playsToWin(a, rules, {"up"}));
  EXPECT_TRUE(frames::playsToWin(a, rules, {"up", "up", "right"}));  // it stays counted
  // An obstacle in the way: around it.
  const auto b = level("<level><player>3,0</player><dir>right</dir><stars>3,2</stars><spikes>3,1</spikes></level>", true);
  const auto pb = frames::solveLevel(b, rules, 10);
  ASSERT_TRUE(pb);
  EXPECT_EQ(pb->size(), 7u);  // up a row, along it, back down onto the goal

  EXPECT_TRUE(frames::playsToWin(b, rules, *pb));
  EXPECT_FALSE(frames::solveLevel(b, rules, 6));
  // With stairs the run must end on the first one.
  const auto c = level("<level><player>3,3</player><dir>up</dir><stars>2,3</stars><stairs>1,3</stairs></level>", true);
  EXPECT_EQ(frames::solveLevel(c, rules, 10), (Program{"up", "up"}));
  EXPECT_FALSE(frames::playsToWin(c, rules, {"up"}));
  // A goal item drawn over by a later kind can never be taken.
  const auto d = level("<level><player>0,0</player><dir>right</dir><stars>0,1</stars><floors>0,1</floors></level>", true);
  EXPECT_FALSE(frames::solveLevel(d, rules, 10));
}

TEST(Solver, FindsShortestProgramsInTheAbsoluteModel) {
  const auto rules = frames::boardRulesOf(frametest::walkerValues());
  const auto a = level("<level><player>1,2</player><stars>1,3</stars></level>", false);
  EXPECT_EQ(frames::solveLevel(a, rules, 10), (Program{"right", "w"}));
  EXPECT_FALSE(frames::playsToWin(a, rules, {"right"}));
  EXPECT_TRUE(frames::playsToWin(a, rules, {"right", "w", "w"}));
  // Walls let it pass, spikes do not.
  const auto b = level("<level><player>0,0</player><stars>0,2</stars><walls>0,1</walls></level>", false);
  EXPECT_EQ(frames::solveLevel(b, rules, 10)->size(), 3u);
  const auto c = level("<level><player>0,0</player><stars>0,2</stars><spikes>0,1</spikes></level>", false);
  EXPECT_EQ(frames::solveLevel(c, rules, 10)->size(), 5u);
  // Too long for the strip.
  const auto far = level("<level><player>0,0</player><stars>3,6</stars><stars>0,6</stars><stars>3,0</stars></level>", false);
  EXPECT_FALSE(frames::solveLevel(far, rules, 10));
  EXPECT_TRUE(frames::solveLevel(far, rules, 18));
}

TEST(Solver, ACrashEndsARunWhileGoalsAreLeft) {
  const frames::BoardRules rules = frames::boardRulesOf(crashingCarValues());
  const auto lv = level("<level><player>0,0</player><dir>right</dir><stars>0,2</stars><floors>0,1</floors></level>", true);
  EXPECT_FALSE(frames::playsToWin(lv, rules, {"up", "right", "up", "left", "up", "up", "left", "up"}));
  const auto p = frames::solveLevel(lv, rules, 10);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->front(), "right");  // around the off-road cell, never into it
}

TEST(Solver, TheGenericSearchWorksOnAStateOfAGamesOwn) {
  // Counting to 5 with +1 and +2: the shortest program is three commands.
  const std::function<std::optional<int>(const int&, const std::string&)> step = [](const int& n, const std::string& w) {
    return std::optional<int>(n + (w == "one" ? 1 : 2));
  };
  const auto p = frames::searchPrograms<int>(0, {"one", "two"}, step, [](const int& n) { return n == 5; }, 4);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->size(), 3u);
}

class FixtureLevels : public FrameTest {
 protected:
  // Plays every level of the open game through with the solver's program.
  void playEvery(int levels) {
    const auto rules = frames::boardRulesOf(game->values());
    for (int n = 1; n <= levels; ++n) {
      const frames::SequenceLevel& lv = game->levels()[n - 1];
      const auto program = frames::solveLevel(lv, rules, 10);  // the template's strip holds 10
      ASSERT_TRUE(program) << "level " << n << " has no program that fits the strip";
      if (!lv.answer.empty()) {
        EXPECT_TRUE(frames::playsToWin(lv, rules, frames::answerWords(lv.answer))) << "level " << n;
      }
      openLevel(n);
      playLevel(*program);
      EXPECT_EQ(dialog()->currentFrame(), 2) << "level " << n;
      tap(dialogButton("btnnxt"));
      tap(game->ownBackButton().get());
    }
  }
};

TEST_F(FixtureLevels, EveryWalkerLevelIsWonWithTheSolversProgram) {
  launchWalker();
  ASSERT_EQ(game->levels().size(), 20u);
  playEvery(20);
  EXPECT_EQ(game->progress().unlockedLevels, (std::vector<int>{16, 5, 0}));  // the last opens nothing
}

TEST_F(FixtureLevels, EveryTurnerLevelIsWonWithTheSolversProgram) {
  rt::Record& r = rt::records("FixtureTurner");
  r.set("unlockedLevels", rt::Value::List{1, 0, 0});
  r.set("Tutorials", rt::Value::List{true});
  launchTurner();
  ASSERT_EQ(game->levels().size(), 6u);
  playEvery(6);
  EXPECT_EQ(game->progress().unlockedLevels, (std::vector<int>{6, 0, 0}));
}

// A game whose board steps by rules of its own: its model comes with its
// values, and the run and the solver both play by it.
class MirroredModel : public frames::SequenceModel {
 public:
  using SequenceModel::SequenceModel;
  frames::Outcome step(frames::BoardState& state, const std::string& word) const override {
    if (word == "left") return SequenceModel::step(state, "right");
    if (word == "right") return SequenceModel::step(state, "left");
    return SequenceModel::step(state, word);
  }
};

TEST_F(FixtureLevels, AGamesOwnModelRulesTheRunAndTheSolver) {
  frames::SequenceValues v = frametest::walkerValues();
  v.makeModel = [](const frames::BoardRules& r) { return std::make_shared<const MirroredModel>(r); };
  launch("FixtureWalker", v);
  // Level 1: the goal item is one cell to the right.
  const frames::SequenceLevel& lv = game->levels()[0];
  const auto model = frames::modelOf(game->values(), frames::boardRulesOf(game->values()));
  EXPECT_EQ(frames::solveLevel(lv, *model, 10), (Program{"left", "w"}));
  EXPECT_FALSE(frames::playsToWin(lv, *model, {"right", "w"}));
  openLevel(1);
  playLevel({"left", "w"});
  EXPECT_EQ(dialog()->currentFrame(), 2);
  EXPECT_EQ(game->board().at, (frames::Cell{1, 3}));
}

}  // namespace

