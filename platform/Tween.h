#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Display.h"
#include "platform/Loop.h"

namespace rt {

enum class Ease {
  Linear,
  QuadIn, QuadOut, QuadInOut,
  CubicIn, CubicOut, CubicInOut,
  QuartIn, QuartOut, QuartInOut,
  QuintIn, QuintOut, QuintInOut,
  SineIn, SineOut, SineInOut,
  ExpoIn, ExpoOut, ExpoInOut,
  CircIn, CircOut, CircInOut,
  BackIn, BackOut, BackInOut,
  ElasticIn, ElasticOut, ElasticInOut,
  BounceIn, BounceOut, BounceInOut,
};
// Progress t in [0, 1] to eased progress (back and elastic overshoot).
double ease(Ease e, double t);

struct TweenOptions {
  Ease ease = Ease::Linear;
  double delay = 0;  // ms
  int repeat = 0;    // extra cycles; -1 repeats for ever
  bool yoyo = false;
  Callback onComplete;
  Callback onUpdate;
  Token token;
};

using PropList = std::vector<std::pair<std::string, double>>;

class TweenEngine;

class Tween {
 public:
  // Stops the tween; with `complete` it jumps to its end values and
  // runs its completion at once.
  void kill(bool complete = false);
  [[nodiscard]] bool active() const { return !m_dead; }
  [[nodiscard]] Tweenable* target() const { return m_target; }

 private:
  friend class TweenEngine;
  struct Prop {
    std::string name;
    double from = 0, to = 0;
    bool live = true;  // false once a later tween took this property
  };
  TweenEngine* m_engine = nullptr;
  Tweenable* m_target = nullptr;
  std::vector<Prop> m_props;
  TweenOptions m_opts;
  double m_created = 0, m_duration = 0;
  bool m_started = false, m_dead = false;
  std::uint64_t m_order = 0;
  Task m_startTask, m_endTask;
};

using TweenPtr = std::shared_ptr<Tween>;

class TweenEngine {
 public:
  explicit TweenEngine(Loop& loop) : m_loop(loop) {}
  ~TweenEngine();
  // Tweens the named properties of `target` to the given values over `ms`.
  TweenPtr to(Tweenable* target, double ms, PropList props, TweenOptions opts = {});
  TweenPtr to(const DisplayPtr& target, double ms, PropList props, TweenOptions opts = {}) {
    return to(target.get(), ms, std::move(props), std::move(opts));
  }
  void killTweensOf(Tweenable* target, bool complete = false);
  [[nodiscard]] bool isTweening(Tweenable* target) const;
  // Once per stage frame.
  void update();
  // Some tween has not finished (frames are needed to move it).
  [[nodiscard]] bool running() const { return !m_tweens.empty(); }
  void targetGone(Tweenable* target);

 private:
  friend class Tween;
  void start(const TweenPtr& t);
  void finish(const TweenPtr& t, bool runCompletion);
  void apply(Tween& t, double now);
  Loop& m_loop;
  std::vector<TweenPtr> m_tweens;
  std::uint64_t m_order = 0;
};

// Shorthand on the current runtime's engine.
TweenPtr tweenTo(Tweenable* target, double ms, PropList props, TweenOptions opts = {});
inline TweenPtr tweenTo(const DisplayPtr& target, double ms, PropList props, TweenOptions opts = {}) {
  return tweenTo(target.get(), ms, std::move(props), std::move(opts));
}
void killTweensOf(Tweenable* target, bool complete = false);

}  // namespace rt
