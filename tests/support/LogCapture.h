/*
 * Registers a static hook with the runtime's log for the object's lifetime; the hook stores lines
 * under a mutex, and the queries search a copy taken under that same mutex.
 */
#pragma once
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace cgtest {

// Collects the debug log lines written while it lives, from any thread, and
// keeps stderr quiet meanwhile.
class LogCapture {
 public:
  LogCapture() {
    rt::setLogToStderr(false);
    rt::setLogHook(&LogCapture::hook, this);
  }
  ~LogCapture() {
    // The log was given a raw pointer to this object, so it is withdrawn before the members go.
    // Earlier hook and stderr settings are not restored.
    rt::setLogHook(nullptr, nullptr);
    rt::setLogToStderr(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] std::vector<std::string> lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
  }
  [[nodiscard]] std::string all() const {
    std::string s;
    for (const auto& l : lines()) s += l + "\n";
    return s;
  }
  // Lines holding `part`.
  [[nodiscard]] int count(std::string_view part) const { return count({part}); }
  // Lines holding every one of `parts`.
  [[nodiscard]] int count(std::initializer_list<std::string_view> parts) const {
    // A line counts once however often it matches: for {"a", "b"}, the lines "ab", "a" and "abab"
    // give 2. An empty list counts every line.
    int n = 0;
    for (const auto& l : lines()) {
      bool every = true;
      for (auto p : parts) every = every && l.find(p) != std::string::npos;
      n += every;
    }
    return n;
  }
  [[nodiscard]] bool has(std::string_view part) const { return count(part) > 0; }
  void clear() {
    std::lock_guard lock(m_mutex);
    m_lines.clear();
  }

 private:
  static void hook(std::string_view line, void* self) {
    auto* me = static_cast<LogCapture*>(self);
    std::lock_guard lock(me->m_mutex);
    me->m_lines.emplace_back(line);
  }
  // Mutable so that the const lines() can lock it.
  mutable std::mutex m_mutex;
  std::vector<std::string> m_lines;
};

}  // namespace cgtest
