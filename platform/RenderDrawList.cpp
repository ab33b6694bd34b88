#include "platform/RenderDrawList.h"

#include "platform/RenderTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>

namespace rt::render {
namespace {

std::uint8_t scaleAlpha(std::uint8_t a, int alpha255) {
  return static_cast<std::uint8_t>((a * alpha255 + 127) / 255);
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

// An upright quad (corners t[0..2] and `fourth`) goes out as a rectangle,
// whose corner and size the software renderer cuts to whole pixels apart;
// cut to whole pixels first, as it cuts a triangle's corners, the rectangle
// covers what the two triangles would, and meets the triangles around it
// without a seam. True when the quad is upright.
bool snapUpright(SDL_Vertex* t, SDL_Vertex* fourth) {
  SDL_Vertex* c[4] = {t, t + 1, t + 2, fourth};
  float xs[2] = {c[0]->position.x, c[0]->position.x}, ys[2] = {c[0]->position.y, c[0]->position.y};
  int nx = 1, ny = 1;
  for (SDL_Vertex* p : c) {
    if (p->position.x != xs[0] && (nx == 1 || p->position.x != xs[1])) {
      if (nx == 2) return false;
      xs[nx++] = p->position.x;
    }
    if (p->position.y != ys[0] && (ny == 1 || p->position.y != ys[1])) {
      if (ny == 2) return false;
      ys[ny++] = p->position.y;
    }
  }
  if (nx != 2 || ny != 2) return false;
  for (SDL_Vertex* p : c) {
    p->position.x = std::trunc(p->position.x);
    p->position.y = std::trunc(p->position.y);
  }
  return true;
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The pixels a triangle can touch, as the rasteriser cuts its corners.
PixelRect triangleBox(const SDL_Vertex* t) {
  int x0 = static_cast<int>(t[0].position.x), x1 = x0, y0 = static_cast<int>(t[0].position.y), y1 = y0;
  for (int j = 1; j < 3; ++j) {
    const int x = static_cast<int>(t[j].position.x), y = static_cast<int>(t[j].position.y);
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  return {x0, y0, x1 + 1, y1 + 1};
}

}  // namespace

void DrawList::begin(SDL_Renderer* renderer, const PixelRect& full) {
  m_renderer = renderer;
  m_full = full;
  m_wholeStage.assign(1, full);
  m_verts.clear();
  m_ops.clear();
}

void DrawList::addOp(SDL_Texture* tex, std::uint64_t texId, const PixelRect& clip, std::uint32_t first) {
  const auto count = static_cast<std::uint32_t>(m_verts.size()) - first;
  if (count == 0) return;
  Op op;
  op.tex = tex;
  op.texId = texId;
  op.clip = clip;
  op.first = first;
  op.count = count;
  m_ops.push_back(op);
}

void DrawList::addTriangles(const std::vector<Vertex>& tris, const Matrix& m, double alpha, const PixelRect& clip) {
  if (tris.empty()) return;
  const float a = static_cast<float>(m.a), b = static_cast<float>(m.b), c = static_cast<float>(m.c),
              d = static_cast<float>(m.d), tx = static_cast<float>(m.tx), ty = static_cast<float>(m.ty);
  const int alpha255 = static_cast<int>(std::lround(alpha * 255));
  const auto base = static_cast<std::uint32_t>(m_verts.size());
  m_verts.resize(base + tris.size());
  SDL_Vertex* out = m_verts.data() + base;
  for (const Vertex& v : tris) {
    out->position = SDL_FPoint{a * v.x + c * v.y + tx, b * v.x + d * v.y + ty};
    out->color = SDL_Color{v.r, v.g, v.b, alpha255 >= 255 ? v.a : scaleAlpha(v.a, alpha255)};
    out->tex_coord = SDL_FPoint{0, 0};
    ++out;
  }
  addOp(nullptr, 0, clip, base);
}

void DrawList::addQuad(SDL_Texture* tex, std::uint64_t texId, const Rect& r, const Matrix& m, double alpha,
                       const PixelRect& clip) {
  const auto alpha8 = static_cast<std::uint8_t>(std::lround(alpha * 255));
  auto corner = [&](double x, double y, float u, float v) {
    const Point p = m.apply(x, y);
    return SDL_Vertex{SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}, SDL_Color{255, 255, 255, alpha8},
                      SDL_FPoint{u, v}};
  };
  const SDL_Vertex v0 = corner(r.x, r.y, 0, 0), v1 = corner(r.right(), r.y, 1, 0),
                   v2 = corner(r.right(), r.bottom(), 1, 1), v3 = corner(r.x, r.bottom(), 0, 1);
  const auto base = static_cast<std::uint32_t>(m_verts.size());
  m_verts.insert(m_verts.end(), {v0, v1, v2, v0, v2, v3});
  addOp(tex, texId, clip, base);
}

void DrawList::addRect(SDL_Texture* tex, std::uint64_t texId, const PixelRect& px, double alpha,
                       const PixelRect& clip) {
  const auto alpha8 = static_cast<std::uint8_t>(std::lround(alpha * 255));
  auto corner = [&](int x, int y, float u, float v) {
    return SDL_Vertex{SDL_FPoint{static_cast<float>(x), static_cast<float>(y)}, SDL_Color{255, 255, 255, alpha8},
                      SDL_FPoint{u, v}};
  };
  const SDL_Vertex v0 = corner(px.x0, px.y0, 0, 0), v1 = corner(px.x1, px.y0, 1, 0), v2 = corner(px.x1, px.y1, 1, 1),
                   v3 = corner(px.x0, px.y1, 0, 1);
  const auto base = static_cast<std::uint32_t>(m_verts.size());
  m_verts.insert(m_verts.end(), {v0, v1, v2, v0, v2, v3});
  addOp(tex, texId, clip, base);
}

void DrawList::cullAndHash(std::uint32_t background) {
  std::uint64_t h = mix(0, background);
  std::uint32_t write = 0;
  for (Op& op : m_ops) {
    const auto cx0 = static_cast<float>(op.clip.x0), cy0 = static_cast<float>(op.clip.y0),
               cx1 = static_cast<float>(op.clip.x1), cy1 = static_cast<float>(op.clip.y1);
    const std::uint32_t first = write;
    double area = 0;
    float bx0 = cx1, by0 = cy1, bx1 = cx0, by1 = cy0;
    for (std::uint32_t i = op.first; i + 3 <= op.first + op.count; i += 3) {
      const SDL_Vertex* t = m_verts.data() + i;
      const float x0 = std::min({t[0].position.x, t[1].position.x, t[2].position.x});
      const float x1 = std::max({t[0].position.x, t[1].position.x, t[2].position.x});
      const float y0 = std::min({t[0].position.y, t[1].position.y, t[2].position.y});
      const float y1 = std::max({t[0].position.y, t[1].position.y, t[2].position.y});
      if (x1 <= cx0 || x0 >= cx1 || y1 <= cy0 || y0 >= cy1) continue;
      // Wholly transparent corners blend to what lies under them: nothing drawn.
      if (t[0].color.a == 0 && t[1].color.a == 0 && t[2].color.a == 0) continue;
      const double w = std::min(x1, cx1) - std::max(x0, cx0), hgt = std::min(y1, cy1) - std::max(y0, cy0);
      area += w * hgt;
      bx0 = std::min(bx0, x0), by0 = std::min(by0, y0), bx1 = std::max(bx1, x1), by1 = std::max(by1, y1);
      if (write != i) std::copy(t, t + 3, m_verts.data() + write);
      write += 3;
    }
    op.first = first;
    op.count = write - first;
    op.area = area;
    // A pixel more on each side: the rasteriser rounds corners to whole pixels.
    op.box = op.count == 0 ? PixelRect{}
                           : intersect(op.clip, PixelRect{static_cast<int>(std::floor(bx0)) - 1,
                                                          static_cast<int>(std::floor(by0)) - 1,
                                                          static_cast<int>(std::ceil(bx1)) + 1,
                                                          static_cast<int>(std::ceil(by1)) + 1});
    std::uint64_t k = mix(0, op.texId);
    k = mix(k, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(op.clip.x0)) << 32) ^
                   static_cast<std::uint32_t>(op.clip.y0));
    k = mix(k, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(op.clip.x1)) << 32) ^
                   static_cast<std::uint32_t>(op.clip.y1));
    k = mix(k, std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(m_verts.data() + first),
                                                               static_cast<size_t>(op.count) * sizeof(SDL_Vertex))));
    op.key = k;
    h = mix(h, reinterpret_cast<std::uintptr_t>(op.tex));
    h = mix(h, k);
    op.hash = h;
  }
  m_verts.resize(write);
}

double DrawList::areaOf(std::size_t from, std::size_t to) const {
  double a = 0;
  for (std::size_t i = from; i < to; ++i) a += m_ops[i].area;
  return a;
}

void DrawList::forgetState() {
  // Others may have drawn with this renderer since (the benchmark's replay).
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  m_drawBlend = SDL_BLENDMODE_BLEND;
  m_clipApplied = {-1, -1, -1, -1};
}

void DrawList::setClip(const PixelRect& clip) {
  if (clip == m_clipApplied) return;
  m_clipApplied = clip;
  if (clip == m_full) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
  } else {
    const SDL_Rect r = clip.sdl();
    SDL_RenderSetClipRect(m_renderer, &r);
  }
}

void DrawList::setBlend(SDL_BlendMode blend) {
  if (blend == m_drawBlend) return;
  SDL_SetRenderDrawBlendMode(m_renderer, blend);
  m_drawBlend = blend;
}

void DrawList::fillOpaque(const PixelRect& r, std::uint32_t rgb) {
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
  m_drawBlend = SDL_BLENDMODE_NONE;
  SDL_SetRenderDrawColor(m_renderer, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, 255);
  const SDL_Rect s = r.sdl();
  SDL_RenderFillRect(m_renderer, &s);
}

void DrawList::clear(std::uint32_t rgb) {
  setClip(m_full);
  SDL_SetRenderDrawColor(m_renderer, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, 255);
  SDL_RenderClear(m_renderer);
}

void DrawList::send(std::size_t from, std::size_t to) {
  makeBatches(from, to, m_wholeStage);
  drawBatches(nullptr);
}

void DrawList::prepare(std::size_t from, std::size_t to, const std::vector<PixelRect>& within) {
  makeBatches(from, to, within);
}

void DrawList::sendWithin(const PixelRect& within) { drawBatches(&within); }

// The opaque upright rectangles of one colour among the draws [from, to):
// two triangles of an opaque colour over the two halves of a rectangle
// with whole-pixel corners (as the rasteriser cuts them), which paint
// exactly its pixels, within their draw's clip. Small ones are left out:
// they hide little, and each costs a test per row of what lies under it;
// so are those outside `within`, where nothing is drawn now.
void DrawList::findCovers(std::size_t from, std::size_t to, const std::vector<PixelRect>& within) {
  m_covers.clear();
  if (!m_direct || !m_skipHidden) return;
  auto reaches = [&](const PixelRect& r) {
    return std::any_of(within.begin(), within.end(), [&](const PixelRect& w) { return overlaps(r, w); });
  };
  constexpr int kLeastSide = 16;
  for (std::size_t k = from; k < to; ++k) {
    const Op& op = m_ops[k];
    if (op.tex || !reaches(op.box)) continue;
    const SDL_Vertex* v = m_verts.data() + op.first;
    for (std::uint32_t i = 0; i + 6 <= op.count;) {
      const SDL_Vertex* t = v + i;
      bool rect = true;
      for (int j = 0; j < 6 && rect; ++j) rect = t[j].color.a == 255 && sameColour(t[j].color, t[0].color);
      int xs[2] = {0, 0}, ys[2] = {0, 0};
      int nx = 0, ny = 0;
      for (int j = 0; j < 6 && rect; ++j) {
        const int x = static_cast<int>(t[j].position.x), y = static_cast<int>(t[j].position.y);
        if (nx == 0 || (x != xs[0] && (nx == 1 || x != xs[1]))) {
          if (nx == 2) rect = false;
          else xs[nx++] = x;
        }
        if (ny == 0 || (y != ys[0] && (ny == 1 || y != ys[1]))) {
          if (ny == 2) rect = false;
          else ys[ny++] = y;
        }
      }
      rect = rect && nx == 2 && ny == 2;
      if (rect) {
        // Each triangle has three distinct corners; the corners the two
        // leave out are opposite, so they meet along a diagonal.
        int missing[2] = {0, 0};
        for (int h = 0; h < 2 && rect; ++h) {
          unsigned seen = 0;
          for (int j = 0; j < 3; ++j) {
            const int x = static_cast<int>(t[h * 3 + j].position.x), y = static_cast<int>(t[h * 3 + j].position.y);
            seen |= 1u << ((x == xs[1] ? 1 : 0) | (y == ys[1] ? 2 : 0));
          }
          rect = seen == 0xeu || seen == 0xdu || seen == 0xbu || seen == 0x7u;
          missing[h] = static_cast<int>(0xfu & ~seen);
        }
        // Corners 0 and 3, or 1 and 2, are opposite.
        rect = rect && missing[0] * missing[1] == 8;
      }
      if (!rect) {
        i += 3;
        continue;
      }
      const PixelRect r = intersect(op.clip, PixelRect{std::min(xs[0], xs[1]), std::min(ys[0], ys[1]),
                                                       std::max(xs[0], xs[1]), std::max(ys[0], ys[1])});
      if (r.x1 - r.x0 >= kLeastSide && r.y1 - r.y0 >= kLeastSide && reaches(r)) m_covers.push_back(Cover{op.first + i, r});
      i += 6;
    }
  }
}

bool DrawList::isHidden(const PixelRect& r, std::uint32_t at) {
  for (const Cover& c : m_batchCovers)
    if (c.at > at && inside(r, c.rect)) {
      ++m_hiddenSkips;
      return true;
    }
  return false;
}

Hidden DrawList::hiddenFor(std::uint32_t at, const PixelRect& box) {
  m_hidden.clear();
  for (const Cover& c : m_batchCovers)
    if (c.at > at && overlaps(c.rect, box)) m_hidden.push_back(c.rect);
  if (!m_hidden.empty()) ++m_hiddenSkips;
  return Hidden{m_hidden.data(), m_hidden.size()};
}

// The draws [from, to) as batches: consecutive draws with the same texture,
// clip and blending go as one call. Untextured triangles whose three
// corners are fully opaque draw the same without blending, which spares
// reading what lies under them.
void DrawList::makeBatches(std::size_t from, std::size_t to, const std::vector<PixelRect>& within) {
  m_batches.clear();
  findCovers(from, to, within);
  auto add = [&](SDL_Texture* tex, const PixelRect& clip, SDL_BlendMode blend, const SDL_Vertex* v, std::size_t n,
                 const PixelRect& box) {
    if (n == 0) return;
    if (!m_batches.empty()) {
      Batch& b = m_batches.back();
      if (b.tex == tex && b.clip == clip && b.blend == blend && b.start + b.count == v) {
        b.count += n;
        b.box = unite(b.box, box);
        return;
      }
    }
    m_batches.push_back(Batch{tex, clip, box, blend, v, n});
  };
  for (std::size_t k = from; k < to; ++k) {
    const Op& op = m_ops[k];
    const SDL_Vertex* v = m_verts.data() + op.first;
    if (op.tex) {
      add(op.tex, op.clip, SDL_BLENDMODE_BLEND, v, op.count, op.box);
      continue;
    }
    for (std::uint32_t i = 0; i + 3 <= op.count;) {
      const bool opaque = v[i].color.a == 255 && v[i + 1].color.a == 255 && v[i + 2].color.a == 255;
      std::uint32_t j = i + 3;
      while (j + 3 <= op.count && (v[j].color.a == 255 && v[j + 1].color.a == 255 && v[j + 2].color.a == 255) == opaque)
        j += 3;
      add(nullptr, op.clip, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, v + i, j - i, op.box);
      i = j;
    }
  }
}

// Sends the batches; with `within`, only those reaching into it, clipped to it.
void DrawList::drawBatches(const PixelRect* within) {
  for (const Batch& b : m_batches) {
    PixelRect clip = b.clip;
    if (within) {
      if (!overlaps(b.box, *within)) continue;
      clip = intersect(clip, *within);
      if (clip.empty()) continue;
    }
    // The covers drawn after the batch begins that reach into it; a batch
    // wholly under one drawn after it is not sent at all.
    m_batchCovers.clear();
    const std::uint32_t start = indexOf(b.start);
    const PixelRect reach = intersect(b.box, clip);
    for (const Cover& c : m_covers)
      if (c.at > start && overlaps(c.rect, reach)) m_batchCovers.push_back(c);
    if (!m_batchCovers.empty() && isHidden(reach, start + static_cast<std::uint32_t>(b.count) - 1)) continue;
    setClip(clip);
    if (!b.tex) setBlend(b.blend);
    sendBatch(b, clip);
  }
}

// Two triangles that share two corners go out as a quad (the shared corners
// by one index), so the software renderer fills an upright rectangle as a
// rectangle and copies an upright picture as a blit, rather than
// rasterising two triangles pixel by pixel.
void DrawList::sendBatch(const Batch& b, const PixelRect& clip) {
  m_sendVerts.assign(b.start, b.start + b.count);
  SDL_Vertex* v = m_sendVerts.data();
  const auto n = static_cast<int>(b.count);
  m_indices.clear();
  m_rects.clear();
  bool quads = false;
  // SDL fills a rectangle given as triangles with blending on, whatever the
  // draw's blend mode: opaque upright rectangles of one colour go out as
  // fills of their own.
  const bool fills = !b.tex && b.blend == SDL_BLENDMODE_NONE;
  // Triangles of one colour are filled here, straight into a software target.
  SDL_Surface* direct = b.tex ? nullptr : m_direct;
  bool queued = true;  // SDL may hold draws not yet made
  auto toSdl = [&] { queued = true; };
  const std::uint32_t start = indexOf(b.start);
  // A triangle at `t` (an index into the batch) under covers drawn after it
  // leaves their pixels alone, or is not drawn at all.
  auto fillHere = [&](const SDL_Vertex* tri, int t) {
    Hidden hidden;
    if (!m_batchCovers.empty()) {
      const PixelRect box = intersect(triangleBox(tri), clip);
      if (isHidden(box, start + static_cast<std::uint32_t>(t))) return;
      hidden = hiddenFor(start + static_cast<std::uint32_t>(t), box);
    }
    if (!m_rects.empty()) flushFills();
    if (!m_indices.empty()) flushGeometry(b.tex, v, n, quads);
    quads = false;
    if (queued) SDL_RenderFlush(m_renderer);
    queued = false;
    if (b.blend == SDL_BLENDMODE_NONE) {
      TriangleFiller::fillOpaque(direct, clip, tri, hidden);
    } else {
      TriangleFiller::blend(direct, clip, tri, hidden);
    }
  };
  auto oneColour = [](const SDL_Vertex& p, const SDL_Vertex& q, const SDL_Vertex& r) {
    return sameColour(p.color, q.color) && sameColour(p.color, r.color);
  };
  auto same = [](const SDL_Vertex& p, const SDL_Vertex& q) { return std::memcmp(&p, &q, sizeof(SDL_Vertex)) == 0; };
  for (int t = 0; t + 3 <= n;) {
    if (t + 6 <= n) {
      int map[3] = {t + 3, t + 4, t + 5};
      int shared = 0;
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
          if (same(v[t + 3 + j], v[t + i])) {
            map[j] = t + i;
            ++shared;
            break;
          }
      if (shared == 2) {
        SDL_Vertex* fourth = map[0] == t + 3 ? v + t + 3 : map[1] == t + 4 ? v + t + 4 : v + t + 5;
        const bool upright = snapUpright(v + t, fourth);
        const bool uniform = oneColour(v[t], v[t + 1], v[t + 2]) && sameColour(v[t].color, fourth->color);
        if (fills && upright && uniform) {
          // Drawn in order: what came before goes out first.
          if (!m_indices.empty()) flushGeometry(b.tex, v, n, quads);
          quads = false;
          toSdl();
          const float x0 = std::min({v[t].position.x, v[t + 1].position.x, v[t + 2].position.x, fourth->position.x});
          const float x1 = std::max({v[t].position.x, v[t + 1].position.x, v[t + 2].position.x, fourth->position.x});
          const float y0 = std::min({v[t].position.y, v[t + 1].position.y, v[t + 2].position.y, fourth->position.y});
          const float y1 = std::max({v[t].position.y, v[t + 1].position.y, v[t + 2].position.y, fourth->position.y});
          // As SDL cuts a rectangle it fills: never narrower than a pixel.
          const SDL_Rect fill{static_cast<int>(x0), static_cast<int>(y0), std::max(static_cast<int>(x1 - x0), 1),
                              std::max(static_cast<int>(y1 - y0), 1)};
          const PixelRect painted = intersect(clip, PixelRect{fill.x, fill.y, fill.x + fill.w, fill.y + fill.h});
          if (m_batchCovers.empty() || !isHidden(painted, start + static_cast<std::uint32_t>(t))) {
            if (!m_rects.empty() && !sameColour(m_rectColour, v[t].color)) flushFills();
            m_rectColour = v[t].color;
            m_rects.push_back(fill);
          }
          t += 6;
          continue;
        }
        if (direct && uniform && (!upright || b.blend != SDL_BLENDMODE_NONE)) {
          // SDL fills a quad that is not upright, or not opaque, as its two triangles.
          const SDL_Vertex second[3] = {v[map[0]], v[map[1]], v[map[2]]};
          fillHere(v + t, t);
          fillHere(second, t + 3);
          t += 6;
          continue;
        }
        if (!m_rects.empty()) flushFills();
        toSdl();
        m_indices.insert(m_indices.end(), {t, t + 1, t + 2, map[0], map[1], map[2]});
        quads = true;
        t += 6;
        continue;
      }
    }
    if (direct && oneColour(v[t], v[t + 1], v[t + 2])) {
      fillHere(v + t, t);
      t += 3;
      continue;
    }
    if (!m_rects.empty()) flushFills();
    toSdl();
    m_indices.insert(m_indices.end(), {t, t + 1, t + 2});
    t += 3;
  }
  if (!m_rects.empty()) flushFills();
  if (!m_indices.empty()) flushGeometry(b.tex, v, n, quads);
}

void DrawList::flushFills() {
  SDL_SetRenderDrawColor(m_renderer, m_rectColour.r, m_rectColour.g, m_rectColour.b, 255);
  SDL_RenderFillRects(m_renderer, m_rects.data(), static_cast<int>(m_rects.size()));
  m_rects.clear();
  ++m_fillCalls;
}

void DrawList::flushGeometry(SDL_Texture* tex, const SDL_Vertex* v, int n, bool quads) {
  if (quads) {
    SDL_RenderGeometry(m_renderer, tex, v, n, m_indices.data(), static_cast<int>(m_indices.size()));
  } else if (static_cast<int>(m_indices.size()) == n) {
    SDL_RenderGeometry(m_renderer, tex, v, n, nullptr, 0);
  } else {
    SDL_RenderGeometry(m_renderer, tex, v, n, m_indices.data(), static_cast<int>(m_indices.size()));
  }
  m_indices.clear();
  ++m_geometryCalls;
}

void DrawList::capture(std::vector<Renderer::CapturedDraw>& out) const {
  out.clear();
  for (const Op& op : m_ops) {
    const SDL_Rect clip = op.clip.sdl();
    if (!out.empty() && out.back().texture == op.tex && out.back().clip.x == clip.x && out.back().clip.y == clip.y &&
        out.back().clip.w == clip.w && out.back().clip.h == clip.h) {
      out.back().vertices.insert(out.back().vertices.end(), m_verts.begin() + op.first,
                                 m_verts.begin() + op.first + op.count);
      continue;
    }
    Renderer::CapturedDraw d;
    d.texture = op.tex;
    d.clip = clip;
    d.vertices.assign(m_verts.begin() + op.first, m_verts.begin() + op.first + op.count);
    out.push_back(std::move(d));
  }
}

}  // namespace rt::render
