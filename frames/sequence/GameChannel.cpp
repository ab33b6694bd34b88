/*
 * Remembers just the latest sound started, so one that playOver has left playing underneath is out
 * of stop's reach.
 */
#include "frames/sequence/GameChannel.h"

namespace frames {

void GameChannel::play(const std::string& path, rt::Token owner) {
  stop();
  playOver(path, std::move(owner));
}

void GameChannel::playOver(const std::string& path, rt::Token owner) {
  if (path.empty()) return;
  m_current = rt::Sound::load(path)->play(0, 1, std::move(owner));
}

void GameChannel::stop() {
  if (m_current) m_current->stop();
}

}  // namespace frames
