#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"

namespace rt {

struct TextFormat {
  std::string font;  // family name as the font package registers it
  double size = 12;
  std::uint32_t color = 0x000000;
  bool bold = false;
  enum class Align { Left, Center, Right } align = Align::Left;
};

// Measures text so layout works the same with or without a renderer; the
// renderer installs one backed by the real font.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  [[nodiscard]] virtual double width(const TextFormat& f, const std::string& utf8) const = 0;
  [[nodiscard]] virtual double lineHeight(const TextFormat& f) const = 0;
};
void setTextMeasurer(std::shared_ptr<TextMeasurer> m);
const TextMeasurer& textMeasurer();

class TextField : public DisplayObject {
 public:
  enum class AutoSize { None, Left, Center, Right };
  TextField() : DisplayObject(Kind::Text) {}

  [[nodiscard]] const std::string& text() const { return m_text; }
  void setText(std::string utf8);
  [[nodiscard]] const TextFormat& format() const { return m_format; }
  // Applies to the whole text, like setting the default format and re-setting the text.
  void setFormat(const TextFormat& f);
  [[nodiscard]] const TextFormat& defaultTextFormat() const { return m_format; }
  void setDefaultTextFormat(const TextFormat& f) { setFormat(f); }

  // The box in local space; autosize moves and resizes it around the text.
  void setBox(double w, double h);
  [[nodiscard]] double boxWidth() const { return m_boxW; }
  [[nodiscard]] double boxHeight() const { return m_boxH; }
  [[nodiscard]] bool multiline() const { return m_multiline; }
  void setMultiline(bool v);
  [[nodiscard]] bool wordWrap() const { return m_wordWrap; }
  void setWordWrap(bool v);
  [[nodiscard]] AutoSize autoSize() const { return m_autoSize; }
  void setAutoSize(AutoSize a);
  // Embedded fonts are the only ones we draw with; kept so callers can say so.
  bool embedFonts = true;

  struct Line {
    std::string text;
    double width;
  };
  [[nodiscard]] const std::vector<Line>& lines() const;
  [[nodiscard]] double textWidth() const;
  [[nodiscard]] double textHeight() const;
  // Offset of the box's left edge in local space (autosize centre/right move it).
  [[nodiscard]] double boxX() const;
  [[nodiscard]] std::uint64_t version() const { return m_version; }

  [[nodiscard]] Rect localBounds() const override;
  [[nodiscard]] bool hitLocal(double lx, double ly) const override;

 private:
  void changed();
  std::string m_text;
  TextFormat m_format;
  double m_boxW = 100, m_boxH = 20;
  bool m_multiline = false, m_wordWrap = false;
  AutoSize m_autoSize = AutoSize::None;
  std::uint64_t m_version = 0;
  mutable std::vector<Line> m_lines;
  mutable std::uint64_t m_linesVersion = ~0ull;
  mutable std::uint64_t m_linesEpoch = 0;  // of the measurer the lines were made with
};

// A picture from a file under the data folder, drawn at its natural size.
class Bitmap : public DisplayObject {
 public:
  // `path` names a packaged file (relative to the data folder) unless
  // `fullPath` is set, as for pictures in the storage folder (downloads).
  Bitmap(std::string path, double w, double h, bool fullPath = false)
      : DisplayObject(Kind::Bitmap), m_path(std::move(path)), m_w(w), m_h(h), m_fullPath(fullPath) {}
  [[nodiscard]] const std::string& path() const { return m_path; }
  [[nodiscard]] bool isFullPath() const { return m_fullPath; }
  [[nodiscard]] double naturalWidth() const { return m_w; }
  [[nodiscard]] double naturalHeight() const { return m_h; }
  [[nodiscard]] Rect localBounds() const override { return {0, 0, m_w, m_h}; }

 private:
  std::string m_path;
  double m_w, m_h;
  bool m_fullPath;
};

}  // namespace rt
