#include "platform/RenderPictures.h"

#include "platform/ImageFile.h"
#include "platform/Log.h"

namespace rt::render {

Picture& PictureCache::get(const std::string& path, SDL_Renderer* renderer, std::uint64_t& serial) {
  auto it = m_pictures.find(path);
  if (it != m_pictures.end()) return it->second;
  Picture& img = m_pictures[path];
  std::string why;
  SurfacePtr s(loadImageFile(path, why).release());
  if (!s) {
    log("render: cannot load image " + path + ": " + why);
    return img;
  }
  img.tex.reset(SDL_CreateTextureFromSurface(renderer, s.get()));
  if (!img.tex) {
    log("render: cannot make a texture of " + path + ": " + SDL_GetError());
    return img;
  }
  img.id = ++serial;
  SDL_SetTextureBlendMode(img.tex.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(img.tex.get(), SDL_ScaleModeLinear);
  img.w = s->w;
  img.h = s->h;
  ++m_loads;
  return img;
}

}  // namespace rt::render
