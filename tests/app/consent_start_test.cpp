#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A first start with adverts allowed: the consent form shows, the child's
// parent accepts it, the choice is stored and start-up reaches the title.
TEST(ConsentStart, AcceptingTheFormReachesTheTitle) {
  const fs::path dir = fs::temp_directory_path() / ("cg-consent-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << "wait 12000\n"
                                       "tree //consentForm\n"
                                       "tap //consentForm/consentBtn\n"
                                       "wait 8000\n"
                                       "record UMPStatus\n"
                                       "tree //logo\n";
  const std::string cmd = std::string(CG_TEST_BINARY_DIR) + "/coding-games --headless --storage " +
                          (dir / "storage").string() + " --set 'remoteConfig.values.show_ads=\"true\"' --script " +
                          (dir / "script.txt").string() + " >" + (dir / "out.txt").string() + " 2>" +
                          (dir / "err.txt").string();
  const int raw = std::system(cmd.c_str());
  std::stringstream out, err;
  out << std::ifstream(dir / "out.txt").rdbuf();
  err << std::ifstream(dir / "err.txt").rdbuf();
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << err.str();
  const std::string o = out.str();
  EXPECT_EQ(o.find("consentForm"), 0u) << "the consent form is on screen first:\n" << o;
  EXPECT_NE(o.find("{\"status\":true}\n"), std::string::npos) << o;
  EXPECT_NE(o.find("logo class=entrylogo"), std::string::npos) << "the title screen follows:\n" << o;
  fs::remove_all(dir);
}

}  // namespace
