/*
 * Passes analytics events to the current analytics backend and turns its exceptions into log
 * lines, so a failed call does not stop the caller.
 */
#include "services/FirebaseHandler.h"

#include "platform/Log.h"
#include "services/ServiceBackends.h"

namespace services {

bool FirebaseHandler::s_init = false;

void FirebaseHandler::init() {
  // Set before the support check: it records that init was called, not that the service came up.
  s_init = true;
  auto& a = Backends::analytics();
  if (!a.isSupported()) {
    rt::log("analytics: not supported on this device; events will not be sent");
    return;
  }
  try {
    a.initialise([](bool ok, const std::string& message) {
      rt::log(std::string("analytics: initialisation ") + (ok ? "done: " : "failed: ") + message);
    });
  } catch (const std::exception& e) {
    rt::log(std::string("analytics: initialisation failed: ") + e.what());
  }
}

void FirebaseHandler::fireEvent(const std::string& name, const std::optional<Params>& parameters) {
  // This only logs; the event still goes to the backend, whose exception is caught below.
  if (!s_init) rt::log("analytics: event " + name + " fired before init");
  try {
    Backends::analytics().logEvent(name, parameters);
  } catch (const std::exception& e) {
    rt::log("analytics: event " + name + " not sent: " + e.what());
  }
}

void FirebaseHandler::reset() { s_init = false; }

}  // namespace services
