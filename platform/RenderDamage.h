#pragma once
// Damage tracking. A frame drawn with the software renderer (headless, or a
// window without a GPU) keeps its pixels until the next one, so a new frame
// only redraws where its draws differ from the last frame's: the boxes of
// the draws that came or went. A draw that stayed (same key, in the same
// order relative to the other stayed draws) paints the same pixels as
// before wherever nothing else changed.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/RenderDrawList.h"
#include "platform/RenderPixels.h"

namespace rt::render {

class DamageTracker {
 public:
  // Works out where the frame of `ops` differs from the last one
  // remembered, within `full`. False when so much changed that drawing
  // everything is as cheap.
  bool find(const std::vector<Op>& ops, const PixelRect& full);
  // The frame of `ops` is the one on the target now.
  void remember(const std::vector<Op>& ops);
  // The damaged rectangles found (a few, not overlapping).
  [[nodiscard]] const std::vector<PixelRect>& rects() const { return m_damage; }

 private:
  struct Drawn {
    std::uint64_t key = 0;
    PixelRect box;
  };
  void add(PixelRect r, const PixelRect& full);

  std::vector<Drawn> m_lastDrawn;
  std::vector<std::pair<std::uint64_t, std::uint32_t>> m_lastIndex;  // the last frame's draws by key
  std::vector<char> m_matched;
  std::vector<PixelRect> m_damage;
};

}  // namespace rt::render
