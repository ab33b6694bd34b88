#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Loop.h"
#include "platform/MovieClip.h"

namespace rt {

// Art packages: our own XML format (docs/art-format.md). A package defines
// timeline classes; all loaded packages share one name space of classes, from
// which code creates clips by class name. A class defined again by a later
// package replaces the earlier one.
// A package load under way; cancel() drops it.
class ArtLoad {
 public:
  void cancel() { *m_cancelled = true; }

 private:
  friend class ArtLibrary;
  std::shared_ptr<bool> m_cancelled = std::make_shared<bool>(false);
};

class ArtLibrary {
 public:
  static ArtLibrary& instance();

  using Done = std::function<void()>;
  using Failed = std::function<void(const std::string& message)>;

  // Reads the package (path relative to the data folder) and its includes off
  // the loop, then registers its classes; `done` or `failed` come in a later
  // callback, never inside this call. Cancelling the returned task (or the
  // token) drops the load: nothing is registered and neither callback runs.
  ArtLoad load(const std::string& path, Done done, Failed failed = nullptr, Token token = {});
  // Parses and registers at once (tests and tools).
  bool loadNow(const std::string& path, std::string* error = nullptr);
  bool loadFromString(const std::string& xml, const std::string& packageName, std::string* error = nullptr);

  // Removes the package's classes (those not since replaced by another
  // package) and stops the sounds its frames started.
  void unload(const std::string& path);
  void clear();

  [[nodiscard]] bool hasClass(const std::string& name) const;
  [[nodiscard]] std::shared_ptr<const ClipDef> classDef(const std::string& name) const;
  // A new instance of the class, or nullptr with a log line when unknown.
  [[nodiscard]] ClipPtr create(const std::string& name) const;
  // Library sounds: a class name that stands for a sound file.
  [[nodiscard]] std::string soundPath(const std::string& name) const;
  [[nodiscard]] std::vector<std::string> classNames() const;
  [[nodiscard]] bool packageLoaded(const std::string& path) const { return m_packages.count(normal(path)) > 0; }

  // How a sound placed on a frame is started (wired to the mixer by the app).
  using SoundStarter = std::function<void(const std::string& path, Token token)>;
  void setSoundStarter(SoundStarter s) { m_soundStarter = std::move(s); }

  struct Parsed;  // the result of reading a package, before it is registered

 private:
  static std::string normal(const std::string& path);
  void registerParsed(const std::string& package, Parsed& p);
  void startSound(const std::string& package, const std::string& path) const;

  struct ClassEntry {
    std::shared_ptr<const ClipDef> def;
    std::string package;
  };
  std::map<std::string, ClassEntry> m_classes;
  std::map<std::string, std::pair<std::string, std::string>> m_sounds;  // name -> (path, package)
  std::map<std::string, std::unique_ptr<Scope>> m_packages;             // package -> its sounds' scope
  SoundStarter m_soundStarter;
};

}  // namespace rt
