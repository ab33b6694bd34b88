#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// The debug log: plain lines without levels, to stderr and, once a file is
// set, appended to that file too. Safe to call from any thread.
void log(std::string_view line);
// The file is opened without following a link (a link in its place is
// replaced by a file). With `maxBytes`, a file that reaches it is renamed
// to "<name>.old.<ext>" (replacing the one before) and a new one started,
// so the log never holds more than about twice that. False when the file
// cannot be opened.
bool setLogFile(const std::string& path, std::size_t maxBytes = 0);
// Tests silence stderr to keep their output readable; the file still gets it.
void setLogToStderr(bool on);
// Every line also goes to a hook when one is set (tests capture lines this way).
void setLogHook(void (*hook)(std::string_view line, void* ctx), void* ctx);

// A value for a log line: as it is up to `max` bytes, else its start and
// how long it was, so a downloaded value never fills the log.
[[nodiscard]] std::string shortened(std::string_view value, std::size_t max = 200);

}  // namespace rt
