#pragma once
// The grid-action games' tests: the sequence games' fixture, with the keys
// of the object-key panel, and every shipped level won by the real game.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Records.h"
#include "sequence_fixture.h"

namespace gridtest {

class GridGameTest : public seqgames::SequenceGameTest {
 protected:
  // The key that writes a face: a palette key, else the object key of that name.
  [[nodiscard]] rt::MovieClip* keyFor(const std::string& face) const {
    if (rt::MovieClip* k = keyOf(face)) return k;
    return slatePart("objPannel/" + face);
  }
  void tapFaces(const std::vector<std::string>& program) {
    for (const std::string& w : program) {
      ASSERT_TRUE(keyFor(w)) << "no key for " << w;
      tap(keyFor(w));
    }
  }
  void advertsMayShow(bool yes) { rt::records("UserDetails").set("canShowAds", yes ? "true" : "false"); }

  // Plays every level in turn with a shortest winning program of the
  // game's own model, tapped into the strip: each is won and opens the next.
  void winEveryLevel(const std::string& name, int levels) {
    launch(name);
    ASSERT_EQ(game->values().numberOfLevels, levels);
    openLevel(1);
    skipCards();
    const int slots = static_cast<int>(game->strip().size());
    ASSERT_EQ(slots, 10);
    for (int i = 0; i < levels; ++i) {
      SCOPED_TRACE(name + " level " + std::to_string(i + 1));
      const frames::SequenceLevel& lv = game->levels()[i];
      ASSERT_TRUE(lv.valid) << lv.problem;
      ASSERT_EQ(game->level(), i);
      if (game->values().hint) {
        const auto words = frames::answerWords(lv.answer);
        EXPECT_LE(static_cast<int>(words.size()), slots);
        EXPECT_TRUE(frames::playsToWin(lv, game->model(), words)) << lv.answer;
      }
      const auto program = frames::solveLevel(lv, game->model(), slots);
      ASSERT_TRUE(program) << "no winning program of at most " << slots << " commands";
      tapFaces(*program);
      const std::vector<std::string> strip = faces();
      ASSERT_EQ(std::count_if(strip.begin(), strip.end(), [](const std::string& f) { return !f.empty(); }),
                static_cast<std::ptrdiff_t>(program->size()));
      pressPlay();
      ASSERT_TRUE(waitForDialog(60000, 10));
      EXPECT_EQ(count("Level Copmpleted " + std::to_string(i + 1)), 1);
      EXPECT_EQ(dialog()->currentFrame(), 2);
      tap(dialogButton("btnnxt"));
      settle(1);
      skipCards();
    }
    EXPECT_GE(game->progress().openButtons(0), 15);
    EXPECT_EQ(game->level(), levels - 1);  // the last win opens nothing
  }
};

}  // namespace gridtest
