#pragma once
// What every fuzz target runs in: a virtual-clock runtime on a small stage,
// the silent sound backend, the packaged data folder (so includes of the
// real templates resolve) and a quiet log. Made once per process.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"

namespace fuzz {

// Makes `dir` a copy of the packaged data folder made of links, folders made
// as they are, so a target can put its input in place of one file.
inline void linkPackagedData(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  const fs::path real = CG_FUZZ_DATA_DIR;
  fs::create_directories(dir);
  for (const auto& e : fs::recursive_directory_iterator(real)) {
    const fs::path to = dir / fs::relative(e.path(), real);
    if (e.is_directory()) fs::create_directories(to);
    else fs::create_symlink(e.path(), to);
  }
}

struct World {
  World() {
    rt::setLogToStderr(false);
    rt::setDataRoot(CG_FUZZ_DATA_DIR);
    rt::setStorageRoot(scratch.string());
    rt::SoundMixer::get().useBackend(rt::SoundMixer::Backend::Silent);
  }
  // A folder of this process for files the targets write.
  std::filesystem::path scratch = [] {
    auto p = std::filesystem::temp_directory_path() / ("cg-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 320, 180};
};

inline World& world() {
  static World w;
  return w;
}

inline std::string text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Writes the input as the file `name` of the scratch folder, which becomes
// the data folder (for readers that take a data-relative name).
inline void writeAsData(const std::string& name, const std::uint8_t* data, std::size_t size) {
  rt::setDataRoot(world().scratch.string());
  std::ofstream(world().scratch / name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A copy of the packaged data folder made of links, in which the file `rel`
// is the input: readers that take their file by name find it there, and
// everything else (art, sounds) as packaged. Becomes the data folder.
inline void writeIntoData(const std::string& rel, const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const fs::path mirror = world().scratch / "data";
  static const bool made = (linkPackagedData(mirror), true);
  (void)made;
  const fs::path file = mirror / rel;
  fs::remove(file);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  rt::setDataRoot(mirror.string());
}

}  // namespace fuzz
