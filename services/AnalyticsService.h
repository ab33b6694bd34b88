#pragma once
#include <optional>
#include <string>

#include "services/ServiceTypes.h"

namespace services {

// The analytics service: a fire-and-forget logging call.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  [[nodiscard]] virtual bool isSupported() const = 0;
  // Initialises; the result comes later as a success flag and a message.
  virtual void initialise(std::function<void(bool ok, const std::string& message)> result) = 0;
  // Throws ServiceError when the event cannot be sent.
  virtual void logEvent(const std::string& name, const std::optional<Params>& params) = 0;
};

// The usage-analytics service: named events with text properties for a
// project token.
class UsageService {
 public:
  virtual ~UsageService() = default;
  // Throws ServiceError when the event cannot be sent.
  virtual void track(const std::string& token, const std::string& event, const Params& properties) = 0;
};

}  // namespace services
