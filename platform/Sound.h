#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Events.h"
#include "platform/Loop.h"
#include "platform/Scope.h"

namespace rt {

class Stage;
class SoundBackend;
class SoundChannel;
class SoundMixer;
struct SoundFile;

// A sound file from the data folder. Loading is asynchronous: the file is
// read and decoded on a worker, and the result arrives in a later loop
// callback (the "complete" event and the `whenLoaded` callbacks). Decoded
// files are cached, so loading the same path again is cheap.
//
// A file that is missing or cannot be decoded gives one log line with its
// path; it never plays and no completion of it ever comes.
class Sound : public EventDispatcher, public std::enable_shared_from_this<Sound> {
  struct Key {};

 public:
  enum class State { Loading, Ready, Failed };

  // Starts loading `path`, relative to the data folder (a leading "/" still
  // means the data folder). Names may hold blanks and brackets.
  static std::shared_ptr<Sound> load(const std::string& path);
  Sound(Key, std::string path);
  ~Sound() override;

  [[nodiscard]] const std::string& path() const { return m_path; }
  [[nodiscard]] State state() const { return m_state; }
  [[nodiscard]] bool ready() const { return m_state == State::Ready; }
  // Length in ms once loaded; 0 while loading and for a file that failed.
  [[nodiscard]] double length() const { return m_length; }

  // `fn(ok)` runs on the loop once loading has finished; when it already
  // has, it is posted (never run inside this call).
  void whenLoaded(std::function<void(bool ok)> fn, Token token = {});

  // Plays from `startMs` to the end, `times` times back to back (fewer than
  // 1 counts as 1), and returns the channel; never nullptr. Before the load
  // has finished the play waits and starts when it does (stop-all does not
  // cancel waiting plays). For a file that failed the channel is inert: it
  // never plays and never completes. When `owner`'s scope is cancelled the
  // channel stops (or never starts).
  std::shared_ptr<SoundChannel> play(double startMs = 0, int times = 1, Token owner = {});

 private:
  void loaded(const std::shared_ptr<SoundFile>& file);

  std::string m_path;
  State m_state = State::Loading;
  double m_length = 0;
  std::shared_ptr<SoundFile> m_file;
  std::vector<std::shared_ptr<SoundChannel>> m_waiting;
  std::vector<std::pair<std::function<void(bool)>, Token>> m_whenLoaded;
};

// One play of a sound. Dispatches ev::SOUND_COMPLETE after the last of its
// repetitions; never after stop(), stop-all or the end of its owner scope.
// The mixer holds the channel while it plays, so callers may drop it.
class SoundChannel : public EventDispatcher {
  struct Key {};

 public:
  enum class State {
    Waiting,    // its sound is still loading
    Playing,
    Stopped,    // by stop(), stop-all or its owner scope
    Completed,  // every repetition played
    Inert,      // its sound failed to load: never plays
  };

  SoundChannel(Key, std::string path, double startMs, int times, Token owner);

  // Stops at once; no completion comes afterwards. A waiting channel never starts.
  void stop();
  // Milliseconds into the sound in the current repetition; frozen by a stop.
  [[nodiscard]] double position() const;
  // The channel's own volume, 0..1 (applied at once).
  void setVolume(double volume);
  [[nodiscard]] double volume() const { return m_volume; }
  // What the output gets: the channel's volume times the mixer's.
  [[nodiscard]] double outputVolume() const { return m_output; }

  [[nodiscard]] State state() const;
  [[nodiscard]] bool playing() const { return state() == State::Playing; }
  [[nodiscard]] const std::string& path() const { return m_path; }
  [[nodiscard]] int times() const { return m_times; }
  // Shorthand for a SOUND_COMPLETE listener.
  void onComplete(std::function<void()> fn, Token token = {});

 private:
  friend class Sound;
  friend class SoundMixer;
  [[nodiscard]] double runningPosition() const;

  std::string m_path;
  double m_startMs;
  int m_times;
  Token m_owner;
  State m_state = State::Waiting;
  std::uint64_t m_id = 0;
  double m_length = 0;
  double m_startedAt = 0;
  double m_frozen = 0;
  double m_volume = 1;
  double m_output = 1;
};

// The process-wide mixer: what plays now, stop-all, the global volume, the
// backend and the decode cache.
class SoundMixer {
 public:
  enum class Backend {
    Silent,  // headless runs and tests: no output; each sound takes its real length on the loop's clock
    Sdl,     // real output through SDL2_mixer
  };

  static SoundMixer& get();
  ~SoundMixer();
  SoundMixer(const SoundMixer&) = delete;
  SoundMixer& operator=(const SoundMixer&) = delete;

  // Switches the backend (Silent until told otherwise). Channels playing
  // now stop without completion and the decode cache is emptied, so choose
  // before loading sounds. When no audio device opens for Sdl, a log line
  // says so and the silent backend is used; returns whether `b` is in use.
  bool useBackend(Backend b);
  // Like useBackend, but the device opens on a thread of its own, so the
  // caller goes on at once (opening audio can take a tenth of a second, more
  // on a machine without a sound device). The first load, play or stop
  // waits for the opening to end; a device that does not open falls back to
  // the silent backend then, with the same log line.
  void useBackendInBackground(Backend b);
  [[nodiscard]] Backend backend() const { return m_kind; }
  // Closes the audio device (call before SDL_Quit); the next load reopens it.
  void shutdown();

  // Stops every channel playing now, without completion. Plays waiting for
  // their sound to load are not affected and start when it has.
  void stopAll();
  // Global volume 0..1, applied at once to what plays and to later plays.
  void setVolume(double volume);
  [[nodiscard]] double volume() const { return m_volume; }

  // The channels playing now, in the order they started.
  [[nodiscard]] std::vector<std::shared_ptr<SoundChannel>> playing();
  [[nodiscard]] int playingCount() { return static_cast<int>(playing().size()); }

  // Forgets every decoded file (they are decoded again when next loaded).
  void clearCache();
  // Decoded files no Sound and no play holds stay cached, most recently
  // loaded first, while their decoded data fits in this many bytes; the
  // rest are decoded again when next loaded. Files in use are kept whatever
  // their size.
  void setIdleCacheBytes(std::size_t bytes);
  static constexpr std::size_t kIdleCacheBytes = 8u << 20;
  // The decoded data the cache holds now, in bytes (in use or idle).
  [[nodiscard]] std::size_t cachedBytes();

 private:
  friend class Sound;
  friend class SoundChannel;
  SoundMixer();

  static std::shared_ptr<SoundBackend> makeBackend(Backend b, bool fallback = false);
  bool openBackend(Backend b, bool fallback = false);
  // The backend `b` just opened, or did not: falls back to silence if it was the device.
  bool opened(Backend b, bool ok, const std::string& error);
  // Waits for a background opening, if one runs.
  void awaitOpening();
  void ensureOpen();
  // The cache entry of a full path, and the backend to decode it with.
  std::shared_ptr<SoundFile> fileFor(const std::string& fullPath);
  // Drops the least recently loaded idle files beyond the idle budget.
  void trimCache();
  [[nodiscard]] std::shared_ptr<SoundBackend> backendPtr() const { return m_backend; }
  // Runs on the loop: drops what belongs to a runtime that is gone, and
  // channels whose owner scope ended.
  void sync();
  void start(const std::shared_ptr<SoundChannel>& ch, const SoundFile& file);
  void stopChannel(SoundChannel& ch);
  void applyVolume(SoundChannel& ch);
  void finished(std::uint64_t id);
  void haltAll();

  Backend m_kind = Backend::Silent;
  std::shared_ptr<SoundBackend> m_backend;
  bool m_open = false;
  double m_volume = 1;
  std::uint64_t m_nextId = 1;
  std::map<std::uint64_t, std::shared_ptr<SoundChannel>> m_playing;
  std::weak_ptr<Stage> m_stage;  // identifies the runtime the channels play in
  bool m_haveStage = false;
  std::mutex m_cacheMutex;
  struct Cached {
    std::shared_ptr<SoundFile> file;
    std::uint64_t lastLoad = 0;
  };
  std::map<std::string, Cached> m_cache;
  std::uint64_t m_loads = 0;
  std::size_t m_idleBudget = kIdleCacheBytes;
  std::thread m_opening;
  bool m_openingOk = false;   // written by m_opening, read after joining it
  std::string m_openingError;
};

// Fire and forget: loads `path` (cached) and plays it once as soon as it is
// loaded. Click sounds and art frame sounds use this; cancelling `owner`'s
// scope stops the sound (an unloaded art package stops its frame sounds).
std::shared_ptr<SoundChannel> playSound(const std::string& path, Token owner = {}, double volume = 1);

}  // namespace rt
