#pragma once
// The renderer's picture cache: image files decoded once, and every
// picture (files and text) drawn from a copy at the pixel size it is drawn
// at.
#include <SDL_render.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/RenderPixels.h"

namespace rt::render {

// A picture kept as decoded (or rasterised), in ARGB8888, and the textures
// it is drawn from: SDL's software renderer copies a picture of the drawn
// size pixel for pixel, but scales one of another size through a temporary
// surface at every draw. So an upright picture is drawn from a copy scaled
// once to its size on the stage, kept while it is drawn at that size.
class SizedPicture {
 public:
  // Takes the pixels (any format; false when they cannot be converted).
  bool reset(SurfacePtr source);
  void clear();
  [[nodiscard]] bool empty() const { return m_w == 0; }
  [[nodiscard]] int w() const { return m_w; }
  [[nodiscard]] int h() const { return m_h; }
  // Lets go of the decoded pixels once the picture has been drawn from one
  // copy for a while (a text that can be rasterised again), and with
  // `once` as soon as the texture at its own size is made (a text drawn at
  // the size it was rasterised for); a size not kept is then null from
  // sized().
  void mayForgetSource(bool once) {
    m_mayForget = true;
    m_forgetAtNative = once;
  }
  // The texture at the picture's own size (null when it cannot be made).
  SDL_Texture* native(SDL_Renderer* renderer);
  // The texture at w x h pixels, scaled once (counted in `made`); the
  // native one at its own size.
  SDL_Texture* sized(SDL_Renderer* renderer, int w, int h, std::uint64_t frameNo, std::uint64_t& made);

 private:
  struct Copy {
    int w = 0, h = 0;
    TexturePtr tex;
    std::uint64_t used = 0;
  };
  SurfacePtr m_source;
  int m_w = 0, m_h = 0;
  bool m_mayForget = false, m_forgetAtNative = false;
  int m_sameCopy = 0;  // frames drawn in a row from the same copy
  SDL_Texture* m_lastCopy = nullptr;
  TexturePtr m_native;
  std::vector<Copy> m_copies;
};

// A picture the frame can draw, with a serial unique among all pictures
// the renderer ever made (a freed texture's pointer can come back).
struct Picture {
  SizedPicture pixels;
  std::uint64_t id = 0;
};

class PictureCache {
 public:
  // The picture of a file by full path, decoded on first use; an empty one
  // when it cannot be loaded (logged once).
  Picture& get(const std::string& path, std::uint64_t& serial);
  void clear() { m_pictures.clear(); }
  // Files decoded so far.
  [[nodiscard]] std::uint64_t loads() const { return m_loads; }

 private:
  std::unordered_map<std::string, Picture> m_pictures;
  std::uint64_t m_loads = 0;
};

}  // namespace rt::render
