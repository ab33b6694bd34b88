#pragma once
#include <string>

#include "platform/Loop.h"
#include "platform/Scope.h"

namespace services {

// Owns a service's pending callbacks: none of them runs once the scope is
// renewed or destroyed (a new run, a released advert).
class ServiceScope {
 public:
  // Runs `cb` on the loop `ms` later (0: in a later callback). Without a
  // runtime there is no loop: logged with `what`, and dropped.
  void later(double ms, rt::Callback cb, const std::string& what);
  void renew() { m_scope.renew(); }
  [[nodiscard]] rt::Token token() const { return m_scope.token(); }

 private:
  rt::Scope m_scope;
};

}  // namespace services
