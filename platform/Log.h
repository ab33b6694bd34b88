#pragma once
#include <string>
#include <string_view>

namespace rt {

// The debug log: plain lines without levels, to stderr and, once a file is
// set, appended to that file too. Safe to call from any thread.
void log(std::string_view line);
void setLogFile(const std::string& path);
// Tests silence stderr to keep their output readable; the file still gets it.
void setLogToStderr(bool on);
// Every line also goes to a hook when one is set (tests capture lines this way).
void setLogHook(void (*hook)(std::string_view line, void* ctx), void* ctx);

// A value for a log line: as it is up to `max` bytes, else its start and
// how long it was, so a downloaded value never fills the log.
[[nodiscard]] std::string shortened(std::string_view value, std::size_t max = 200);

}  // namespace rt
