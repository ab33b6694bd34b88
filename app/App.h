#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Driver.h"
#include "app/InstanceLock.h"
#include "platform/Runtime.h"

namespace rt {
class Renderer;
}
namespace shell {
class DoccumentClass;
}

namespace app {

struct Options {
  bool headless = false;
  int width = 1280, height = 720;
  bool fixedSize = false;
  std::string data, storage, settings, script;
  std::vector<std::string> sets;                                  // --set KEY=VALUE
  std::vector<std::pair<std::string, std::string>> deviceFlags;  // --os NAME, ...
  std::optional<std::uint64_t> seed;
  bool help = false;
};

// Reads the command line; false with `error` for a bad one.
bool parseArgs(int argc, char** argv, Options& options, std::string& error);
std::string usage();

// The whole app: runtime, renderer, sound, records, device and the shell,
// set up from the options.
class App {
 public:
  explicit App(Options options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Sets everything up and starts the shell; false with `error` when
  // the app cannot run at all (no window could be opened).
  bool start(std::string& error);
  // Runs script lines; returns the exit status (0, or 2 after a failing line).
  int runScript(std::istream& in, std::ostream& out, std::ostream& err);
  // Without a script: the window's event loop, or a short headless run that
  // leaves a picture in the storage folder.
  int runInteractive();

  [[nodiscard]] rt::Runtime& runtime() { return *m_runtime; }
  [[nodiscard]] Driver& driver() { return *m_driver; }
  [[nodiscard]] rt::Renderer* renderer() { return m_renderer.get(); }
  [[nodiscard]] const Options& options() const { return m_options; }
  // The shell once its art has arrived (a later callback of the start).
  [[nodiscard]] shell::DoccumentClass* shellObject() { return m_shell.get(); }

 private:
  bool pumpWindow(double ms);  // false once the window was closed
  void showFirstScreen();
  // Why the loaded shell art cannot carry the shell ("" when it can).
  [[nodiscard]] static std::string missingShellArt();
  void loadShellPackage(size_t index);
  void showDamagedFiles(const std::string& path, const std::string& why);

  Options m_options;
  InstanceLock m_lock;
  std::unique_ptr<rt::Runtime> m_runtime;
  std::unique_ptr<rt::Renderer> m_renderer;
  std::unique_ptr<Driver> m_driver;
  bool m_quit = false;
  bool m_damagedShown = false;
  rt::Scope m_scope;
  std::unique_ptr<shell::DoccumentClass> m_shell;
};

}  // namespace app
