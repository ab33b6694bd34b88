#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/Display.h"
#include "platform/Fonts.h"
#include "platform/Scope.h"

namespace shell {

// The font service: loads the font package once and styles text fields with
// its embedded fonts. The font package (docs/fonts.md) names font classes,
// each giving a font family and the font file that draws it.
class loadFont {
 public:
  static constexpr const char* PACKAGE = "loadFonts.xml";

  struct FontClass {
    std::string name;    // "LilitaOneFont"
    std::string family;  // "Lilita One"
    rt::FontFace face;
  };

  // Starts loading the package (relative to the data folder); it arrives in
  // a later callback. A package that cannot be read or names no font class
  // is replaced by the built-in copy (logged).
  explicit loadFont(std::string packagePath = PACKAGE);

  [[nodiscard]] bool arrived() const { return m_arrived; }
  [[nodiscard]] bool hasFontClass(const std::string& name) const { return m_classes.count(name) > 0; }
  [[nodiscard]] const FontClass* fontClass(const std::string& name) const;

  // Styles `field` (a text field) with the embedded font and sets its text.
  // With the package not yet arrived, or no font class named, the field
  // stays exactly as it was; a class the package lacks draws with the
  // default face (logged once). Otherwise its default format gets the family,
  // the size, the colour (text "0xRRGGBB"; without one the field keeps the
  // colour the art gave it) and bold; its text becomes `text`; alignment,
  // box, wrapping and autosize stay as they were.
  void initFont(rt::DisplayObject* field, const std::string& font, const std::string& fontClass,
                const std::string& text, double size, std::optional<std::string> colour = std::nullopt);

  // "0xFFFFFF", "0X4b4b4b" or "#00FF00" as a 0xRRGGBB number; nothing for other text.
  [[nodiscard]] static std::optional<std::uint32_t> parseColour(const std::string& text);

 private:
  // Reads a package; false with `why` when it gives no font class.
  bool parse(const std::string& xmlText, std::string& why);

  std::string m_path;
  bool m_arrived = false;
  std::map<std::string, FontClass> m_classes;
  std::set<std::string> m_reportedMissing;
  rt::Scope m_scope;
};

}  // namespace shell
