// Drawing only what changed, on the real screens frame by frame as the
// clock ticks: each frame equals the same frame drawn whole, and a screen
// where little moves redraws little.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Driver.h"
#include "platform/Renderer.h"
#include "platform/Runtime.h"
#include "render/RenderHelpers.h"
#include "support/AppRun.h"
#include "support/TempDir.h"

namespace {

// The real screens, frame by frame as the clock ticks: the first-start
// questionnaire's welcome page and a game board while a program runs.
class DamageOnScreens : public ::testing::Test {
 protected:
  void startApp(int w, int h, bool returning) {
    const auto storage = tmp.path() / "storage";
    std::filesystem::create_directories(storage);
    if (returning) cgtest::markReturningUser(storage);
    app::Options o;
    o.headless = true;
    o.data = std::string(CG_TEST_SOURCE_DIR) + "/data";
    o.storage = storage.string();
    o.width = w;
    o.height = h;
    o.seed = 3;
    a = std::make_unique<app::App>(o);
    std::string error;
    ASSERT_TRUE(a->start(error)) << error;
    full = std::make_unique<rt::Renderer>(a->runtime().stagePtr());
    full->setDamageTracking(false);
  }
  void run(const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out;
    std::string err;
    EXPECT_EQ(a->driver().runScript(in, out, err), 0) << err << "\n" << lines;
  }
  // Ticks `frames` stage frames, drawing each with both renderers; returns
  // the largest share of the stage a damaged frame redrew (`shares` gets each).
  double ticks(int frames, std::vector<double>* shares = nullptr) {
    rt::Renderer& damaged = *a->renderer();
    const double stageArea = a->runtime().stage().stageWidth() * a->runtime().stage().stageHeight();
    double most = 0;
    for (int f = 0; f < frames; ++f) {
      run("wait 42\n");
      damaged.draw();
      full->draw();
      EXPECT_EQ(rtest::differingPixels(damaged, *full), 0) << "frame " << f;
      most = std::max(most, static_cast<double>(damaged.stats().lastFramePixels) / stageArea);
      if (shares) shares->push_back(static_cast<double>(damaged.stats().lastFramePixels) / stageArea);
    }
    return most;
  }
  void TearDown() override {
    full.reset();
    a.reset();
  }
  cgtest::TempDir tmp;
  std::unique_ptr<app::App> a;
  std::unique_ptr<rt::Renderer> full;
};

TEST_F(DamageOnScreens, WelcomePageRedrawsOnlyItsMovingDots) {
  startApp(1280, 720, false);
  run("wait 30000\n");
  ASSERT_TRUE(a->driver().resolve("//pages")) << "the questionnaire is up";
  a->renderer()->draw();
  const double most = ticks(30);
  std::printf("welcome page: at most %.1f %% of the stage redrawn a frame\n", most * 100);
  EXPECT_GT(most, 0.0) << "something moves on the welcome page";
  EXPECT_LT(most, 0.1);
}

TEST_F(DamageOnScreens, MusicToyPlayingRedrawsOnlyWhatMoves) {
  startApp(1280, 720, true);
  const std::string swipe =
      "press 1200 420\nmove 900 420\nmove 600 420\nmove 300 420\nmove 100 420\nrelease 100 420\nwait 1500\n";
  run("wait 30000\ntap //logo\nwait 2000\ntap //cat_BASIC\nwait 2000\ntap //iconBack\nwait 1000\n"
      "tap //cat_SEQ\nwait 2000\n" + swipe + swipe + "tap //DivuzUde_SEQ\nwait 3000\n"
      "drag //inputPanel/btn1 368 668\ndrag //inputPanel/btn3 818 668\nwait 1000\n");
  ASSERT_TRUE(a->driver().resolve("//char1")) << "the toy plays";
  a->renderer()->draw();
  // The two dancing characters cover about a fifth of the stage: a frame
  // redraws about them, not the whole stage.
  std::vector<double> shares;
  ticks(30, &shares);
  std::sort(shares.begin(), shares.end());
  EXPECT_GT(shares[15], 0.0);
  EXPECT_LT(shares[15], 0.3) << "the median frame";
}

TEST_F(DamageOnScreens, GameBoardDuringARunEqualsAFullRedraw) {
  startApp(2400, 1080, true);
  run("wait 14000\ntap //logo\nwait 1500\ntap //cat_BASIC\nwait 1500\ntap //cat_SEQ\nwait 1500\n"
      "tap //VedorudezAror_SEQ\nwait 2000\ntap //selectionScreen1/lvl1\nwait 800\n"
      "tap //slate/inputPanel/right1\ntap //slate/inputPanel/waterBtn\ntap //slate/inputPanel/PlayBtn\n");
  a->renderer()->draw();
  ticks(40);
}

// The lists that scroll, moved a step a frame as a swipe moves them: the
// category tile rows (under the first-start hand's cover), the Sequences
// strip and a sequence game's level pages. Each frame equals the same frame
// drawn whole with every draw in full, though much of it lies under the
// tiles' opaque faces and is left out.
TEST_F(DamageOnScreens, ScrollingListsEqualEveryDrawInFull) {
  startApp(1600, 900, true);
  const struct {
    const char* screen;
    std::string script;
    std::string list;
    bool down;
  } lists[] = {
      {"category tile rows", "wait 30000\ntap //logo\nwait 1500\n", "//container/content", false},
      {"Sequences strip", "tap //cat_BASIC\nwait 3000\ntap //iconBack\nwait 2000\ntap //cat_SEQ\nwait 3000\n",
       "//_iconContent", false},
      {"level pages", "tap //VedorudezAror_SEQ\nwait 4000\n", "//selectionScreen1", true},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.screen);
    run(l.script);
    rt::DisplayObject* list = a->driver().resolve(l.list);
    ASSERT_TRUE(list) << l.list;
    if (l.down) list = list->parent();
    const double from = l.down ? list->y() : list->x();
    a->renderer()->draw();
    const auto skipsBefore = a->renderer()->stats().hiddenSkips;
    for (int step = 1; step <= 8; ++step) {
      const double to = from - 13.7 * step;
      if (l.down) list->setY(to);
      else list->setX(to);
      ticks(1);
    }
    if (l.down) list->setY(from);
    else list->setX(from);
    ticks(1);
    EXPECT_GT(a->renderer()->stats().hiddenSkips, skipsBefore);
  }
}

}  // namespace
