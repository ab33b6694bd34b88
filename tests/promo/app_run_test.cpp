// The app against the sample more-apps host that tools/promo makes: the
// start-up panel, then the title strip, and their taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/AppRun.h"
#include "support/FileServer.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Serves every file of `folder` under its path.
void serveFolder(cgtest::FileServer& server, const fs::path& folder) {
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::stringstream bytes;
    bytes << std::ifstream(e.path(), std::ios::binary).rdbuf();
    // The path is made relative and written with forward slashes, so a file sample/a/b.png is
    // served as /a/b.png.
    server.put("/" + fs::relative(e.path(), folder).generic_string(), bytes.str());
  }
}

TEST(PromoAppRun, PanelThenStripAgainstTheSampleHost) {
  cgtest::TempDir dir;
  cgtest::FileServer server;
  const fs::path sample = dir.path() / "sample";
  // The server is already running when the sample is made, because the maker needs its address for
  // the base. The files are put on it only afterwards, before the app starts.
  const auto made = cgtest::runCommand("python3 " + std::string(CG_TEST_SOURCE_DIR) +
                                           "/tools/promo/promo_server.py --make " + sample.string() + " --base " +
                                           server.url("/"),
                                       dir.path() / "make");
  ASSERT_EQ(made.status, 0) << made.err;
  serveFolder(server, sample);
  // The script follows the order of the screens: the downloads and the long wait bring up the
  // panel, one of its icons is tapped, then play leads to the title with the strip. The tree
  // command prints the strip's holder, and the six icon names are looked for in that output.
  const std::string script =
      "netwait 8000\n"
      "wait 12000\n"
      "shot " + (dir.path() / "panel.png").string() + "\n"
      "tap //moreAppsHolder/moreAppsIcon2\n"
      "tap //playClickableArea/playFace\n"
      "wait 3000\n"
      "shot " + (dir.path() / "title.png").string() + "\n"
      "tree //dynamicMoreAppsHolder\n"
      "tap //dynamicMoreAppsHolder/moreAppsIcon1\n"
      "tap //dynamicMoreAppsHolder/moreAppsIcon6\n";
  // Both settings point the app at this test's server, as the maker's base did.
  const auto run = cgtest::runApp(script,
                                  "--set promo.moreAppsHost=" + server.url("/") +
                                      " --set promo.moreAppsPrefix=" + server.url("/store/"),
                                  dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::exists(dir.path() / "panel.png"));
  EXPECT_TRUE(fs::exists(dir.path() / "title.png"));
  for (int i = 1; i <= 6; ++i)
    EXPECT_NE(run.out.find("moreAppsIcon" + std::to_string(i)), std::string::npos) << run.out;
  std::stringstream log;
  // In a headless run a link is not really opened but written to the debug log, so the log is what
  // proves that the taps arrived.
  log << std::ifstream(dir.path() / "storage" / "debug.log").rdbuf();
  // The panel's second app, the strip's first app and the strip's page.
  EXPECT_NE(log.str().find("device: open https://store.example/store/apps/details (headless"), std::string::npos)
      << log.str();
  // The text stops before the port, which belongs to this run's server.
  EXPECT_NE(log.str().find("device: open http://127.0.0.1:"), std::string::npos) << log.str();
}

}  // namespace
