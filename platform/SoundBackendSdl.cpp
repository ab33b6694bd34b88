// SDL2_mixer: the decoder both backends use, and the backend that plays
// through the audio device.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SoundBackend.h"

namespace rt {

// ---------------------------------------------------------------- decoder

namespace mixdev {
namespace {
// Held to open, close, decode and free. SDL's audio conversion is not safe
// to set up from two threads at once, so decodes on workers take turns.
std::mutex g_device;
bool g_open = false;
int g_frequency = 0;
int g_channels = 0;
Uint16 g_format = 0;

void closeLocked() {
  if (!g_open) return;
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

double bytesPerMs() {
  return g_frequency * g_channels * (SDL_AUDIO_BITSIZE(g_format) / 8) / 1000.0;
}

SDL_RWops* readFrom(const std::vector<unsigned char>& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}
}  // namespace

bool open(bool dummyDriver, int frequency, int channels, int bufferSamples, std::string& error) {
  std::lock_guard lock(g_device);
  closeLocked();
  // The silent backend must never reach a real device; the playing one takes
  // the driver SDL would choose (or SDL_AUDIODRIVER from the environment).
  if (dummyDriver)
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  else
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if ((Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG) & MIX_INIT_MP3) == 0)
    log(std::string("sound: MP3 decoding is not available: ") + Mix_GetError());
  if (Mix_OpenAudioDevice(frequency, AUDIO_S16SYS, channels, bufferSamples, nullptr, 0) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_QuerySpec(&g_frequency, &g_format, &g_channels);
  // Let SDL pick its converters here, before any worker decodes.
  SDL_AudioCVT cvt;
  SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, 22050, AUDIO_F32SYS, 2, 44100);
  g_open = true;
  return true;
}

void close() {
  std::lock_guard lock(g_device);
  closeLocked();
}

double duration(const std::vector<unsigned char>& bytes, std::string& error) {
  std::lock_guard lock(g_device);
  if (!g_open) {
    error = "audio is not open";
    return -1;
  }
  Mix_Music* music = Mix_LoadMUS_RW(readFrom(bytes), 1);
  if (!music) {
    error = std::string("not a sound file that can be decoded (") + Mix_GetError() + ")";
    return -1;
  }
  const double seconds = Mix_MusicDuration(music);
  Mix_FreeMusic(music);
  return seconds > 0 ? seconds * 1000.0 : 0.0;  // 0: the format does not tell
}

std::shared_ptr<void> decodeChunk(const std::vector<unsigned char>& bytes, double& lengthMs, std::string& error) {
  std::lock_guard lock(g_device);
  if (!g_open) {
    error = "audio is not open";
    return nullptr;
  }
  Mix_Chunk* chunk = Mix_LoadWAV_RW(readFrom(bytes), 1);
  if (!chunk) {
    error = std::string("cannot decode the sound (") + Mix_GetError() + ")";
    return nullptr;
  }
  lengthMs = chunk->alen / bytesPerMs();
  return std::shared_ptr<void>(chunk, [](void* c) {
    std::lock_guard freeLock(g_device);
    Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
  });
}

std::size_t chunkBytes(const std::shared_ptr<void>& chunk) {
  return chunk ? static_cast<const Mix_Chunk*>(chunk.get())->alen : 0;
}

}  // namespace mixdev

// ---------------------------------------------------------------- player

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 256;
// How long after a play's expected end the loop looks again when the audio
// thread has not reported it yet (the device's buffer is still playing it).
constexpr double kLateMs = 10;

// Mix_ChannelFinished runs on the audio thread (or inside Mix_HaltChannel):
// it only notes which play ended; the loop picks the notes up.
std::array<std::atomic<std::uint64_t>, kMaxChannels> g_playIds{};
std::mutex g_doneMutex;
std::vector<std::uint64_t> g_done;

void onChannelFinished(int channel) {
  if (channel < 0 || channel >= kMaxChannels) return;
  const std::uint64_t id = g_playIds[static_cast<size_t>(channel)].load();
  if (id == 0) return;
  std::lock_guard lock(g_doneMutex);
  g_done.push_back(id);
}

class SdlBackend;
// The open player, for the scope listener (the device may be opened on a worker).
std::atomic<SdlBackend*> g_openPlayer{nullptr};
void scopeCancelled();

class SdlBackend final : public SoundBackend {
 public:
  explicit SdlBackend(Finished finished) : m_finished(std::move(finished)) {}
  ~SdlBackend() override {
    close();
    SdlBackend* self = this;
    g_openPlayer.compare_exchange_strong(self, nullptr);
  }

  [[nodiscard]] SoundMixer::Backend kind() const override { return SoundMixer::Backend::Sdl; }

  bool open(std::string& error) override {
    if (!mixdev::open(false, 44100, 2, 1024, error)) return false;
    m_open = true;
    m_slots.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), Slot{});
    Mix_ChannelFinished(onChannelFinished);
    g_openPlayer = this;
    Scope::setCancelListener(scopeCancelled);
    return true;
  }

  void close() override {
    if (!m_open) return;
    reset();
    mixdev::close();
    m_open = false;
    m_slots.clear();
    SdlBackend* self = this;
    g_openPlayer.compare_exchange_strong(self, nullptr);
  }

  bool decode(const std::vector<unsigned char>& bytes, SoundFile& out, std::string& error) override {
    const double length = mixdev::duration(bytes, error);
    if (length < 0) return false;
    double chunkLength = 0;
    out.pcm = mixdev::decodeChunk(bytes, chunkLength, error);
    if (!out.pcm) return false;
    out.pcmBytes = mixdev::chunkBytes(out.pcm);
    out.lengthMs = length > 0 ? length : chunkLength;
    return true;
  }

  void start(std::uint64_t id, const SoundFile& file, double startMs, int times, double volume,
             Token owner) override {
    auto* whole = static_cast<Mix_Chunk*>(file.pcm.get());
    if (!whole) return timed(id, (file.lengthMs - startMs) * times, owner);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    const Uint32 frameBytes = static_cast<Uint32>(channels * (SDL_AUDIO_BITSIZE(format) / 8));
    const Uint32 offset = static_cast<Uint32>(startMs * freq / 1000.0) * frameBytes;
    if (offset >= whole->alen) return timed(id, 0, owner);
    const int channel = freeChannel();
    if (channel < 0) {
      log("sound: all " + std::to_string(kMaxChannels) + " channels busy; " + file.fullPath + " plays silently");
      return timed(id, (file.lengthMs - startMs) * times, owner);
    }
    Slot& slot = m_slots[static_cast<size_t>(channel)];
    slot.id = id;
    slot.pcm = file.pcm;
    slot.owner = owner;
    // A later start point plays a view into the decoded data.
    slot.part = offset > 0 ? Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset) : nullptr;
    g_playIds[static_cast<size_t>(channel)] = id;
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, slot.part ? slot.part : whole, times - 1) < 0) {
      log("sound: cannot play " + file.fullPath + ": " + Mix_GetError());
      release(channel);
      return timed(id, (file.lengthMs - startMs) * times, owner);
    }
    m_byId[id] = channel;
    // The loop looks for the end when it is due, not all the time.
    const double playMs = (file.lengthMs - startMs) + (times > 1 ? (times - 1) * file.lengthMs : 0);
    slot.endAt = Runtime::get().loop().now() + std::max(0.0, playMs);
    pumpAt(slot.endAt);
  }

  void stop(std::uint64_t id) override {
    if (auto t = m_timed.find(id); t != m_timed.end()) {
      t->second.cancel();
      m_timed.erase(t);
    }
    auto it = m_byId.find(id);
    if (it == m_byId.end()) return;
    const int channel = it->second;
    m_byId.erase(it);
    g_playIds[static_cast<size_t>(channel)] = 0;  // the halt below reports nothing
    Mix_HaltChannel(channel);
    release(channel);
  }

  void setVolume(std::uint64_t id, double volume) override {
    auto it = m_byId.find(id);
    if (it != m_byId.end()) Mix_Volume(it->second, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  }

  void reset() override {
    std::vector<std::uint64_t> ids;
    for (auto& [id, ch] : m_byId) ids.push_back(id);
    for (auto id : ids) stop(id);
    for (auto& [id, task] : m_timed) task.cancel();
    m_timed.clear();
    m_pump.cancel();
    m_pumping = false;
    std::lock_guard lock(g_doneMutex);
    g_done.clear();
  }

 private:
  struct Slot {
    std::uint64_t id = 0;
    std::shared_ptr<void> pcm;   // keeps the decoded data alive while it plays
    Mix_Chunk* part = nullptr;   // a view from the start point, owned here
    Token owner;
    double endAt = 0;            // loop time the play is expected to end
  };

  // Plays that have no decoded data keep their length on the clock.
  void timed(std::uint64_t id, double ms, Token owner) {
    m_timed[id] = Runtime::get().loop().delay(ms, [this, id] {
      m_timed.erase(id);
      m_finished(id);
    }, owner);
  }

  int freeChannel() {
    for (size_t i = 0; i < m_slots.size(); ++i)
      if (m_slots[i].id == 0 && !Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    if (m_slots.size() >= kMaxChannels) return -1;
    const size_t before = m_slots.size();
    m_slots.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(std::min<size_t>(before * 2, kMaxChannels)))));
    return m_slots.size() > before ? static_cast<int>(before) : -1;
  }

  void release(int channel) {
    Slot& slot = m_slots[static_cast<size_t>(channel)];
    g_playIds[static_cast<size_t>(channel)] = 0;
    if (slot.part) Mix_FreeChunk(slot.part);  // a view: frees only the chunk header
    slot = Slot{};
  }

  // Looks at the plays at loop time `at` (or sooner when already asked).
  void pumpAt(double at) {
    Loop& loop = Runtime::get().loop();
    if (m_pumping && m_pumpAt <= at) return;
    m_pump.cancel();
    m_pumping = true;
    m_pumpAt = at;
    m_pump = loop.delay(std::max(0.0, at - loop.now()), [this] { pump(); });
  }

 public:
  // A scope ended: the plays it owned stop in the next callback.
  void sweepSoon() {
    if (!m_byId.empty()) pumpAt(Runtime::get().loop().now());
  }

 private:
  // On the loop: plays that ended on the audio thread complete here, and
  // plays whose owner scope ended stop. Then it waits for the next end due.
  void pump() {
    m_pumping = false;
    std::vector<std::uint64_t> done;
    {
      std::lock_guard lock(g_doneMutex);
      done.swap(g_done);
    }
    for (std::uint64_t id : done) {
      auto it = m_byId.find(id);
      if (it == m_byId.end()) continue;
      const int channel = it->second;
      m_byId.erase(it);
      release(channel);
      m_finished(id);
    }
    std::vector<std::uint64_t> orphans;
    for (auto& [id, channel] : m_byId)
      if (!m_slots[static_cast<size_t>(channel)].owner.alive()) orphans.push_back(id);
    for (auto id : orphans) stop(id);
    if (m_byId.empty()) return;
    const double now = Runtime::get().loop().now();
    double next = std::numeric_limits<double>::infinity();
    for (auto& [id, channel] : m_byId) next = std::min(next, m_slots[static_cast<size_t>(channel)].endAt);
    pumpAt(next > now ? next : now + kLateMs);
  }

  Finished m_finished;
  bool m_open = false;
  std::vector<Slot> m_slots;  // by SDL channel number
  std::map<std::uint64_t, int> m_byId;
  std::map<std::uint64_t, Task> m_timed;
  Task m_pump;
  bool m_pumping = false;
  double m_pumpAt = 0;
};

void scopeCancelled() {
  if (SdlBackend* open = g_openPlayer.load()) open->sweepSoon();
}
}  // namespace

std::shared_ptr<SoundBackend> makeSdlSoundBackend(SoundBackend::Finished finished) {
  return std::make_shared<SdlBackend>(std::move(finished));
}

}  // namespace rt
