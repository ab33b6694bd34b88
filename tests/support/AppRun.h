#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Records.h"
#include "support/LayoutShots.h"

namespace cgtest {

// What one run of the app binary gave.
struct AppRun {
  int status = -1;
  std::string out, err;
};

// Runs `command` through the shell with its output in files of `dir`, and
// collects the exit status and what it printed.
inline AppRun runCommand(const std::string& command, const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  fs::create_directories(dir);
  const fs::path outFile = dir / "out.txt", errFile = dir / "err.txt";
  const std::string cmd = command + " >" + outFile.string() + " 2>" + errFile.string();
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

// Marks the first-start questionnaire done in the storage folder `storage`:
// the app starts as for a child who has used it before.
inline void markReturningUser(const std::filesystem::path& storage) {
  std::filesystem::create_directories(storage);
  rt::RecordStore store((storage / "records.db").string());
  store.record("onBoarding").set("FirstTime", true);
  store.flushAll();
}

// Runs the built app headless with `script` for its driver, its storage in
// `dir`/storage, as a start after the first: the first-run questionnaire is
// marked done, so start-up goes on to the title screen (runFirstStart keeps
// the storage folder as it is). Each picture the script keeps (`shot FILE`)
// is also looked at by the layout check.
inline AppRun runFirstStart(const std::string& script, const std::string& extraArgs, const std::filesystem::path& dir);
inline AppRun runApp(const std::string& script, const std::string& extraArgs, const std::filesystem::path& dir) {
  markReturningUser(dir / "storage");
  return runFirstStart(script, extraArgs, dir);
}
inline AppRun runFirstStart(const std::string& script, const std::string& extraArgs, const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  fs::create_directories(dir);
  const fs::path scriptFile = dir / "script.txt";
  std::ofstream(scriptFile) << withLayouts(script);
  AppRun r = runCommand(std::string(CG_TEST_BINARY_DIR) + "/coding-games --headless --storage " +
                            (dir / "storage").string() + " " + extraArgs + " --script " + scriptFile.string(),
                        dir);
  expectShotsLaidOut(script);
  return r;
}

}  // namespace cgtest
