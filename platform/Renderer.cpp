#include "platform/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/Fonts.h"
#include "platform/ImageFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/TextField.h"

namespace rt {
namespace {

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
  bool operator==(const PixelRect&) const = default;
};

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The pixels a stage-space rectangle touches; a hair of tolerance keeps
// rounding noise from adding a row.
PixelRect outward(const Rect& r) {
  auto toInt = [](double v) { return static_cast<int>(std::clamp(v, -1e7, 1e7)); };
  return {toInt(std::floor(r.x + 1e-6)), toInt(std::floor(r.y + 1e-6)), toInt(std::ceil(r.right() - 1e-6)),
          toInt(std::ceil(r.bottom() - 1e-6))};
}

std::uint8_t scaleAlpha(std::uint8_t a, int alpha255) {
  return static_cast<std::uint8_t>((a * alpha255 + 127) / 255);
}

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

bool sameLines(const std::vector<TextField::Line>& a, const std::vector<TextField::Line>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].width != b[i].width || a[i].text != b[i].text) return false;
  return true;
}

// Texture scale steps for text: fine enough to stay sharp, coarse enough
// that a scale tween re-renders a handful of times, not every frame.
double quantizeTextScale(double s) {
  if (!(s > 0)) return 1;
  return std::clamp(std::round(s * 4) / 4, 0.25, 8.0);
}

}  // namespace

struct Renderer::Impl {
  struct Image {
    TexturePtr tex;
    int w = 0, h = 0;
  };
  struct Text {
    std::weak_ptr<const DisplayObject> owner;
    bool hadOwner = false;
    std::uint64_t version = ~0ull;
    double scale = 0;
    // The layout drawn: a new text measurer can change it without a new version.
    std::vector<TextField::Line> lines;
    TexturePtr tex;
    Rect local;
    std::uint64_t lastUsed = 0;
  };

  std::shared_ptr<Stage> stage;
  Options opt;
  std::shared_ptr<FontCache> fonts;
  std::shared_ptr<TtfTextMeasurer> measurer;
  bool ok = false;
  bool videoInit = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  int stageW = 0, stageH = 0;
  std::uint32_t background = 0xffffff;
  std::uint64_t drawnGen = 0;
  bool dirty = true;
  Stats stats;

  std::unordered_map<std::string, Image> images;
  std::unordered_map<const TextField*, Text> texts;
  std::uint64_t frameNo = 0;

  // Consecutive draws with the same texture and clip go out as one call.
  std::vector<SDL_Vertex> batch;
  SDL_Texture* batchTex = nullptr;
  PixelRect full, clipApplied;
  double outputScale = 1;

  // Window readback of the current picture, kept while nothing changes.
  SurfacePtr readback;
  std::uint64_t readbackGen = 0;

  Impl(std::shared_ptr<Stage> s, Options o) : stage(std::move(s)), opt(std::move(o)) {}

  ~Impl() {
    if (measurer && &textMeasurer() == measurer.get()) setTextMeasurer(nullptr);
    dropTextures();
    readback.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void dropTextures() {
    images.clear();
    texts.clear();
    batch.clear();
    batchTex = nullptr;
  }

  [[nodiscard]] int wantedW() const { return std::max(1, static_cast<int>(std::lround(stage->stageWidth()))); }
  [[nodiscard]] int wantedH() const { return std::max(1, static_cast<int>(std::lround(stage->stageHeight()))); }

  bool openHeadless() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    stageW = wantedW();
    stageH = wantedH();
    surface = SDL_CreateRGBSurfaceWithFormat(0, stageW, stageH, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface) {
      log(std::string("render: cannot make a ") + std::to_string(stageW) + "x" + std::to_string(stageH) +
          " surface: " + SDL_GetError());
      return false;
    }
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
      log(std::string("render: cannot make the software renderer: ") + SDL_GetError());
      return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return true;
  }

  bool openWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      log(std::string("render: no video: ") + SDL_GetError());
      return false;
    }
    videoInit = true;
    stageW = wantedW();
    stageH = wantedH();
    const int ww = opt.windowWidth > 0 ? opt.windowWidth : stageW;
    const int wh = opt.windowHeight > 0 ? opt.windowHeight : stageH;
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (opt.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
    if (!window) {
      log(std::string("render: cannot open a window: ") + SDL_GetError());
      return false;
    }
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
      log(std::string("render: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
      log(std::string("render: cannot make a renderer: ") + SDL_GetError());
      return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetLogicalSize(renderer, stageW, stageH);
    return true;
  }

  // Follows a stage that changed size.
  void syncStageSize() {
    if (wantedW() == stageW && wantedH() == stageH) return;
    if (window) {
      stageW = wantedW();
      stageH = wantedH();
      SDL_RenderSetLogicalSize(renderer, stageW, stageH);
    } else {
      // Textures belong to the renderer that is about to go.
      dropTextures();
      ok = openHeadless();
    }
  }

  // ---- drawing ----

  void renderTree() {
    syncStageSize();
    if (!ok) return;
    full = {0, 0, stageW, stageH};
    clipApplied = full;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, (background >> 16) & 0xff, (background >> 8) & 0xff, background & 0xff, 255);
    SDL_RenderClear(renderer);
    outputScale = 1;
    if (window) {
      float sx = 1, sy = 1;
      SDL_RenderGetScale(renderer, &sx, &sy);
      outputScale = std::max(0.25f, std::min(sx, sy));
    }
    walk(*stage, Matrix{}, 1.0, full);
    flush();
    ++frameNo;
    if (frameNo % 120 == 0) sweep();
  }

  void walk(const DisplayObject& o, const Matrix& parent, double parentAlpha, PixelRect clip) {
    if (!o.visible()) return;
    const double own = o.alpha();
    if (!(own > 0)) return;  // also NaN
    const double alpha = parentAlpha * std::min(1.0, own);
    const Matrix m = parent * o.localMatrix();
    // Broken or absurd transforms (NaN, far beyond any screen) draw nothing
    // rather than feed the rasterizer values it cannot take.
    if (!(std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d) < 1e6) || !(std::abs(m.tx) < 1e7) ||
        !(std::abs(m.ty) < 1e7))
      return;
    if (const auto& cr = o.clipRect()) {
      clip = intersect(clip, outward(m.applyRect(*cr)));
      if (clip.empty()) return;
    }
    switch (o.kind()) {
      case DisplayObject::Kind::Shape:
        drawTriangles(static_cast<const Shape&>(o).graphics().triangles(), m, alpha, clip);
        break;
      case DisplayObject::Kind::Bitmap:
        drawBitmap(static_cast<const Bitmap&>(o), m, alpha, clip);
        break;
      case DisplayObject::Kind::Text:
        drawText(static_cast<const TextField&>(o), m, alpha, clip);
        break;
      case DisplayObject::Kind::Container:
      case DisplayObject::Kind::Clip:
      case DisplayObject::Kind::Stage: {
        const auto& c = static_cast<const Container&>(o);
        if (const Graphics* g = c.graphicsIfAny()) drawTriangles(g->triangles(), m, alpha, clip);
        for (const auto& child : c.children())
          if (child) walk(*child, m, alpha, clip);
        break;
      }
    }
  }

  void flush() {
    if (!batch.empty()) {
      SDL_RenderGeometry(renderer, batchTex, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
      ++stats.geometryCalls;
      batch.clear();
    }
    batchTex = nullptr;
  }

  void useState(SDL_Texture* tex, const PixelRect& clip) {
    if (clip != clipApplied) {
      flush();
      clipApplied = clip;
      if (clip == full) {
        SDL_RenderSetClipRect(renderer, nullptr);
      } else {
        const SDL_Rect r{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
        SDL_RenderSetClipRect(renderer, &r);
      }
    }
    if (tex != batchTex) {
      flush();
      batchTex = tex;
    }
  }

  // Shapes: the cached local triangles, moved to the stage and faded.
  void drawTriangles(const std::vector<Vertex>& tris, const Matrix& m, double alpha, const PixelRect& clip) {
    if (tris.empty()) return;
    useState(nullptr, clip);
    const float a = static_cast<float>(m.a), b = static_cast<float>(m.b), c = static_cast<float>(m.c),
                d = static_cast<float>(m.d), tx = static_cast<float>(m.tx), ty = static_cast<float>(m.ty);
    const int alpha255 = static_cast<int>(std::lround(alpha * 255));
    const size_t base = batch.size();
    batch.resize(base + tris.size());
    SDL_Vertex* out = batch.data() + base;
    for (const Vertex& v : tris) {
      out->position = SDL_FPoint{a * v.x + c * v.y + tx, b * v.x + d * v.y + ty};
      out->color = SDL_Color{v.r, v.g, v.b, alpha255 >= 255 ? v.a : scaleAlpha(v.a, alpha255)};
      out->tex_coord = SDL_FPoint{0, 0};
      ++out;
    }
  }

  // A texture over a local rectangle: two triangles, so rotation and
  // mirroring come from the corners.
  void drawQuad(SDL_Texture* tex, const Rect& r, const Matrix& m, double alpha, const PixelRect& clip) {
    useState(tex, clip);
    const auto alpha8 = static_cast<std::uint8_t>(std::lround(alpha * 255));
    auto corner = [&](double x, double y, float u, float v) {
      const Point p = m.apply(x, y);
      return SDL_Vertex{SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}, SDL_Color{255, 255, 255, alpha8},
                        SDL_FPoint{u, v}};
    };
    const SDL_Vertex v0 = corner(r.x, r.y, 0, 0), v1 = corner(r.right(), r.y, 1, 0),
                     v2 = corner(r.right(), r.bottom(), 1, 1), v3 = corner(r.x, r.bottom(), 0, 1);
    batch.insert(batch.end(), {v0, v1, v2, v0, v2, v3});
  }

  Image* image(const std::string& path) {
    auto it = images.find(path);
    if (it != images.end()) return &it->second;
    Image& img = images[path];
    std::string why;
    SurfacePtr s(loadImageFile(dataPath(path), why).release());
    if (!s) {
      log("render: cannot load image " + path + ": " + why);
      return &img;
    }
    img.tex.reset(SDL_CreateTextureFromSurface(renderer, s.get()));
    if (!img.tex) {
      log("render: cannot make a texture of " + path + ": " + SDL_GetError());
      return &img;
    }
    SDL_SetTextureBlendMode(img.tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(img.tex.get(), SDL_ScaleModeLinear);
    img.w = s->w;
    img.h = s->h;
    ++stats.imageLoads;
    return &img;
  }

  void drawBitmap(const Bitmap& bm, const Matrix& m, double alpha, const PixelRect& clip) {
    Image* img = image(bm.path());
    if (!img->tex) return;
    const double w = bm.naturalWidth() > 0 ? bm.naturalWidth() : img->w;
    const double h = bm.naturalHeight() > 0 ? bm.naturalHeight() : img->h;
    drawQuad(img->tex.get(), Rect{0, 0, w, h}, m, alpha, clip);
  }

  void drawText(const TextField& tf, const Matrix& m, double alpha, const PixelRect& clip) {
    if (tf.text().empty()) return;
    const double scale = quantizeTextScale(std::sqrt(std::abs(m.a * m.d - m.b * m.c)) * outputScale);
    auto it = texts.find(&tf);
    // An entry left by an object that died at the same address is not ours.
    if (it != texts.end() && it->second.hadOwner && it->second.owner.expired()) {
      texts.erase(it);
      it = texts.end();
    }
    if (it == texts.end()) {
      Text t;
      t.owner = tf.weak_from_this();
      t.hadOwner = !t.owner.expired();
      it = texts.emplace(&tf, std::move(t)).first;
    }
    Text& t = it->second;
    t.lastUsed = frameNo;
    if (t.version != tf.version() || t.scale != scale || !sameLines(t.lines, tf.lines())) renderText(t, tf, scale);
    if (t.tex) drawQuad(t.tex.get(), t.local, m, alpha, clip);
  }

  // The field's box as one texture: each line drawn with the field's font,
  // aligned inside the box, clipped to it.
  void renderText(Text& t, const TextField& tf, double scale) {
    t.version = tf.version();
    t.scale = scale;
    t.lines = tf.lines();
    t.tex.reset();
    const Rect box = tf.localBounds();
    const int w = static_cast<int>(std::ceil(box.width * scale - 1e-6));
    const int h = static_cast<int>(std::ceil(box.height * scale - 1e-6));
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return;
    const TextFormat& f = tf.format();
    TTF_Font* font = fonts->font(f, FontCache::pixelSize(f.size * scale));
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
    t.tex.reset(SDL_CreateTextureFromSurface(renderer, canvas.get()));
    if (!t.tex) return;
    SDL_SetTextureBlendMode(t.tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.tex.get(), SDL_ScaleModeLinear);
    t.local = Rect{box.x, box.y, w / scale, h / scale};
    ++stats.textRenders;
  }

  // Forgets text textures of fields that died or have not been drawn for a while.
  void sweep() {
    for (auto it = texts.begin(); it != texts.end();) {
      const bool dead = it->second.hadOwner && it->second.owner.expired();
      if (dead || frameNo - it->second.lastUsed > 600) {
        it = texts.erase(it);
      } else {
        ++it;
      }
    }
  }

  void present() {
    if (window) {
      SDL_RenderPresent(renderer);
    } else {
      SDL_RenderFlush(renderer);
    }
  }

  void drawFrame() {
    if (!ok) return;
    drawnGen = displayGeneration();
    dirty = false;
    renderTree();
    present();
    ++stats.frames;
  }

  // The window's back buffer after drawing, as a stage-size ARGB picture.
  SurfacePtr readWindow() {
    drawnGen = displayGeneration();
    dirty = false;
    renderTree();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, std::max(ow, 1), std::max(oh, 1), 32, SDL_PIXELFORMAT_ARGB8888));
    // Reading the whole output needs the logical scaling out of the way.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, nullptr);
    const bool read =
        out && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) == 0;
    if (!read) log(std::string("render: cannot read the window back: ") + SDL_GetError());
    SDL_RenderSetLogicalSize(renderer, stageW, stageH);
    SDL_RenderPresent(renderer);
    ++stats.frames;
    if (!read) return nullptr;
    if (ow == stageW && oh == stageH) return out;
    // Letterboxed: the stage is the centred part scaled by the smaller ratio.
    const double s = std::min(static_cast<double>(ow) / stageW, static_cast<double>(oh) / stageH);
    const int vw = static_cast<int>(stageW * s), vh = static_cast<int>(stageH * s);
    SDL_Rect src{(ow - vw) / 2, (oh - vh) / 2, vw, vh};
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, stageW, stageH, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!scaled) return nullptr;
    SDL_SetSurfaceBlendMode(out.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(out.get(), &src, scaled.get(), nullptr);
    return scaled;
  }
};

Renderer::Renderer(std::shared_ptr<Stage> stage, Options options) : m(std::make_unique<Impl>(std::move(stage), options)) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  m->fonts = std::make_shared<FontCache>();
  m->measurer = std::make_shared<TtfTextMeasurer>(m->fonts);
  setTextMeasurer(m->measurer);
  if (!m->stage) {
    log("render: no stage to draw");
    return;
  }
  m->ok = options.mode == Mode::Window ? m->openWindow() : m->openHeadless();
}

Renderer::Renderer(std::shared_ptr<Stage> stage) : Renderer(std::move(stage), Options{}) {}

Renderer::~Renderer() = default;

bool Renderer::ok() const { return m->ok; }
Renderer::Mode Renderer::mode() const { return m->opt.mode; }

void Renderer::setBackground(std::uint32_t rgb) {
  if (m->background != rgb) m->dirty = true;
  m->background = rgb & 0xffffff;
}
std::uint32_t Renderer::background() const { return m->background; }

bool Renderer::drawIfChanged() {
  if (!m->ok) return false;
  if (!m->dirty && m->drawnGen == displayGeneration() && m->stats.frames > 0) return false;
  m->drawFrame();
  return true;
}

void Renderer::draw() { m->drawFrame(); }
void Renderer::invalidate() { m->dirty = true; }

SDL_Surface* Renderer::capture() {
  if (!m->ok) return nullptr;
  if (m->window) return m->readWindow().release();
  drawIfChanged();
  return SDL_ConvertSurfaceFormat(m->surface, SDL_PIXELFORMAT_ARGB8888, 0);
}

bool Renderer::savePng(const std::string& path) {
  SurfacePtr shot(capture());
  if (!shot) {
    log("render: nothing to save as " + path);
    return false;
  }
  if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
    log("render: cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

std::uint32_t Renderer::pixelAt(int x, int y) {
  if (!m->ok) return 0;
  SDL_Surface* s = nullptr;
  if (m->window) {
    if (!m->readback || m->readbackGen != displayGeneration() || m->dirty) {
      m->readbackGen = displayGeneration();
      m->readback = m->readWindow();
    }
    s = m->readback.get();
  } else {
    drawIfChanged();
    s = m->surface;
  }
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
  std::uint32_t px = 0;
  std::memcpy(&px, row + static_cast<ptrdiff_t>(x) * 4, 4);
  return px & 0xffffff;
}

void Renderer::resize(int windowW, int windowH) {
  if (!m->ok || !m->window) return;
  (void)windowW;
  (void)windowH;
  // SDL follows the window size itself; the logical size keeps the stage whole.
  SDL_RenderSetLogicalSize(m->renderer, m->stageW, m->stageH);
  m->dirty = true;
}

Point Renderer::windowToStage(int wx, int wy) const {
  if (!m->window || !m->renderer) return {static_cast<double>(wx), static_cast<double>(wy)};
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(m->renderer, wx, wy, &lx, &ly);
  return {lx, ly};
}

SDL_Window* Renderer::window() const { return m->window; }
SDL_Renderer* Renderer::sdlRenderer() const { return m->renderer; }
const Renderer::Stats& Renderer::stats() const { return m->stats; }
const std::shared_ptr<FontCache>& Renderer::fonts() const { return m->fonts; }

}  // namespace rt
