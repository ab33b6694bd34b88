/*
 * Runs the built app with a script, extra arguments and a storage folder, and judges it from
 * outside by its exit status, its printed output and its error text. Runs given the same folder
 * share the records saved there, which is how a restart is tested. Scripts that need the title
 * screen begin with the long wait, since a tap sent earlier would find no logo.
 */
#include <gtest/gtest.h>

#include "support/AppRun.h"
#include "support/TempDir.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

using cgtest::AppRun;
using cgtest::runApp;


// The start (catalogue, brand splash, intro video) takes about twelve
// seconds of the virtual clock; the title screen is up after this wait.
const std::string kToTitle = "wait 14000\n";

// One pass from the title into a category. The waits after the taps give the next screen time to
// appear before the script looks for its objects.
TEST(EndToEnd, ScriptDrivesTheAppHeadless) {
  const cgtest::TempDir dir("script");
  const std::string shot = (dir / "selection.png").string();
  const AppRun r = runApp(kToTitle +
                              "tree //logo\n"
                              "tap //logo\n"
                              "wait 600\n"
                              "tap //cat_BASIC\n"
                              "wait 1000\n"
                              "record tut_sharedObj\n"
                              "events\n"
                              "events\n"
                              "drag //_iconContent 200 500\n"
                              "deactivate\nactivate\n"
                              "shot " + shot + "\n",
                          "--size 1280x720 --seed 7", dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("logo class=entrylogo frame="), std::string::npos) << r.out;
  // Opening the first category ends the first-run hand for good.
  EXPECT_NE(r.out.find("{\"tutObj\":true}\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(R"({"service":"usage","event":"App Started ","params":{}})"), std::string::npos) << r.out;
  // The second `events` prints nothing new.
  const std::string ev =
      R"({"service":"analytics","event":"Category_Opened_Subscribed","params":{"category_name_subscriped":"cat_BASIC"}})";
  EXPECT_NE(r.out.find(ev), std::string::npos) << r.out;
  // The first and last places found are the same, so the event was printed once although the
  // script asks for events twice.
  EXPECT_EQ(r.out.find(ev), r.out.rfind(ev));
  EXPECT_TRUE(fs::exists(shot));
  // A size check only: it catches an empty or barely started file, not a wrong picture.
  EXPECT_GT(fs::file_size(shot), 1000u);
}

// Three runs on one folder, in an order that matters: the first shows that the record starts
// empty, the second opens a category and so sets it, and the third is a new start that must read
// it back from storage.
TEST(EndToEnd, RecordsSurviveARestart) {
  const cgtest::TempDir dir("restart");
  ASSERT_EQ(runApp("record tut_sharedObj\n", "", dir.path()).out, "{}\n");
  ASSERT_EQ(runApp(kToTitle + "tap //logo\nwait 600\ntap //cat_BASIC\nwait 500\n", "", dir.path()).status, 0);
  const AppRun r = runApp("record tut_sharedObj\nrecord rateshared\n", "", dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\"tutObj\":true}\n{\"rating\":false}\n");
}

TEST(EndToEnd, OnAnyMachineTheBackKeyAsksBeforeLeavingUnlessTheCpuIsNoPhones) {
  const std::string script = kToTitle + "key back\nwait 100\ntree //exitPopup\n";
  struct Case {
    const char* args;
    bool asks;
  };
  // The first three rows show that neither the machine's own CPU nor the spelling of the locale
  // matters.
  for (const Case& c : {Case{"", true}, Case{"--locale en_US", true}, Case{"--locale en-US", true},
                        Case{"--cpu x86_64", false}}) {
    const cgtest::TempDir dir("back");
    const AppRun r = runApp(script, c.args, dir.path());
    if (c.asks) {
      ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
      EXPECT_NE(r.out.find("exitPopup class=exitPopup"), std::string::npos) << c.args << ": " << r.out;
    } else {
      // Here the failure is the expected result: tree finds no pop-up, which ends the script with
      // status 2.
      EXPECT_EQ(r.status, 2) << c.args << ": the pop-up should not be there";
      EXPECT_NE(r.err.find("no such object: //exitPopup"), std::string::npos) << c.args << ": " << r.err;
    }
  }
}

TEST(EndToEnd, ScriptErrorsExitNonZeroWithTheLine) {
  const cgtest::TempDir dir("errors");
  AppRun r = runApp("wait 100\nwobble\n", "", dir.path());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("script error at line 2: unknown command: wobble"), std::string::npos) << r.err;
  // The long wait comes first so that the failure is about the name and not about a screen that
  // isn't up yet.
  r = runApp(kToTitle + "tap nothing\n", "", dir.path());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("no such object: nothing"), std::string::npos) << r.err;
  // A bad argument gives the same status 2 as a bad script, so only the error text tells them
  // apart.
  r = runApp("wait 1\n", "--size 12", dir.path());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--size takes WxH"), std::string::npos) << r.err;
}

}  // namespace
