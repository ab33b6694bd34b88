// Every shipped level of the carrot, car and gardening games is played
// through to its win by the real game class, headless: a shortest winning
// program from the board search is tapped into the strip (it must fit), run,
// judged a win, and the next level must open, up to the last level.
#include "sequence_fixture.h"

namespace {

using seqgames::SequenceGameTest;

struct GameCase {
  const char* name;
  int levels;
};

class LevelFiles : public SequenceGameTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(LevelFiles, EveryLevelIsWonByAProgramThatFitsTheStripAndOpensTheNext) {
  const GameCase gc = GetParam();
  launch(gc.name);
  ASSERT_EQ(static_cast<int>(game->levels().size()), gc.levels);
  ASSERT_EQ(game->values().numberOfLevels, gc.levels);
  const frames::BoardRules rules = frames::boardRulesOf(game->values());

  openLevel(1);
  skipCards();
  const int slots = static_cast<int>(game->strip().size());
  ASSERT_GE(slots, 10);
  for (int i = 0; i < gc.levels; ++i) {
    SCOPED_TRACE(std::string(gc.name) + " level " + std::to_string(i + 1));
    const frames::SequenceLevel& lv = game->levels()[i];
    ASSERT_TRUE(lv.valid) << lv.problem;
    ASSERT_EQ(game->level(), i);
    ASSERT_EQ(game->state(), State::Editing);
    if (game->values().hint) {
      const auto words = frames::answerWords(lv.answer);
      EXPECT_FALSE(words.empty());
      EXPECT_LE(static_cast<int>(words.size()), slots);
      EXPECT_TRUE(frames::playsToWin(lv, rules, words)) << "the hint's answer " << lv.answer << " does not win";
    }
    const auto program = frames::solveLevel(lv, rules, slots);
    ASSERT_TRUE(program) << "no winning program of at most " << slots << " commands";
    ASSERT_LE(static_cast<int>(program->size()), slots);

    tapProgram(*program);
    pressPlay();
    ASSERT_TRUE(waitForDialog(60000, 10));
    const std::string number = " " + std::to_string(i + 1);
    EXPECT_EQ(count("Level Copmpleted" + number), 1);
    EXPECT_EQ(game->goalsTaken(), static_cast<int>(lv.stars.size()));
    const bool last = i + 1 == gc.levels;
    if (!last) {
      EXPECT_EQ(dialog()->currentFrame(), 2);
      // The next level is open on its own page.
      const int next = i + 2;
      EXPECT_GE(game->progress().openButtons((next - 1) / 15), (next - 1) % 15 + 1) << "level " << next << " stays locked";
      tap(dialogButton("btnnxt"));
      settle(1);
      skipCards();
    } else {
      // Nothing opens after the last level; VedeVuvOzu offers it again.
      EXPECT_EQ(game->level(), i);
      if (std::string(gc.name) == "VedeVuvOzu") {
        EXPECT_EQ(dialog()->currentFrame(), 1);
      }
    }
  }
  // Every page but the last was completed in turn (16 keeps all fifteen
  // open); the last page's fifteen are open, and the last win opens nothing.
  const int pages = (gc.levels + 14) / 15;
  for (int p = 0; p + 1 < pages; ++p) EXPECT_EQ(game->progress().openButtons(p), 16) << "page " << p + 1;
  EXPECT_EQ(game->progress().openButtons(pages - 1), 15);
  EXPECT_EQ(count("Level Failed " + std::to_string(1)), 0);
}

INSTANTIATE_TEST_SUITE_P(SequenceGames, LevelFiles,
                         ::testing::Values(GameCase{"ZodureRorav", 30}, GameCase{"VedeVuvOzu", 30},
                                           GameCase{"VedorudezAror", 45}),
                         [](const ::testing::TestParamInfo<GameCase>& p) { return std::string(p.param.name); });

}  // namespace
