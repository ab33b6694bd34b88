// One app process per storage folder: a second start on the folder is
// refused with a message while the first runs, and starts normally once
// the first was killed (the system frees the lock with the process).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/AppRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// True while some process holds the folder's lock.
bool held(const fs::path& storage) {
  const int fd = ::open((storage / "app.lock").c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return busy;
}

TEST(InstanceLock, ASecondCopyOnTheSameStorageIsRefusedUntilTheFirstDies) {
  const cgtest::TempDir dir;
  const fs::path storage = dir / "storage";
  cgtest::markReturningUser(storage);
  const std::string app = std::string(CG_TEST_BINARY_DIR) + "/coding-games";

  // The first copy reads its script from a pipe kept open: it runs until killed.
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t first = ::fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    ::dup2(fds[0], 0);
    ::close(fds[0]);
    ::close(fds[1]);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execl(app.c_str(), app.c_str(), "--headless", "--storage", storage.c_str(), "--script", "-",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[0]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!held(storage) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(held(storage));

  std::ofstream(dir / "script.txt") << "record onBoarding\n";
  const std::string second = app + " --headless --storage " + storage.string() + " --script " +
                             (dir / "script.txt").string();
  const cgtest::AppRun refused = cgtest::runCommand(second, dir / "refused");
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("is in use by another copy of the app"), std::string::npos) << refused.err;
  EXPECT_EQ(refused.out.find("FirstTime"), std::string::npos);

  ASSERT_EQ(::kill(first, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  ::close(fds[1]);

  const cgtest::AppRun after = cgtest::runCommand(second, dir / "after");
  EXPECT_EQ(after.status, 0) << after.err;
  EXPECT_NE(after.out.find("\"FirstTime\":true"), std::string::npos) << after.out;
}

}  // namespace
