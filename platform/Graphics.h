#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Geometry.h"

namespace rt {

// 0xRRGGBB plus alpha 0..1.
struct Paint {
  std::uint32_t color = 0;
  double alpha = 1;
  bool on = false;
};

struct Vertex {
  float x, y;
  std::uint8_t r, g, b, a;
};

// Vector drawing: a list of filled and stroked primitives, each turned into
// triangles once (the list is cached until the drawing changes).
class Graphics {
 public:
  enum class Prim { Rect, RoundRect, Ellipse, Polygon, Line };
  struct Command {
    Prim prim;
    std::vector<Point> outline;  // closed for all but Line
    Paint fill;
    Paint stroke;
    double strokeWidth = 0;
  };

  void clear();
  void beginFill(std::uint32_t color, double alpha = 1);
  void endFill();
  void lineStyle(double width, std::uint32_t color = 0, double alpha = 1);
  void noLine();

  void drawRect(double x, double y, double w, double h);
  void drawRoundRect(double x, double y, double w, double h, double radius);
  void drawEllipse(double x, double y, double w, double h);
  void drawCircle(double cx, double cy, double r) { drawEllipse(cx - r, cy - r, 2 * r, 2 * r); }
  void drawPolygon(const std::vector<Point>& pts);
  void drawLine(const std::vector<Point>& pts);

  [[nodiscard]] const std::vector<Command>& commands() const { return m_cmds; }
  [[nodiscard]] bool empty() const { return m_cmds.empty(); }
  [[nodiscard]] Rect bounds() const;
  [[nodiscard]] bool hit(double x, double y) const;
  // Triangles in local space, alpha not yet multiplied by the object's.
  [[nodiscard]] const std::vector<Vertex>& triangles() const;
  [[nodiscard]] std::uint64_t version() const { return m_version; }

 private:
  void add(Prim p, std::vector<Point> outline);
  std::vector<Command> m_cmds;
  Paint m_fill;
  Paint m_stroke;
  double m_strokeWidth = 0;
  std::uint64_t m_version = 0;
  mutable std::vector<Vertex> m_tris;
  mutable std::uint64_t m_trisVersion = ~0ull;
  mutable Rect m_bounds;
  mutable std::uint64_t m_boundsVersion = ~0ull;
};

// Splits a simple polygon (either winding) into triangles by ear clipping.
std::vector<Point> triangulate(const std::vector<Point>& poly);

}  // namespace rt
