#pragma once
#include <string>

namespace app {

// One app process per storage folder: an exclusive lock on "app.lock" in
// the folder, which the system lets go of when the process ends, however
// it ends (a kill included), so a later start never finds it stale.
class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock of `folder`; false with `error` when another process
  // holds it (or the lock file cannot be made).
  bool acquire(const std::string& folder, std::string& error);

 private:
  int m_fd = -1;
};

}  // namespace app
