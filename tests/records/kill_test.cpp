// Durability: a child process writes records in a loop, flushing after each
// write and reporting each finished flush through a pipe; it is killed with
// SIGKILL at random points, again and again. After every kill the database
// must open cleanly and hold every write the child reported.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>

#include "Support.h"
#include "platform/Records.h"

namespace {

using cgtest::RecordsTest;
using rt::RecordStore;
using rt::Value;

constexpr int kRecords = 3;

std::string recordOf(std::int32_t i) { return "game" + std::to_string(i % kRecords); }
std::string keyOf(std::int32_t i) { return "w" + std::to_string(i); }

// The child: carries on from the highest write already stored. Each write
// sets a new key and "last" in one record; every seventh also replaces a
// large value spanning many pages, so some flushes take longer and get
// killed halfway.
[[noreturn]] void writer(const std::string& path, int reportFd) {
  RecordStore store(path);
  std::int32_t i = 0;
  for (int r = 0; r < kRecords; ++r)
    i = std::max(i, static_cast<std::int32_t>(store.record(recordOf(r)).getNumber("last", 0)));
  for (++i;; ++i) {
    rt::Record& rec = store.record(recordOf(i));
    rec.set(keyOf(i), Value::List{i, "write " + std::to_string(i)});
    rec.set("last", i);
    if (i % 7 == 0) {
      Value big;
      for (int k = 0; k < 400; k += 2) big.setAt(static_cast<std::size_t>(k), k * 0.5 + i);
      big.setAt(400, std::string(60000, static_cast<char>('a' + i % 26)));
      rec.set("big", big);
    }
    if (!rec.flush()) ::_exit(3);
    if (::write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(4);
  }
}

TEST_F(RecordsTest, EveryReportedFlushSurvivesAKill) {
  // Each round waits for a random number of reports (none: the kill lands
  // while the child opens the database), then a random few milliseconds, so
  // kills land inside flushes however fast the disk is.
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> reportsBeforeKill(0, 5);
  std::uniform_int_distribution<int> delayUs(0, 6000);
  std::int32_t reported = 0;
  constexpr int kKills = 50;

  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      writer(m_db, fds[1]);
    }
    ::close(fds[1]);

    // Reports read so far, as raw bytes; false at end of pipe or timeout.
    std::string buf;
    auto readSome = [&](int timeoutMs) {
      pollfd p{fds[0], POLLIN, 0};
      if (::poll(&p, 1, timeoutMs) <= 0) return false;
      char chunk[4096];
      const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
      if (n <= 0) return false;
      buf.append(chunk, static_cast<std::size_t>(n));
      return true;
    };
    const std::size_t wanted = static_cast<std::size_t>(reportsBeforeKill(rng)) * sizeof(std::int32_t);
    bool open = true;
    while (open && buf.size() < wanted) open = readSome(10000);
    ::usleep(static_cast<useconds_t>(delayUs(rng)));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // What the child wrote to the pipe before it died is still there.
    while (readSome(0)) {
    }
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own: " << status;
    ASSERT_GE(buf.size(), wanted);

    const std::size_t whole = buf.size() / sizeof(std::int32_t) * sizeof(std::int32_t);
    std::int32_t last = reported;
    for (std::size_t off = 0; off < whole; off += sizeof last) std::memcpy(&last, buf.data() + off, sizeof last);
    ASSERT_GE(last, reported);
    reported = last;

    // The database opens as it is and holds every reported write.
    m_log.clear();
    RecordStore store(m_db);
    ASSERT_TRUE(store.persistent());
    std::int32_t stored = 0;
    for (int r = 0; r < kRecords; ++r)
      stored = std::max(stored, static_cast<std::int32_t>(store.record(recordOf(r)).getNumber("last", 0)));
    EXPECT_GE(stored, reported);
    for (std::int32_t i = 1; i <= reported; ++i) {
      const Value& v = store.record(recordOf(i)).get(keyOf(i));
      if (!(v.at(0) == Value(i)) || v.at(1).asText("") != "write " + std::to_string(i)) {
        ADD_FAILURE() << "write " << i << " of " << reported << " reported is missing";
        break;
      }
    }
    EXPECT_TRUE(m_log.lines().empty()) << m_log.lines().front();
  }
  RecordProperty("writes", reported);
}

}  // namespace
