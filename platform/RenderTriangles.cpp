#include "platform/RenderTriangles.h"

#include <algorithm>
#include <cstring>

namespace rt::render {
namespace {

struct Fixed {
  std::int64_t x, y;
};

// A vertex as SDL's software renderer takes it: cut to whole pixels, in
// half pixels.
Fixed fixedOf(const SDL_Vertex& v) {
  return {static_cast<std::int64_t>(static_cast<int>(v.position.x)) * 2,
          static_cast<std::int64_t>(static_cast<int>(v.position.y)) * 2};
}

std::int64_t cross(const Fixed& a, const Fixed& b, std::int64_t cx, std::int64_t cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Edges on the top or left own their pixels; the others leave them.
bool topLeft(const Fixed& a, const Fixed& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return -floorDiv(-a, b); }

// Calls span(y, x0, x1) for each row of pixels [x0, x1) the triangle
// covers within `limit`, as SDL's filler decides pixel by pixel: a pixel
// is in when its centre passes the three edge tests, with a top-left bias.
template <class Span>
void spans(const SDL_Vertex* t, const PixelRect& limit, Span&& span) {
  const Fixed d0 = fixedOf(t[0]), d1 = fixedOf(t[1]), d2 = fixedOf(t[2]);
  const std::int64_t area = cross(d0, d1, d2.x, d2.y);
  if (area == 0) return;
  const bool clockwise = area > 0;
  // The bounding box in whole pixels, within the limit.
  const std::int64_t minX = std::min({d0.x, d1.x, d2.x}) >> 1, maxX = std::max({d0.x, d1.x, d2.x}) >> 1;
  const std::int64_t minY = std::min({d0.y, d1.y, d2.y}) >> 1, maxY = std::max({d0.y, d1.y, d2.y}) >> 1;
  const std::int64_t bx0 = std::max<std::int64_t>(minX, limit.x0), bx1 = std::min<std::int64_t>(maxX, limit.x1);
  const std::int64_t by0 = std::max<std::int64_t>(minY, limit.y0), by1 = std::min<std::int64_t>(maxY, limit.y1);
  if (bx0 >= bx1 || by0 >= by1) return;
  const Fixed* edges[3][2] = {{&d1, &d2}, {&d2, &d0}, {&d0, &d1}};
  const std::int64_t sign = clockwise ? 1 : -1;
  std::int64_t stepX[3], bias[3];
  for (int i = 0; i < 3; ++i) {
    const Fixed& a = *edges[i][0];
    const Fixed& b = *edges[i][1];
    // w(px, py) = (b.x - a.x) (py - a.y) - (b.y - a.y) (px - a.x); a pixel step is two half pixels.
    stepX[i] = -(b.y - a.y) * 2 * sign;
    bias[i] = topLeft(a, b, clockwise) ? 0 : -1;
  }
  for (std::int64_t y = by0; y < by1; ++y) {
    std::int64_t lo = bx0, hi = bx1 - 1;
    const std::int64_t py = 2 * y + 1;
    for (int i = 0; i < 3 && lo <= hi; ++i) {
      const Fixed& a = *edges[i][0];
      const Fixed& b = *edges[i][1];
      // The test at the box's first pixel, then along the row.
      const std::int64_t w = cross(a, b, 2 * bx0 + 1, py) * sign + bias[i];
      if (stepX[i] == 0) {
        if (w < 0) lo = hi + 1;
      } else if (stepX[i] > 0) {
        lo = std::max(lo, bx0 + ceilDiv(-w, stepX[i]));
      } else {
        hi = std::min(hi, bx0 + floorDiv(w, -stepX[i]));
      }
    }
    if (lo <= hi) span(static_cast<int>(y), static_cast<int>(lo), static_cast<int>(hi + 1));
  }
}

// Calls span(y, x0, x1) for the parts of [x0, x1) on row y that no hidden
// rectangle from the k-th on covers.
template <class Span>
void visibleParts(const Hidden& hidden, std::size_t k, int y, int x0, int x1, Span& span) {
  for (; k < hidden.count && x0 < x1; ++k) {
    const PixelRect& h = hidden.rects[k];
    if (y < h.y0 || y >= h.y1 || h.x1 <= x0 || h.x0 >= x1) continue;
    if (h.x0 > x0) visibleParts(hidden, k + 1, y, x0, h.x0, span);
    x0 = h.x1;
  }
  if (x0 < x1) span(y, x0, x1);
}

template <class Span>
void spansShown(const SDL_Vertex* t, const PixelRect& limit, const Hidden& hidden, Span&& span) {
  if (hidden.count == 0) {
    spans(t, limit, span);
    return;
  }
  spans(t, limit, [&](int y, int x0, int x1) { visibleParts(hidden, 0, y, x0, x1, span); });
}

PixelRect within(SDL_Surface* s, const PixelRect& clip) { return intersect(clip, PixelRect{0, 0, s->w, s->h}); }

std::uint32_t* row(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
}

}  // namespace

void TriangleFiller::fillOpaque(SDL_Surface* target, const PixelRect& clip, const SDL_Vertex* t, Hidden hidden) {
  const SDL_Color& c = t[0].color;
  const std::uint32_t colour = SDL_MapRGBA(target->format, c.r, c.g, c.b, c.a);
  spansShown(t, within(target, clip), hidden,
             [&](int y, int x0, int x1) { std::fill(row(target, y) + x0, row(target, y) + x1, colour); });
}

void TriangleFiller::blend(SDL_Surface* target, const PixelRect& clip, const SDL_Vertex* t, Hidden hidden) {
  // SDL blends a triangle it fills through a surface of its colour,
  // blitted onto the target: onto 32-bit RGB, channel by channel,
  // s a / 256 + d (255 - a) / 256, each part rounded down.
  const SDL_Color& c = t[0].color;
  const unsigned a = c.a, inva = 255 - a;
  if (a == 255) {
    fillOpaque(target, clip, t, hidden);
    return;
  }
  const std::uint32_t add = (((c.r * a) >> 8) << 16) | (((c.g * a) >> 8) << 8) | ((c.b * a) >> 8);
  spansShown(t, within(target, clip), hidden, [&](int y, int x0, int x1) {
    std::uint32_t* p = row(target, y);
    for (int x = x0; x < x1; ++x) {
      // Red and blue side by side, then green: each product stays within
      // its 16 bits, so one multiply scales two channels.
      const std::uint32_t d = p[x];
      const std::uint32_t rb = (((d & 0xff00ffu) * inva) >> 8) & 0xff00ffu;
      const std::uint32_t g = (((d & 0xff00u) * inva) >> 8) & 0xff00u;
      p[x] = add + rb + g;
    }
  });
}

}  // namespace rt::render
