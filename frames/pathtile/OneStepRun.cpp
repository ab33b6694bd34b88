#include "frames/pathtile/OneStepRun.h"

#include <algorithm>
#include <set>

namespace frames::pathtile {
namespace {

std::vector<std::string> splitLabel(const std::string& s) {
  std::vector<std::string> out(1);
  for (char ch : s) {
    if (ch == '_') out.emplace_back();
    else out.back() += ch;
  }
  return out;
}

}  // namespace

OneStepRun::OneStepRun(const PathBoard& board, RunRules rules, OneStepRules steps) : StraightRun(board, rules), m_steps(steps) {
  m_mirrored = m_steps.mirror != OneStepRules::Mirror::Never && board.level().facing == Dir::Left;
}

Outcome OneStepRun::failHere() {
  m_ended = true;
  Outcome o;
  o.kind = Outcome::Kind::Fail;
  o.from = o.to = m_cell;
  o.dir = m_movement;
  return o;
}

// The cells beyond the character in `d`, within the scan bounds, walked on
// while each holds its expected piece and the next holds a piece; the
// piece where the walk stops gives the cue. Nothing found keeps the last.
void OneStepRun::facingCue(Dir d) {
  auto inRange = [&](Cell c) { return inScan(c, d); };
  Cell x = m_cell.step(d);
  if (!inRange(x)) return;
  for (;;) {
    const int pos = m_board.positionOf(x);
    const Cell y = x.step(d);
    if (pos < 0 || !m_board.right(pos) || !inRange(y) || pieceOn(y).empty()) break;
    x = y;
  }
  const std::string label = pieceOn(x);
  if (!label.empty()) m_endFace = splitLabel(label);
}

Outcome OneStepRun::next() {
  if (m_ended || m_failNext) return failHere();
  const PathLevel& L = m_board.level();
  if (m_steps.landsOnGoal && !m_first && m_cell == L.goal) {
    m_ended = true;
    Outcome o;
    o.kind = Outcome::Kind::Goal;
    o.from = o.to = m_cell;
    o.dir = m_movement;
    return o;
  }
  Dir d = L.facing;
  if (m_first) {
    m_first = false;  // the start cell stands for a straight piece in the start facing
  } else {
    const auto p = parsePiece(pieceOn(m_cell));
    if (!p || p->entry != m_movement) return failHere();
    d = p->exit;
  }
  const Cell target = m_cell.step(d);
  Outcome o;
  o.kind = Outcome::Kind::Leg;
  o.from = m_cell;
  o.dir = d;
  o.cells = 1;
  if (m_steps.landsOnGoal) {
    facingCue(d);
    if (exists(target)) {
      o.to = target;
      o.fall = pieceOn(target).empty() && target != L.goal;
    } else {
      o.to = m_cell;  // nowhere to go: a hop in place, then the run fails
      m_failNext = true;
    }
  }
  // The character turns as the move is set up, before the cell ahead is judged.
  switch (m_steps.mirror) {
    case OneStepRules::Mirror::Cue:
      m_mirrored = (m_endFace.size() > 1 && m_endFace[1] == "left") || (m_endFace.size() > 2 && m_endFace[2] == "left");
      break;
    case OneStepRules::Mirror::ByMove:
      if (d == Dir::Left) m_mirrored = true;
      if (d == Dir::Right) m_mirrored = false;
      break;
    case OneStepRules::Mirror::Never:
      break;
  }
  o.mirrored = m_mirrored;
  if (!m_steps.landsOnGoal) {
    m_movement = d;
    if (target == L.goal) {
      m_ended = true;
      o.kind = Outcome::Kind::Goal;
      o.to = target;
      o.cells = 0;
      return o;
    }
    if (!exists(target) || pieceOn(target).empty()) {
      Outcome f = failHere();
      f.mirrored = m_mirrored;
      return f;
    }
    o.to = target;
  }
  m_movement = d;
  m_cell = o.to;
  ++m_scaleCount;
  return o;
}

std::vector<std::string> oneStepProblems(const PathLevel& L, RunRules rules, OneStepRules steps, int minPieces,
                                         int maxPieces) {
  if (!L.valid) return {L.problem};
  std::vector<std::string> out;
  const int n = static_cast<int>(L.cells.size());
  if (n < minPieces || n > maxPieces)
    out.push_back(std::to_string(n) + " pieces, not " + std::to_string(minPieces) + " to " + std::to_string(maxPieces));
  Cell at = L.start;
  Dir in = L.facing;
  for (int k = 0; k < n; ++k) {
    const Piece p = *parsePiece(L.answer[k]);
    const std::string num = std::to_string(k + 1);
    if (p.set != L.set) out.push_back("piece " + num + " is of another set");
    if (L.cells[k] != at.step(in)) out.push_back("path cell " + num + " does not follow the one before");
    if (p.entry != in) out.push_back("piece " + num + " is not entered moving " + wordOf(in));
    at = L.cells[k];
    in = p.exit;
  }
  if (n > 0 && L.goal != at.step(in)) out.push_back("the last piece does not point at the goal");
  if (!out.empty()) return out;

  auto wins = [&](const std::vector<std::string>& labels) {
    PathBoard board(L);
    for (int k = 0; k < n; ++k) board.place(k, labels[k], k + 1);
    OneStepRun run(board, rules, steps);
    const auto outcomes = simulate(run);
    return !outcomes.empty() && outcomes.back().kind == Outcome::Kind::Goal;
  };
  if (!wins(L.answer)) {
    out.push_back("the answer does not reach the goal");
    return out;
  }
  // Another piece of the tray in a cell, the rest as expected, must not win.
  const std::set<std::string> tray(L.answer.begin(), L.answer.end());
  for (int k = 0; k < n; ++k)
    for (const std::string& other : tray) {
      if (shownLabel(other, L.answer[k], L.set) == L.answer[k]) continue;
      auto labels = L.answer;
      labels[k] = other;
      if (wins(labels)) out.push_back(other + " also wins in path cell " + std::to_string(k + 1));
    }
  return out;
}

}  // namespace frames::pathtile
