// The teeth game inside the app: each of its four tiles launches it on its
// band's selection screen and the home button brings the child back; in the
// Sequences band level 1 is played to the end: the run, the feeding reward
// (the monster fed through the pointer) and the selection screen with level
// 2 open. The app binary runs headless with a script for its driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

#include "pl_app.h"

namespace {

namespace fs = std::filesystem;

// A slow swipe to the left: the category's row scrolled on to later tiles.
const std::string kSwipe =
    "press 1100 400\nwait 40\nmove 900 400\nwait 40\nmove 700 400\nwait 40\nmove 500 400\nwait 40\n"
    "move 300 400\nwait 40\nrelease 300 400\nwait 1500\n";

// The swipes that bring the teeth tile of a category into view.
std::string scrollTo(const std::string& code) {
  const int swipes = code == "SEQ" ? 3 : code == "DEB" ? 0 : 1;
  std::string out;
  for (int i = 0; i < swipes; ++i) out += kSwipe;
  return out;
}

// Level 1 won: a step right onto the plaqued tooth and a brush stroke.
std::string winLevel1(const std::string& shots) {
  return "tap //lvl1\n"
         "wait 3000\n"
         "tap //inputPanel/right1\n"
         "tap //inputPanel/plaqueBtn\n"
         "tap //btnStart\n"
         "wait 1900\n"
         "shot " + shots + "_run.png\n"
         "wait 10000\n"
         "shot " + shots + "_reward.png\n";
}

TEST(VeraruzUderozuInTheApp, EachTileLaunchesItsBandAndALevelIsWonAndFed) {
  const fs::path dir = pltest::tmpDir("vu-look");
  const std::string prefix = pltest::shotPrefix("vu_seq");

  // Which four vegetables the seeded run offers: read from the stage's tree.
  fs::remove_all(dir);
  const cgtest::AppRun look =
      cgtest::runApp(pltest::toTiles("SEQ") + scrollTo("SEQ") + "tap //VeraruzUderozu_SEQ\nwait 2500\n" + winLevel1(prefix) + "tree\n",
                     "--size 1280x720 --seed 3", dir);
  ASSERT_EQ(look.status, 0) << look.err << look.out;
  std::smatch offered;
  ASSERT_TRUE(std::regex_search(look.out, offered, std::regex(R"((veg[A-Za-z]+) class=Vu[A-Za-z]+ frame=1/1 label=- visible=true)")))
      << look.out;
  const std::string veg = offered[1];

  pltest::launchEachTile(
      "VeraruzUderozu", {"SEQ", "FNC", "LOOP", "DEB"}, "",
      [&](const std::string& code, const std::string&) {
        return code == "SEQ" ? winLevel1(prefix) + "drag //" + veg + " 640 440\nwait 6000\nshot " + prefix +
                                   "_result.png\n" + "tree //lvl2\nrecord VeraruzUderozuSEQ\nevents\n"
                             : std::string();
      },
      [&](const std::string& code, const std::string&, const cgtest::AppRun& r) {
        if (code != "SEQ") return;
        EXPECT_NE(r.out.find(R"("event":"VeraruzUderozu SEQ","params":{"Action":"Level Completed 1"})"),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find("lvl2 class=PlLevelButton frame=1/2"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(R"("unlockedLevels":2)"), std::string::npos) << r.out;
        for (const char* shot : {"_run.png", "_reward.png", "_result.png"}) EXPECT_TRUE(fs::exists(prefix + shot));
      },
      scrollTo);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
