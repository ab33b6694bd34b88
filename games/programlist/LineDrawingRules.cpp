/*
 * Judges a drawing program by sets of segments kept as bits. start() writes the level's figure
 * into the second half of the state's `extra`, step() sets a bit in the first half for a segment
 * walked, and won() and hopeless() compare the halves word by word. start() and step() number
 * segments through segmentBit(), which drawn() has to undo exactly. levelProblem() needs no state:
 * it checks a level's figure and given program as texts.
 */
#include "games/programlist/LineDrawingRules.h"

#include <cstdint>
#include <cstdlib>
#include <set>

#include "frames/common/LineFigure.h"
#include "frames/programlist/BlockStrip.h"

namespace games {
namespace {

using frames::Cell;

// The ways from a segment's first end to its other end, by bit.
constexpr int kWays[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};

// The order matters: label i gets code kRightUp + i, so "leftUp" at index 2 becomes 12, which
// delta() moves up and left.
const char* const kDiagonalLabels[] = {"rightUp", "rightDown", "leftUp", "leftDown"};

// Row first, then column. segmentBit() sorts a segment's ends by this, so both walking directions
// share one bit.
bool before(Cell a, Cell b) { return a.row < b.row || (a.row == b.row && a.col < b.col); }

// `extra` holds signed ints; the unsigned view keeps masks and complements plain when bit 31 is in
// use.
std::uint32_t word(const frames::ProgramState& s, int i) {
  return static_cast<std::uint32_t>(s.extra[static_cast<size_t>(i)]);
}

}  // namespace

LineDrawingRules::LineDrawingRules(bool diagonals) : ProgramRules(kRows, kCols, {}), m_diagonals(diagonals) {
  m_frames.blocking.clear();  // no dot stops a step
  if (m_diagonals)
    for (int i = 0; i < 4; ++i) m_names.add(kRightUp + i, kDiagonalLabels[i]);
}

frames::ProgramLevelRules LineDrawingRules::levelForm(bool diagonals) {
  frames::ProgramLevelRules form;
  form.rows = kRows;
  form.cols = kCols;
  if (diagonals) form.extraLabels.assign(std::begin(kDiagonalLabels), std::end(kDiagonalLabels));
  return form;
}

std::vector<std::string> LineDrawingRules::figureOf(const frames::ProgramLevel& level) {
  std::vector<std::string> out;
  for (const auto& [name, text] : level.elements)
    if (name == "line") out.push_back(text);
  return out;
}

std::string LineDrawingRules::levelProblem(const frames::ProgramLevel& level) const {
  const std::vector<std::string> figure = figureOf(level);
  if (figure.empty()) return "the figure has no line";
  std::set<std::string> seen;
  for (const std::string& key : figure) {
    const auto s = frames::parseSegmentKey(key, m_diagonals);
    if (!s || segmentBit(s->a, s->b) < 0)
      return "line \"" + key + "\" is no segment between neighbouring dots of the board, smaller end first";
    if (!seen.insert(key).second) return "line \"" + key + "\" stands twice";
  }
  size_t from = 0;
  // A trailing '_' moves `from` to the text's end, where substr() still gives an empty token;
  // empty tokens are passed over.
  while (from <= level.ip.size() && !level.ip.empty()) {
    const size_t at = level.ip.find('_', from);
    const std::string token = level.ip.substr(from, at == std::string::npos ? std::string::npos : at - from);
    if (!token.empty()) {
      const auto code = m_names.code(token);
      const bool used = code && *code != frames::kAction && *code != frames::kEmpty &&
                        (*code <= frames::kCall || (m_diagonals && *code >= kRightUp && *code <= kLeftDown));
      if (!used) return "the given program holds \"" + token + "\", a block this game has no use for";
    }
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return "";
}

std::pair<int, int> LineDrawingRules::delta(int code) const {
  switch (code) {
    case frames::kUp: return {-1, 0};
    case frames::kRight: return {0, 1};
    case frames::kDown: return {1, 0};
    case frames::kLeft: return {0, -1};
    default: break;
  }
  if (!m_diagonals) return {0, 0};
  switch (code) {
    case kRightUp: return {-1, 1};
    case kRightDown: return {1, 1};
    case kLeftUp: return {-1, -1};
    case kLeftDown: return {1, -1};
    default: return {0, 0};
  }
}

// With 7 columns, (2,1) to (1,2) is turned to start at (1,2), goes down-left (way 3) and gets (1 *
// 7 + 2) * 4 + 3 = 39. Ends off the board, ends that are not neighbours, and diagonals while they
// are off give -1.
int LineDrawingRules::segmentBit(Cell a, Cell b) const {
  if (before(b, a)) std::swap(a, b);
  const auto inside = [&](Cell c) { return c.row >= 0 && c.row < m_rows && c.col >= 0 && c.col < m_cols; };
  if (!inside(a) || !inside(b)) return -1;
  for (int way = 0; way < 4; ++way)
    if (b.row - a.row == kWays[way][0] && b.col - a.col == kWays[way][1]) {
      if (way >= 2 && !m_diagonals) return -1;
      return (a.row * m_cols + a.col) * 4 + way;
    }
  return -1;
}

// Bit 39 goes back to cell 9 and way 3, that is (1,2) to (2,1). Keys come in bit order, not in the
// order walked.
std::vector<std::string> LineDrawingRules::drawn(const frames::ProgramState& state) const {
  std::vector<std::string> keys;
  if (state.extra.size() < 2 * kWords) return keys;
  for (int bit = 0; bit < kWords * 32; ++bit)
    if (word(state, bit / 32) & (1u << (bit % 32))) {
      const int cell = bit / 4, way = bit % 4;
      const Cell a{cell / m_cols, cell % m_cols};
      keys.push_back(frames::segmentKey(a, {a.row + kWays[way][0], a.col + kWays[way][1]}));
    }
  return keys;
}

// Bit 39 of the figure lands in extra[4 + 1] as bit 7. A line that gives no segment of the board
// sets no bit.
frames::ProgramState LineDrawingRules::start(const frames::ProgramLevel& level) const {
  frames::ProgramState s = ProgramRules::start(level);
  s.extra.assign(2 * kWords, 0);
  for (const std::string& key : figureOf(level))
    if (const auto seg = frames::parseSegmentKey(key, m_diagonals))
      if (const int bit = segmentBit(seg->a, seg->b); bit >= 0)
        s.extra[static_cast<size_t>(kWords + bit / 32)] =
            static_cast<int>(word(s, kWords + bit / 32) | (1u << (bit % 32)));
  return s;
}

frames::BlockOutcome LineDrawingRules::step(frames::ProgramState& state, const frames::ProgramLevel& level,
                                            int code) const {
  const auto [dRow, dCol] = delta(code);
  if (dRow == 0 && dCol == 0) return ProgramRules::step(state, level, code);
  frames::BlockOutcome o;
  o.from = o.to = state.at;
  const Cell target{state.at.row + dRow, state.at.col + dCol};
  const int bit = segmentBit(state.at, target);
  // A blocked step returns before the position or the bits change.
  if (bit < 0 || state.extra.size() < 2 * kWords) {
    o.kind = frames::BlockOutcome::Kind::Blocked;
    return o;
  }
  // Walking a segment again sets the same bit and still counts as a move.
  state.extra[static_cast<size_t>(bit / 32)] = static_cast<int>(word(state, bit / 32) | (1u << (bit % 32)));
  o.kind = frames::BlockOutcome::Kind::Moved;
  o.to = state.at = target;
  return o;
}

bool LineDrawingRules::won(const frames::ProgramState& state, const frames::ProgramLevel& level) const {
  // Drawn bits other than the figure's cannot match: the solver asks this
  // after every block, so the texts are compared only when they can.
  if (state.extra.size() >= 2 * kWords)
    for (int i = 0; i < kWords; ++i)
      if (word(state, i) != word(state, kWords + i)) return false;
  // Equal words do not settle it: a figure line that start() left out shows only in the texts.
  return frames::judgeFigure(drawn(state), figureOf(level)) == frames::FigureVerdict::Matched;
}

// step() never clears a drawn bit, so one outside the figure decides the run: drawn 1010 against
// figure 0110 leaves 1000. Figure segments still missing do not count.
bool LineDrawingRules::hopeless(const frames::ProgramState& state, const frames::ProgramLevel&) const {
  if (state.extra.size() < 2 * kWords) return false;
  for (int i = 0; i < kWords; ++i)
    if (word(state, i) & ~word(state, kWords + i)) return true;
  return false;
}

}  // namespace games
