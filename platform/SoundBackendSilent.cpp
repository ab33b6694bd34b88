// The silent backend of headless runs and tests: nothing is heard; each play
// takes the file's real length on the loop's clock (virtual in tests).
#include <algorithm>
#include <map>

#include "platform/Runtime.h"
#include "platform/SoundBackend.h"

namespace rt {
namespace {

class SilentBackend final : public SoundBackend {
 public:
  SilentBackend(Finished finished, bool quickClose) : m_finished(std::move(finished)), m_quickClose(quickClose) {}
  ~SilentBackend() override { close(); }

  [[nodiscard]] SoundMixer::Backend kind() const override { return SoundMixer::Backend::Silent; }

  // SDL2_mixer on its "dummy" driver serves as the decoder.
  bool open(std::string& error) override {
    m_open = mixdev::open(true, 22050, 1, m_quickClose ? 256 : 4096, error);
    return m_open;
  }

  void close() override {
    reset();
    if (m_open) mixdev::close();
    m_open = false;
  }

  bool decode(const std::vector<unsigned char>& bytes, SoundFile& out, std::string& error) override {
    const double length = mixdev::duration(bytes, error);
    if (length < 0) return false;
    out.lengthMs = length;
    if (length > 0) return true;
    // The format does not state its length: decode it whole to learn it.
    return mixdev::decodeChunk(bytes, out.lengthMs, error) != nullptr;
  }

  void start(std::uint64_t id, const SoundFile& file, double startMs, int times, double /*volume*/,
             Token owner) override {
    const double ms = std::max(0.0, file.lengthMs - startMs) * times;
    m_plays[id] = Runtime::get().loop().delay(ms, [this, id] {
      m_plays.erase(id);
      m_finished(id);
    }, owner);
  }

  void stop(std::uint64_t id) override {
    auto it = m_plays.find(id);
    if (it == m_plays.end()) return;
    it->second.cancel();
    m_plays.erase(it);
  }

  void setVolume(std::uint64_t, double) override {}

  void reset() override {
    for (auto& [id, task] : m_plays) task.cancel();
    m_plays.clear();
  }

 private:
  Finished m_finished;
  bool m_quickClose;
  bool m_open = false;
  std::map<std::uint64_t, Task> m_plays;
};

}  // namespace

std::shared_ptr<SoundBackend> makeSilentSoundBackend(SoundBackend::Finished finished, bool quickClose) {
  return std::make_shared<SilentBackend>(std::move(finished), quickClose);
}

}  // namespace rt
