#include "platform/Loop.h"

#include <SDL.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/Log.h"

namespace rt {
namespace {
// Times within a nanosecond count as equal: frame and delay times are sums
// of fractions, and a frame due at 1000.0000000001 belongs to advance(1000).
constexpr double kTimeSlack = 1e-6;
}  // namespace

Loop::Loop(Mode mode, int workerThreads) : m_mode(mode), m_start(std::chrono::steady_clock::now()) {
  for (int i = 0; i < workerThreads; ++i) m_workers.emplace_back([this] { workerMain(); });
}

Loop::~Loop() {
  {
    std::lock_guard lock(m_jobsMutex);
    m_stopping = true;
  }
  m_jobsCv.notify_all();
  for (auto& t : m_workers) t.join();
}

double Loop::now() const {
  if (m_mode == Mode::Virtual) return m_virtualNow;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
}

Task Loop::schedule(double at, Callback cb, Token token, bool isFrame) {
  Item item{at, m_seq++, std::move(cb), std::move(token), std::make_shared<bool>(false),
            std::make_shared<bool>(false), isFrame};
  Task t;
  t.m_flag = item.cancelled;
  t.m_done = item.done;
  m_queue.push(std::move(item));
  return t;
}

Task Loop::delay(double ms, Callback cb, Token token) {
  if (!(ms > 0)) ms = 0;  // negative and NaN delays run as soon as possible
  return schedule(now() + ms, std::move(cb), std::move(token));
}

Task Loop::post(Callback cb, Token token) { return schedule(now(), std::move(cb), std::move(token)); }

void Loop::setFrameHandler(Callback cb) {
  m_frameHandler = std::move(cb);
  if (!m_frameScheduled) {
    m_frameScheduled = true;
    m_frameBase = now();
    m_frameIndex = 0;
    scheduleNextFrame();
  }
}

void Loop::setFrameRate(double fps) {
  if (!(fps > 0) || !std::isfinite(fps)) {
    log("ignored frame rate " + std::to_string(fps) + ": it must be a positive number");
    return;
  }
  if (fps == m_fps) return;
  // The new rate counts from the last frame that ran (or from the start).
  m_frameBase += (static_cast<double>(m_frameIndex) * 1000.0) / m_fps;
  m_frameIndex = 0;
  m_fps = fps;
  // Between frames the next one is already queued at the old gap: move it.
  if (m_frameScheduled && !m_inFrame && !m_framesStopped) {
    m_frameTask.cancel();
    scheduleNextFrame();
  }
}

void Loop::scheduleNextFrame() {
  // Whole-number products over the rate are exact where the true value is,
  // so 24 frames at 24 fps end at exactly 1000 ms.
  double at = m_frameBase + (static_cast<double>(m_frameIndex + 1) * 1000.0) / m_fps;
  if (m_mode == Mode::Real) {
    const double t = now();
    // After a stall, go on from now instead of rushing through missed frames.
    if (at < t - 1000.0 / m_fps) {
      m_frameBase = t - 1000.0 / m_fps;
      m_frameIndex = 0;
      at = t;
    }
  }
  m_frameTask = schedule(at, [this] { runFrame(); }, Token{}, true);
}

void Loop::runFrame() {
  ++m_frames;
  ++m_frameIndex;
  m_inFrame = true;
  if (m_frameHandler) m_frameHandler();
  m_inFrame = false;
  if (m_mode == Mode::Real && m_frameGate && !m_frameGate()) {
    m_framesStopped = true;
    return;
  }
  // The rate in force after this frame sets the gap to the next one.
  scheduleNextFrame();
}

void Loop::setFrameGate(std::function<bool()> wanted) { m_frameGate = std::move(wanted); }

void Loop::wakeFrames() {
  if (!m_framesStopped) return;
  m_framesStopped = false;
  // The first frame comes at once; the ones after it keep the rate from there.
  const double t = now();
  m_frameBase = t - 1000.0 / m_fps;
  m_frameIndex = 0;
  m_frameTask = schedule(t, [this] { runFrame(); }, Token{}, true);
}

void Loop::setWakeHandler(std::function<void()> wake) {
  std::lock_guard lock(m_inboxMutex);
  m_wake = std::move(wake);
}

void Loop::runItem(Item& item) {
  if (*item.cancelled || !item.token.alive()) return;
  *item.done = true;
  item.cb();
}

void Loop::postFromThread(Callback cb, Token token) {
  {
    std::lock_guard lock(m_inboxMutex);
    m_inbox.emplace_back(std::move(cb), std::move(token));
    m_inboxPending.store(true);
    if (m_wake) m_wake();
  }
  m_inboxCv.notify_all();
}

void Loop::drainThreadInbox() {
  if (!m_inboxPending.load()) return;
  std::deque<std::pair<Callback, Token>> got;
  {
    std::lock_guard lock(m_inboxMutex);
    got.swap(m_inbox);
    m_inboxPending.store(false);
  }
  for (auto& [cb, tok] : got) schedule(now(), std::move(cb), std::move(tok));
}

void Loop::runBlocking(std::function<void()> work, Callback done, Token token, bool awaited) {
  ++m_inFlight;
  if (awaited) ++m_awaitedInFlight;
  auto job = [this, work = std::move(work), done = std::move(done), token, awaited]() mutable {
    // A job that throws still completes, so nothing waits on it for ever.
    try {
      if (work) work();
    } catch (const std::exception& ex) {
      log(std::string("background job failed: ") + ex.what());
    } catch (...) {
      log("background job failed");
    }
    postFromThread([this, done = std::move(done), token] {
      --m_inFlight;
      if (token.alive() && done) done();
    });
    // Counted down only after the completion is in the inbox, so a waiting
    // `advance` is sure to find it.
    if (awaited) {
      std::lock_guard lock(m_inboxMutex);
      --m_awaitedInFlight;
      m_inboxCv.notify_all();
    }
  };
  {
    std::lock_guard lock(m_jobsMutex);
    m_jobs.push_back(std::move(job));
  }
  m_jobsCv.notify_one();
}

void Loop::workerMain() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(m_jobsMutex);
      m_jobsCv.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
      if (m_stopping && m_jobs.empty()) {
        // Jobs decode sounds and images through SDL, which keeps an error
        // buffer per thread and frees it only for threads it started itself.
        SDL_TLSCleanup();
        return;
      }
      job = std::move(m_jobs.front());
      m_jobs.pop_front();
    }
    job();
  }
}

void Loop::waitForThreads(double ms) {
  std::unique_lock lock(m_inboxMutex);
  m_inboxCv.wait_for(lock, std::chrono::duration<double, std::milli>(ms), [this] { return !m_inbox.empty(); });
}

void Loop::advance(double ms) {
  const double target = m_virtualNow + (ms > 0 ? ms : 0);
  for (;;) {
    if (m_awaitedInFlight.load() > 0) {
      std::unique_lock lock(m_inboxMutex);
      m_inboxCv.wait(lock, [this] { return m_awaitedInFlight.load() == 0; });
    }
    drainThreadInbox();
    if (m_queue.empty() || m_queue.top().time > target + kTimeSlack) {
      // Nothing due: a posted completion may still be on its way.
      if (!m_inboxPending.load()) break;
      continue;
    }
    Item item = takeTop();
    if (item.time > m_virtualNow) m_virtualNow = item.time;
    runItem(item);
  }
  m_virtualNow = std::max(m_virtualNow, target);
}

double Loop::runDue() {
  drainThreadInbox();
  // Whatever happened since the last call (input, a completion) may need frames.
  if (m_framesStopped && m_frameGate && m_frameGate()) wakeFrames();
  const double t = now();
  // Items scheduled while running (at `now`) wait for the next call unless due.
  bool ran = false;
  while (!m_queue.empty() && m_queue.top().time <= t + kTimeSlack) {
    Item item = takeTop();
    ran = ran || !item.isFrame;
    runItem(item);
    drainThreadInbox();
  }
  if (ran && m_framesStopped && m_frameGate && m_frameGate()) wakeFrames();
  if (m_queue.empty()) return std::numeric_limits<double>::infinity();
  return std::max(0.0, m_queue.top().time - now());
}

Loop::Item Loop::takeTop() {
  // Moving out of the top is safe: the heap orders by time and seq, which a
  // move leaves as they are.
  Item item = std::move(const_cast<Item&>(m_queue.top()));
  m_queue.pop();
  return item;
}

}  // namespace rt
