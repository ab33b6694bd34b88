#pragma once
// What the renderer's parts share: owning pointers to SDL surfaces and
// textures, and pixel rectangles of the stage.
#include <SDL_render.h>
#include <SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Geometry.h"

namespace rt::render {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A pixel rectangle of the stage, [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
  [[nodiscard]] SDL_Rect sdl() const { return SDL_Rect{x0, y0, x1 - x0, y1 - y0}; }
  bool operator==(const PixelRect&) const = default;
};

inline PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
inline bool overlaps(const PixelRect& a, const PixelRect& b) { return !intersect(a, b).empty(); }
inline bool inside(const PixelRect& in, const PixelRect& out) { return intersect(in, out) == in; }
inline PixelRect unite(const PixelRect& a, const PixelRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
inline double pixelsIn(const PixelRect& r) {
  return r.empty() ? 0.0 : static_cast<double>(r.x1 - r.x0) * static_cast<double>(r.y1 - r.y0);
}

// The pixels a stage-space rectangle touches; a hair of tolerance keeps
// rounding noise from adding a row.
inline PixelRect outward(const Rect& r) {
  auto toInt = [](double v) { return static_cast<int>(std::clamp(v, -1e7, 1e7)); };
  return {toInt(std::floor(r.x + 1e-6)), toInt(std::floor(r.y + 1e-6)), toInt(std::ceil(r.right() - 1e-6)),
          toInt(std::ceil(r.bottom() - 1e-6))};
}

}  // namespace rt::render
