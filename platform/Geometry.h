/*
 * Small value types for 2D layout: points, boxes and affine transforms in doubles.
 * Matrix::applyRect sends a box's corners through apply and collects them in a BoundsBuilder,
 * which gives back the upright box around them.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  // Both sides must be zero or less: a flat line of width 10 and height 0 is not empty.
  [[nodiscard]] bool empty() const { return width <= 0 && height <= 0; }
  [[nodiscard]] double right() const { return x + width; }
  [[nodiscard]] double bottom() const { return y + height; }
  [[nodiscard]] bool contains(double px, double py) const {
    return px >= x && px <= x + width && py >= y && py <= y + height;
  }
  // Strict comparisons: boxes that merely share an edge do not intersect, although contains()
  // accepts points on the edge.
  [[nodiscard]] bool intersects(const Rect& o) const {
    return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
};

// Grows a box point by point; `valid` is false until the first point.
struct BoundsBuilder {
  // The limits start inside out so that the first point replaces them all. The maxima need
  // lowest(), since min() is a tiny positive double.
  double minX = std::numeric_limits<double>::max(), minY = std::numeric_limits<double>::max();
  double maxX = std::numeric_limits<double>::lowest(), maxY = std::numeric_limits<double>::lowest();
  bool valid = false;
  void add(double x, double y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
    valid = true;
  }
  void add(const Rect& r) {
    add(r.x, r.y);
    add(r.right(), r.bottom());
  }
  [[nodiscard]] Rect rect() const { return valid ? Rect{minX, minY, maxX - minX, maxY - minY} : Rect{}; }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates, then moves. With sx = 2 and 90 degrees, (1, 0) becomes (2, 0),
  // then (0, 2), then gains (x, y).
  static Matrix fromParts(double x, double y, double sx, double sy, double rotationDeg) {
    const double r = rotationDeg * M_PI / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return Matrix{cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  // this applied after `inner`: result(p) = this(inner(p)).
  [[nodiscard]] Matrix operator*(const Matrix& inner) const {
    return Matrix{a * inner.a + c * inner.b,  b * inner.a + d * inner.b,  a * inner.c + c * inner.d,
                  b * inner.c + d * inner.d,  a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  [[nodiscard]] Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  // False for a transform that squashes space flat (a scale of 0).
  [[nodiscard]] bool invertible() const { return std::abs(a * d - b * c) >= 1e-12; }
  // The inverse; all zeros when there is none.
  [[nodiscard]] Matrix inverted() const {
    const double det = a * d - b * c;
    if (std::abs(det) < 1e-12) return Matrix{0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone through the inverse scale: for a scale of 2 and tx = 10, 3 maps to 16,
    // and 16 * 0.5 - 5 gives 3 again.
    return Matrix{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  [[nodiscard]] Rect applyRect(const Rect& r) const {
    BoundsBuilder bb;
    const Point p1 = apply(r.x, r.y);
    bb.add(p1.x, p1.y);
    const Point p2 = apply(r.right(), r.y), p3 = apply(r.x, r.bottom()), p4 = apply(r.right(), r.bottom());
    bb.add(p2.x, p2.y);
    bb.add(p3.x, p3.y);
    bb.add(p4.x, p4.y);
    return bb.rect();
  }
};

}  // namespace rt
