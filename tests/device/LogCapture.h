#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

// Collects debug log lines for the life of the object (stderr stays quiet).
class LogCapture {
 public:
  LogCapture() {
    rt::setLogToStderr(false);
    rt::setLogHook([](std::string_view line, void* ctx) { static_cast<LogCapture*>(ctx)->m_lines.emplace_back(line); },
                   this);
  }
  ~LogCapture() {
    rt::setLogHook(nullptr, nullptr);
    rt::setLogToStderr(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] const std::vector<std::string>& lines() const { return m_lines; }
  [[nodiscard]] std::string all() const {
    std::string s;
    for (const auto& l : m_lines) s += l + "\n";
    return s;
  }
  void clear() { m_lines.clear(); }

 private:
  std::vector<std::string> m_lines;
};
