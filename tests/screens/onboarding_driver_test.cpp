// The app itself on its first and later starts: the questionnaire, its two
// skips and what the next start shows.
#include <gtest/gtest.h>

#include "support/AppRun.h"
#include "support/TempDir.h"

namespace {

// From the start to the questionnaire's last page, answering as a parent would.
const char* kToLastPage =
    "wait 30000\n"
    "tap //pages/btn\nwait 200\n"
    "tap //pages/gamebtn2\ntap //pages/btn\nwait 200\n"
    "tap //pages/btnYes\ntap //pages/btnNo\ntap //pages/btnYes\ntap //pages/btnYes\ntap //pages/btnNo\nwait 200\n"
    "tap //pages/chkBox3\ntap //pages/btn\nwait 7100\n";

bool has(const std::string& out, const std::string& what) { return out.find(what) != std::string::npos; }

TEST(OnBoardingDriver, TheTopSkipLeadsToTheTitleAndTheQuestionnaireComesBackNextTime) {
  cgtest::TempDir dir;
  const std::string script =
      "wait 30000\ntree //pages\n"
      // Back opens the exit question over the page; "no" closes it and the questionnaire is still there.
      "key back\nwait 500\ntree //exitPopup\ntap //exitPopup/no\nwait 500\n"
      "tap //onBoardingSkip\nwait 2000\ntree //logo\nrecord onBoarding\n";
  cgtest::AppRun r = cgtest::runFirstStart(script, "", dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "pages class=OBPages frame=1/11 label=firstPage")) << r.out.substr(0, 400);
  EXPECT_TRUE(has(r.out, "exitPopup class=exitPopup"));
  EXPECT_TRUE(has(r.out, "logo class=entrylogo")) << "the title after the top skip";
  EXPECT_FALSE(has(r.out, "FirstTime"));

  r = cgtest::runFirstStart("wait 30000\ntree //pages\n", "", dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "label=firstPage")) << "again at the next start";
}

TEST(OnBoardingDriver, ReachingTheLastPageCountsAsDoneAndItsSkipLeadsToTheTitle) {
  cgtest::TempDir dir;
  const std::string script = std::string(kToLastPage) + "tree //pages\nrecord onBoarding\n" +
                             "tap //pages/skip\nwait 2000\ntree //logo\n";
  cgtest::AppRun r = cgtest::runFirstStart(script, "", dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "label=LastPage")) << r.out.substr(0, 600);
  EXPECT_TRUE(has(r.out, "{\"FirstTime\":true}"));
  EXPECT_TRUE(has(r.out, "logo class=entrylogo"));

  // The next start goes straight on: no questionnaire.
  r = cgtest::runFirstStart("wait 30000\ntree //logo\n", "", dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "logo class=entrylogo"));
  EXPECT_FALSE(has(r.out + r.err, "OBPages"));
}

TEST(OnBoardingDriver, InSpanishThePagesShowTheirSpanishFaces) {
  cgtest::TempDir dir;
  const cgtest::AppRun r =
      cgtest::runFirstStart(std::string(kToLastPage) + "tree //pages\n", "--lang es-ES --locale es-ES", dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "label=LastPage"));
  EXPECT_TRUE(has(r.out, "pp class=OBPrivacy frame=2/2"));
  EXPECT_TRUE(has(r.out, "text=\"Estos juegos incluyen"));
}

}  // namespace
