// The whole app on a storage folder where links to files and folders
// outside were planted at the names it writes, and where a failed run left
// partial downloads: nothing outside changes, and the partial files go.
#include <gtest/gtest.h>

#include <fstream>

#include "support/AppRun.h"
#include "support/FileSnapshot.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(AppStorage, NoPlantedLinkIsWrittenThroughAndPartialDownloadsGo) {
  const cgtest::TempDir dir;
  const fs::path storage = dir / "storage", outside = dir / "outside";
  cgtest::markReturningUser(storage);
  fs::create_directories(outside / "folder");
  std::ofstream(outside / "victim.txt") << "someone else's file";
  for (const char* name : {"shot.png", "debug.log", "analytics.log", "debug.old.log", "records.db-wal"})
    fs::create_symlink(outside / "victim.txt", storage / name);
  fs::create_directory_symlink(outside / "folder", storage / "DynamicMoreApps");
  fs::create_directories(storage / "MoreApps");
  for (const char* name : {"icon.png.part0", "icon.png.part-00112233aabbccdd"})
    std::ofstream(storage / "MoreApps" / name) << "half a picture";
  const auto before = cgtest::snapshot(outside);

  // Without a script: 30 virtual seconds to the title screen, then shot.png.
  const cgtest::AppRun run = cgtest::runCommand(
      std::string(CG_TEST_BINARY_DIR) + "/coding-games --headless --storage " + storage.string(), dir / "run");
  EXPECT_EQ(run.status, 0) << run.err;

  EXPECT_EQ(cgtest::snapshot(outside), before);
  for (const char* name : {"shot.png", "debug.log"})
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(storage / name))) << name;
  EXPECT_GT(fs::file_size(storage / "shot.png"), 1000U);
  EXPECT_FALSE(fs::exists(storage / "MoreApps" / "icon.png.part0"));
  EXPECT_FALSE(fs::exists(storage / "MoreApps" / "icon.png.part-00112233aabbccdd"));
  // The records still work: the first start's questionnaire is not shown again.
  rt::RecordStore store((storage / "records.db").string());
  EXPECT_TRUE(store.persistent());
  EXPECT_TRUE(store.record("onBoarding").getBool("FirstTime", false));
}

}  // namespace
