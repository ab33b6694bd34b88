#pragma once
// A frame's draws, and how they go out to SDL's renderer.
//
// A frame is first collected as one draw per object (its texture, clip and
// triangles in stage pixels), then sent out: triangles wholly outside their
// clip are dropped, opaque fills go without blending, and consecutive draws
// with the same state go as one call.
#include <SDL_render.h>

#include <cstdint>
#include <vector>

#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/RenderPixels.h"
#include "platform/RenderTriangles.h"
#include "platform/Renderer.h"

namespace rt::render {

// One object's draw.
struct Op {
  SDL_Texture* tex = nullptr;
  std::uint64_t texId = 0;             // the texture's serial: a pointer can be reused, a serial not
  PixelRect clip;
  std::uint32_t first = 0, count = 0;  // vertex range in the list's vertices
  std::uint64_t key = 0;               // of this draw alone: texture, clip and triangles
  std::uint64_t hash = 0;              // of the draws up to and including this one
  PixelRect box;                       // the pixels it may touch, within its clip
  double area = 0;                     // pixels it may cover, within its clip
};

class DrawList {
 public:
  // A new frame, drawn with `renderer` over a stage of `full`.
  void begin(SDL_Renderer* renderer, const PixelRect& full);

  // Shapes: cached local triangles, moved to the stage and faded.
  void addTriangles(const std::vector<Vertex>& tris, const Matrix& m, double alpha, const PixelRect& clip);
  // A texture over a local rectangle: two triangles, so rotation and
  // mirroring come from the corners.
  void addQuad(SDL_Texture* tex, std::uint64_t texId, const Rect& r, const Matrix& m, double alpha,
               const PixelRect& clip);

  // A texture over whole stage pixels, pixel for pixel when it has their size.
  void addRect(SDL_Texture* tex, std::uint64_t texId, const PixelRect& px, double alpha, const PixelRect& clip);

  // Drops triangles wholly outside each draw's clip, and works out each
  // draw's box, area, key and the running hash of the frame so far
  // (starting from the background colour).
  void cullAndHash(std::uint32_t background);

  [[nodiscard]] const std::vector<Op>& ops() const { return m_ops; }
  // Pixels the draws [from, to) may cover.
  [[nodiscard]] double areaOf(std::size_t from, std::size_t to) const;

  // Draws the ops [from, to) over the whole target.
  void send(std::size_t from, std::size_t to);
  // Prepares the ops [from, to) as batches, then sends those reaching into
  // a rectangle, clipped to it, one rectangle at a time; the rectangles are
  // among `within`.
  void prepare(std::size_t from, std::size_t to, const std::vector<PixelRect>& within);
  void sendWithin(const PixelRect& within);

  // The clip and blending SDL last got from here are unknown again (a new
  // target, or someone else drew with the renderer).
  void forgetState();
  void setClip(const PixelRect& clip);
  // Fills a rectangle with an opaque colour (0xRRGGBB), no blending.
  void fillOpaque(const PixelRect& r, std::uint32_t rgb);
  // Fills the whole target with an opaque colour.
  void clear(std::uint32_t rgb);

  // The frame as it would go out with every triangle blended and nothing
  // cached: what a plain SDL program drawing the same picture sends.
  void capture(std::vector<Renderer::CapturedDraw>& out) const;

  // The software surface the renderer draws into now, which triangles of
  // one colour are filled into here; null while it draws elsewhere (a
  // texture, or an output scaled from the stage).
  void setDirectTarget(SDL_Surface* surface) { m_direct = surface; }

  // Off: every draw goes out whole, even where a later opaque rectangle of
  // the same send covers it (the plain way, to compare with).
  void setSkipHidden(bool on) { m_skipHidden = on; }

  // SDL_RenderGeometry calls so far.
  [[nodiscard]] std::uint64_t geometryCalls() const { return m_geometryCalls; }
  // SDL_RenderFillRects calls so far.
  [[nodiscard]] std::uint64_t fillCalls() const { return m_fillCalls; }
  // Draws so far left out, or cut short, where later opaque rectangles cover them.
  [[nodiscard]] std::uint64_t hiddenSkips() const { return m_hiddenSkips; }

 private:
  // A run of draws that goes out as one SDL_RenderGeometry call.
  struct Batch {
    SDL_Texture* tex = nullptr;
    PixelRect clip, box;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    const SDL_Vertex* start = nullptr;
    std::size_t count = 0;
  };
  // An opaque upright rectangle of one colour a draw paints: whatever the
  // draws before it put there is painted over.
  struct Cover {
    std::uint32_t at = 0;  // the vertex it starts at
    PixelRect rect;
  };
  void addOp(SDL_Texture* tex, std::uint64_t texId, const PixelRect& clip, std::uint32_t first);
  void findCovers(std::size_t from, std::size_t to, const std::vector<PixelRect>& within);
  [[nodiscard]] std::uint32_t indexOf(const SDL_Vertex* v) const {
    return static_cast<std::uint32_t>(v - m_verts.data());
  }
  // The batch's covers drawn after vertex `at` that reach into `box`.
  Hidden hiddenFor(std::uint32_t at, const PixelRect& box);
  // True (and counted) when one of them holds all of `r`.
  bool isHidden(const PixelRect& r, std::uint32_t at);
  void makeBatches(std::size_t from, std::size_t to, const std::vector<PixelRect>& within);
  void drawBatches(const PixelRect* within);
  void sendBatch(const Batch& b, const PixelRect& clip);
  void flushFills();
  void flushGeometry(SDL_Texture* tex, const SDL_Vertex* v, int n, bool quads);
  void setBlend(SDL_BlendMode blend);

  SDL_Renderer* m_renderer = nullptr;
  PixelRect m_full, m_clipApplied;
  std::vector<PixelRect> m_wholeStage;  // m_full alone
  SDL_BlendMode m_drawBlend = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> m_verts;
  std::vector<Op> m_ops;
  std::vector<Batch> m_batches;
  std::vector<int> m_indices;
  std::vector<SDL_Vertex> m_sendVerts;
  std::vector<SDL_Rect> m_rects;  // opaque fills of one colour waiting to go out
  SDL_Color m_rectColour{};
  SDL_Surface* m_direct = nullptr;
  bool m_skipHidden = true;
  std::vector<Cover> m_covers;       // of the draws being sent, in drawing order
  std::vector<Cover> m_batchCovers;  // those over the batch being sent
  std::vector<PixelRect> m_hidden;
  std::uint64_t m_geometryCalls = 0, m_fillCalls = 0, m_hiddenSkips = 0;
};

}  // namespace rt::render
