/*
 * Moves a rider over a laid board one outcome at a time, and uses the same runs to check level
 * data. A run keeps its cell, direction and ended flag between calls of next(), so each outcome
 * starts where the last one stopped. The two checkers lay the stored answer on a board, simulate
 * it and gather what they find as texts in one list. An invalid level yields just its own problem,
 * because nothing else in it is examined.
 */
#include "frames/pathtile/RideRun.h"

#include <algorithm>
#include <functional>
#include <map>

namespace frames::pathtile {

Outcome RideRun::next() {
  Outcome fail;
  fail.kind = Outcome::Kind::Fail;
  fail.from = fail.to = m_cell;
  fail.dir = m_movement;
  // An ended run stays ended: each further call answers Fail on the spot, even after a win.
  if (m_ended) return fail;
  const PathLevel& L = m_board.level();
  Dir d = m_movement;
  // The first leg takes its direction from the level and asks for no piece on the start cell.
  if (m_first) {
    m_first = false;
    d = L.facing;
  } else if (m_cell == L.goal) {
    m_ended = true;
    Outcome won = fail;
    won.kind = Outcome::Kind::Goal;
    return won;
  } else {
    const auto p = parsePiece(pieceOn(m_cell));
    if (!p || p->entry != m_movement) {
      m_ended = true;
      return fail;
    }
    d = p->exit;
  }
  Cell x = m_cell.step(d);
  if (!inScan(x, d)) {
    m_ended = true;
    fail.dir = d;
    return fail;
  }
  Outcome o;
  o.kind = Outcome::Kind::Leg;
  o.from = m_cell;
  o.dir = d;
  // With two correct pieces and then the goal in a straight line, the loop enters all three: cells
  // is 3, and the goal's empty label ends it. The win itself is reported by the next call.
  for (;;) {
    ++o.cells;
    ++m_scaleCount;
    const std::string label = pieceOn(x);
    if (label.empty() || !m_board.right(m_board.positionOf(x))) break;
    const Cell y = x.step(d);
    if (!inScan(y, d) || (pieceOn(y).empty() && y != L.goal)) break;
    x = y;
  }
  o.to = x;
  // Only the first cell entered can fail here, since the loop looks ahead before it goes further.
  if (pieceOn(x).empty() && x != L.goal) {
    // Off the path: the rider stays where it is.
    m_ended = true;
    o.kind = Outcome::Kind::Fail;
    return o;
  }
  m_cell = x;
  m_movement = d;
  return o;
}

// The facing only selects the cell that must hold no piece; the cell returned is to the right on
// the board, not to the rider's right.
std::optional<Cell> FireRun::goalTest(Dir d) const {
  const Cell ahead = m_cell.step(d);
  if (exists(ahead) && !pieceOn(ahead).empty()) return std::nullopt;
  return m_cell.step(Dir::Right);
}

namespace {

bool wins(StraightRun& run) {
  const auto out = simulate(run);
  return !out.empty() && out.back().kind == Outcome::Kind::Goal;
}

}  // namespace

std::vector<std::string> rideProblems(const PathLevel& L, RunRules rules, int minPieces, int maxPieces, bool unique) {
  if (!L.valid) return {L.problem};
  std::vector<std::string> out;
  const Dir in = pathProblems(L, minPieces, maxPieces, out);
  const int n = static_cast<int>(L.cells.size());
  if (n > 0 && L.goal != L.cells.back().step(in)) out.push_back("the last piece does not point at the goal");
  for (const std::string& d : L.decoys)
    if (parsePiece(d)->set != L.set) out.push_back("decoy " + d + " is of another set");
  PathBoard board(L);
  for (int k = 0; k < n; ++k) board.place(k, L.answer[k], k + 1);
  RideRun run(board, rules);
  if (!wins(run)) out.push_back("the answer does not ride into the goal");
  // The search takes an empty list as its sign to go on, so it may start only when no problem was
  // found before.
  if (!out.empty() || !unique) return out;
  // Every filling of the cells from the tray's pieces (each label once per
  // copy): only the answer may win.
  std::map<std::string, int> tray;
  // Counting by label makes equal copies interchangeable: two A and one B on two cells give AA, AB
  // and BA, three fillings instead of six.
  for (const auto* list : {&L.answer, &L.decoys})
    for (const std::string& p : *list) ++tray[p];
  std::vector<std::string> laid(n);
  std::function<void(int)> fill = [&](int k) {
    if (!out.empty()) return;
    if (k == n) {
      PathBoard b(L);
      for (int i = 0; i < n; ++i) b.place(i, laid[i], i + 1);
      bool answer = true;
      // The board judges each piece, not a comparison of labels, so a piece it accepts in the
      // answer's place is not reported as a second solution.
      for (int i = 0; i < n; ++i) answer = answer && b.right(i);
      RideRun r(b, rules);
      if (!answer && wins(r)) {
        std::string s = "another filling wins:";
        for (const auto& p : laid) s += " " + p;
        out.push_back(s);
      }
      return;
    }
    for (auto& [label, left] : tray) {
      if (left == 0) continue;
      --left;
      laid[k] = label;
      fill(k + 1);
      ++left;
    }
  };
  fill(0);
  return out;
}

std::vector<std::string> fireProblems(const PathLevel& L, RunRules rules, int minPieces, int maxPieces) {
  if (!L.valid) return {L.problem};
  std::vector<std::string> out;
  pathProblems(L, minPieces, maxPieces, out);
  if (!L.decoys.empty()) out.push_back("it has decoys");
  if (!L.cells.empty() && L.goal != L.cells.back().step(Dir::Right))
    out.push_back("the fire is not directly right of the last blank cell");
  PathBoard board(L);
  for (int k = 0; k < board.size(); ++k) board.place(k, L.answer[k], k + 1);
  FireRun run(board, rules);
  const auto legs = simulate(run);
  // A win from an earlier cell is refused too: the last leg must start on the last blank cell.
  if (legs.empty() || legs.back().kind != Outcome::Kind::Goal || legs.back().from != L.cells.back())
    out.push_back("the answer's drive does not end beside the fire");
  return out;
}

}  // namespace frames::pathtile
