// The record store against what a storage folder can turn into: damaged
// pages, a full disk, read-only files and folders, folders and links where
// its files should be, and kills while a damaged file is moved aside and
// salvaged. Each case checks which saved values read back, that new
// progress reaches the disk once it can, and that nothing outside the
// storage folder changed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "FaultVfs.h"
#include "Support.h"
#include "support/FileSnapshot.h"
#include "platform/Records.h"

namespace {

using cgtest::FaultVfs;
using cgtest::RecordsTest;
using cgtest::TempDir;
using rt::Record;
using rt::RecordStore;
using Key = std::pair<std::string, std::string>;
using Values = std::map<Key, std::string>;
namespace fs = std::filesystem;
using cgtest::snapshot;

constexpr int kRecords = 40, kKeys = 15;

std::string valueOf(int r, int k) { return "level " + std::to_string(r) + "." + std::to_string(k) + std::string(60, 'x'); }

class StorageTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    m_outside = std::make_unique<TempDir>("outside");
    FaultVfs::set(FaultVfs::Mode::Normal);
  }
  void TearDown() override {
    FaultVfs::set(FaultVfs::Mode::Normal);
    m_outside.reset();
    RecordsTest::TearDown();
  }

  // A database of kRecords records of kKeys values each, closed cleanly.
  Values makeFixture(const std::string& path) const {
    Values all;
    RecordStore store(path);
    for (int r = 0; r < kRecords; ++r) {
      Record& rec = store.record("game" + std::to_string(r));
      for (int k = 0; k < kKeys; ++k) {
        rec.set("k" + std::to_string(k), valueOf(r, k));
        all[{rec.name(), "k" + std::to_string(k)}] = valueOf(r, k);
      }
    }
    EXPECT_TRUE(store.flushAll());
    return all;
  }

  // The values a lookup of their own key still reads from the file as it is.
  static Values lookupReadable(const std::string& path, const Values& all) {
    Values out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* s = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT value FROM record_values WHERE record = ?1 AND key = ?2", -1, &s,
                             nullptr) == SQLITE_OK) {
        for (const auto& [key, text] : all) {
          sqlite3_reset(s);
          sqlite3_bind_text(s, 1, key.first.c_str(), -1, SQLITE_TRANSIENT);
          sqlite3_bind_text(s, 2, key.second.c_str(), -1, SQLITE_TRANSIENT);
          if (sqlite3_step(s) == SQLITE_ROW) out[key] = text;
        }
      }
      sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
  }

  // The values of `all` the store reads back as they were saved.
  static Values readBack(RecordStore& store, const Values& all) {
    Values out;
    for (const auto& [key, text] : all)
      if (store.record(key.first).getText(key.second) == text) out[key] = text;
    return out;
  }

  // How many of `wanted` are missing from `back` (every value read back is
  // one of those saved, as readBack only keeps equal ones).
  static std::size_t missing(const Values& back, const Values& wanted) {
    std::size_t n = 0;
    for (const auto& [key, text] : wanted) n += !back.count(key);
    return n;
  }

  // Overwrites bytes [from, to) of page `page` (from 1) of the file.
  void damagePage(int page, std::size_t from, std::size_t to) const {
    std::string bytes = readFile(m_db);
    const std::size_t at = static_cast<std::size_t>(page - 1) * 4096;
    ASSERT_LE(at + to, bytes.size());
    for (std::size_t i = at + from; i < at + to; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A ^ (i & 0x3f));
    writeFile(m_db, bytes);
  }
  [[nodiscard]] int pages() const { return static_cast<int>(fs::file_size(m_db) / 4096); }

  std::unique_ptr<TempDir> m_outside;
};

TEST_F(StorageTest, EveryCaseKeepsWhatReadsAndSavesAgain) {
  struct Case {
    const char* what;
    FaultVfs::Mode fault;
    // Plants the case; returns the values that must read back.
    std::function<Values(const Values& all)> plant;
  };
  const fs::path outside = m_outside->path();
  const std::string victim = (outside / "victim.txt").string();
  const std::vector<Case> cases = {
      {"a bad middle page", FaultVfs::Mode::Normal,
       [&](const Values& all) {
         damagePage(pages() / 2, 3000, 4096);
         Values readable = lookupReadable(m_db, all);
         EXPECT_LT(readable.size(), all.size());
         EXPECT_GT(readable.size(), all.size() * 3 / 4);
         return readable;
       }},
      {"a full disk", FaultVfs::Mode::Full, [](const Values& all) { return all; }},
      {"a read-only folder", FaultVfs::Mode::ReadOnlyFolder, [](const Values& all) { return all; }},
      {"a read-only file", FaultVfs::Mode::ReadOnlyFile, [](const Values& all) { return all; }},
      {"a folder in place of the database", FaultVfs::Mode::Normal,
       [&](const Values&) {
         fs::remove(m_db);
         fs::create_directories(m_dir / "records.db" / "inside");
         return Values{};
       }},
      {"a link loop in place of the database", FaultVfs::Mode::Normal,
       [&](const Values&) {
         fs::remove(m_db);
         fs::create_symlink("records.db", m_db);
         return Values{};
       }},
      {"a link to a database outside", FaultVfs::Mode::Normal,
       [&](const Values& all) {
         fs::rename(m_db, outside / "victim.db");
         fs::create_symlink(outside / "victim.db", m_db);
         return all;  // read through the link, never written through it
       }},
      {"a folder in place of the -wal", FaultVfs::Mode::Normal,
       [&](const Values& all) {
         fs::create_directories(m_db + "-wal");
         return all;
       }},
      {"a link as the -wal", FaultVfs::Mode::Normal,
       [&](const Values& all) {
         fs::create_symlink(victim, m_db + "-wal");
         return all;
       }},
      {"a link as the -shm", FaultVfs::Mode::Normal,
       [&](const Values& all) {
         fs::create_symlink(victim, m_db + "-shm");
         return all;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FaultVfs::set(FaultVfs::Mode::Normal);
    for (const auto& f : filesStarting("records.db")) fs::remove_all(m_dir / f);
    for (const auto& e : fs::directory_iterator(outside)) fs::remove_all(e.path());
    writeFile(victim, "a file of someone else");
    const Values all = makeFixture(m_db);
    const Values expected = c.plant(all);
    const auto outsideBefore = snapshot(outside);
    m_log.clear();
    {
      FaultVfs::set(c.fault);
      RecordStore store(m_db);
      const Values back = readBack(store, all);
      EXPECT_EQ(missing(back, expected), 0U) << back.size() << " of " << expected.size() << " read back";
      Record& r = store.record("game1");
      r.set("won", 1);
      const bool canWrite = c.fault == FaultVfs::Mode::Normal;
      EXPECT_EQ(r.flush(), canWrite);
      EXPECT_EQ(r.getNumber("won", 0), 1);  // kept in memory either way
      if (!canWrite) {
        EXPECT_GE(m_log.count({"cannot write", "read only"}), 1) << c.what;
        // Room again (or write permission): the next save takes the earlier one along.
        FaultVfs::set(FaultVfs::Mode::Normal);
        Record& other = store.record("game2");
        other.set("won", 2);
        EXPECT_TRUE(other.flush());
        EXPECT_EQ(m_log.count({"can be written again"}), 1);
      }
      EXPECT_TRUE(store.persistent());
    }
    // A new start reads the saved values and what was won meanwhile.
    RecordStore again(m_db);
    EXPECT_TRUE(again.persistent());
    EXPECT_EQ(missing(readBack(again, all), expected), 0U);
    EXPECT_EQ(again.record("game1").getNumber("won", 0), 1);
    if (c.fault != FaultVfs::Mode::Normal) EXPECT_EQ(again.record("game2").getNumber("won", 0), 2);
    EXPECT_EQ(snapshot(outside), outsideBefore);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m_db)));
  }
}

// The same refusals from the kernel itself, in a child process: a folder
// and file without write permission (the child gives up root first, as
// root ignores permissions), and a full disk as a file size limit (no file
// can grow, as on a disk with no room left).
TEST_F(StorageTest, RefusalsOfTheKernelShowTheSavedRecords) {
  enum class Refusal { ReadOnlyFolder, FileSizeLimit };
  for (const Refusal refusal : {Refusal::ReadOnlyFolder, Refusal::FileSizeLimit}) {
    SCOPED_TRACE(refusal == Refusal::ReadOnlyFolder ? "read-only folder" : "file size limit");
    for (const auto& f : filesStarting("records.db")) fs::remove_all(m_dir / f);
    const Values all = makeFixture(m_db);
    const std::string before = readFile(m_db);
    if (refusal == Refusal::ReadOnlyFolder) {
      fs::permissions(m_db, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    }
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      rt::setLogToStderr(false);
      if (refusal == Refusal::ReadOnlyFolder && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(10);
      rlimit limit{};
      if (refusal == Refusal::FileSizeLimit) {
        ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit full{0, limit.rlim_max};
        if (::setrlimit(RLIMIT_FSIZE, &full) != 0) ::_exit(11);
      }
      int code = 0;
      {
        RecordStore store(m_db);
        if (missing(readBack(store, all), all) != 0) code |= 1;
        Record& r = store.record("game1");
        r.set("won", 1);
        if (r.flush()) code |= 2;
        if (refusal == Refusal::FileSizeLimit) {
          ::setrlimit(RLIMIT_FSIZE, &limit);  // room again
          store.record("game2").set("won", 2);
          if (!store.record("game2").flush()) code |= 4;
        }
      }
      ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(m_db, fs::perms::owner_write, fs::perm_options::add);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: values missing, 2: a save said it worked, 4: no save after the limit";
    RecordStore again(m_db);
    EXPECT_EQ(missing(readBack(again, all), all), 0U);
    if (refusal == Refusal::ReadOnlyFolder) {
      EXPECT_EQ(readFile(m_db), before);
    } else {
      EXPECT_EQ(again.record("game1").getNumber("won", 0), 1);
      EXPECT_EQ(again.record("game2").getNumber("won", 0), 2);
    }
  }
}

TEST_F(StorageTest, TheSalvageBringsBackNothingThatWasRemoved) {
  Values all = makeFixture(m_db);
  {
    // A Reset of some games and one key dropped from others, before the damage.
    RecordStore store(m_db);
    for (int r = 0; r < kRecords; r += 3) {
      ASSERT_TRUE(store.record("game" + std::to_string(r)).clear());
      for (int k = 0; k < kKeys; ++k) all.erase({"game" + std::to_string(r), "k" + std::to_string(k)});
    }
    for (int r = 1; r < kRecords; r += 3) {
      Record& rec = store.record("game" + std::to_string(r));
      rec.remove("k0");
      ASSERT_TRUE(rec.flush());
      all.erase({rec.name(), "k0"});
    }
  }
  // A damaged page that held some of the values still saved (pages freed
  // by the Reset may come first).
  const std::string intact = readFile(m_db);
  Values expected = all;
  for (int page = pages() / 2; page <= pages() && expected.size() == all.size(); ++page) {
    writeFile(m_db, intact);
    damagePage(page, 3000, 4096);
    expected = lookupReadable(m_db, all);
  }
  m_log.clear();
  RecordStore store(m_db);
  EXPECT_EQ(m_log.count({"not a usable database", "moved it to"}), 1);
  EXPECT_LT(expected.size(), all.size());
  EXPECT_EQ(missing(readBack(store, all), expected), 0U);
  for (int r = 0; r < kRecords; ++r) {
    const Record& rec = store.record("game" + std::to_string(r));
    if (r % 3 == 0) EXPECT_TRUE(rec.data().empty()) << rec.name() << " came back after its Reset";
    if (r % 3 == 1) EXPECT_FALSE(rec.has("k0")) << rec.name();
  }
}

TEST_F(StorageTest, ADatabaseLockedAtStartIsWaitedFor) {
  const Values all = makeFixture(m_db);
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // Another program holds the file locked for longer than one busy wait.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    sqlite3* db = nullptr;
    if (sqlite3_open(m_db.c_str(), &db) != SQLITE_OK) ::_exit(3);
    if (sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; CREATE TABLE other(x)", nullptr, nullptr,
                     nullptr) != SQLITE_OK)
      ::_exit(4);
    const char ready = 1;
    if (::write(fds[1], &ready, 1) != 1) ::_exit(5);
    ::usleep(2600 * 1000);
    ::_exit(0);  // the lock goes with the process
  }
  ::close(fds[1]);
  char ready = 0;
  ASSERT_EQ(::read(fds[0], &ready, 1), 1);
  ::close(fds[0]);
  {
    RecordStore store(m_db);
    EXPECT_TRUE(store.persistent());
    EXPECT_GE(m_log.count({"is busy", "trying again"}), 1);
    EXPECT_EQ(missing(readBack(store, all), all), 0U);
    Record& r = store.record("game1");
    r.set("won", 1);
    EXPECT_TRUE(r.flush());
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  RecordStore again(m_db);
  EXPECT_EQ(again.record("game1").getNumber("won", 0), 1);
}

// A session's commits that are only in the -wal when the file is damaged
// are moved aside with it and salvaged; a kill at any write of the move and
// salvage loses no value that still read, and leaves no file behind.
class DamagedSessionTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    m_all = makeFixture(m_db);
    // A session killed before a clean end: its commits stay in the -wal.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      RecordStore store(m_db);
      Record& r = store.record("session");
      for (int i = 0; i < 20; ++i) {
        r.set("s" + std::to_string(i), "won in the session " + std::to_string(i));
        if (!r.flush()) ::_exit(3);
      }
      ::_exit(0);  // no close: no checkpoint
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int i = 0; i < 20; ++i)
      m_all[{"session", "s" + std::to_string(i)}] = "won in the session " + std::to_string(i);
    ASSERT_GT(fs::file_size(m_db + "-wal"), 0U);
    damagePage(pages() / 2, 0, 4096);
    m_expected = lookupReadable(m_db, m_all);
    ASSERT_LT(m_expected.size(), m_all.size());
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(m_expected.count({"session", "s" + std::to_string(i)}));
    m_wal = readFile(m_db + "-wal");
    m_main = readFile(m_db);
  }

  void restore() const {
    for (const auto& f : filesStarting("records.db")) fs::remove_all(m_dir / f);
    writeFile(m_db, m_main);
    writeFile(m_db + "-wal", m_wal);
  }

  Values m_all, m_expected;
  std::string m_main, m_wal;
};

TEST_F(DamagedSessionTest, TheSessionIsMovedAsideWithTheFileAndSalvaged) {
  {
    RecordStore store(m_db);
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(missing(readBack(store, m_all), m_expected), 0U);
  }
  // The -wal went with the file, byte for byte; nothing else is left beside it.
  std::vector<std::string> aside = filesStarting("records.db.corrupt-");
  std::sort(aside.begin(), aside.end());
  ASSERT_EQ(aside.size(), 3U);
  EXPECT_EQ(readFile(m_dir / aside[0]), m_main);
  EXPECT_EQ(aside[2], aside[0] + "-wal");
  EXPECT_EQ(readFile(m_dir / aside[2]), m_wal);
  for (const auto& f : filesStarting("records.db"))
    EXPECT_TRUE(f == "records.db" || f.rfind("records.db.corrupt-", 0) == 0) << f;
}

TEST_F(DamagedSessionTest, AKillAtEachWriteOfTheSalvageLosesNothing) {
  int kills = 0;
  for (long n = 1;; ++n) {
    SCOPED_TRACE("killed at write " + std::to_string(n));
    ASSERT_LT(n, 2000) << "the salvage never finished";
    restore();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      rt::setLogToStderr(false);
      FaultVfs::killAtWrite(n);
      { RecordStore store(m_db); }
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    const bool killed = WEXITSTATUS(status) == FaultVfs::kKilledStatus;
    ASSERT_TRUE(killed || WEXITSTATUS(status) == 0) << WEXITSTATUS(status);
    kills += killed;
    // The next start finishes what the killed one began.
    RecordStore store(m_db);
    ASSERT_TRUE(store.persistent());
    ASSERT_EQ(missing(readBack(store, m_all), m_expected), 0U);
    if (!killed) break;
  }
  EXPECT_GT(kills, 20);
  RecordProperty("kills", kills);
}

}  // namespace
