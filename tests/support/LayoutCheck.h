#pragma once
// Looks at a screen's layout the way a child sees it, from the display tree
// in stage coordinates, and finds what a picture would show as wrong:
//
//   outside    an object the child plays with or reads lies partly outside
//              the stage;
//   covered    such an object is covered by an opaque object drawn above it
//              that is neither a dialog or card meant to cover it nor part
//              of the board itself;
//   overlap    two tappable objects overlap, so a tap on one can reach the
//              other;
//   uncovered  part of the stage is covered by no opaque object at all (the
//              white stage shows through as a band);
//   hand       a tutorial hand shows where the screen has none, or runs off
//              the stage.
//
// How the tree is read (every rule works on what the renderer would draw:
// visible objects whose alpha, multiplied down the tree, is above 0.01, cut
// by their ancestors' clip rects):
//
//  - Draw order is the order of a depth-first walk (a container's own drawing
//    first, then its children in index order); "above" means later in it.
//  - Opaque: a filled primitive of a shape (or a container's own drawing)
//    whose fill alpha times the object's alpha is at least 0.99, and whose
//    transform to the stage keeps axes straight (no turn other than a
//    multiple of 90 degrees). A rectangle or a four-cornered axis-aligned
//    polygon is opaque over its whole box; a rounded rectangle over its box
//    less the corners (a cross of two bands); an ellipse over the square
//    inscribed in it. Other outlines, strokes, texts and pictures are never
//    taken for opaque, so a coverage finding is never a guess.
//  - Tappable: an object with a press listener (click, mouseDown or mouseUp)
//    that presses can reach: it and its ancestors are mouse-enabled and no
//    ancestor takes its children's presses. One whose box covers more than a
//    quarter of the stage is a catcher (a screen-wide cover that swallows
//    presses or steers drags), not a button.
//  - Play objects (what the child plays with or reads): the buttons above,
//    every shown text (by the box its lines are drawn in), and every drawn
//    leaf under a board root: the containers that hold a game's cells,
//    character, goals and pieces, named by each frame's table (kBoardRoots).
//  - Meant to cover: an object in a subtree whose name says it is a dialog,
//    pop-up, card, cover or tutorial overlay (kModalWords). An object under
//    anything drawn above it that spans nearly the whole stage (a dim cover,
//    a full-screen page) is hidden by design and not looked at.
//  - Tutorial hands: objects named "tapHand" or "tut_hand", or made from the
//    hand art classes (kHandClasses).
//
// A snapshot can be written to text and read back, so a recorded screen can
// be checked again without the app (tests/layout/fixtures).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace cglayout {

inline constexpr double kSlack = 1.0;  // rounding: a pixel either way is no finding

// Containers whose drawn contents are the board (cells, character, goals,
// pieces). A node is under a board root when some ancestor's name is one of
// these (matched against the name alone, so every game of a frame shares it).
inline const std::set<std::string>& boardRootNames() {
  static const std::set<std::string> names = {
      "grid",      // sequence and program-list boards
      "gridHolder", "board", "boardHolder", "mapHolder", "path", "tiles",
      "field",     // arrow games
      "player", "char", "character", "hero",  // the character, where it is not on the board
  };
  return names;
}

inline const std::vector<std::string>& modalWords() {
  static const std::vector<std::string> words = {"dialog", "popup", "pop_up", "card", "cover", "covertut",
                                                 "overlay", "tutorial", "review", "gate", "advert", "consent",
                                                 "onboarding"};
  return words;
}

inline const std::set<std::string>& handNames() {
  static const std::set<std::string> names = {"tapHand", "tut_hand"};
  return names;
}
inline const std::set<std::string>& handClasses() {
  static const std::set<std::string> names = {"Hand", "VHand", "SeqTapHand", "RZHand"};
  return names;
}

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  [[nodiscard]] double r() const { return x + w; }
  [[nodiscard]] double b() const { return y + h; }
  [[nodiscard]] bool empty() const { return w <= 0 || h <= 0; }
  [[nodiscard]] double area() const { return empty() ? 0 : w * h; }
};
inline Box intersect(const Box& a, const Box& b) {
  const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const double x1 = std::min(a.r(), b.r()), y1 = std::min(a.b(), b.b());
  return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}
inline Box unite(const Box& a, const Box& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.r(), b.r()) - x0, std::max(a.b(), b.b()) - y0};
}
inline std::string str(const Box& b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.0f,%.0f %.0fx%.0f)", b.x, b.y, b.w, b.h);
  return buf;
}

// One drawn object, in draw order.
struct Node {
  std::string path;      // names from the stage joined by "/" ("-" for no name)
  std::string cls;       // art class ("" for none)
  int parent = -1;       // index of the parent node (-1 for the stage's children)
  int end = 0;           // one past the last descendant's index
  Box box;               // what of it shows: drawn content in stage space, cut by clips
  std::vector<Box> opaque;  // stage rectangles it fills solid
  bool tappable = false, text = false, board = false, modal = false, hand = false;
  bool leaf = false;     // draws something itself (a shape, a text, a picture, a container's drawing)
  bool wide = false;     // its own drawing, filled at least 20 % opaque, spans nearly the whole stage
};

struct Snapshot {
  double width = 0, height = 0;
  std::vector<Node> nodes;

  [[nodiscard]] bool isAncestor(int a, int d) const { return a < d && d < nodes[static_cast<size_t>(a)].end; }
};

namespace detail {

inline Box toBox(const rt::Rect& r) { return {r.x, r.y, r.width, r.height}; }

inline bool straight(const rt::Matrix& m) {
  return (std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9) || (std::abs(m.a) < 1e-9 && std::abs(m.d) < 1e-9);
}

// The parts of a graphics' filled primitives that are solid, in local space.
inline void solidParts(const rt::Graphics& g, double alpha, std::vector<rt::Rect>& out) {
  for (const auto& c : g.commands()) {
    if (!c.fill.on || c.fill.alpha * alpha < 0.99 || c.outline.size() < 3) continue;
    rt::BoundsBuilder bb;
    for (const rt::Point& p : c.outline) bb.add(p.x, p.y);
    const rt::Rect r = bb.rect();
    switch (c.prim) {
      case rt::Graphics::Prim::Rect: out.push_back(r); break;
      case rt::Graphics::Prim::Polygon: {
        if (c.outline.size() != 4) break;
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
        out.push_back({r.x, r.y + rad, r.width, r.height - 2 * rad});
        out.push_back({r.x + rad, r.y, r.width - 2 * rad, r.height});
        break;
      }
      case rt::Graphics::Prim::Ellipse: {
        const double k = (1 - std::sqrt(0.5)) / 2;
        out.push_back({r.x + r.width * k, r.y + r.height * k, r.width * (1 - 2 * k), r.height * (1 - 2 * k)});
        break;
      }
      case rt::Graphics::Prim::Line: break;
    }
  }
}

inline bool pressListener(const rt::DisplayObject& o) {
  return o.hasEventListener(rt::ev::CLICK) || o.hasEventListener(rt::ev::MOUSE_DOWN) ||
         o.hasEventListener(rt::ev::MOUSE_UP);
}

inline std::string lower(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

inline bool modalName(const std::string& name, const std::string& cls) {
  const std::string n = lower(name) + " " + lower(cls);
  for (const std::string& w : modalWords())
    if (n.find(w) != std::string::npos) return true;
  return false;
}

struct Walker {
  Snapshot& snap;
  // Returns the shown box of the subtree.
  Box visit(const rt::DisplayObject& o, const std::string& path, int parent, const rt::Matrix& parentM, double alpha,
            std::optional<Box> clip, bool pressable, bool board, bool modal, bool hand) {
    if (!o.visible()) return {};
    alpha *= o.alpha();
    if (!(alpha > 0.01)) return {};
    const rt::Matrix m = parentM * o.localMatrix();
    if (const auto& cr = o.clipRect()) {
      const Box c = toBox(m.applyRect(*cr));
      clip = clip ? intersect(*clip, c) : c;
      if (clip->empty()) return {};
    }
    const int index = static_cast<int>(snap.nodes.size());
    snap.nodes.emplace_back();
    {
      Node& n = snap.nodes.back();
      n.path = path.empty() ? (o.name().empty() ? "-" : o.name()) : path + "/" + (o.name().empty() ? "-" : o.name());
      n.cls = o.className();
      n.parent = parent;
      pressable = pressable && o.mouseEnabled();
      n.tappable = pressable && pressListener(o);
      n.board = board;
      n.modal = modal || modalName(o.name(), o.className());
      n.hand = hand || handNames().count(o.name()) || handClasses().count(o.className());
    }
    const std::string myPath = snap.nodes[static_cast<size_t>(index)].path;
    const bool myModal = snap.nodes[static_cast<size_t>(index)].modal;
    const bool myHand = snap.nodes[static_cast<size_t>(index)].hand;
    const bool childBoard = board || boardRootNames().count(o.name()) > 0;

    Box own;
    std::vector<rt::Rect> solid;
    const rt::Graphics* g = nullptr;
    if (o.kind() == rt::DisplayObject::Kind::Shape) g = &static_cast<const rt::Shape&>(o).graphics();
    if (o.isContainer()) g = static_cast<const rt::Container&>(o).graphicsIfAny();
    if (g && !g->empty()) {
      own = toBox(m.applyRect(g->bounds()));
      if (straight(m)) solidParts(*g, alpha, solid);
    }
    if (o.kind() == rt::DisplayObject::Kind::Bitmap) own = toBox(m.applyRect(o.localBounds()));
    if (o.kind() == rt::DisplayObject::Kind::Text) {
      const auto& tf = static_cast<const rt::TextField&>(o);
      if (tf.text().find_first_not_of(" \n\r\t") != std::string::npos) {
        const rt::Rect box = tf.localBounds();
        double widest = 0;
        for (const auto& l : tf.lines()) widest = std::max(widest, l.width);
        const double lineH = rt::textMeasurer().lineHeight(tf.format());
        const double textH = static_cast<double>(tf.lines().size()) * lineH;
        double left = box.x + 2;
        if (tf.format().align == rt::TextFormat::Align::Center) left = box.x + (box.width - widest) / 2;
        if (tf.format().align == rt::TextFormat::Align::Right) left = box.right() - 2 - widest;
        rt::Rect drawn{std::max(left, box.x), box.y + 2, std::min(widest, box.width), std::min(textH, box.height - 2)};
        own = toBox(m.applyRect(drawn));
        snap.nodes[static_cast<size_t>(index)].text = !own.empty();
      }
    }
    if (clip) own = intersect(own, *clip);
    Box all = own;
    {
      Node& n = snap.nodes[static_cast<size_t>(index)];
      n.leaf = !own.empty();
      if (g)
        for (const auto& cmd : g->commands()) {
          if (!cmd.fill.on || cmd.fill.alpha * alpha < 0.2 || cmd.outline.empty()) continue;
          rt::BoundsBuilder bb;
          for (const rt::Point& p : cmd.outline) bb.add(p.x, p.y);
          const Box in = intersect(toBox(m.applyRect(bb.rect())), {0, 0, snap.width, snap.height});
          if (in.area() >= 0.95 * snap.width * snap.height) n.wide = true;
        }
      for (const rt::Rect& r : solid) {
        Box b = toBox(m.applyRect(r));
        if (clip) b = intersect(b, *clip);
        if (!b.empty()) n.opaque.push_back(b);
      }
    }
    if (o.isContainer()) {
      const auto& c = static_cast<const rt::Container&>(o);
      const bool kidsPressable = pressable && c.mouseChildren();
      for (const auto& child : c.children())
        if (child)
          all = unite(all, visit(*child, myPath, index, m, alpha, clip, kidsPressable, childBoard, myModal, myHand));
    }
    Node& n = snap.nodes[static_cast<size_t>(index)];
    n.box = all;
    n.end = static_cast<int>(snap.nodes.size());
    return all;
  }
};

}  // namespace detail

// The stage as it would be drawn now.
inline Snapshot snapshot(const rt::Stage& stage) {
  Snapshot s;
  s.width = stage.stageWidth();
  s.height = stage.stageHeight();
  detail::Walker w{s};
  for (const auto& child : stage.children())
    if (child) w.visit(*child, "", -1, stage.localMatrix(), stage.alpha(), std::nullopt, true, false, false, false);
  return s;
}

// ---- Writing a snapshot down and reading it back.
//
// First line "stage W H"; then a line a node in draw order:
//   PARENT END FLAGS X Y W H [ox oy ow oh]... | PATH | CLASS
// FLAGS: t tappable, x text, b board, m modal, h hand, l leaf, w wide ("-" for none).
inline std::string write(const Snapshot& s) {
  std::ostringstream out;
  out.precision(2);
  out << std::fixed << "stage " << s.width << " " << s.height << "\n";
  for (const Node& n : s.nodes) {
    std::string flags;
    if (n.tappable) flags += 't';
    if (n.text) flags += 'x';
    if (n.board) flags += 'b';
    if (n.modal) flags += 'm';
    if (n.hand) flags += 'h';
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

inline std::optional<Snapshot> read(const std::string& text) {
  std::istringstream in(text);
  std::string line, word;
  Snapshot s;
  if (!std::getline(in, line)) return std::nullopt;
  {
    std::istringstream head(line);
    if (!(head >> word >> s.width >> s.height) || word != "stage") return std::nullopt;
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
    n.tappable = flags.find('t') != std::string::npos;
    n.text = flags.find('x') != std::string::npos;
    n.board = flags.find('b') != std::string::npos;
    n.modal = flags.find('m') != std::string::npos;
    n.hand = flags.find('h') != std::string::npos;
    n.leaf = flags.find('l') != std::string::npos;
    n.wide = flags.find('w') != std::string::npos;
    n.path = line.substr(bar + 3, bar2 - bar - 3);
    n.cls = line.substr(bar2 + 3);
    s.nodes.push_back(std::move(n));
  }
  return s;
}

// ---- The rules.

struct Finding {
  std::string rule;       // outside, covered, overlap, uncovered, hand
  std::string a, b;       // the objects (paths); b empty for one-object rules
  Box ra, rb;             // their stage rectangles
  int count = 1;          // objects of the same kind folded into this one

  // What the case table matches: "rule: object" or "rule: object ~ other".
  [[nodiscard]] std::string key() const { return rule + ": " + a + (b.empty() ? "" : " ~ " + b); }
  [[nodiscard]] std::string describe() const {
    std::string s = rule + ": " + a + " " + str(ra);
    if (rule == "outside") s += " is partly outside the stage";
    if (rule == "covered") s += " is covered by " + b + " " + str(rb);
    if (rule == "overlap") s += " overlaps the tappable " + b + " " + str(rb);
    if (rule == "uncovered") s = rule + ": the " + a + " band " + str(ra) + " is covered by no background";
    if (rule == "hand") s += b.empty() ? " runs off the stage" : " shows, but " + b;
    if (count > 1) s += " (and " + std::to_string(count - 1) + " more like it)";
    return s;
  }
};

struct Expect {
  bool handAllowed = true;  // whether a tutorial hand may show on this screen
  // A list scrolled away from its start: what scrolls may pass under the
  // screen's header or out of view, so only overlaps, bands and hands count.
  bool scrolled = false;
};

class Checker {
 public:
  explicit Checker(const Snapshot& s) : m_s(s), m_stage{0, 0, s.width, s.height} {}

  std::vector<Finding> run(const Expect& e = {}) {
    m_out.clear();
    m_groups.clear();
    prepare();
    if (!e.scrolled) outside(), covered();
    overlaps();
    uncovered();
    hands(e);
    return m_out;
  }

 private:
  const Node& node(int i) const { return m_s.nodes[static_cast<size_t>(i)]; }
  int size() const { return static_cast<int>(m_s.nodes.size()); }

  bool isCatcher(const Node& n) const { return n.box.area() > 0.25 * m_stage.area(); }
  // A tappable that holds other tappables is a list or a scroller, not a button.
  bool holdsTappables(int i) const {
    for (int k = i + 1; k < node(i).end; ++k)
      if (node(k).tappable) return true;
    return false;
  }
  bool isButton(int i) const {
    return node(i).tappable && !isCatcher(node(i)) && !node(i).box.empty() && !holdsTappables(i);
  }
  // The outermost tappable at or above i: a button's art belongs to it.
  int buttonOf(int i) const {
    int best = -1;
    for (int p = i; p >= 0; p = node(p).parent)
      if (isButton(p)) best = p;
    return best;
  }

  void prepare() {
    // Screen-wide objects: anything under one drawn later is hidden by design.
    m_covers.clear();
    for (int i = 0; i < size(); ++i)
      if (node(i).wide) m_covers.push_back(i);
    // Play objects: buttons (whole), texts, and drawn board leaves.
    m_play.clear();
    for (int i = 0; i < size(); ++i) {
      const Node& n = node(i);
      if (n.hand) continue;
      if (isButton(i) && buttonOf(i) == i) m_play.push_back(i);
      else if (n.text && buttonOf(i) < 0) m_play.push_back(i);
      else if (n.board && n.leaf && !isCatcher(n) && buttonOf(i) < 0) m_play.push_back(i);
    }
  }

  // Whether something screen-wide is drawn above i (and is not i's own).
  bool hiddenByDesign(int i) const {
    for (int c : m_covers)
      if (c >= node(i).end) return true;
    return false;
  }

  // Findings of one kind are folded per (rule, object group, other object):
  // the leaves of one board count as one group, every other object as its own.
  void add(const std::string& rule, int a, int b, const Box& ra, const Box& rb) {
    const std::string ga = group(a), pb = b >= 0 ? node(b).path : "";
    for (size_t k = 0; k < m_out.size(); ++k) {
      Finding& f = m_out[k];
      if (f.rule == rule && m_groups[k] == ga && f.b == pb) {
        ++f.count;
        f.ra = unite(f.ra, ra);
        f.rb = unite(f.rb, rb);
        return;
      }
    }
    m_out.push_back({rule, node(a).path, pb, ra, rb, 1});
    m_groups.resize(m_out.size() - 1);
    m_groups.push_back(ga);
  }
  // A board leaf's group is its board root; other objects are their own.
  std::string group(int i) const {
    if (!node(i).board) return node(i).path;
    int top = i;
    while (node(top).parent >= 0 && node(node(top).parent).board) top = node(top).parent;
    return top > 0 && node(top).parent >= 0 ? node(node(top).parent).path : node(top).path;
  }

  void outside() {
    for (int i : m_play) {
      const Node& n = node(i);
      const Box in = intersect(n.box, m_stage);
      if (in.empty()) continue;  // parked off screen
      if (n.box.x < -kSlack || n.box.y < -kSlack || n.box.r() > m_s.width + kSlack || n.box.b() > m_s.height + kSlack)
        if (!hiddenByDesign(i)) add("outside", i, -1, n.box, {});
    }
  }

  void covered() {
    for (int i : m_play) {
      const Node& p = node(i);
      if (hiddenByDesign(i)) continue;
      const Box pin = intersect(p.box, m_stage);
      if (pin.empty()) continue;
      const int pEnd = p.end;
      for (int j = pEnd; j < size(); ++j) {
        const Node& o = node(j);
        if (o.opaque.empty() || o.modal || o.hand) continue;
        if (m_s.isAncestor(j, i)) continue;
        // Board objects stack on the board (the character on a cell).
        if (p.board && o.board) continue;
        // A text over its own button's art, or a button's art over its text;
        // one button over another is an overlap (below), not a cover.
        const int bi = buttonOf(i), bj = buttonOf(j);
        if (bi >= 0 && (bi == bj || bj >= 0)) continue;
        // What covers is a button, or a panel, band or header: an opaque
        // part of at least 1 % of the stage (a character's eye over a cell
        // is the board's own business).
        bool big = bj >= 0;
        for (const Box& ob : o.opaque) big = big || ob.area() >= 0.01 * m_stage.area();
        if (!big) continue;
        // The covering object is a text's own backing (same parent group).
        for (const Box& ob : o.opaque) {
          const Box x = intersect(ob, pin);
          if (x.w > kSlack && x.h > kSlack) {
            add("covered", i, bj >= 0 ? bj : j, pin, ob);
            break;
          }
        }
      }
    }
  }

  void overlaps() {
    std::vector<int> buttons;
    for (int i = 0; i < size(); ++i)
      if (isButton(i) && buttonOf(i) == i && !hiddenByDesign(i)) buttons.push_back(i);
    for (size_t x = 0; x < buttons.size(); ++x)
      for (size_t y = x + 1; y < buttons.size(); ++y) {
        const int a = buttons[x], b = buttons[y];
        const Box o = intersect(intersect(node(a).box, node(b).box), m_stage);
        // Buttons in a row may touch: two pixels of overlap are still a touch.
        if (o.w > 2 * kSlack && o.h > 2 * kSlack) add("overlap", a, b, node(a).box, node(b).box);
      }
  }

  // Row by row (at each pixel row's middle), the stretches no opaque
  // rectangle reaches; stretches of consecutive rows that overlap make one band.
  void uncovered() {
    const int rows = static_cast<int>(std::ceil(m_s.height));
    std::vector<Box> solid;
    for (const Node& n : m_s.nodes)
      for (const Box& b : n.opaque) solid.push_back(b);
    std::vector<Box> open, done;  // bands still growing, bands ended
    std::vector<std::pair<double, double>> spans;
    for (int row = 0; row < rows; ++row) {
      const double y = row + 0.5;
      spans.clear();
      for (const Box& b : solid)
        if (b.y <= y && b.b() >= y) spans.emplace_back(b.x, b.r());
      std::sort(spans.begin(), spans.end());
      std::vector<Box> gaps;
      double reach = 0;
      for (const auto& [x0, x1] : spans) {
        if (x0 - reach > kSlack) gaps.push_back({reach, static_cast<double>(row), x0 - reach, 1});
        reach = std::max(reach, x1);
      }
      if (m_s.width - reach > kSlack) gaps.push_back({reach, static_cast<double>(row), m_s.width - reach, 1});
      std::vector<Box> next;
      for (const Box& g : gaps) {
        Box band = g;
        for (auto it = open.begin(); it != open.end();) {
          if (it->x < g.r() && g.x < it->r()) {
            band = unite(band, *it);
            it = open.erase(it);
          } else {
            ++it;
          }
        }
        next.push_back(band);
      }
      for (const Box& b : open) done.push_back(b);
      open = std::move(next);
    }
    for (const Box& b : open) done.push_back(b);
    for (const Box& b : done) {
      // Named by the edge it lies along, so the case table can tell bands apart.
      std::string where = b.y < kSlack ? "top" : b.b() > m_s.height - kSlack ? "bottom" : "";
      if (where.empty()) where = b.x < kSlack ? "left" : b.r() > m_s.width - kSlack ? "right" : "middle";
      m_out.push_back({"uncovered", "stage " + where, "", b, {}, 1});
      m_groups.push_back(m_out.back().a);
    }
  }

  void hands(const Expect& e) {
    for (int i = 0; i < size(); ++i) {
      const Node& n = node(i);
      if (!n.hand || (n.parent >= 0 && node(n.parent).hand)) continue;
      const Box in = intersect(n.box, m_stage);
      if (in.empty() || hiddenByDesign(i)) continue;
      if (!e.handAllowed)
        m_out.push_back({"hand", n.path, "this screen has no tutorial hand", n.box, {}, 1}), m_groups.push_back(n.path);
      else if (n.box.x < -kSlack || n.box.y < -kSlack || n.box.r() > m_s.width + kSlack ||
               n.box.b() > m_s.height + kSlack)
        m_out.push_back({"hand", n.path, "", n.box, {}, 1}), m_groups.push_back(n.path);
    }
  }

  const Snapshot& m_s;
  Box m_stage;
  std::vector<int> m_play, m_covers;
  std::vector<Finding> m_out;
  std::vector<std::string> m_groups;  // the fold group of each finding
};

inline std::vector<Finding> check(const Snapshot& s, const Expect& e = {}) { return Checker(s).run(e); }

}  // namespace cglayout
