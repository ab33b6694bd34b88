/*
 * Builds filled shapes, formatted text fields and PNG files as test input, and reads and compares
 * the pixels that come out. A comparison captures a renderer into a surface, takes single colours
 * from it without their alpha, and tests them for equality or by the largest channel difference.
 * No state is kept between calls, so the helpers can be used in any order.
 */
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Renderer.h"
#include "platform/TextField.h"

namespace rtest {

inline std::shared_ptr<rt::Shape> rect(double x, double y, double w, double h, std::uint32_t color, double alpha = 1) {
  auto s = std::make_shared<rt::Shape>();
  s->graphics().beginFill(color, alpha);
  s->graphics().drawRect(x, y, w, h);
  return s;
}

inline std::shared_ptr<rt::TextField> text(const std::string& t, double size = 24, std::uint32_t color = 0x000000) {
  auto f = std::make_shared<rt::TextField>();
  rt::TextFormat fmt;
  fmt.size = size;
  fmt.color = color;
  fmt.bold = true;
  f->setFormat(fmt);
  f->setText(t);
  return f;
}

// Writes a w x h PNG whose pixels come from `color(x, y)` (0xAARRGGBB).
inline void writePng(const std::filesystem::path& path, int w, int h, const std::function<std::uint32_t(int, int)>& color) {
  std::filesystem::create_directories(path.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, in bytes, because a surface row may be padded beyond w * 4.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = color(x, y);
  }
  IMG_SavePNG(s, path.string().c_str());
  SDL_FreeSurface(s);
}

// Channel-wise distance of two 0xRRGGBB colours (largest channel difference).
inline int colorDistance(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16}) {
    const int ca = static_cast<int>((a >> shift) & 0xff), cb = static_cast<int>((b >> shift) & 0xff);
    d = std::max(d, ca > cb ? ca - cb : cb - ca);
  }
  return d;
}

// Reads four bytes, so the surface must have 32-bit pixels, and x and y must lie inside it;
// neither is checked. The mask drops the top byte: 0xffff0000 comes back as 0xff0000.
inline std::uint32_t pixelOf(const SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
  std::uint32_t px = 0;
  std::memcpy(&px, row + x * 4, 4);
  return px & 0xffffff;
}

// Pixels where two renderers' current pictures differ (-1 when their sizes do).
inline int differingPixels(rt::Renderer& a, rt::Renderer& b) {
  SDL_Surface* pa = a.capture();
  SDL_Surface* pb = b.capture();
  int n = 0;
  if (!pa || !pb || pa->w != pb->w || pa->h != pb->h) {
    n = -1;
  } else {
    for (int y = 0; y < pa->h; ++y)
      for (int x = 0; x < pa->w; ++x) n += pixelOf(pa, x, y) != pixelOf(pb, x, y);
  }
  // SDL_FreeSurface accepts null, so the path where a capture failed can share this cleanup.
  SDL_FreeSurface(pa);
  SDL_FreeSurface(pb);
  return n;
}

}  // namespace rtest
