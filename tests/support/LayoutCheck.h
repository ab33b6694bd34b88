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
//              the stage;
//   offstage   a button lies wholly off the stage while what holds it is on
//              it, and no button on the stage does its job (by name: the same
//              control, or another way back, home or out), so what it does
//              cannot be done.
//
// How the tree is read: the facts come from app/LayoutDump.h (what is drawn,
// in draw order, with stage boxes, solid parts and press listeners; "above"
// means later in draw order). On top of them:
//
//  - Tappable objects (a reachable press listener) are buttons, except a
//    catcher whose box covers more than a quarter of the stage (a cover that
//    swallows presses or steers drags) and a list or scroller that holds
//    tappables of its own.
//  - Play objects (what the child plays with or reads): the buttons, every
//    shown text, and every leaf with solid parts under a board root: the
//    containers that hold a game's cells, character, goals and pieces, by
//    name (boardRootNames()). See-through board art (a glow, a shadow, a
//    stroked frame) may spill over the edge or lie under a button. Scenery
//    drawn on a board (sceneryNames(): a sun, flowers, a tree beside the
//    cells) is neither played with nor read, so it may lie under a panel or
//    run off the edge like any other decoration.
//  - A list that takes presses (to scroll) and holds buttons may run past the
//    stage edge: its content is scrolled into view.
//  - What covers a play object: an opaque part drawn above it that belongs
//    to a button, or that spans at least 1 % of the stage (a panel, band or
//    header). Board objects stack on the board (the character on a cell),
//    and a button's own art lies over its own parts.
//  - Meant to cover: anything in a subtree whose name or class says it is a
//    dialog, pop-up, card, cover or tutorial overlay (modalWords()). An
//    object under something screen-wide drawn above it (a dim cover, a full
//    page) is hidden by design and not looked at.
//  - Tutorial hands: objects named "tapHand" or "tut_hand", or made from the
//    hand art classes (handClasses()).
//
// A snapshot can be written to text and read back (app::layout::write and
// read), so a recorded screen is checked again without the app
// (tests/layout/fixtures), and the driver's `layout FILE` writes one.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/LayoutDump.h"

namespace cglayout {

using app::layout::Box;
using app::layout::intersect;
using app::layout::Node;
using app::layout::read;
using app::layout::snapshot;
using app::layout::Snapshot;
using app::layout::str;
using app::layout::unite;
using app::layout::write;

inline constexpr double kSlack = 1.0;  // rounding: a pixel either way is no finding

// Containers whose drawn contents are the board (cells, character, goals,
// pieces), by name, so every game of a frame shares them.
inline const std::set<std::string>& boardRootNames() {
  static const std::set<std::string> names = {
      "grid",  // sequence, program-list and arrow boards
      "gridHolder", "board", "boardHolder", "mapHolder", "path", "tiles", "field",
      "player", "char", "character", "hero",  // the character, where it is not on the board
  };
  return names;
}

// Decorations that games draw inside a board root, by name: nothing the child
// plays with or reads (no cell, goal, piece, obstacle or character). A name
// here covers its whole subtree. Grouped by the games that draw them.
inline const std::set<std::string>& sceneryNames() {
  static const std::set<std::string> names = {
      // sequence games
      "sun",
      "appleTree", "bush", "meadowFlowers",              // beside the rabbit's fenced patch
      "shed", "sunflower1", "sunflower2", "sunflower3",  // beside the garden
      "crates", "trafficCone",                           // beside the yard, never pushed
      "awning", "counterTop",                            // the ice cream shop's top edge and counter
      // the town beside the car's road: its fuel station, houses and trees
      "fuelStation", "house-380", "house-520", "treeL", "treeL2", "treeR",
      // the houses beside the garbage truck's street
      "townLeft", "townRight",
      // the fruit trees beside the monster's board (the fruit to eat is in the cells)
      "treeLeft", "treeRight",
      // program-list games
      // path-tile, plain and arrow games
  };
  return names;
}

inline const std::vector<std::string>& modalWords() {
  static const std::vector<std::string> words = {"dialog", "popup", "pop_up", "card", "cover", "overlay",
                                                 "tutorial", "review", "gate", "advert", "consent", "onboarding",
                                                 "moreapps"};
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

// What a control is for, from its name: every way away from a screen (back,
// home, close, exit) does one job; any other control is itself (a number at
// the end, as in "lvl2" or "btn1", is part of the name).
inline std::string jobOf(const std::string& name) {
  std::string n = name;
  for (char& ch : n) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const char* way : {"back", "home", "close", "exit"})
    if (n.find(way) != std::string::npos) return "leave";
  return n;
}

inline std::string lastName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

inline bool modalName(const std::string& name, const std::string& cls) {
  std::string n = name + " " + cls;
  for (char& ch : n) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const std::string& w : modalWords())
    if (n.find(w) != std::string::npos) return true;
  return false;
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
    if (rule == "offstage") s += " lies wholly off the stage and no button on it does its job";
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
    classify();
    prepare();
    if (!e.scrolled) outside(), covered(), offstage();
    overlaps();
    uncovered();
    hands(e);
    return m_out;
  }

 private:
  const Node& node(int i) const { return m_s.nodes[static_cast<size_t>(i)]; }
  int size() const { return static_cast<int>(m_s.nodes.size()); }
  bool board(int i) const { return m_board[static_cast<size_t>(i)] != 0; }
  bool modal(int i) const { return m_modal[static_cast<size_t>(i)] != 0; }
  bool hand(int i) const { return m_hand[static_cast<size_t>(i)] != 0; }
  bool scenery(int i) const { return m_scenery[static_cast<size_t>(i)] != 0; }

  // Board, modal and hand, each inherited down the tree.
  void classify() {
    const size_t n = m_s.nodes.size();
    m_board.assign(n, 0);
    m_modal.assign(n, 0);
    m_hand.assign(n, 0);
    m_scenery.assign(n, 0);
    m_boardRoot.assign(n, -1);
    for (int i = 0; i < size(); ++i) {
      const Node& o = node(i);
      const std::string name = lastName(o.path);
      const int p = o.parent;
      const bool parentIsRoot = p >= 0 && boardRootNames().count(lastName(node(p).path)) > 0;
      m_board[static_cast<size_t>(i)] = p >= 0 && (board(p) || parentIsRoot);
      m_boardRoot[static_cast<size_t>(i)] = p < 0 ? -1 : parentIsRoot && !board(p) ? p : m_boardRoot[static_cast<size_t>(p)];
      m_modal[static_cast<size_t>(i)] = (p >= 0 && modal(p)) || modalName(name, o.cls);
      m_hand[static_cast<size_t>(i)] = (p >= 0 && hand(p)) || handNames().count(name) || handClasses().count(o.cls);
      m_scenery[static_cast<size_t>(i)] = board(i) && ((p >= 0 && scenery(p)) || sceneryNames().count(name) > 0);
    }
  }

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
      if (hand(i)) continue;
      if (isButton(i) && buttonOf(i) == i) m_play.push_back(i);
      else if (n.text && buttonOf(i) < 0) m_play.push_back(i);
      else if (board(i) && !scenery(i) && n.leaf && !n.opaque.empty() && !isCatcher(n) && buttonOf(i) < 0)
        m_play.push_back(i);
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
    const int root = m_boardRoot[static_cast<size_t>(i)];
    return board(i) && root >= 0 ? node(root).path : node(i).path;
  }

  // Under a list that takes presses to scroll: its content may run past the
  // edge, to be scrolled into view.
  bool inScroller(int i) const {
    for (int p = node(i).parent; p >= 0; p = node(p).parent)
      if (node(p).tappable && holdsTappables(p)) return true;
    return false;
  }

  void outside() {
    for (int i : m_play) {
      const Node& n = node(i);
      if (inScroller(i)) continue;
      const Box in = intersect(n.box, m_stage);
      if (in.empty()) continue;  // parked off screen
      if (n.box.x < -kSlack || n.box.y < -kSlack || n.box.r() > m_s.width + kSlack || n.box.b() > m_s.height + kSlack)
        if (!hiddenByDesign(i)) add("outside", i, -1, n.box, {});
    }
  }

  // A button wholly off the stage while what holds it is on it (a close
  // button beyond the edge of its advert) is missing from the screen, unless
  // a button on the stage does the same job. One that went with its panel
  // (a palette slid out of view for a reward) is parked with it.
  void offstage() {
    std::set<std::string> onStage;
    std::vector<int> off;
    for (int i : m_play) {
      const Node& n = node(i);
      if (!isButton(i) || hiddenByDesign(i) || inScroller(i)) continue;
      const Box in = intersect(n.box, m_stage);
      const int p = n.parent;
      if (in.empty()) {
        if (p >= 0 && !intersect(node(p).box, m_stage).empty()) off.push_back(i);
      } else if (in.w >= n.box.w - kSlack && in.h >= n.box.h - kSlack) {
        onStage.insert(jobOf(lastName(n.path)));
      }
    }
    for (int i : off)
      if (!onStage.count(jobOf(lastName(node(i).path)))) add("offstage", i, -1, node(i).box, {});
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
        if (o.opaque.empty() || modal(j) || hand(j)) continue;
        if (m_s.isAncestor(j, i)) continue;
        // Board objects stack on the board (the character on a cell).
        if (board(i) && board(j)) continue;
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
    // A row's gaps change only on the rows where a rectangle starts or ends
    // (give or take one for rounding); between those, the last row's gaps
    // are reused, so a tall screen costs its few edges, not every row.
    std::vector<char> changes(static_cast<size_t>(rows) + 1, 0);
    auto mark = [&](double edge) {
      const double row = std::floor(edge - 0.5);
      if (!(row > -3 && row < rows + 3)) return;  // off the stage (or not a number): row 0 covers it
      const int r = static_cast<int>(row);
      for (int k = r - 1; k <= r + 2; ++k)
        if (k >= 0 && k < rows) changes[static_cast<size_t>(k)] = 1;
    };
    for (const Box& b : solid) {
      mark(b.y);
      mark(b.b());
    }
    std::vector<std::pair<double, double>> spans;
    std::vector<std::pair<double, double>> gapSpans;  // x and width of the current rows' gaps
    for (int row = 0; row < rows; ++row) {
      if (row == 0 || changes[static_cast<size_t>(row)]) {
        const double y = row + 0.5;
        spans.clear();
        for (const Box& b : solid)
          // Only what lies on the stage covers it: a background reaching past
          // an edge must not make a band of the space beyond that edge.
          if (b.y <= y && b.b() >= y && b.r() > 0 && b.x < m_s.width)
            spans.emplace_back(std::max(0.0, b.x), std::min(m_s.width, b.r()));
        std::sort(spans.begin(), spans.end());
        gapSpans.clear();
        double reach = 0;
        for (const auto& [x0, x1] : spans) {
          if (x0 - reach > kSlack) gapSpans.emplace_back(reach, x0 - reach);
          reach = std::max(reach, x1);
        }
        if (m_s.width - reach > kSlack) gapSpans.emplace_back(reach, m_s.width - reach);
      }
      std::vector<Box> gaps;
      for (const auto& [x, w] : gapSpans) gaps.push_back({x, static_cast<double>(row), w, 1});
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
      if (!hand(i) || (n.parent >= 0 && hand(n.parent))) continue;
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
  std::vector<char> m_board, m_modal, m_hand, m_scenery;
  std::vector<int> m_boardRoot;  // the board root above each board node
};

inline std::vector<Finding> check(const Snapshot& s, const Expect& e = {}) { return Checker(s).run(e); }

}  // namespace cglayout
