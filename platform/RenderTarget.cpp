#include "platform/RenderTarget.h"

#include <SDL.h>

#include <string>

#include "platform/Log.h"

namespace rt::render {

RenderTarget::~RenderTarget() {
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_surface) SDL_FreeSurface(m_surface);
  if (m_window) SDL_DestroyWindow(m_window);
  if (m_videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool RenderTarget::openHeadless(int stageW, int stageH) {
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_surface) SDL_FreeSurface(m_surface);
  m_renderer = nullptr;
  m_stageW = stageW;
  m_stageH = stageH;
  m_surface = SDL_CreateRGBSurfaceWithFormat(0, m_stageW, m_stageH, 32, SDL_PIXELFORMAT_RGB888);
  if (!m_surface) {
    log(std::string("render: cannot make a ") + std::to_string(m_stageW) + "x" + std::to_string(m_stageH) +
        " surface: " + SDL_GetError());
    return false;
  }
  m_renderer = SDL_CreateSoftwareRenderer(m_surface);
  if (!m_renderer) {
    log(std::string("render: cannot make the software renderer: ") + SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  m_software = true;
  return true;
}

bool RenderTarget::openWindow(const Renderer::Options& opt, int stageW, int stageH) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log(std::string("render: no video: ") + SDL_GetError());
    return false;
  }
  m_videoInit = true;
  m_stageW = stageW;
  m_stageH = stageH;
  // Without a GPU, OpenGL is a CPU rasteriser too (Mesa's llvmpipe), but
  // one that compiles its shaders with LLVM and keeps a thread per core:
  // about 90 MB more than SDL's software renderer, which draws the same
  // pixels as the headless surface straight into the window's X image.
  // A render driver named in SDL_RENDER_DRIVER is left to SDL.
  const bool noGpu = !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !hasGpuDevice();
  // The window's own surface, not a texture of a second (OpenGL) renderer.
  if (noGpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int ww = opt.windowWidth > 0 ? opt.windowWidth : m_stageW;
  const int wh = opt.windowHeight > 0 ? opt.windowHeight : m_stageH;
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (opt.resizable) flags |= SDL_WINDOW_RESIZABLE;
  m_window = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
  if (!m_window) {
    log(std::string("render: cannot open a window: ") + SDL_GetError());
    return false;
  }
  if (noGpu) {
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) log(std::string("render: no software renderer (") + SDL_GetError() + "); trying OpenGL");
  }
  if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
  if (!m_renderer && !noGpu) {
    log(std::string("render: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!m_renderer) {
    log(std::string("render: cannot make a renderer: ") + SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderSetLogicalSize(m_renderer, m_stageW, m_stageH);
  SDL_RendererInfo info{};
  m_software = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  return true;
}

void RenderTarget::resizeStage(int stageW, int stageH) {
  m_stageW = stageW;
  m_stageH = stageH;
  SDL_RenderSetLogicalSize(m_renderer, m_stageW, m_stageH);
}

void RenderTarget::present(bool partial, const std::vector<PixelRect>& damage) {
  if (m_window && partial) {
    // Only the damaged rectangles go to the window.
    SDL_RenderFlush(m_renderer);
    m_presentRects.clear();
    for (const PixelRect& d : damage) m_presentRects.push_back(d.sdl());
    if (!m_presentRects.empty())
      SDL_UpdateWindowSurfaceRects(m_window, m_presentRects.data(), static_cast<int>(m_presentRects.size()));
  } else if (m_window) {
    SDL_RenderPresent(m_renderer);
  } else {
    SDL_RenderFlush(m_renderer);
  }
}

SurfacePtr RenderTarget::readWindow() {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(m_renderer, &ow, &oh);
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, std::max(ow, 1), std::max(oh, 1), 32, SDL_PIXELFORMAT_ARGB8888));
  // Reading the whole output needs the logical scaling out of the way.
  SDL_RenderSetLogicalSize(m_renderer, 0, 0);
  SDL_RenderSetScale(m_renderer, 1, 1);
  SDL_RenderSetViewport(m_renderer, nullptr);
  const bool read =
      out && SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) == 0;
  if (!read) log(std::string("render: cannot read the window back: ") + SDL_GetError());
  SDL_RenderSetLogicalSize(m_renderer, m_stageW, m_stageH);
  SDL_RenderPresent(m_renderer);
  if (!read) return nullptr;
  if (ow == m_stageW && oh == m_stageH) return out;
  // Letterboxed: the stage is the centred part scaled by the smaller ratio.
  const double s = std::min(static_cast<double>(ow) / m_stageW, static_cast<double>(oh) / m_stageH);
  const int vw = static_cast<int>(m_stageW * s), vh = static_cast<int>(m_stageH * s);
  SDL_Rect src{(ow - vw) / 2, (oh - vh) / 2, vw, vh};
  SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, m_stageW, m_stageH, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!scaled) return nullptr;
  SDL_SetSurfaceBlendMode(out.get(), SDL_BLENDMODE_NONE);
  SDL_BlitScaled(out.get(), &src, scaled.get(), nullptr);
  return scaled;
}

}  // namespace rt::render
