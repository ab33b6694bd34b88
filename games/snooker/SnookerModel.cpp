/*
 * Reads snooker levels from XML, plays coordinate pairs against a level on a millisecond clock,
 * and searches for the shortest winning list of pairs. readSnookerLevels() turns text into cells
 * and checks them on a Table, while a SnookerRun keeps its own Table, clock and list of rolling
 * balls. Each call of next() reads one pair, and runPair() adds Steps until the cue ball arrives
 * or the run is judged. settle() has to bring the table up to the current time before its cells
 * are read. play() and solve() drive the same SnookerRun, so a solution obeys the rules of play.
 */
#include "games/snooker/SnookerModel.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "platform/Log.h"

namespace games::snooker {
namespace {

// Gives at least one part: empty text yields one empty string, and a separator at the end yields
// an empty last part. Callers therefore see missing values as parts that fail to parse.
std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    const size_t at = s.find(sep, from);
    out.emplace_back(s.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return out;
    from = at + 1;
  }
}

std::optional<int> number(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  // Three characters at most keep n far inside int. A sign or a space between digits is refused
  // below.
  if (s.empty() || s.size() > 3) return std::nullopt;
  int n = 0;
  for (char ch : s) {
    if (ch < '0' || ch > '9') return std::nullopt;
    n = n * 10 + (ch - '0');
  }
  return n;
}

// One bad part refuses the whole list, and so does empty text, because split() then hands over a
// single empty part.
std::optional<std::vector<Cell>> cellsOfText(std::string_view text) {
  std::vector<Cell> out;
  for (const auto& part : split(text, '_')) {
    const auto c = cellOfText(part);
    if (!c) return std::nullopt;
    out.push_back(*c);
  }
  return out;
}

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

std::optional<Cell> cellOfText(std::string_view text) {
  const auto parts = split(text, ',');
  if (parts.size() != 2) return std::nullopt;
  const auto r = number(parts[0]), c = number(parts[1]);
  if (!r || !c) return std::nullopt;
  const Cell cell{*r, *c};
  if (!cell.onTable()) return std::nullopt;
  return cell;
}

std::string textOf(Cell c) { return std::to_string(c.row) + "," + std::to_string(c.col); }

// Row 3, column 2 becomes "B,3": the column turns into a letter and moves to the front.
std::string pairText(Cell c) { return std::string(1, static_cast<char>('A' + c.col - 1)) + "," + std::to_string(c.row); }

std::vector<SnookerLevel> readSnookerLevels(const pugi::xml_document& doc, const std::string& fileName) {
  std::vector<SnookerLevel> out;
  int index = 0;
  for (pugi::xml_node lv : doc.document_element().children()) {
    if (lv.type() != pugi::node_element) continue;
    ++index;
    SnookerLevel L;
    // Keeps and logs the first problem only; later calls for the same level return at once, so the
    // checks below can run on without guarding each other.
    auto bad = [&](const std::string& why) {
      if (!L.valid) return;
      L.valid = false;
      L.problem = why;
      rt::log(fileName + ": level " + std::to_string(index) + " cannot be played: " + why + "; it stays locked");
    };
    std::vector<std::string> texts;
    for (pugi::xml_node ch : lv.children())
      if (ch.type() == pugi::node_element) texts.emplace_back(ch.text().get());
    if (texts.size() != 4) {
      bad("it has " + std::to_string(texts.size()) + " children, not four");
      out.push_back(L);
      continue;
    }
    const auto hurdles = cellsOfText(texts[0]), pockets = cellsOfText(texts[1]), balls = cellsOfText(texts[3]);
    const auto start = cellOfText(texts[2]);
    if (!hurdles) bad("its hurdles \"" + texts[0] + "\" are not cells of the table");
    if (!pockets) bad("its pockets \"" + texts[1] + "\" are not cells of the table");
    if (!start) bad("its start \"" + texts[2] + "\" is not a cell of the table");
    if (!balls) bad("its balls \"" + texts[3] + "\" are not cells of the table");
    if (L.valid) {
      L.hurdles = *hurdles, L.pockets = *pockets, L.balls = *balls, L.start = *start;
      // Four colours: a fifth ball could never get a colour of its own.
      if (L.balls.size() > static_cast<size_t>(kMaxBalls))
        bad("it has " + std::to_string(L.balls.size()) + " balls, more than four");
      // The table is counted instead of the lists, so a ball listed twice counts once and a ball
      // under a pocket does not count.
      const Table t(L);
      if (t.at(L.start) != Kind::Empty) bad("its cue ball starts on a hurdle, ball or pocket");
      if (t.count(Kind::Ball) == 0) bad("it has no ball to pot");
      if (t.count(Kind::Pocket) == 0) bad("it has no pocket");
    }
    out.push_back(L);
  }
  return out;
}

Table::Table(const SnookerLevel& level) {
  m_cells.fill(Kind::Empty);
  for (Cell c : level.hurdles) set(c, Kind::Hurdle);
  for (Cell c : level.balls) set(c, Kind::Ball);
  for (Cell c : level.pockets) set(c, Kind::Pocket);
}

Kind Table::at(Cell c) const {
  // Rows and columns start at 1, the array at 0: row 2, column 3 is index 1 * 5 + 2 = 7. Cells off
  // the table read as Empty.
  return c.onTable() ? m_cells[static_cast<size_t>((c.row - 1) * kSize + c.col - 1)] : Kind::Empty;
}

void Table::set(Cell c, Kind k) {
  if (c.onTable()) m_cells[static_cast<size_t>((c.row - 1) * kSize + c.col - 1)] = k;
}

int Table::count(Kind k) const { return static_cast<int>(std::count(m_cells.begin(), m_cells.end(), k)); }

namespace {

// The cue ball's tween ends `part` of a cell short of its target, on the side it comes from.
void stopShort(Step& s, Cell from, double part) {
  // With the cue ball in column 1, a target in column 4 and part 0.8, the stop is column 3.2; the
  // row has sign 0 and stays as it is.
  s.stopRow = s.target.row - sign(s.target.row - from.row) * part;
  s.stopCol = s.target.col - sign(s.target.col - from.col) * part;
}

}  // namespace

SnookerRun::SnookerRun(const SnookerLevel& level) : m_table(level) {
  m_out.cue = level.start;
  m_balls = m_table.count(Kind::Ball);
}

std::vector<Step> SnookerRun::next(const Pairs& pairs) {
  const size_t before = m_out.steps.size();
  while (!m_judged && m_holeCounter <= 2 * kPairs - 1) {
    // The counter takes the odd values 1, 3, 5, 7, 9, which halve to the indexes 0 to 4. At 11 no
    // pair is left.
    const Pair& p = pairs[static_cast<size_t>(m_holeCounter / 2)];
    if (!p.filled() || p.cell() == m_out.cue) {
      m_holeCounter += 2;
      continue;
    }
    ++m_out.pairsRead;
    if (runPair(p.cell())) m_holeCounter += 2;
    break;
  }
  // Tested in the same call that ran the last pair, so the caller needs no extra call to get the
  // judgement.
  if (!m_judged && m_holeCounter > 2 * kPairs - 1) judge(End::PairsDone, m_now);
  return {m_out.steps.begin() + static_cast<std::ptrdiff_t>(before), m_out.steps.end()};
}

// Balls whose roll and pause are over by `t` arrive.
void SnookerRun::settle(int t) {
  for (auto it = m_rolling.begin(); it != m_rolling.end();) {
    if (it->settleAt > t) {
      ++it;
      continue;
    }
    // A potted ball lowers the count only now, on arrival. Any other ball becomes visible on the
    // table again, having left its old cell at contact.
    if (it->pocket) --m_balls;
    else m_table.set(it->to, Kind::Ball);
    it = m_rolling.erase(it);
  }
}

void SnookerRun::judge(End why, int t) {
  // Balls still rolling at `t` are not potted in time, so settling must come before the count is
  // copied.
  settle(t);
  m_judged = true;
  m_out.end = why;
  m_out.ballsLeft = m_balls;
  m_out.won = m_balls == 0 && m_out.cueOnTable;
}

Step& SnookerRun::add(Step::Kind k, Cell target, bool alongRow, int ms) {
  Step s;
  s.kind = k;
  s.holeCounter = m_holeCounter;
  s.startMs = m_now;
  s.seconds = ms / 1000.0;
  s.target = target;
  s.stopRow = target.row, s.stopCol = target.col;
  s.alongRow = alongRow;
  m_out.steps.push_back(s);
  // The clock moves to the end of the step, so code after add() sees the time of arrival or
  // contact. The returned reference holds until the next step is pushed.
  m_now += ms;
  return m_out.steps.back();
}

// Runs one pair; false when the run was judged on the way.
bool SnookerRun::runPair(Cell target) {
  for (;;) {
    settle(m_now);
    const Cell cue = m_out.cue;
    if (target.row != cue.row && target.col != cue.col) {
      judge(End::Diagonal, m_now);
      return false;
    }
    const bool alongRow = target.row == cue.row;
    const int dr = sign(target.row - cue.row), dc = sign(target.col - cue.col);
    Cell heading = target;
    // next() has skipped a target equal to the cue ball's cell, so one of dr and dc is nonzero and
    // the walk ends at the target. The first occupied cell on the way becomes the heading.
    for (Cell c{cue.row + dr, cue.col + dc}; !(c == target); c = {c.row + dr, c.col + dc})
      if (m_table.at(c) != Kind::Empty) {
        heading = c;
        break;
      }
    const int d = std::abs(heading.row - cue.row) + std::abs(heading.col - cue.col);
    const Kind what = m_table.at(heading);
    if (what == Kind::Hurdle) {
      // On the way: half a second; as the target: 0.1 s a cell along a row.
      const int ms = !(heading == target) ? 500 : (alongRow ? 100 * d : 500);
      stopShort(add(Step::Kind::Hurdle, heading, alongRow, ms), cue, 0.8);
      // The break lasts longer than any pushed ball takes to settle.
      judge(End::Broke, m_now + 1000);
      return false;
    }
    if (what == Kind::Pocket) {
      add(Step::Kind::IntoPocket, heading, alongRow, 500);
      m_out.cueOnTable = false;
      judge(End::Fell, m_now);
      return false;
    }
    if (what == Kind::Empty) {
      Step& s = add(Step::Kind::Free, heading, alongRow, 800);
      // Balls that arrived during the 800 ms roll must be on the table before the target is looked
      // at again.
      settle(m_now);
      if (m_table.at(heading) == Kind::Ball) {
        // A ball pushed onto the target leaves the table; it was not potted.
        m_table.set(heading, Kind::Empty);
        s.removesBall = true;
      }
      m_out.cue = heading;
      return true;
    }
    // A ball: pushed one cell on, into a pocket there, or onto an empty
    // cell when every cell beyond it to the edge is empty.
    const Cell next{heading.row + dr, heading.col + dc};
    std::optional<Cell> pushTo;
    if (next.onTable()) {
      if (m_table.at(next) == Kind::Pocket) pushTo = next;
      else {
        bool clear = true;
        for (Cell c = next; c.onTable(); c = {c.row + dr, c.col + dc}) clear = clear && m_table.at(c) == Kind::Empty;
        if (clear) pushTo = next;
      }
    }
    if (!pushTo) {
      judge(End::Blocked, m_now);
      return false;
    }
    // Two cells along a row give a = 200: contact after 200 ms, a roll of 0.2 s and a pause of
    // 0.05 s. Along a column contact comes after 100 ms, with the same roll and pause.
    const int a = 100 * d;
    Step& s = add(Step::Kind::Push, heading, alongRow, alongRow ? a : a / 2);
    stopShort(s, cue, alongRow ? 0.4 : 0.5);
    s.pushTo = *pushTo;
    s.intoPocket = m_table.at(*pushTo) == Kind::Pocket;
    s.roll = a / 1000.0;
    s.pause = a / 4 / 1000.0;
    // The cue ball's cell is unchanged, so the loop reads the same target again. Each push empties
    // one ball cell, which keeps the loop finite.
    m_table.set(heading, Kind::Empty);
    m_rolling.push_back({*pushTo, s.intoPocket, m_now + a + a / 4});
  }
}

RunResult play(const SnookerLevel& level, const Pairs& pairs) {
  SnookerRun run(level);
  while (!run.judged()) run.next(pairs);
  return run.result();
}

std::optional<std::vector<Cell>> solve(const SnookerLevel& level, int maxPairs) {
  if (!level.valid) return std::nullopt;
  maxPairs = std::clamp(maxPairs, 1, kPairs);
  std::vector<Cell> seq;
  // Depth-first to a fixed number of pairs, each in line with where the cue
  // ball stands after the ones before, the run carried on pair by pair.
  std::function<bool(const SnookerRun&, int)> search = [&](const SnookerRun& run, int left) {
    const Cell cue = run.result().cue;
    const size_t slot = static_cast<size_t>(run.holeCounter() / 2);
    for (int k = 1; k <= kSize; ++k)
      for (Cell c : {Cell{cue.row, k}, Cell{k, cue.col}}) {
        if (c == cue) continue;
        SnookerRun next = run;
        Pairs pairs{};
        // The pair goes into the slot this run reads next; the empty slots before it have already
        // been passed.
        pairs[slot] = {c.col, c.row};
        next.next(pairs);
        seq.push_back(c);
        // An unjudged run with no balls left also wins, since the remaining slots can stay empty.
        // Returning before pop_back() keeps the winning cells in seq.
        if (next.judged() ? next.result().won : next.ballsLeft() == 0) return true;
        if (!next.judged() && left > 1 && search(next, left - 1)) return true;
        seq.pop_back();
      }
    return false;
  };
  const SnookerRun start(level);
  // Depth grows from 1, so the first win found uses the fewest pairs.
  for (int depth = 1; depth <= maxPairs; ++depth) {
    seq.clear();
    if (search(start, depth) && static_cast<int>(seq.size()) == depth) return seq;
  }
  return std::nullopt;
}

}  // namespace games::snooker
