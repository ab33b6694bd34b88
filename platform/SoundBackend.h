#pragma once
// The mixer's backends and the SDL2_mixer decoder they share (internal to
// the sound code).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Scope.h"
#include "platform/Sound.h"

namespace rt {

// A decoded file, shared by every Sound of the same full path. Filled once
// on a worker; `ready` turns true when the fields below are final.
struct SoundFile {
  explicit SoundFile(std::string full) : fullPath(std::move(full)) {}
  const std::string fullPath;
  std::mutex decoding;  // held by the worker that decodes
  std::atomic<bool> ready{false};
  bool ok = false;
  std::string error;              // why it failed
  double lengthMs = 0;
  std::shared_ptr<void> pcm;      // what the SDL backend plays (an SDL_mixer chunk), or empty
  std::size_t pcmBytes = 0;       // the size of the decoded data held in pcm
};

class SoundBackend {
 public:
  using Finished = std::function<void(std::uint64_t id)>;
  virtual ~SoundBackend() = default;

  [[nodiscard]] virtual SoundMixer::Backend kind() const = 0;
  // Loop thread. False, with the reason, when no audio device opens.
  virtual bool open(std::string& error) = 0;
  virtual void close() = 0;
  // Any thread, while open: fills lengthMs (and pcm when the backend plays).
  virtual bool decode(const std::vector<unsigned char>& bytes, SoundFile& out, std::string& error) = 0;
  // Loop thread. Starts a play of `file` from `startMs`, `times` times; when
  // the last ends, `finished(id)` is called on the loop. Nothing is called
  // for a play that was stopped or whose owner scope ended.
  virtual void start(std::uint64_t id, const SoundFile& file, double startMs, int times, double volume,
                     Token owner) = 0;
  virtual void stop(std::uint64_t id) = 0;
  virtual void setVolume(std::uint64_t id, double volume) = 0;
  // The runtime changed: forget every play started on the old loop.
  virtual void reset() = 0;
};

// `quickClose`: a short decoder buffer, so closing (a headless run's exit)
// does not wait long; otherwise a long one, so an idle app seldom wakes.
std::shared_ptr<SoundBackend> makeSilentSoundBackend(SoundBackend::Finished finished, bool quickClose);
std::shared_ptr<SoundBackend> makeSdlSoundBackend(SoundBackend::Finished finished);

// SDL2_mixer, opened once for the process (on the "dummy" driver for the
// silent backend, which uses it only to decode). Decoding may run on any
// thread, one decode at a time; opening and closing wait for it.
namespace mixdev {
// The dummy driver's thread wakes every buffer or two, and closing waits for
// it to wake: `bufferSamples` trades wake-ups while open against the wait.
bool open(bool dummyDriver, int frequency, int channels, int bufferSamples, std::string& error);
void close();
// The length in ms of decodable bytes, or a negative number with the reason.
double duration(const std::vector<unsigned char>& bytes, std::string& error);
// The bytes decoded to the device's format (an SDL_mixer chunk), and its length.
std::shared_ptr<void> decodeChunk(const std::vector<unsigned char>& bytes, double& lengthMs, std::string& error);
// The size of a chunk's decoded data.
std::size_t chunkBytes(const std::shared_ptr<void>& chunk);
}  // namespace mixdev

}  // namespace rt
