// Timeline clips built from in-memory clip definitions: frames and labels,
// the playhead, stop actions, frame scripts, timeline children and keyframes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/MovieClip.h"
#include "platform/Tween.h"

namespace {

using cgtest::box;
using cgtest::LogCapture;
using rt::ClipDef;
using rt::DisplayObject;
using rt::MovieClip;

// Counts and remembers the instances a timeline child definition makes.
struct Made {
  // Goes up on each make and never down, so 1 means one instance was kept throughout and 2 means
  // it was dropped and made again.
  int count = 0;
  // Weak, so this record keeps no instance alive: expired() then shows that the clip and
  // everything else have let go.
  std::vector<std::weak_ptr<DisplayObject>> all;
  [[nodiscard]] DisplayObject* last() const { return all.empty() ? nullptr : all.back().lock().get(); }
};

// Describes a child present from frame `first` to frame `last`, both included. The maker keeps the
// raw `made` pointer, so the Made object has to live as long as any clip that may still enter the
// span.
rt::TimelineChildDef timelineChild(const std::string& name, int first, int last, Made* made,
                                   std::vector<rt::Keyframe> keys = {}) {
  rt::TimelineChildDef d;
  d.name = name;
  d.first = first;
  d.last = last;
  d.keys = std::move(keys);
  d.make = [made, name] {
    auto b = box(name, 0, 0, 10, 10);
    ++made->count;
    made->all.push_back(b);
    return b;
  };
  return d;
}

// Returned non-const so that a test can fill in labels, stop frames and children before a clip
// takes it as const.
std::shared_ptr<ClipDef> def(int frames) {
  auto d = std::make_shared<ClipDef>();
  d->className = "TestClip";
  d->totalFrames = frames;
  return d;
}

// Joins the child names in child order, bottom first, so one string checks both presence and
// stacking: "bg star hud" has hud on top.
std::string names(const rt::Container& c) {
  std::string s;
  for (const auto& k : c.children()) s += (s.empty() ? "" : " ") + k->name();
  return s;
}

class TimelineTest : public cgtest::RuntimeTest {
 protected:
  // Runs no stage frame: a fresh clip returned from here still has its frame 1 scripts pending, so
  // tests can add them afterwards. The stage holds its own reference besides the returned one.
  std::shared_ptr<MovieClip> onStage(std::shared_ptr<const ClipDef> d) {
    auto c = std::make_shared<MovieClip>(std::move(d));
    c->setName("clip");
    stage.addChild(c);
    return c;
  }
  // The frame the clip shows after each of n stage frames.
  std::vector<int> playheads(MovieClip& c, int n) {
    // Sampled after each stage frame, not before, so a fresh clip's list starts with 1.
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
      frames(1);
      out.push_back(c.currentFrame());
    }
    return out;
  }
};

// ---- Frames and labels ---------------------------------------------------------------

TEST_F(TimelineTest, FramesCountFromOneAndTheLabelIsTheNearestAtOrBefore) {
  // The gaps between the labels are what tell the two lookups apart: on frame 5 currentLabel is
  // "walk" while currentFrameLabel is empty.
  auto d = def(10);
  d->labels = {{1, "intro"}, {4, "walk"}, {8, "end"}};
  MovieClip c(d);
  EXPECT_EQ(c.currentFrame(), 1);
  EXPECT_EQ(c.totalFrames(), 10);
  EXPECT_EQ(c.labels().size(), 3u);
  const std::vector<std::string> want = {"intro", "intro", "intro", "walk", "walk",
                                         "walk",  "walk",  "end",   "end",  "end"};
  for (int f = 1; f <= 10; ++f) {
    // This clip is never put on the stage; a goto moves the playhead without one.
    c.gotoAndStop(f);
    EXPECT_EQ(c.currentFrame(), f);
    EXPECT_EQ(c.currentLabel(), want[static_cast<size_t>(f - 1)]) << "frame " << f;
    EXPECT_EQ(c.currentFrameLabel(), f == 1 ? "intro" : f == 4 ? "walk" : f == 8 ? "end" : "") << "frame " << f;
  }
  EXPECT_EQ(c.frameOfLabel("walk"), 4);
  // 0 can mean "no such label" because frames count from 1.
  EXPECT_EQ(c.frameOfLabel("nope"), 0);
  c.gotoAndStop("walk");
  EXPECT_EQ(c.currentFrame(), 4);

  auto unlabelled = def(3);
  unlabelled->labels = {{2, "mid"}};
  MovieClip u(unlabelled);
  EXPECT_EQ(u.currentLabel(), "");  // before the first label
}

TEST_F(TimelineTest, UnknownLabelsAndFramesOutsideTheTimelineAreLogged) {
  LogCapture logs;
  auto d = def(5);
  d->labels = {{3, "here"}};
  MovieClip c(d);
  // Parks the clip, stopped, on a frame that is neither the first nor the last, so a failed jump
  // that moved it or set it playing would show.
  c.gotoAndStop(2);
  c.gotoAndPlay("missing");
  EXPECT_EQ(c.currentFrame(), 2);
  EXPECT_FALSE(c.isPlaying());
  EXPECT_TRUE(logs.has("missing"));
  // Out-of-range frames are clamped to the nearest end as well as logged: 9 becomes 5 and 0
  // becomes 1.
  c.gotoAndStop(9);
  EXPECT_EQ(c.currentFrame(), 5);
  c.gotoAndStop(0);
  EXPECT_EQ(c.currentFrame(), 1);
  EXPECT_TRUE(logs.has("outside"));
}

// ---- The playhead --------------------------------------------------------------------

TEST_F(TimelineTest, ANewClipShowsFrameOneAtItsFirstStageFrameThenPlaysAndLoops) {
  auto c = onStage(def(3));
  int frameOne = 0;
  // Added after the clip is on the stage and still in time, because frame 1's scripts wait for the
  // first stage frame.
  c->addFrameScript(1, [&] { ++frameOne; });
  EXPECT_EQ(frameOne, 0);  // not inside the constructor or addChild
  EXPECT_EQ(playheads(*c, 7), (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
  // Frame 1 shows on stage frames 1, 4 and 7, so looping back runs its scripts again.
  EXPECT_EQ(frameOne, 3);
  EXPECT_TRUE(c->isPlaying());
}

TEST_F(TimelineTest, ClipsAdvanceOnlyWhileOnTheStage) {
  auto c = std::make_shared<MovieClip>(def(5));
  frames(3);
  EXPECT_EQ(c->currentFrame(), 1);
  // A parent alone is not enough: the holder is itself off the stage, so the clip stays put.
  auto holder = std::make_shared<rt::Container>();
  holder->addChild(c);
  frames(2);
  EXPECT_EQ(c->currentFrame(), 1);
  stage.addChild(holder);
  // Both of these frames move the playhead, 1 to 2 to 3. A clip staged right after it is made
  // spends its first stage frame showing frame 1 instead.
  frames(2);
  EXPECT_EQ(c->currentFrame(), 3);
  stage.removeChild(holder.get());
  frames(2);
  EXPECT_EQ(c->currentFrame(), 3);
}

TEST_F(TimelineTest, StopActionsStopThePlayheadAndPlayGoesOn) {
  auto d = def(5);
  d->stopFrames = {3};
  auto c = onStage(d);
  EXPECT_EQ(playheads(*c, 5), (std::vector<int>{1, 2, 3, 3, 3}));
  EXPECT_FALSE(c->isPlaying());
  c->play();
  // The stop takes effect on entering frame 3, so play() can leave it. One more stage frame would
  // enter 3 again and stop there.
  EXPECT_EQ(playheads(*c, 4), (std::vector<int>{4, 5, 1, 2}));

  auto first = def(4);
  first->stopFrames = {1};
  auto s = onStage(first);
  // Already stopped before any stage frame has run: a stop on frame 1 does not wait for the
  // frame's first showing.
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(playheads(*s, 3), (std::vector<int>{1, 1, 1}));
  // gotoAndPlay onto a stop frame stops there too.
  s->gotoAndPlay(4);
  // The jump to 4 just before matters, since a goto to the frame the clip is already on does not
  // enter it again.
  s->gotoAndPlay(1);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(TimelineTest, GotoRunsTheTargetFramesScriptsAtOnceAndPlayOrStopFollows) {
  auto d = def(6);
  d->labels = {{4, "jump"}};
  auto c = onStage(d);
  std::vector<int> ran;
  // `f` is captured by value because the scripts run long after the loop variable is gone.
  for (int f = 1; f <= 6; ++f) c->addFrameScript(f, [&ran, f] { ran.push_back(f); });
  frames(1);  // frame 1's scripts
  // Jumps from 1 to 5 without passing through 2, 3 and 4, and has run frame 5's scripts by the
  // time it returns.
  c->gotoAndStop(5);
  EXPECT_EQ(ran, (std::vector<int>{1, 5}));
  EXPECT_EQ(playheads(*c, 2), (std::vector<int>{5, 5}));
  c->gotoAndPlay("jump");
  EXPECT_EQ(ran, (std::vector<int>{1, 5, 4}));
  // Called between stage frames, the goto has already shown frame 4, so the next stage frame moves
  // straight on to 5.
  EXPECT_EQ(playheads(*c, 2), (std::vector<int>{5, 6}));
  c->gotoAndStop(6);  // where it already is: nothing runs again
  // The trailing 5 and 6 come from playing on after the jump, not from the goto above.
  EXPECT_EQ(ran, (std::vector<int>{1, 5, 4, 5, 6}));
  c->prevFrame();
  EXPECT_EQ(c->currentFrame(), 5);
  c->nextFrame();
  c->nextFrame();  // stays on the last frame
  EXPECT_EQ(c->currentFrame(), 6);
  EXPECT_FALSE(c->isPlaying());
}

TEST_F(TimelineTest, GotoBeforeTheFirstStageFrameRunsFrameOneScriptsOnce) {
  auto c = onStage(def(4));
  int one = 0;
  c->addFrameScript(1, [&] { ++one; });
  // The exception to "a goto to the current frame runs nothing": frame 1's scripts are still
  // pending, so this runs them, and the first stage frame must not run them a second time.
  c->gotoAndStop(1);
  EXPECT_EQ(one, 1);
  frames(3);
  EXPECT_EQ(one, 1);
  EXPECT_EQ(c->currentFrame(), 1);
}

TEST_F(TimelineTest, OneClipFramePerStageFrameAtAFrameRateThatChangesWhileRunning) {
  // Long enough that the clip never loops, so its frame number is a plain count of stage frames.
  auto c = onStage(def(1000));
  rt.setFrameRate(60);  // the splash
  rt.advance(1000);
  EXPECT_EQ(c->currentFrame(), 60);  // 60 stage frames; the first shows frame 1
  rt.setFrameRate(24);
  rt.advance(1000);
  // 60 frames from the first second plus 24 from the next. The playhead follows stage frames, not
  // elapsed time, so a rate change neither skips nor repeats any.
  EXPECT_EQ(c->currentFrame(), 84);
}

// ---- Frame scripts ------------------------------------------------------------------------

TEST_F(TimelineTest, SeveralScriptsPerFrameRunInOrderAndCanBeRemovedOrReplaced) {
  auto c = onStage(def(3));
  std::vector<std::string> ran;
  c->addFrameScript(2, [&] { ran.push_back("a"); });
  // The id is what allows one script to be removed while its neighbours keep their order.
  const auto b = c->addFrameScript(2, [&] { ran.push_back("b"); });
  c->addFrameScript(2, [&] { ran.push_back("c"); });
  frames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  c->removeFrameScript(b);
  ran.clear();
  // From frame 2 the clip goes 3, 1, 2, so each such block of three visits frame 2 exactly once.
  frames(3);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "c"}));
  // Replaces everything on the frame, here both "a" and "c", where addFrameScript would append.
  c->setFrameScript(2, [&] { ran.push_back("only"); });
  ran.clear();
  frames(3);
  EXPECT_EQ(ran, (std::vector<std::string>{"only"}));
  // A null script leaves the frame with none.
  c->setFrameScript(2, nullptr);
  ran.clear();
  frames(3);
  EXPECT_TRUE(ran.empty());
}

TEST_F(TimelineTest, AFrameScriptThatJumpsItsOwnClipEndsThatFramesScripts) {
  auto c = onStage(def(5));
  std::vector<std::string> ran;
  c->addFrameScript(1, [&] { ran.push_back("1"); });
  c->addFrameScript(3, [&] {
    ran.push_back("3a jumps");
    c->gotoAndStop(1);
  });
  c->addFrameScript(3, [&] { ran.push_back("3b"); });
  frames(3);  // 1, 2, 3 -> 1
  // The last "1" was run inside the goto, while "3a jumps" was still on the call stack. "3b" is
  // missing because the clip had left frame 3 by the time its turn came.
  EXPECT_EQ(ran, (std::vector<std::string>{"1", "3a jumps", "1"}));
  EXPECT_EQ(c->currentFrame(), 1);
  EXPECT_FALSE(c->isPlaying());
  frames(2);
  EXPECT_EQ(c->currentFrame(), 1);

  // A script that removes itself and restarts the clip from its own frame.
  auto loop = onStage(def(4));
  int runs = 0;
  // Captured by reference: the script needs the id that addFrameScript returns only after the
  // lambda has been built. That works because adding a script does not run it.
  std::uint64_t id = 0;
  id = loop->addFrameScript(2, [&] {
    ++runs;
    // Removes the very script that is running, then jumps. The removal has to hold when the clip
    // comes back to frame 2, or runs would exceed 1.
    loop->removeFrameScript(id);
    loop->gotoAndPlay(1);
  });
  frames(6);
  EXPECT_EQ(runs, 1);
}

TEST_F(TimelineTest, AFrameScriptMayDestroyItsOwnClip) {
  auto c = onStage(def(3));
  // Lets the test see the clip's destruction without delaying it.
  std::weak_ptr<MovieClip> w = c;
  int later = 0;
  c->addFrameScript(2, [&] {
    stage.removeChild(c.get());
    // `c` is captured by reference, so this clears the test's own pointer. With the stage's
    // reference already gone, nothing in the test keeps the clip alive while its script is still
    // running.
    c.reset();
  });
  c->addFrameScript(2, [&] { ++later; });  // still safe to run: the clip lives until its scripts end
  frames(3);
  EXPECT_TRUE(w.expired());
  // Either outcome is accepted: the second script may run once or be dropped, as long as running
  // it is harmless.
  EXPECT_LE(later, 1);
}

// ---- Timeline children --------------------------------------------------------------------

TEST_F(TimelineTest, TimelineChildrenLiveForTheirSpanAndComeBackFreshOnReEntry) {
  Made star, bg;
  auto d = def(6);
  d->children = {timelineChild("bg", 1, 6, &bg), timelineChild("star", 2, 4, &star)};
  auto c = onStage(d);
  // Frame 1's timeline children are there as soon as the clip is, before any stage frame.
  EXPECT_EQ(names(*c), "bg");
  c->addChild(box("hud", 0, 0, 5, 5));  // added by code, on top
  frames(2);  // frame 2
  // The star slots in above bg, following definition order, yet below the hud that code had added
  // earlier.
  EXPECT_EQ(names(*c), "bg star hud");
  DisplayObject* first = c->getChildByName("star");
  ASSERT_NE(first, nullptr);
  first->setAlpha(0.5);  // state that must survive consecutive frames
  frames(2);  // frames 3, 4
  // The same pointer with the same alpha: moving within a span must not rebuild the child.
  EXPECT_EQ(c->getChildByName("star"), first);
  EXPECT_EQ(first->alpha(), 0.5);
  frames(1);  // frame 5: left the span
  EXPECT_EQ(c->getChildByName("star"), nullptr);
  // The clip held the last reference, so `first` dangles from here on and must not be used again.
  EXPECT_TRUE(star.all[0].expired()) << "a timeline child outlived its span";
  frames(3);  // 6, 1, 2: entered again
  EXPECT_EQ(star.count, 2);
  ASSERT_NE(c->getChildByName("star"), nullptr);
  // The default alpha, not the 0.5 set earlier, proves a new object; comparing pointers would not,
  // as an address can be reused.
  EXPECT_EQ(c->getChildByName("star")->alpha(), 1);
  EXPECT_EQ(names(*c), "bg star hud");
  EXPECT_EQ(bg.count, 1);  // spans every frame: one instance throughout
}

TEST_F(TimelineTest, ChildrenRemovedByCodeStayGoneUntilTheirFrameIsEnteredAgain) {
  Made star;
  auto d = def(6);
  d->children = {timelineChild("star", 2, 4, &star)};
  auto c = onStage(d);
  frames(2);  // frame 2
  ASSERT_NE(c->getChildByName("star"), nullptr);
  c->removeChild(c->getChildByName("star"));  // and dropped: nothing holds it
  EXPECT_TRUE(star.all[0].expired());
  frames(2);  // 3, 4: the same visit of the span
  // The clip remembers the removal for the rest of this visit instead of refilling the gap on the
  // next frame.
  EXPECT_EQ(c->getChildByName("star"), nullptr);
  frames(4);  // 5, 6, 1, 2
  ASSERT_NE(c->getChildByName("star"), nullptr);
  EXPECT_EQ(star.count, 2);
  // Jumping back into the span from outside it also makes a fresh one.
  c->removeChild(c->getChildByName("star"));
  c->gotoAndStop(5);
  // Frame 5 lies outside the span 2 to 4, so this jump is a new entry and makes the third star. A
  // jump within the span would not be.
  c->gotoAndStop(3);
  EXPECT_NE(c->getChildByName("star"), nullptr);
  EXPECT_EQ(star.count, 3);
}

TEST_F(TimelineTest, ATimelineChildReParentedByCodeLeavesTimelineControl) {
  Made star;
  auto d = def(6);
  d->children = {timelineChild("star", 2, 4, &star)};
  auto c = onStage(d);
  auto tray = box("tray", 0, 0, 100, 100);
  stage.addChild(tray);
  frames(2);
  // childPtr turns the raw pointer into a shared one, so that the tray can become an owner.
  tray->addChild(c->childPtr(c->getChildByName("star")));
  DisplayObject* moved = tray->getChildByName("star");
  ASSERT_NE(moved, nullptr);
  // A null owner marks the child as no longer the timeline's, which is why leaving the span spares
  // it.
  EXPECT_EQ(moved->timelineOwner, nullptr);
  frames(3);  // 3, 4, 5: leaving the span does not take it from the tray
  EXPECT_EQ(tray->getChildByName("star"), moved);
  frames(3);  // 6, 1, 2: the clip gets a fresh one of its own
  EXPECT_NE(c->getChildByName("star"), nullptr);
  // `moved` is still alive in the tray, so a different address does mean a second object.
  EXPECT_NE(c->getChildByName("star"), moved);
  EXPECT_EQ(tray->getChildByName("star"), moved);
}

TEST_F(TimelineTest, CodeAddedChildrenPersistAcrossFramesAndLoops) {
  Made m;
  auto d = def(3);
  d->children = {timelineChild("t", 1, 1, &m)};
  auto c = onStage(d);
  auto mine = box("mine", 0, 0, 1, 1);
  c->addChild(mine);
  // Frames 1, 2 and 3 three times, then 1 again: "t" is dropped and remade on each loop around the
  // child that code added.
  frames(10);
  EXPECT_EQ(c->getChildByName("mine"), mine.get());
  EXPECT_EQ(mine->parent(), c.get());
}

TEST_F(TimelineTest, NestedTimelineClipsRunTheirFirstFrameInTheFrameThatMadeThem) {
  auto inner = def(3);
  int innerFrameOne = 0;
  // Strong references here keep made[0] valid whatever the outer clip does with it.
  std::vector<std::shared_ptr<MovieClip>> made;
  auto d = def(4);
  rt::TimelineChildDef child;
  child.name = "walker";
  child.first = 2;
  child.last = 4;
  child.make = [&] {
    auto m = std::make_shared<MovieClip>(inner);
    // Attached inside the maker, before the outer clip has the walker, so its very first frame can
    // already run it.
    m->addFrameScript(1, [&] { ++innerFrameOne; });
    made.push_back(m);
    return m;
  };
  d->children = {child};
  auto c = onStage(d);
  frames(2);  // outer frame 2 makes the walker
  ASSERT_EQ(made.size(), 1u);
  // Run within the stage frame that made the walker, though that frame was already under way.
  EXPECT_EQ(innerFrameOne, 1);
  EXPECT_EQ(made[0]->currentFrame(), 1);
  frames(2);
  EXPECT_EQ(made[0]->currentFrame(), 3);
}

TEST_F(TimelineTest, AClipSentToAFrameByAScriptShowsThatFrameBeforeMovingOn) {
  auto parent = onStage(def(4));
  auto child = std::make_shared<MovieClip>(def(10));
  auto sibling = std::make_shared<MovieClip>(def(10));
  child->setName("child");
  // Holds the child on frame 1, so only the parent's script can move it.
  child->stop();
  parent->addChild(child);  // ticks after the parent in this stage frame
  stage.addChildAt(sibling, 0);  // ticks before it
  const auto jump = parent->addFrameScript(2, [&] {
    // The child has not had its turn in this stage frame yet. That turn must show frame 5, not
    // carry it on to 6; the sibling has already had its turn, so it simply stays on 5.
    child->gotoAndPlay(5);
    sibling->gotoAndPlay(5);
  });
  parent->addFrameScript(3, [&] { child->stop(); });
  frames(2);  // the parent's frame 2
  EXPECT_EQ(child->currentFrame(), 5);
  EXPECT_EQ(sibling->currentFrame(), 5);
  // The parent comes round to frame 2 again in the last step below, where this script would throw
  // the child back to 5.
  parent->removeFrameScript(jump);
  frames(1);
  EXPECT_EQ(sibling->currentFrame(), 6);
  EXPECT_EQ(child->currentFrame(), 6);  // moved on before the parent's frame 3 stopped it
  frames(1);
  EXPECT_EQ(child->currentFrame(), 6);
  // Set playing by a script: it starts moving from the next stage frame.
  parent->addFrameScript(1, [&] { child->play(); });
  frames(1);  // parent 1 (after 4)
  EXPECT_EQ(child->currentFrame(), 6);
  frames(1);
  EXPECT_EQ(child->currentFrame(), 7);
}

TEST_F(TimelineTest, TheFrameEnteredHookSeesEveryFrame) {
  auto d = def(3);
  std::vector<int> entered;
  d->onFrameEntered = [&](MovieClip&, int f) { entered.push_back(f); };
  auto c = onStage(d);
  frames(4);
  // Frame 1 is reported once at the start, not once for construction and again for the first stage
  // frame, and the wrap back to 1 counts as an entry.
  EXPECT_EQ(entered, (std::vector<int>{1, 2, 3, 1}));
}

// ---- Keyframes ------------------------------------------------------------------------------

TEST_F(TimelineTest, KeyframesStepOrInterpolateAndStopOnceCodeMovesTheChild) {
  // The ball interpolates and the flag steps. From frame 1 to 5 the ball gains 100 / 4 = 25 px a
  // frame; the flag keeps y 10 on frames 1 and 2 and jumps to 30 on 3.
  Made ball, flag;
  rt::Keyframe b1;
  b1.frame = 1;
  b1.props.x = 0;
  b1.props.alpha = 1;
  b1.props.rotation = 0;
  b1.interpolate = true;
  rt::Keyframe b5;
  b5.frame = 5;
  b5.props.x = 100;
  b5.props.alpha = 0.5;
  b5.props.rotation = 90;
  rt::Keyframe f1;
  f1.frame = 1;
  f1.props.y = 10;
  rt::Keyframe f3;
  f3.frame = 3;
  f3.props.y = 30;
  f3.props.scaleX = -1;
  auto d = def(8);
  d->children = {timelineChild("ball", 1, 8, &ball, {b1, b5}), timelineChild("flag", 1, 8, &flag, {f1, f3})};
  auto c = onStage(d);
  // Both spans cover every frame, so these instances last and the raw pointers stay good for the
  // whole test.
  DisplayObject* b = c->getChildByName("ball");
  DisplayObject* f = c->getChildByName("flag");
  ASSERT_TRUE(b && f);
  std::vector<double> xs, ys;
  for (int i = 0; i < 6; ++i) {
    frames(1);
    xs.push_back(b->x());
    ys.push_back(f->y());
  }
  // Stage frames 1..6 show timeline frames 1..6.
  EXPECT_EQ(xs, (std::vector<double>{0, 25, 50, 75, 100, 100}));
  // Past its last key a child holds that key's values: 30 here, and x 100 for the ball on frame 6.
  EXPECT_EQ(ys, (std::vector<double>{10, 10, 30, 30, 30, 30}));
  EXPECT_DOUBLE_EQ(b->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(b->rotation(), 90);
  EXPECT_DOUBLE_EQ(f->scaleX(), -1);
  // Back to frame 3 (interpolated): halfway again.
  c->gotoAndStop(3);
  // Frame 3 is 2 of the 4 steps from key 1 to key 5: x 50, alpha 1 - 0.5 / 2, rotation 45. Jumping
  // backwards works out the keys afresh.
  EXPECT_DOUBLE_EQ(b->x(), 50);
  EXPECT_DOUBLE_EQ(b->alpha(), 0.75);
  EXPECT_DOUBLE_EQ(b->rotation(), 45);
  // Code takes the ball: the timeline no longer animates it.
  b->setX(7);
  c->gotoAndStop(4);
  EXPECT_DOUBLE_EQ(b->x(), 7);
  // Setting x released the whole object, not just x: the keys would have given alpha 0.625 on
  // frame 4.
  EXPECT_DOUBLE_EQ(b->alpha(), 0.75);
  EXPECT_DOUBLE_EQ(f->y(), 30);
  c->gotoAndStop(1);
  EXPECT_DOUBLE_EQ(f->y(), 10);  // the flag still follows its keys
  EXPECT_DOUBLE_EQ(b->x(), 7);
}

TEST_F(TimelineTest, ATweenOnATimelineChildTakesItFromItsKeyframes) {
  Made ball;
  rt::Keyframe k1;
  k1.frame = 1;
  k1.props.x = 0;
  k1.interpolate = true;
  rt::Keyframe k9;
  k9.frame = 9;
  k9.props.x = 80;
  auto d = def(9);
  d->children = {timelineChild("ball", 1, 9, &ball, {k1, k9})};
  auto c = onStage(d);
  frames(2);  // frame 2: x 10
  DisplayObject* b = c->getChildByName("ball");
  ASSERT_NE(b, nullptr);
  EXPECT_DOUBLE_EQ(b->x(), 10);
  // The keys drive x and the tween drives y, yet the tween takes the whole object from the
  // timeline.
  rt::tweenTo(b, 1000, {{"y", 200}});
  frames(1);  // the tween's first step comes after this frame's keys
  // Read after this frame because the keys still apply once in it, before the tween's first step.
  const double x = b->x();
  frames(3);
  EXPECT_DOUBLE_EQ(b->x(), x);  // the keyframes let go of it
  // Rules out the other reason for standing still, namely having reached the last key's x.
  EXPECT_LT(x, 80);
  EXPECT_GT(b->y(), 0);
}

}  // namespace
