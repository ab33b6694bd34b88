/*
 * Keeps a lock on one file for the life of the object: acquire opens the file and leaves the
 * descriptor in m_fd, and the destructor closes it, which gives the lock up.
 */
#include "app/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace app {

InstanceLock::~InstanceLock() {
  if (m_fd >= 0) ::close(m_fd);
}

bool InstanceLock::acquire(const std::string& folder, std::string& error) {
  const std::string path = folder + "/app.lock";
  // Never through a link: the lock file is ours, inside the folder.
  m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (m_fd < 0) {
    error = "cannot use the storage folder " + folder + ": " + path + ": " + std::generic_category().message(errno);
    return false;
  }
  // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the holder.
  if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may change errno.
    const int e = errno;
    ::close(m_fd);
    m_fd = -1;
    error = e == EWOULDBLOCK ? "the storage folder " + folder +
                                   " is in use by another copy of the app; close that one first"
                             : "cannot lock the storage folder " + folder + ": " + std::generic_category().message(e);
    return false;
  }
  return true;
}

}  // namespace app
