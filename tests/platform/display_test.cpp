// The display tree: properties, containers, z-order, bounds, conversions and
// which object takes a press.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/MovieClip.h"
#include "platform/TextField.h"

namespace {

using cgtest::box;
using cgtest::LogCapture;
using rt::Container;
using rt::DisplayObject;
using rt::Rect;

// Absolute tolerance for values that went through sines, cosines or matrix products, where an
// exact comparison would fail on rounding.
constexpr double kEps = 1e-9;

// Compares the four fields one by one, so a failure shows which side is off and by how much.
void expectRect(const Rect& r, double x, double y, double w, double h, double eps = 1e-9) {
  EXPECT_NEAR(r.x, x, eps);
  EXPECT_NEAR(r.y, y, eps);
  EXPECT_NEAR(r.width, w, eps);
  EXPECT_NEAR(r.height, h, eps);
}

// Joins the children's names from index 0, the bottom, to the top without a separator. The z-order
// tests therefore use one-letter names: "acb" means that b lies on top.
std::string names(const Container& c) {
  std::string s;
  for (const auto& k : c.children()) s += k->name();
  return s;
}

// Adds nothing to the base fixture. Each test gets a fresh runtime and an empty 800 x 600 stage
// from it, so nothing has to be taken off the stage at the end for the next test's sake.
class DisplayTest : public cgtest::RuntimeTest {};

// ---- Properties ------------------------------------------------------------------

TEST_F(DisplayTest, PropertiesStartNeutralAndReadBackWhatWasSet) {
  auto o = box("o", 0, 0, 10, 10);
  EXPECT_EQ(o->x(), 0);
  EXPECT_EQ(o->scaleX(), 1);
  EXPECT_EQ(o->scaleY(), 1);
  EXPECT_EQ(o->rotation(), 0);
  EXPECT_EQ(o->alpha(), 1);
  EXPECT_TRUE(o->visible());
  EXPECT_TRUE(o->mouseEnabled());
  // The values set here are exact in binary, such as 3.5 and 0.25, so they can be read back with
  // plain equality.
  o->setPos(3.5, -2);
  o->setScaleX(-2);
  o->setScaleY(0.5);
  o->setAlpha(0.25);
  o->setVisible(false);
  o->setName("renamed");
  EXPECT_EQ(o->x(), 3.5);
  EXPECT_EQ(o->y(), -2);
  EXPECT_EQ(o->scaleX(), -2);
  EXPECT_EQ(o->scaleY(), 0.5);
  EXPECT_EQ(o->alpha(), 0.25);
  EXPECT_FALSE(o->visible());
  EXPECT_EQ(o->name(), "renamed");
  // The same through the names tweens use.
  o->setProp("scale", 3);
  // One "scale" sets both axes: scaleY was 0.5 before and now reads 3 as well.
  EXPECT_EQ(o->getProp("scale"), 3);
  EXPECT_EQ(o->getProp("scaleY"), 3);
  o->setProp("y", 7);
  EXPECT_EQ(o->getProp("y"), 7);
}

TEST_F(DisplayTest, RotationIsKeptWithinMinus180To180) {
  // The range leaves out -180 and includes 180, so -180 reads back as 180. Whole turns are
  // dropped: 190 - 360 = -170, 540 - 360 = 180 and -725 + 720 = -5.
  const std::vector<std::pair<double, double>> cases = {
      {90, 90}, {180, 180}, {-180, 180}, {190, -170}, {-190, 170}, {360, 0}, {540, 180}, {-725, -5}};
  auto o = box("o", 0, 0, 10, 10);
  // The same object is turned again and again, so a result must depend on the angle set and not on
  // the one before.
  for (const auto& [set, want] : cases) {
    o->setRotation(set);
    EXPECT_NEAR(o->rotation(), want, kEps) << "set " << set;
  }
}

TEST_F(DisplayTest, ChangesBumpTheDisplayGenerationAndNoChangeDoesNot) {
  auto o = box("o", 0, 0, 10, 10);
  o->setX(5);
  // Read after the first setX, which is itself a change. From here on, setting x to 5 or visible
  // to true repeats the current value and must not count.
  const auto g = rt::displayGeneration();
  o->setX(5);
  o->setVisible(true);
  EXPECT_EQ(rt::displayGeneration(), g);
  o->setY(1);
  EXPECT_GT(rt::displayGeneration(), g);
}

// ---- Containers --------------------------------------------------------------------

TEST_F(DisplayTest, ContainersAddRemoveAndLookChildrenUpByNameIndexAndPath) {
  auto root = std::make_shared<Container>();
  auto a = box("a", 0, 0, 1, 1), b = box("b", 0, 0, 1, 1), c = box("c", 0, 0, 1, 1);
  root->addChild(a);
  root->addChild(b);
  // Inserting at index 1 pushes b up by one, so the order becomes a, c, b.
  root->addChildAt(c, 1);
  EXPECT_EQ(names(*root), "acb");
  EXPECT_EQ(root->numChildren(), 3);
  EXPECT_EQ(root->getChildAt(1), c.get());
  // There are three children, so 3 is the first index past the end. It and -1 give null rather
  // than an error.
  EXPECT_EQ(root->getChildAt(3), nullptr);
  EXPECT_EQ(root->getChildAt(-1), nullptr);
  EXPECT_EQ(root->getChildByName("b"), b.get());
  EXPECT_EQ(root->getChildByName("zz"), nullptr);
  EXPECT_EQ(root->getChildIndex(b.get()), 2);
  EXPECT_EQ(a->parent(), root.get());

  auto inner = box("inner", 0, 0, 1, 1);
  auto leaf = box("leaf", 0, 0, 1, 1);
  inner->addChild(leaf);
  b->addChild(inner);
  // A path is relative to the container it is asked of, so the root's own name is not part of it.
  // Slashes and dots both separate the steps.
  EXPECT_EQ(root->findPath("b/inner/leaf"), leaf.get());
  EXPECT_EQ(root->findPath("b.inner"), inner.get());
  // A missing step in the middle ends the search with null, even though a "leaf" exists elsewhere
  // in the tree.
  EXPECT_EQ(root->findPath("b/nope/leaf"), nullptr);
  EXPECT_TRUE(root->contains(leaf.get()));
  // A container counts as containing itself, which lets callers ask whether something is this
  // object or lies below it in one call.
  EXPECT_TRUE(root->contains(root.get()));
  EXPECT_FALSE(inner->contains(a.get()));

  // Takes a plain pointer and hands back the owning one, so the caller can keep the object alive
  // after it has left the tree.
  EXPECT_EQ(root->removeChild(c.get()), c);
  EXPECT_EQ(c->parent(), nullptr);
  EXPECT_EQ(root->removeChild(c.get()), nullptr);  // not a child any more
  // With c gone the indices have closed up: a is at 0 and b at 1.
  EXPECT_EQ(root->removeChildAt(0), a);
  EXPECT_EQ(names(*root), "b");
  root->removeChildren();
  EXPECT_EQ(root->numChildren(), 0);
  EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(DisplayTest, AnObjectCannotGoInsideItself) {
  // Has to exist before the refused calls, or their message would not be caught.
  LogCapture logs;
  auto outer = box("outer", 0, 0, 1, 1);
  auto inner = box("inner", 0, 0, 1, 1);
  outer->addChild(inner);
  // The outer box is already the inner one's parent, so accepting this would close a loop in the
  // tree, and a walk up the parents would not end. The call returns null and changes no parent.
  EXPECT_EQ(inner->addChild(outer), nullptr);
  EXPECT_EQ(outer->addChild(outer), nullptr);
  EXPECT_EQ(outer->parent(), nullptr);
  EXPECT_TRUE(logs.has("inside itself"));
}

TEST_F(DisplayTest, ZOrderAddOnTopInsertAndMoveBelowAnotherAndBack) {
  auto root = std::make_shared<Container>();
  // The boxes are owned by root alone. The plain pointers fetched below stay valid because this
  // test moves children around but takes none out for good.
  for (const char* n : {"a", "b", "c", "d"}) root->addChild(box(n, 0, 0, 1, 1));
  DisplayObject* a = root->getChildByName("a");
  DisplayObject* b = root->getChildByName("b");
  DisplayObject* c = root->getChildByName("c");
  DisplayObject* d = root->getChildByName("d");

  root->placeBelow(d, b);  // from above
  EXPECT_EQ(names(*root), "adbc");
  root->placeAbove(d, c);  // and back
  EXPECT_EQ(names(*root), "abcd");
  // With a taken out, c moves from index 2 to 1, and a has to go in there. Using the index from
  // before the removal would put a above c.
  root->placeBelow(a, c);  // from below
  EXPECT_EQ(names(*root), "bacd");
  // Already directly above b, so the order stays the same.
  root->placeAbove(a, b);
  EXPECT_EQ(names(*root), "bacd");
  root->placeBelow(a, b);
  EXPECT_EQ(names(*root), "abcd");

  // The index counts in the finished order: a ends up at 3, the last place among four.
  root->setChildIndex(a, 3);
  EXPECT_EQ(names(*root), "bcda");
  root->setChildIndex(a, 99);  // clamped
  EXPECT_EQ(names(*root), "bcda");
  // The two trade places, b from 0 and a from 3, while c and d in between stay where they are.
  root->swapChildren(b, a);
  EXPECT_EQ(names(*root), "acdb");
  // Adding a child that is already here puts it on top, or at the index.
  root->addChild(root->childPtr(a));
  EXPECT_EQ(names(*root), "cdba");
  // The child is moved and not listed twice: the order goes from c, d, b, a to a, c, d, b with
  // still four children.
  root->addChildAt(root->childPtr(a), 0);
  EXPECT_EQ(names(*root), "acdb");
}

TEST_F(DisplayTest, ObjectsLeaveTheirParentComeToTheFrontAndClipsAreFoundByName) {
  auto root = std::make_shared<Container>();
  for (const char* n : {"a", "b", "c"}) root->addChild(box(n, 0, 0, 1, 1));
  auto clip = std::make_shared<rt::MovieClip>();
  clip->setName("m");
  root->addChildAt(clip, 0);
  // Looks for the name and the type together: the box named "a" exists but is no movie clip, so
  // asking for it gives null.
  EXPECT_EQ(root->clip("m"), clip.get());
  EXPECT_EQ(root->clip("a"), nullptr) << "a shape is no clip";
  EXPECT_EQ(root->clip("none"), nullptr);

  // Moves the object past all its siblings while they keep their order: m, a, b, c becomes m, b,
  // c, a.
  root->getChildByName("a")->bringToFront();
  EXPECT_EQ(names(*root), "mbca");
  root->getChildByName("a")->bringToFront();  // already there
  EXPECT_EQ(names(*root), "mbca");

  // The returned pointer has to be kept. Root was the box's only owner, so dropping the result
  // would destroy the box before the checks below.
  const rt::DisplayPtr b = root->getChildByName("b")->removeFromParent();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(names(*root), "mca");
  EXPECT_EQ(b->removeFromParent(), nullptr) << "no parent: nothing to leave";
  b->bringToFront();  // no parent: nothing happens
}

TEST_F(DisplayTest, AddingToAnotherParentTakesTheChildFromItsOldOne) {
  auto p1 = box("p1", 0, 0, 1, 1), p2 = box("p2", 0, 0, 1, 1);
  auto kid = box("kid", 0, 0, 1, 1);
  p1->addChild(kid);
  // One addChild does both halves of the move. Without the removal, the child would be listed
  // under two parents while knowing only one of them.
  p2->addChild(kid);
  EXPECT_EQ(p1->numChildren(), 0);
  EXPECT_EQ(kid->parent(), p2.get());
}

TEST_F(DisplayTest, StageArrivalAndDepartureReachEveryObjectInTheSubtree) {
  // The listeners below hold this by reference, so it must outlive each event they can hear.
  std::vector<std::string> heard;
  auto screen = box("screen", 0, 0, 1, 1);
  auto panel = box("panel", 0, 0, 1, 1);
  auto button = box("button", 0, 0, 1, 1);
  screen->addChild(panel);
  panel->addChild(button);
  // The panel between the two is left out on purpose: the news must reach the button even though
  // its direct parent does not listen.
  for (auto* o : {static_cast<DisplayObject*>(screen.get()), static_cast<DisplayObject*>(button.get())}) {
    o->addEventListener(rt::ev::ADDED_TO_STAGE, [&heard, o](rt::Event&) { heard.push_back("+" + o->name()); });
    o->addEventListener(rt::ev::REMOVED_FROM_STAGE, [&heard, o](rt::Event&) { heard.push_back("-" + o->name()); });
  }
  stage.addChild(screen);
  // Arrival is told from the top down, the screen before the button inside it.
  EXPECT_EQ(heard, (std::vector<std::string>{"+screen", "+button"}));
  heard.clear();
  // Moved between two parents on the stage: it leaves and comes back.
  auto other = box("other", 0, 0, 1, 1);
  stage.addChild(other);
  // The button still belongs to the panel here, so it leaves the stage with its old parent before
  // it arrives with the new one.
  other->addChild(button);
  EXPECT_EQ(heard, (std::vector<std::string>{"-button", "+button"}));
  heard.clear();
  stage.removeChild(other.get());
  stage.removeChild(screen.get());
  // The button went out with the box called other, its new parent. The screen therefore leaves
  // without it and is heard alone.
  EXPECT_EQ(heard, (std::vector<std::string>{"-button", "-screen"}));
  heard.clear();
  // The screen holding the panel is off the stage by now, so gaining a child there is neither an
  // arrival nor a departure.
  panel->addChild(button);  // off the stage: nothing to hear
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(button->onStage());
  EXPECT_EQ(button->stage(), nullptr);
  stage.addChild(screen);
  EXPECT_EQ(button->stage(), &stage);
  // Left on the stage: the runtime's teardown must not call these listeners,
  // whose `heard` is gone by then.
}

// ---- Bounds, sizes and conversions ---------------------------------------------------

struct BoundsCase {
  const char* what;
  // Position, scale and rotation in degrees. The scale acts first, then the rotation, then the
  // shift to the position.
  double px, py, psx, psy, prot;  // the parent's transform on the stage
  Rect inStage;
};

// Rotating by 90 degrees sends (x, y) to (-y, x). The box from (10, 20) to (110, 70) then spans x
// from 200 - 70 = 130 to 180 and y from 100 + 10 = 110 to 210. Mirrored, x runs from 200 - 110 =
// 90 to 190.
TEST_F(DisplayTest, BoundsInTheStageSpaceOfRotatedAndMirroredParents) {
  // A 100 x 50 box at (10, 20) inside the parent: (10, 20)..(110, 70) there.
  const std::vector<BoundsCase> cases = {
      {"plain", 200, 100, 1, 1, 0, {210, 120, 100, 50}},
      {"rotated 90", 200, 100, 1, 1, 90, {130, 110, 50, 100}},
      {"mirrored", 200, 100, -1, 1, 0, {90, 120, 100, 50}},
      {"flipped", 200, 100, 1, -1, 0, {210, 30, 100, 50}},
      {"scaled and rotated 180", 0, 0, 2, 3, 180, {-220, -210, 200, 150}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto parent = std::make_shared<Container>();
    parent->setPos(c.px, c.py);
    parent->setScaleX(c.psx);
    parent->setScaleY(c.psy);
    parent->setRotation(c.prot);
    auto kid = box("kid", 10, 20, 100, 50);
    parent->addChild(kid);
    stage.addChild(parent);
    // A null space means the stage's own, so this and the next check must agree.
    expectRect(kid->getBounds(nullptr), c.inStage.x, c.inStage.y, c.inStage.width, c.inStage.height, 1e-9);
    expectRect(kid->getBounds(&stage), c.inStage.x, c.inStage.y, c.inStage.width, c.inStage.height, 1e-9);
    // In the parent's space the parent's own transform must not show, whichever case is running.
    expectRect(kid->getBounds(parent.get()), 10, 20, 100, 50);
    expectRect(kid->getBounds(kid.get()), 0, 0, 100, 50);
    // Taken off so that each case has its parent alone on the stage.
    stage.removeChild(parent.get());
  }
}

TEST_F(DisplayTest, BoundsInAnyAncestorIgnoreWhatIsAboveIt) {
  auto top = std::make_shared<Container>();
  // A scale of 0 cannot be inverted. Going up to the stage and back down would lose the size, so
  // bounds in an ancestor have to be built up from the child and stop at that ancestor.
  top->setScale(0);  // squashes everything on the stage, not inside `mid`
  auto mid = std::make_shared<Container>();
  mid->setPos(5, 5);
  mid->setRotation(90);
  auto inner = std::make_shared<Container>();
  inner->setPos(10, 0);
  auto kid = box("kid", 0, 0, 20, 10);
  inner->addChild(kid);
  mid->addChild(inner);
  top->addChild(mid);
  stage.addChild(top);
  expectRect(kid->getBounds(inner.get()), 0, 0, 20, 10);
  expectRect(kid->getBounds(mid.get()), 10, 0, 20, 10);
  // In mid the box spans (10, 0) to (30, 10). Turned by 90 degrees and shifted by (5, 5), it spans
  // x from -10 + 5 = -5 to 5 and y from 10 + 5 = 15 to 35.
  expectRect(kid->getBounds(top.get()), -5, 15, 10, 20);
  // A space that is not an ancestor goes through the common root.
  auto side = std::make_shared<Container>();
  side->setPos(100, 100);
  stage.addChild(side);
  // This route does cross the top container, so its scale has to be undone first. The result is
  // the rectangle from above less the (100, 100) of the side container.
  top->setScale(1);
  expectRect(kid->getBounds(side.get()), -105, -85, 10, 20);
}

TEST_F(DisplayTest, ContainerBoundsCoverTheirChildrenAndAreCutByTheirClipRect) {
  auto c = std::make_shared<Container>();
  c->addChild(box("a", -10, 5, 20, 20));
  auto b = box("b", 50, 50, 10, 10);
  // Ten units wide and scaled by -3, it reaches 30 to the left of its position. Together with the
  // first box, x runs from -10 to 50 and y from 5 to 60.
  b->setScaleX(-3);  // spans 20..50
  c->addChild(b);
  expectRect(c->localBounds(), -10, 5, 60, 55);
  // The clip is intersected with the content and does not replace it: the content starts at y 5,
  // so 5 to 30 is left and the height is 25 rather than 30.
  c->setClipRect(Rect{0, 0, 30, 30});
  expectRect(c->localBounds(), 0, 5, 30, 25);
  // Hidden children still count, as do empty containers' positions not at all.
  auto hidden = box("h", 100, 100, 5, 5);
  hidden->setVisible(false);
  auto d = std::make_shared<Container>();
  d->addChild(box("x", 0, 0, 5, 5));
  d->addChild(hidden);
  d->addChild(std::make_shared<Container>());
  expectRect(d->localBounds(), 0, 0, 105, 105);
}

TEST_F(DisplayTest, WidthAndHeightReadTheTransformedBoundsAndSetByScaling) {
  auto o = box("o", 0, 0, 100, 50);
  EXPECT_DOUBLE_EQ(o->width(), 100);
  EXPECT_DOUBLE_EQ(o->height(), 50);
  // Non-uniform stretch: each setter changes its own scale only.
  o->setWidth(250);
  // 250 asked for over 100 drawn gives 2.5. The height asked for next gives 10 / 50 = 0.2.
  EXPECT_DOUBLE_EQ(o->scaleX(), 2.5);
  EXPECT_DOUBLE_EQ(o->scaleY(), 1);
  o->setHeight(10);
  EXPECT_DOUBLE_EQ(o->scaleY(), 0.2);
  EXPECT_DOUBLE_EQ(o->width(), 250);
  EXPECT_DOUBLE_EQ(o->height(), 10);
  // Mirrored objects stay mirrored.
  o->setScaleX(-1);
  EXPECT_DOUBLE_EQ(o->width(), 100);
  o->setWidth(50);
  // 50 over 100 gives 0.5, and the sign comes from the scale before.
  EXPECT_DOUBLE_EQ(o->scaleX(), -0.5);
  // From a scale of 0.
  o->setScaleY(0);
  EXPECT_DOUBLE_EQ(o->height(), 0);
  // The current height is 0, so the new scale cannot come from the ratio of new to old height. It
  // has to come from the unscaled size: 25 / 50 = 0.5.
  o->setHeight(25);
  EXPECT_DOUBLE_EQ(o->scaleY(), 0.5);
  // Rotated: the box in the parent's space.
  o->setScale(1);
  // A quarter turn swaps the sides: 50 wide and 100 high.
  o->setRotation(90);
  EXPECT_NEAR(o->width(), 50, kEps);
  EXPECT_NEAR(o->height(), 100, kEps);
  o->setRotation(45);
  // At 45 degrees both sides add to the width: (100 + 50) / sqrt(2), about 106.
  EXPECT_NEAR(o->width(), 150 / std::sqrt(2.0), 1e-9);
  // Set while turned: the side comes out as asked.
  o->setWidth(200);
  // Only the share of the local width may grow, as the local height adds a fixed 50 / sqrt(2) to
  // the total. Scaling by 200 over the old width would therefore miss the mark.
  EXPECT_NEAR(o->width(), 200, 1e-9);
  EXPECT_DOUBLE_EQ(o->scaleY(), 1);
  o->setScaleX(-1);
  o->setHeight(120);
  EXPECT_NEAR(o->height(), 120, 1e-9);
  EXPECT_LT(o->scaleX(), 0);  // still mirrored
  o->setScale(1);
  o->setRotation(90);
  o->setWidth(80);  // at 90 degrees the width is the scaled local height
  EXPECT_NEAR(o->width(), 80, 1e-9);
  // 80 asked for over the local height of 50 gives 1.6, and it is scaleY that changes although the
  // width was set.
  EXPECT_NEAR(o->scaleY(), 1.6, 1e-9);
  o->setScale(1);
  // Tweens set them by name too.
  o->setRotation(0);
  o->setProp("width", 300);
  EXPECT_DOUBLE_EQ(o->getProp("width"), 300);
  // Nothing to scale: left alone.
  auto empty = std::make_shared<Container>();
  // Without content the size is 0 at any scale, so no scale can reach 40 and the old one is kept.
  empty->setWidth(40);
  EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(DisplayTest, WidthIsInTheParentsSpaceNotTheStages) {
  auto parent = std::make_shared<Container>();
  // Were the parent's scale of 4 or its turn to leak into the child's width, neither the 100 read
  // below nor the scale of 20 / 100 = 0.2 would come out.
  parent->setScale(4);
  parent->setRotation(30);
  auto kid = box("kid", 0, 0, 100, 50);
  parent->addChild(kid);
  stage.addChild(parent);
  EXPECT_NEAR(kid->width(), 100, kEps);
  kid->setWidth(20);
  EXPECT_NEAR(kid->scaleX(), 0.2, kEps);
}

TEST_F(DisplayTest, LocalAndGlobalPointsConvertBothWaysThroughNestedTransforms) {
  auto outer = std::make_shared<Container>();
  outer->setPos(100, 50);
  outer->setRotation(90);
  outer->setScale(2);
  auto inner = std::make_shared<Container>();
  inner->setPos(10, 0);
  inner->setScaleX(-1);
  outer->addChild(inner);
  stage.addChild(outer);
  // inner (3, 4) -> outer (7, 4) -> stage (100 - 8, 50 + 14).
  const rt::Point g = inner->localToGlobal({3, 4});
  EXPECT_NEAR(g.x, 92, kEps);
  EXPECT_NEAR(g.y, 64, kEps);
  // The way back undoes the steps in reverse order and must land on the starting point, mirroring
  // included.
  const rt::Point back = inner->globalToLocal(g);
  EXPECT_NEAR(back.x, 3, kEps);
  EXPECT_NEAR(back.y, 4, kEps);
  // The outer container's position on the stage is where its own origin lies, whatever its scale
  // and rotation.
  const rt::Point o = outer->globalToLocal({100, 50});
  EXPECT_NEAR(o.x, 0, kEps);
  EXPECT_NEAR(o.y, 0, kEps);
}

TEST_F(DisplayTest, BoundsOverlapCountsHiddenObjectsToo) {
  auto a = box("a", 0, 0, 50, 50);
  auto b = box("b", 40, 40, 50, 50);
  auto far = box("far", 200, 0, 10, 10);
  auto nested = std::make_shared<Container>();
  nested->setPos(150, 0);
  // Its own x of 45 would place it nowhere near the far box at 200. Only with the parent's 150
  // added do the two overlap, so bounds have to be compared in a shared space.
  auto inside = box("inside", 45, 0, 10, 10);  // at 195..205 on the stage
  nested->addChild(inside);
  for (auto& o : {a, b, far, nested}) stage.addChild(o);
  EXPECT_TRUE(a->hitTestObject(*b));
  EXPECT_TRUE(b->hitTestObject(*a));
  EXPECT_FALSE(a->hitTestObject(*far));
  EXPECT_TRUE(inside->hitTestObject(*far));
  b->setVisible(false);
  EXPECT_TRUE(a->hitTestObject(*b));
  // Edges that only touch do not overlap.
  auto touching = box("t", 50, 0, 10, 10);
  stage.addChild(touching);
  // The first box ends at x 50 and this one starts there, so the overlap has no width.
  EXPECT_FALSE(a->hitTestObject(*touching));
}

TEST_F(DisplayTest, PointHitTestsByBoundsOrByTheDrawnShape) {
  auto disc = std::make_shared<Container>();
  disc->graphics().beginFill(0xff0000);
  disc->graphics().drawCircle(0, 0, 50);
  disc->setPos(150, 150);
  stage.addChild(disc);
  // The corner of the box around the disc is in its bounds but not on it.
  EXPECT_TRUE(disc->hitTestPoint(105, 105, false));
  // The point is 45 off the centre both ways, about 64 away, and so outside the radius of 50.
  EXPECT_FALSE(disc->hitTestPoint(105, 105, true));
  EXPECT_TRUE(disc->hitTestPoint(150, 150, true));
  // The disc's bounds start at x 150 - 50 = 100, so 99 just misses them.
  EXPECT_FALSE(disc->hitTestPoint(99, 150, false));
  // Squashed flat it covers no point at all.
  disc->setScaleX(0);
  // With a scale of 0 a stage point has no counterpart in the disc's own space. The test has to
  // answer no instead of dividing by zero, even for the disc's own position.
  EXPECT_FALSE(disc->hitTestPoint(150, 150, true));
  EXPECT_FALSE(disc->hitTestPoint(10, 10, true));
}

TEST_F(DisplayTest, CachedBoundsAndHitsFollowEveryKindOfChange) {
  auto panel = std::make_shared<Container>();
  auto kid = box("kid", 0, 0, 10, 10);
  panel->addChild(kid);
  stage.addChild(panel);
  // This first read gives a cache something to hold. Each step below then makes one kind of change
  // and reads again, so a stale value shows up at the change that failed to clear it.
  expectRect(panel->getBounds(nullptr), 0, 0, 10, 10);
  // The child changes but the panel is asked, so the news has to travel up to the parents.
  kid->setX(100);  // a child's transform
  expectRect(panel->getBounds(nullptr), 100, 0, 10, 10);
  EXPECT_EQ(stage.objectUnder(105, 5), kid.get());
  EXPECT_EQ(stage.objectUnder(5, 5), nullptr);
  // The reference is fetched once and drawn through later. Fetching it cannot be the sign of a
  // change; the drawing calls themselves have to announce one.
  rt::Graphics& g = kid->graphics();  // drawing through a kept reference
  g.drawRect(-100, 0, 10, 10);
  // The child stands at x 100, so the new rectangle at -100 lands at 0 to 10 in the panel and
  // joins the old one at 100 to 110.
  expectRect(panel->getBounds(nullptr), 0, 0, 110, 10);
  EXPECT_EQ(stage.objectUnder(5, 5), kid.get());
  g.clear();
  EXPECT_EQ(stage.objectUnder(5, 5), nullptr);
  auto late = box("late", 300, 300, 5, 5);  // a new grandchild
  kid->addChild(late);
  // The late box is at 300 inside a child at x 100, so on the stage it spans 400 to 405 across and
  // 300 to 305 down.
  EXPECT_EQ(stage.objectUnder(402, 302), late.get());
  kid->removeChild(late.get());
  EXPECT_EQ(stage.objectUnder(402, 302), nullptr);
  panel->setClipRect(Rect{0, 0, 50, 50});
  // Nothing is drawn in the panel any more, and a clip rectangle only cuts: it does not lend its
  // own 50 x 50 to an empty container.
  expectRect(panel->localBounds(), 0, 0, 0, 0);

  // Text laid out again when the measurer changes.
  struct Wide : rt::TextMeasurer {
    // Ten units for each byte of the string, so "abc" measures 30 and can be told from the
    // built-in estimate.
    double width(const rt::TextFormat&, const std::string& s) const override { return 10.0 * s.size(); }
    double lineHeight(const rt::TextFormat&) const override { return 20; }
  };
  auto label = std::make_shared<rt::TextField>();
  label->setText("abc");
  label->setAutoSize(rt::TextField::AutoSize::Left);
  const double before = label->width();
  rt::setTextMeasurer(std::make_shared<Wide>());
  EXPECT_DOUBLE_EQ(label->textWidth(), 30);
  EXPECT_NE(label->width(), before);
  // The measurer is shared by the whole program and not held by this test's runtime, so it has to
  // be put back or later tests would measure with this one.
  rt::setTextMeasurer(nullptr);  // back to the built-in estimate
  EXPECT_DOUBLE_EQ(label->width(), before);
}

// ---- Which object takes a press --------------------------------------------------------

TEST_F(DisplayTest, TheTopmostObjectUnderThePointTakesThePress) {
  auto back = box("back", 0, 0, 100, 100);
  auto front = box("front", 50, 50, 100, 100);
  // The two boxes overlap from 50 to 100 both ways, and the one added last lies on top there.
  stage.addChild(back);
  stage.addChild(front);
  EXPECT_EQ(stage.objectUnder(75, 75), front.get());
  EXPECT_EQ(stage.objectUnder(25, 25), back.get());
  EXPECT_EQ(stage.objectUnder(140, 140), front.get());
  EXPECT_EQ(stage.objectUnder(300, 300), nullptr);
  // The position stays and only the order changes: at index 0 the front box is the bottom one, so
  // the shared area now belongs to the other.
  stage.setChildIndex(front.get(), 0);
  EXPECT_EQ(stage.objectUnder(75, 75), back.get());
}

TEST_F(DisplayTest, BlindHiddenSquashedAndMaskedObjectsLetThePressThrough) {
  auto back = box("back", 0, 0, 100, 100);
  auto front = box("front", 0, 0, 100, 100);
  stage.addChild(back);
  stage.addChild(front);
  // Each obstacle is undone before the next is tried, so every check depends on one cause alone.
  front->setMouseEnabled(false);
  EXPECT_EQ(stage.objectUnder(50, 50), back.get());
  front->setMouseEnabled(true);
  front->setVisible(false);
  EXPECT_EQ(stage.objectUnder(50, 50), back.get());
  front->setVisible(true);
  front->setScale(0);  // e.g. a pop-in tween that starts from nothing
  EXPECT_EQ(stage.objectUnder(50, 50), back.get());
  // The squashed box has shrunk to the point (0, 0). Even exactly there it must not take the
  // press.
  EXPECT_EQ(stage.objectUnder(0, 0), back.get());
  front->setScale(1);
  front->setClipRect(Rect{0, 0, 40, 40});
  // The clip rectangle cuts the area that takes presses as well as the bounds: (50, 50) lies
  // outside its 40 x 40, while (20, 20) is inside.
  EXPECT_EQ(stage.objectUnder(50, 50), back.get());
  EXPECT_EQ(stage.objectUnder(20, 20), front.get());
}

TEST_F(DisplayTest, ContainersTakePressesForTheirShapesAndForBlindChildren) {
  auto button = std::make_shared<Container>();
  button->setName("button");
  // A plain shape does not take a press itself. It passes the press to the container that holds
  // it, as the first check shows.
  auto face = cgtest::rectShape(0, 0, 80, 40);
  button->addChild(face);
  auto icon = box("icon", 10, 10, 20, 20);
  button->addChild(icon);
  stage.addChild(button);
  EXPECT_EQ(stage.objectUnder(60, 30), button.get());  // on the shape
  EXPECT_EQ(stage.objectUnder(15, 15), icon.get());
  // With its children shut off, the button answers for the icon's area too.
  button->setMouseChildren(false);
  EXPECT_EQ(stage.objectUnder(15, 15), button.get());
  // Both switches are off now, so neither the icon nor the button is left to take the press.
  button->setMouseEnabled(false);
  EXPECT_EQ(stage.objectUnder(15, 15), nullptr);
  // A shape straight on the stage takes nothing.
  auto bare = cgtest::rectShape(300, 300, 10, 10);
  stage.addChild(bare);
  // The shape's parent is the stage, and the stage is not reported as an object under the point,
  // so the answer is null.
  EXPECT_EQ(stage.objectUnder(305, 305), nullptr);
}

TEST_F(DisplayTest, TextFieldsTakePresses) {
  auto panel = box("panel", 0, 0, 300, 100);
  auto label = std::make_shared<rt::TextField>();
  label->setName("caption");
  label->setText("Hola, ¿qué tal?");
  // Gives the field a size of its own. At (20, 20), the box covers the stage point (50, 30) that
  // is asked for below.
  label->setBox(200, 30);
  label->setPos(20, 20);
  panel->addChild(label);
  stage.addChild(panel);
  DisplayObject* under = stage.objectUnder(50, 30);
  // An ASSERT and not an EXPECT, because the next lines read through the pointer.
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->kind(), DisplayObject::Kind::Text);
  EXPECT_EQ(under->name(), "caption");
  label->setMouseEnabled(false);
  // The label lets the press through, and the panel it lies on takes it.
  EXPECT_EQ(stage.objectUnder(50, 30), panel.get());
}

}  // namespace
