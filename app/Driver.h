#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Runtime.h"

namespace app {

// Runs script commands against the running app: one command per line (see
// docs/driver.md). Used by `--script` and by tests through this interface.
class Driver {
 public:
  struct Hooks {
    std::function<bool(const std::string& file, std::string& error)> shot;
    std::function<std::string(const std::string& record)> record;  // the record as JSON
    std::function<std::vector<std::string>()> events;              // events since last call
    std::function<void()> deactivate, activate;
    std::function<void()> back;
    // Real-time runs: how `wait` lets time pass (default: advance the virtual clock).
    std::function<void(double ms)> wait;
  };
  Driver(rt::Runtime& runtime, Hooks hooks) : m_rt(runtime), m_hooks(std::move(hooks)) {}

  // Runs one line; false with `error` set when the command failed.
  bool run(const std::string& line, std::ostream& out, std::string& error);
  // Runs every line until the first failure; returns the failing line number (0 if none).
  int runScript(std::istream& in, std::ostream& out, std::string& error);

  // PATH: names joined by "/" from the stage; a leading "//" finds the first
  // visible object with that name path anywhere in the tree.
  [[nodiscard]] rt::DisplayObject* resolve(const std::string& path) const;
  void printTree(const rt::DisplayObject& root, std::ostream& out, int depth = 0) const;

 private:
  using Args = std::vector<std::string>;
  // One script command: what it does with its words (the command first).
  using Command = bool (Driver::*)(const Args& args, std::ostream& out, std::string& error);
  struct CommandEntry {
    const char* name;
    Command run;
  };
  static const CommandEntry kCommands[];

  bool cmdWait(const Args& a, std::ostream& out, std::string& error);
  bool cmdNetWait(const Args& a, std::ostream& out, std::string& error);
  bool cmdTap(const Args& a, std::ostream& out, std::string& error);
  bool cmdPointer(const Args& a, std::ostream& out, std::string& error);
  bool cmdDrag(const Args& a, std::ostream& out, std::string& error);
  bool cmdKey(const Args& a, std::ostream& out, std::string& error);
  bool cmdLifecycle(const Args& a, std::ostream& out, std::string& error);
  bool cmdShot(const Args& a, std::ostream& out, std::string& error);
  bool cmdTree(const Args& a, std::ostream& out, std::string& error);
  bool cmdLayout(const Args& a, std::ostream& out, std::string& error);
  bool cmdRecord(const Args& a, std::ostream& out, std::string& error);
  bool cmdEvents(const Args& a, std::ostream& out, std::string& error);

  void waitMs(double ms);
  bool pointAt(const std::vector<std::string>& args, size_t at, double& x, double& y, std::string& error) const;
  rt::Runtime& m_rt;
  Hooks m_hooks;
};

}  // namespace app
