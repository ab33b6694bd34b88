/*
 * Loads art packages into the shared library, from files and from strings, and checks the clips
 * created from them. Loading defines classes by name, create() makes a clip of one, and unloading
 * takes a package's classes and sounds away again. The asynchronous load finishes only when the
 * runtime advances, while the direct forms finish before they return. Because the library is one
 * object for the whole process, the fixture empties it around each test.
 */
#include <gtest/gtest.h>

#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"

namespace {

struct ArtTest : ::testing::Test {
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 800, 600};
  rt::ArtLibrary& lib = rt::ArtLibrary::instance();
  ArtTest() {
    rt::setDataRoot(std::string(CG_TEST_SOURCE_DIR) + "/tests/data/art");
    rt::setLogToStderr(false);
    // Emptied before as well as after, so classes loaded elsewhere in the process can't satisfy a
    // check here.
    lib.clear();
  }
  ~ArtTest() override {
    lib.clear();
    rt::setLogToStderr(true);
  }
};

TEST_F(ArtTest, PackageWithIncludeRepeatKeyframesAndText) {
  bool done = false;
  lib.load("/game.art", [&] { done = true; });
  EXPECT_FALSE(done) << "completion must come in a later callback";
  EXPECT_FALSE(lib.hasClass("GameBoard"));
  // Advancing by zero runs the waiting callbacks without moving any animation. The handle load()
  // returned was dropped above, and the load still completes.
  runtime.advance(0);
  ASSERT_TRUE(done);
  for (const char* c : {"Cell", "Board", "GameBoard", "Hero"}) EXPECT_TRUE(lib.hasClass(c)) << c;

  rt::ClipPtr board = lib.create("GameBoard");
  ASSERT_TRUE(board);
  EXPECT_EQ(board->className(), "GameBoard");
  EXPECT_EQ(board->totalFrames(), 3);
  EXPECT_FALSE(board->isPlaying()) << "the template's stop on frame 1 is inherited";
  // The template's grid, from the repeat rule.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      auto* cell = board->getChildByName("g_" + std::to_string(r) + "_" + std::to_string(c));
      ASSERT_NE(cell, nullptr);
      // Cells are 50 apart from a start of (20, 50), so g_1_2 is at 20 + 100, 50 + 50 = (120,
      // 100).
      EXPECT_DOUBLE_EQ(cell->x(), 20 + 50 * c);
      EXPECT_DOUBLE_EQ(cell->y(), 50 + 50 * r);
      EXPECT_EQ(cell->className(), "Cell");
    }
  // These names count from 1 while the grid's count from 0; t0 and t5 are checked to catch a range
  // that is off by one.
  for (int n = 1; n <= 4; ++n) EXPECT_NE(board->getChildByName("t" + std::to_string(n)), nullptr);
  EXPECT_EQ(board->getChildByName("t0"), nullptr);
  EXPECT_EQ(board->getChildByName("t5"), nullptr);

  // The override replaced the title at the template's depth, under the grid.
  auto* title = dynamic_cast<rt::TextField*>(board->getChildByName("title"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Hola, niños");
  EXPECT_EQ(title->format().color, 0xaa0000u);
  EXPECT_EQ(title->format().align, rt::TextFormat::Align::Center);
  // A lower child index is drawn first, so the title lies beneath the grid cells.
  EXPECT_LT(board->getChildIndex(title), board->getChildIndex(board->getChildByName("g_0_0")));

  // The hero exists on frames 2-3 only; labels come from the template.
  EXPECT_EQ(board->getChildByName("hero"), nullptr);
  // The label play stands on frame 2, where the hero first appears.
  board->gotoAndStop("play");
  EXPECT_EQ(board->currentFrame(), 2);
  ASSERT_NE(board->getChildByName("hero"), nullptr);
}

TEST_F(ArtTest, KeyframedAnimationInterpolatesAndSteps) {
  ASSERT_TRUE(lib.loadNow("game.art"));
  rt::ClipPtr hero = lib.create("Hero");
  auto* body = hero->getChildByName("body");
  ASSERT_NE(body, nullptr);
  EXPECT_DOUBLE_EQ(body->x(), 0);
  hero->gotoAndStop(3);
  // Frame 3 is 2 of the 4 steps from frame 1 to frame 5, so x is 0 + 100 * 2/4 = 50.
  EXPECT_DOUBLE_EQ(body->x(), 50) << "halfway between the keys of frames 1 and 5";
  hero->gotoAndStop(7);
  EXPECT_DOUBLE_EQ(body->x(), 100);
  // A stepped key holds its value until the next key: frame 7 still shows 0 and frame 9 jumps to
  // 90, where interpolation would give 45.
  EXPECT_DOUBLE_EQ(body->rotation(), 0) << "frame 5's key is stepped";
  hero->gotoAndStop(9);
  EXPECT_DOUBLE_EQ(body->rotation(), 90);

  // Playing on the stage: one frame per stage frame.
  runtime.stage().addChild(hero);
  runtime.advance(1000.0 / 24);  // a new clip shows its first frame for one stage frame
  hero->gotoAndPlay(1);
  // Two frames and one extra millisecond, so rounding in 1000/24 can't leave the second frame just
  // short. From frame 1 this gives frame 3.
  runtime.advance(1000.0 / 24 * 2 + 1);
  EXPECT_EQ(hero->currentFrame(), 3);
}

TEST_F(ArtTest, FrameSoundsStartOnEntryAndStopWithTheirPackage) {
  ASSERT_TRUE(lib.loadNow("game.art"));
  std::vector<std::string> started;
  std::vector<rt::Token> tokens;
  // Stands in for real playback and keeps each token, so the test can see when the library ends a
  // sound's life.
  lib.setSoundStarter([&](const std::string& path, rt::Token t) {
    started.push_back(path);
    tokens.push_back(t);
  });
  rt::ClipPtr hero = lib.create("Hero");
  // Frame 4 is next to the sound's frame and must stay silent; only entering frame 5 starts it.
  hero->gotoAndStop(4);
  EXPECT_TRUE(started.empty());
  hero->gotoAndStop(5);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], "Sounds/jingle.mp3") << "a library sound is found by its name";
  EXPECT_TRUE(tokens[0].alive());
  lib.unload("game.art");
  EXPECT_FALSE(tokens[0].alive()) << "unloading the package stops its sounds";
  EXPECT_FALSE(lib.hasClass("Hero"));
  EXPECT_TRUE(lib.hasClass("Board")) << "the included package stays";
  // The library outlives this test and the starter refers to its local vectors, so it is removed
  // before they go.
  lib.setSoundStarter(nullptr);
}

TEST_F(ArtTest, BrokenPackagesFailWithFileLineAndReason) {
  struct Case {
    const char* xml;
    const char* expect;
  } cases[] = {
      {"<package><class name=\"A\"><rect w=\"10\" h=\"x\"/></class></package>", "is not a number"},
      {"<package>\n<class name=\"A\">\n<blob/></class></package>", "bad.art:3: unknown element <blob>"},
      {"<package><class name=\"A\"><rect w=\"10\" h=\"10\" fill=\"#zz\"/></class></package>", "not a colour"},
      {"<package><class><rect w=\"1\" h=\"1\"/></class></package>", "needs a name"},
      {"<package><class name=\"A\"></package>", "bad.art:1:"},
      {"<art/>", "root element must be <package>"},
      {"<package><include href=\"missing.art\"/></package>", "missing.art: art package not found"},
      {"<package><class name=\"A\"><rect w=\"1\" h=\"1\" frames=\"3-1\"/></class></package>", "frames must be"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(lib.loadFromString(c.xml, "bad.art", &err)) << c.xml;
    EXPECT_NE(err.find(c.expect), std::string::npos) << "got: " << err;
    // A failed package leaves no class behind, even where A was opened before the fault was
    // reached.
    EXPECT_FALSE(lib.hasClass("A"));
  }
  // A package far past any packaged one is refused, by its elements or its bytes.
  std::string many = "<package><class name=\"A\">";
  // 25000 rectangles plus the class and the package element make the 25002 in the message.
  for (int i = 0; i < 25000; ++i) many += "<rect w=\"1\" h=\"1\"/>";
  many += "</class></package>";
  // The bulk is one comment of 3 * 1024 * 1024 = 3145728 characters, so this package has few
  // elements and only its bytes can get it refused. The expected text gives just the first digits
  // because the markup adds to the total.
  const std::string large =
      "<package><!--" + std::string(3u * 1024 * 1024, 'x') + "--><class name=\"A\"><rect w=\"1\" h=\"1\"/></class></package>";
  for (const auto& [xml, expect] : {std::pair{many, "refused: it holds 25002 elements, more than the 20000"},
                                    std::pair{large, "refused: it is 3145"}}) {
    std::string err;
    EXPECT_FALSE(lib.loadFromString(xml, "bad.art", &err));
    EXPECT_NE(err.find(expect), std::string::npos) << "got: " << err;
    EXPECT_FALSE(lib.hasClass("A"));
  }
  // The asynchronous form reports through its failure callback.
  std::string failure;
  bool done = false;
  // A missing file calls the failure callback and never the completion one, and it too is awaited
  // through advance().
  lib.load("nothing-here.art", [&] { done = true; }, [&](const std::string& m) { failure = m; });
  runtime.advance(0);
  EXPECT_FALSE(done);
  EXPECT_NE(failure.find("nothing-here.art"), std::string::npos);
}

TEST_F(ArtTest, LaterPackageReplacesAClassAndLoadsCanBeCancelled) {
  ASSERT_TRUE(lib.loadFromString("<package><class name=\"A\" frames=\"2\"/></package>", "one.art"));
  ASSERT_TRUE(lib.loadFromString("<package><class name=\"A\" frames=\"7\"/></package>", "two.art"));
  // The later definition wins, so 7 frames and not 2.
  EXPECT_EQ(lib.create("A")->totalFrames(), 7);
  // The class now belongs to two.art, so unloading the package that first defined it must not
  // remove it.
  lib.unload("one.art");
  EXPECT_TRUE(lib.hasClass("A")) << "unloading the first package keeps the class the second defined";

  bool done = false;
  rt::ArtLoad load = lib.load("game.art", [&] { done = true; });
  // Cancelled before the runtime advances, so neither the callback runs nor the classes appear.
  load.cancel();
  runtime.advance(0);
  EXPECT_FALSE(done);
  EXPECT_FALSE(lib.hasClass("Hero"));
  EXPECT_EQ(lib.create("NoSuchClass"), nullptr);
}

}  // namespace
