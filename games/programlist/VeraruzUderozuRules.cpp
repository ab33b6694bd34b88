// The mouth's rules: cursor moves, the three tools and the clean mouth.
#include "games/programlist/VeraruzUderozuRules.h"

#include <algorithm>

#include "frames/programlist/BlockStrip.h"

namespace games {

namespace {

frames::CellFrames teethFrames() {
  frames::CellFrames f;
  f.plain = VeraruzUderozuRules::kClean;
  f.goal = VeraruzUderozuRules::kPlaque;
  f.walls = VeraruzUderozuRules::kGerm;
  f.floors = VeraruzUderozuRules::kCavity;
  f.taken = VeraruzUderozuRules::kClean;
  f.blocking.clear();  // the cursor passes over every tooth
  return f;
}

}  // namespace

VeraruzUderozuRules::VeraruzUderozuRules() : ProgramRules(kRows, kCols, teethFrames()) {
  m_names.add(kBrush, "P");
  m_names.add(kSpray, "s");
}

frames::ProgramLevelRules VeraruzUderozuRules::levelRules() {
  frames::ProgramLevelRules r;
  r.rows = kRows;
  r.cols = kCols;
  r.cellBase = 1;
  r.aliases = {{"truck", "player"}, {"answer", "ip"}, {"plaque", "stars"}, {"germs", "walls"},
                    {"filling", "floors"}};
  r.extraLabels = {"P", "s"};
  return r;
}

frames::ProgramState VeraruzUderozuRules::start(const frames::ProgramLevel& level) const {
  frames::ProgramState s;
  s.rows = kRows;
  s.cols = kCols;
  s.cells.assign(static_cast<size_t>(kRows * kCols), kClean);
  s.at = level.playerpos;
  // Germs, then plaque, then cavities: a tooth listed twice shows the later kind.
  for (const frames::Cell& c : germs(level)) s.setFrame(c, kGerm);
  for (const frames::Cell& c : plaque(level)) s.setFrame(c, kPlaque);
  for (const frames::Cell& c : cavities(level)) s.setFrame(c, kCavity);
  return s;
}

frames::BlockOutcome VeraruzUderozuRules::step(frames::ProgramState& state, const frames::ProgramLevel& level,
                                               int code) const {
  if (frames::isMove(code)) {
    const auto [dr, dc] = frames::moveDelta(code);
    return move(state, dr, dc);
  }
  frames::BlockOutcome o;
  o.from = o.to = state.at;
  const int kind = code == kTube ? kCavity : code == kBrush ? kPlaque : code == kSpray ? kGerm : 0;
  // The tool finds the tooth when it showed the tool's dirt at the level's
  // start, whether this run has cleaned it since or not.
  if (kind && start(level).frameAt(state.at) == kind) {
    state.setFrame(state.at, kClean);
    o.changed.emplace_back(state.at, kClean);
    o.kind = frames::BlockOutcome::Kind::Took;
  }
  return o;
}

bool VeraruzUderozuRules::won(const frames::ProgramState& state, const frames::ProgramLevel&) const {
  return std::all_of(state.cells.begin(), state.cells.end(), [](int f) { return f == kClean; });
}

}  // namespace games
