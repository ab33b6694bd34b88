#pragma once
// Where the renderer draws: a window, or a software surface for headless
// runs, tests and screenshots, and SDL's renderer over it.
#include <SDL_render.h>

#include <vector>

#include "platform/RenderPixels.h"
#include "platform/Renderer.h"

namespace rt::render {

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // A software surface of the stage size with its renderer (again, at a
  // new size); false and a log line when it cannot be made.
  bool openHeadless(int stageW, int stageH);
  // A window showing the stage at its logical size; false and a log line
  // when there is none.
  bool openWindow(const Renderer::Options& opt, int stageW, int stageH);
  // The window's stage took a new size: it is letterboxed at it.
  void resizeStage(int stageW, int stageH);

  // Shows the frame drawn: only `damage` when the frame redrew only that.
  void present(bool partial, const std::vector<PixelRect>& damage);
  // The output after drawing, as a stage-size ARGB picture (a window's back
  // buffer read back and shown); null and a log line when it cannot be read.
  SurfacePtr readWindow();

  [[nodiscard]] SDL_Window* window() const { return m_window; }
  [[nodiscard]] SDL_Renderer* renderer() const { return m_renderer; }
  [[nodiscard]] SDL_Surface* surface() const { return m_surface; }
  [[nodiscard]] int stageW() const { return m_stageW; }
  [[nodiscard]] int stageH() const { return m_stageH; }
  // The renderer draws into memory (the headless surface, or the window's
  // own surface), which keeps the last frame's pixels.
  [[nodiscard]] bool software() const { return m_software; }

 private:
  bool m_videoInit = false;
  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  SDL_Surface* m_surface = nullptr;  // headless target
  int m_stageW = 0, m_stageH = 0;
  bool m_software = false;
  std::vector<SDL_Rect> m_presentRects;
};

}  // namespace rt::render
