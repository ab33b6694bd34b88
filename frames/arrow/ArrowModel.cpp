/*
 * Reads the level file into checked levels, keeps the state of a board and works out where the
 * mover goes, all without touching the screen. A level builds an ArrowBoard, arrows are dropped on
 * it, and an ArrowRun then moves over that board one straight leg at a time. Each call of next()
 * after a leg takes that leg as arrived, so a caller animates it first and asks again afterwards.
 * The run uses up the arrows it meets, which is why simulate takes its board by value. wins and
 * solve play levels by these same rules.
 */
#include "frames/arrow/ArrowModel.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "platform/Log.h"

namespace frames::arrow {
namespace {

// Both tables follow the direction codes less one, so their order must match each other and the
// enum.
constexpr std::array<const char*, 4> kWords{"left", "forward", "right", "back"};
constexpr std::array<Dir, 4> kDirs{Dir::Left, Dir::Forward, Dir::Right, Dir::Back};

std::string_view stripped(std::string_view s) {
  while (!s.empty() && std::string_view(" \t\r\n").find(s.front()) != std::string_view::npos) s.remove_prefix(1);
  while (!s.empty() && std::string_view(" \t\r\n").find(s.back()) != std::string_view::npos) s.remove_suffix(1);
  return s;
}

// Gives at least one piece, even for empty text, so callers may read the first unchecked. "a,,b"
// gives three, the middle one empty. The pieces are views and last no longer than the text they
// came from.
std::vector<std::string_view> pieces(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  for (size_t at = 0;;) {
    const size_t next = s.find(sep, at);
    out.push_back(stripped(s.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at)));
    if (next == std::string_view::npos) return out;
    at = next + 1;
  }
}

std::optional<int> digitOf(std::string_view s) {
  if (s.size() != 1 || s[0] < '0' || s[0] > '9') return std::nullopt;
  return s[0] - '0';
}

// "r,c" with one digit each.
std::optional<Cell> cellOfText(std::string_view s) {
  // Spaces around the digits are dropped, so "3, 4" is row 3, column 4, while "3,12" is refused.
  const auto rc = pieces(s, ',');
  if (rc.size() != 2) return std::nullopt;
  const auto r = digitOf(rc[0]), c = digitOf(rc[1]);
  if (!r || !c) return std::nullopt;
  return Cell{*r, *c};
}

std::string show(Cell c) { return std::to_string(c.row) + "," + std::to_string(c.col); }

}  // namespace

// Compares exactly, so "Left" with a capital is no direction.
std::optional<Dir> dirOf(std::string_view word) {
  for (size_t i = 0; i < kWords.size(); ++i)
    if (word == kWords[i]) return kDirs[i];
  return std::nullopt;
}

const char* wordOf(Dir d) { return kWords[static_cast<size_t>(codeOf(d) - 1)]; }
int codeOf(Dir d) { return static_cast<int>(d); }
std::optional<Dir> dirOfCode(int code) {
  if (code < 1 || code > 4) return std::nullopt;
  return kDirs[static_cast<size_t>(code - 1)];
}

// Rows grow downwards, so Forward from (3,2) is (2,2). The result may lie off the board, and
// callers check that.
Cell Cell::step(Dir d) const {
  switch (d) {
    case Dir::Left: return {row, col - 1};
    case Dir::Right: return {row, col + 1};
    case Dir::Forward: return {row - 1, col};
    case Dir::Back: return {row + 1, col};
  }
  return *this;
}

// Row and column stand side by side with no separator, as in grid34 for (3,4). cellOfName reads
// one digit for each, so both must stay below 10 for a name to read back.
std::string cellName(Cell c) { return "grid" + std::to_string(c.row) + std::to_string(c.col); }

std::optional<Cell> cellOfName(std::string_view name) {
  if (name.size() != 6 || name.substr(0, 4) != "grid") return std::nullopt;
  const auto r = digitOf(name.substr(4, 1)), c = digitOf(name.substr(5, 1));
  if (!r || !c) return std::nullopt;
  return Cell{*r, *c};
}

// Gives one entry for each `levels` element, valid or not, so that positions in the list match the
// file. Whatever makes a level unplayable is noted in it and logged.
std::vector<ArrowLevel> readArrowLevels(const pugi::xml_document& doc, const ArrowRules& rules,
                                        const std::string& fileName) {
  std::vector<ArrowLevel> out;
  int number = 0;
  auto onBoard = [&](Cell c) { return c.row >= 0 && c.col >= 0 && c.row < rules.boardRows && c.col < rules.boardCols; };
  for (pugi::xml_node lv : doc.document_element().children("levels")) {
    ++number;
    ArrowLevel L;
    auto bad = [&](const std::string& why) {
      // Keeps the first problem, since later ones often follow from it.
      if (L.valid) L.valid = false, L.problem = why;
    };
    for (pugi::xml_node ch : lv.children())
      if (ch.type() == pugi::node_element) L.texts.emplace_back(stripped(ch.text().get()));
    if (L.texts.size() < 2) bad("it has no start and end cell");
    if (L.valid) {
      // "3,4_right" splits into "3,4" and "right": start on row 3, column 4, facing right. Without
      // the facing the start is refused.
      const auto s = pieces(L.texts[0], '_');
      const auto st = cellOfText(s[0]);
      const auto f = s.size() == 2 ? dirOf(s[1]) : std::nullopt;
      if (!st || !f || !onBoard(*st)) bad("its start \"" + L.texts[0] + "\" is not row,column_facing on the board");
      else L.start = *st, L.facing = *f;
      const auto e = pieces(L.texts[1], '_');
      const auto en = cellOfText(e[0]);
      if (!en || !onBoard(*en)) bad("its end \"" + L.texts[1] + "\" is not a row,column on the board");
      else L.end = *en;
      // An unknown word leaves the facing empty, which matters just where the rules want a
      // directional goal.
      if (e.size() == 2) L.goalFacing = dirOf(e[1]);
      if (rules.directionalGoal && !L.goalFacing) bad("its goal \"" + L.texts[1] + "\" has no facing");
      if (L.valid && L.start == L.end) bad("its start is its end");
    }
    for (size_t i = 2; i < L.texts.size() && L.valid; ++i) {
      const auto parts = pieces(L.texts[i], ',');
      // A hurdle such as "mud,2,5" is joined again without its first word, so cellOfText can check
      // it like any other cell.
      const auto c = parts.size() == 3 ? cellOfText(std::string(parts[1]) + "," + std::string(parts[2])) : std::nullopt;
      if (parts[0] != "mud" || !c || !onBoard(*c)) bad("its hurdle \"" + L.texts[i] + "\" is not mud,row,column");
      else if (*c == L.start || *c == L.end) bad("its hurdle on " + show(*c) + " lies on the start or end cell");
      else L.hurdles.push_back(*c);
    }
    if (!L.valid) rt::log(fileName + ": level " + std::to_string(number) + " cannot be played and stays locked: " + L.problem);
    out.push_back(std::move(L));
  }
  return out;
}

// m_arrow takes its length from m_state, so both have one entry per cell. A board made from an
// invalid level stays empty.
ArrowBoard::ArrowBoard(const ArrowLevel& level, const ArrowRules& rules)
    : m_rules(rules),
      m_mover(level.start),
      m_state(static_cast<size_t>(rules.boardRows * rules.boardCols), CellState::Empty),
      m_arrow(m_state.size()) {
  if (!level.valid) return;
  for (Cell h : level.hurdles) setState(h, CellState::Obstacle);
  setState(level.end, CellState::End);
}

bool ArrowBoard::exists(Cell c) const {
  return c.row >= 0 && c.col >= 0 && c.row < m_rules.boardRows && c.col < m_rules.boardCols;
}

// A cell off the board reads as Empty, so whoever needs a real cell has to ask exists() too, as
// takesArrow does.
CellState ArrowBoard::state(Cell c) const { return exists(c) ? m_state[static_cast<size_t>(index(c))] : CellState::Empty; }

std::optional<Dir> ArrowBoard::arrow(Cell c) const {
  return state(c) == CellState::Arrow ? m_arrow[static_cast<size_t>(index(c))] : std::nullopt;
}

std::vector<Cell> ArrowBoard::arrowCells() const {
  std::vector<Cell> out;
  for (int r = 0; r < m_rules.boardRows; ++r)
    for (int c = 0; c < m_rules.boardCols; ++c)
      if (state({r, c}) == CellState::Arrow) out.push_back({r, c});
  return out;
}

// A cell that already has an arrow may take another, which replaces its direction. The mover's
// cell takes none.
bool ArrowBoard::takesArrow(Cell c) const {
  const CellState s = state(c);
  return exists(c) && !(c == m_mover) && (s == CellState::Empty || s == CellState::Arrow);
}

void ArrowBoard::setState(Cell c, CellState s) {
  if (!exists(c)) return;
  m_state[static_cast<size_t>(index(c))] = s;
  // Keeps the rule that only arrow cells have a direction. Setting a cell to Arrow does not supply
  // one; drop and release write it straight after.
  if (s != CellState::Arrow) m_arrow[static_cast<size_t>(index(c))].reset();
}

// Gives each suitable cell the arrow once, even if it is listed twice, and returns those cells so
// the caller can redraw them.
std::vector<Cell> ArrowBoard::drop(const std::vector<Cell>& overlapped, Dir d) {
  std::vector<Cell> given;
  for (Cell c : overlapped) {
    if (!takesArrow(c) || std::find(given.begin(), given.end(), c) != given.end()) continue;
    setState(c, CellState::Arrow);
    m_arrow[static_cast<size_t>(index(c))] = d;
    given.push_back(c);
  }
  return given;
}

ArrowBoard::Release ArrowBoard::release(Cell from, const std::vector<Cell>& overlapped, bool overBackground) {
  const auto d = arrow(from);
  if (!d) return {};
  for (Cell c : overlapped) {
    if (c == from) continue;
    // Comes before takesArrow, which also refuses the mover's cell but would just pass on to the
    // next one. Touching the mover ends the search instead, while obstacles and the end cell are
    // skipped.
    if (c == m_mover) return {};
    if (takesArrow(c)) {
      setState(from, CellState::Empty);
      setState(c, CellState::Arrow);
      m_arrow[static_cast<size_t>(index(c))] = d;
      return {Release::Kind::Moved, c};
    }
  }
  // The arrow stays on the board for now; finishRemoval takes it off once the caller has shown it
  // going.
  if (overBackground) return {Release::Kind::Removed, from};
  return {};
}

void ArrowBoard::finishRemoval(Cell c) {
  if (state(c) == CellState::Arrow) setState(c, CellState::Empty);
}

ArrowRun::ArrowRun(ArrowBoard& board, const ArrowLevel& level)
    : m_board(board), m_level(level), m_dir(level.facing) {
  m_board.setMover(level.start);
}

// Plans one leg without changing the board: step on until the edge or the first cell that is not
// empty. Facing the edge at once gives zero cells and zero seconds, with the mover's own cell as
// the target.
Outcome ArrowRun::scan(Dir d) {
  const ArrowRules& R = m_board.rules();
  const int lastRow = std::min(R.lastRow, R.boardRows - 1), lastCol = std::min(R.lastCol, R.boardCols - 1);
  Outcome o;
  o.kind = Outcome::Kind::Leg;
  o.from = o.to = m_board.mover();
  o.dir = d;
  for (Cell c = o.from;;) {
    const Cell n = c.step(d);
    if (n.row < 0 || n.col < 0 || n.row > lastRow || n.col > lastCol) break;
    ++o.counted;
    c = o.to = n;
    o.stop = m_board.state(n);
    if (o.stop != CellState::Empty) break;
  }
  const Cell step = Cell{0, 0}.step(d);
  o.targetRow = o.to.row, o.targetCol = o.to.col;
  double perCell = R.timr;
  if (o.stop == CellState::Obstacle) {
    const double part = R.stopShort[static_cast<size_t>(codeOf(d) - 1)];
    // Steps back from the obstacle's centre by the part not travelled. Going right towards column
    // 5 with a part of 0.25, the target is 5 - 0.75 = 4.25.
    o.targetRow = o.to.row - step.row * (1.0 - part);
    o.targetCol = o.to.col - step.col * (1.0 - part);
    perCell = R.shortTimr;
  } else if (o.stop == CellState::End && R.directionalGoal) {
    // From the goal's open side the mover goes in by goalMouth; from any other it stops at the
    // centre of the cell before.
    const double into = (m_level.goalFacing && d == *m_level.goalFacing) ? R.goalMouth : 0.0;
    o.targetRow = o.to.row - step.row * (1.0 - into);
    o.targetCol = o.to.col - step.col * (1.0 - into);
    perCell = R.shortTimr;
  }
  // The last cell counts in full even when the leg stops short: four cells at 0.5 seconds each
  // take 2 seconds.
  o.seconds = o.counted * perCell;
  return o;
}

Outcome ArrowRun::next() {
  // Once the run has ended, further calls repeat the final outcome.
  if (m_ended) return m_last;
  auto finish = [&](Outcome::Kind k) {
    m_last.kind = k;
    m_ended = true;
    m_legPending = false;
    return m_last;
  };
  if (m_legPending) {
    // The leg has arrived: the cell it left is emptied (an arrow there is
    // used up) and the stop cell is the mover's.
    m_legPending = false;
    m_board.setState(m_last.from, CellState::Empty);
    m_board.setMover(m_last.to);
    m_last.from = m_last.to;
    // An obstacle or hazard ends the run on arrival. m_last still has the leg's direction and
    // cell, which the crash animation needs.
    if (m_last.stop == CellState::Hazard) return finish(Outcome::Kind::Fail);
    if (m_last.stop == CellState::Obstacle) return finish(Outcome::Kind::Crash);
  }
  const Cell here = m_board.mover();
  // The first leg follows the level's facing and needs no arrow; after that, only an arrow under
  // the mover sends it on.
  if (m_first || m_board.state(here) == CellState::Arrow) {
    const Dir d = m_first ? m_level.facing : *m_board.arrow(here);
    m_first = false;
    m_dir = d;
    m_last = scan(d);
    m_legPending = true;
    return m_last;
  }
  // The mover has come to rest. On the end cell it wins, or crashes into a goal entered from the
  // wrong side; anywhere else, such as at the board's edge, it fails.
  m_last = Outcome{};
  m_last.from = m_last.to = here;
  m_last.dir = m_dir;
  m_last.stop = m_board.state(here);
  if (m_last.stop == CellState::End) {
    const bool scored = !m_board.rules().directionalGoal || (m_level.goalFacing && m_dir == *m_level.goalFacing);
    return finish(scored ? Outcome::Kind::Win : Outcome::Kind::GoalCrash);
  }
  return finish(Outcome::Kind::Fail);
}

// The limit caps the number of outcomes, so a run cut short by it has no final win or loss at its
// end.
std::vector<Outcome> simulate(ArrowBoard board, const ArrowLevel& level, int limit) {
  std::vector<Outcome> out;
  ArrowRun run(board, level);
  while (!run.ended() && limit-- > 0) out.push_back(run.next());
  return out;
}

bool wins(const ArrowLevel& level, const ArrowRules& rules, const std::vector<Placement>& arrows) {
  if (!level.valid) return false;
  ArrowBoard board(level, rules);
  // A placement the board refuses, such as one on an obstacle or the start cell, makes the whole
  // set fail.
  for (const Placement& p : arrows)
    if (board.drop({p.cell}, p.dir).empty()) return false;
  const auto run = simulate(board, level);
  return !run.empty() && run.back().kind == Outcome::Kind::Win;
}

// Tries no arrows first, then one more each time up to maxArrows, so the answer found uses as few
// as possible.
std::optional<std::vector<Placement>> solve(const ArrowLevel& level, const ArrowRules& rules, int maxArrows) {
  if (!level.valid) return std::nullopt;
  const ArrowBoard plain(level, rules);
  const int lastRow = std::min(rules.lastRow, rules.boardRows - 1), lastCol = std::min(rules.lastCol, rules.boardCols - 1);
  // Each cell is one bit of a 64-bit number, so the board may have at most 64 cells. With 8
  // columns, (2,3) is bit 19.
  auto bit = [&](Cell c) { return 1ULL << (c.row * rules.boardCols + c.col); };
  // An arrow is used where the mover first comes over its cell, so the
  // search lays arrows only on cells the mover has not yet passed: every
  // set of arrows the mover uses is met once, in the order it uses them.
  std::vector<Placement> laid;
  std::unordered_set<std::string> dead;
  std::function<bool(Cell, Dir, unsigned long long, int)> go = [&](Cell at, Dir d, unsigned long long passed,
                                                                   int left) -> bool {
    // Arrows laid are used at once, so the cells passed say all of the
    // board that is left to decide.
    const std::string key = std::to_string(at.row * 16 + at.col) + ":" + std::to_string(codeOf(d)) + ":" +
                            std::to_string(passed) + ":" + std::to_string(left);
    if (dead.count(key)) return false;
    for (Cell c = at;;) {
      const Cell n = c.step(d);
      if (n.row < 0 || n.col < 0 || n.row > lastRow || n.col > lastCol) break;
      c = n;
      const CellState s = plain.state(c);
      if (s == CellState::End) {
        if (!rules.directionalGoal || (level.goalFacing && d == *level.goalFacing)) return true;
        break;
      }
      if (s != CellState::Empty) break;
      if (left > 0 && !(passed & bit(c)))
        for (Dir t : kDirs) {
          // An arrow in the direction already travelled would change nothing but spend one of
          // those left.
          if (t == d) continue;
          laid.push_back({c, t});
          if (go(c, t, passed | bit(c), left - 1)) return true;
          laid.pop_back();
        }
      // Marked after the arrows on this cell were tried, so the same path can't lay one here when
      // it crosses again.
      passed |= bit(c);
    }
    // The key was made before `passed` grew in the loop, so it names the position as it was
    // entered.
    dead.insert(key);
    return false;
  };
  for (int k = 0; k <= maxArrows; ++k) {
    laid.clear();
    dead.clear();
    // The start cell counts as passed because it takes no arrow. What the search finds is then
    // played through the real board and run before it is returned.
    if (go(level.start, level.facing, bit(level.start), k) && wins(level, rules, laid)) return laid;
  }
  return std::nullopt;
}

}  // namespace frames::arrow
