// Writes into the storage folder against links planted there, partial
// downloads a run left behind, and logs that must stay bounded.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <map>

#include "Support.h"
#include "support/FileSnapshot.h"
#include "platform/Device.h"
#include "platform/Loaders.h"
#include "platform/Log.h"
#include "services/desktop/EventRecord.h"

namespace {

using cgtest::LoaderTest;
namespace fs = std::filesystem;
using cgtest::snapshot;

// Asks about the path itself and not what it points to: symlink_status does not follow links, so a
// link to a regular file gives false here. A missing file gives false too, without an exception.
bool isPlainFile(const fs::path& p) { return fs::is_regular_file(fs::symlink_status(p)); }

// Each case starts from two fresh folders, plants its links, takes a snapshot of the outside
// folder, does the write and compares. The snapshot is what proves that nothing was written
// through a link; the result of the write is checked on its own.
TEST_F(LoaderTest, NoPlantedLinkMakesAWriteLandOutsideStorage) {
  const fs::path outside = m_root / "outside";
  const fs::path storage = storageDir();
  struct Case {
    const char* what;
    // Runs after both folders have been made again, so it may count on an empty storage folder.
    // The lambdas hold the two local paths by reference and must not outlive this test.
    std::function<void()> plant;
    std::function<bool()> write;  // true when the write must succeed
    const char* plainFile;        // the file that must be a plain file in storage afterwards, if any
  };
  // A link standing for a folder must make the write fail, which is why those cases return the
  // negated result. A link standing for the file itself must not: the write succeeds and leaves a
  // plain file in the link's place.
  const std::vector<Case> cases = {
      {"a folder link", [&] { fs::create_directory_symlink(outside, storage / "DynamicMoreApps"); },
       [] { return !rt::storage::writeFile("DynamicMoreApps", "DynamicMoreApps.xml", "<list/>"); }, nullptr},
      {"a link deeper in the folder path",
       [&] {
         // Downloads is a real folder and only Art below it is a link, so looking at the first
         // part of the path alone would not be enough.
         fs::create_directories(storage / "Downloads");
         fs::create_directory_symlink(outside, storage / "Downloads" / "Art");
       },
       [] { return !rt::storage::writeFile("Downloads/Art", "icon.png", "png"); }, nullptr},
      {"a link in the file's place", [&] { fs::create_symlink(outside / "victim.txt", storage / "list.xml"); },
       [] { return rt::storage::writeFile("", "list.xml", "<list/>"); }, "list.xml"},
      {"links at the old temporary names",
       [&] {
         // Ten names, list.xml.part0 to list.xml.part9. Opening one of them for writing would cut
         // the victim file short. They have no dash after "part", so the search for leftovers at
         // the end does not trip over them.
         for (int i = 0; i < 10; ++i)
           fs::create_symlink(outside / "victim.txt", storage / ("list.xml.part" + std::to_string(i)));
       },
       [] { return rt::storage::writeFile("", "list.xml", "<list/>"); }, "list.xml"},
      {"a download into a folder link", [&] { fs::create_directory_symlink(outside, storage / "Icons"); },
       [] {
         // A refusal has to be complete: no file object, and a reason in the error string.
         std::string error;
         return !rt::storage::NewFile::create("Icons", "a.png", error) && !error.empty();
       },
       nullptr},
      {"a link as the debug log", [&] { fs::create_symlink(outside / "victim.txt", storage / "debug.log"); },
       [] {
         // The result is kept first and returned last, because a line has to be logged in between
         // for the link to be put to the test.
         const bool ok = rt::startDebugLog();
         rt::log("a line for the debug log");
         rt::setLogFile("");
         return ok;
       },
       "debug.log"},
      {"a link as the analytics log",
       [&] { fs::create_symlink(outside / "victim.txt", storage / services::desktop::kEventLogFile); },
       [] {
         // The result here is a constant, so this case rests on the snapshot and on the plain file
         // check.
         services::desktop::recordEvent("test", "Level_Won", {{"level", "3"}});
         return true;
       },
       services::desktop::kEventLogFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // remove_all deletes a link and not its target, so the links of the case before go away
    // without reaching into the outside folder.
    fs::remove_all(storage);
    fs::remove_all(outside);
    fs::create_directories(storage);
    fs::create_directories(outside);
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the snapshot reads it.
    std::ofstream(outside / "victim.txt") << "someone else's file";
    c.plant();
    const auto before = snapshot(outside);
    EXPECT_TRUE(c.write());
    EXPECT_EQ(snapshot(outside), before);
    if (c.plainFile) EXPECT_TRUE(isPlainFile(storage / c.plainFile)) << c.plainFile;
    // No temporary file is left beside it.
    for (const auto& e : fs::recursive_directory_iterator(storage))
      EXPECT_EQ(e.path().filename().string().find(".part-"), std::string::npos) << e.path();
  }
}

// Partial and finished files with similar names lie side by side, and only the suffix may decide
// which ones go.
TEST_F(LoaderTest, PartialDownloadsAreRemovedAtStart) {
  const fs::path dir = storageDir() / "DynamicMoreApps";
  fs::create_directories(dir);
  // Both suffix forms must be recognised: ".part" followed by digits, and ".part-" followed by hex
  // digits.
  const std::vector<std::string> partial = {"icon1.png.part3", "icon2.png.part-0123456789abcdef",
                                            "DynamicMoreApps.xml.part12"};
  // Near misses that must survive: "part" in the middle of a name, and a dash followed by an "x",
  // which is no hex digit.
  const std::vector<std::string> kept = {"icon1.png", "a.part.png", "notes.part-x", "DynamicMoreApps.xml"};
  for (const auto& n : partial) std::ofstream(dir / n) << "half";
  for (const auto& n : kept) std::ofstream(dir / n) << "whole";
  // This one lies in the storage folder itself, so the clean-up has to cover the top level as well
  // as the folders below it.
  std::ofstream(storageDir() / "top.txt.part0") << "half";
  rt::storage::removePartials();
  for (const auto& n : partial) EXPECT_FALSE(fs::exists(dir / n)) << n;
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(dir / n)) << n;
  EXPECT_FALSE(fs::exists(storageDir() / "top.txt.part0"));
  // Three partial files in the folder and one at the top make 4, reported in a single log line.
  EXPECT_EQ(m_log.count({"removed 4 partial downloads"}), 1);
}

TEST_F(LoaderTest, LogsStayBounded) {
  // 99 characters and a line end make 100 bytes, so the bound of 1000 used below equals ten such
  // lines.
  const std::string line(99, 'x');
  // The debug log: past its bound it becomes debug.old.log.
  const fs::path debug = storageDir() / "debug.log";
  ASSERT_TRUE(rt::setLogFile(debug.string(), 1000));
  for (int i = 0; i < 100; ++i) rt::log(line);
  rt::setLogFile("");
  EXPECT_LE(fs::file_size(debug), 1000U);
  // The old log is at least as large as the bound and at most one 100 byte line larger, which
  // shows that it is moved only once it is full and not before.
  EXPECT_GE(fs::file_size(storageDir() / "debug.old.log"), 1000U);
  EXPECT_LE(fs::file_size(storageDir() / "debug.old.log"), 1100U);
  // Any appended log the same way.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(rt::storage::appendLine("events.log", "events.old.log", line, 1000));
  EXPECT_LE(fs::file_size(storageDir() / "events.log"), 1000U);
  EXPECT_LE(fs::file_size(storageDir() / "events.old.log"), 1100U);
  // A remainder would mean that a line was cut or split between the two files.
  EXPECT_EQ(fs::file_size(storageDir() / "events.log") % 100, 0U);  // whole lines
}

}  // namespace
