// Art packages: parsed, registered, then every class (up to a bound) made,
// taken through its first frames and a few stage frames, and drawn.
#include <algorithm>

#include "FuzzWorld.h"
#include "platform/Renderer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::World& w = fuzz::world();
  static rt::Renderer renderer(w.runtime.stagePtr());
  rt::ArtLibrary& lib = rt::ArtLibrary::instance();
  lib.clear();
  if (lib.loadFromString(fuzz::text(data, size), "GameSwf/Fuzzed.art")) {
    int made = 0;
    for (const std::string& name : lib.classNames()) {
      if (++made > 40) break;
      rt::ClipPtr clip = lib.create(name);
      if (!clip) continue;
      w.runtime.stage().addChild(clip);
      for (int f = 1; f <= std::min(clip->totalFrames(), 3); ++f) clip->gotoAndStop(f);
      clip->play();
      w.runtime.advance(100);
      renderer.draw();
      w.runtime.stage().removeChild(clip.get());
    }
  }
  lib.clear();
  return 0;
}
