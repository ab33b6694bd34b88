#pragma once
// Finds texts that do not fit: a visible text field whose laid-out lines are
// wider or taller than its box (the renderer cuts them at the box), or whose
// drawn text is cut by the screen edge. Texts inside a masked, scrolling
// container may be cut by the mask or the edge while scrolled; each such
// text must be seen whole at least once among the checks of one screen.
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace fittest {

struct Finding {
  std::string screen, field, text, problem;
};

inline std::string describe(const Finding& f) {
  return f.screen + ": " + f.field + " \"" + f.text + "\" " + f.problem;
}

class TextFitChecker {
 public:
  // Half a pixel of slack for rounding; the renderer keeps 2 px free on each side.
  static constexpr double kSlack = 0.5;
  static constexpr double kGutter = 2;

  explicit TextFitChecker(const rt::Stage& stage) : m_stage(stage) {}

  // Checks every text on the stage now (or only those under `only`), as
  // part of `screen`; returns how many texts showed.
  int check(const std::string& screen, const rt::DisplayObject* only = nullptr) {
    m_shown = 0;
    if (screen != m_screen) m_pending.clear();
    m_screen = screen;
    rt::Rect area{0, 0, m_stage.stageWidth(), m_stage.stageHeight()};
    bool scrolled = false;
    std::string path;
    if (only) {
      // What the ancestors' masks leave of the screen, and the path to it.
      std::vector<std::string> names;
      for (const rt::DisplayObject* p = only->parent(); p && p->kind() != rt::DisplayObject::Kind::Stage;
           p = p->parent()) {
        if (const auto& cr = p->clipRect()) {
          area = intersect(area, p->concatenatedMatrix().applyRect(*cr));
          scrolled = true;
        }
        names.push_back(p->name());
      }
      for (auto n = names.rbegin(); n != names.rend(); ++n) path = join(path, *n);
    }
    visit(only ? *only : static_cast<const rt::DisplayObject&>(m_stage), path, area, scrolled);
    return m_shown;
  }

  // Ends a screen whose lists were scrolled from end to end: scrolled texts
  // never seen whole become findings.
  void finishScrolledScreen() {
    for (const auto& [key, p] : m_pending)
      if (!p.seenWhole) add({m_screen, p.field, p.text, "is never wholly on screen while its list scrolls"});
    m_pending.clear();
  }

  [[nodiscard]] const std::vector<Finding>& findings() const { return m_findings; }
  [[nodiscard]] std::string report() const {
    std::ostringstream out;
    for (const Finding& f : m_findings) out << "  " << describe(f) << "\n";
    return out.str();
  }

 private:
  struct Pending {
    std::string field, text;
    bool seenWhole = false;
  };

  static std::string join(const std::string& path, const std::string& name) {
    return path.empty() ? (name.empty() ? "-" : name) : path + "/" + (name.empty() ? "-" : name);
  }
  static rt::Rect intersect(const rt::Rect& a, const rt::Rect& b) {
    const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const double x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
    return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
  }
  static bool inside(const rt::Rect& r, const rt::Rect& area) {
    return r.x >= area.x - kSlack && r.y >= area.y - kSlack && r.right() <= area.right() + kSlack &&
           r.bottom() <= area.bottom() + kSlack;
  }

  void add(Finding f) {
    for (const Finding& g : m_findings)
      if (g.screen == f.screen && g.field == f.field && g.text == f.text && g.problem == f.problem) return;
    m_findings.push_back(std::move(f));
  }

  // `area`: what of the stage this object may show in (the screen, narrowed
  // by masks); `scrolled`: under a mask, so cuts may be a scroll position's.
  void visit(const rt::DisplayObject& o, const std::string& path, rt::Rect area, bool scrolled) {
    if (!o.visible() || !(o.alpha() > 0.01)) return;
    const std::string here = o.kind() == rt::DisplayObject::Kind::Stage ? "" : join(path, o.name());
    if (const auto& cr = o.clipRect()) {
      area = intersect(area, o.concatenatedMatrix().applyRect(*cr));
      scrolled = true;
      if (area.width <= 0 || area.height <= 0) return;
    }
    if (o.kind() == rt::DisplayObject::Kind::Text) {
      checkField(static_cast<const rt::TextField&>(o), here, area, scrolled);
      return;
    }
    if (!o.isContainer()) return;
    for (const auto& child : static_cast<const rt::Container&>(o).children())
      if (child) visit(*child, here, area, scrolled);
  }

  void checkField(const rt::TextField& tf, const std::string& field, const rt::Rect& area, bool scrolled) {
    const std::string& text = tf.text();
    if (text.find_first_not_of(" \n\r\t") == std::string::npos) return;
    const rt::Rect box = tf.localBounds();
    const auto& lines = tf.lines();
    const double lineH = rt::textMeasurer().lineHeight(tf.format());
    const double textH = kGutter + static_cast<double>(lines.size()) * lineH;
    double widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.width);
    // The drawn text in local space, aligned as the renderer aligns it.
    double left = box.x + kGutter;
    if (tf.format().align == rt::TextFormat::Align::Center) left = box.x + (box.width - widest) / 2;
    if (tf.format().align == rt::TextFormat::Align::Right) left = box.right() - kGutter - widest;
    const rt::Rect drawn = intersect({left, box.y + kGutter, widest, textH - kGutter}, box);
    const rt::Rect onStage = tf.concatenatedMatrix().applyRect(drawn);
    if (onStage.width <= 0 || onStage.height <= 0) return;
    // Wholly outside what shows: scrolled away or parked off screen.
    if (intersect(onStage, area).width <= 0 || intersect(onStage, area).height <= 0) return;
    ++m_shown;

    if (widest > box.width - 2 * kGutter + kSlack)
      add({m_screen, field, text, "is wider than its box (" + num(widest) + " > " + num(box.width - 2 * kGutter) + ")"});
    if (textH > box.height + kSlack)
      add({m_screen, field, text, "is taller than its box (" + num(textH) + " > " + num(box.height) + ")"});
    const bool whole = inside(onStage, area);
    if (scrolled) {
      Pending& p = m_pending[field + "\n" + text];
      p.field = field;
      p.text = text;
      p.seenWhole = p.seenWhole || whole;
    } else if (!whole) {
      add({m_screen, field, text, "is cut by the screen edge"});
    }
  }

  static std::string num(double v) {
    std::ostringstream s;
    s.precision(1);
    s << std::fixed << v;
    return s.str();
  }

  const rt::Stage& m_stage;
  std::string m_screen;
  std::map<std::string, Pending> m_pending;
  std::vector<Finding> m_findings;
  int m_shown = 0;
};

}  // namespace fittest
