#pragma once
#include <cstddef>
#include <string>

#include "services/ServiceTypes.h"

namespace services::desktop {

// The analytics log in the storage folder: one JSON object per line.
inline constexpr const char* kEventLogFile = "analytics.log";
// The log before the last, and the size at which the log becomes it.
inline constexpr const char* kOldEventLogFile = "analytics.old.log";
inline constexpr std::size_t kMaxEventLogBytes = 512 * 1024;

// {"service":"<service>","event":"<event>","params":{"<name>":"<text>",...}}
// with the keys in that order and the parameters in name order; text that is
// not valid UTF-8 is replaced, never refused.
std::string eventJson(const std::string& service, const std::string& event, const Params& params);

// Appends the event's line to the analytics log and hands it to rt::EventLog
// (the script driver's `events`). A log file that cannot be written is
// logged once; the event still reaches rt::EventLog.
void recordEvent(const std::string& service, const std::string& event, const Params& params);

}  // namespace services::desktop
