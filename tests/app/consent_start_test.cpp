#include <gtest/gtest.h>

#include "support/AppRun.h"
#include "support/TempDir.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A first start with adverts allowed: the consent form shows, the child's
// parent accepts it, the choice is stored and start-up reaches the title.
TEST(ConsentStart, AcceptingTheFormReachesTheTitle) {
  const cgtest::TempDir dir;
  const cgtest::AppRun r = cgtest::runApp("wait 12000\n"
                                          "tree //consentForm\n"
                                          "tap //consentForm/consentBtn\n"
                                          "wait 8000\n"
                                          "record UMPStatus\n"
                                          "tree //logo\n",
                                          "--set 'remoteConfig.values.show_ads=\"true\"'", dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string& o = r.out;
  EXPECT_EQ(o.find("consentForm"), 0u) << "the consent form is on screen first:\n" << o;
  EXPECT_NE(o.find("{\"status\":true}\n"), std::string::npos) << o;
  EXPECT_NE(o.find("logo class=entrylogo"), std::string::npos) << "the title screen follows:\n" << o;
}

}  // namespace
