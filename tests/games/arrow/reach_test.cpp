// ReachTheLocation through the real game class, headless: its car skins,
// its crash with the skin that drove, Back during the crash, and every
// level of the shipped file won with the solver's arrows laid by the pointer.
#include <gtest/gtest.h>

#include <set>

#include "games/arrow/ArrowHarness.h"
#include "games/arrow/ReachTheLocation.h"

namespace arrowtest {
namespace {

class ReachTest : public ArrowHarness {
 protected:
  void SetUp() override {
    ArrowHarness::SetUp();
    start("ReachTheLocation", [](rt::Stage& s) { return std::make_shared<games::ReachTheLocation>(s); });
  }
  [[nodiscard]] int skin() const { return dynamic_cast<games::ReachTheLocation&>(*game).carSkin(); }
};

TEST_F(ReachTest, EveryLevelIsWonWithTheSolversArrows) {
  ASSERT_EQ(game->levels().size(), 30u);
  winEveryLevel(30);
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_EQ(rt::records("ReachTheLocation").get("unlockedLevels"), rt::Value(rt::Value::List{15, 15, 0}));
  for (const auto& e : events()) EXPECT_EQ(e.find("Level Failed"), std::string::npos) << e;
}

TEST_F(ReachTest, ACrashShowsTheCarThatDroveAndBackDropsItsSoundAndDialog) {
  openFirstLevel();
  passCards();
  // Level 1 holds no tree.
  int number = 0;
  const auto into = openLevelThatCrashes(
      "ReachTheLocation", [](rt::Stage& s) { return std::make_shared<games::ReachTheLocation>(s); }, number);
  ASSERT_GT(number, 1);
  // Skins are drawn anew at each start: a few retries show more than one.
  std::set<int> skins{skin()};
  dropAt(into.dir, into.cell.row, into.cell.col);
  tap(part("moveBtn"));
  ASSERT_GE(waitUntil([&] { return !game->mover()->visible(); }, 6000, 5), 0);
  const int drove = skin();
  const auto& L = game->levels()[static_cast<size_t>(number - 1)];
  const auto run = frames::arrow::simulate([&] {
    frames::arrow::ArrowBoard b(L, game->arrowValues().rules);
    b.drop({into.cell}, into.dir);
    return b;
  }(), L);
  auto* heli = dynamic_cast<rt::MovieClip*>(game->cellAt(run.back().to)->findPath("inner/heli"));
  ASSERT_TRUE(heli);
  auto* copy = dynamic_cast<rt::MovieClip*>(heli->getChildByName("helicopy"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->currentFrame(), drove);
  // Back 100 ms into the crash: neither the crash sound nor a dialog follows.
  settle(100);
  game->backBtnPress();
  settle(3000);
  EXPECT_FALSE(game->inLevel());
  EXPECT_EQ(count("Level Failed " + std::to_string(number)), 0);
  for (int k = 0; k < 6; ++k) {
    openLevelOn(number, game->selectionScreens().front(),
                dynamic_cast<rt::MovieClip*>(game->selectionScreens().front()->getChildByName("lvl" + std::to_string(number))));
    skins.insert(skin());
    game->backBtnPress();
  }
  EXPECT_GT(skins.size(), 1u);
}

}  // namespace
}  // namespace arrowtest
