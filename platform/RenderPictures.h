#pragma once
// The renderer's picture cache: image files decoded once into textures.
#include <SDL_render.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/RenderPixels.h"

namespace rt::render {

// A texture the frame can draw, with a serial unique among all textures
// the renderer ever made (a freed texture's pointer can come back).
struct Picture {
  TexturePtr tex;
  std::uint64_t id = 0;
  int w = 0, h = 0;
};

class PictureCache {
 public:
  // The picture of a file by full path, decoded on first use; one without a
  // texture when it cannot be loaded (logged once).
  Picture& get(const std::string& path, SDL_Renderer* renderer, std::uint64_t& serial);
  void clear() { m_pictures.clear(); }
  // Files decoded so far.
  [[nodiscard]] std::uint64_t loads() const { return m_loads; }

 private:
  std::unordered_map<std::string, Picture> m_pictures;
  std::uint64_t m_loads = 0;
};

}  // namespace rt::render
