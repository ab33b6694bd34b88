#pragma once
#include <memory>
#include <string>

#include "platform/Scope.h"
#include "platform/Sound.h"

namespace frames {

// One of a game's sound channels (`tutSndChannel`, `instructionSndChannel`):
// a new sound on it stops the one before, unless played over it.
class GameChannel {
 public:
  // Stops what plays on the channel and plays `path` (nothing for an empty path).
  void play(const std::string& path, rt::Token owner = {});
  // Plays `path` and leaves what plays on the channel playing.
  void playOver(const std::string& path, rt::Token owner = {});
  void stop();
  // The latest sound started on the channel (nullptr before the first).
  [[nodiscard]] const std::shared_ptr<rt::SoundChannel>& current() const { return m_current; }

 private:
  std::shared_ptr<rt::SoundChannel> m_current;
};

}  // namespace frames
