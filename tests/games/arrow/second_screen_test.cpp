// The arrow games' second selection screen, as a child comes to it: level 15
// won with the solver's arrows, Back, and the selection's second screen
// holds level 16 open and the rest of it locked; its button starts level 16
// and, left again, the selection opens on that screen. A locked button of
// the second screen shows the locked-level dialog and starts nothing.
#include <gtest/gtest.h>

#include "games/arrow/ArrowGames.h"
#include "games/arrow/ArrowHarness.h"

namespace arrowtest {
namespace {

class ArrowSecondScreen : public ArrowHarness, public ::testing::WithParamInterface<Game> {
 protected:
  [[nodiscard]] rt::MovieClip* button(int screen, int j) const {
    auto* page = game->selectionScreens().at(static_cast<size_t>(screen - 1));
    return dynamic_cast<rt::MovieClip*>(page->getChildByName("lvl" + std::to_string(j)));
  }
  [[nodiscard]] bool inView(const rt::DisplayObject* o) {
    const rt::Rect b = o->getBounds(nullptr);
    return b.y >= 0 && b.y + b.height <= runtime.stage().stageHeight();
  }
};

TEST_P(ArrowSecondScreen, WinningLevel15OpensLevel16OnTheSecondScreen) {
  const Game& g = GetParam();
  rt::records(g.name).set("unlockedLevels", rt::Value::List{15, 0, 0});
  start(g.name, g.make);
  if (HasFatalFailure()) return;
  ASSERT_EQ(game->selectionScreens().size(), 2u) << "levels 16 to 30 need a second screen";
  for (int j = 1; j <= 15; ++j) EXPECT_EQ(button(2, j)->currentFrame(), 2) << "level " << j + 15 << " open too soon";

  openLevelOn(15, game->selectionScreens().front(), button(1, 15));
  const auto answer = frames::arrow::solve(game->levels().at(14), game->arrowValues().rules, 6);
  ASSERT_TRUE(answer);
  for (const auto& p : *answer) dropAt(p.dir, p.cell.row, p.cell.col);
  tap(part("moveBtn"));
  ASSERT_GE(waitUntil([&] { return dialogShown(); }, 30000, 10), 0);
  EXPECT_EQ(rt::records(g.name).get("unlockedLevels"), rt::Value(rt::Value::List{15, 1, 0}));
  tap(game->ownBackButton().get());
  ASSERT_FALSE(game->inLevel());

  // The second screen: level 16 open, 17 to 30 locked, numbered on.
  for (int j = 1; j <= 15; ++j) {
    auto* txt = dynamic_cast<rt::TextField*>(button(2, j)->getChildByName("txt"));
    ASSERT_TRUE(txt);
    EXPECT_EQ(txt->text(), std::to_string(j + 15));
    EXPECT_EQ(button(2, j)->currentFrame(), j == 1 ? 1 : 2) << "level " << j + 15;
  }
  // Its button starts level 16; left again, the list opens on its screen,
  // where a locked button shows the dialog and starts nothing.
  openLevelOn(16, game->selectionScreens().back(), button(2, 1));
  EXPECT_EQ(game->level(), 15);
  game->backBtnPress();
  auto* page2 = game->selectionScreens().back();
  EXPECT_TRUE(inView(button(2, 1))) << "the selection did not open on the second screen";
  game->levelList()->scrollTo(0, page2->y() - page2->height() / 2);
  tap(button(2, 2));
  EXPECT_FALSE(game->inLevel());
  auto* dialog = part("dialog");
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->visible());
  EXPECT_EQ(count("Level Started 16"), 1);
  EXPECT_EQ(count("Level Started 17"), 0);
  EXPECT_EQ(rt::records(g.name).get("currentselLevel"), rt::Value(15));
}

INSTANTIATE_TEST_SUITE_P(ArrowGames, ArrowSecondScreen, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<Game>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace arrowtest
