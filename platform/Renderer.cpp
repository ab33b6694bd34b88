#include "platform/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/Fonts.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/RenderDamage.h"
#include "platform/RenderDrawList.h"
#include "platform/RenderPictures.h"
#include "platform/RenderPixels.h"
#include "platform/RenderTarget.h"
#include "platform/RenderTexts.h"
#include "platform/TextField.h"

// The renderer's parts, each in a file of its own:
//   RenderTarget    the window or headless surface, presenting, reading back
//   RenderDrawList  a frame's draws, batched and sent to SDL
//   RenderTriangles one-colour triangles filled straight into a software target
//   RenderDamage    where a frame differs from the last one drawn
//   RenderTexts     text fields rasterised into textures
//   RenderPictures  image files decoded, pictures kept at the sizes drawn
// This file walks the display tree into the draw list and composes the
// frame: a full redraw or only the damage, over the cached still layers.

namespace rt {

using namespace render;

bool hasGpuDevice(const std::string& deviceDir) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(deviceDir, ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

struct Renderer::Impl {
  std::shared_ptr<Stage> stage;
  Options opt;
  std::shared_ptr<FontCache> fonts;
  std::shared_ptr<TtfTextMeasurer> measurer;
  bool ok = false;
  RenderTarget target;
  std::uint32_t background = 0xffffff;
  std::uint64_t drawnGen = 0;
  bool dirty = true;
  Stats stats;

  PictureCache pictures;
  std::unique_ptr<TextPictures> texts;
  std::uint64_t frameNo = 0;
  std::uint64_t textureSerial = 0;

  DrawList list;
  DamageTracker damage;
  bool damageAllowed = false;  // the target keeps its pixels and maps 1:1 to the stage
  bool repaintAll = true;      // the next frame redraws everything
  bool damageOn = true;        // setDamageTracking
  bool partialFrame = false;   // the frame just drawn redrew only the damage

  // A leading run of draws that is the same as the last frame's comes from
  // a cached picture: the picture after ops [0, cacheOps) over the background.
  // Drawing straight into the target, the cache is a copy of its pixels;
  // else a texture SDL draws into.
  TexturePtr cache;
  SurfacePtr cachePixels;
  SDL_Surface* direct = nullptr;  // the software target of this frame, or null
  std::size_t cacheOps = 0;
  std::uint64_t cacheHash = 0, cacheEpoch = 0;
  bool cacheValid = false;
  std::vector<std::uint64_t> lastHashes;  // the last frame's op hashes
  // The unchanged leading run of the last frame.
  std::size_t steadyOps = 0;
  std::uint64_t steadyHash = 0;
  bool cacheAllowed = false;  // the output is the stage, pixel for pixel

  PixelRect full;
  double outputScale = 1;
  std::vector<CapturedDraw>* captureTo = nullptr;

  // Window readback of the current picture, kept while nothing changes.
  SurfacePtr readback;
  std::uint64_t readbackGen = 0;

  Impl(std::shared_ptr<Stage> s, Options o) : stage(std::move(s)), opt(std::move(o)) {}

  ~Impl() {
    if (measurer && &textMeasurer() == measurer.get()) setTextMeasurer(nullptr);
    // Textures go before the renderer that made them.
    dropTextures();
    readback.reset();
  }

  void dropTextures() {
    pictures.clear();
    if (texts) texts->clear();
    dropCache();
  }

  void dropCache() {
    repaintAll = true;
    cache.reset();
    cachePixels.reset();
    cacheValid = false;
    lastHashes.clear();
  }

  [[nodiscard]] int wantedW() const { return std::max(1, static_cast<int>(std::lround(stage->stageWidth()))); }
  [[nodiscard]] int wantedH() const { return std::max(1, static_cast<int>(std::lround(stage->stageHeight()))); }
  [[nodiscard]] SDL_Renderer* renderer() const { return target.renderer(); }

  bool open() {
    if (opt.mode == Mode::Window) return target.openWindow(opt, wantedW(), wantedH());
    return target.openHeadless(wantedW(), wantedH());
  }

  // Follows a stage that changed size.
  void syncStageSize() {
    if (wantedW() == target.stageW() && wantedH() == target.stageH()) return;
    if (target.window()) {
      target.resizeStage(wantedW(), wantedH());
      dropCache();
    } else {
      // Textures belong to the renderer that is about to go.
      dropTextures();
      ok = target.openHeadless(wantedW(), wantedH());
    }
  }

  // ---- drawing ----

  void renderTree() {
    syncStageSize();
    if (!ok) return;
    const int stageW = target.stageW(), stageH = target.stageH();
    full = {0, 0, stageW, stageH};
    outputScale = 1;
    cacheAllowed = true;
    if (target.window()) {
      float sx = 1, sy = 1;
      SDL_RenderGetScale(renderer(), &sx, &sy);
      outputScale = std::max(0.25f, std::min(sx, sy));
      int ow = 0, oh = 0;
      SDL_GetRendererOutputSize(renderer(), &ow, &oh);
      cacheAllowed = ow == stageW && oh == stageH && SDL_RenderTargetSupported(renderer());
      // Only a software renderer's window surface keeps the last frame's
      // pixels (a GPU's back buffer is undefined after a present).
      damageAllowed = target.software() && ow == stageW && oh == stageH && sx == 1 && sy == 1;
    } else {
      damageAllowed = true;
    }
    damageAllowed = damageAllowed && damageOn;
    texts->dropDead();
    list.begin(renderer(), full);
    // Triangles are filled straight into the pixels where the renderer
    // draws into memory of the stage's size, pixel for pixel.
    direct = directTarget();
    if (!direct) cachePixels.reset();
    list.setDirectTarget(direct);
    walk(*stage, Matrix{}, 1.0, full);
    emit();
    ++frameNo;
    if (frameNo % 120 == 0) texts->sweep(frameNo);
    stats.textTextures = texts->size();
    stats.textRenders = texts->renders();
    stats.imageLoads = pictures.loads();
    stats.geometryCalls = list.geometryCalls();
    stats.fillCalls = list.fillCalls();
    stats.hiddenSkips = list.hiddenSkips();
  }

  [[nodiscard]] SDL_Surface* directTarget() const {
    if (!target.window()) return target.surface();
    if (!target.software()) return nullptr;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer(), &sx, &sy);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer(), &ow, &oh);
    if (sx != 1 || sy != 1 || ow != target.stageW() || oh != target.stageH()) return nullptr;
    SDL_Surface* s = SDL_GetWindowSurface(target.window());
    return s && s->w == ow && s->h == oh && s->format->format == SDL_PIXELFORMAT_RGB888 ? s : nullptr;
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
        list.addTriangles(static_cast<const Shape&>(o).graphics().triangles(), m, alpha, clip);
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
        if (const Graphics* g = c.graphicsIfAny()) list.addTriangles(g->triangles(), m, alpha, clip);
        for (const auto& child : c.children())
          if (child) walk(*child, m, alpha, clip);
        break;
      }
    }
  }

  void drawBitmap(const Bitmap& bm, const Matrix& m, double alpha, const PixelRect& clip) {
    Picture& img = pictures.get(bm.isFullPath() ? bm.path() : dataPath(bm.path()), textureSerial);
    if (img.pixels.empty()) return;
    const double w = bm.naturalWidth() > 0 ? bm.naturalWidth() : img.pixels.w();
    const double h = bm.naturalHeight() > 0 ? bm.naturalHeight() : img.pixels.h();
    (void)drawPicture(img.pixels, img.id, Rect{0, 0, w, h}, m, alpha, clip);
  }

  void drawText(const TextField& tf, const Matrix& m, double alpha, const PixelRect& clip) {
    if (tf.text().empty()) return;
    const double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c)) * outputScale;
    TextPicture* t = &texts->get(tf, scale, frameNo, textureSerial);
    if (t->pixels.empty()) return;
    // A text kept only at another size is rasterised again.
    if (!drawPicture(t->pixels, t->id, t->local, m, alpha, clip)) {
      texts->forget(tf);
      t = &texts->get(tf, scale, frameNo, textureSerial);
      if (!t->pixels.empty()) drawPicture(t->pixels, t->id, t->local, m, alpha, clip);
    }
  }

  // A picture over a local rectangle. Upright, it goes out over the whole
  // pixels the software renderer would cut its corners to, from a copy of
  // that size; turned or mirrored, as two triangles from the picture itself.
  // False when the picture no longer has the pixels to make what it needs.
  bool drawPicture(SizedPicture& pic, std::uint64_t id, const Rect& r, const Matrix& m, double alpha,
                   const PixelRect& clip) {
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
      const Point p0 = m.apply(r.x, r.y), p1 = m.apply(r.right(), r.bottom());
      const PixelRect px{static_cast<int>(std::trunc(static_cast<float>(p0.x))),
                         static_cast<int>(std::trunc(static_cast<float>(p0.y))),
                         static_cast<int>(std::trunc(static_cast<float>(p1.x))),
                         static_cast<int>(std::trunc(static_cast<float>(p1.y)))};
      if (px.empty()) return true;
      if (px.x1 - px.x0 <= 8192 && px.y1 - px.y0 <= 8192) {
        SDL_Texture* tex = pic.sized(renderer(), px.x1 - px.x0, px.y1 - px.y0, frameNo, stats.scaledCopies);
        if (tex) list.addRect(tex, id, px, alpha, clip);
        return tex != nullptr;
      }
    }
    SDL_Texture* tex = pic.native(renderer());
    if (tex) list.addQuad(tex, id, r, m, alpha, clip);
    return tex != nullptr;
  }

  // ---- composing the frame ----

  // Textures made since the cache was drawn may sit where freed ones were.
  [[nodiscard]] std::uint64_t textureEpoch() const { return pictures.loads() * 1000003ull + texts->renders(); }

  void emit() {
    if (captureTo) {
      list.capture(*captureTo);
      captureTo = nullptr;
    }
    list.forgetState();
    list.cullAndHash(background);
    const std::vector<Op>& ops = list.ops();
    // How many leading draws are the same as last frame's.
    std::size_t same = 0;
    while (same < ops.size() && same < lastHashes.size() && ops[same].hash == lastHashes[same]) ++same;
    lastHashes.resize(ops.size());
    for (std::size_t i = 0; i < ops.size(); ++i) lastHashes[i] = ops[i].hash;

    const double screen = pixelsIn(full);
    // A run is cached once it has stayed the same over three frames, so
    // a picture that changes early in every frame is not cached in vain.
    const bool steady = same > 0 && same == steadyOps && ops[same - 1].hash == steadyHash;
    bool partial = damageAllowed && !repaintAll && damage.find(ops, full);
    repaintAll = false;
    damage.remember(ops);
    const std::uint64_t epoch = textureEpoch();
    const bool valid = cacheValid && (cachePixels || cache) && cacheEpoch == epoch &&
                       cacheOps <= ops.size() && cacheOps > 0 && ops[cacheOps - 1].hash == cacheHash;
    const bool worthCaching = steady && list.areaOf(0, same) >= screen;
    // Drawn straight into the target, the cache is a copy of the target
    // taken in a full frame (SDL drawing the same layers into a texture
    // can blend a shade apart): a frame that redraws a third of the stage
    // is drawn whole to take it. The still layers then come back by copying
    // in every frame after, where a scroll over them would redraw them,
    // often several deep, under all it moves. Smaller damage (a title's
    // animation, a screen sliding in) is left uncached: the copy would cost
    // a stage of memory for little.
    if (partial && direct && cacheAllowed && !valid && worthCaching) {
      double area = 0;
      for (const PixelRect& d : damage.rects()) area += pixelsIn(d);
      if (area >= screen / 3) partial = false;
    }
    partialFrame = partial;
    steadyOps = same;
    steadyHash = same > 0 ? ops[same - 1].hash : 0;
    if (partial) {
      // The still layers under the damage come from the cached picture, as
      // in a full frame.
      std::size_t from = 0;
      if (cacheAllowed) {
        bool use = valid;
        if (!use && worthCaching && !direct) use = buildCache(same, epoch);
        if (use) from = cacheOps;
      }
      list.forgetState();
      drawDamage(from);
      return;
    }
    stats.lastFramePixels = static_cast<std::uint64_t>(screen);
    bool useCache = false, snapshot = false;
    if (cacheAllowed) {
      if (valid && !(steady && same > cacheOps && list.areaOf(cacheOps, same) >= screen / 2)) {
        useCache = true;
      } else if (worthCaching) {
        if (direct) {
          snapshot = true;
        } else {
          useCache = buildCache(same, epoch);
        }
      } else if (!valid) {
        cacheValid = false;
      }
    }
    list.forgetState();
    std::size_t from = 0;
    if (useCache) {
      list.setClip(full);
      restoreCache(full);
      from = cacheOps;
    } else {
      list.clear(background);
    }
    if (snapshot) {
      list.send(0, same);
      snapshot = takeCache(same, epoch);
      from = same;
    }
    list.send(from, ops.size());
  }

  // Redraws the damaged rectangles: the background (or the cached picture of
  // the draws before `from`), then every batch of the frame's draws from
  // `from` on that reaches into them, each clipped to the rectangle: the
  // pixels a full frame has there.
  void drawDamage(std::size_t from) {
    list.prepare(from, list.ops().size(), damage.rects());
    std::uint64_t pixels = 0;
    for (const PixelRect& d : damage.rects()) {
      list.setClip(d);
      if (from > 0) {
        restoreCache(d);
      } else {
        list.fillOpaque(d, background);
      }
      list.sendWithin(d);
      pixels += static_cast<std::uint64_t>(pixelsIn(d));
    }
    stats.lastFramePixels = pixels;
  }

  // The cached picture's pixels in `r` back on the target.
  void restoreCache(const PixelRect& r) {
    if (cachePixels) {
      SDL_RenderFlush(renderer());
      for (int y = r.y0; y < r.y1; ++y)
        std::memcpy(static_cast<std::uint8_t*>(direct->pixels) + static_cast<std::ptrdiff_t>(y) * direct->pitch + r.x0 * 4,
                    static_cast<const std::uint8_t*>(cachePixels->pixels) +
                        static_cast<std::ptrdiff_t>(y) * cachePixels->pitch + r.x0 * 4,
                    static_cast<std::size_t>(r.x1 - r.x0) * 4);
      return;
    }
    const SDL_Rect rect = r.sdl();
    SDL_SetTextureBlendMode(cache.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer(), cache.get(), &rect, &rect);
  }

  // The target just drawn with ops [0, count) over the background, kept.
  bool takeCache(std::size_t count, std::uint64_t epoch) {
    cacheValid = false;
    cache.reset();
    if (!cachePixels || cachePixels->w != direct->w || cachePixels->h != direct->h ||
        cachePixels->format->format != direct->format->format) {
      cachePixels.reset(SDL_CreateRGBSurfaceWithFormat(0, direct->w, direct->h, 32, direct->format->format));
      if (!cachePixels) return false;
    }
    SDL_RenderFlush(renderer());
    for (int y = 0; y < direct->h; ++y)
      std::memcpy(static_cast<std::uint8_t*>(cachePixels->pixels) + static_cast<std::ptrdiff_t>(y) * cachePixels->pitch,
                  static_cast<const std::uint8_t*>(direct->pixels) + static_cast<std::ptrdiff_t>(y) * direct->pitch,
                  static_cast<std::size_t>(direct->w) * 4);
    cacheOps = count;
    cacheHash = list.ops()[count - 1].hash;
    cacheEpoch = epoch;
    cacheValid = true;
    return true;
  }

  // Draws ops [0, count) over the background into the cache texture (a
  // target SDL draws all of the frame into).
  bool buildCache(std::size_t count, std::uint64_t epoch) {
    cacheValid = false;
    cachePixels.reset();
    if (!cache) {
      cache.reset(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, target.stageW(),
                                    target.stageH()));
      if (!cache) {
        cacheAllowed = false;
        return false;
      }
      SDL_SetTextureScaleMode(cache.get(), SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer(), cache.get()) != 0) {
      cache.reset();
      return false;
    }
    list.forgetState();
    list.clear(background);
    list.send(0, count);
    SDL_SetRenderTarget(renderer(), nullptr);
    cacheOps = count;
    cacheHash = list.ops()[count - 1].hash;
    cacheEpoch = epoch;
    cacheValid = true;
    return true;
  }

  void drawFrame() {
    if (!ok) return;
    drawnGen = displayGeneration();
    dirty = false;
    renderTree();
    target.present(partialFrame, damage.rects());
    ++stats.frames;
  }

  // The window's back buffer after drawing, as a stage-size ARGB picture.
  SurfacePtr readWindow() {
    drawnGen = displayGeneration();
    dirty = false;
    renderTree();
    SurfacePtr out = target.readWindow();
    ++stats.frames;
    return out;
  }
};

Renderer::Renderer(std::shared_ptr<Stage> stage, Options options) : m_impl(std::make_unique<Impl>(std::move(stage), options)) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  m_impl->fonts = std::make_shared<FontCache>();
  m_impl->measurer = std::make_shared<TtfTextMeasurer>(m_impl->fonts);
  setTextMeasurer(m_impl->measurer);
  m_impl->texts = std::make_unique<render::TextPictures>(m_impl->fonts);
  if (!m_impl->stage) {
    log("render: no stage to draw");
    return;
  }
  m_impl->ok = m_impl->open();
}

Renderer::Renderer(std::shared_ptr<Stage> stage) : Renderer(std::move(stage), Options{}) {}

Renderer::~Renderer() = default;

bool Renderer::ok() const { return m_impl->ok; }
Renderer::Mode Renderer::mode() const { return m_impl->opt.mode; }

void Renderer::setBackground(std::uint32_t rgb) {
  if (m_impl->background != rgb) m_impl->dirty = m_impl->repaintAll = true;
  m_impl->background = rgb & 0xffffff;
}
std::uint32_t Renderer::background() const { return m_impl->background; }

bool Renderer::drawIfChanged() {
  if (!m_impl->ok) return false;
  if (!m_impl->dirty && m_impl->drawnGen == displayGeneration() && m_impl->stats.frames > 0) return false;
  m_impl->drawFrame();
  return true;
}

void Renderer::draw() { m_impl->drawFrame(); }
void Renderer::captureNextFrame(std::vector<CapturedDraw>* out) { m_impl->captureTo = out; }
void Renderer::invalidate() { m_impl->dirty = m_impl->repaintAll = true; }
void Renderer::setDamageTracking(bool on) {
  m_impl->damageOn = on;
  m_impl->list.setSkipHidden(on);
  m_impl->dirty = m_impl->repaintAll = true;
}

SDL_Surface* Renderer::capture() {
  if (!m_impl->ok) return nullptr;
  if (m_impl->target.window()) return m_impl->readWindow().release();
  drawIfChanged();
  return SDL_ConvertSurfaceFormat(m_impl->target.surface(), SDL_PIXELFORMAT_ARGB8888, 0);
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
  if (!m_impl->ok) return 0;
  SDL_Surface* s = nullptr;
  if (m_impl->target.window()) {
    if (!m_impl->readback || m_impl->readbackGen != displayGeneration() || m_impl->dirty) {
      m_impl->readbackGen = displayGeneration();
      m_impl->readback = m_impl->readWindow();
    }
    s = m_impl->readback.get();
  } else {
    drawIfChanged();
    s = m_impl->target.surface();
  }
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
  std::uint32_t px = 0;
  std::memcpy(&px, row + static_cast<ptrdiff_t>(x) * 4, 4);
  return px & 0xffffff;
}

void Renderer::resize(int windowW, int windowH) {
  if (!m_impl->ok || !m_impl->target.window()) return;
  (void)windowW;
  (void)windowH;
  // SDL follows the window size itself; the logical size keeps the stage whole.
  SDL_RenderSetLogicalSize(m_impl->target.renderer(), m_impl->target.stageW(), m_impl->target.stageH());
  m_impl->dirty = m_impl->repaintAll = true;
}

Point Renderer::windowToStage(int wx, int wy) const {
  if (!m_impl->target.window() || !m_impl->target.renderer()) return {static_cast<double>(wx), static_cast<double>(wy)};
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(m_impl->target.renderer(), wx, wy, &lx, &ly);
  return {lx, ly};
}

SDL_Window* Renderer::window() const { return m_impl->target.window(); }
SDL_Renderer* Renderer::sdlRenderer() const { return m_impl->target.renderer(); }
const Renderer::Stats& Renderer::stats() const {
  // Counted when asked for, not in every frame.
  if (m_impl->texts) m_impl->stats.textPixels = m_impl->texts->heldPixels();
  return m_impl->stats;
}
const std::shared_ptr<FontCache>& Renderer::fonts() const { return m_impl->fonts; }

}  // namespace rt
