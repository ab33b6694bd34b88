#include "platform/Timer.h"

#include "platform/Runtime.h"

namespace rt {

void Timer::start() {
  if (m_running) return;
  if (m_repeat > 0 && m_count >= m_repeat) m_count = 0;
  m_running = true;
  m_task = Runtime::get().loop().delay(m_delay, [this] { fire(); }, ownScope().token());
}

void Timer::stop() {
  m_running = false;
  m_task.cancel();
}

void Timer::reset() {
  stop();
  m_count = 0;
}

void Timer::fire() {
  if (!m_running) return;
  ++m_count;
  const bool last = m_repeat > 0 && m_count >= m_repeat;
  if (last) m_running = false;
  else m_task = Runtime::get().loop().delay(m_delay, [this] { fire(); }, ownScope().token());
  dispatchEvent(ev::TIMER);
  if (last) dispatchEvent(ev::TIMER_COMPLETE);
}

}  // namespace rt
