#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include "platform/Scope.h"

namespace rt {

using Callback = std::function<void()>;

// Handle of a scheduled callback; cancelling it (or its scope) means the
// callback never runs.
class Task {
 public:
  Task() = default;
  void cancel() {
    if (m_flag) *m_flag = true;
  }
  [[nodiscard]] bool pending() const { return m_flag && !*m_flag && !*m_done; }

 private:
  friend class Loop;
  std::shared_ptr<bool> m_flag;  // cancelled
  std::shared_ptr<bool> m_done;
};

// The one loop of the app. Every callback runs here, one at a time, in time
// order. In virtual mode time moves only when `advance` is called; in real
// mode it follows the steady clock. Completions are always posted, never
// run inside the call that asked for them.
class Loop {
 public:
  enum class Mode { Virtual, Real };
  explicit Loop(Mode mode, int workerThreads = 4);
  ~Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  [[nodiscard]] Mode mode() const { return m_mode; }
  // Milliseconds since the loop started (fractions kept).
  [[nodiscard]] double now() const;

  Task delay(double ms, Callback cb, Token token = {});
  Task post(Callback cb, Token token = {});

  // The stage frame: one call per frame at the current frame rate. A new
  // rate takes effect from the frame after the last one that ran (frame
  // times are counted from that frame, so they never drift).
  void setFrameHandler(Callback cb);
  void setFrameRate(double fps);
  [[nodiscard]] double frameRate() const { return m_fps; }
  [[nodiscard]] double frameInterval() const { return 1000.0 / m_fps; }
  [[nodiscard]] std::uint64_t frameCount() const { return m_frames; }
  // Real mode: after each frame `wanted` is asked whether another one is
  // needed; while it says no the frame tick stops, and each runDue asks
  // again and restarts the tick (its first frame at once) when it says
  // yes. A virtual loop keeps ticking, so headless runs see every frame.
  void setFrameGate(std::function<bool()> wanted);
  // Restarts a stopped frame tick (no effect while it runs).
  void wakeFrames();
  [[nodiscard]] bool framesStopped() const { return m_framesStopped; }

  // Runs `work` on a worker thread, then `done` on the loop. In virtual mode
  // an awaited job is waited for (in real time) before virtual time moves,
  // so local file loads complete deterministically in the next callback.
  void runBlocking(std::function<void()> work, Callback done, Token token = {}, bool awaited = true);
  // From any thread: queue a callback for the loop.
  void postFromThread(Callback cb, Token token = {});
  // Called (on the posting thread) after each postFromThread, so a loop
  // blocked outside waitForThreads (a window's event wait) can wake. Set
  // it before any worker may post.
  void setWakeHandler(std::function<void()> wake);

  // Virtual mode: runs everything due up to now + ms, in order.
  void advance(double ms);
  // Real mode: runs everything due now; returns ms until the next item
  // (or infinity when nothing is queued).
  double runDue();
  // Blocks (real time) until a thread posts or `ms` pass.
  void waitForThreads(double ms);
  // Number of worker jobs not yet completed on the loop.
  [[nodiscard]] int jobsInFlight() const { return m_inFlight.load(); }

 private:
  struct Item {
    double time;
    std::uint64_t seq;
    Callback cb;
    Token token;
    std::shared_ptr<bool> cancelled;
    std::shared_ptr<bool> done;
    bool isFrame = false;
  };
  struct Later {
    bool operator()(const Item& a, const Item& b) const {
      return a.time != b.time ? a.time > b.time : a.seq > b.seq;
    }
  };
  Task schedule(double at, Callback cb, Token token, bool isFrame = false);
  void scheduleNextFrame();
  void runFrame();
  Item takeTop();
  void drainThreadInbox();
  void runItem(Item& item);
  void workerMain();

  Mode m_mode;
  double m_virtualNow = 0;
  std::chrono::steady_clock::time_point m_start;
  std::uint64_t m_seq = 0;
  std::priority_queue<Item, std::vector<Item>, Later> m_queue;
  Callback m_frameHandler;
  double m_fps = 24;
  // Frames are due at m_frameBase + n * 1000 / m_fps, n counted from the
  // last rate change, so a rate of 24 gives exactly 24 frames a second.
  double m_frameBase = 0;
  std::uint64_t m_frameIndex = 0;
  std::uint64_t m_frames = 0;
  bool m_frameScheduled = false;
  bool m_inFrame = false;
  bool m_framesStopped = false;
  std::function<bool()> m_frameGate;
  Task m_frameTask;

  // Thread side.
  std::mutex m_inboxMutex;
  std::condition_variable m_inboxCv;
  std::deque<std::pair<Callback, Token>> m_inbox;
  std::atomic<bool> m_inboxPending{false};  // m_inbox is not empty
  std::function<void()> m_wake;
  std::mutex m_jobsMutex;
  std::condition_variable m_jobsCv;
  std::deque<std::function<void()>> m_jobs;
  std::atomic<int> m_inFlight{0};
  std::atomic<int> m_awaitedInFlight{0};
  bool m_stopping = false;
  std::vector<std::thread> m_workers;
};

}  // namespace rt
