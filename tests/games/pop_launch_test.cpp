// The balloon game inside the whole app, headless, driven by the script
// driver as a child would: its tile on the Sequences screen launches it with
// its selection screen, a level is played, and the shell's home button takes
// the child back to the game-selection screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/Driver.h"
#include "platform/Display.h"
#include "platform/MovieClip.h"
#include "platform/TextField.h"
#include "support/AppScripts.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

class PopLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    m_tmp = std::make_unique<cgtest::TempDir>();
    m_dir = m_tmp->path();
    app::Options o;
    o.headless = true;
    o.data = std::string(CG_TEST_SOURCE_DIR) + "/data";
    o.storage = (m_dir / "storage").string();
    o.seed = 3;
    m_app = std::make_unique<app::App>(o);
    std::string error;
    ASSERT_TRUE(m_app->start(error)) << error;
  }
  void TearDown() override {
    m_app.reset();
    m_tmp.reset();
  }
  // Runs driver lines; fails the test on the first that fails.
  std::string run(const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out;
    std::string error;
    const int bad = m_app->driver().runScript(in, out, error);
    EXPECT_EQ(bad, 0) << "line " << bad << ": " << error << "\n" << lines;
    return out.str();
  }
  rt::DisplayObject* find(const std::string& path) { return m_app->driver().resolve(path); }
  std::string textAt(const std::string& path) {
    auto* t = dynamic_cast<rt::TextField*>(find(path));
    return t ? t->text() : "";
  }

  std::unique_ptr<app::App> m_app;
  std::unique_ptr<cgtest::TempDir> m_tmp;
  fs::path m_dir;
};

TEST_F(PopLaunch, TileLaunchesTheGameAndHomeReturns) {
  // Title, categories (the first run's guide asks for Coding Basics first),
  // then the Sequences row scrolled until the balloon tile shows.
  run(cgtest::toCategory("SEQ"));
  ASSERT_TRUE(find("//PopTheBalloons_SEQ"));
  for (int i = 0; i < 4 && find("//PopTheBalloons_SEQ")->getBounds(nullptr).x > 1000; ++i)
    run(cgtest::kSwipeLeft);
  const rt::Rect tile = find("//PopTheBalloons_SEQ")->getBounds(nullptr);
  ASSERT_LT(tile.x + tile.width, 1280);
  ASSERT_GT(tile.x, 0);
  run("events\ntap //PopTheBalloons_SEQ\nwait 3000\n");

  // The game's selection screen, with the shell's home button.
  EXPECT_EQ(textAt("//GameTitle/Nametxt"), "Pop The Balloons");
  EXPECT_EQ(textAt("//GameTitle/GameType/txt"), "Sequences");
  // The game's art, as the shell placed it in its holder.
  auto* holder = dynamic_cast<rt::Container*>(find("//swf_Loader"));
  ASSERT_TRUE(holder && holder->numChildren() == 1);
  auto* root = dynamic_cast<rt::MovieClip*>(holder->getChildAt(0));
  ASSERT_TRUE(root);
  EXPECT_EQ(root->className(), "PopTheBalloons");
  EXPECT_EQ(root->currentFrame(), 1);
  ASSERT_TRUE(find("//bt"));
  const std::string opened = run("events\n");
  EXPECT_NE(opened.find("PopTheBalloons SEQ"), std::string::npos) << opened;

  // Level 1: its card, then right and the pin; the win is reported to the shell.
  run("tap //selectionScreen1/lvl1\nwait 200\n");
  EXPECT_EQ(root->currentFrame(), 2);
  EXPECT_FALSE(find("//bt"));  // the home button hides in a level
  run("tap //covertut\nwait 100\ntap //inputPanel/right1\ntap //inputPanel/waterBtn\ntap //inputPanel/PlayBtn\n"
      "wait 6000\n");
  auto* dialog = dynamic_cast<rt::MovieClip*>(find("//godialog"));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->currentFrame(), 2);
  EXPECT_EQ(textAt("//godialog/txt"), "Level Cleared");
  const std::string played = run("events\nrecord PopTheBalloons\n");
  EXPECT_NE(played.find("Level Copmpleted  1"), std::string::npos) << played;
  EXPECT_NE(played.find("[2,0,0]"), std::string::npos) << played;

  // Next, then the game's back button to its selection screen, then home.
  run("tap //godialog/btnnxt\nwait 100\ntap //backBtn\nwait 2000\n");
  EXPECT_EQ(root->currentFrame(), 1);
  EXPECT_EQ(dynamic_cast<rt::MovieClip*>(find("//selectionScreen1/lvl2"))->currentFrame(), 1);
  run("tap //bt\nwait 1500\n");
  EXPECT_FALSE(find("//GameTitle"));
  EXPECT_FALSE(find("//swf_Loader"));
  EXPECT_TRUE(find("//PopTheBalloons_SEQ"));  // the game-selection screen again
  EXPECT_TRUE(find("//cat_SEQ"));
}

}  // namespace
