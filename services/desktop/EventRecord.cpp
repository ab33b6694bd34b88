/*
 * Turns an analytics event into one line of JSON, and gives that same line to the size-bounded log
 * file and to rt::EventLog.
 */
#include "services/desktop/EventRecord.h"

#include <nlohmann/json.hpp>

#include "platform/EventLog.h"
#include "platform/Loaders.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace services::desktop {

std::string eventJson(const std::string& service, const std::string& event, const Params& params) {
  nlohmann::ordered_json j;
  j["service"] = service;
  j["event"] = event;
  // Set even without parameters, so the line then carries an empty object.
  j["params"] = nlohmann::ordered_json::object();
  for (const auto& [k, v] : params) j["params"][k] = v;
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void recordEvent(const std::string& service, const std::string& event, const Params& params) {
  const std::string line = eventJson(service, event, params);
  const std::string path = rt::storagePath(kEventLogFile);
  // Bounded: past the limit the file becomes the old one and a new one starts.
  if (!rt::storage::appendLine(kEventLogFile, kOldEventLogFile, line, kMaxEventLogBytes)) {
    // Holds the path that last failed, so repeated failures there stay quiet while another storage
    // folder gets its own warning.
    static std::string warned;
    if (warned != path) {
      warned = path;
      rt::log(std::string("analytics: cannot write ") + kEventLogFile + " in the storage folder");
    }
  }
  rt::EventLog::instance().add(line);
}

}  // namespace services::desktop
