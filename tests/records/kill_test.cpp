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

#include <chrono>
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
// larger list, so some flushes take longer and get killed halfway.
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
      rec.set("big", big);
    }
    if (!rec.flush()) ::_exit(3);
    if (::write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(4);
  }
}

TEST_F(RecordsTest, EveryReportedFlushSurvivesAKill) {
  std::mt19937 rng(20240611);  // fixed: the same kill points each run, as far as timing allows
  std::uniform_int_distribution<int> delayUs(0, 25000);
  std::int32_t reported = 0;
  int roundsWithWrites = 0;
  const auto start = std::chrono::steady_clock::now();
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

    // Collect reports until the kill point, then kill and drain what the
    // child had written to the pipe before it died.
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
    const auto killAt = std::chrono::steady_clock::now() + std::chrono::microseconds(delayUs(rng));
    while (std::chrono::steady_clock::now() < killAt) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(killAt - std::chrono::steady_clock::now()).count();
      readSome(static_cast<int>(std::max<std::int64_t>(0, left)));
    }
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    while (readSome(0)) {
    }
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own: " << status;

    const std::size_t whole = buf.size() / sizeof(std::int32_t) * sizeof(std::int32_t);
    std::int32_t last = reported;
    for (std::size_t off = 0; off < whole; off += sizeof last) std::memcpy(&last, buf.data() + off, sizeof last);
    ASSERT_GE(last, reported);
    roundsWithWrites += last > reported;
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
  const auto secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Kills must have landed while writes were going on, not only at start-up.
  EXPECT_GE(roundsWithWrites, kKills / 2) << reported << " writes in " << secs << " s";
  RecordProperty("writes", reported);
}

}  // namespace
