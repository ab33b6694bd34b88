/*
 * Flattens a display tree into a list of boxes in stage coordinates, and turns that list into text
 * and back. snapshot sends a Walker into each child of the stage; visit appends a node before its
 * children and fills in box and end after them, so a subtree is one unbroken run of indices. The
 * helpers before the walker work out which parts of a drawing are solid and where a text's lines
 * fall. read takes what write prints and checks that the indices stay inside the list.
 */
#include "app/LayoutDump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/Events.h"
#include "platform/TextField.h"

namespace app::layout {

Box intersect(const Box& a, const Box& b) {
  const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const double x1 = std::min(a.r(), b.r()), y1 = std::min(a.b(), b.b());
  // Boxes that do not meet get size 0, not a negative one: x spans 0 to 10 and 20 to 30 give x0 =
  // 20, x1 = 10 and width 0.
  return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

Box unite(const Box& a, const Box& b) {
  // An empty box is left out whole, so the (0,0) corner of a default Box does not stretch the
  // union.
  if (a.empty()) return b;
  if (b.empty()) return a;
  const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.r(), b.r()) - x0, std::max(a.b(), b.b()) - y0};
}

std::string str(const Box& b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.0f,%.0f %.0fx%.0f)", b.x, b.y, b.w, b.h);
  return buf;
}

namespace {

Box toBox(const rt::Rect& r) { return {r.x, r.y, r.width, r.height}; }

// True when upright edges stay upright or turn by a quarter: b and c near zero is plain scaling, a
// and d near zero swaps the axes. Otherwise a rectangle's bounds on the stage would cover more
// than the rectangle fills.
bool straight(const rt::Matrix& m) {
  return (std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9) || (std::abs(m.a) < 1e-9 && std::abs(m.d) < 1e-9);
}

rt::Rect outlineBounds(const std::vector<rt::Point>& outline) {
  rt::BoundsBuilder bb;
  for (const rt::Point& p : outline) bb.add(p.x, p.y);
  return bb.rect();
}

// The solid parts of a drawing's filled primitives, in local space.
void solidParts(const rt::Graphics& g, double alpha, std::vector<rt::Rect>& out) {
  for (const auto& c : g.commands()) {
    if (!c.fill.on || c.fill.alpha * alpha < 0.99 || c.outline.size() < 3) continue;
    const rt::Rect r = outlineBounds(c.outline);
    switch (c.prim) {
      case rt::Graphics::Prim::Rect: out.push_back(r); break;
      case rt::Graphics::Prim::Polygon: {
        if (c.outline.size() != 4) break;
        // Every corner must lie on both a vertical and a horizontal edge of the bounds. A diamond
        // fails, as its corners sit halfway along the edges.
        bool axis = true;
        for (const rt::Point& p : c.outline)
          axis = axis && (std::abs(p.x - r.x) < 1e-6 || std::abs(p.x - r.right()) < 1e-6) &&
                 (std::abs(p.y - r.y) < 1e-6 || std::abs(p.y - r.bottom()) < 1e-6);
        if (axis) out.push_back(r);
        break;
      }
      case rt::Graphics::Prim::RoundRect: {
        // The corner radius: how far in from the left the top edge starts.
        double topLeft = r.right();
        for (const rt::Point& p : c.outline)
          if (std::abs(p.y - r.y) < 1e-6) topLeft = std::min(topLeft, p.x);
        const double rad = std::clamp(topLeft - r.x, 0.0, std::min(r.width, r.height) / 2);
        // Two overlapping bands leave out just the corner squares: 100x40 with radius 10 gives
        // 100x20 starting at y + 10 and 80x40 starting at x + 10.
        out.push_back({r.x, r.y + rad, r.width, r.height - 2 * rad});
        out.push_back({r.x + rad, r.y, r.width - 2 * rad, r.height});
        break;
      }
      case rt::Graphics::Prim::Ellipse: {
        // The inscribed box has sides sqrt(0.5) times the ellipse's, so k, about 0.146, is the
        // margin on each side: a width of 100 gives a box from 14.6 that is 70.7 wide.
        const double k = (1 - std::sqrt(0.5)) / 2;
        out.push_back({r.x + r.width * k, r.y + r.height * k, r.width * (1 - 2 * k), r.height * (1 - 2 * k)});
        break;
      }
      case rt::Graphics::Prim::Line: break;
    }
  }
}

bool pressListener(const rt::DisplayObject& o) {
  return o.hasEventListener(rt::ev::CLICK) || o.hasEventListener(rt::ev::MOUSE_DOWN) ||
         o.hasEventListener(rt::ev::MOUSE_UP);
}

// The box a text's lines take, aligned as the renderer aligns them (2 px
// gutter), in the field's own space; empty for a blank text.
rt::Rect drawnText(const rt::TextField& tf) {
  if (tf.text().find_first_not_of(" \n\r\t") == std::string::npos) return {};
  const rt::Rect box = tf.localBounds();
  double widest = 0;
  for (const auto& l : tf.lines()) widest = std::max(widest, l.width);
  const double textH = static_cast<double>(tf.lines().size()) * rt::textMeasurer().lineHeight(tf.format());
  double left = box.x + 2;
  if (tf.format().align == rt::TextFormat::Align::Center) left = box.x + (box.width - widest) / 2;
  if (tf.format().align == rt::TextFormat::Align::Right) left = box.right() - 2 - widest;
  // Lines wider than the field are cut to it: in a field 100 wide, a centred line of 120 starts at
  // -10, which is raised to the field's edge, and its width becomes 100.
  return {std::max(left, box.x), box.y + 2, std::min(widest, box.width), std::min(textH, box.height - 2)};
}

struct Walker {
  Snapshot& snap;

  // Returns the drawn box of the whole subtree for the parent to unite with its own. alpha, clip
  // and pressable are passed by value, so what an object narrows holds for itself and its
  // descendants but not for its siblings.
  Box visit(const rt::DisplayObject& o, const std::string& path, int parent, const rt::Matrix& parentM, double alpha,
            std::optional<Box> clip, bool pressable) {
    if (!o.visible()) return {};
    alpha *= o.alpha();
    // A skipped object gets no node and its children are not visited. The negated test also stops
    // a NaN alpha.
    if (!(alpha > 0.01)) return {};
    const rt::Matrix m = parentM * o.localMatrix();
    if (const auto& cr = o.clipRect()) {
      const Box c = toBox(m.applyRect(*cr));
      clip = clip ? intersect(*clip, c) : c;
      if (clip->empty()) return {};
    }
    const int index = static_cast<int>(snap.nodes.size());
    Node n;
    n.path = (path.empty() ? "" : path + "/") + (o.name().empty() ? "-" : o.name());
    n.cls = o.className();
    n.parent = parent;
    pressable = pressable && o.mouseEnabled();
    n.tappable = pressable && pressListener(o);

    const rt::Graphics* g = nullptr;
    if (o.kind() == rt::DisplayObject::Kind::Shape) g = &static_cast<const rt::Shape&>(o).graphics();
    if (o.isContainer()) g = static_cast<const rt::Container&>(o).graphicsIfAny();
    Box own;
    if (g && !g->empty()) {
      own = toBox(m.applyRect(g->bounds()));
      std::vector<rt::Rect> solid;
      if (straight(m)) solidParts(*g, alpha, solid);
      for (const rt::Rect& r : solid) {
        Box b = toBox(m.applyRect(r));
        if (clip) b = intersect(b, *clip);
        if (!b.empty()) n.opaque.push_back(b);
      }
      // Coverage is measured inside the stage, so parts that hang over its edge do not count: on a
      // 1000x500 stage one fill must cover 475,000 square units there.
      const Box stage{0, 0, snap.width, snap.height};
      for (const auto& cmd : g->commands())
        if (cmd.fill.on && cmd.fill.alpha * alpha >= 0.2 && !cmd.outline.empty() &&
            intersect(toBox(m.applyRect(outlineBounds(cmd.outline))), stage).area() >= 0.95 * stage.area())
          n.wide = true;
    }
    if (o.kind() == rt::DisplayObject::Kind::Bitmap) own = toBox(m.applyRect(o.localBounds()));
    if (o.kind() == rt::DisplayObject::Kind::Text) {
      const rt::Rect drawn = drawnText(static_cast<const rt::TextField&>(o));
      if (drawn.width > 0 && drawn.height > 0) own = toBox(m.applyRect(drawn));
      // Set before the clip is applied, so a text that is clipped away entirely keeps this flag
      // but is no leaf.
      n.text = !own.empty();
    }
    if (clip) own = intersect(own, *clip);
    n.leaf = !own.empty();
    // Copied because n is moved into the list while the children still need the path.
    const std::string myPath = n.path;
    snap.nodes.push_back(std::move(n));

    Box all = own;
    if (o.isContainer()) {
      const auto& c = static_cast<const rt::Container&>(o);
      // mouseChildren affects the descendants alone; the container itself can still be tappable.
      const bool kidsPressable = pressable && c.mouseChildren();
      for (const auto& child : c.children())
        if (child) all = unite(all, visit(*child, myPath, index, m, alpha, clip, kidsPressable));
    }
    // Looked up again by index, since nodes added by the children may have moved the vector's
    // storage.
    Node& done = snap.nodes[static_cast<size_t>(index)];
    done.box = all;
    // A childless node at index 3 gets end 4; with two childless children it gets 6.
    done.end = static_cast<int>(snap.nodes.size());
    return all;
  }
};

}  // namespace

Snapshot snapshot(const rt::Stage& stage) {
  Snapshot s;
  s.width = stage.stageWidth();
  s.height = stage.stageHeight();
  Walker w{s};
  for (const auto& child : stage.children())
    if (child) w.visit(*child, "", -1, stage.localMatrix(), stage.alpha(), std::nullopt, stage.mouseChildren());
  return s;
}

std::string write(const Snapshot& s) {
  std::ostringstream out;
  // With std::fixed this means two decimals, so coordinates read back are rounded to hundredths.
  out.precision(2);
  out << std::fixed << "stage " << s.width << " " << s.height << "\n";
  for (const Node& n : s.nodes) {
    std::string flags;
    if (n.tappable) flags += 't';
    if (n.text) flags += 'x';
    if (n.leaf) flags += 'l';
    if (n.wide) flags += 'w';
    if (flags.empty()) flags = "-";
    out << n.parent << " " << n.end << " " << flags << " " << n.box.x << " " << n.box.y << " " << n.box.w << " "
        << n.box.h;
    for (const Box& b : n.opaque) out << " " << b.x << " " << b.y << " " << b.w << " " << b.h;
    out << " | " << n.path << " | " << n.cls << "\n";
  }
  return out.str();
}

std::optional<Snapshot> read(const std::string& text) {
  std::istringstream in(text);
  std::string line, word;
  Snapshot s;
  if (!std::getline(in, line)) return std::nullopt;
  {
    std::istringstream head(line);
    if (!(head >> word >> s.width >> s.height) || word != "stage" || !(s.width > 0) || !(s.height > 0))
      return std::nullopt;
  }
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const size_t bar = line.find(" | ");
    const size_t bar2 = bar == std::string::npos ? bar : line.find(" | ", bar + 3);
    if (bar2 == std::string::npos) return std::nullopt;
    Node n;
    std::istringstream f(line.substr(0, bar));
    std::string flags;
    if (!(f >> n.parent >> n.end >> flags >> n.box.x >> n.box.y >> n.box.w >> n.box.h)) return std::nullopt;
    for (Box b; f >> b.x >> b.y >> b.w >> b.h;) n.opaque.push_back(b);
    // Indices must point inside the list, in draw order.
    const int at = static_cast<int>(s.nodes.size());
    // The parent must already have been read and the run must include the node itself: at index 4,
    // parent may be -1 to 3 and end must be at least 5.
    if (n.parent < -1 || n.parent >= at || n.end <= at) return std::nullopt;
    n.tappable = flags.find('t') != std::string::npos;
    n.text = flags.find('x') != std::string::npos;
    n.leaf = flags.find('l') != std::string::npos;
    n.wide = flags.find('w') != std::string::npos;
    n.path = line.substr(bar + 3, bar2 - bar - 3);
    n.cls = line.substr(bar2 + 3);
    s.nodes.push_back(std::move(n));
  }
  // The upper limit of end can be checked only now that the number of nodes is known.
  for (const Node& n : s.nodes)
    if (n.end > static_cast<int>(s.nodes.size())) return std::nullopt;
  return s;
}

}  // namespace app::layout
