// The carrot, car and gardening games' screens drawn headless, to be looked
// at by eye (build-dir/shots/games/*.png): the level selection screen, a
// level in the middle of its run and the moments each game draws its own
// way. A few pixels are checked so that an empty picture fails.
#include "games/sequence/VedeVuvOzu.h"
#include "platform/Renderer.h"
#include "sequence_fixture.h"
#include "support/LayoutShots.h"

namespace {

namespace fs = std::filesystem;

class SequenceShots : public seqgames::SequenceGameTest {
 protected:
  void SetUp() override {
    SequenceGameTest::SetUp();
    renderer = std::make_unique<rt::Renderer>(runtime.stagePtr());
  }
  void TearDown() override {
    renderer.reset();
    SequenceGameTest::TearDown();
  }
  void shot(const std::string& file) {
    const auto dir = fs::path(CG_TEST_BINARY_DIR) / "shots" / "games";
    fs::create_directories(dir);
    renderer->draw();
    EXPECT_TRUE(renderer->savePng((dir / file).string()));
    cgtest::expectLaidOut(runtime.stage(), (dir / file).string());
    // Not one flat colour: the picture has its parts.
    const std::uint32_t corner = renderer->pixelAt(5, 700);
    int differ = 0;
    for (int x = 40; x < 1280; x += 80)
      for (int y = 40; y < 720; y += 80) differ += renderer->pixelAt(x, y) != corner;
    EXPECT_GT(differ, 20) << file;
  }
  void open(const std::string& name, int unlockedOnPage1, int number) {
    rt::records(name == "ZodureRorav" ? "CarGame" : name).set("unlockedLevels", rt::Value::List{unlockedOnPage1, 0, 0});
    launch(name);
    settle(100);
    shot(name + "_selection.png");
    openLevel(number);
    settle(100);
  }
  std::unique_ptr<rt::Renderer> renderer;
};

TEST_F(SequenceShots, CarrotGame) {
  open("ZodureRorav", 12, 11);
  shot("ZodureRorav_play.png");
  tapProgram({"up", "left", "up", "right", "up", "left", "up"});
  pressPlay();
  settle(2300);
  shot("ZodureRorav_running.png");
  ASSERT_GE(waitUntil([&] { return game->state() == State::Victory; }), 0);
  settle(600);
  shot("ZodureRorav_victory.png");
  ASSERT_TRUE(waitForDialog());
  settle(50);
  shot("ZodureRorav_win.png");
}

TEST_F(SequenceShots, CarrotGameCards) {
  launch("ZodureRorav");
  openLevel(1);
  settle(50);
  shot("ZodureRorav_card1.png");
  tap(part("covertut"));
  settle(50);
  shot("ZodureRorav_card2.png");
  tap(part("covertut"));
  settle(50);
  shot("ZodureRorav_card3.png");
}

// The cards of the ice-cream and smoothie games call the action key "the
// purple button": on the screen it is purple, and the only purple key.
TEST_F(SequenceShots, TheCardsPurpleButtonIsTheOnePurpleKey) {
  for (const char* name : {"IceCreamTime", "SmoothieMaker"}) {
    SCOPED_TRACE(name);
    launch(name);
    openLevel(1);
    ASSERT_GE(waitUntil([&] { return overlayShown(); }, 20000), 0);
    skipCards();
    renderer->draw();
    // A point of the key's face beside its white icon.
    auto faceColour = [&](const std::string& keyName) {
      const rt::Rect b = key(keyName)->getBounds(nullptr);
      return renderer->pixelAt(static_cast<int>(b.x + 0.18 * b.width), static_cast<int>(b.y + 0.6 * b.height));
    };
    auto purple = [](std::uint32_t argb) {
      const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
      return b > r + 40 && r > g + 30;
    };
    EXPECT_TRUE(purple(faceColour("waterBtn"))) << std::hex << faceColour("waterBtn");
    for (const std::string& other : game->values().armedKeys)
      if (other != "waterBtn") EXPECT_FALSE(purple(faceColour(other))) << other << " " << std::hex << faceColour(other);
    game->removeAllStuff();
    if (art && art->parent()) art->parent()->removeChild(art.get());
  }
}

TEST_F(SequenceShots, CarGame) {
  open("VedeVuvOzu", 15, 13);
  shot("VedeVuvOzu_play.png");
  tapProgram({"up", "up", "up", "right", "up", "up", "right", "up", "up", "up"});
  pressPlay();
  settle(2600);
  shot("VedeVuvOzu_running.png");
  ASSERT_TRUE(waitForDialog());
  tap(dialogButton("replaybtn"));
  settle(10);
  // A crash: from 2,3 facing left, two cells on, then down onto the off-road 3,1.
  tapProgram({"up", "up", "left", "up"});
  pressPlay();
  auto car = std::dynamic_pointer_cast<games::VedeVuvOzu>(game);
  ASSERT_GE(waitUntil([&] { return car->crashing(); }), 0);
  settle(500);
  shot("VedeVuvOzu_crash.png");
  ASSERT_TRUE(waitForDialog());
  settle(50);
  shot("VedeVuvOzu_loss.png");
}

TEST_F(SequenceShots, CarGameCards) {
  launch("VedeVuvOzu");
  openLevel(1);
  settle(50);
  shot("VedeVuvOzu_card1.png");
  tap(part("covertut"));
  tap(part("covertut"));
  settle(50);
  shot("VedeVuvOzu_card3.png");
}

TEST_F(SequenceShots, GardenGame) {
  open("VedorudezAror", 15, 14);
  shot("VedorudezAror_play.png");
  tapProgram({"left", "left", "w", "down", "down", "right", "w"});
  pressPlay();
  settle(1700);
  shot("VedorudezAror_watering.png");
  settle(1500);
  shot("VedorudezAror_running.png");
  ASSERT_GE(waitUntil([&] { return game->state() == State::Victory; }), 0);
  settle(600);
  shot("VedorudezAror_victory.png");
}

TEST_F(SequenceShots, GardenGameHintAndRocks) {
  open("VedorudezAror", 15, 12);
  for (int i = 0; i < 3; ++i) {
    if (i == 0) tap(keyOf("up"));
    pressPlay();
    ASSERT_TRUE(waitForDialog());
    tap(dialogButton("btnnxt"));
    settle(1);
  }
  tap(part("hint"));
  settle(50);
  shot("VedorudezAror_hint.png");
}

TEST_F(SequenceShots, GardenGameRocksAndWateredPlants) {
  rt::records("VedorudezAror").set("unlockedLevels", rt::Value::List{16, 15, 0});
  launch("VedorudezAror");
  openLevel(26);
  settle(800);
  shot("VedorudezAror_rocks.png");
}

}  // namespace
