// The app itself, driven by a script: the settings button's gate and the
// settings page behind it, and the title's rating button.
#include <gtest/gtest.h>

#include "support/AppRun.h"
#include "support/TempDir.h"

namespace {

// From the start through the first-run hand to the category screen.
const char* kToCategories =
    "wait 30000\n"
    "tap //logo\nwait 2000\n"
    "tap //cat_BASIC\nwait 2000\n"
    "tap //iconBack\nwait 1000\n";

TEST(SideScreensDriver, TheSettingsButtonsGateLetsOnlyAGrownUpThrough) {
  cgtest::TempDir dir;
  const std::string script = std::string(kToCategories) +
                             "tap //settingBtn\nwait 1000\n"
                             // 2012: too young; 0198: a leading zero; then 1980.
                             "tap //numberPanel/two\ntap //numberPanel/zero\ntap //numberPanel/one\ntap //numberPanel/two\n"
                             "wait 500\n"
                             "tap //numberPanel/zero\ntap //numberPanel/one\ntap //numberPanel/nine\ntap //numberPanel/eight\n"
                             "wait 500\ntree root\n"
                             "tap //numberPanel/one\ntap //numberPanel/nine\ntap //numberPanel/eight\ntap //numberPanel/zero\n"
                             "wait 1500\ntree root\nevents\n";
  // The fixed date decides the outcome: in 2026 a birth year of 2012 gives 14 and 1980 gives 46.
  const cgtest::AppRun r = cgtest::runApp(script, "--date 2026-06-15", dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  // The script prints the root's tree twice into one output. rfind finds the later print, and a
  // search back from just before it finds the earlier one. With a single print, first is npos and
  // the assertion ends the test before the offsets are used.
  const size_t second = r.out.rfind("root class=DoccumentClass");
  const size_t first = r.out.rfind("root class=DoccumentClass", second - 1);
  ASSERT_NE(first, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("frame=1/9", first), std::string::npos) << "still home after two wrong years";
  // Without this bound a frame=1/9 in the later tree could satisfy the line above.
  EXPECT_LT(r.out.find("frame=1/9", first), second);
  // The match must begin at second itself, so frame 4/9 is the root's own and not a child's.
  EXPECT_EQ(r.out.find("root class=DoccumentClass frame=4/9", second), second) << r.out.substr(second, 200);
  EXPECT_NE(r.out.find("Setting_Btn_Click"), std::string::npos);
}

TEST(SideScreensDriver, TheTitlesRatingButtonOpensTheDialogAndRatingOpensTheStoreOnce) {
  cgtest::TempDir dir;
  const cgtest::AppRun r = cgtest::runApp(
      "wait 30000\ntap //ratingBtn\nwait 1000\ntap //rating\nwait 300\nrecord ratingDone\n", "", dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"isRatingDone\":true"), std::string::npos) << r.out;
  const std::string open = "device: open https://store.example/store/apps/details";
  const size_t at = r.err.find(open) != std::string::npos ? r.err.find(open) : r.out.find(open);
  ASSERT_NE(at, std::string::npos) << "the store page";
  // Picks the stream by the same test as at, because at is an offset into that one text only.
  const std::string& log = r.err.find(open) != std::string::npos ? r.err : r.out;
  // Starting one past the first match leaves that match out, so npos means there was no second
  // opening.
  EXPECT_EQ(log.find(open, at + 1), std::string::npos) << "opened once";
}

}  // namespace
