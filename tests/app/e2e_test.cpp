#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct AppRun {
  int status = -1;
  std::string out, err;
};

// Runs the app binary with a script and collects what it prints.
AppRun runApp(const std::string& script, const std::string& extraArgs, const fs::path& dir) {
  fs::create_directories(dir);
  const fs::path scriptFile = dir / "script.txt", outFile = dir / "out.txt", errFile = dir / "err.txt";
  std::ofstream(scriptFile) << script;
  const std::string cmd = std::string(CG_TEST_BINARY_DIR) + "/coding-games --headless --storage " + (dir / "storage").string() +
                          " " + extraArgs + " --script " + scriptFile.string() + " >" + outFile.string() + " 2>" +
                          errFile.string();
  AppRun r;
  const int raw = std::system(cmd.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::stringstream o, e;
  o << std::ifstream(outFile).rdbuf();
  e << std::ifstream(errFile).rdbuf();
  r.out = o.str();
  r.err = e.str();
  return r;
}

fs::path tempDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("cg-e2e-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(d);
  return d;
}

TEST(EndToEnd, ScriptDrivesTheAppHeadless) {
  const fs::path dir = tempDir("script");
  const std::string shot = (dir / "tile.png").string();
  const AppRun r = runApp("wait 500\n"
                       "tree //tile3\n"
                       "tap //tile3\n"
                       "record demo\n"
                       "events\n"
                       "events\n"
                       "drag //star 600 300\n"
                       "deactivate\nactivate\n"
                       "shot " + shot + "\n",
                       "--size 1280x720 --seed 7", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("tile3 class=DemoTile frame=1/1 label=- visible=true"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("{\"lastTile\":\"tile3\",\"taps\":1}\n"), std::string::npos) << r.out;
  // The second `events` prints nothing new.
  const std::string ev = "{\"event\":\"Demo Tile Tapped\",\"tile\":\"tile3\"}\n";
  EXPECT_EQ(r.out.find(ev), r.out.rfind(ev));
  EXPECT_TRUE(fs::exists(shot));
  EXPECT_GT(fs::file_size(shot), 1000u);
}

TEST(EndToEnd, RecordsSurviveARestart) {
  const fs::path dir = tempDir("restart");
  ASSERT_EQ(runApp("wait 500\ntap //tile2\ntap //tile5\n", "", dir).status, 0);
  const AppRun r = runApp("record demo\n", "", dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\"lastTile\":\"tile5\",\"taps\":2}\n");
}

TEST(EndToEnd, ScriptErrorsExitNonZeroWithTheLine) {
  const fs::path dir = tempDir("errors");
  AppRun r = runApp("wait 100\nwobble\n", "", dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("script error at line 2: unknown command: wobble"), std::string::npos) << r.err;
  r = runApp("tap nothing\n", "", dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("no such object: nothing"), std::string::npos) << r.err;
  r = runApp("wait 1\n", "--size 12", dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--size takes WxH"), std::string::npos) << r.err;
}

}  // namespace
