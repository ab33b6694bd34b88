// The program strip and the command palette, driven by the pointer.
#include "FrameFixture.h"
#include "frames/sequence/StripRules.h"

namespace {

using frametest::FrameTest;
using Faces = std::vector<std::string>;

Faces strip(std::initializer_list<const char*> lead, size_t length = 10) {
  Faces f(length);
  size_t i = 0;
  for (const char* s : lead) f[i++] = s;
  return f;
}

TEST(StripRules, NearestSlotTakesTheEarlierOfEquallyNearSlots) {
  const std::vector<rt::Point> slots{{0, 0}, {100, 0}, {200, 0}, {300, 0}};
  EXPECT_EQ(frames::nearestSlot(slots, {50, 40}), 0);    // a tie: the earlier slot
  EXPECT_EQ(frames::nearestSlot(slots, {250, -9}), 2);
  EXPECT_EQ(frames::nearestSlot(slots, {51, 0}), 1);
  EXPECT_EQ(frames::nearestSlot(slots, {-500, 0}), 0);
  EXPECT_EQ(frames::nearestSlot(slots, {0, 0}, 0), 1);   // itself left out: the next one
  EXPECT_EQ(frames::nearestSlot(slots, {250, 0}, 2), 3);  // 2 left out: 3 is nearer than 1
  EXPECT_EQ(frames::nearestSlot(slots, {200, 0}, 2), 1); // equally near 1 and 3: the earlier
  EXPECT_EQ(frames::nearestSlot({}, {0, 0}), -1);
}

TEST(StripRules, TapAndMoveBoundariesAtHalfTheWidth) {
  EXPECT_TRUE(frames::isTap({0, 0}, {29.9, 0}, 60));
  EXPECT_FALSE(frames::isTap({0, 0}, {30, 0}, 60));
  EXPECT_FALSE(frames::isTap({0, 0}, {18, 24}, 60));  // 30 away, diagonally
  EXPECT_FALSE(frames::movedAlongStrip(100, 146, 92));  // exactly half the width: stays
  EXPECT_FALSE(frames::movedAlongStrip(100, 54, 92));
  EXPECT_TRUE(frames::movedAlongStrip(100, 146.01, 92));
  EXPECT_FALSE(frames::movedAlongStrip(100, 100, 92));
}

class Strip : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    launchWalker();
    openLevel(1);
  }
  [[nodiscard]] rt::Point slotAt(int n) const { return centre(game->strip()[n - 1]); }
  // Whether the sound plays (its file loads first, in a later callback).
  [[nodiscard]] bool playing(const std::string& path) {
    settle(5);
    for (auto& ch : rt::SoundMixer::get().playing())
      if (ch->path() == path) return true;
    return false;
  }
};

TEST_F(Strip, TapsFillTheFirstEmptySlotAndAFullStripTakesNoMore) {
  tap(keyOf("up"));
  EXPECT_EQ(faces(), strip({"up"}));
  EXPECT_TRUE(playing("CommonSounds/rightleftbutton_v2.mp3"));
  for (int i = 0; i < 9; ++i) tap(keyOf("right"));
  EXPECT_EQ(faces(), Faces({"up", "right", "right", "right", "right", "right", "right", "right", "right", "right"}));
  rt::SoundMixer::get().stopAll();
  tap(keyOf("w"));  // no slot left: nothing placed, the click still sounds
  EXPECT_EQ(faces().back(), "right");
  EXPECT_TRUE(playing("CommonSounds/rightleftbutton_v2.mp3"));
  // Every key is back in the palette.
  EXPECT_EQ(key("waterBtn")->x(), 28);
}

TEST_F(Strip, ADropGoesToTheNearestSlotAndOverwritesIt) {
  tap(keyOf("up"));
  tap(keyOf("up"));
  dragTo(keyOf("right"), slotAt(2));
  EXPECT_EQ(faces(), strip({"up", "right"}));
  // Let go a little off a slot's centre, the nearest still takes it.
  dragTo(keyOf("left"), {slotAt(7).x + 20, slotAt(7).y - 15});
  EXPECT_EQ(faces(), strip({"up", "right", "", "", "", "", "left"}));
  // Moved far but away from the strip: nothing changes, and the key goes home.
  const rt::Point keyHome{key("down1")->x(), key("down1")->y()};
  dragBy(keyOf("down"), 0, 200);
  dragBy(keyOf("down"), 160, 0);  // along the palette, not onto the strip
  EXPECT_EQ(faces(), strip({"up", "right", "", "", "", "", "left"}));
  EXPECT_EQ(key("down1")->x(), keyHome.x);
  EXPECT_EQ(key("down1")->y(), keyHome.y);
}

TEST_F(Strip, AMovedKeyOverwritesTheNearestOtherSlotWithoutSwapping) {
  tapProgram({"up", "right", "left"});
  dragTo(game->strip()[0], slotAt(3));
  EXPECT_EQ(faces(), strip({"", "right", "up"}));
  // Into an empty slot beyond the others: a gap is left.
  dragTo(game->strip()[1], slotAt(6));
  EXPECT_EQ(faces(), strip({"", "", "up", "", "", "right"}));
  // The slots stand where the strip has them.
  EXPECT_NEAR(game->strip()[1]->x(), -350, 1e-9);
}

TEST_F(Strip, APlacedKeyMovedLessThanHalfItsWidthStays) {
  tapProgram({"up", "right"});
  const double half = game->strip()[0]->getBounds(nullptr).width / 2;
  dragBy(game->strip()[0], half - 1, 0);
  EXPECT_EQ(faces(), strip({"up", "right"}));
  dragBy(game->strip()[1], -(half - 1), 0);
  EXPECT_EQ(faces(), strip({"up", "right"}));
  dragBy(game->strip()[0], half + 2, 0);
  EXPECT_EQ(faces(), strip({"", "up"}));
}

TEST_F(Strip, APlacedKeyDraggedOffTheStripIsDeletedWhereverItGoesSideways) {
  tapProgram({"up", "right", "left"});
  dragBy(game->strip()[1], 10, -170);  // up, off the strip panel's drop area
  EXPECT_EQ(faces(), strip({"up", "", "left"}));
  auto* effect = slatePart("deleteEffect");
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->visible());
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_NEAR(effect->x(), game->strip()[1]->x() + 10 / part("slate")->scaleX(), 1e-6);
  EXPECT_TRUE(playing("CommonSounds/removingbutton.mp3"));
  settle(1000);  // the effect's end parks it
  EXPECT_FALSE(effect->visible());
  EXPECT_EQ(effect->currentFrame(), 1);
  EXPECT_NEAR(effect->x(), -78.05, 1e-9);
  EXPECT_NEAR(effect->y(), 223.85, 1e-9);
  // An empty slot takes no press.
  dragBy(game->strip()[1], 200, 0);
  EXPECT_EQ(faces(), strip({"up", "", "left"}));
}

TEST_F(Strip, TheResetButtonEmptiesTheStripAndStartsTheLevelAgain) {
  tapProgram({"up", "right"});
  const int started = count("Level Started 1");
  tap(part("btnReset"));
  EXPECT_EQ(faces(), strip({}));
  EXPECT_EQ(count("Level Started 1"), started + 1);
  EXPECT_EQ(part("btnReset")->alpha(), 1);
  // During a run it does nothing, and after the run until the next set-up.
  tapProgram({"right"});
  pressPlay();
  EXPECT_EQ(part("btnReset")->alpha(), 0.5);
  tap(part("btnReset"));
  EXPECT_EQ(count("Level Started 1"), started + 1);
  EXPECT_EQ(faces(), strip({"right"}));
}

class UnarmedKeys : public FrameTest {};

TEST_F(UnarmedKeys, DoNotReact) {
  frames::SequenceValues v = frametest::walkerValues();
  v.armedKeys = {"up1", "left1", "right1"};
  launch("FixtureWalker", v);
  openLevel(1);
  tap(key("down1"));
  tap(key("waterBtn"));
  dragTo(key("waterBtn"), centre(game->strip()[2]));
  EXPECT_EQ(faces(), strip({}));
  tap(key("left1"));
  EXPECT_EQ(faces(), strip({"left"}));
}

}  // namespace
