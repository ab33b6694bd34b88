/*
 * Maps font names to files, opens the files through SDL_ttf and measures text with them. A
 * measurement goes from TtfTextMeasurer to FontCache::font, which asks the FontRegistry singleton
 * for the face and then opens or reuses a font for that file, size and boldness. The registry
 * guards its maps with a mutex, while the cache has no lock. Without a usable font the measurer
 * estimates from the format's size.
 */
#include "platform/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/Log.h"

namespace rt {

FontRegistry& FontRegistry::instance() {
  static FontRegistry registry;
  return registry;
}

FontRegistry::FontRegistry() {
  std::error_code ec;
  if (std::filesystem::exists(kPreferredDefault, ec)) {
    m_default = FontFace{kPreferredDefault, true};
  } else {
    log(std::string("fonts: ") + kPreferredDefault + " is missing (package fonts-comfortaa); using " +
        kFallbackDefault);
    m_default = FontFace{kFallbackDefault, true};
  }
}

void FontRegistry::registerFace(const std::string& name, FontFace face) {
  std::lock_guard lock(m_mutex);
  m_faces[name] = std::move(face);
}

void FontRegistry::unregisterFace(const std::string& name) {
  std::lock_guard lock(m_mutex);
  m_faces.erase(name);
}

bool FontRegistry::has(const std::string& name) const {
  std::lock_guard lock(m_mutex);
  return m_faces.count(name) > 0;
}

FontFace FontRegistry::resolve(const std::string& name) const {
  std::lock_guard lock(m_mutex);
  if (name.empty()) return m_default;
  if (auto it = m_faces.find(name); it != m_faces.end()) return it->second;
  if (m_reportedUnknown.insert(name).second) log("fonts: no face registered for \"" + name + "\"; using the default face");
  return m_default;
}

FontFace FontRegistry::defaultFace() const {
  std::lock_guard lock(m_mutex);
  return m_default;
}

void FontRegistry::setDefaultFace(FontFace face) {
  std::lock_guard lock(m_mutex);
  m_default = std::move(face);
}

FontCache::FontCache() {
  // TTF_Init counts its callers, so several caches may live at once.
  m_ready = TTF_Init() == 0;
  if (!m_ready) log(std::string("fonts: TTF_Init failed: ") + TTF_GetError());
}

FontCache::~FontCache() {
  // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  for (auto& [key, f] : m_fonts)
    if (f) TTF_CloseFont(f);
  if (m_ready) TTF_Quit();
}

int FontCache::pixelSize(double size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 1000); }

TTF_Font* FontCache::font(const TextFormat& f, int px) {
  const FontFace face = FontRegistry::instance().resolve(f.font);
  // A face that is already bold gets no synthetic bold, which would thicken it twice.
  return font(face.file, px, f.bold && !face.bold);
}

TTF_Font* FontCache::font(const std::string& file, int px, bool syntheticBold) {
  if (!m_ready) return nullptr;
  // Boldness is part of the key because TTF_SetFontStyle changes the font object itself, so plain
  // and bold text need separate ones.
  auto key = std::make_tuple(file, px, syntheticBold);
  if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
  // One failed open rules the file out at other sizes too, for the life of this cache.
  if (m_failed.count(file)) return nullptr;
  TTF_Font* f = TTF_OpenFont(file.c_str(), px);
  if (!f) {
    log("fonts: cannot open " + file + ": " + TTF_GetError());
    m_failed.insert(file);
    return nullptr;
  }
  if (syntheticBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  // Light hinting keeps glyph shapes close to the outline at every size.
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  m_fonts.emplace(std::move(key), f);
  return f;
}

double TtfTextMeasurer::width(const TextFormat& f, const std::string& utf8) const {
  if (utf8.empty()) return 0;
  if (TTF_Font* font = m_fonts->font(f, FontCache::pixelSize(f.size))) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) == 0) return w;
  }
  // Counts characters by skipping UTF-8 continuation bytes (10xxxxxx). "née" is 4 bytes but 3
  // characters, so at size 20 the estimate is 3 * 20 * 0.6 = 36.
  size_t chars = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++chars;
  return static_cast<double>(chars) * f.size * 0.6;
}

double TtfTextMeasurer::lineHeight(const TextFormat& f) const {
  if (TTF_Font* font = m_fonts->font(f, FontCache::pixelSize(f.size))) return TTF_FontLineSkip(font);
  return f.size * 1.25;
}

}  // namespace rt
