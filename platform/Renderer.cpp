#include "platform/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string_view>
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

bool hasGpuDevice(const std::string& deviceDir) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(deviceDir, ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

struct Renderer::Impl {
  struct Image {
    TexturePtr tex;
    std::uint64_t id = 0;  // unique among all textures ever made here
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
    std::uint64_t id = 0;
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

  // A frame is first collected as one draw per object (its texture, clip
  // and triangles in stage pixels), then sent out: triangles wholly outside
  // their clip are dropped, opaque fills go without blending, consecutive
  // draws with the same state go as one call, and a leading run of draws
  // that is the same as the last frame's comes from a cached picture.
  struct Op {
    SDL_Texture* tex = nullptr;
    std::uint64_t texId = 0;             // the texture's serial: a pointer can be reused, a serial not
    PixelRect clip;
    std::uint32_t first = 0, count = 0;  // vertex range in `verts`
    std::uint64_t key = 0;               // of this draw alone: texture, clip and triangles
    std::uint64_t hash = 0;              // of the draws up to and including this one
    PixelRect box;                       // the pixels it may touch, within its clip
    double area = 0;                     // pixels it may cover, within its clip
  };
  // A run of draws that goes out as one SDL_RenderGeometry call.
  struct Batch {
    SDL_Texture* tex = nullptr;
    PixelRect clip, box;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    const SDL_Vertex* start = nullptr;
    std::size_t count = 0;
  };
  std::uint64_t textureSerial = 0;
  std::vector<Batch> batches;
  // Damage tracking. A frame drawn with the software renderer (headless, or
  // a window without a GPU) keeps its pixels until the next one, so a new
  // frame only redraws where its draws differ from the last frame's: the
  // boxes of the draws that came or went. A draw that stayed (same key, in
  // the same order relative to the other stayed draws) paints the same
  // pixels as before wherever nothing else changed.
  struct Drawn {
    std::uint64_t key = 0;
    PixelRect box;
  };
  std::vector<Drawn> lastDrawn;
  bool damageAllowed = false;  // the target keeps its pixels and maps 1:1 to the stage
  bool repaintAll = true;      // the next frame redraws everything
  bool damageOn = true;        // setDamageTracking
  std::vector<PixelRect> damage;
  std::vector<SDL_Vertex> verts;
  std::vector<Op> ops;
  std::vector<std::uint64_t> lastHashes;  // the last frame's op hashes
  // The cached leading draws: the picture after ops [0, cacheOps) over the background.
  TexturePtr cache;
  std::size_t cacheOps = 0;
  std::uint64_t cacheHash = 0, cacheEpoch = 0;
  bool cacheValid = false;
  // The unchanged leading run of the last frame.
  std::size_t steadyOps = 0;
  std::uint64_t steadyHash = 0;
  SDL_BlendMode drawBlend = SDL_BLENDMODE_BLEND;
  PixelRect full, clipApplied;
  std::vector<std::pair<std::uint64_t, std::uint32_t>> lastIndex;  // the last frame's draws by key
  std::vector<char> matched;
  std::vector<int> indices;
  std::vector<SDL_Vertex> sendVerts;
  bool partialFrame = false;  // the frame just drawn redrew only `damage`
  bool software = false;      // the renderer draws into memory the window shows
  std::vector<SDL_Rect> presentRects;
  double outputScale = 1;
  bool cacheAllowed = false;  // the output is the stage, pixel for pixel
  std::vector<CapturedDraw>* captureTo = nullptr;

  // Window readback of the current picture, kept while nothing changes.
  SurfacePtr readback;
  std::uint64_t readbackGen = 0;

  Impl(std::shared_ptr<Stage> s, Options o) : stage(std::move(s)), opt(std::move(o)) {}

  ~Impl() {
    if (measurer && &textMeasurer() == measurer.get()) setTextMeasurer(nullptr);
    dropTextures();
    dropCache();
    readback.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void dropTextures() {
    images.clear();
    texts.clear();
    batches.clear();
    dropCache();
  }

  void dropCache() {
    repaintAll = true;
    cache.reset();
    cacheValid = false;
    lastHashes.clear();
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
    // Without a GPU, OpenGL is a CPU rasteriser too (Mesa's llvmpipe), but
    // one that compiles its shaders with LLVM and keeps a thread per core:
    // about 90 MB more than SDL's software renderer, which draws the same
    // pixels as the headless surface straight into the window's X image.
    // A render driver named in SDL_RENDER_DRIVER is left to SDL.
    const bool noGpu = !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !hasGpuDevice();
    // The window's own surface, not a texture of a second (OpenGL) renderer.
    if (noGpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const int ww = opt.windowWidth > 0 ? opt.windowWidth : stageW;
    const int wh = opt.windowHeight > 0 ? opt.windowHeight : stageH;
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (opt.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
    if (!window) {
      log(std::string("render: cannot open a window: ") + SDL_GetError());
      return false;
    }
    if (noGpu) {
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
      if (!renderer) log(std::string("render: no software renderer (") + SDL_GetError() + "); trying OpenGL");
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer && !noGpu) {
      log(std::string("render: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
      log(std::string("render: cannot make a renderer: ") + SDL_GetError());
      return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetLogicalSize(renderer, stageW, stageH);
    SDL_RendererInfo info{};
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return true;
  }

  // Follows a stage that changed size.
  void syncStageSize() {
    if (wantedW() == stageW && wantedH() == stageH) return;
    if (window) {
      stageW = wantedW();
      stageH = wantedH();
      SDL_RenderSetLogicalSize(renderer, stageW, stageH);
      dropCache();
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
    outputScale = 1;
    cacheAllowed = true;
    if (window) {
      float sx = 1, sy = 1;
      SDL_RenderGetScale(renderer, &sx, &sy);
      outputScale = std::max(0.25f, std::min(sx, sy));
      int ow = 0, oh = 0;
      SDL_GetRendererOutputSize(renderer, &ow, &oh);
      cacheAllowed = ow == stageW && oh == stageH && SDL_RenderTargetSupported(renderer);
      // Only a software renderer's window surface keeps the last frame's
      // pixels (a GPU's back buffer is undefined after a present).
      damageAllowed = software && ow == stageW && oh == stageH && sx == 1 && sy == 1;
    } else {
      damageAllowed = true;
    }
    damageAllowed = damageAllowed && damageOn;
    dropDeadTexts();
    verts.clear();
    ops.clear();
    walk(*stage, Matrix{}, 1.0, full);
    emit();
    ++frameNo;
    if (frameNo % 120 == 0) sweep();
    stats.textTextures = texts.size();
  }

  // A field's textures go with the field, at the next frame drawn (a closed
  // game's texts would otherwise stay until the next sweep).
  void dropDeadTexts() {
    std::erase_if(texts, [](const auto& entry) { return entry.second.hadOwner && entry.second.owner.expired(); });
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

  // ---- collecting ----

  void addOp(SDL_Texture* tex, std::uint64_t texId, const PixelRect& clip, std::uint32_t first) {
    const auto count = static_cast<std::uint32_t>(verts.size()) - first;
    if (count == 0) return;
    Op op;
    op.tex = tex;
    op.texId = texId;
    op.clip = clip;
    op.first = first;
    op.count = count;
    ops.push_back(op);
  }

  // Shapes: the cached local triangles, moved to the stage and faded.
  void drawTriangles(const std::vector<Vertex>& tris, const Matrix& m, double alpha, const PixelRect& clip) {
    if (tris.empty()) return;
    const float a = static_cast<float>(m.a), b = static_cast<float>(m.b), c = static_cast<float>(m.c),
                d = static_cast<float>(m.d), tx = static_cast<float>(m.tx), ty = static_cast<float>(m.ty);
    const int alpha255 = static_cast<int>(std::lround(alpha * 255));
    const auto base = static_cast<std::uint32_t>(verts.size());
    verts.resize(base + tris.size());
    SDL_Vertex* out = verts.data() + base;
    for (const Vertex& v : tris) {
      out->position = SDL_FPoint{a * v.x + c * v.y + tx, b * v.x + d * v.y + ty};
      out->color = SDL_Color{v.r, v.g, v.b, alpha255 >= 255 ? v.a : scaleAlpha(v.a, alpha255)};
      out->tex_coord = SDL_FPoint{0, 0};
      ++out;
    }
    addOp(nullptr, 0, clip, base);
  }

  // A texture over a local rectangle: two triangles, so rotation and
  // mirroring come from the corners.
  void drawQuad(SDL_Texture* tex, std::uint64_t texId, const Rect& r, const Matrix& m, double alpha,
                const PixelRect& clip) {
    const auto alpha8 = static_cast<std::uint8_t>(std::lround(alpha * 255));
    auto corner = [&](double x, double y, float u, float v) {
      const Point p = m.apply(x, y);
      return SDL_Vertex{SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}, SDL_Color{255, 255, 255, alpha8},
                        SDL_FPoint{u, v}};
    };
    const SDL_Vertex v0 = corner(r.x, r.y, 0, 0), v1 = corner(r.right(), r.y, 1, 0),
                     v2 = corner(r.right(), r.bottom(), 1, 1), v3 = corner(r.x, r.bottom(), 0, 1);
    const auto base = static_cast<std::uint32_t>(verts.size());
    verts.insert(verts.end(), {v0, v1, v2, v0, v2, v3});
    addOp(tex, texId, clip, base);
  }

  // ---- sending out ----

  static std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
  }

  // Drops triangles wholly outside each draw's clip, and works out each
  // draw's area and the running hash of the frame so far.
  void cullAndHash() {
    std::uint64_t h = mix(0, background);
    std::uint32_t write = 0;
    for (Op& op : ops) {
      const auto cx0 = static_cast<float>(op.clip.x0), cy0 = static_cast<float>(op.clip.y0),
                 cx1 = static_cast<float>(op.clip.x1), cy1 = static_cast<float>(op.clip.y1);
      const std::uint32_t first = write;
      double area = 0;
      float bx0 = cx1, by0 = cy1, bx1 = cx0, by1 = cy0;
      for (std::uint32_t i = op.first; i + 3 <= op.first + op.count; i += 3) {
        const SDL_Vertex* t = verts.data() + i;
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
        if (write != i) std::copy(t, t + 3, verts.data() + write);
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
      k = mix(k, std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(verts.data() + first),
                                                                 static_cast<size_t>(op.count) * sizeof(SDL_Vertex))));
      op.key = k;
      h = mix(h, reinterpret_cast<std::uintptr_t>(op.tex));
      h = mix(h, k);
      op.hash = h;
    }
    verts.resize(write);
  }

  // Textures made since the cache was drawn may sit where freed ones were.
  [[nodiscard]] std::uint64_t textureEpoch() const { return stats.imageLoads * 1000003ull + stats.textRenders; }

  void emit() {
    if (captureTo) capture();
    // Others may have drawn with this renderer since (the benchmark's replay).
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    drawBlend = SDL_BLENDMODE_BLEND;
    cullAndHash();
    // How many leading draws are the same as last frame's.
    std::size_t same = 0;
    while (same < ops.size() && same < lastHashes.size() && ops[same].hash == lastHashes[same]) ++same;
    lastHashes.resize(ops.size());
    for (std::size_t i = 0; i < ops.size(); ++i) lastHashes[i] = ops[i].hash;

    const double screen = static_cast<double>(stageW) * stageH;
    auto areaOf = [&](std::size_t from, std::size_t to) {
      double a = 0;
      for (std::size_t i = from; i < to; ++i) a += ops[i].area;
      return a;
    };
    // A run is cached once it has stayed the same over three frames, so
    // a picture that changes early in every frame is not cached in vain.
    const bool steady = same > 0 && same == steadyOps && ops[same - 1].hash == steadyHash;
    const bool partial = damageAllowed && !repaintAll && findDamage(screen);
    repaintAll = false;
    lastDrawn.clear();
    for (const Op& op : ops)
      if (op.count > 0) lastDrawn.push_back({op.key, op.box});
    partialFrame = partial;
    const std::uint64_t epoch = textureEpoch();
    if (partial) {
      // The still layers under the damage come from the cached picture, as
      // in a full frame.
      std::size_t from = 0;
      if (cacheAllowed) {
        bool valid = cacheValid && cacheEpoch == epoch && cacheOps <= ops.size() && cacheOps > 0 &&
                     ops[cacheOps - 1].hash == cacheHash;
        if (!valid && steady && areaOf(0, same) >= screen) valid = buildCache(same, epoch);
        if (valid) from = cacheOps;
      }
      steadyOps = same;
      steadyHash = same > 0 ? ops[same - 1].hash : 0;
      clipApplied = {-1, -1, -1, -1};
      drawDamage(from);
      return;
    }
    stats.lastFramePixels = static_cast<std::uint64_t>(screen);
    bool useCache = false;
    if (cacheAllowed) {
      const bool stillValid = cacheValid && cacheEpoch == epoch && cacheOps <= ops.size() && cacheOps > 0 &&
                              ops[cacheOps - 1].hash == cacheHash;
      if (stillValid && !(steady && same > cacheOps && areaOf(cacheOps, same) >= screen / 2)) {
        useCache = true;
      } else if (steady && areaOf(0, same) >= screen) {
        useCache = buildCache(same, epoch);
      } else if (!stillValid) {
        cacheValid = false;
      }
    }
    steadyOps = same;
    steadyHash = same > 0 ? ops[same - 1].hash : 0;
    clipApplied = {-1, -1, -1, -1};
    std::size_t from = 0;
    if (useCache) {
      setClip(full);
      SDL_SetTextureBlendMode(cache.get(), SDL_BLENDMODE_NONE);
      SDL_RenderCopy(renderer, cache.get(), nullptr, nullptr);
      from = cacheOps;
    } else {
      clear();
    }
    sendOps(from, ops.size());
  }

  static bool overlaps(const PixelRect& a, const PixelRect& b) { return !intersect(a, b).empty(); }
  static bool inside(const PixelRect& in, const PixelRect& out) { return intersect(in, out) == in; }
  static PixelRect unite(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
  }
  static double pixelsIn(const PixelRect& r) {
    return r.empty() ? 0.0 : static_cast<double>(r.x1 - r.x0) * static_cast<double>(r.y1 - r.y0);
  }

  // Adds a damaged rectangle: it joins every one it overlaps, and one it
  // lies near when the union covers little more than the two (each
  // rectangle is a pass over the frame's draws).
  void addDamage(PixelRect r) {
    r = intersect(r, full);
    if (r.empty()) return;
    for (bool joined = true; joined;) {
      joined = false;
      for (std::size_t i = 0; i < damage.size(); ++i) {
        const PixelRect u = unite(damage[i], r);
        const double both = pixelsIn(damage[i]) + pixelsIn(r);
        if (overlaps(damage[i], r) || pixelsIn(u) <= both + std::max(4096.0, both / 4)) {
          r = u;
          damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(i));
          joined = true;
          break;
        }
      }
    }
    damage.push_back(r);
  }

  // Works out where this frame differs from the last one drawn. False when
  // so much changed that drawing everything is as cheap.
  bool findDamage(double screen) {
    damage.clear();
    lastIndex.clear();
    for (std::uint32_t i = 0; i < lastDrawn.size(); ++i) lastIndex.emplace_back(lastDrawn[i].key, i);
    std::sort(lastIndex.begin(), lastIndex.end());
    matched.assign(lastDrawn.size(), 0);
    // Each draw takes the first unused equal draw of the last frame after
    // the one the previous draw took, so the draws that stayed keep their order.
    std::int64_t after = -1;
    for (const Op& op : ops) {
      if (op.count == 0) continue;
      const auto it = std::lower_bound(lastIndex.begin(), lastIndex.end(),
                                       std::pair<std::uint64_t, std::uint32_t>{op.key, static_cast<std::uint32_t>(after + 1)});
      if (it != lastIndex.end() && it->first == op.key) {
        matched[it->second] = 1;
        after = it->second;
      } else {
        addDamage(op.box);
      }
    }
    for (std::size_t j = 0; j < lastDrawn.size(); ++j)
      if (!matched[j]) addDamage(lastDrawn[j].box);
    // A picture scaled into a damaged rectangle is sampled from where its
    // clipped part starts, so one cut by the rectangle would come out a
    // fraction of a pixel off: the rectangle takes in every picture it touches.
    for (int round = 0; round < 16; ++round) {
      bool grew = false;
      for (const Op& op : ops) {
        if (!op.tex || op.count == 0) continue;
        for (const PixelRect& d : damage)
          if (overlaps(op.box, d) && !inside(op.box, d)) {
            addDamage(op.box);
            grew = true;
            break;
          }
      }
      if (!grew) break;
      if (round == 15) return false;
    }
    // Few rectangles: each one is a pass over the frame's draws.
    while (damage.size() > 8) {
      std::size_t bi = 0, bj = 1;
      double best = 1e300;
      for (std::size_t i = 0; i < damage.size(); ++i)
        for (std::size_t j = i + 1; j < damage.size(); ++j) {
          const double grow = pixelsIn(unite(damage[i], damage[j])) - pixelsIn(damage[i]) - pixelsIn(damage[j]);
          if (grow < best) best = grow, bi = i, bj = j;
        }
      const PixelRect u = unite(damage[bi], damage[bj]);
      damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(bj));
      damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(bi));
      addDamage(u);
    }
    double area = 0;
    for (const PixelRect& d : damage) area += pixelsIn(d);
    return area < screen * 0.9;
  }

  // Redraws the damaged rectangles: the background (or the cached picture of
  // the draws before `from`), then every batch of the frame's draws from
  // `from` on that reaches into them, each clipped to the rectangle: the
  // pixels a full frame has there.
  void drawDamage(std::size_t from) {
    makeBatches(from, ops.size());
    std::uint64_t pixels = 0;
    for (const PixelRect& d : damage) {
      setClip(d);
      const SDL_Rect r{d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
      if (from > 0) {
        SDL_SetTextureBlendMode(cache.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, cache.get(), &r, &r);
      } else {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        drawBlend = SDL_BLENDMODE_NONE;
        SDL_SetRenderDrawColor(renderer, (background >> 16) & 0xff, (background >> 8) & 0xff, background & 0xff,
                               255);
        SDL_RenderFillRect(renderer, &r);
      }
      drawBatches(&d);
      pixels += static_cast<std::uint64_t>(pixelsIn(d));
    }
    stats.lastFramePixels = pixels;
  }

  void clear() {
    setClip(full);
    SDL_SetRenderDrawColor(renderer, (background >> 16) & 0xff, (background >> 8) & 0xff, background & 0xff, 255);
    SDL_RenderClear(renderer);
  }

  // Draws ops [0, count) over the background into the cache texture.
  bool buildCache(std::size_t count, std::uint64_t epoch) {
    cacheValid = false;
    if (!cache) {
      cache.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, stageW, stageH));
      if (!cache) {
        cacheAllowed = false;
        return false;
      }
      SDL_SetTextureScaleMode(cache.get(), SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer, cache.get()) != 0) {
      cache.reset();
      return false;
    }
    clipApplied = {-1, -1, -1, -1};
    clear();
    sendOps(0, count);
    SDL_SetRenderTarget(renderer, nullptr);
    cacheOps = count;
    cacheHash = ops[count - 1].hash;
    cacheEpoch = epoch;
    cacheValid = true;
    return true;
  }

  void setClip(const PixelRect& clip) {
    if (clip == clipApplied) return;
    clipApplied = clip;
    if (clip == full) {
      SDL_RenderSetClipRect(renderer, nullptr);
    } else {
      const SDL_Rect r{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
      SDL_RenderSetClipRect(renderer, &r);
    }
  }

  // The draws [from, to) as batches: consecutive draws with the same
  // texture, clip and blending go as one call. Untextured triangles whose
  // three corners are fully opaque draw the same without blending, which
  // spares reading what lies under them.
  void makeBatches(std::size_t from, std::size_t to) {
    batches.clear();
    auto add = [&](SDL_Texture* tex, const PixelRect& clip, SDL_BlendMode blend, const SDL_Vertex* v, std::size_t n,
                   const PixelRect& box) {
      if (n == 0) return;
      if (!batches.empty()) {
        Batch& b = batches.back();
        if (b.tex == tex && b.clip == clip && b.blend == blend && b.start + b.count == v) {
          b.count += n;
          b.box = unite(b.box, box);
          return;
        }
      }
      batches.push_back(Batch{tex, clip, box, blend, v, n});
    };
    for (std::size_t k = from; k < to; ++k) {
      const Op& op = ops[k];
      const SDL_Vertex* v = verts.data() + op.first;
      if (op.tex) {
        add(op.tex, op.clip, SDL_BLENDMODE_BLEND, v, op.count, op.box);
        continue;
      }
      for (std::uint32_t i = 0; i + 3 <= op.count;) {
        const bool opaque = v[i].color.a == 255 && v[i + 1].color.a == 255 && v[i + 2].color.a == 255;
        std::uint32_t j = i + 3;
        while (j + 3 <= op.count &&
               (v[j].color.a == 255 && v[j + 1].color.a == 255 && v[j + 2].color.a == 255) == opaque)
          j += 3;
        add(nullptr, op.clip, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, v + i, j - i, op.box);
        i = j;
      }
    }
  }

  // Sends the batches; with `within`, only those reaching into it, clipped to it.
  void drawBatches(const PixelRect* within) {
    for (const Batch& b : batches) {
      PixelRect clip = b.clip;
      if (within) {
        if (!overlaps(b.box, *within)) continue;
        clip = intersect(clip, *within);
        if (clip.empty()) continue;
      }
      setClip(clip);
      if (!b.tex && b.blend != drawBlend) {
        SDL_SetRenderDrawBlendMode(renderer, b.blend);
        drawBlend = b.blend;
      }
      sendBatch(b);
    }
  }

  // An upright quad (corners t[0..2] and `fourth`) goes out as a rectangle,
  // whose corner and size the software renderer cuts to whole pixels apart;
  // cut to whole pixels first, as it cuts a triangle's corners, the
  // rectangle covers what the two triangles would, and meets the triangles
  // around it without a seam.
  static void snapUpright(SDL_Vertex* t, SDL_Vertex* fourth) {
    SDL_Vertex* c[4] = {t, t + 1, t + 2, fourth};
    float xs[2] = {c[0]->position.x, c[0]->position.x}, ys[2] = {c[0]->position.y, c[0]->position.y};
    int nx = 1, ny = 1;
    for (SDL_Vertex* p : c) {
      if (p->position.x != xs[0] && (nx == 1 || p->position.x != xs[1])) {
        if (nx == 2) return;
        xs[nx++] = p->position.x;
      }
      if (p->position.y != ys[0] && (ny == 1 || p->position.y != ys[1])) {
        if (ny == 2) return;
        ys[ny++] = p->position.y;
      }
    }
    if (nx != 2 || ny != 2) return;
    for (SDL_Vertex* p : c) {
      p->position.x = std::trunc(p->position.x);
      p->position.y = std::trunc(p->position.y);
    }
  }

  // Two triangles that share two corners go out as a quad (the shared
  // corners by one index), so the software renderer fills an upright
  // rectangle as a rectangle and copies an upright picture as a blit,
  // rather than rasterising two triangles pixel by pixel.
  void sendBatch(const Batch& b) {
    sendVerts.assign(b.start, b.start + b.count);
    SDL_Vertex* v = sendVerts.data();
    const auto n = static_cast<int>(b.count);
    indices.clear();
    bool quads = false;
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
          snapUpright(v + t, map[0] == t + 3 ? v + t + 3 : map[1] == t + 4 ? v + t + 4 : v + t + 5);
          indices.insert(indices.end(), {t, t + 1, t + 2, map[0], map[1], map[2]});
          quads = true;
          t += 6;
          continue;
        }
      }
      indices.insert(indices.end(), {t, t + 1, t + 2});
      t += 3;
    }
    if (quads) {
      SDL_RenderGeometry(renderer, b.tex, v, n, indices.data(), static_cast<int>(indices.size()));
    } else {
      SDL_RenderGeometry(renderer, b.tex, v, n, nullptr, 0);
    }
    ++stats.geometryCalls;
  }

  void sendOps(std::size_t from, std::size_t to) {
    makeBatches(from, to);
    drawBatches(nullptr);
  }

  // The frame as it would go out with every triangle blended and nothing
  // cached: what a plain SDL program drawing the same picture sends.
  void capture() {
    captureTo->clear();
    for (const Op& op : ops) {
      if (!captureTo->empty() && captureTo->back().texture == op.tex && captureTo->back().clip.x == op.clip.x0 &&
          captureTo->back().clip.y == op.clip.y0 && captureTo->back().clip.w == op.clip.x1 - op.clip.x0 &&
          captureTo->back().clip.h == op.clip.y1 - op.clip.y0) {
        captureTo->back().vertices.insert(captureTo->back().vertices.end(), verts.begin() + op.first,
                                          verts.begin() + op.first + op.count);
        continue;
      }
      CapturedDraw d;
      d.texture = op.tex;
      d.clip = SDL_Rect{op.clip.x0, op.clip.y0, op.clip.x1 - op.clip.x0, op.clip.y1 - op.clip.y0};
      d.vertices.assign(verts.begin() + op.first, verts.begin() + op.first + op.count);
      captureTo->push_back(std::move(d));
    }
    captureTo = nullptr;
  }

  // Pictures by full path, decoded once.
  Image* image(const std::string& path) {
    auto it = images.find(path);
    if (it != images.end()) return &it->second;
    Image& img = images[path];
    std::string why;
    SurfacePtr s(loadImageFile(path, why).release());
    if (!s) {
      log("render: cannot load image " + path + ": " + why);
      return &img;
    }
    img.tex.reset(SDL_CreateTextureFromSurface(renderer, s.get()));
    if (!img.tex) {
      log("render: cannot make a texture of " + path + ": " + SDL_GetError());
      return &img;
    }
    img.id = ++textureSerial;
    SDL_SetTextureBlendMode(img.tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(img.tex.get(), SDL_ScaleModeLinear);
    img.w = s->w;
    img.h = s->h;
    ++stats.imageLoads;
    return &img;
  }

  void drawBitmap(const Bitmap& bm, const Matrix& m, double alpha, const PixelRect& clip) {
    Image* img = image(bm.isFullPath() ? bm.path() : dataPath(bm.path()));
    if (!img->tex) return;
    const double w = bm.naturalWidth() > 0 ? bm.naturalWidth() : img->w;
    const double h = bm.naturalHeight() > 0 ? bm.naturalHeight() : img->h;
    drawQuad(img->tex.get(), img->id, Rect{0, 0, w, h}, m, alpha, clip);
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
    if (t.tex) drawQuad(t.tex.get(), t.id, t.local, m, alpha, clip);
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
    t.id = ++textureSerial;
    SDL_SetTextureBlendMode(t.tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.tex.get(), SDL_ScaleModeLinear);
    t.local = Rect{box.x, box.y, w / scale, h / scale};
    ++stats.textRenders;
  }

  // Forgets text textures of fields that have not been drawn for a while.
  void sweep() {
    for (auto it = texts.begin(); it != texts.end();) {
      if (frameNo - it->second.lastUsed > 600) {
        it = texts.erase(it);
      } else {
        ++it;
      }
    }
  }

  void present() {
    if (window && partialFrame) {
      // Only the damaged rectangles go to the window.
      SDL_RenderFlush(renderer);
      presentRects.clear();
      for (const PixelRect& d : damage) presentRects.push_back(SDL_Rect{d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0});
      if (!presentRects.empty())
        SDL_UpdateWindowSurfaceRects(window, presentRects.data(), static_cast<int>(presentRects.size()));
    } else if (window) {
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

Renderer::Renderer(std::shared_ptr<Stage> stage, Options options) : m_impl(std::make_unique<Impl>(std::move(stage), options)) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  m_impl->fonts = std::make_shared<FontCache>();
  m_impl->measurer = std::make_shared<TtfTextMeasurer>(m_impl->fonts);
  setTextMeasurer(m_impl->measurer);
  if (!m_impl->stage) {
    log("render: no stage to draw");
    return;
  }
  m_impl->ok = options.mode == Mode::Window ? m_impl->openWindow() : m_impl->openHeadless();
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
  m_impl->repaintAll = true;
}

SDL_Surface* Renderer::capture() {
  if (!m_impl->ok) return nullptr;
  if (m_impl->window) return m_impl->readWindow().release();
  drawIfChanged();
  return SDL_ConvertSurfaceFormat(m_impl->surface, SDL_PIXELFORMAT_ARGB8888, 0);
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
  if (m_impl->window) {
    if (!m_impl->readback || m_impl->readbackGen != displayGeneration() || m_impl->dirty) {
      m_impl->readbackGen = displayGeneration();
      m_impl->readback = m_impl->readWindow();
    }
    s = m_impl->readback.get();
  } else {
    drawIfChanged();
    s = m_impl->surface;
  }
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
  std::uint32_t px = 0;
  std::memcpy(&px, row + static_cast<ptrdiff_t>(x) * 4, 4);
  return px & 0xffffff;
}

void Renderer::resize(int windowW, int windowH) {
  if (!m_impl->ok || !m_impl->window) return;
  (void)windowW;
  (void)windowH;
  // SDL follows the window size itself; the logical size keeps the stage whole.
  SDL_RenderSetLogicalSize(m_impl->renderer, m_impl->stageW, m_impl->stageH);
  m_impl->dirty = m_impl->repaintAll = true;
}

Point Renderer::windowToStage(int wx, int wy) const {
  if (!m_impl->window || !m_impl->renderer) return {static_cast<double>(wx), static_cast<double>(wy)};
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(m_impl->renderer, wx, wy, &lx, &ly);
  return {lx, ly};
}

SDL_Window* Renderer::window() const { return m_impl->window; }
SDL_Renderer* Renderer::sdlRenderer() const { return m_impl->renderer; }
const Renderer::Stats& Renderer::stats() const { return m_impl->stats; }
const std::shared_ptr<FontCache>& Renderer::fonts() const { return m_impl->fonts; }

}  // namespace rt
