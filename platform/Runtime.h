#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "platform/Loop.h"
#include "platform/Stage.h"

namespace rt {

class MovieClip;
class TweenEngine;

// Seedable random source shared by the app, so tests can make play repeatable.
class Random {
 public:
  explicit Random(std::uint64_t seed = std::random_device{}()) : m_gen(seed) {}
  void seed(std::uint64_t s) { m_gen.seed(s); }
  // In [0, 1).
  double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_gen); }
  // In [lo, hi] inclusive (the bounds may come in either order).
  int range(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(m_gen);
  }

 private:
  std::mt19937_64 m_gen;
};

// The loop, the stage and what ties them: the stage frame (timelines, frame
// events, tweens, then a redraw request). One is current at a time.
//
// A stage frame: every playing clip on the stage moves its playhead (its
// children and keyframes follow), then frame scripts run: first those of
// clips new since the last frame (their frame 1), then those of the frames
// just entered, then frame 1 of clips born during this frame. So a script
// that sends another clip to a frame or stops it sees that clip already
// moved for this frame, whatever their order in the tree. Then frame
// listeners, tweens, and the after-frame callback.
class Runtime {
 public:
  Runtime(Loop::Mode mode, double stageW, double stageH);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& get();
  static Runtime* current() { return s_current; }

  [[nodiscard]] Loop& loop() { return *m_loop; }
  [[nodiscard]] Stage& stage() { return *m_stage; }
  [[nodiscard]] std::shared_ptr<Stage> stagePtr() { return m_stage; }
  [[nodiscard]] TweenEngine& tweens() { return *m_tweens; }
  [[nodiscard]] Random& random() { return m_random; }
  [[nodiscard]] double now() const { return m_loop->now(); }
  void setFrameRate(double fps) { m_loop->setFrameRate(fps); }

  // Called after each stage frame (the renderer draws when something changed).
  void setAfterFrame(Callback cb) { m_afterFrame = std::move(cb); }
  // Called as each stage frame begins (the benchmark times whole frames).
  void setBeforeFrame(Callback cb) { m_beforeFrame = std::move(cb); }
  // In a window the frame tick stops while nothing needs it: no clip plays,
  // no tween runs, no frame listener is set, no clip waits for its first
  // frame and the picture has not changed since the last frame. This asks
  // for a frame anyway (the window needs a repaint).
  void requestFrame() { m_loop->wakeFrames(); }
  [[nodiscard]] bool framesWanted() const;
  // Virtual mode: advance time.
  void advance(double ms) { m_loop->advance(ms); }

  // True while the runtime is being torn down: the stage is emptied without
  // events, since the listeners' owners may already be gone.
  [[nodiscard]] bool closing() const { return m_closing; }

  // Bookkeeping for clips and frame listeners (used by the display classes).
  void clipCreated(MovieClip* c) { m_newClips.push_back(c); }
  void clipDestroyed(MovieClip* c);
  void frameListenerAdded(DisplayObject* o);
  void objectDestroyed(DisplayObject* o);

 private:
  void frame();
  static Runtime* s_current;
  std::unique_ptr<Loop> m_loop;
  std::shared_ptr<Stage> m_stage;
  std::unique_ptr<TweenEngine> m_tweens;
  Random m_random;
  Callback m_afterFrame;
  Callback m_beforeFrame;
  bool m_closing = false;
  std::vector<MovieClip*> m_newClips;
  std::vector<std::shared_ptr<MovieClip>> m_clips;  // this frame's, kept to reuse its memory
  std::vector<DisplayObject*> m_frameListeners;
  std::uint64_t m_generationAfterFrame = 0;
};

// Shorthands for the current runtime's loop.
Task delayCall(double ms, Callback cb, Token token = {});
double now();

}  // namespace rt
