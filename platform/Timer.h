#pragma once
#include "platform/Events.h"
#include "platform/Loop.h"

namespace rt {

// A repeating timer: "timer" after each delay, "timerComplete" after the
// last of `repeatCount` (0 repeats for ever). Stopping and starting again
// waits a full fresh delay; `reset` also sets the count back to 0.
class Timer : public EventDispatcher {
 public:
  explicit Timer(double delayMs, int repeatCount = 0) : m_delay(delayMs), m_repeat(repeatCount) {}
  ~Timer() override { m_task.cancel(); }

  void start();
  void stop();
  void reset();
  [[nodiscard]] bool running() const { return m_running; }
  [[nodiscard]] int currentCount() const { return m_count; }
  [[nodiscard]] double delay() const { return m_delay; }
  void setDelay(double ms) { m_delay = ms; }
  [[nodiscard]] int repeatCount() const { return m_repeat; }
  void setRepeatCount(int n) { m_repeat = n; }

 private:
  void fire();
  double m_delay;
  int m_repeat;
  int m_count = 0;
  bool m_running = false;
  Task m_task;
};

}  // namespace rt
