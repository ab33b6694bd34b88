#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>

#include "platform/TextField.h"

struct _TTF_Font;
using TTF_Font = _TTF_Font;

namespace rt {

// A font file and whether the file itself is a bold face (a bold format on a
// regular face is drawn with synthetic bold).
struct FontFace {
  std::string file;
  bool bold = false;
};

// The font names text formats use (a family such as "Lilita One" or the font
// package's class name such as "LilitaOneFont") mapped to font files. Names
// are registered by whoever loads the font package; "" and unknown names get
// the default face, a bold rounded face from the system font package.
class FontRegistry {
 public:
  static FontRegistry& instance();

  void registerFace(const std::string& name, FontFace face);
  void unregisterFace(const std::string& name);
  [[nodiscard]] bool has(const std::string& name) const;
  // The face for a name; an unknown name is logged once and gets the default.
  [[nodiscard]] FontFace resolve(const std::string& name) const;
  [[nodiscard]] FontFace defaultFace() const;
  void setDefaultFace(FontFace face);

  // Where the default face is looked for, best first.
  static constexpr const char* kPreferredDefault = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
  static constexpr const char* kFallbackDefault = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

 private:
  FontRegistry();
  mutable std::mutex m_mutex;
  std::map<std::string, FontFace> m_faces;
  FontFace m_default;
  mutable std::set<std::string> m_reportedUnknown;
};

// Open TTF fonts by (file, pixel size, synthetic bold). Owns the SDL_ttf
// library while it lives; use it on the main thread only.
class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  [[nodiscard]] bool ready() const { return m_ready; }
  // The font for a format at a pixel size, or nullptr when its file cannot
  // be opened (logged once per file).
  [[nodiscard]] TTF_Font* font(const TextFormat& f, int pixelSize);
  [[nodiscard]] TTF_Font* font(const std::string& file, int pixelSize, bool syntheticBold);
  // The pixel size a format's point size draws at (sizes are screen pixels).
  [[nodiscard]] static int pixelSize(double size);

 private:
  bool m_ready = false;
  std::map<std::tuple<std::string, int, bool>, TTF_Font*> m_fonts;
  std::set<std::string> m_failed;
};

// Text layout with the real fonts: widths from TTF_SizeUTF8 and the font's
// line skip. Falls back to an estimate when no font can be opened.
class TtfTextMeasurer : public TextMeasurer {
 public:
  explicit TtfTextMeasurer(std::shared_ptr<FontCache> fonts) : m_fonts(std::move(fonts)) {}
  [[nodiscard]] double width(const TextFormat& f, const std::string& utf8) const override;
  [[nodiscard]] double lineHeight(const TextFormat& f) const override;

 private:
  std::shared_ptr<FontCache> m_fonts;
};

}  // namespace rt
