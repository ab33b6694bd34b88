// Screen facts, the advert timer, fitting and the scroll registry.
#include <memory>

#include "ShellFixture.h"
#include "platform/Display.h"
#include "platform/Stage.h"
#include "shell/DoccumentClass.h"
#include "shell/Global.h"
#include "shell/ScrollName.h"
#include "shell/Utilities.h"

namespace {

using shell::Global;
using shell::Utilities;

std::shared_ptr<rt::Shape> box(double w, double h) {
  auto s = std::make_shared<rt::Shape>();
  s->graphics().beginFill(0x336699);
  s->graphics().drawRect(0, 0, w, h);
  return s;
}

class UtilitiesTest : public shelltest::ShellTest {};

TEST_F(UtilitiesTest, AdvertTimerFiresOnceAfterNinetySecondsAndARestartCountsAFreshDelay) {
  Global::init();
  auto& t = *Global::loadingTimer;
  int fired = 0;
  t.addEventListener(rt::ev::TIMER_COMPLETE, [&fired](rt::Event&) { ++fired; });
  settle(100000);
  EXPECT_EQ(fired, 0);  // stopped after init
  t.start();
  settle(60000);
  t.stop();
  t.start();  // restarted while running: a full count from here
  settle(89000);
  EXPECT_EQ(fired, 0);
  settle(1000);
  EXPECT_EQ(fired, 1);
  settle(200000);
  EXPECT_EQ(fired, 1);  // one repetition
  t.stop();
  t.start();  // after it has fired: once more
  settle(90000);
  EXPECT_EQ(fired, 2);
}

TEST_F(UtilitiesTest, ScreenMembersAndFittingKeepTheAspectRatio) {
  Global::setScreen(800, 600, &runtime.stage());
  EXPECT_EQ(Global::stageCenterX, 400);
  EXPECT_EQ(Global::stageCenterY, 300);
  auto clip = box(200, 100);
  clip->setScaleX(-1);  // mirrored clips stay mirrored
  Utilities::scalingHeight(clip.get(), 1.01);
  EXPECT_NEAR(clip->height(), 606, 1e-9);
  EXPECT_NEAR(clip->width(), 1212, 1e-9);
  EXPECT_LT(clip->scaleX(), 0);
  Utilities::placing(clip.get(), 12.5, -3);
  EXPECT_EQ(clip->x(), 12.5);
  EXPECT_EQ(clip->y(), -3);

  // The shell's own fitting uses its landscape size.
  shell::DoccumentClass doc;
  doc._width = 1000;
  doc._height = 500;
  auto c2 = box(50, 25);
  doc.scalingwidth(c2.get(), 0.5);
  EXPECT_NEAR(c2->width(), 500, 1e-9);
  EXPECT_NEAR(c2->height(), 250, 1e-9);
  doc.scalingheight(c2.get(), 0.1);
  EXPECT_NEAR(c2->height(), 50, 1e-9);
  EXPECT_NEAR(c2->width(), 100, 1e-9);

  // An empty clip cannot be fitted: logged, left alone.
  auto empty = std::make_shared<rt::Container>();
  Utilities::scalingHeight(empty.get(), 1);
  EXPECT_EQ(empty->scaleY(), 1);
  EXPECT_EQ(logs.count("has no height"), 1);
}

TEST_F(UtilitiesTest, AddScrollMasksTheContentInADraggableContainerAtTheOrigin) {
  auto parent = std::make_shared<rt::Container>();
  parent->addChild(box(600, 300));  // gives the parent its size
  runtime.stage().addChild(parent);
  auto content = std::make_shared<rt::Container>();
  content->addChild(box(2000, 200));
  auto ctl = Utilities::addScroll(content, parent.get(), true, false, shell::ScrollName::DYNAMIC_MOREAPPS);
  ASSERT_TRUE(ctl);
  auto* entry = Utilities::scrollEntry("scroll9");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->controller, ctl);
  // The new container is on top of the parent, at (0, 0), masked to the parent's size.
  EXPECT_EQ(parent->getChildAt(parent->numChildren() - 1), entry->container.get());
  EXPECT_EQ(content->parent(), entry->container.get());
  ASSERT_TRUE(entry->container->clipRect());
  EXPECT_EQ(entry->container->clipRect()->width, 600);
  EXPECT_EQ(entry->container->clipRect()->height, 300);
  EXPECT_TRUE(ctl->horizontal());
  EXPECT_FALSE(ctl->vertical());
  EXPECT_EQ(ctl->position().x, 0);

  // A sideways drag moves the content and does not click what it started on.
  int clicks = 0;
  content->addEventListener(rt::ev::CLICK, [&clicks](rt::Event&) { ++clicks; });
  auto& st = runtime.stage();
  st.pointerDown(300, 100);
  for (int x = 290; x >= 100; x -= 10) st.pointerMove(x, 100);
  st.pointerUp(100, 100);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(ctl->position().x, 150);
  EXPECT_LT(content->x(), -150);

  // Jumping to a position is exact within the range.
  ctl->scrollTo(1000, 0);
  EXPECT_EQ(content->x(), -1000);
}

TEST_F(UtilitiesTest, ASecondScrollerUnderOneNameReplacesTheFirstAndRemovalTakesDownOnlyIt) {
  auto& st = runtime.stage();
  auto first = std::make_shared<rt::Container>();
  first->addChild(box(3000, 100));
  auto second = std::make_shared<rt::Container>();
  second->addChild(box(3000, 100));
  auto holder = std::make_shared<rt::Container>();
  holder->graphics().beginFill(0, 0);
  holder->graphics().drawRect(0, 0, 1280, 720);
  auto c1 = Utilities::addScroll(first, &st, true, false, "Scroll");
  auto c2 = Utilities::addScroll(second, &st, true, false, "Scroll", holder, rt::Rect{0, 400, 1280, 200});
  const auto* entry = Utilities::scrollEntry("Scroll");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->controller, c2);
  EXPECT_EQ(entry->container, holder);
  EXPECT_EQ(holder->clipRect()->y, 400);

  Utilities::removeScroll("Scroll");
  EXPECT_EQ(Utilities::scrollEntry("Scroll"), nullptr);
  EXPECT_FALSE(c2->attached());
  EXPECT_TRUE(c1->attached());  // the replaced one was not taken down
  // The emptied container stays in its parent.
  EXPECT_EQ(holder->numChildren(), 0);
  EXPECT_EQ(holder->parent(), &st);
  EXPECT_EQ(second->parent(), nullptr);
  EXPECT_EQ(first->parent()->parent(), &st);

  // A detached scroller no longer follows drags.
  c2->scrollTo(0, 0);
  st.pointerDown(600, 500);
  for (int x = 590; x >= 200; x -= 10) st.pointerMove(x, 500);
  st.pointerUp(200, 500);
  EXPECT_EQ(c2->position().x, 0);

  Utilities::removeScroll("Scroll");  // no longer registered: ignored
  Utilities::removeScroll("never");
  EXPECT_EQ(logs.count("addScroll"), 0);
}

TEST_F(UtilitiesTest, CleanRemovesEveryChildAndAMissingClipIsLogged) {
  auto c = std::make_shared<rt::Container>();
  for (int i = 0; i < 5; ++i) c->addChild(box(10, 10));
  Utilities::clean(c.get());
  EXPECT_EQ(c->numChildren(), 0);
  Utilities::clean(nullptr);
  EXPECT_EQ(Utilities::addScroll(nullptr, &runtime.stage(), true, true, "x"), nullptr);
  EXPECT_EQ(logs.count("addScroll 'x'"), 1);
}

TEST_F(UtilitiesTest, BothDirectionsScrollTogether) {
  auto content = std::make_shared<rt::Container>();
  content->addChild(box(3000, 3000));
  auto ctl = Utilities::addScroll(content, &runtime.stage(), true, true, "both");
  auto& st = runtime.stage();
  st.pointerDown(600, 600);
  for (int i = 1; i <= 20; ++i) st.pointerMove(600 - 10 * i, 600 - 10 * i);
  st.pointerUp(400, 400);
  EXPECT_GT(ctl->position().x, 100);
  EXPECT_GT(ctl->position().y, 100);
}

}  // namespace
