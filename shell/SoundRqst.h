#pragma once
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/Scope.h"
#include "platform/Sound.h"

namespace shell {

// What runs when a sound request has played to its end: a function of no
// argument, or of the data passed along with the request.
class SoundCallBack {
 public:
  SoundCallBack() = default;
  SoundCallBack(std::nullptr_t) {}  // NOLINT: "no callBack"
  template <typename F>
    requires std::invocable<F&>
  SoundCallBack(F f) : m_noArg(std::move(f)) {}  // NOLINT: lambdas convert
  template <typename F>
    requires(!std::invocable<F&> && std::invocable<F&, const std::any&>)
  SoundCallBack(F f) : m_withArg(std::move(f)) {}  // NOLINT

  [[nodiscard]] explicit operator bool() const { return m_noArg || m_withArg; }
  // Calls with the data when some was passed and the function takes it,
  // otherwise with no argument.
  void operator()(const std::optional<std::any>& data) const;

 private:
  std::function<void()> m_noArg;
  std::function<void(const std::any&)> m_withArg;
};

// One request of the sound manager: a file loaded anew for it, played
// `times` times back to back, with an optional call at the end.
class SoundRqst {
 public:
  int id = 0;
  std::string path;
  int times = 1;
  SoundCallBack callBack;
  std::optional<std::any> callBackData;
  double playPosition = 0;  // ms
  std::shared_ptr<rt::Sound> sound;
  std::shared_ptr<rt::SoundChannel> channel;
  // The end-of-playback handler bound to this request (set while it plays).
  std::function<void()> completeListener;

  // Owns the load and completion callbacks of this request.
  rt::Scope scope;

  // Stops the channel and clears every field; the request is never used again.
  void release();
  [[nodiscard]] bool released() const { return m_released; }

 private:
  bool m_released = false;
};

}  // namespace shell
