// Tweens: properties, timing, delay and repeat, easing, completion, killing,
// zero-length tweens and two tweens on one property.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/Tween.h"

namespace {

using cgtest::box;
using rt::Ease;

constexpr double kPi = 3.14159265358979323846;

// ---- Easing ------------------------------------------------------------------------------

// The "in" curve of each family, written out independently of the engine.
struct Family {
  const char* name;
  Ease in, out, inOut;
  // The "in" curve only. The test derives the other two from it, so each family needs just one
  // reference formula.
  std::function<double(double)> ref;
};

// Four parabolas joined at 1, 2 and 2.5 over 2.75, each later one lifted to touch 1 at its joins.
// At t = 0.5 the second applies: 7.5625 * (0.5 - 0.5454...)^2 + 0.75 = 0.765625.
double bounceOutRef(double t) {
  const double n1 = 7.5625, d1 = 2.75;
  if (t < 1 / d1) return n1 * t * t;
  if (t < 2 / d1) return n1 * (t - 1.5 / d1) * (t - 1.5 / d1) + 0.75;
  if (t < 2.5 / d1) return n1 * (t - 2.25 / d1) * (t - 2.25 / d1) + 0.9375;
  return n1 * (t - 2.625 / d1) * (t - 2.625 / d1) + 0.984375;
}

const std::vector<Family>& families() {
  // Built on the first call and shared afterwards, so the returned reference stays valid.
  static const std::vector<Family> f = {
      {"quad", Ease::QuadIn, Ease::QuadOut, Ease::QuadInOut, [](double t) { return t * t; }},
      {"cubic", Ease::CubicIn, Ease::CubicOut, Ease::CubicInOut, [](double t) { return t * t * t; }},
      {"quart", Ease::QuartIn, Ease::QuartOut, Ease::QuartInOut, [](double t) { return std::pow(t, 4); }},
      {"quint", Ease::QuintIn, Ease::QuintOut, Ease::QuintInOut, [](double t) { return std::pow(t, 5); }},
      {"sine", Ease::SineIn, Ease::SineOut, Ease::SineInOut, [](double t) { return 1 - std::cos(t * kPi / 2); }},
      {"expo", Ease::ExpoIn, Ease::ExpoOut, Ease::ExpoInOut,
       [](double t) { return t == 0 ? 0 : std::pow(2, 10 * t - 10); }},
      {"circ", Ease::CircIn, Ease::CircOut, Ease::CircInOut, [](double t) { return 1 - std::sqrt(1 - t * t); }},
      {"back", Ease::BackIn, Ease::BackOut, Ease::BackInOut,
       [](double t) { return 2.70158 * t * t * t - 1.70158 * t * t; }},
      {"elastic", Ease::ElasticIn, Ease::ElasticOut, Ease::ElasticInOut,
       [](double t) {
         // The ends are returned as they are because the formula misses 0: at t = 0 it gives about
         // -0.0005, far outside the test's 1e-12.
         if (t == 0 || t == 1) return t;
         return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * kPi / 3));
       }},
      {"bounce", Ease::BounceIn, Ease::BounceOut, Ease::BounceInOut, [](double t) { return 1 - bounceOutRef(1 - t); }},
  };
  return f;
}

TEST(Easing, EveryFamilyHasItsInOutAndInOutCurves) {
  const double ts[] = {0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9};
  for (const auto& f : families()) {
    SCOPED_TRACE(f.name);
    for (Ease e : {f.in, f.out, f.inOut}) {
      // Much tighter than the tolerance inside the curve: a tween has to start and land on its
      // exact values.
      EXPECT_NEAR(rt::ease(e, 0), 0, 1e-12);
      EXPECT_NEAR(rt::ease(e, 1), 1, 1e-12);
    }
    for (double t : ts) {
      const double in = f.ref(t);
      EXPECT_NEAR(rt::ease(f.in, t), in, 1e-9) << "in at " << t;
      // "Out" is "in" turned half round: time runs backwards and the result is taken from 1.
      EXPECT_NEAR(rt::ease(f.out, t), 1 - f.ref(1 - t), 1e-9) << "out at " << t;
      // Two half-size copies that meet at 0.5. For quad, t = 0.25 gives 0.5^2 / 2 = 0.125 and t =
      // 0.75 gives 1 - 0.125 = 0.875.
      const double inOut = t < 0.5 ? f.ref(2 * t) / 2 : 1 - f.ref(2 - 2 * t) / 2;
      EXPECT_NEAR(rt::ease(f.inOut, t), inOut, 1e-9) << "in-out at " << t;
    }
    EXPECT_NEAR(rt::ease(f.inOut, 0.5), 0.5, 1e-9);
  }
  EXPECT_DOUBLE_EQ(rt::ease(Ease::Linear, 0.3), 0.3);
}

TEST(Easing, ShapesThatTellTheFamiliesApart) {
  EXPECT_DOUBLE_EQ(rt::ease(Ease::QuadIn, 0.5), 0.25);
  EXPECT_DOUBLE_EQ(rt::ease(Ease::QuadOut, 0.5), 0.75);
  EXPECT_DOUBLE_EQ(rt::ease(Ease::CubicIn, 0.5), 0.125);
  EXPECT_DOUBLE_EQ(rt::ease(Ease::BounceOut, 0.5), 0.765625);
  EXPECT_LT(rt::ease(Ease::BackIn, 0.2), 0);    // pulls back first
  EXPECT_GT(rt::ease(Ease::BackOut, 0.8), 1);   // overshoots
  EXPECT_GT(rt::ease(Ease::ElasticOut, 0.2), 1);
  for (double t = 0; t <= 1; t += 0.05) {
    EXPECT_GE(rt::ease(Ease::BounceOut, t), 0);
    // The slack absorbs rounding near the top of the curve; t itself is built up from inexact
    // steps of 0.05.
    EXPECT_LE(rt::ease(Ease::BounceOut, t), 1 + 1e-12);
  }
  // Progress outside [0, 1] is held at the ends.
  EXPECT_DOUBLE_EQ(rt::ease(Ease::QuadIn, 1.5), 1);
  EXPECT_DOUBLE_EQ(rt::ease(Ease::QuadIn, -1), 0);
}

// ---- Tweens on the clock -----------------------------------------------------------------

// Something that is not a display object but has a number to tween.
struct Gauge : rt::Tweenable {
  double level = 0;
  // Unknown names read as 0 here and are ignored on writing, so only "level" can carry a tween's
  // effect.
  [[nodiscard]] double getProp(const std::string& n) const override { return n == "level" ? level : 0; }
  void setProp(const std::string& n, double v) override {
    if (n == "level") level = v;
  }
};

class TweenTest : public cgtest::RuntimeTest {};

TEST_F(TweenTest, MovesAnyNumericPropertyOnStageFramesAndCompletesExactlyAtItsEnd) {
  auto o = box("o", 0, 0, 100, 50);
  stage.addChild(o);
  // A time no completion can have, so a negative value means "not yet".
  double completedAt = -1;
  int updates = 0;
  rt::TweenOptions opts;
  opts.onComplete = [&] { completedAt = rt.now(); };
  opts.onUpdate = [&] { ++updates; };
  rt::tweenTo(o, 1000, {{"x", 1000}, {"y", -100}, {"alpha", 0}, {"rotation", 90}, {"width", 300}}, opts);
  rt.advance(100);  // frames at 41.7 and 83.3: values only change on frames
  // Time stands at 100, but the last frame was at 83.3 ms, and x moves 1 px per ms.
  EXPECT_NEAR(o->x(), 83.333333, 1e-5);
  rt.advance(400);  // the frame at 500
  EXPECT_NEAR(o->x(), 500, 1e-9);
  EXPECT_NEAR(o->y(), -50, 1e-9);
  EXPECT_NEAR(o->alpha(), 0.5, 1e-9);
  EXPECT_NEAR(o->rotation(), 45, 1e-9);
  EXPECT_NEAR(o->width(), 200, 1e-9);
  // 500 ms at 24 frames a second is 12 frames, with one update for each, however many properties
  // the tween has.
  EXPECT_EQ(updates, 12);
  rt.advance(499);
  // Time is 999 here; completion must not come even 1 ms early.
  EXPECT_LT(completedAt, 0);
  rt.advance(1);
  EXPECT_DOUBLE_EQ(completedAt, 1000);
  EXPECT_DOUBLE_EQ(o->x(), 1000);
  EXPECT_DOUBLE_EQ(o->alpha(), 0);
  EXPECT_NEAR(o->width(), 300, 1e-9);
  // A finished tween is no longer registered for its target, without anyone killing it.
  EXPECT_FALSE(rt.tweens().isTweening(o.get()));

  Gauge g;
  // The tween is given the address of a local, so it has to end before `g` goes out of scope; the
  // 200 ms advanced below see to that.
  rt::tweenTo(&g, 200, {{"level", 8}});
  rt.advance(100);
  EXPECT_GT(g.level, 0);
  rt.advance(100);
  EXPECT_DOUBLE_EQ(g.level, 8);
}

TEST_F(TweenTest, TheEaseShapesTheWay) {
  auto o = box("o", 0, 0, 1, 1);
  rt::TweenOptions opts;
  opts.ease = Ease::QuadIn;
  rt::tweenTo(o, 1000, {{"x", 100}}, opts);
  rt.advance(500);
  // Half the time, but 0.5 squared of the way.
  EXPECT_NEAR(o->x(), 25, 1e-9);
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheObjectIsWhenItStarts) {
  auto o = box("o", 0, 0, 1, 1);
  double completedAt = -1;
  rt::TweenOptions opts;
  opts.delay = 250;
  opts.onComplete = [&] { completedAt = rt.now(); };
  rt::tweenTo(o, 500, {{"x", 100}}, opts);
  rt.advance(125);
  EXPECT_EQ(o->x(), 0);
  o->setX(50);  // moved before the tween starts
  // Reaches 500 ms, which is 250 into the tween. The start value was read at 250 ms, after the
  // move to 50, so halfway lies between 50 and 100: 75.
  rt.advance(125 + 250);  // halfway
  EXPECT_NEAR(o->x(), 75, 1e-9);
  rt.advance(250);
  EXPECT_DOUBLE_EQ(completedAt, 750);
  EXPECT_DOUBLE_EQ(o->x(), 100);
}

TEST_F(TweenTest, RepeatsRunExtraCyclesAndYoyoComesBack) {
  auto o = box("o", 0, 0, 1, 1);
  double completedAt = -1;
  rt::TweenOptions opts;
  // Counts extra cycles: 2 means three runs of 500 ms, with a single completion at 1500.
  opts.repeat = 2;
  opts.onComplete = [&] { completedAt = rt.now(); };
  rt::tweenTo(o, 500, {{"x", 100}}, opts);
  rt.advance(750);
  // Without yoyo each cycle starts again from 0 rather than from the 100 just reached.
  EXPECT_NEAR(o->x(), 50, 1e-9);  // halfway through the second cycle
  rt.advance(750);
  EXPECT_DOUBLE_EQ(completedAt, 1500);
  EXPECT_DOUBLE_EQ(o->x(), 100);

  auto p = box("p", 0, 0, 1, 1);
  rt::TweenOptions yo;
  yo.repeat = 1;
  yo.yoyo = true;
  rt::tweenTo(p, 500, {{"y", 100}}, yo);
  rt.advance(750);
  EXPECT_NEAR(p->y(), 50, 1e-9);  // on the way back
  rt.advance(250);
  // One repeat with yoyo is one trip out and one back, so the tween completes at its start value,
  // not at its target.
  EXPECT_DOUBLE_EQ(p->y(), 0);

  auto q = box("q", 0, 0, 1, 1);
  rt::TweenOptions forever;
  // A negative count never completes; such a tween ends here only by being killed.
  forever.repeat = -1;
  bool done = false;
  forever.onComplete = [&] { done = true; };
  rt::tweenTo(q, 100, {{"x", 10}}, forever);
  rt.advance(10000);
  EXPECT_FALSE(done);
  EXPECT_TRUE(rt.tweens().isTweening(q.get()));
  rt::killTweensOf(q.get());
  EXPECT_FALSE(rt.tweens().isTweening(q.get()));
}

TEST_F(TweenTest, AZeroLengthTweenCompletesInALaterCallback) {
  auto o = box("o", 0, 0, 1, 1);
  bool done = false;
  rt::TweenOptions opts;
  opts.onComplete = [&] { done = true; };
  rt::tweenTo(o, 0, {{"x", 40}}, opts);
  EXPECT_FALSE(done);  // never inside the call
  // Moves no time, but runs what is already due.
  rt.advance(0);
  EXPECT_TRUE(done);
  EXPECT_DOUBLE_EQ(o->x(), 40);

  bool later = false;
  rt::TweenOptions delayed;
  delayed.delay = 100;
  delayed.onComplete = [&] { later = true; };
  rt::tweenTo(o, 0, {{"y", 9}}, delayed);
  rt.advance(99);
  // With a delay, even a zero-length tween leaves the property alone until the delay is over.
  EXPECT_FALSE(later);
  EXPECT_EQ(o->y(), 0);
  rt.advance(1);
  EXPECT_TRUE(later);
  EXPECT_DOUBLE_EQ(o->y(), 9);
}

TEST_F(TweenTest, KillingATargetsTweensWithOrWithoutCompleting) {
  auto a = box("a", 0, 0, 1, 1);
  auto b = box("b", 0, 0, 1, 1);
  int aDone = 0, bDone = 0;
  rt::TweenOptions oa;
  oa.onComplete = [&] { ++aDone; };
  rt::tweenTo(a, 1000, {{"x", 100}}, oa);
  // Shares its options with the tween above, so aDone would reach 2 if the kill let both complete.
  rt::tweenTo(a, 1000, {{"y", 100}}, oa);
  rt::TweenOptions ob;
  ob.onComplete = [&] { ++bDone; };
  rt::tweenTo(b, 1000, {{"x", 100}}, ob);
  rt.advance(500);
  rt::killTweensOf(a.get());
  const double x = a->x();
  rt.advance(1000);
  EXPECT_EQ(a->x(), x);  // left where it was
  EXPECT_EQ(aDone, 0);
  EXPECT_EQ(bDone, 1);  // other targets are not touched

  // With completion: the end values and the completions, at once.
  rt::tweenTo(a, 1000, {{"x", 300}}, oa);
  rt::TweenOptions notYet = oa;
  // Still waiting out its delay when the kill comes, to show that completing covers tweens that
  // have not started.
  notYet.delay = 5000;
  rt::tweenTo(a, 1000, {{"alpha", 0.2}}, notYet);
  rt.advance(100);
  rt::killTweensOf(a.get(), true);
  // One completion from the running tween and one from the delayed one, both before killTweensOf
  // returned. The long advance below checks that neither fires again.
  EXPECT_EQ(aDone, 2);
  EXPECT_DOUBLE_EQ(a->x(), 300);
  EXPECT_DOUBLE_EQ(a->alpha(), 0.2);
  rt.advance(10000);
  EXPECT_EQ(aDone, 2);

  // One tween by its handle.
  auto t = rt::tweenTo(b, 1000, {{"y", 50}}, ob);
  EXPECT_TRUE(t->active());
  t->kill(true);
  EXPECT_FALSE(t->active());
  EXPECT_DOUBLE_EQ(b->y(), 50);
  // The first came from b's own x tween, which the kill on a did not touch.
  EXPECT_EQ(bDone, 2);
  t->kill(true);  // once only
  EXPECT_EQ(bDone, 2);
}

TEST_F(TweenTest, OfTwoTweensOnOnePropertyTheLaterOneWins) {
  auto o = box("o", 0, 0, 1, 1);
  int firstDone = 0;
  rt::TweenOptions first;
  first.onComplete = [&] { ++firstDone; };
  rt::tweenTo(o, 1000, {{"x", 100}, {"y", 100}}, first);
  rt.advance(500);
  // Only the contested property changes hands; the first tween goes on running for y.
  rt::tweenTo(o, 250, {{"x", -100}});  // takes x; y stays with the first
  rt.advance(125);
  EXPECT_NEAR(o->x(), -25, 1e-9);  // halfway from 50 to -100
  EXPECT_NEAR(o->y(), 62.5, 1e-9);
  rt.advance(375);  // the first ends: it does not pull x back
  // At 1000 ms the first tween writes its end values and still completes, but x is no longer its
  // to write.
  EXPECT_DOUBLE_EQ(o->x(), -100);
  EXPECT_DOUBLE_EQ(o->y(), 100);
  EXPECT_EQ(firstDone, 1);

  // The older one has a delay and starts after the newer one: still the newer wins.
  auto p = box("p", 0, 0, 1, 1);
  double xWhenOlderEnded = 0;
  rt::TweenOptions older;
  older.delay = 250;
  older.onComplete = [&] { xWhenOlderEnded = p->x(); };
  // Older by creation, although its delay makes it start at 250 ms, when the other is already
  // running. Creation order decides the winner, not start order.
  rt::tweenTo(p, 500, {{"x", 1000}}, older);
  rt::tweenTo(p, 1000, {{"x", -1000}});
  rt.advance(500);
  EXPECT_NEAR(p->x(), -500, 1e-9);
  rt.advance(250);  // the older tween's end
  // Had the older tween written its end value before completing, its callback would have seen
  // 1000.
  EXPECT_LT(xWhenOlderEnded, 0);
  EXPECT_NEAR(p->x(), -750, 1e-9);
}

TEST_F(TweenTest, ATweenWithoutATargetIsLoggedAndDoesNothing) {
  cgtest::LogCapture logs;
  bool done = false;
  rt::TweenOptions opts;
  opts.onComplete = [&] { done = true; };
  auto t = rt::tweenTo(static_cast<rt::Tweenable*>(nullptr), 100, {{"x", 1}}, opts);
  // The call still returns a usable handle, merely an inactive one, so callers need no null check.
  EXPECT_FALSE(t->active());
  rt.advance(500);
  // Nothing was tweened, so onComplete stays silent; code that waits for it would wait for ever.
  EXPECT_FALSE(done);
  EXPECT_TRUE(logs.has("without a target"));
}

}  // namespace
