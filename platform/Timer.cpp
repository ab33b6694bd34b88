#include "platform/Timer.h"

#include <string>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace rt {

void Timer::start() {
  if (m_running || !m_owner.alive()) return;
  if (m_repeat > 0 && m_count >= m_repeat) m_count = 0;
  m_running = true;
  schedule();
}

void Timer::stop() {
  m_running = false;
  m_task.cancel();
}

void Timer::reset() {
  stop();
  m_count = 0;
}

void Timer::schedule() {
  double ms = m_delay;
  if (!(ms > 0)) {
    // A repeating timer without a delay would fire for ever at one instant.
    log("timer delay " + std::to_string(m_delay) + " ms is not positive; using 1 ms");
    ms = 1;
  }
  m_task = Runtime::get().loop().delay(ms, [this] { fire(); }, ownScope().token());
}

void Timer::fire() {
  if (!m_running) return;
  if (!m_owner.alive()) {
    m_running = false;
    return;
  }
  ++m_count;
  const bool last = m_repeat > 0 && m_count >= m_repeat;
  if (last) m_running = false;
  else schedule();
  // A listener may destroy this timer; its own scope says whether it still exists.
  const Token self = ownScope().token();
  dispatchEvent(ev::TIMER);
  if (last && self.alive()) dispatchEvent(ev::TIMER_COMPLETE);
}

}  // namespace rt
