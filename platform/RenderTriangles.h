#pragma once
// Filling untextured triangles of one colour straight into a software
// target, with the same pixels SDL's software renderer would fill, row by
// row. SDL's filler tests every pixel of a triangle's bounding box, and
// blends a translucent triangle through a temporary surface of that box,
// made and freed for each triangle; a shape of many thin triangles (a
// rounded tile, a circle) then costs many times its area.
#include <SDL_render.h>
#include <SDL_surface.h>

#include <cstdint>
#include <vector>

#include "platform/RenderPixels.h"

namespace rt::render {

class TriangleFiller {
 public:
  // Fills an opaque triangle into `target` within `clip`.
  static void fillOpaque(SDL_Surface* target, const PixelRect& clip, const SDL_Vertex* t);
  // Blends a translucent triangle into `target` within `clip`: gathered
  // with the ones before it while none overlaps another, then blended with
  // SDL's own blitter, as SDL blends each triangle.
  void blend(SDL_Surface* target, const PixelRect& clip, const SDL_Vertex* t);
  // Blends what was gathered.
  void flush();

 private:
  SDL_Surface* m_target = nullptr;
  PixelRect m_clip, m_gathered;
  SurfacePtr m_mask;  // ARGB8888, transparent but where gathered
};

}  // namespace rt::render
