#include "shell/BackgroundMusic.h"

#include "shell/DoccumentClass.h"

namespace shell {

void BackgroundMusic::startBackgroundMusic() {
  if (backgrndSoundChannel) return;
  playBackgroundLoop();
}

void BackgroundMusic::playBackgroundLoop() {
  if (!bgsound) bgsound = rt::Sound::load(DoccumentClass::BACKGROUND_MUSIC);
  backgrndSoundChannel = bgsound->play(0, 1, m_scope.token());
  backgrndSoundChannel->onComplete([this] { loopBg(); }, m_scope.token());
}

void BackgroundMusic::loopBg() { playBackgroundLoop(); }

void BackgroundMusic::stopAllSounds() {
  rt::SoundMixer::get().stopAll();
  // A loop still waiting for its file to load would start afterwards: it stops too.
  if (backgrndSoundChannel) backgrndSoundChannel->stop();
}

}  // namespace shell
