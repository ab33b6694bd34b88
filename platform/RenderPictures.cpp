#include "platform/RenderPictures.h"

#include <SDL.h>

#include <algorithm>

#include "platform/ImageFile.h"
#include "platform/Log.h"

namespace rt::render {
namespace {

// Sizes a picture is kept at side by side (one drawn in a few places, or
// moving between two widths as it slides by fractions of a pixel).
constexpr std::size_t kCopiesKept = 3;
// Frames a text is drawn from one copy before its rasterised pixels go.
constexpr int kFramesBeforeForgetting = 48;

TexturePtr textureOf(SDL_Renderer* renderer, int w, int h) {
  TexturePtr tex(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h));
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
  return tex;
}

// Fills the texture with the source scaled to its size.
bool fill(SDL_Texture* tex, SDL_Surface* source) {
  SDL_Surface* into = nullptr;
  if (SDL_LockTextureToSurface(tex, nullptr, &into) != 0) return false;
  int rc = 0;
  if (into->w == source->w && into->h == source->h) {
    for (int y = 0; y < source->h; ++y)
      std::copy_n(static_cast<const std::uint8_t*>(source->pixels) + static_cast<std::ptrdiff_t>(y) * source->pitch,
                  static_cast<std::size_t>(source->w) * 4,
                  static_cast<std::uint8_t*>(into->pixels) + static_cast<std::ptrdiff_t>(y) * into->pitch);
  } else {
    rc = SDL_SoftStretchLinear(source, nullptr, into, nullptr);
  }
  SDL_UnlockTexture(tex);
  return rc == 0;
}

}  // namespace

bool SizedPicture::reset(SurfacePtr source) {
  clear();
  if (source && source->format->format != SDL_PIXELFORMAT_ARGB8888)
    source.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!source) return false;
  m_source = std::move(source);
  m_w = m_source->w;
  m_h = m_source->h;
  return true;
}

void SizedPicture::clear() {
  m_copies.clear();
  m_native.reset();
  m_source.reset();
  m_w = m_h = 0;
  m_mayForget = m_forgetAtNative = false;
  m_sameCopy = 0;
  m_lastCopy = nullptr;
}

SDL_Texture* SizedPicture::native(SDL_Renderer* renderer) {
  if (!m_native && !m_source) return nullptr;
  if (!m_native) {
    m_native = textureOf(renderer, m_source->w, m_source->h);
    if (m_native && !fill(m_native.get(), m_source.get())) m_native.reset();
    if (!m_native) log(std::string("render: cannot make a texture: ") + SDL_GetError());
    // A picture that can be made again keeps its pixels once only: in the
    // texture.
    if (m_native && m_forgetAtNative) m_source.reset();
  }
  return m_native.get();
}

SDL_Texture* SizedPicture::sized(SDL_Renderer* renderer, int w, int h, std::uint64_t frameNo, std::uint64_t& made) {
  if (w == m_w && h == m_h) return native(renderer);
  for (Copy& c : m_copies)
    if (c.w == w && c.h == h) {
      c.used = frameNo;
      // Drawn from the one copy long enough: the source can go.
      m_sameCopy = c.tex.get() == m_lastCopy ? m_sameCopy + 1 : 0;
      m_lastCopy = c.tex.get();
      if (m_mayForget && m_sameCopy >= kFramesBeforeForgetting && m_copies.size() == 1 && !m_native) m_source.reset();
      return c.tex.get();
    }
  if (!m_source) return nullptr;
  TexturePtr tex = textureOf(renderer, w, h);
  if (!tex || !fill(tex.get(), m_source.get())) return native(renderer);
  if (m_copies.size() >= kCopiesKept) {
    // The copy drawn longest ago makes way.
    auto oldest = std::min_element(m_copies.begin(), m_copies.end(),
                                   [](const Copy& a, const Copy& b) { return a.used < b.used; });
    m_copies.erase(oldest);
  }
  m_copies.push_back(Copy{w, h, std::move(tex), frameNo});
  ++made;
  return m_copies.back().tex.get();
}

Picture& PictureCache::get(const std::string& path, std::uint64_t& serial) {
  auto it = m_pictures.find(path);
  if (it != m_pictures.end()) return it->second;
  Picture& img = m_pictures[path];
  std::string why;
  SurfacePtr s(loadImageFile(path, why).release());
  if (!s) {
    log("render: cannot load image " + path + ": " + why);
    return img;
  }
  if (!img.pixels.reset(std::move(s))) {
    log("render: cannot convert image " + path + ": " + SDL_GetError());
    return img;
  }
  img.id = ++serial;
  ++m_loads;
  return img;
}

}  // namespace rt::render
