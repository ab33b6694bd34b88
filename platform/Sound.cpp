/*
 * Loads, decodes and plays sounds. Sound::load() takes a shared SoundFile from the mixer's cache
 * and has a worker decode it if needed; loaded() then comes back through the loop and starts the
 * plays that were waiting. The mixer keeps running plays in m_playing under an id, which the
 * backend reports when a play ends. Locks cover only the cache and a file's decoding, so the rest
 * of the mixer relies on being used from one thread. A background opening has to be joined by
 * awaitOpening() before its outcome is used.
 */
#include "platform/Sound.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"
#include "platform/SoundBackend.h"

namespace rt {
namespace {

bool readFile(const std::string& full, std::vector<unsigned char>& out, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(full, ec)) {
    error = "no such file";
    return false;
  }
  std::ifstream in(full, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return false;
  }
  // In blocks, not a character at a time: the app reads every sound it may
  // play at start-up.
  out.clear();
  // 64 KiB at a time. The last, short read fails the stream but still counts its bytes: 70000
  // bytes come as 65536 and 4464, then a count of 0 ends the loop.
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) out.insert(out.end(), block, block + in.gcount());
  if (out.empty()) {
    error = "the file is empty";
    return false;
  }
  return true;
}

// On a worker: decodes the file once; later callers find it ready (or wait
// for the worker that is decoding it).
void decodeOnce(SoundBackend* backend, SoundFile& file) {
  std::lock_guard lock(file.decoding);
  if (file.ready) return;
  std::vector<unsigned char> bytes;
  std::string error;
  if (!backend)
    error = "no audio backend";
  else if (readFile(file.fullPath, bytes, error))
    file.ok = backend->decode(bytes, file, error);
  if (!file.ok) file.error = error.empty() ? "cannot decode it" : error;
  // Set last, for success and failure alike: load() and the cache test it without this lock and
  // count on the other fields being filled. A failed file is not tried again while it stays
  // cached.
  file.ready = true;
}

double clamp01(double v) {
  if (!(v >= 0)) return 0;  // also NaN
  return std::min(v, 1.0);
}

}  // namespace

// ---------------------------------------------------------------- Sound

Sound::Sound(Key, std::string path) : m_path(std::move(path)) {}
Sound::~Sound() = default;

// Never returns null: trouble shows as State::Failed, at once without a runtime, otherwise when
// loaded() runs.
std::shared_ptr<Sound> Sound::load(const std::string& path) {
  auto sound = std::make_shared<Sound>(Key{}, path);
  Runtime* runtime = Runtime::current();
  if (!runtime) {
    log("sound: no runtime to load \"" + path + "\"");
    sound->m_state = State::Failed;
    return sound;
  }
  SoundMixer& mixer = SoundMixer::get();
  mixer.ensureOpen();
  auto file = mixer.fileFor(dataPath(path));
  // Even a decoded file is reported through the loop, so listeners added after load() returns
  // still hear of it.
  if (file->ready) {
    runtime->loop().post([sound, file] { sound->loaded(file); });
  } else {
    // The tasks hold the sound, the file and the backend, so the worker can finish its decode even
    // if the mixer shuts down meanwhile.
    runtime->loop().runBlocking([file, backend = mixer.backendPtr()] { decodeOnce(backend.get(), *file); },
                                [sound, file] { sound->loaded(file); }, Token{}, true);
  }
  return sound;
}

void Sound::loaded(const std::shared_ptr<SoundFile>& file) {
  if (m_state != State::Loading) return;
  // A decode has finished: older decoded files nobody holds may go.
  SoundMixer::get().trimCache();
  auto self = shared_from_this();  // listeners may drop the last handle
  m_file = file;
  // Both lists are moved out first, since callbacks below may call play() or whenLoaded() again;
  // by then m_state has left Loading and nothing more is queued.
  auto waiting = std::move(m_waiting);
  m_waiting.clear();
  auto callbacks = std::move(m_whenLoaded);
  m_whenLoaded.clear();
  const bool ok = file->ok;
  if (ok) {
    m_state = State::Ready;
    m_length = file->lengthMs;
    SoundMixer& mixer = SoundMixer::get();
    for (auto& ch : waiting) {
      if (ch->m_state != SoundChannel::State::Waiting) continue;
      // start() limits the start time to this length, which was unknown while the play waited.
      ch->m_length = m_length;
      mixer.start(ch, *file);
    }
    dispatchEvent(ev::COMPLETE);
  } else {
    m_state = State::Failed;
    log("sound: cannot play \"" + m_path + "\" (" + file->fullPath + "): " + file->error);
    for (auto& ch : waiting)
      if (ch->m_state == SoundChannel::State::Waiting) ch->m_state = SoundChannel::State::Inert;
  }
  for (auto& [fn, token] : callbacks)
    if (fn && token.alive()) fn(ok);
}

void Sound::whenLoaded(std::function<void(bool ok)> fn, Token token) {
  if (!fn) return;
  if (m_state == State::Loading) {
    m_whenLoaded.emplace_back(std::move(fn), std::move(token));
    return;
  }
  Runtime* runtime = Runtime::current();
  if (!runtime) return;
  const bool ok = m_state == State::Ready;
  runtime->loop().post([fn = std::move(fn), ok] { fn(ok); }, std::move(token));
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int times, Token owner) {
  // Written this way round so that NaN also becomes 0.
  if (!(startMs > 0)) startMs = 0;
  if (times < 1) times = 1;
  auto ch = std::make_shared<SoundChannel>(SoundChannel::Key{}, m_path, startMs, times, std::move(owner));
  ch->m_output = ch->m_volume * SoundMixer::get().volume();
  switch (m_state) {
    case State::Ready:
      ch->m_length = m_length;
      SoundMixer::get().start(ch, *m_file);
      break;
    case State::Loading:
      m_waiting.push_back(ch);
      break;
    case State::Failed:
      ch->m_state = SoundChannel::State::Inert;
      break;
  }
  return ch;
}

// ---------------------------------------------------------------- SoundChannel

SoundChannel::SoundChannel(Key, std::string path, double startMs, int times, Token owner)
    : m_path(std::move(path)), m_startMs(startMs), m_times(times), m_owner(std::move(owner)) {}

SoundChannel::State SoundChannel::state() const {
  // A channel whose owner scope ended counts as stopped at once; the mixer
  // drops it the next time it looks.
  if ((m_state == State::Playing || m_state == State::Waiting) && !m_owner.alive()) return State::Stopped;
  return m_state;
}

void SoundChannel::stop() { SoundMixer::get().stopChannel(*this); }

// Worked out from the runtime's clock, not asked of the backend. Each pass runs from the start
// time to the end: length 1000, start 200 and 2 passes give a span of 800, so 900 ms in is at 300,
// and from 1600 ms on it is 1000.
double SoundChannel::runningPosition() const {
  const double span = m_length - m_startMs;
  Runtime* runtime = Runtime::current();
  if (span <= 0 || !runtime) return m_length;
  const double elapsed = runtime->now() - m_startedAt;
  if (elapsed >= span * m_times) return m_length;
  return m_startMs + std::fmod(std::max(0.0, elapsed), span);
}

double SoundChannel::position() const {
  switch (m_state) {
    case State::Waiting: return m_startMs;
    case State::Playing: return runningPosition();
    case State::Stopped: return m_frozen;
    case State::Completed: return m_length;
    case State::Inert: return 0;
  }
  return 0;
}

void SoundChannel::setVolume(double volume) {
  m_volume = clamp01(volume);
  SoundMixer::get().applyVolume(*this);
}

// fn runs only when the play reaches its end; stop(), haltAll() and a dead owner send no event.
void SoundChannel::onComplete(std::function<void()> fn, Token token) {
  if (!fn) return;
  ListenOptions opts;
  opts.token = std::move(token);
  addEventListener(ev::SOUND_COMPLETE, [fn = std::move(fn)](Event&) { fn(); }, std::move(opts));
}

// ---------------------------------------------------------------- SoundMixer

SoundMixer& SoundMixer::get() {
  static SoundMixer mixer;
  return mixer;
}

SoundMixer::SoundMixer() = default;

SoundMixer::~SoundMixer() { shutdown(); }

std::shared_ptr<SoundBackend> SoundMixer::makeBackend(Backend b, bool fallback) {
  // An id, not a pointer, is reported, so news of a play stopped meanwhile finds nothing in
  // m_playing.
  auto finished = [](std::uint64_t id) { SoundMixer::get().finished(id); };
  // Chosen silence (headless runs, tests) closes quickly; silence in place
  // of a missing device stays open for the app's life and should seldom wake.
  return b == Backend::Sdl ? makeSdlSoundBackend(finished) : makeSilentSoundBackend(finished, !fallback);
}

bool SoundMixer::openBackend(Backend b, bool fallback) {
  m_backend = makeBackend(b, fallback);
  m_kind = b;
  m_open = true;  // a backend that failed to open stays: its loads fail with a reason
  std::string error;
  const bool ok = m_backend->open(error);
  return opened(b, ok, error);
}

// False only when SDL failed and silence took its place. A silent backend that fails gets no
// further fallback, so the calls between openBackend() and opened() end there.
bool SoundMixer::opened(Backend b, bool ok, const std::string& error) {
  if (ok) return true;
  if (b == Backend::Sdl) {
    log("sound: no audio device (" + error + "); sounds play silently");
    openBackend(Backend::Silent, true);
    return false;
  }
  log("sound: the decoder does not open (" + error + "); no sound can load");
  return true;
}

void SoundMixer::ensureOpen() {
  awaitOpening();
  if (!m_open) openBackend(m_kind);
}

bool SoundMixer::useBackend(Backend b) {
  awaitOpening();
  if (m_open && m_kind == b) return true;
  shutdown();
  return openBackend(b);
}

void SoundMixer::useBackendInBackground(Backend b) {
  awaitOpening();
  if (m_open && m_kind == b) return;
  shutdown();
  m_backend = makeBackend(b);
  m_kind = b;
  // Marked open before the thread is done, so ensureOpen() does not open another; it waits for
  // this one.
  m_open = true;
  m_openingOk = false;
  m_openingError.clear();
  // m_openingOk and m_openingError are left to this thread until the join, so they need no lock.
  // awaitOpening() above left m_opening joined, as assigning to a thread still joinable would end
  // the program.
  m_opening = std::thread([this, backend = m_backend] {
    m_openingOk = backend->open(m_openingError);
    SDL_TLSCleanup();  // SDL's per-thread error buffer: SDL frees it only for its own threads
  });
}

void SoundMixer::awaitOpening() {
  if (!m_opening.joinable()) return;
  m_opening.join();
  // Runs on the calling thread after the join, so a switch to silence replaces m_backend here and
  // not on the opening thread.
  opened(m_kind, m_openingOk, m_openingError);
}

void SoundMixer::shutdown() {
  awaitOpening();
  haltAll();
  if (m_backend) m_backend->close();
  m_backend.reset();
  m_open = false;
  clearCache();
}

void SoundMixer::clearCache() {
  std::lock_guard lock(m_cacheMutex);
  m_cache.clear();
}

std::shared_ptr<SoundFile> SoundMixer::fileFor(const std::string& fullPath) {
  std::lock_guard lock(m_cacheMutex);
  auto& slot = m_cache[fullPath];
  if (!slot.file) slot.file = std::make_shared<SoundFile>(fullPath);
  slot.lastLoad = ++m_loads;
  return slot.file;
}

void SoundMixer::setIdleCacheBytes(std::size_t bytes) {
  {
    // Let go before trimCache(), which takes the same mutex.
    std::lock_guard lock(m_cacheMutex);
    m_idleBudget = bytes;
  }
  trimCache();
}

std::size_t SoundMixer::cachedBytes() {
  std::lock_guard lock(m_cacheMutex);
  std::size_t total = 0;
  for (auto& [path, c] : m_cache)
    if (c.file->ready) total += c.file->pcmBytes;
  return total;
}

void SoundMixer::trimCache() {
  std::lock_guard lock(m_cacheMutex);
  // Idle: decoded, and held by nothing but the cache (a worker decoding a
  // file, a Sound and a waiting play all hold it; a play holds its data).
  std::vector<std::map<std::string, Cached>::iterator> idle;
  std::size_t idleBytes = 0;
  for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
    if (!it->second.file->ready || it->second.file.use_count() > 1) continue;
    idle.push_back(it);
    idleBytes += it->second.file->pcmBytes;
  }
  if (idleBytes <= m_idleBudget) return;
  // The oldest load goes first until the rest fits: idle files of 4, 5 and 6 units under a budget
  // of 10 lose the 4 and the 5. Erasing from a map leaves the other iterators valid.
  std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastLoad < b->second.lastLoad; });
  for (auto it : idle) {
    if (idleBytes <= m_idleBudget) break;
    idleBytes -= it->second.file->pcmBytes;
    m_cache.erase(it);
  }
}

void SoundMixer::haltAll() {
  awaitOpening();
  auto plays = std::move(m_playing);
  m_playing.clear();
  for (auto& [id, ch] : plays) {
    // The start time, not runningPosition(): the current runtime's clock may not be the one
    // m_startedAt was read from.
    ch->m_frozen = ch->m_startMs;
    ch->m_state = SoundChannel::State::Stopped;
  }
  if (m_backend) m_backend->reset();
}

void SoundMixer::sync() {
  if (Runtime* runtime = Runtime::current()) {
    auto stage = runtime->stagePtr();
    // The stage stands for its runtime. A weak handle to a gone stage locks to null, so a new
    // stage at the same address is not mistaken for it.
    if (!m_haveStage || m_stage.lock() != stage) {
      // Plays of a runtime that is gone never complete; forget them.
      if (m_haveStage) haltAll();
      m_stage = stage;
      m_haveStage = true;
    }
  }
  // Collected first, since stopChannel() erases from m_playing.
  std::vector<std::shared_ptr<SoundChannel>> orphans;
  for (auto& [id, ch] : m_playing)
    if (!ch->m_owner.alive()) orphans.push_back(ch);
  for (auto& ch : orphans) stopChannel(*ch);
}

void SoundMixer::start(const std::shared_ptr<SoundChannel>& ch, const SoundFile& file) {
  // Comes before ch is registered, or the halt on a change of runtime would stop it too.
  sync();
  if (!Runtime::current()) {
    log("sound: no runtime to play \"" + ch->m_path + "\"");
    ch->m_state = SoundChannel::State::Stopped;
    return;
  }
  if (!ch->m_owner.alive()) {
    ch->m_state = SoundChannel::State::Stopped;
    ch->m_frozen = ch->m_startMs;
    return;
  }
  ch->m_startMs = std::min(ch->m_startMs, ch->m_length);
  ch->m_id = m_nextId++;
  ch->m_state = SoundChannel::State::Playing;
  ch->m_startedAt = Runtime::get().now();
  ch->m_output = ch->m_volume * m_volume;
  // Registered before the backend starts it, so finished() can find the id however soon it is
  // reported.
  m_playing[ch->m_id] = ch;
  awaitOpening();
  if (m_backend) m_backend->start(ch->m_id, file, ch->m_startMs, ch->m_times, ch->m_output, ch->m_owner);
}

void SoundMixer::stopChannel(SoundChannel& ch) {
  // The sound still lists this channel; loaded() skips it because it is no longer waiting.
  if (ch.m_state == SoundChannel::State::Waiting) {
    ch.m_state = SoundChannel::State::Stopped;
    ch.m_frozen = ch.m_startMs;
    return;
  }
  if (ch.m_state != SoundChannel::State::Playing) return;
  ch.m_frozen = ch.runningPosition();
  ch.m_state = SoundChannel::State::Stopped;
  std::shared_ptr<SoundChannel> keep;  // the mixer's handle may be the last one
  if (auto it = m_playing.find(ch.m_id); it != m_playing.end()) {
    keep = it->second;
    m_playing.erase(it);
  }
  if (m_backend) m_backend->stop(ch.m_id);
}

void SoundMixer::applyVolume(SoundChannel& ch) {
  // Own volume times the mixer's: 0.5 and 0.8 give 0.4. The product is kept for a channel that is
  // not playing too.
  ch.m_output = ch.m_volume * m_volume;
  if (ch.m_state == SoundChannel::State::Playing && m_backend) m_backend->setVolume(ch.m_id, ch.m_output);
}

void SoundMixer::finished(std::uint64_t id) {
  auto it = m_playing.find(id);
  if (it == m_playing.end()) return;  // stopped meanwhile
  auto ch = it->second;
  // Out of m_playing before the event, so a listener may start or stop plays; ch keeps the channel
  // alive meanwhile.
  m_playing.erase(it);
  if (!ch->m_owner.alive()) {
    ch->m_state = SoundChannel::State::Stopped;
    ch->m_frozen = ch->m_length;
    return;
  }
  ch->m_state = SoundChannel::State::Completed;
  ch->dispatchEvent(ev::SOUND_COMPLETE);
}

void SoundMixer::stopAll() {
  sync();
  std::vector<std::shared_ptr<SoundChannel>> plays;
  for (auto& [id, ch] : m_playing) plays.push_back(ch);
  for (auto& ch : plays) stopChannel(*ch);
}

void SoundMixer::setVolume(double volume) {
  // Refused here because clamp01() would turn NaN into 0 and mute everything.
  if (std::isnan(volume)) {
    log("sound: ignored a volume that is not a number");
    return;
  }
  m_volume = clamp01(volume);
  sync();
  for (auto& [id, ch] : m_playing) applyVolume(*ch);
}

std::vector<std::shared_ptr<SoundChannel>> SoundMixer::playing() {
  sync();
  std::vector<std::shared_ptr<SoundChannel>> out;
  out.reserve(m_playing.size());
  for (auto& [id, ch] : m_playing) out.push_back(ch);
  return out;
}

// ---------------------------------------------------------------- helpers

std::shared_ptr<SoundChannel> playSound(const std::string& path, Token owner, double volume) {
  // The Sound handle is dropped after this line; a load under way keeps the sound, and with it the
  // waiting channel, until loaded() has run.
  auto ch = Sound::load(path)->play(0, 1, std::move(owner));
  ch->setVolume(volume);
  return ch;
}

}  // namespace rt
