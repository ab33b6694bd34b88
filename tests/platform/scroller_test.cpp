// The kinetic scroller over a masked container.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/Scroller.h"
#include "platform/Tween.h"

namespace {

using cgtest::box;
using rt::Scroller;

// A strip of ten 100 x 80 items, 110 apart, in a 300 x 80 window at (100, 100).
class ScrollerTest : public cgtest::RuntimeTest {
 protected:
  std::shared_ptr<rt::Container> viewport = box("viewport", 100, 100, 300, 80);  // its own background
  std::shared_ptr<rt::Container> content = std::make_shared<rt::Container>();
  std::vector<std::string> clicks;

  void SetUp() override {
    content->setName("content");
    for (int i = 0; i < 10; ++i) {
      auto item = box("item" + std::to_string(i), i * 110.0, 0, 100, 80);
      item->addEventListener(rt::ev::CLICK, [this, i](rt::Event&) { clicks.push_back("item" + std::to_string(i)); });
      content->addChild(item);
    }
    viewport->addChild(content);
    stage.addChild(viewport);
  }
  std::unique_ptr<Scroller> sideways() {
    return std::make_unique<Scroller>(viewport.get(), content.get(), Scroller::Axis::Horizontal, rt::Rect{0, 0, 300, 80});
  }
  // Press, move in steps of `step` px for `steps` steps, release.
  void drag(double x, double y, double dx, double dy, int steps, bool framesBetween = false) {
    stage.pointerDown(x, y);
    for (int i = 1; i <= steps; ++i) {
      if (framesBetween) frames(1);
      stage.pointerMove(x + dx * i / steps, y + dy * i / steps);
    }
    stage.pointerUp(x + dx, y + dy);
  }
};

TEST_F(ScrollerTest, JumpsWithinTheRangeTheContentGivesAndMasksTheRest) {
  auto s = sideways();
  EXPECT_DOUBLE_EQ(s->contentLength(), 1090);
  EXPECT_DOUBLE_EQ(s->maxPosition(), 790);
  s->setPosition(200);
  EXPECT_DOUBLE_EQ(content->x(), -200);
  s->setPosition(-50);
  EXPECT_DOUBLE_EQ(s->position(), 0);
  s->setPosition(5000);
  EXPECT_DOUBLE_EQ(s->position(), 790);
  EXPECT_DOUBLE_EQ(content->x(), -790);
  // The viewport is masked to the view: items outside it take no press.
  s->setPosition(0);
  EXPECT_EQ(stage.objectUnder(150, 140)->name(), "item0");
  EXPECT_EQ(stage.objectUnder(450, 140), nullptr);  // item3 lies there, hidden
  EXPECT_EQ(viewport->numChildren(), 1);  // no scroll bars or other furniture
}

TEST_F(ScrollerTest, UpDownScrollsTheOtherAxis) {
  auto column = std::make_shared<rt::Container>();
  for (int i = 0; i < 6; ++i) column->addChild(box("row" + std::to_string(i), 0, i * 50.0, 200, 50));
  column->setPos(0, 10);
  auto view = box("view", 400, 0, 200, 100);
  view->addChild(column);
  stage.addChild(view);
  Scroller s(view.get(), column.get(), Scroller::Axis::Vertical, rt::Rect{0, 10, 200, 100});
  EXPECT_DOUBLE_EQ(s.maxPosition(), 200);
  s.setPosition(120);
  EXPECT_DOUBLE_EQ(column->y(), -110);
  EXPECT_DOUBLE_EQ(column->x(), 0);
  drag(450, 90, 0, 60, 6);  // dragging down scrolls back towards the start
  EXPECT_DOUBLE_EQ(s.position(), 60);
}

TEST_F(ScrollerTest, ScrollToGlidesThereAndALengthLimitCapsTheRange) {
  auto s = sideways();
  s->scrollTo(400, 500, rt::Ease::Linear);
  rt.advance(250);
  EXPECT_NEAR(s->position(), 200, 1e-9);
  rt.advance(250);
  EXPECT_DOUBLE_EQ(s->position(), 400);
  s->scrollTo(10000, 0);  // at once, clamped, in a later callback
  rt.advance(0);
  EXPECT_DOUBLE_EQ(s->position(), 790);

  s->setContentLength(500);
  EXPECT_DOUBLE_EQ(s->maxPosition(), 200);
  EXPECT_DOUBLE_EQ(s->position(), 200);  // pulled into the shorter range
  s->setPosition(300);
  EXPECT_DOUBLE_EQ(s->position(), 200);
  s->setContentLength(0);  // back to the content's own length
  EXPECT_DOUBLE_EQ(s->maxPosition(), 790);
  // The position is a tweenable number like any other.
  rt::tweenTo(s.get(), 100, {{"position", 50}});
  rt.advance(100);
  EXPECT_DOUBLE_EQ(s->position(), 50);
}

TEST_F(ScrollerTest, ADragPastTheThresholdScrollsAndDoesNotClickTheItemUnderIt) {
  auto s = sideways();
  drag(360, 140, -60, 0, 6);  // starts on item2
  EXPECT_DOUBLE_EQ(s->position(), 60);
  EXPECT_TRUE(clicks.empty()) << clicks.front();
  EXPECT_FALSE(s->dragging());
  // A small wobble is still a tap.
  drag(160, 140, -5, 3, 2);
  EXPECT_EQ(clicks, (std::vector<std::string>{"item1"}));  // item1 is under the pointer after the scroll
  EXPECT_DOUBLE_EQ(s->position(), 60);
  // Movement across the axis does not scroll a sideways strip.
  clicks.clear();
  drag(160, 120, 0, 40, 4);
  EXPECT_DOUBLE_EQ(s->position(), 60);
}

TEST_F(ScrollerTest, APressOnTheViewportItselfScrollsToo) {
  auto s = sideways();
  content->setMouseChildren(false);
  content->setMouseEnabled(false);  // presses fall through to the viewport's background
  ASSERT_EQ(stage.objectUnder(200, 140), viewport.get());
  drag(200, 140, -100, 0, 5);
  EXPECT_DOUBLE_EQ(s->position(), 100);
}

TEST_F(ScrollerTest, ADragThatEndsOverTheEmptyStageEndsTheScroll) {
  auto s = sideways();
  stage.pointerDown(300, 140);
  stage.pointerMove(280, 140);
  stage.pointerMove(250, 500);  // off the viewport, over nothing
  EXPECT_DOUBLE_EQ(s->position(), 50);
  stage.pointerUp(250, 500);
  EXPECT_FALSE(s->dragging());
  // Pointer moves with no press do not scroll it any more.
  stage.pointerMove(100, 500);
  stage.pointerMove(50, 140);
  EXPECT_DOUBLE_EQ(s->position(), 50);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollerTest, AFlickGlidesOnAndComesToRestInsideTheRange) {
  auto s = sideways();
  drag(380, 140, -120, 0, 4, /*framesBetween=*/true);  // 30 px a frame
  const double released = s->position();
  EXPECT_DOUBLE_EQ(released, 120);
  frames(3);
  EXPECT_GT(s->position(), released);
  frames(200);
  const double rest = s->position();
  frames(10);
  EXPECT_DOUBLE_EQ(s->position(), rest);
  EXPECT_LE(rest, s->maxPosition());
  // A new press stops a glide at once.
  drag(380, 140, -200, 0, 4, true);
  stage.pointerDown(200, 140);
  const double held = s->position();
  frames(5);
  EXPECT_DOUBLE_EQ(s->position(), held);
  stage.pointerUp(200, 140);
}

TEST_F(ScrollerTest, ADetachedOrDestroyedScrollerLetsGo) {
  auto s = sideways();
  s->scrollTo(300, 1000);
  rt.advance(100);
  s->detach();
  const double at = s->position();
  rt.advance(2000);
  EXPECT_DOUBLE_EQ(s->position(), at);
  drag(360, 140, -60, 0, 6);
  EXPECT_DOUBLE_EQ(s->position(), at);

  auto t = sideways();
  t->scrollTo(500, 1000);
  rt.advance(100);
  t.reset();  // mid-glide
  rt.advance(2000);
  const double x = content->x();
  drag(360, 140, -60, 0, 6);
  EXPECT_DOUBLE_EQ(content->x(), x);
}

TEST(ScrollerLifetime, AScrollerMayOutliveTheRuntime) {
  std::unique_ptr<Scroller> s;
  std::shared_ptr<rt::Container> view, content;
  {
    rt::Runtime r(rt::Loop::Mode::Virtual, 400, 300);
    view = box("view", 0, 0, 100, 100);
    content = box("content", 0, 0, 500, 100);
    view->addChild(content);
    r.stage().addChild(view);
    s = std::make_unique<Scroller>(view.get(), content.get(), Scroller::Axis::Horizontal, rt::Rect{0, 0, 100, 100});
    s->scrollTo(200, 500);
    r.advance(100);
  }
  s.reset();  // no runtime left: must not throw or touch it
  SUCCEED();
}

}  // namespace
