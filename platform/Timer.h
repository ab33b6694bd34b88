#pragma once
#include "platform/Events.h"
#include "platform/Loop.h"

namespace rt {

// A repeating timer: "timer" after each delay, "timerComplete" after the
// last of `repeatCount` (0 repeats for ever). Stopping and starting again
// waits a full fresh delay; `reset` also sets the count back to 0. A timer
// made with a scope's token stops for good when that scope is cancelled.
class Timer : public EventDispatcher {
 public:
  explicit Timer(double delayMs, int repeatCount = 0, Token owner = {})
      : m_delay(delayMs), m_repeat(repeatCount), m_owner(std::move(owner)) {}
  ~Timer() override { m_task.cancel(); }

  void start();
  void stop();
  void reset();
  [[nodiscard]] bool running() const { return m_running && m_owner.alive(); }
  [[nodiscard]] int currentCount() const { return m_count; }
  [[nodiscard]] double delay() const { return m_delay; }
  // Takes effect from the next delay that starts.
  void setDelay(double ms) { m_delay = ms; }
  [[nodiscard]] int repeatCount() const { return m_repeat; }
  void setRepeatCount(int n) { m_repeat = n; }

 private:
  void fire();
  void schedule();
  double m_delay;
  int m_repeat;
  Token m_owner;
  int m_count = 0;
  bool m_running = false;
  Task m_task;
};

}  // namespace rt
