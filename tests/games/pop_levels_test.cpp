// The shipped level file of the balloon game: its form, the plan of its
// levels, and every level won through the real game, headless, by a program
// found by the board search and tapped into the strip as a child would.
#include <pugixml.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "pop_fixture.h"

namespace {

using poptest::PopTest;
namespace fs = std::filesystem;

std::string fileText() {
  std::ifstream in(poptest::kData + "/Xml/PopTheBalloons.xml", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<frames::SequenceLevel> shippedLevels() {
  pugi::xml_document doc;
  const std::string text = fileText();
  EXPECT_TRUE(doc.load_buffer(text.data(), text.size()));
  frames::LevelRules rules;
  rules.rows = 4;
  rules.cols = 7;
  rules.readsAnswer = true;
  return frames::readSequenceLevels(doc, rules, "Xml/PopTheBalloons.xml");
}

TEST(PopLevelFile, FormAsTheReadersTakeIt) {
  const std::string text = fileText();
  // A byte-order mark and a blank before the root, which the readers accept.
  ASSERT_EQ(text.rfind("\xEF\xBB\xBF <game>", 0), 0u);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_buffer(text.data(), text.size()));
  const pugi::xml_node root = doc.document_element();
  ASSERT_STREQ(root.name(), "game");
  // Every child of the root counts as a level, so there is nothing else under it.
  int n = 0;
  for (pugi::xml_node level : root.children()) {
    ++n;
    ASSERT_EQ(level.type(), pugi::node_element) << "child " << n;
    ASSERT_STREQ(level.name(), "level") << "child " << n;
    if (n > 45) continue;  // the program-list game's positions have a form of their own
    EXPECT_EQ(level.attribute("no").as_int(), n);
    EXPECT_STREQ(level.attribute("category").value(), "sequencing");
    EXPECT_STREQ(level.attribute("inputs").value(), "4");
    EXPECT_STREQ(level.child_value("input"), "direction");
    int players = 0, answers = 0;
    for (pugi::xml_node c : level.children()) {
      players += std::string(c.name()) == "player";
      answers += std::string(c.name()) == "answer";
      const std::string name = c.name();
      if (name == "input" || name == "answer") continue;
      // A cell: row and column joined by a comma, without blanks.
      const std::string cell = c.child_value();
      EXPECT_EQ(cell.size(), 3u) << "level " << n << " " << name << " \"" << cell << "\"";
      EXPECT_EQ(cell.find(','), 1u) << "level " << n;
    }
    EXPECT_EQ(players, 1) << "level " << n;
    EXPECT_EQ(answers, 1) << "level " << n;
  }
  EXPECT_GE(n, 45);
  EXPECT_TRUE(n == 45 || n == 90) << "the file holds this game's 45 levels, then the program-list game's 45";
}

TEST(PopLevelFile, PlanOfTheLevels) {
  const auto levels = shippedLevels();
  ASSERT_GE(levels.size(), 45u);
  // Level 1 as given: start 1,2, one balloon on 1,3, answer one step right and the pin.
  EXPECT_EQ(levels[0].playerpos, (frames::Cell{1, 2}));
  EXPECT_EQ(levels[0].stars, (std::vector<frames::Cell>{{1, 3}}));
  EXPECT_EQ(levels[0].answer, "right_w");
  EXPECT_TRUE(levels[0].walls.empty() && levels[0].spikes.empty() && levels[0].stairs.empty());

  std::set<std::string> boards;
  for (int n = 1; n <= 45; ++n) {
    const frames::SequenceLevel& lv = levels[n - 1];
    SCOPED_TRACE("level " + std::to_string(n));
    EXPECT_TRUE(lv.valid) << lv.problem;
    const size_t balloons = lv.stars.size();
    const size_t planned = n <= 10 ? 1 : n <= 16 ? 2 : n <= 20 ? 3 : n == 21 ? 4 : 0;
    if (planned) {
      EXPECT_EQ(balloons, planned);
    } else {
      EXPECT_GE(balloons, 1u);
    }
    const size_t words = frames::answerWords(lv.answer).size();
    if (n <= 21) {
      EXPECT_GE(words, 2u);
      EXPECT_LE(words, 10u);
    }
    // Walls that block the way come in with the cards of level 31.
    if (n < 31) {
      EXPECT_TRUE(lv.spikes.empty());
    } else if (n == 31) {
      EXPECT_FALSE(lv.spikes.empty());
    }
    // No balloon hidden under another kind, and no two levels alike.
    std::set<std::pair<int, int>> others;
    for (const auto* kind : {&lv.walls, &lv.floors, &lv.stairs, &lv.spikes})
      for (const frames::Cell& c : *kind) others.insert({c.row, c.col});
    for (const frames::Cell& c : lv.stars) EXPECT_FALSE(others.count({c.row, c.col})) << c.row << "," << c.col;
    std::ostringstream key;
    key << lv.playerpos.row << lv.playerpos.col;
    for (const auto* kind : {&lv.stars, &lv.walls, &lv.stairs, &lv.spikes}) {
      key << "|";
      for (const frames::Cell& c : *kind) key << c.row << c.col << ";";
    }
    EXPECT_TRUE(boards.insert(key.str()).second) << "the same board as an earlier level";
  }
}

// Every level through the real game: opened from its button, the program
// tapped into the strip, run, and judged a win with the "Level Cleared"
// dialog; then back to the selection screen. The answer that the hint shows
// wins as well and fits the strip with a ghost frame for each word.
TEST_F(PopTest, EveryLevelIsWonThroughTheGame) {
  openAllLevels();
  allowAdverts(false);
  launch();
  const auto& levels = game->levels();
  ASSERT_GE(levels.size(), 45u);
  const frames::BoardRules rules = frames::boardRulesOf(game->values());

  for (int n = 1; n <= 45; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    openLevel(n);
    skipCards();
    const size_t slots = game->strip().size();
    ASSERT_EQ(slots, 10u);
    const frames::SequenceLevel& lv = levels[n - 1];
    const std::vector<std::string> answer = frames::answerWords(lv.answer);
    EXPECT_LE(answer.size(), slots);
    EXPECT_TRUE(frames::playsToWin(lv, rules, answer)) << lv.answer;
    for (const std::string& word : answer) EXPECT_GT(game->strip()[0]->frameOfLabel("h_" + word), 0) << word;

    const std::optional<frames::Program> program = frames::solveLevel(lv, rules, static_cast<int>(slots));
    ASSERT_TRUE(program) << "no winning program within the strip";
    tapProgram(*program);
    std::vector<std::string> want = *program;
    want.resize(slots);
    ASSERT_EQ(faces(), want);
    pressPlay();
    ASSERT_TRUE(waitForDialog(60000, 5));
    EXPECT_EQ(dialog()->currentFrame(), 2);
    EXPECT_EQ(dialogText(), "Level Cleared");
    EXPECT_EQ(game->goalsTaken(), static_cast<int>(lv.stars.size()));
    EXPECT_EQ(count("Level Copmpleted " + std::to_string(n)), 1);
    game->backBtnPress();
    ASSERT_FALSE(game->inLevel());
  }
  EXPECT_EQ(count("Level Failed " + std::to_string(1)), 0);
  EXPECT_EQ(logs.count("the art has no"), 0);
  EXPECT_EQ(logs.count("is missing"), 0);
}

// Every sound the game plays is packaged under its name, decodes, and is
// short enough not to run over the step that follows it (the music aside).
TEST_F(PopTest, SoundsTheGamePlays) {
  const frames::SequenceValues v = games::PopTheBalloons::balloonValues();
  std::vector<std::string> effects = {v.sounds.keyRelease, v.sounds.keyDelete, v.sounds.finish, v.sounds.step,
                                      v.sounds.action, v.sounds.hit};
  for (const auto& [word, path] : v.sounds.voices) effects.push_back(path);
  EXPECT_EQ(v.sounds.voices.size(), 4u);
  std::vector<std::shared_ptr<rt::Sound>> sounds;
  for (const std::string& path : effects) sounds.push_back(rt::Sound::load(path));
  auto music = rt::Sound::load(v.music);
  settle(50);
  for (size_t i = 0; i < effects.size(); ++i) {
    SCOPED_TRACE(effects[i]);
    EXPECT_TRUE(fs::exists(poptest::kData + "/" + effects[i]));
    EXPECT_EQ(sounds[i]->state(), rt::Sound::State::Ready);
    EXPECT_GT(sounds[i]->length(), 50);
    EXPECT_LT(sounds[i]->length(), effects[i] == v.sounds.finish ? 2000 : 700);
  }
  EXPECT_EQ(music->state(), rt::Sound::State::Ready);
  EXPECT_GT(music->length(), 5000);
  EXPECT_EQ(v.sounds.action, "CommonSounds/pop_v3.mp3");
  EXPECT_EQ(v.sounds.hit, "CommonSounds/BalloonBurst2.mp3");
  EXPECT_EQ(v.music, "BgSounds/balloonbgloop.mp3");
}

}  // namespace
