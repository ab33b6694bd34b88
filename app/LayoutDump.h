#pragma once
// What the stage would draw now, object by object in draw order, in stage
// coordinates: the facts a layout check reads (tests/support/LayoutCheck.h),
// written by the driver's `layout FILE` command and by tests in the process.
//
//  - Only what is drawn: visible objects whose alpha, multiplied down the
//    tree, is above 0.01, cut by their ancestors' clip rects.
//  - Draw order is a depth-first walk: a container's own drawing first, then
//    its children in index order.
//  - `box`: the drawn content of the object and its shown children (a text
//    by the box its lines take, not its whole field).
//  - `opaque`: stage rectangles the object's own drawing fills solid: filled
//    primitives whose fill alpha times the object's alpha is at least 0.99,
//    on a transform that keeps axes straight. A rectangle (or a four-cornered
//    axis-aligned polygon) is solid over its box, a rounded rectangle over
//    its box less the corners (two bands), an ellipse over the square
//    inscribed in it; other outlines, strokes, texts and pictures never.
//  - `tappable`: a press listener (click, mouseDown, mouseUp) that presses
//    can reach: the object and its ancestors are mouse-enabled and no
//    ancestor takes its children's presses.
//  - `wide`: its own drawing, filled at least 20 % opaque, spans 95 % of the
//    stage or more (a page, a dim cover).
#include <optional>
#include <string>
#include <vector>

#include "platform/Stage.h"

namespace app::layout {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  [[nodiscard]] double r() const { return x + w; }
  [[nodiscard]] double b() const { return y + h; }
  [[nodiscard]] bool empty() const { return w <= 0 || h <= 0; }
  [[nodiscard]] double area() const { return empty() ? 0 : w * h; }
};
Box intersect(const Box& a, const Box& b);
Box unite(const Box& a, const Box& b);
std::string str(const Box& b);  // "(x,y wxh)", whole pixels

struct Node {
  std::string path;         // names from the stage joined by "/" ("-" for no name)
  std::string cls;          // art class ("" for none)
  int parent = -1;          // index of the parent node (-1 for the stage's children)
  int end = 0;              // one past the index of the last descendant
  Box box;
  std::vector<Box> opaque;
  bool tappable = false;
  bool text = false;        // a text field showing some text
  bool leaf = false;        // draws something itself
  bool wide = false;
};

struct Snapshot {
  double width = 0, height = 0;
  std::vector<Node> nodes;
  [[nodiscard]] bool isAncestor(int a, int d) const { return a < d && d < nodes[static_cast<size_t>(a)].end; }
};

Snapshot snapshot(const rt::Stage& stage);

// First line "stage W H"; then one line a node, in draw order:
//   PARENT END FLAGS X Y W H [OX OY OW OH]... | PATH | CLASS
// FLAGS: t tappable, x text, l leaf, w wide ("-" for none).
std::string write(const Snapshot& s);
std::optional<Snapshot> read(const std::string& text);

}  // namespace app::layout
