/*
 * Lays text out into measured lines and derives the field's size, position and hit area from them.
 * Setters only raise a version number; `lines` rebuilds its cache when that number or the
 * measurer's epoch has moved on. The width, height and bounds all go through `lines`, so they
 * never use a stale layout. The measurer is shared by all fields and starts as a simple estimate
 * that can be replaced at run time.
 */
#include "platform/TextField.h"

namespace rt {
namespace {

// Without a real font: an even-width estimate, so layout stays stable in tests.
class EstimateMeasurer : public TextMeasurer {
 public:
  double width(const TextFormat& f, const std::string& s) const override {
    size_t chars = 0;
    // UTF-8 continuation bytes are skipped, so a two-byte letter counts once. Three plain
    // characters at size 12 measure 3 * 12 * 0.55 = 19.8.
    for (unsigned char c : s)
      if ((c & 0xC0) != 0x80) ++chars;
    return static_cast<double>(chars) * f.size * (f.bold ? 0.6 : 0.55);
  }
  double lineHeight(const TextFormat& f) const override { return f.size * 1.25; }
};

std::shared_ptr<TextMeasurer>& measurerSlot() {
  static std::shared_ptr<TextMeasurer> m = std::make_shared<EstimateMeasurer>();
  return m;
}
// Bumped when the measurer changes: every field lays its lines out again.
std::uint64_t g_measurerEpoch = 0;

}  // namespace

// Passing null brings the estimate back, so the slot is never empty and `textMeasurer` can
// dereference it unchecked.
void setTextMeasurer(std::shared_ptr<TextMeasurer> m) {
  measurerSlot() = m ? std::move(m) : std::make_shared<EstimateMeasurer>();
  ++g_measurerEpoch;
  markDisplayChanged();
}
const TextMeasurer& textMeasurer() { return *measurerSlot(); }

void TextField::changed() {
  ++m_version;
  markDisplayChanged();
}
void TextField::setText(std::string utf8) {
  // Setting the same text again keeps the cached lines and requests no redraw.
  if (utf8 == m_text) return;
  m_text = std::move(utf8);
  changed();
}
void TextField::setFormat(const TextFormat& f) {
  m_format = f;
  changed();
}
void TextField::setBox(double w, double h) {
  m_boxW = w;
  m_boxH = h;
  changed();
}
void TextField::setMultiline(bool v) {
  m_multiline = v;
  changed();
}
void TextField::setWordWrap(bool v) {
  m_wordWrap = v;
  changed();
}
void TextField::setAutoSize(AutoSize a) {
  m_autoSize = a;
  changed();
}

// The returned reference is to the cache, whose contents are replaced by the next layout after a
// change. The stored version starts at the highest value, so the first call does a layout.
const std::vector<TextField::Line>& TextField::lines() const {
  if (m_linesVersion == m_version && m_linesEpoch == g_measurerEpoch) return m_lines;
  m_lines.clear();
  const TextMeasurer& tm = textMeasurer();
  auto push = [&](const std::string& s) { m_lines.push_back({s, tm.width(m_format, s)}); };
  std::vector<std::string> paragraphs;
  {
    std::string cur;
    for (size_t i = 0; i < m_text.size(); ++i) {
      const char c = m_text[i];
      // In a CR LF pair the CR is dropped and the LF ends the paragraph, which avoids an extra
      // empty line. A lone CR ends one too.
      if (c == '\r' && i + 1 < m_text.size() && m_text[i + 1] == '\n') continue;
      if (c == '\n' || c == '\r') {
        paragraphs.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    // Pushed even when empty, so empty text still has one line and a height.
    paragraphs.push_back(cur);
  }
  if (!m_multiline) {
    // A single-line field shows every paragraph on one line.
    std::string all;
    for (size_t i = 0; i < paragraphs.size(); ++i) all += (i ? " " : "") + paragraphs[i];
    push(all);
  } else {
    // The 4 units are the same margin that `boxX` and `localBounds` add around the text.
    const double maxW = m_boxW - 4;
    for (const auto& para : paragraphs) {
      if (!m_wordWrap) {
        push(para);
        continue;
      }
      std::string line;
      size_t pos = 0;
      // The `<=` lets an empty paragraph through once, so that it still yields its blank line.
      while (pos <= para.size()) {
        size_t sp = para.find(' ', pos);
        if (sp == std::string::npos) sp = para.size();
        const std::string word = para.substr(pos, sp - pos);
        const std::string trial = line.empty() ? word : line + " " + word;
        // A word is never split: one wider than the box gets a line of its own. In a box of 100
        // the limit is 96, so by the estimate at size 12 a line holds 14 characters (92.4) but not
        // 15 (99).
        if (!line.empty() && tm.width(m_format, trial) > maxW) {
          push(line);
          line = word;
        } else {
          line = trial;
        }
        pos = sp + 1;
      }
      push(line);
    }
  }
  m_linesVersion = m_version;
  m_linesEpoch = g_measurerEpoch;
  return m_lines;
}

double TextField::textWidth() const {
  double w = 0;
  for (const auto& l : lines()) w = std::max(w, l.width);
  return w;
}
double TextField::textHeight() const {
  return static_cast<double>(lines().size()) * textMeasurer().lineHeight(m_format);
}

double TextField::boxX() const {
  // Word wrap fixes the width to the box, so only the height follows the text and the left edge
  // stays put.
  if (m_autoSize == AutoSize::None || m_wordWrap) return 0;
  const double w = textWidth() + 4;
  switch (m_autoSize) {
    // With a box of 100 and text 56 wide, w is 60, so the edge lies at 20 when centred and at 40
    // when right-aligned. Text wider than the box gives a negative offset.
    case AutoSize::Center: return (m_boxW - w) / 2;
    case AutoSize::Right: return m_boxW - w;
    default: return 0;
  }
}

Rect TextField::localBounds() const {
  if (m_autoSize == AutoSize::None) return {0, 0, m_boxW, m_boxH};
  const double h = textHeight() + 4;
  if (m_wordWrap) return {0, 0, m_boxW, h};
  return {boxX(), 0, textWidth() + 4, h};
}

bool TextField::hitLocal(double lx, double ly) const { return localBounds().contains(lx, ly); }

}  // namespace rt
