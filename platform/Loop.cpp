#include "platform/Loop.h"

#include <limits>

namespace rt {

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
  if (ms < 0) ms = 0;
  return schedule(now() + ms, std::move(cb), std::move(token));
}

Task Loop::post(Callback cb, Token token) { return schedule(now(), std::move(cb), std::move(token)); }

void Loop::setFrameHandler(Callback cb) {
  m_frameHandler = std::move(cb);
  if (!m_frameScheduled) {
    m_frameScheduled = true;
    scheduleNextFrame(now());
  }
}

void Loop::setFrameRate(double fps) {
  if (fps <= 0) return;
  m_fps = fps;
}

void Loop::scheduleNextFrame(double from) {
  m_nextFrame = from + 1000.0 / m_fps;
  schedule(m_nextFrame, [this] {
    ++m_frames;
    const double at = m_nextFrame;
    if (m_frameHandler) m_frameHandler();
    // The rate in force after this frame sets the gap to the next one.
    scheduleNextFrame(m_mode == Mode::Virtual ? at : std::max(at, now() - 1000.0 / m_fps));
  }, Token{}, true);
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
  }
  m_inboxCv.notify_all();
}

void Loop::drainThreadInbox() {
  std::deque<std::pair<Callback, Token>> got;
  {
    std::lock_guard lock(m_inboxMutex);
    got.swap(m_inbox);
  }
  for (auto& [cb, tok] : got) schedule(now(), std::move(cb), std::move(tok));
}

void Loop::runBlocking(std::function<void()> work, Callback done, Token token, bool awaited) {
  ++m_inFlight;
  if (awaited) ++m_awaitedInFlight;
  auto job = [this, work = std::move(work), done = std::move(done), token, awaited]() mutable {
    work();
    postFromThread([this, done = std::move(done), token, awaited] {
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
      if (m_stopping && m_jobs.empty()) return;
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
    {
      std::unique_lock lock(m_inboxMutex);
      m_inboxCv.wait(lock, [this] { return m_awaitedInFlight.load() == 0; });
    }
    drainThreadInbox();
    if (m_queue.empty() || m_queue.top().time > target) {
      // Nothing due: a posted completion may still be on its way.
      std::lock_guard lock(m_inboxMutex);
      if (m_inbox.empty()) break;
      continue;
    }
    Item item = m_queue.top();
    m_queue.pop();
    if (item.time > m_virtualNow) m_virtualNow = item.time;
    runItem(item);
  }
  m_virtualNow = target;
}

double Loop::runDue() {
  drainThreadInbox();
  const double t = now();
  // Items scheduled while running (at `now`) wait for the next call unless due.
  while (!m_queue.empty() && m_queue.top().time <= t) {
    Item item = m_queue.top();
    m_queue.pop();
    runItem(item);
    drainThreadInbox();
  }
  if (m_queue.empty()) return std::numeric_limits<double>::max();
  return std::max(0.0, m_queue.top().time - now());
}

}  // namespace rt
