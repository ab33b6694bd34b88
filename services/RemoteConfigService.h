#pragma once
#include <functional>
#include <map>
#include <string>

#include "services/ServiceTypes.h"

namespace services {

// The remote configuration service: text values with defaults and one
// fetch-and-activate that ends in a completion or an error notice.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  virtual void setDefaults(const std::map<std::string, std::string>& defaults) = 0;
  // `done(true, "")` on completion, `done(false, message)` on error.
  virtual void fetchAndActivate(std::function<void(bool ok, const std::string& error)> done) = 0;
  // The activated value, else the default, else "".
  [[nodiscard]] virtual std::string getString(const std::string& key) const = 0;
};

}  // namespace services
