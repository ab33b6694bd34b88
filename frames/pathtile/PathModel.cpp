/*
 * Turns a level document into checked PathLevel records, keeps the pieces laid on one level's path
 * and walks the character over them. Piece names such as "T_left_back" link the stages: the reader
 * checks them, PathBoard stores and compares them, and StraightRun parses them again to find its
 * way. A PathBoard holds a pointer to its level and a StraightRun a reference to its board, so the
 * level must outlive the board and the board must outlive the run. levelProblems uses the whole
 * chain, laying the answer and simulating it to see that it wins.
 */
#include "frames/pathtile/PathModel.h"

#include <algorithm>
#include <sstream>

#include "platform/Log.h"

namespace frames::pathtile {
namespace {

// Gives at least one part, so callers may index the first one unchecked: an empty text yields one
// empty string, and "a,,b" yields "a", "" and "b".
std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char ch : s) {
    if (ch == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  out.push_back(cur);
  return out;
}

std::string trim(std::string s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// A single digit row or column.
std::optional<int> digit(const std::string& s) {
  const std::string t = trim(s);
  if (t.size() != 1 || t[0] < '0' || t[0] > '9') return std::nullopt;
  return t[0] - '0';
}

// Both parts must be single digits, so "2, 3" is read and "12,3" is not. cellName relies on this,
// as it joins the two digits without a separator.
std::optional<Cell> parseCellText(const std::string& r, const std::string& c) {
  auto row = digit(r), col = digit(c);
  if (!row || !col) return std::nullopt;
  return Cell{*row, *col};
}

bool onBoard(Cell c, int rows, int cols) { return c.row >= 0 && c.col >= 0 && c.row < rows && c.col < cols; }

std::string show(Cell c) { return std::to_string(c.row) + "," + std::to_string(c.col); }

}  // namespace

std::optional<Dir> dirOf(std::string_view w) {
  if (w == "left") return Dir::Left;
  if (w == "right") return Dir::Right;
  if (w == "forward") return Dir::Forward;
  if (w == "back") return Dir::Back;
  return std::nullopt;
}

const char* wordOf(Dir d) {
  switch (d) {
    case Dir::Left: return "left";
    case Dir::Right: return "right";
    case Dir::Forward: return "forward";
    case Dir::Back: return "back";
  }
  return "right";
}

Dir opposite(Dir d) {
  switch (d) {
    case Dir::Left: return Dir::Right;
    case Dir::Right: return Dir::Left;
    case Dir::Forward: return Dir::Back;
    case Dir::Back: return Dir::Forward;
  }
  return d;
}

// No bounds check: a step left from column 0 gives column -1, so callers test the result before
// using it as a board cell.
Cell Cell::step(Dir d) const {
  switch (d) {
    case Dir::Left: return {row, col - 1};
    case Dir::Right: return {row, col + 1};
    case Dir::Forward: return {row - 1, col};
    case Dir::Back: return {row + 1, col};
  }
  return *this;
}

std::string cellName(Cell c) { return "grid" + std::to_string(c.row) + std::to_string(c.col); }
std::string markName(Cell c) { return "gcopy" + std::to_string(c.row) + std::to_string(c.col); }

// The set only has to be non-empty; the direction words decide the shape. Four straight names and
// eight quarter turns pass, while "T_left_left" and "T_left_right" are refused.
std::optional<Piece> parsePiece(std::string_view name) {
  const auto parts = split(name, '_');
  if (parts.size() < 2 || parts.size() > 3 || parts[0].empty()) return std::nullopt;
  Piece p;
  p.set = parts[0];
  auto a = dirOf(parts[1]);
  if (!a) return std::nullopt;
  p.entry = p.exit = *a;
  if (parts.size() == 3) {
    auto b = dirOf(parts[2]);
    // A bend turns a quarter: never straight on, never back.
    if (!b || *b == *a || *b == opposite(*a)) return std::nullopt;
    p.exit = *b;
    p.corner = true;
  }
  return p;
}

std::string pieceName(const Piece& p) {
  std::string s = p.set + "_" + wordOf(p.entry);
  if (p.corner) s += std::string("_") + wordOf(p.exit);
  return s;
}

// `out` must not be the opposite of `in`: the name built for such a pair is one that parsePiece
// refuses.
std::string pieceFor(const std::string& set, Dir in, Dir out) {
  Piece p{set, in, out, in != out};
  return pieceName(p);
}

// Walking a piece backwards swaps its two ends and turns each direction round. "T_right_forward"
// walked the other way is entered moving back and left moving left, so it matches "T_back_left"; a
// straight "T_left" matches "T_right".
bool inverseCondn(std::string_view dropped, std::string_view expected) {
  if (dropped == expected) return false;
  const auto d = split(dropped, '_'), e = split(expected, '_');
  if (d.size() != e.size() || d.size() < 2) return false;
  auto opp = [](const std::string& w) -> std::string {
    auto dir = dirOf(w);
    return dir ? wordOf(opposite(*dir)) : std::string("\x01");  // no opposite matches nothing
  };
  if (d.size() == 3) return e[1] == opp(d[2]) && e[2] == opp(d[1]);
  return e[1] == opp(d[1]);
}

// PathBoard stores this result as the cell's label, so a reversed piece in set "T" later passes
// the plain string comparison in `right`.
std::string shownLabel(const std::string& dropped, const std::string& expected, const std::string& set) {
  if (set == "T" && inverseCondn(dropped, expected)) return expected;
  return dropped;
}

std::vector<PathLevel> readPathLevels(const pugi::xml_document& doc, int boardRows, int boardCols, int trayClips,
                                      const std::string& fileName, bool decoys) {
  std::vector<PathLevel> out;
  const pugi::xml_node root = doc.document_element();
  int number = 0;
  for (pugi::xml_node lv : root.children("levels")) {
    ++number;
    PathLevel L;
    // Keeps only the first problem. The later checks still run, so the ones that depend on earlier
    // results test L.valid first.
    auto bad = [&](const std::string& why) {
      if (L.valid) {
        L.valid = false;
        L.problem = why;
      }
    };
    for (pugi::xml_node ch : lv.children())
      if (ch.type() == pugi::node_element) L.texts.push_back(trim(ch.text().get()));
    if (L.texts.size() < 2) bad("it has no start and goal cell");
    if (L.valid) {
      // For "2,0_right" the part before "_" gives row 2, column 0, and the part after it gives the
      // facing.
      const auto s = split(L.texts[0], '_');
      const auto rc = split(s[0], ',');
      std::optional<Cell> st = rc.size() == 2 ? parseCellText(rc[0], rc[1]) : std::nullopt;
      std::optional<Dir> f = s.size() == 2 ? dirOf(trim(s[1])) : std::nullopt;
      if (!st || !f) bad("its start \"" + L.texts[0] + "\" is not row,column_facing");
      else {
        L.start = *st;
        L.facing = *f;
      }
      // Whatever follows a "_" (the way into the goal, in some files) is not read.
      const auto g = split(L.texts[1].substr(0, L.texts[1].find('_')), ',');
      std::optional<Cell> gc = g.size() == 2 ? parseCellText(g[0], g[1]) : std::nullopt;
      if (!gc) bad("its goal \"" + L.texts[1] + "\" is not row,column");
      else L.goal = *gc;
    }
    int answers = 0;
    for (size_t i = 2; i < L.texts.size(); ++i) {
      const std::string& t = L.texts[i];
      const auto parts = split(t, ',');
      // The kind is found by searching the whole text, with "answer" tested first. The first comma
      // part is that kind word, so the values start at index 1: "holes,2,3" is the cell in row 2,
      // column 3.
      if (t.find("answer") != std::string::npos) {
        ++answers;
        for (size_t k = 1; k < parts.size(); ++k) L.answer.push_back(trim(parts[k]));
      } else if (t.find("holes") != std::string::npos || t.find("mud") != std::string::npos) {
        std::optional<Cell> c = parts.size() == 3 ? parseCellText(parts[1], parts[2]) : std::nullopt;
        if (!c) bad("its path cell \"" + t + "\" is not kind,row,column");
        else L.cells.push_back(*c);
      }
    }
    if (answers != 1) bad("it has " + std::to_string(answers) + " answer lists, not one");
    if (L.cells.empty()) bad("it has no blank path cell");
    // With 3 cells and 5 names, the first 3 stay as the answer and the last 2 become decoys. When
    // decoys are not allowed the surplus stays in the answer and fails the size check below.
    if (decoys && L.answer.size() > L.cells.size()) {
      L.decoys.assign(L.answer.begin() + static_cast<std::ptrdiff_t>(L.cells.size()), L.answer.end());
      L.answer.resize(L.cells.size());
    }
    if (L.answer.size() != L.cells.size())
      bad("its answer has " + std::to_string(L.answer.size()) + " pieces for " + std::to_string(L.cells.size()) +
          " path cells");
    const size_t trayed = L.answer.size() + L.decoys.size();
    if (static_cast<int>(trayed) > trayClips)
      bad("its " + std::to_string(trayed) + " pieces do not fit the tray's " + std::to_string(trayClips));
    for (const auto* list : {&L.answer, &L.decoys})
      for (const std::string& a : *list)
        if (!parsePiece(a)) bad("\"" + a + "\" is no path piece");
    // A level still valid here has at least one cell, as many answer pieces as cells, and only
    // names that parse, which is what makes front() and the dereference below legal.
    if (L.valid) {
      L.set = parsePiece(L.answer.front())->set;
      // Seeding the list with start and goal means a path cell lying on either of them is reported
      // as listed twice.
      std::vector<Cell> seen{L.start, L.goal};
      if (L.start == L.goal) bad("its start is its goal");
      for (const Cell& c : L.cells) {
        if (std::find(seen.begin(), seen.end(), c) != seen.end()) bad("cell " + show(c) + " is listed twice");
        seen.push_back(c);
      }
      for (const Cell& c : seen)
        if (!onBoard(c, boardRows, boardCols)) bad("cell " + show(c) + " is off the board");
    }
    if (!L.valid) rt::log(fileName + ": level " + std::to_string(number) + " cannot be played and stays locked: " + L.problem);
    out.push_back(std::move(L));
  }
  return out;
}

// Gives each clip its own point, or 0 for a clip outside 1..n. For n = 5 clips 1 to 5 take points
// 3, 5, 1, 4, 2: the middle first, then the right and left ends working inwards. For n = 4 they
// take 1, 4, 3, 2: odd clips climb through the odd points while even clips descend through the
// even ones.
int trayPoint(int clip, int n) {
  if (clip < 1 || clip > n) return 0;
  if (n % 2 == 1) {
    if (clip == 1) return (n + 1) / 2;
    const int m = (clip - 2) / 2;
    return clip % 2 == 0 ? n - m : m + 1;
  }
  const int m = (clip - 1) / 2;
  return clip % 2 == 1 ? 2 * m + 1 : n - 2 * m;
}

// ---- The laid pieces ----------------------------------------------------------

int PathBoard::positionOf(Cell c) const {
  const auto& cells = m_level->cells;
  const auto it = std::find(cells.begin(), cells.end(), c);
  return it == cells.end() ? -1 : static_cast<int>(it - cells.begin());
}

int PathBoard::marked() const {
  for (int i = 0; i < size(); ++i)
    if (!m_slots[i] && !m_removing[i]) return i;
  return -1;
}

bool PathBoard::full() const {
  for (int i = 0; i < size(); ++i)
    if (!m_slots[i] || m_removing[i]) return false;
  return true;
}

// `pos` must be a real path position, since at() throws on -1. A blank cell is not right, and
// neither is it listed by `wrong`.
bool PathBoard::right(int pos) const {
  return m_slots.at(pos) && pos < static_cast<int>(m_level->answer.size()) && m_slots[pos]->label == m_level->answer[pos];
}

std::vector<int> PathBoard::wrong() const {
  std::vector<int> out;
  for (int i = 0; i < size(); ++i)
    if (m_slots[i] && !right(i)) out.push_back(i);
  return out;
}

// Overwrites whatever the cell held, including the number of the tray clip it came from.
std::string PathBoard::place(int pos, const std::string& trayLabel, int trayClip) {
  const std::string shown = shownLabel(trayLabel, m_level->answer.at(pos), m_level->set);
  m_slots.at(pos) = Placed{shown, trayClip};
  return shown;
}

// `from` must hold a piece. It is copied out before the cell is emptied, so moving a piece onto
// its own cell keeps it. The reverse rule is applied to the label shown so far, not to the one the
// tray clip had.
std::string PathBoard::move(int from, int to, bool reverse) {
  Placed p = *m_slots.at(from);
  m_slots[from].reset();
  if (reverse) p.label = shownLabel(p.label, m_level->answer.at(to), m_level->set);
  m_slots.at(to) = p;
  return p.label;
}

// The flag has to go along with the piece: while it is set, `marked` skips the cell and `full`
// stays false even after a new piece is laid there.
int PathBoard::finishRemoval(int pos) {
  m_removing.at(pos) = false;
  return takeBack(pos);
}

int PathBoard::takeBack(int pos) {
  const int clip = m_slots.at(pos) ? m_slots[pos]->trayClip : 0;
  m_slots[pos].reset();
  return clip;
}

void PathBoard::clear() {
  for (auto& s : m_slots) s.reset();
  std::fill(m_removing.begin(), m_removing.end(), false);
}

// ---- The run ------------------------------------------------------------------

StraightRun::StraightRun(const PathBoard& board, RunRules rules)
    : m_board(board), m_rules(rules), m_cell(board.level().start), m_movement(board.level().facing) {}

bool StraightRun::exists(Cell c) const { return onBoard(c, m_rules.boardRows, m_rules.boardCols); }

std::string StraightRun::pieceOn(Cell c) const {
  const int pos = m_board.positionOf(c);
  if (pos < 0 || !m_board.at(pos)) return {};
  return m_board.at(pos)->label;
}

// A blank path cell ahead is returned just like the goal; `next` tells them apart by comparing
// with the level's goal.
std::optional<Cell> StraightRun::goalTest(Dir d) const {
  const Cell ahead = m_cell.step(d);
  if (!exists(ahead)) return m_cell;
  if (pieceOn(ahead).empty()) return ahead;
  return std::nullopt;
}

// The extra limits bind only when they are tighter than the board. With the default 5 by 5 board
// and limits of 6, legs down may reach row 4 and legs right column 4, the last ones anyway.
bool StraightRun::inScan(Cell c, Dir d) const {
  if (!exists(c)) return false;
  if (d == Dir::Right && c.col > m_rules.col - 1) return false;
  if (d == Dir::Back && c.row > m_rules.row - 2) return false;
  return true;
}

// Corners do not stop a leg by themselves: a right piece is run over as long as another piece lies
// straight beyond it. The leg ends on a wrong piece, before a cell without a piece, or at the
// limit.
Outcome StraightRun::scan(Dir d) {
  Outcome o;
  o.kind = Outcome::Kind::Leg;
  o.from = m_cell;
  o.dir = d;
  Cell stop = m_cell;
  auto within = [&](Cell c) { return inScan(c, d); };
  Cell x = m_cell.step(d);
  while (within(x)) {
    ++o.cells;
    // Unlike o.cells this is not reset between legs. While the run follows the path, the count
    // less one is the path position of the cell reached.
    ++m_scaleCount;
    stop = x;
    const std::string label = pieceOn(x);
    const int pos = m_board.positionOf(x);
    // A wrong piece is still stepped onto; the following `next` judges whether it can be entered
    // from this side.
    if (!label.empty() && !m_board.right(pos)) break;
    const Cell y = x.step(d);
    if (label.empty() || !within(y) || pieceOn(y).empty()) break;
    x = y;
  }
  o.to = stop;
  const std::string end = pieceOn(stop);
  const auto& answer = m_board.level().answer;
  const int k = m_scaleCount - 1;
  // The facing follows only a leg that ends on the piece expected at its
  // place on the path (a run that ran past a corner has no such place).
  if (!end.empty() && k >= 0 && k < static_cast<int>(answer.size()) && answer[k] == end) {
    const auto p = parsePiece(end);
    // Either end pointing left mirrors: "T_left_back" gives true, "T_right_back" false. Without a
    // match above, the value stays unset.
    o.mirrored = p && (p->entry == Dir::Left || p->exit == Dir::Left);
  }
  m_movement = d;
  m_cell = stop;
  return o;
}

// Example: start 2,0 facing right, "T_right" on 2,1, "T_right_back" on 2,2, goal 3,2. The first
// call gives a leg of two cells to 2,2. The second finds the corner entered moving right, turns to
// back, sees no piece on 3,2 and returns Goal.
Outcome StraightRun::next() {
  Outcome fail;
  fail.kind = Outcome::Kind::Fail;
  fail.from = fail.to = m_cell;
  fail.dir = m_movement;
  if (m_ended) return fail;
  Dir d = m_movement;
  if (m_first) {
    m_first = false;
    d = m_board.level().facing;  // the start cell stands for a straight piece in the start facing
  } else {
    const auto p = parsePiece(pieceOn(m_cell));
    if (!p || p->entry != m_movement) {
      m_ended = true;
      return fail;
    }
    d = p->exit;
  }
  // The character does not step onto the found cell: m_cell stays where the last leg ended and
  // only the movement turns.
  if (auto found = goalTest(d)) {
    m_ended = true;
    Outcome end;
    end.kind = *found == m_board.level().goal ? Outcome::Kind::Goal : Outcome::Kind::Fail;
    end.from = m_cell;
    end.to = *found;
    end.dir = d;
    m_movement = d;
    return end;
  }
  return scan(d);
}

// The limit can cut a run short, so the last outcome need not be a Goal or Fail and callers check
// its kind.
std::vector<Outcome> simulate(StraightRun& run, int limit) {
  std::vector<Outcome> out;
  while (!run.ended() && static_cast<int>(out.size()) < limit) out.push_back(run.next());
  return out;
}

// Needs a valid level, because the answer is indexed by cell and each piece is dereferenced
// without a check.
Dir pathProblems(const PathLevel& L, int minPieces, int maxPieces, std::vector<std::string>& out) {
  const int n = static_cast<int>(L.cells.size());
  if (n < minPieces || n > maxPieces)
    out.push_back(std::to_string(n) + " pieces, not " + std::to_string(minPieces) + " to " + std::to_string(maxPieces));
  Cell at = L.start;
  Dir in = L.facing;
  for (int k = 0; k < n; ++k) {
    const Piece p = *parsePiece(L.answer[k]);
    if (p.set != L.set) out.push_back("piece " + std::to_string(k + 1) + " is of another set");
    if (L.cells[k] != at.step(in)) out.push_back("path cell " + std::to_string(k + 1) + " does not follow the one before");
    if (p.entry != in) out.push_back("piece " + std::to_string(k + 1) + " is not entered moving " + wordOf(in));
    if (p.corner) {
      const Cell beyond = L.cells[k].step(p.entry);
      if (std::find(L.cells.begin(), L.cells.end(), beyond) != L.cells.end())
        out.push_back("the corner at " + show(L.cells[k]) + " has a piece straight beyond it, which the run passes");
    }
    // Goes on from the cell and exit the file gives, even after a mismatch, so each piece is
    // judged against its actual predecessor.
    at = L.cells[k];
    in = p.exit;
  }
  return in;
}

std::vector<std::string> levelProblems(const PathLevel& L, RunRules rules, int minPieces, int maxPieces) {
  std::vector<std::string> out;
  // Returns early because pathProblems and the board below rely on the reader's checks.
  if (!L.valid) return {L.problem};
  const int n = static_cast<int>(L.cells.size());
  const Dir in = pathProblems(L, minPieces, maxPieces, out);
  const Cell at = n > 0 ? L.cells.back() : L.start;
  if (n > 0 && L.goal != at.step(in)) out.push_back("the last piece does not point at the goal");
  PathBoard board(L);
  for (int k = 0; k < n; ++k) board.place(k, L.answer[k], k + 1);
  StraightRun run(board, rules);
  const auto legs = simulate(run);
  if (legs.empty() || legs.back().kind != Outcome::Kind::Goal) {
    out.push_back("the answer does not reach the goal");
  } else if (n > 0 && (legs.back().from != L.cells.back() || legs.back().dir != in)) {
    out.push_back("the goal is not reached from the last piece's side");
  }
  return out;
}

}  // namespace frames::pathtile
