#pragma once
#include <memory>

#include "platform/Scope.h"
#include "platform/Sound.h"

namespace shell {

// The shell's background loop "Didirazodez.mp3", restarted at each end, and
// the stop of every sound that screens call before they change.
class BackgroundMusic {
 public:
  BackgroundMusic() = default;
  ~BackgroundMusic() { m_scope.cancel(); }
  BackgroundMusic(const BackgroundMusic&) = delete;
  BackgroundMusic& operator=(const BackgroundMusic&) = delete;
  // Cancels every listener, timer and load this concern has pending.
  void cancelPending() { m_scope.cancel(); }

  // Starts the loop when it is not running.
  void startBackgroundMusic();
  // Stops every playing sound and the loop (also while its file is still
  // loading); sounds of the sound manager still loading start later.
  void stopAllSounds();
  // The next screen starts the loop again (the loop counts as not running).
  void forget() { backgrndSoundChannel.reset(); }
  void loopBg();

  std::shared_ptr<rt::Sound> bgsound;  // the background loop's sound
  // The playing background loop; empty means not running.
  std::shared_ptr<rt::SoundChannel> backgrndSoundChannel;

 private:
  void playBackgroundLoop();
  rt::Scope m_scope;
};

}  // namespace shell
