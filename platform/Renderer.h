#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/Stage.h"

#include <SDL_rect.h>
#include <SDL_render.h>

#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace rt {

class FontCache;

// Draws the display tree with SDL2's renderer, into a window or onto a
// software surface (headless runs, tests, screenshots). Both modes share the
// drawing code. While it lives, text layout measures with the real fonts.
class Renderer {
 public:
  enum class Mode { Window, Headless };
  struct Options {
    Mode mode = Mode::Headless;
    // Window size in screen pixels; 0 means the stage size.
    int windowWidth = 0, windowHeight = 0;
    bool resizable = true;
    std::string title = "Coding Games";
  };
  // What was drawn, for tests and the benchmark.
  struct Stats {
    std::uint64_t frames = 0;
    std::uint64_t textRenders = 0;   // text fields turned into textures
    std::uint64_t imageLoads = 0;    // image files decoded
    std::uint64_t geometryCalls = 0; // SDL_RenderGeometry batches
    std::uint64_t fillCalls = 0;     // SDL_RenderFillRects calls (opaque rectangles, unblended)
    std::uint64_t hiddenSkips = 0;   // draws left out or cut short under later opaque rectangles
    std::uint64_t textTextures = 0;  // text textures held after the last frame
    std::uint64_t textPixels = 0;    // pixels of those text pictures
    std::uint64_t scaledCopies = 0;  // pictures scaled to a size other than their own
    std::uint64_t lastFramePixels = 0;  // pixels the last frame redrew (0: nothing changed)
  };

  // One SDL_RenderGeometry call of a frame as a plain program would make
  // it: every triangle blended, the clip set, nothing left out.
  struct CapturedDraw {
    SDL_Texture* texture = nullptr;
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices;
  };

  explicit Renderer(std::shared_ptr<Stage> stage);
  Renderer(std::shared_ptr<Stage> stage, Options options);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // False when the window or surface could not be made (logged); drawing
  // then does nothing.
  [[nodiscard]] bool ok() const;
  [[nodiscard]] Mode mode() const;

  // The colour behind everything (0xRRGGBB, white by default).
  void setBackground(std::uint32_t rgb);
  [[nodiscard]] std::uint32_t background() const;

  // Draws and shows a frame only when the picture changed since the last
  // one (or the window asked for a repaint); idle frames draw nothing.
  bool drawIfChanged();
  // Draws and shows a frame. With the software renderer (headless, or a
  // window without a GPU) only what changed since the last frame is redrawn
  // and shown; the picture is the same as a full redraw.
  void draw();
  // The next frame redraws everything (window exposed, or someone else drew
  // into the target).
  void invalidate();
  // Off: every frame redraws everything, and every draw whole, even where
  // a later opaque one covers it (the plain way, to compare with).
  void setDamageTracking(bool on);
  // The next frame drawn also lists its draws into `out` (for the benchmark).
  void captureNextFrame(std::vector<CapturedDraw>* out);

  // Writes the current picture (stage size) as PNG; false and a log line on failure.
  bool savePng(const std::string& path);
  // The colour at a stage pixel of the current picture (0xRRGGBB); 0 outside.
  [[nodiscard]] std::uint32_t pixelAt(int x, int y);
  // A copy of the current picture in ARGB8888 at the stage size; the caller frees it.
  [[nodiscard]] SDL_Surface* capture();

  // The window changed size: the stage keeps its logical size, letterboxed.
  void resize(int windowW, int windowH);
  // A window pixel position to stage coordinates. SDL already reports mouse
  // events in stage coordinates while a logical size is set; this is for
  // positions from elsewhere.
  [[nodiscard]] Point windowToStage(int wx, int wy) const;

  [[nodiscard]] SDL_Window* window() const;
  [[nodiscard]] SDL_Renderer* sdlRenderer() const;
  [[nodiscard]] const Stats& stats() const;
  [[nodiscard]] const std::shared_ptr<FontCache>& fonts() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// True when `deviceDir` holds a GPU render node (renderD*): OpenGL then
// runs on a GPU. Without one, a window draws with SDL's software renderer.
bool hasGpuDevice(const std::string& deviceDir = "/dev/dri");

}  // namespace rt
