#pragma once
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "shell/SoundRqst.h"

namespace shell {

// Plays packaged sounds under numbered handles (1, 2, ... for the whole run,
// never reused). A request is registered from playSound until it has played
// to its end or stopSound is called for it; a file that cannot be loaded is
// logged and its handle stays registered until stopped. The mixer's stop of
// all sounds silences a request without its callBack, and it stays registered.
class SoundManager {
 public:
  static SoundManager& getInstance();
  // Drops the instance (the app's teardown and tests): requests are
  // released without callBack and the handles count from 1 again.
  static void destroyInstance();
  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  // Registers a request and starts loading the file (relative to the data
  // folder; a leading "/" still means it); returns the handle at once. When
  // loaded it plays `times` times; after the last play `callBack` runs once,
  // with `callBackData` when given, and the handle is dropped.
  int playSound(const std::string& path, int times = 1, SoundCallBack callBack = {},
                std::optional<std::any> callBackData = std::nullopt);
  // Stops and releases the request; its callBack never runs. Unknown
  // handles are ignored.
  void stopSound(int handle);

  [[nodiscard]] bool isRegistered(int handle) const { return m_soundHolder.count(handle) > 0; }
  [[nodiscard]] int registeredCount() const { return static_cast<int>(m_soundHolder.size()); }
  [[nodiscard]] int lastHandle() const { return m_soundID; }
  // The request under a handle, or nullptr.
  [[nodiscard]] const SoundRqst* request(int handle) const;

 private:
  SoundManager() = default;
  void loaded(int handle, bool ok);
  void ended(int handle);

  std::map<int, std::shared_ptr<SoundRqst>> m_soundHolder;
  int m_soundID = 0;
  static std::unique_ptr<SoundManager> s_instance;
};

}  // namespace shell
