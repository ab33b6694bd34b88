// The music loop toy and the tutorial videos launched from their tiles in
// the app, and left by their end, the home button or the back key.
#include <gtest/gtest.h>

#include "support/AppRun.h"
#include "support/TempDir.h"

namespace {

// Steps shared by both scripts. The text ends with a line break, so a test can append its own
// commands directly.
const char* kToCategories =
    "wait 30000\n"
    "tap //logo\nwait 2000\n"
    "tap //cat_BASIC\nwait 2000\n"
    "tap //iconBack\nwait 1000\n";

// Two long swipes bring the last tiles of the Sequences row on screen.
const char* kSwipeLeft =
    "press 1200 420\nmove 900 420\nmove 600 420\nmove 300 420\nmove 100 420\nrelease 100 420\nwait 1500\n";

bool has(const std::string& out, const std::string& what) { return out.find(what) != std::string::npos; }

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
size_t countOf(const std::string& out, const std::string& what) {
  size_t n = 0;
  for (size_t at = out.find(what); at != std::string::npos; at = out.find(what, at + 1)) ++n;
  return n;
}

TEST(ToyAndVideosDriver, TheToyPlaysBothTracksAndTheBackKeyAndHomeButtonLeaveItCleanly) {
  cgtest::TempDir dir;
  // The back key comes first and is answered with "no", which has to leave the toy running for the
  // tap on the home button. The stage is printed once soon after that tap and again 20 seconds
  // later.
  const std::string script = std::string(kToCategories) + "tap //cat_SEQ\nwait 2000\n" + kSwipeLeft + kSwipeLeft +
                             "tap //DivuzUde_SEQ\nwait 3000\n"
                             "drag //inputPanel/btn1 368 668\ndrag //inputPanel/btn3 818 668\n"
                             // The next step reaches the second slot of each track: drums and sitar.
                             "wait 5130\ntree //char1\ntree //char2\n"
                             "key back\nwait 500\ntree //exitPopup\ntap //exitPopup/no\nwait 500\n"
                             "tap //bt\nwait 1500\ntree stage\nwait 20000\ntree stage\n";
  const cgtest::AppRun r = cgtest::runApp(script, "", dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "char1 class=DZCharacter1 frame=2/5 label=btn1")) << r.out.substr(0, 2000);
  EXPECT_TRUE(has(r.out, "char2 class=DZCharacter2 frame=4/5 label=btn3"));
  EXPECT_TRUE(has(r.out, "exitPopup class=exitPopup"));
  // Only "tree stage" is expected to print this text, so its first match marks the output after
  // the home button. The slice runs to the end and covers both printouts, so the toy must be gone
  // in the first and stay gone in the second.
  const size_t home = r.out.find("stage class=");
  ASSERT_NE(home, std::string::npos);
  EXPECT_FALSE(has(r.out.substr(home), "displayPanel")) << "the toy is gone after the home button";
  EXPECT_TRUE(has(r.out.substr(home), "DivuzUde_SEQ class=")) << "back on the game selection";
}

TEST(ToyAndVideosDriver, AVideoPlaysToItsEndAndReturnsWhileTheHomeButtonLeavesAtOnce) {
  cgtest::TempDir dir;
  // 960 frames at 24 a second last 40 seconds. The waits of 2000 and 39000 ms add up to 41
  // seconds, leaving about one for the return. The second launch is left after a few seconds
  // instead.
  const std::string script = std::string(kToCategories) +
                             "tap //cat_LOOP\nwait 2000\ntap //video_TUT\nwait 2000\ntree //LOOP\n"
                             // 960 frames at 24 a second, and the return.
                             "wait 39000\ntree stage\n"
                             "tap //video_TUT\nwait 3000\nkey back\nwait 500\ntap //exitPopup/no\nwait 300\n"
                             "tap //bt\nwait 1500\ntree stage\nwait 30000\ntree stage\nevents\n";
  const cgtest::AppRun r = cgtest::runApp(script, "", dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "LOOP class=VLoopTutorial frame=")) << r.out.substr(0, 1500);
  const size_t ended = r.out.find("stage class=");
  ASSERT_NE(ended, std::string::npos);
  const std::string afterEnd = r.out.substr(ended);
  EXPECT_TRUE(has(afterEnd, "video_TUT class=")) << "back on the game selection after the end";
  // The script prints the stage three times: after the video's end, after the home button and 30
  // seconds later. Each search starts one character past the previous match, and the text between
  // two matches is one printout.
  const size_t left = r.out.find("stage class=", ended + 1);
  ASSERT_NE(left, std::string::npos);
  const size_t later = r.out.find("stage class=", left + 1);
  ASSERT_NE(later, std::string::npos);
  EXPECT_FALSE(has(r.out.substr(left, later - left), "VLoopTutorial")) << "gone after the home button";
  EXPECT_TRUE(has(r.out.substr(later), "video_TUT class=")) << "no late return after leaving";
  // One event for each launch, whether the video was watched to its end or left early.
  EXPECT_EQ(countOf(r.out, "\"game_name_subscriped\":\"video LOOP\""), 2);
}

}  // namespace
