#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace services {

// What a phone service throws when a call fails; the services catch it and
// write it to the debug log only, and the app goes on.
class ServiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Named text parameters of an analytics or usage event, in name order.
using Params = std::map<std::string, std::string>;

using Notice = std::function<void()>;
using ErrorNotice = std::function<void(const std::string& message)>;

}  // namespace services
