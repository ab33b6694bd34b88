#pragma once
#include <map>
#include <string>

#include "services/RemoteConfigService.h"
#include "services/ServiceScope.h"

namespace services::desktop {

// Remote switches without a phone. A fetch waits remoteConfig.delayMs and
// then delivers remoteConfig.values, or, when remoteConfig.address is set,
// GETs that address (a JSON object of values, e.g. from a server on
// 127.0.0.1). remoteConfig.fetchSucceeds false makes it fail,
// remoteConfig.fetchHangs true makes it never answer.
class DesktopRemoteConfig : public RemoteConfigService {
 public:
  void setDefaults(const std::map<std::string, std::string>& defaults) override { m_defaults = defaults; }
  void fetchAndActivate(std::function<void(bool ok, const std::string& error)> done) override;
  [[nodiscard]] std::string getString(const std::string& key) const override;
  // Takes the values of a JSON object (a fetch's answer); false when it is not one.
  bool activate(const std::string& jsonText);

 private:
  using Done = std::function<void(bool ok, const std::string& error)>;
  void fetchFromAddress(const std::string& url, Done done);

  std::map<std::string, std::string> m_defaults, m_active;
  ServiceScope m_scope;
};

}  // namespace services::desktop
