#pragma once
// What the block-pushing, garbage truck and fruit monster games' tests share: the game
// launched by its class name with the texts of a language, every level
// open with its cards seen, and adverts allowed or not.
#include <string>

#include "sequence_fixture.h"
#include "services/RemoteConfigFirebase.h"

namespace seqgames {

class NamedGameTest : public SequenceGameTest {
 protected:
  explicit NamedGameTest(std::string name) : m_name(std::move(name)) {}
  void launch(const std::string& lang = "en") {
    texts = loadTexts(lang);
    SequenceGameTest::launch(m_name);
  }
  // Every level open and every level's cards seen, as a child who has won them all would have it.
  void openAllLevels(int levels) const {
    rt::Record& rec = rt::records(m_name);
    rec.set("unlockedLevels", rt::Value::List{16, 16, 16});
    rec.set("curSelction", 0);
    rec.set("currentselLevel", 1);
    rt::Value::List done;
    for (int i = 0; i < levels; ++i) done.push_back(true);
    rec.set("Tutorials", done);
    rec.flush();
  }
  // How many channels play `path` now.
  static int playingCount(const std::string& path) {
    int n = 0;
    for (const auto& ch : rt::SoundMixer::get().playing()) n += ch->path() == path;
    return n;
  }
  static bool isPlaying(const std::string& path) { return playingCount(path) > 0; }
  // Taps `program` into the strip, presses Play and returns the time of the press.
  double run(const std::vector<std::string>& program) {
    tapProgram(program);
    const double t0 = rt::now();
    pressPlay();
    return t0;
  }
  // Wins levels 1 to `count` one after the other through the game, each
  // with a shortest program of the game's model that fits the strip.
  void winEveryLevel(int count, int slots = 10) {
    ASSERT_GE(game->levels().size(), static_cast<size_t>(count));
    for (int n = 1; n <= count; ++n) {
      const auto& lv = game->levels()[n - 1];
      ASSERT_TRUE(lv.valid) << n << ": " << lv.problem;
      const auto program = frames::solveLevel(lv, game->model(), slots);
      ASSERT_TRUE(program) << "level " << n;
      openLevel(n);
      ASSERT_EQ(game->state(), State::Editing) << n;
      tapProgram(*program);
      pressPlay();
      ASSERT_TRUE(waitForDialog(60000, 5)) << n;
      EXPECT_EQ(dialog()->currentFrame(), 2) << "level " << n << " not won";
      game->backBtnPress();
      settle(100);
      ASSERT_FALSE(game->inLevel()) << n;
    }
  }
  static void allowAdverts(bool allowed) {
    rt::Record& r = rt::records(services::RemoteConfigFirebase::RECORD);
    r.set(services::RemoteConfigFirebase::KEY, allowed ? "true" : "false");
    r.flush();
  }

 private:
  std::string m_name;
};

}  // namespace seqgames
