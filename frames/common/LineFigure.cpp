/*
 * Keeps line figures as text keys and draws their segments. segmentKey writes a key in one fixed
 * order of ends and parseSegmentKey accepts that order alone, so plain text comparison is enough
 * for removeDuplicate and judgeFigure. FigureLines holds the drawn shapes apart from the keys, so
 * clearing one does not touch the other.
 */
#include "frames/common/LineFigure.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <set>

namespace frames {
namespace {

bool readInt(const std::string& s, size_t& pos, int& out) {
  const char* begin = s.data() + pos;
  const char* end = s.data() + s.size();
  // from_chars would take a minus sign, so the first character must be a digit. On failure `pos`
  // stays where it was.
  if (begin == end || *begin < '0' || *begin > '9') return false;
  auto [p, ec] = std::from_chars(begin, end, out);
  if (ec != std::errc()) return false;
  pos = static_cast<size_t>(p - s.data());
  return true;
}

bool before(Cell a, Cell b) { return a.row < b.row || (a.row == b.row && a.col < b.col); }

}  // namespace

std::string segmentKey(Cell a, Cell b) {
  // The dots (1,3) and (1,2) are swapped here and give "1,2,1,3", the same key as in the other
  // order.
  if (before(b, a)) std::swap(a, b);
  return std::to_string(a.row) + "," + std::to_string(a.col) + "," + std::to_string(b.row) + "," +
         std::to_string(b.col);
}

std::optional<Segment> parseSegmentKey(const std::string& key, bool diagonals) {
  int n[4];
  size_t pos = 0;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (pos >= key.size() || key[pos] != ',') return std::nullopt;
      ++pos;
    }
    if (!readInt(key, pos, n[i])) return std::nullopt;
  }
  if (pos != key.size()) return std::nullopt;
  const Segment s{{n[0], n[1]}, {n[2], n[3]}};
  const int dRow = std::abs(s.a.row - s.b.row), dCol = std::abs(s.a.col - s.b.col);
  // A sum of 1 means one step along a row or column. "0,0,1,1" has a sum of 2 and passes only with
  // `diagonals`; a dot paired with itself has 0 and is refused.
  const bool neighbours = dRow + dCol == 1 || (diagonals && dRow == 1 && dCol == 1);
  if (!neighbours || !before(s.a, s.b)) return std::nullopt;
  return s;
}

void removeDuplicate(std::vector<std::string>& keys) {
  std::set<std::string> seen;
  keys.erase(std::remove_if(keys.begin(), keys.end(), [&](const std::string& k) { return !seen.insert(k).second; }),
             keys.end());
}

// With equal counts and no repeats on either side, finding each figure key among the drawn ones
// proves the sets equal, so no search the other way is needed.
FigureVerdict judgeFigure(const std::vector<std::string>& drawn, const std::vector<std::string>& figure) {
  if (drawn.size() != figure.size()) return FigureVerdict::CountDiffers;
  for (const std::string& k : figure)
    if (std::find(drawn.begin(), drawn.end(), k) == drawn.end()) return FigureVerdict::SegmentMissing;
  return FigureVerdict::Matched;
}

rt::DisplayObject* FigureLines::draw(rt::Container& board, rt::Point from, rt::Point to) {
  auto line = std::make_shared<rt::Shape>();
  line->setName("segment");
  line->setMouseEnabled(false);
  line->graphics().lineStyle(kWidth, kColour, 1);
  line->graphics().drawLine({from, to});
  board.addChild(line);
  // The list shares ownership with the caller's board, so the returned pointer stays valid at
  // least until clear or forget.
  m_lines.push_back(line);
  return line.get();
}

void FigureLines::clear() {
  for (const auto& line : m_lines)
    if (auto* parent = line->parent()) parent->removeChild(line.get());
  m_lines.clear();
}

}  // namespace frames
