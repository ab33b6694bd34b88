#include "shell/loadFont.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <pugixml.hpp>

#include "platform/Loaders.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/TextField.h"
#include "shell/BuiltInFiles.h"

namespace shell {

namespace {

// A font file named by the package: absolute, or relative to the data folder.
std::string fontFilePath(const std::string& src) {
  if (!src.empty() && src.front() == '/' && std::filesystem::exists(src)) return src;
  return rt::dataPath(src);
}

}  // namespace

loadFont::loadFont(std::string packagePath) : m_path(std::move(packagePath)) {
  rt::loadText(
      m_path,
      [this](std::string text) {
        std::string why;
        if (parse(text, why)) return;
        // A package that gives no font class would leave every styled text
        // as the art drew it: the built-in copy stands in (the shipped one).
        const std::string copy = useBuiltInCopy(PACKAGE, "font package " + m_path + ": " + why);
        if (!copy.empty() && !parse(copy, why)) rt::log("the built-in font package cannot be read either: " + why);
        m_arrived = true;
      },
      [this](const std::string& message) {
        std::string why;
        const std::string copy = useBuiltInCopy(PACKAGE, "font package " + m_path + " not loaded: " + message);
        if (!copy.empty() && !parse(copy, why)) rt::log("the built-in font package cannot be read either: " + why);
        m_arrived = true;
      },
      m_scope.token());
}

bool loadFont::parse(const std::string& xmlText, std::string& why) {
  m_classes.clear();
  pugi::xml_document doc;
  const pugi::xml_parse_result res = doc.load_string(xmlText.c_str());
  if (!res) {
    why = std::string(res.description()) + " at offset " + std::to_string(res.offset);
    return false;
  }
  const pugi::xml_node root = doc.child("fonts");
  if (!root) {
    why = "the root element is not <fonts>";
    return false;
  }
  for (pugi::xml_node f : root.children("font")) {
    FontClass fc;
    fc.name = f.attribute("class").as_string();
    fc.family = f.attribute("family").as_string();
    if (fc.name.empty() || fc.family.empty()) {
      rt::log("font package " + m_path + ": a <font> without class or family is skipped");
      continue;
    }
    if (m_classes.count(fc.name)) {
      rt::log("font package " + m_path + ": font class " + fc.name + " is listed again; the first is used");
      continue;
    }
    fc.face.bold = f.attribute("bold").as_bool(true);
    // The first listed file that exists draws the class.
    for (pugi::xml_node file : f.children("file")) {
      const std::string full = fontFilePath(file.attribute("src").as_string());
      std::error_code ec;
      if (std::filesystem::is_regular_file(full, ec)) {
        fc.face.file = full;
        break;
      }
    }
    if (fc.face.file.empty()) {
      fc.face = rt::FontRegistry::instance().defaultFace();
      rt::log("font package " + m_path + ": no file of font class " + fc.name + " exists; using " + fc.face.file);
    }
    m_classes[fc.name] = fc;
  }
  if (m_classes.empty()) {
    why = "it names no font class";
    return false;
  }
  m_arrived = true;
  return true;
}

const loadFont::FontClass* loadFont::fontClass(const std::string& name) const {
  auto it = m_classes.find(name);
  return it == m_classes.end() ? nullptr : &it->second;
}

std::optional<std::uint32_t> loadFont::parseColour(const std::string& text) {
  std::string digits;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) digits = text.substr(2);
  else if (text.size() > 1 && text[0] == '#') digits = text.substr(1);
  else return std::nullopt;
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : digits) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    v = v * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                                                         : std::tolower(c) - 'a' + 10);
  }
  return v & 0xFFFFFF;
}

void loadFont::initFont(rt::DisplayObject* field, const std::string& font, const std::string& fontClassName,
                        const std::string& text, double size, std::optional<std::string> colour) {
  const FontClass* fc = m_arrived ? fontClass(fontClassName) : nullptr;
  if (!fc) {
    // Expected before the package or the interface texts have arrived (empty
    // names): the field stays as it is until they have.
    if (!m_arrived || fontClassName.empty()) return;
    // A class the package lacks is a data fault worth one line; the text is
    // still shown, in the default face, never the art's placeholder word.
    if (m_reportedMissing.insert(fontClassName).second)
      rt::log("initFont: the font package has no font class '" + fontClassName + "'; the default face draws it");
    FontClass stand;
    stand.name = fontClassName;
    stand.family = font.empty() ? fontClassName : font;
    stand.face = rt::FontRegistry::instance().defaultFace();
    fc = &m_classes.emplace(fontClassName, std::move(stand)).first->second;
  }
  auto* tf = dynamic_cast<rt::TextField*>(field);
  if (!tf) {
    rt::log(std::string("initFont: ") + (field ? "'" + field->name() + "' is not a text field" : "no text field"));
    return;
  }
  // Registering the class (and the family it provides) as an embedded font;
  // doing it again is harmless.
  auto& fonts = rt::FontRegistry::instance();
  fonts.registerFace(fc->name, fc->face);
  fonts.registerFace(fc->family, fc->face);

  rt::TextFormat f = tf->defaultTextFormat();
  f.font = font;
  if (size > 0 && std::isfinite(size)) f.size = size;
  else rt::log("initFont: size " + std::to_string(size) + " for '" + tf->name() + "' is not a point size; kept");
  if (colour) {
    if (auto c = parseColour(*colour)) f.color = *c;
    else rt::log("initFont: colour '" + *colour + "' for '" + tf->name() + "' is not 0xRRGGBB; kept");
  }
  f.bold = true;
  tf->setDefaultTextFormat(f);
  tf->setText(text);
  tf->embedFonts = true;
}

}  // namespace shell
