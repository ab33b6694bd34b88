/*
 * Moves named properties of a target towards end values over time on the loop's clock. `to`
 * registers a tween and starts it at once or after its delay; `start` reads the starting values,
 * and each `update` sets the values for the current time through `apply`. A separate task on the
 * loop ends a tween with a finite repeat count, so completion does not depend on `update`. All
 * endings go through `finish`, which marks the tween dead and removes it from the engine's list.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace rt {
namespace {
// Four parabolas joined end to end. As n equals d squared, they meet without a jump: at t = 1/d
// the first gives 1, and the second gives 0.25 + 0.75 = 1.
double bounceOut(double t) {
  const double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    const double u = t - 1.5 / d;
    return n * u * u + 0.75;
  }
  if (t < 2.5 / d) {
    const double u = t - 2.25 / d;
    return n * u * u + 0.9375;
  }
  const double u = t - 2.625 / d;
  return n * u * u + 0.984375;
}
double inOut(double t, double (*in)(double)) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }
double outOf(double t, double (*in)(double)) { return 1 - in(1 - t); }
double powIn2(double t) { return t * t; }
double powIn3(double t) { return t * t * t; }
double powIn4(double t) { return t * t * t * t; }
double powIn5(double t) { return t * t * t * t * t; }
double sineIn(double t) { return 1 - std::cos(t * M_PI / 2); }
// The power is still about 0.001 at t = 0, so zero is returned explicitly to begin exactly at the
// starting value.
double expoIn(double t) { return t <= 0 ? 0 : std::pow(2, 10 * t - 10); }
double circIn(double t) { return 1 - std::sqrt(std::max(0.0, 1 - t * t)); }
// Dips below zero first: t = 0.5 gives about -0.088, so the property briefly moves away from its
// end value.
double backIn(double t) {
  const double s = 1.70158;
  return t * t * ((s + 1) * t - s);
}
double elasticIn(double t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * M_PI) / 3);
}
double bounceIn(double t) { return 1 - bounceOut(1 - t); }
}  // namespace

// The time is clamped to 0..1 but the result is not: the back and elastic curves leave that range,
// and the property then overshoots.
double ease(Ease e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Ease::Linear: return t;
    case Ease::QuadIn: return powIn2(t);
    case Ease::QuadOut: return outOf(t, powIn2);
    case Ease::QuadInOut: return inOut(t, powIn2);
    case Ease::CubicIn: return powIn3(t);
    case Ease::CubicOut: return outOf(t, powIn3);
    case Ease::CubicInOut: return inOut(t, powIn3);
    case Ease::QuartIn: return powIn4(t);
    case Ease::QuartOut: return outOf(t, powIn4);
    case Ease::QuartInOut: return inOut(t, powIn4);
    case Ease::QuintIn: return powIn5(t);
    case Ease::QuintOut: return outOf(t, powIn5);
    case Ease::QuintInOut: return inOut(t, powIn5);
    case Ease::SineIn: return sineIn(t);
    case Ease::SineOut: return outOf(t, sineIn);
    case Ease::SineInOut: return inOut(t, sineIn);
    case Ease::ExpoIn: return expoIn(t);
    case Ease::ExpoOut: return t >= 1 ? 1 : outOf(t, expoIn);
    case Ease::ExpoInOut: return inOut(t, expoIn);
    case Ease::CircIn: return circIn(t);
    case Ease::CircOut: return outOf(t, circIn);
    case Ease::CircInOut: return inOut(t, circIn);
    case Ease::BackIn: return backIn(t);
    case Ease::BackOut: return outOf(t, backIn);
    case Ease::BackInOut: return inOut(t, backIn);
    case Ease::ElasticIn: return elasticIn(t);
    case Ease::ElasticOut: return outOf(t, elasticIn);
    case Ease::ElasticInOut: return inOut(t, elasticIn);
    case Ease::BounceIn: return bounceIn(t);
    case Ease::BounceOut: return bounceOut(t);
    case Ease::BounceInOut: return inOut(t, bounceIn);
  }
  return t;
}

void Tween::kill(bool complete) {
  if (m_dead || !m_engine) return;
  auto self = std::find_if(m_engine->m_tweens.begin(), m_engine->m_tweens.end(),
                           [this](const TweenPtr& p) { return p.get() == this; });
  if (self == m_engine->m_tweens.end()) return;
  // `finish` removes the list's reference, which may be the last one; this copy keeps the tween
  // alive until the call returns.
  TweenPtr keep = *self;
  // A tween still waiting for its delay has no starting values yet, so it is started before being
  // completed.
  if (complete && !m_started) m_engine->start(keep);
  m_engine->finish(keep, complete);
}

// Tweens can outlive the engine in callers' hands. Marking them dead makes a later `kill` return
// before it touches the engine pointer.
TweenEngine::~TweenEngine() {
  for (auto& t : m_tweens) {
    t->m_dead = true;
    t->m_startTask.cancel();
    t->m_endTask.cancel();
  }
}

TweenPtr TweenEngine::to(Tweenable* target, double ms, PropList props, TweenOptions opts) {
  auto t = std::make_shared<Tween>();
  t->m_engine = this;
  // The caller still gets a usable handle: it is dead from the start, so `kill` on it does
  // nothing.
  if (!target) {
    log("ignored a tween without a target");
    t->m_dead = true;
    return t;
  }
  t->m_target = target;
  for (auto& [n, v] : props) t->m_props.push_back({n, 0, v, true});
  t->m_duration = std::max(0.0, ms);
  t->m_created = m_loop.now();
  t->m_order = ++m_order;
  t->m_opts = std::move(opts);
  m_tweens.push_back(t);
  // The loop's tasks hold the tween weakly, so a pending task does not keep a finished tween
  // alive.
  std::weak_ptr<Tween> w = t;
  auto startNow = [this, w] {
    if (auto s = w.lock(); s && !s->m_dead) start(s);
  };
  if (t->m_opts.delay > 0) {
    t->m_startTask = m_loop.delay(t->m_opts.delay, startNow, t->m_opts.token);
  } else {
    start(t);
  }
  if (t->m_opts.repeat >= 0) {
    // The first run is not counted as a repeat: a delay of 100, a duration of 200 and 2 repeats
    // end at 100 + 200 * 3 = 700 ms. A negative repeat count gets no end task and runs until
    // killed or its token dies.
    const double total = t->m_opts.delay + t->m_duration * (t->m_opts.repeat + 1);
    t->m_endTask = m_loop.delay(total, [this, w] {
      if (auto s = w.lock(); s && !s->m_dead) finish(s, true);
    }, t->m_opts.token);
  }
  return t;
}

void TweenEngine::start(const TweenPtr& t) {
  if (t->m_started) return;
  t->m_started = true;
  // A property shared with another running tween of the same target goes to
  // the one made later, whichever of the two starts first.
  for (auto& o : m_tweens) {
    // Tweens still in their delay are left out; the conflict is settled when they start. A
    // property that loses here stays off for the rest of that tween, even if the winner ends
    // first.
    if (o == t || o->m_dead || !o->m_started || o->m_target != t->m_target) continue;
    for (auto& op : o->m_props)
      for (auto& p : t->m_props)
        if (op.name == p.name) (o->m_order < t->m_order ? op.live : p.live) = false;
  }
  // Read at the start, not at creation, so changes made during the delay are taken into account.
  for (auto& p : t->m_props) p.from = t->m_target->getProp(p.name);
}

void TweenEngine::apply(Tween& t, double now) {
  if (!t.m_started || t.m_dead) return;
  double e = now - t.m_created - t.m_opts.delay;
  double progress = 1;
  if (t.m_duration > 0) {
    const double cycles = e / t.m_duration;
    double cyc = std::floor(cycles);
    double frac = cycles - cyc;
    // At exactly the end, a single 200 ms run gives cyc 1 and frac 0, which would show the
    // starting value. Holding the last cycle at frac 1 shows its end instead.
    if (t.m_opts.repeat >= 0 && cyc > t.m_opts.repeat) {
      cyc = t.m_opts.repeat;
      frac = 1;
    }
    progress = frac;
    // Odd cycles run backwards: with a duration of 200, 250 ms is cycle 1 at 0.25, so progress is
    // 0.75.
    if (t.m_opts.yoyo && static_cast<long long>(cyc) % 2 == 1) progress = 1 - frac;
  }
  const double k = ease(t.m_opts.ease, progress);
  for (auto& p : t.m_props)
    if (p.live) t.m_target->setProp(p.name, p.from + (p.to - p.from) * k);
  if (t.m_opts.onUpdate) t.m_opts.onUpdate();
}

// `t` must not refer to an element of `m_tweens`, since the erase below shifts that list; callers
// pass a reference of their own.
void TweenEngine::finish(const TweenPtr& t, bool runCompletion) {
  if (t->m_dead) return;
  t->m_startTask.cancel();
  t->m_endTask.cancel();
  if (runCompletion && t->m_opts.token.alive()) {
    double endProgress = 1;
    // With yoyo and an odd repeat count the last cycle runs backwards, so the tween ends at its
    // starting values.
    if (t->m_opts.yoyo && t->m_opts.repeat >= 0 && t->m_opts.repeat % 2 == 1) endProgress = 0;
    const double k = ease(t->m_opts.ease, endProgress);
    for (auto& p : t->m_props)
      if (p.live) t->m_target->setProp(p.name, p.from + (p.to - p.from) * k);
  }
  // Retired before the callback, so `onComplete` can start or kill tweens of the same target
  // without meeting this one.
  t->m_dead = true;
  std::erase(m_tweens, t);
  if (runCompletion && t->m_opts.onComplete && t->m_opts.token.alive()) t->m_opts.onComplete();
}

void TweenEngine::killTweensOf(Tweenable* target, bool complete) {
  // Collected first because `finish` removes entries from `m_tweens` and its callback may add
  // more.
  std::vector<TweenPtr> of;
  for (auto& t : m_tweens)
    if (t->m_target == target && !t->m_dead) of.push_back(t);
  for (auto& t : of) {
    if (complete && !t->m_started) start(t);
    finish(t, complete);
  }
}

bool TweenEngine::isTweening(Tweenable* target) const {
  return std::any_of(m_tweens.begin(), m_tweens.end(), [&](const TweenPtr& t) { return t->m_target == target && !t->m_dead; });
}

void TweenEngine::update() {
  const double now = m_loop.now();
  // Callbacks may add or remove tweens, so the loop walks a copy. Ones added meanwhile wait for
  // the next update, and ones ended meanwhile are skipped as dead.
  auto snapshot = m_tweens;
  for (auto& t : snapshot) {
    if (t->m_dead) continue;
    if (!t->m_opts.token.alive()) {
      finish(t, false);
      continue;
    }
    apply(*t, now);
  }
}

// Ends without completion, so no property is set on the departing target and no `onComplete` runs.
void TweenEngine::targetGone(Tweenable* target) { killTweensOf(target, false); }

TweenPtr tweenTo(Tweenable* target, double ms, PropList props, TweenOptions opts) {
  return Runtime::get().tweens().to(target, ms, std::move(props), std::move(opts));
}
void killTweensOf(Tweenable* target, bool complete) { Runtime::get().tweens().killTweensOf(target, complete); }

}  // namespace rt
