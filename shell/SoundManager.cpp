/*
 * Runs sound requests as a chain of callbacks. playSound registers a request and starts its load,
 * loaded starts the channel, and ended runs the callBack and drops the request. The callbacks
 * carry the handle, not a pointer, and look it up in m_soundHolder, so one that comes after
 * stopSound finds nothing and returns.
 */
#include "shell/SoundManager.h"

#include <string>

#include "platform/Log.h"

namespace shell {

std::unique_ptr<SoundManager> SoundManager::s_instance;

void SoundCallBack::operator()(const std::optional<std::any>& data) const {
  // A function that takes data gets an empty std::any when none was passed, so it must test
  // has_value() before a cast.
  if (m_withArg) m_withArg(data ? *data : std::any{});
  else if (m_noArg) m_noArg();
}

void SoundRqst::release() {
  // Cancelled before the channel stops, so that stopping cannot bring a completion call.
  scope.cancel();
  if (channel) channel->stop();
  channel.reset();
  sound.reset();
  completeListener = nullptr;
  callBack = {};
  callBackData.reset();
  path.clear();
  times = 0;
  playPosition = 0;
  m_released = true;
}

SoundManager& SoundManager::getInstance() {
  if (!s_instance) s_instance.reset(new SoundManager());
  return *s_instance;
}

void SoundManager::destroyInstance() { s_instance.reset(); }

SoundManager::~SoundManager() {
  for (auto& [id, rq] : m_soundHolder) rq->release();
}

int SoundManager::playSound(const std::string& path, int times, SoundCallBack callBack,
                            std::optional<std::any> callBackData) {
  const int handle = ++m_soundID;
  auto rq = std::make_shared<SoundRqst>();
  rq->id = handle;
  rq->path = path;
  // A count below 1 still plays once.
  rq->times = times < 1 ? 1 : times;
  rq->callBack = std::move(callBack);
  rq->callBackData = std::move(callBackData);
  rq->playPosition = 0;
  // Registered before the load starts, because loaded() ignores a handle it cannot find.
  m_soundHolder[handle] = rq;
  rq->sound = rt::Sound::load(path);
  rq->sound->whenLoaded([this, handle](bool ok) { loaded(handle, ok); }, rq->scope.token());
  return handle;
}

void SoundManager::loaded(int handle, bool ok) {
  auto it = m_soundHolder.find(handle);
  if (it == m_soundHolder.end()) return;
  SoundRqst& rq = *it->second;
  if (!ok) {
    // Stays registered (and silent) until stopSound.
    rt::log("SoundManager: sound " + std::to_string(handle) + " cannot be loaded: " + rq.path);
    return;
  }
  rq.channel = rq.sound->play(rq.playPosition, rq.times, rq.scope.token());
  rq.completeListener = [this, handle] { ended(handle); };
  rq.channel->onComplete([listener = rq.completeListener] { listener(); }, rq.scope.token());
}

void SoundManager::ended(int handle) {
  auto it = m_soundHolder.find(handle);
  if (it == m_soundHolder.end()) return;
  // Keep the request alive while its callBack runs: the callBack may play
  // or stop other sounds, or stop this one.
  std::shared_ptr<SoundRqst> rq = it->second;
  rq->completeListener = nullptr;
  // Copied, since a stopSound from inside the callBack clears these fields while they are in use.
  const SoundCallBack cb = rq->callBack;
  const std::optional<std::any> data = rq->callBackData;
  if (cb) cb(data);
  rq->release();
  // Looked up afresh: the callBack may have erased the entry, which leaves `it` invalid.
  auto again = m_soundHolder.find(handle);
  if (again != m_soundHolder.end() && again->second == rq) m_soundHolder.erase(again);
}

void SoundManager::stopSound(int handle) {
  auto it = m_soundHolder.find(handle);
  if (it == m_soundHolder.end()) return;
  // Taken out of the map first, so the request outlives its entry until release() is done.
  std::shared_ptr<SoundRqst> rq = std::move(it->second);
  m_soundHolder.erase(it);
  rq->release();
}

const SoundRqst* SoundManager::request(int handle) const {
  auto it = m_soundHolder.find(handle);
  return it == m_soundHolder.end() ? nullptr : it->second.get();
}

}  // namespace shell
