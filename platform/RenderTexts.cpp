#include "platform/RenderTexts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/Fonts.h"
#include "platform/Log.h"

namespace rt::render {
namespace {

// Copies the glyph pixels of a line onto the field's canvas; where two lines
// overlap (tall glyphs) the more opaque pixel wins, so no line erases another.
void mergeLine(SDL_Surface* canvas, SDL_Surface* line, int dx, int dy) {
  const int x0 = std::max(0, dx), y0 = std::max(0, dy);
  const int x1 = std::min(canvas->w, dx + line->w), y1 = std::min(canvas->h, dy + line->h);
  for (int y = y0; y < y1; ++y) {
    auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(canvas->pixels) + y * canvas->pitch);
    const auto* src =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(line->pixels) + (y - dy) * line->pitch);
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t s = src[x - dx];
      if ((s >> 24) > (dst[x] >> 24)) dst[x] = s;
    }
  }
}

// The smallest rectangle holding every pixel that is not wholly clear.
PixelRect inkedPart(const SDL_Surface* s) {
  PixelRect r{s->w, s->h, 0, 0};
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    int x0 = 0;
    while (x0 < s->w && (row[x0] >> 24) == 0) ++x0;
    if (x0 == s->w) continue;
    int x1 = s->w;
    while ((row[x1 - 1] >> 24) == 0) --x1;
    r.x0 = std::min(r.x0, x0);
    r.x1 = std::max(r.x1, x1);
    r.y0 = std::min(r.y0, y);
    r.y1 = y + 1;
  }
  return r.x0 < r.x1 ? r : PixelRect{};
}

SurfacePtr cropped(SDL_Surface* s, const PixelRect& r) {
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, r.x1 - r.x0, r.y1 - r.y0, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return nullptr;
  for (int y = r.y0; y < r.y1; ++y)
    std::memcpy(static_cast<std::uint8_t*>(out->pixels) + (y - r.y0) * out->pitch,
                static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + r.x0 * 4,
                static_cast<std::size_t>(r.x1 - r.x0) * 4);
  return out;
}

bool sameLines(const std::vector<TextField::Line>& a, const std::vector<TextField::Line>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].width != b[i].width || a[i].text != b[i].text) return false;
  return true;
}

}  // namespace

double TextPictures::quantizeScale(double s) {
  if (!(s > 0)) return 1;
  return std::clamp(std::round(s * 4) / 4, 0.25, 8.0);
}

double TextPictures::rasterScale(double drawn, double drawnBefore, double rasterisedAt) {
  if (!(drawn > 0)) return 1;
  const double exact = std::clamp(drawn, 0.25, 8.0);
  // First drawn, or drawn as before: at its own scale.
  if (drawnBefore < 0 || drawn == drawnBefore) return exact;
  // Changing: the quantised step, unless the picture already has the
  // drawn scale (a field that settled, drawn again after a pause).
  return rasterisedAt == exact ? exact : quantizeScale(drawn);
}

TextPicture& TextPictures::get(const TextField& tf, double drawnScale, std::uint64_t frameNo, std::uint64_t& serial) {
  auto it = m_texts.find(&tf);
  // An entry left by an object that died at the same address is not ours.
  if (it != m_texts.end() && it->second.hadOwner && it->second.owner.expired()) {
    m_texts.erase(it);
    it = m_texts.end();
  }
  if (it == m_texts.end()) {
    TextPicture t;
    t.owner = tf.weak_from_this();
    t.hadOwner = !t.owner.expired();
    it = m_texts.emplace(&tf, std::move(t)).first;
  }
  TextPicture& t = it->second;
  t.lastUsed = frameNo;
  const double scale = rasterScale(drawnScale, t.drawnScale, t.scale);
  t.drawnScale = drawnScale;
  if (t.version != tf.version() || t.scale != scale || !sameLines(t.lines, tf.lines()))
    render(t, tf, scale, serial);
  return t;
}

// The field's box as one texture: each line drawn with the field's font,
// aligned inside the box, clipped to it.
void TextPictures::render(TextPicture& t, const TextField& tf, double scale, std::uint64_t& serial) {
  t.version = tf.version();
  t.scale = scale;
  t.lines = tf.lines();
  t.pixels.clear();
  const Rect box = tf.localBounds();
  const int w = static_cast<int>(std::ceil(box.width * scale - 1e-6));
  const int h = static_cast<int>(std::ceil(box.height * scale - 1e-6));
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return;
  const TextFormat& f = tf.format();
  TTF_Font* font = m_fonts->font(f, FontCache::pixelSize(f.size * scale));
  if (!font) return;
  const auto& lines = tf.lines();
  const double lineH = textMeasurer().lineHeight(f);
  SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!canvas) return;
  std::memset(canvas->pixels, 0, static_cast<size_t>(canvas->pitch) * static_cast<size_t>(h));
  const SDL_Color color{static_cast<Uint8>((f.color >> 16) & 0xff), static_cast<Uint8>((f.color >> 8) & 0xff),
                        static_cast<Uint8>(f.color & 0xff), 255};
  const int gutter = static_cast<int>(std::lround(2 * scale));
  bool drewAny = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& text = lines[i].text;
    if (text.empty()) continue;
    const int y = static_cast<int>(std::lround((2 + static_cast<double>(i) * lineH) * scale));
    if (y >= h) break;
    SurfacePtr line(TTF_RenderUTF8_Blended(font, text.c_str(), color));
    if (!line) {
      log(std::string("render: cannot draw a line of text: ") + TTF_GetError());
      continue;
    }
    if (line->format->format != SDL_PIXELFORMAT_ARGB8888)
      line.reset(SDL_ConvertSurfaceFormat(line.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!line) continue;
    int x = gutter;
    if (f.align == TextFormat::Align::Center) x = (w - line->w) / 2;
    if (f.align == TextFormat::Align::Right) x = w - gutter - line->w;
    mergeLine(canvas.get(), line.get(), x, y);
    drewAny = true;
  }
  if (!drewAny) return;
  // Only the inked part is kept: a field's box is mostly empty around its
  // glyphs, and empty pixels draw nothing.
  const PixelRect ink = inkedPart(canvas.get());
  if (ink.empty()) return;
  if (ink.x1 - ink.x0 != w || ink.y1 - ink.y0 != h) {
    canvas = cropped(canvas.get(), ink);
    if (!canvas) return;
  }
  if (!t.pixels.reset(std::move(canvas))) return;
  // Rasterised at the scale it is drawn at, it needs no other size.
  t.pixels.mayForgetSource(scale == t.drawnScale);
  t.id = ++serial;
  t.local = Rect{box.x + ink.x0 / scale, box.y + ink.y0 / scale, (ink.x1 - ink.x0) / scale, (ink.y1 - ink.y0) / scale};
  ++m_renders;
}

std::uint64_t TextPictures::heldPixels() const {
  std::uint64_t n = 0;
  for (const auto& [field, t] : m_texts) n += static_cast<std::uint64_t>(t.pixels.w()) * static_cast<std::uint64_t>(t.pixels.h());
  return n;
}

void TextPictures::dropDead() {
  std::erase_if(m_texts, [](const auto& entry) { return entry.second.hadOwner && entry.second.owner.expired(); });
}

void TextPictures::sweep(std::uint64_t frameNo) {
  for (auto it = m_texts.begin(); it != m_texts.end();) {
    if (frameNo - it->second.lastUsed > 600) {
      it = m_texts.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace rt::render
