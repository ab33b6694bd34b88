// The music loop toy on its shipped art: the shared step of both tracks,
// where a dropped instrument lands, moving one off, and the tear-down.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Art.h"
#include "screens/DivuzUde.h"
#include "shell/ShellFixture.h"

namespace {

// Runs the toy on the bare stage, with no shell around it. Tests read its state from the labels
// and positions of the art's clips and from the sounds playing.
class MusicLoopToyTest : public shelltest::ShellTest {
 protected:
  MusicLoopToyTest() {
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(rt::ArtLibrary::instance().loadNow("GameSwf/DivuzUde.art"));
    art = rt::ArtLibrary::instance().create("DivuzUde");
    runtime.stage().addChild(art);
    toy = std::make_shared<screens::DivuzUde>(runtime.stage());
    toy->setHome(art, nullptr, "SEQ", nullptr, "", "", nullptr);
    settle(10);
  }
  ~MusicLoopToyTest() override {
    // The tear-down test lets the toy go itself, so the pointer can be null here.
    if (toy) toy->removeAllStuff();
  }

  [[nodiscard]] rt::MovieClip* clip(const std::string& path) const {
    return dynamic_cast<rt::MovieClip*>(art->findPath(path));
  }
  // Frame 1 counts as idle by its number, whatever its label. A filled slot gives the name of its
  // instrument's button, such as "btn2".
  [[nodiscard]] std::string slotLabel(int n) const {
    rt::MovieClip* s = clip("displayPanel/t" + std::to_string(n));
    return s->currentFrame() == 1 ? "idle" : s->currentLabel();
  }
  [[nodiscard]] static rt::Point centre(const rt::DisplayObject* o) {
    const rt::Rect b = o->getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  // Presses on the object, moves the pointer so that the object's reference
  // point comes to the stage point (x, y), and releases there.
  void dragTo(rt::DisplayObject* o, double x, double y) {
    const rt::Point from = centre(o);
    const rt::Point origin = o->localToGlobal({0, 0});
    rt::Stage& stage = runtime.stage();
    stage.pointerDown(from.x, from.y);
    // The press is at the object's centre but the target is meant for its reference point, so the
    // pointer travels by the difference between target and reference point. With centre (110, 60),
    // reference point (100, 50) and target (300, 200), the release is at (310, 210).
    const double tx = from.x + (x - origin.x), ty = from.y + (y - origin.y);
    stage.pointerMove((from.x + tx) / 2, (from.y + ty) / 2);
    stage.pointerMove(tx, ty);
    stage.pointerUp(tx, ty);
    settle(0);
  }
  // Buttons count from 1 and slots from 0. Slots 0 to 3 belong to track 1 and slots 4 to 7 to
  // track 2.
  void drop(int button, int slot) {
    const rt::Point at = clip("displayPanel/t" + std::to_string(slot))->localToGlobal({0, 0});
    dragTo(clip("inputPanel/btn" + std::to_string(button)), at.x, at.y);
  }
  [[nodiscard]] static int count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
  }

  // Held here as well as by the stage, so a test can still look at the clips after the toy has
  // been torn down.
  rt::ClipPtr art;
  std::shared_ptr<screens::DivuzUde> toy;
};

TEST_F(MusicLoopToyTest, TheFirstStepPlaysIdleOnBothTracksAndTheStepsWrapTogether) {
  EXPECT_EQ(toy->slotsPerTrack(), 4);
  EXPECT_EQ(toy->stepIndex(), 0);
  for (const char* part : {"char1", "char2", "bg1", "bg2"}) EXPECT_EQ(clip(part)->currentLabel(), "idle") << part;
  EXPECT_EQ(count(playing(), "DivuzUde/idle.mp3"), 2);
  // Each bar sweeps its track's first slot, left edge to right edge, over the step.
  struct Bar {
    const char* bar;
    int slot;
  };
  for (const Bar& b : {Bar{"displayPanel/lftbar", 0}, Bar{"displayPanel/rgtbar", 4}}) {
    rt::DisplayObject* bar = art->findPath(b.bar);
    rt::MovieClip* s = clip("displayPanel/t" + std::to_string(b.slot));
    EXPECT_TRUE(bar->visible());
    // A slot's x is its middle, so half the width is taken off to get its left edge. The tolerance
    // covers the way the bar has already gone in the constructor's 10 ms.
    EXPECT_NEAR(bar->x(), s->x() - s->width() / 2, 2.0) << b.bar;
    EXPECT_NEAR(bar->y(), s->y(), 0.01);
  }
  // With the constructor's 10 ms this makes 2575 ms, the middle of the first step.
  settle(2565);
  rt::MovieClip* t0 = clip("displayPanel/t0");
  EXPECT_NEAR(art->findPath("displayPanel/lftbar")->x(), t0->x(), 3.0) << "half way at half the step";
  // From the middle of one step a whole STEP_MS leads to the middle of the next, well away from
  // the change. The fourth one goes from 3 back to 0, as a track has four slots.
  for (int expected : {1, 2, 3, 0, 1}) {
    settle(toy->STEP_MS);
    EXPECT_EQ(toy->stepIndex(), expected);
    EXPECT_EQ(count(playing(), "DivuzUde/idle.mp3"), 2) << "each track's channel plays once, the old one stopped";
  }
}

TEST_F(MusicLoopToyTest, AnInstrumentLandsOnTheNearestSlotOnlyWhenMovedFarEnoughOntoThePanel) {
  rt::MovieClip* panel = clip("displayPanel");
  const rt::Point home4 = clip("inputPanel/btn4")->localToGlobal({0, 0});
  const rt::Point t3 = clip("displayPanel/t3")->localToGlobal({0, 0});
  const rt::Point t4 = clip("displayPanel/t4")->localToGlobal({0, 0});
  const double panelTop = panel->getBounds(nullptr).y;
  struct Case {
    const char* what;
    int button;
    double x, y;
    int filled;  // the slot that takes the instrument, -1 none
  };
  const double width4 = clip("inputPanel/btn4")->width();
  // The cases run in this order on one toy, and what one drops stays for the next. At equal
  // distance the lower slot t3 wins; 6 further right, t4 is nearer by 12.
  for (const Case& c : {
           Case{"over the panel but less than its width from home", 4, home4.x, panelTop + 10, -1},
           Case{"far, but off the panel", 1, 1150, 300, -1},
           Case{"on slot t2", 2, clip("displayPanel/t2")->localToGlobal({0, 0}).x, t3.y, 2},
           Case{"half way between t3 and t4: track 1 wins", 3, (t3.x + t4.x) / 2, t3.y, 3},
           Case{"a little nearer t4", 4, (t3.x + t4.x) / 2 + 6, t3.y, 4},
       }) {
    SCOPED_TRACE(c.what);
    // Taken anew for each case, so that every slot but the target must keep what earlier cases
    // left in it.
    std::vector<std::string> before;
    for (int n = 0; n < 8; ++n) before.push_back(slotLabel(n));
    rt::MovieClip* button = clip("inputPanel/btn" + std::to_string(c.button));
    const rt::Point home = button->localToGlobal({0, 0});
    // This case keeps the button's x, so the vertical distance is the whole move. Should the art
    // change and make it a full width or more, the case would no longer test a short move.
    if (c.button == 4 && c.filled < 0) {
      ASSERT_LT(panelTop + 10 - home.y, width4) << "the case moves less than a width";
    }
    dragTo(button, c.x, c.y);
    for (int n = 0; n < 8; ++n)
      EXPECT_EQ(slotLabel(n), n == c.filled ? "btn" + std::to_string(c.button) : before[n]) << "slot t" << n;
    const rt::Point back = button->localToGlobal({0, 0});
    EXPECT_NEAR(back.x, home.x, 0.01) << "the button went home";
    EXPECT_NEAR(back.y, home.y, 0.01);
  }
  // Slot t3 still holds btn3 from the fourth case, so this drop replaces an instrument.
  drop(1, 3);
  EXPECT_EQ(slotLabel(3), "btn1") << "a filled slot takes the new instrument";
}

TEST_F(MusicLoopToyTest, ASlotMovedWithinThePanelKeepsItsInstrumentAndOneMovedOffIsEmptied) {
  drop(2, 1);
  // A filled slot on the other track that the drags below must leave alone; its label is checked
  // last.
  drop(3, 5);
  ASSERT_EQ(slotLabel(1), "btn2");
  rt::MovieClip* t1 = clip("displayPanel/t1");
  const rt::Point home = t1->localToGlobal({0, 0});
  dragTo(t1, home.x + 40, home.y - 10);
  EXPECT_EQ(slotLabel(1), "btn2");
  EXPECT_EQ(slotLabel(2), "idle") << "no swapping";
  EXPECT_NEAR(t1->localToGlobal({0, 0}).x, home.x, 0.01);
  dragTo(t1, home.x, 200);
  EXPECT_EQ(slotLabel(1), "idle");
  EXPECT_NEAR(t1->localToGlobal({0, 0}).y, home.y, 0.01) << "back in its place, empty";
  dragTo(t1, home.x, 200);  // an emptied slot still answers, but nothing moves
  EXPECT_NEAR(t1->localToGlobal({0, 0}).y, home.y, 0.01);
  EXPECT_EQ(slotLabel(5), "btn3");
}

TEST_F(MusicLoopToyTest, EachTrackPlaysItsOwnSlotInStepAndShowsItsInstrument) {
  drop(2, 1);  // flute on track 1, second slot
  drop(4, 5);  // dholak on track 2, second slot
  // One step on, each track plays its second slot: 0 + 1 = t1 for track 1 and 4 + 1 = t5 for track
  // 2.
  settle(toy->STEP_MS);
  ASSERT_EQ(toy->stepIndex(), 1);
  EXPECT_EQ(clip("char1")->currentLabel(), "btn2");
  EXPECT_EQ(clip("bg1")->currentLabel(), "btn2");
  EXPECT_EQ(clip("char2")->currentLabel(), "btn4");
  EXPECT_EQ(clip("bg2")->currentLabel(), "btn4");
  const auto now = playing();
  EXPECT_EQ(count(now, "DivuzUde/fluteloop.mp3"), 1);
  EXPECT_EQ(count(now, "DivuzUde/dholakloop.mp3"), 1);
  EXPECT_EQ(count(now, "DivuzUde/idle.mp3"), 0);
  // Step 2 reads t2 and t6, both empty, so both tracks fall back to idle.
  settle(toy->STEP_MS);
  EXPECT_EQ(clip("char1")->currentLabel(), "idle");
  EXPECT_EQ(count(playing(), "DivuzUde/idle.mp3"), 2);
}

TEST_F(MusicLoopToyTest, TheHomeButtonsTearDownStopsTheStepsTheSoundsAndTheBars) {
  // Stops in the middle of a step, while the bars are still moving.
  settle(1000);
  toy->removeAllStuff();
  settle(1);
  const double barX = art->findPath("displayPanel/lftbar")->x();
  // Time enough for three more steps: a step timer left running would bring the index to 3.
  settle(3 * toy->STEP_MS);
  EXPECT_EQ(toy->stepIndex(), 0);
  EXPECT_TRUE(playing().empty());
  EXPECT_DOUBLE_EQ(art->findPath("displayPanel/lftbar")->x(), barX) << "the bar's tween stopped too";
  toy.reset();  // the shell lets the toy go; its art stays until the shell removes it
  settle(100);
}

}  // namespace
