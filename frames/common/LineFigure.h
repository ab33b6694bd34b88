#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frames/common/BoardCells.h"
#include "platform/Display.h"

namespace frames {

// A figure of straight segments between neighbouring dots of a board, as
// the line-drawing games keep it: each segment by its key, "r1,c1,r2,c2",
// the end with the smaller row first and, in one row, the one with the
// smaller column. Keys are compared as texts, so a segment drawn either way
// has one key.
struct Segment {
  Cell a, b;
  friend bool operator==(const Segment&, const Segment&) = default;
};

// The key of the segment between two dots (either order).
[[nodiscard]] std::string segmentKey(Cell a, Cell b);
// A key as a level file writes it: two neighbouring dots, smaller end first,
// no blanks. Anything else (swapped ends, dots apart, a diagonal unless
// `diagonals`) is none: a figure holding it could never be matched.
[[nodiscard]] std::optional<Segment> parseSegmentKey(const std::string& key, bool diagonals = false);

// Keeps the first of equal keys, in their order.
void removeDuplicate(std::vector<std::string>& keys);

// How a drawing compares with a figure, once its repeats are removed.
enum class FigureVerdict {
  Matched,         // the same segments
  SegmentMissing,  // as many segments, but one of the figure's is not drawn
  CountDiffers,    // more or fewer segments than the figure has
};
[[nodiscard]] FigureVerdict judgeFigure(const std::vector<std::string>& drawn, const std::vector<std::string>& figure);

// The drawings of segments on a board: each a 3 px white line between two
// points of the board, added as its topmost child and blind to presses.
class FigureLines {
 public:
  FigureLines() = default;
  FigureLines(const FigureLines&) = delete;
  FigureLines& operator=(const FigureLines&) = delete;
  ~FigureLines() { clear(); }

  static constexpr double kWidth = 3;
  static constexpr unsigned kColour = 0xFFFFFF;

  rt::DisplayObject* draw(rt::Container& board, rt::Point from, rt::Point to);
  // Takes every drawing off the board it was drawn on.
  void clear();
  // Forgets the drawings and leaves them where they are.
  void forget() { m_lines.clear(); }
  [[nodiscard]] size_t size() const { return m_lines.size(); }
  [[nodiscard]] const std::vector<std::shared_ptr<rt::Shape>>& lines() const { return m_lines; }

 private:
  std::vector<std::shared_ptr<rt::Shape>> m_lines;
};

}  // namespace frames
