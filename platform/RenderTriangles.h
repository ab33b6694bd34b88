#pragma once
// Filling untextured triangles of one colour straight into a software
// target, with the same pixels SDL's software renderer would fill, row by
// row. SDL's filler tests every pixel of a triangle's bounding box, and
// blends a translucent triangle through a temporary surface of that box,
// made and freed for each triangle; a shape of many thin triangles (a
// rounded tile, a circle) then costs many times its area. Here each row
// is filled or blended over the pixels it covers only.
#include <SDL_render.h>
#include <SDL_surface.h>

#include <cstddef>
#include <cstdint>

#include "platform/RenderPixels.h"

namespace rt::render {

// Rectangles of the target a triangle leaves alone: later draws paint
// them over with opaque colour anyway.
struct Hidden {
  const PixelRect* rects = nullptr;
  std::size_t count = 0;
};

class TriangleFiller {
 public:
  // Fills an opaque triangle into `target` within `clip`, but for `hidden`.
  static void fillOpaque(SDL_Surface* target, const PixelRect& clip, const SDL_Vertex* t, Hidden hidden = {});
  // Blends a translucent triangle into `target` (32-bit RGB) within `clip`,
  // as SDL blends one, but for `hidden`.
  static void blend(SDL_Surface* target, const PixelRect& clip, const SDL_Vertex* t, Hidden hidden = {});
};

}  // namespace rt::render
