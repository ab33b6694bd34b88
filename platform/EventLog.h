#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace rt {

// Analytics and usage events the app has sent, one JSON object per line, for
// the script driver's `events` command (the services also write them to their
// own log files).
class EventLog {
 public:
  static EventLog& instance() {
    static EventLog log;
    return log;
  }
  void add(std::string jsonLine) {
    std::lock_guard lock(m_mutex);
    m_lines.push_back(std::move(jsonLine));
  }
  // The events since the last call.
  std::vector<std::string> take() {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> out;
    out.swap(m_lines);
    return out;
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_lines;
};

}  // namespace rt
