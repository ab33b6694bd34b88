/*
 * Puts callbacks on the current runtime's loop under the scope's token, which ties them to the
 * life of the scope.
 */
#include "services/ServiceScope.h"

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace services {

void ServiceScope::later(double ms, rt::Callback cb, const std::string& what) {
  auto* r = rt::Runtime::current();
  if (!r) {
    rt::log("services: no loop for " + what + "; dropped");
    return;
  }
  // Zero and negative delays are posted instead of timed.
  if (ms > 0) r->loop().delay(ms, std::move(cb), m_scope.token());
  else r->loop().post(std::move(cb), m_scope.token());
}

}  // namespace services
