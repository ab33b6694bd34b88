/*
 * Records shapes as outlines, together with the fill and stroke in force when they were drawn, and
 * derives the bounding box, hit tests and render triangles from that list. Fill and line settings
 * stay current until changed, so they must be set before the shapes they apply to. Adding a shape
 * or clearing bumps m_version; bounds() and triangles() rebuild when their own stored version
 * differs from it and otherwise return the cached result. hit() works on the outlines, not on the
 * triangles.
 */
#include "platform/Graphics.h"

#include <cmath>
#include <cstddef>

namespace rt {
void markDisplayChanged();  // (Display.h) a drawing changed: cached bounds and pictures are stale

namespace {

// Twice the signed area of triangle o, a, b. The sign tells which way the path turns: (0,0),
// (1,0), (0,1) gives +1, and the reverse order gives -1.
double cross(const Point& o, const Point& a, const Point& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The point is inside when it does not lie on different sides of the three edges. A zero counts as
// neither side, so points on an edge are inside, and either winding works.
bool insideTri(const Point& p, const Point& a, const Point& b, const Point& c) {
  const double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// Even-odd test: flips `in` for each edge that a ray towards larger x crosses. The first condition
// also rules out level edges, so the division by b.y - a.y cannot be by zero.
bool insidePolygon(const std::vector<Point>& poly, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point& a = poly[i];
    const Point& b = poly[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

double segmentDistance(const Point& p, const Point& a, const Point& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // The position of the nearest point along the segment, clamped to its ends; a zero-length
  // segment uses a. For a = (0,0), b = (10,0) and p = (13,4), t is 1.3, clamped to 1, and the
  // distance is 5.
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Adds steps + 1 points, both end angles included; steps must be above 0 because it divides.
void arc(std::vector<Point>& out, double cx, double cy, double rx, double ry, double a0, double a1, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const double a = a0 + (a1 - a0) * i / steps;
    out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
}

Vertex vtx(const Point& p, const Paint& paint) {
  return Vertex{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<std::uint8_t>((paint.color >> 16) & 0xff),
                static_cast<std::uint8_t>((paint.color >> 8) & 0xff), static_cast<std::uint8_t>(paint.color & 0xff),
                static_cast<std::uint8_t>(std::lround(std::clamp(paint.alpha, 0.0, 1.0) * 255))};
}

void strokeSegment(std::vector<Vertex>& out, const Point& a, const Point& b, double w, const Paint& paint) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::hypot(dx, dy);
  // A zero-length segment has no direction, and the divisions below would fail.
  if (len <= 0) return;
  // Extended by half the width at both ends so joints close.
  const double ux = dx / len * w / 2, uy = dy / len * w / 2;
  const Point a2{a.x - ux, a.y - uy}, b2{b.x + ux, b.y + uy};
  // The normal is the half-width direction turned by 90 degrees. From (0,0) to (10,0) at width 4
  // the quad spans (-2,-2) to (12,2).
  const double nx = -uy, ny = ux;
  const Point p1{a2.x + nx, a2.y + ny}, p2{b2.x + nx, b2.y + ny}, p3{b2.x - nx, b2.y - ny}, p4{a2.x - nx, a2.y - ny};
  for (const Point& p : {p1, p2, p3, p1, p3, p4}) out.push_back(vtx(p, paint));
}

// Segments per rounded corner: up to six, fewer for a small radius, where
// the chords stay within a fraction of a pixel of the arc.
int roundSteps(double r) { return std::clamp(static_cast<int>(std::ceil(r / 4)), 2, 6); }

// A rounded rectangle as three upright bands and a fan in each corner: the
// bands go out as rectangles, and each triangle's box stays small.
void roundRectTriangles(const std::vector<Point>& o, const Paint& fill, std::vector<Vertex>& out) {
  const int n = static_cast<int>(o.size() / 4);  // points per corner arc
  // The arcs run clockwise from the top right; each corner's centre is where
  // its first and last points' straight edges meet.
  auto tri = [&](const Point& a, const Point& b, const Point& c) {
    for (const Point& p : {a, b, c}) out.push_back(vtx(p, fill));
  };
  auto quad = [&](const Point& a, const Point& b, const Point& c, const Point& d) {
    tri(a, b, c);
    tri(a, c, d);
  };
  // Relies on the corner order in drawRoundRect: top right, bottom right, bottom left, top left,
  // with equal point counts. Changing one means changing the other.
  const Point tr0 = o[0], tr1 = o[n - 1], br0 = o[n], br1 = o[2 * n - 1], bl0 = o[2 * n], bl1 = o[3 * n - 1],
              tl0 = o[3 * n], tl1 = o[4 * n - 1];
  const Point ctr{tr0.x, tr1.y}, cbr{br1.x, br0.y}, cbl{bl0.x, bl1.y}, ctl{tl1.x, tl0.y};
  for (int k = 0; k < 4; ++k) {
    const Point& centre = k == 0 ? ctr : k == 1 ? cbr : k == 2 ? cbl : ctl;
    for (int i = 0; i + 1 < n; ++i) tri(centre, o[k * n + i], o[k * n + i + 1]);
  }
  quad(tl1, tr0, ctr, ctl);  // top band
  quad(tl0, tr1, br0, bl1);  // middle band
  quad(cbl, cbr, br1, bl0);  // bottom band
}

}  // namespace

// Ear clipping: repeatedly cuts off a convex corner whose triangle holds no other outline point.
// The result has three points per triangle, n - 2 triangles for n points, and is empty for fewer
// than 3 points.
std::vector<Point> triangulate(const std::vector<Point>& polyIn) {
  std::vector<Point> out;
  std::vector<Point> poly = polyIn;
  if (poly.size() < 3) return out;
  double area = 0;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) area += (poly[j].x * poly[i].y - poly[i].x * poly[j].y);
  // The sum is twice the signed area. Reversing a negative outline makes convex corners give a
  // positive cross(), which the ear test below depends on.
  if (area < 0) std::reverse(poly.begin(), poly.end());
  std::vector<size_t> idx(poly.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  size_t guard = 0;
  while (idx.size() > 3 && guard < polyIn.size() * polyIn.size() + 10) {
    ++guard;
    bool clipped = false;
    for (size_t i = 0; i < idx.size(); ++i) {
      // Adding the size before subtracting 1 keeps the unsigned index from wrapping at i = 0.
      const Point& a = poly[idx[(i + idx.size() - 1) % idx.size()]];
      const Point& b = poly[idx[i]];
      const Point& c = poly[idx[(i + 1) % idx.size()]];
      if (cross(a, b, c) <= 0) continue;  // reflex or flat
      bool ear = true;
      for (size_t k = 0; k < idx.size() && ear; ++k) {
        const Point& p = poly[idx[k]];
        // Compared by address, so a separate point with the same coordinates as a corner is still
        // tested and blocks the ear.
        if (&p == &a || &p == &b || &p == &c) continue;
        if (insideTri(p, a, b, c)) ear = false;
      }
      if (!ear) continue;
      out.insert(out.end(), {a, b, c});
      idx.erase(idx.begin() + static_cast<long>(i));
      clipped = true;
      // The scan restarts, since the erase shifted the later positions and gave two corners new
      // neighbours.
      break;
    }
    if (!clipped) {
      // Degenerate outline (self-touching): fall back to a fan of what is left.
      for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {poly[idx[0]], poly[idx[i]], poly[idx[i + 1]]});
      return out;
    }
  }
  if (idx.size() == 3) out.insert(out.end(), {poly[idx[0]], poly[idx[1]], poly[idx[2]]});
  return out;
}

// Also drops the current fill and line, so both must be set again before drawing.
void Graphics::clear() {
  m_cmds.clear();
  m_fill = {};
  m_stroke = {};
  ++m_version;
  markDisplayChanged();
}
void Graphics::beginFill(std::uint32_t color, double alpha) { m_fill = Paint{color, alpha, true}; }
void Graphics::endFill() { m_fill = {}; }
void Graphics::lineStyle(double width, std::uint32_t color, double alpha) {
  m_strokeWidth = width;
  m_stroke = Paint{color, alpha, width > 0};
}
void Graphics::noLine() { m_stroke = {}; }

void Graphics::add(Prim p, std::vector<Point> outline) {
  // The paints are copied, so later beginFill or lineStyle calls leave earlier shapes alone. A
  // line carries no fill.
  m_cmds.push_back(Command{p, std::move(outline), p == Prim::Line ? Paint{} : m_fill, m_stroke, m_strokeWidth});
  ++m_version;
  markDisplayChanged();
}

void Graphics::drawRect(double x, double y, double w, double h) {
  add(Prim::Rect, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double radius) {
  // The radius is limited to half the shorter side: a 40 by 10 box with radius 8 gets 5. Zero or
  // less draws a plain rectangle.
  const double r = std::min({radius, w / 2, h / 2});
  if (r <= 0) return drawRect(x, y, w, h);
  std::vector<Point> o;
  const int steps = roundSteps(r);
  arc(o, x + w - r, y + r, r, r, -M_PI / 2, 0, steps);
  arc(o, x + w - r, y + h - r, r, r, 0, M_PI / 2, steps);
  arc(o, x + r, y + h - r, r, r, M_PI / 2, M_PI, steps);
  arc(o, x + r, y + r, r, r, M_PI, 1.5 * M_PI, steps);
  add(Prim::RoundRect, std::move(o));
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
  std::vector<Point> o;
  const int steps = std::clamp(static_cast<int>((w + h) / 4), 16, 64);
  // Stops one step short of the full turn because outlines close by themselves; 16 steps give 16
  // distinct points, with no repeat of the first.
  arc(o, x + w / 2, y + h / 2, w / 2, h / 2, 0, 2 * M_PI * (steps - 1) / steps, steps - 1);
  add(Prim::Ellipse, std::move(o));
}

void Graphics::drawPolygon(const std::vector<Point>& pts) { add(Prim::Polygon, pts); }
void Graphics::drawLine(const std::vector<Point>& pts) { add(Prim::Line, pts); }

Rect Graphics::bounds() const {
  if (m_boundsVersion == m_version) return m_bounds;
  BoundsBuilder bb;
  for (const auto& c : m_cmds) {
    const double pad = c.stroke.on ? c.strokeWidth / 2 : 0;
    for (const auto& p : c.outline) {
      bb.add(p.x - pad, p.y - pad);
      bb.add(p.x + pad, p.y + pad);
    }
  }
  m_bounds = bb.rect();
  m_boundsVersion = m_version;
  return m_bounds;
}

bool Graphics::hit(double x, double y) const {
  if (m_cmds.empty() || !bounds().contains(x, y)) return false;  // (bounds include half the stroke)
  for (const auto& c : m_cmds) {
    if (c.fill.on && c.outline.size() >= 3 && insidePolygon(c.outline, x, y)) return true;
    if (c.stroke.on) {
      const size_t n = c.outline.size();
      // A line of n points is open and has n - 1 segments, with the check for 0 stopping unsigned
      // wrap. Other shapes have n, the last one joining back to the first.
      const size_t segs = c.prim == Prim::Line ? (n ? n - 1 : 0) : n;
      for (size_t i = 0; i < segs; ++i)
        if (segmentDistance({x, y}, c.outline[i], c.outline[(i + 1) % n]) <= c.strokeWidth / 2) return true;
    }
  }
  return false;
}

// Returns a reference to the cache, so its contents change when this is next called after a
// drawing change.
const std::vector<Vertex>& Graphics::triangles() const {
  if (m_trisVersion == m_version) return m_tris;
  m_tris.clear();
  for (const auto& c : m_cmds) {
    if (c.fill.on && c.outline.size() >= 3) {
      const bool convex = c.prim != Prim::Polygon;
      // roundSteps gives at least 2 steps, so a corner has 3 or more points and the outline 12 or
      // more.
      if (c.prim == Prim::RoundRect && c.outline.size() % 4 == 0 && c.outline.size() >= 12) {
        roundRectTriangles(c.outline, c.fill, m_tris);
      } else if (convex) {
        // A strip zigzagging from the first corner to the far side, so each
        // triangle is a thin slice across the shape: a rasteriser walking
        // each triangle's box then visits about twice the shape's pixels,
        // where a fan from one corner has every box span most of the shape.
        const auto& o = c.outline;
        std::size_t lo = 0, hi = o.size();
        std::vector<const Point*> strip{&o[0]};
        // Takes points alternately from the two ends of the outline: six points go in as 0, 1, 5,
        // 2, 4, 3 and make four triangles.
        for (bool up = true; strip.size() < o.size(); up = !up) strip.push_back(up ? &o[++lo] : &o[--hi]);
        for (std::size_t i = 0; i + 2 < strip.size(); ++i)
          for (const Point* p : {strip[i], strip[i + 1], strip[i + 2]}) m_tris.push_back(vtx(*p, c.fill));
      } else {
        for (const Point& p : triangulate(c.outline)) m_tris.push_back(vtx(p, c.fill));
      }
    }
    // Strokes are added after the fill of the same shape and before the next shape, so triangles
    // drawn in order keep the outline on top of its own fill.
    if (c.stroke.on && c.strokeWidth > 0) {
      const size_t n = c.outline.size();
      const size_t segs = c.prim == Prim::Line ? (n ? n - 1 : 0) : n;
      for (size_t i = 0; i < segs; ++i) strokeSegment(m_tris, c.outline[i], c.outline[(i + 1) % n], c.strokeWidth, c.stroke);
    }
  }
  m_trisVersion = m_version;
  return m_tris;
}

}  // namespace rt
