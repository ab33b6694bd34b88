// The painting rules on the program-list frame, by the grid-action painting
// model, and the reader of the grid-action level file for them.
#include "games/programlist/PaintTheSquares1Rules.h"

#include <algorithm>

#include "frames/gridaction/GridLevels.h"
#include "frames/programlist/BlockStrip.h"
#include "frames/programlist/ProgramSolver.h"
#include "platform/Log.h"

namespace games {
namespace {

using Kind = frames::BlockOutcome::Kind;
// Number of cells in one grid, 25, and the point at which the model's single cell list splits:
// indices 0 to 24 are the play grid and the rest the target.
constexpr size_t kSize = static_cast<size_t>(PaintTheSquares1Rules::kRows * PaintTheSquares1Rules::kCols);

frames::BoardRules paintBoard() {
  frames::BoardRules r;
  r.model = frames::MoveModel::Absolute;
  r.rows = PaintTheSquares1Rules::kRows;
  r.cols = PaintTheSquares1Rules::kCols;
  return r;
}

// The colour blocks by name, for the given programs and the block labels.
const frames::BlockNames& colourNames() {
  static const frames::BlockNames names = [] {
    frames::BlockNames n;
    const auto& colours = PaintTheSquares1Rules::colours();
    // A block's code is kRed plus its place in colours(), so "yellow" at index 2 gets 12.
    // colourOf() reverses the same sum, which ties both to the order of that list.
    for (size_t i = 0; i < colours.size(); ++i) n.add(PaintTheSquares1Rules::kRed + static_cast<int>(i), colours[i]);
    return n;
  }();
  return names;
}

// The solver tool searches with these rules under --game PaintTheSquares1.
const frames::ProgramModelRegistrar model("PaintTheSquares1",
                                          {[] { return std::make_shared<PaintTheSquares1Rules>(); },
                                           frames::ProgramLevelRules{PaintTheSquares1Rules::kRows,
                                                                     PaintTheSquares1Rules::kCols, {}, {}, 1},
                                           &PaintTheSquares1Rules::readLevels});

}  // namespace

// The order is part of the rules: it fixes the block codes, and kBlack is right only while black
// stands sixth. The same list supplies the model's labels and the names a level file may use.
const std::vector<std::string>& PaintTheSquares1Rules::colours() {
  static const std::vector<std::string> kColours{"red", "green", "yellow", "blue", "pink", "black"};
  return kColours;
}

std::optional<std::string> PaintTheSquares1Rules::colourOf(int code) {
  // Code 12 gives index 2, "yellow"; 9 gives -1 and 16 gives 6, and both return nothing. The test
  // for a negative index has to come before the cast to size_t, where -1 would become a huge
  // index.
  const int i = code - kRed;
  if (i < 0 || i >= static_cast<int>(colours().size())) return std::nullopt;
  return colours()[static_cast<size_t>(i)];
}

PaintTheSquares1Rules::PaintTheSquares1Rules()
    : ProgramRules(kRows, kCols, frames::CellFrames{}), m_model(paintBoard(), colours()) {
  // Cells here hold the model's colour codes, so no cell value may be taken for a wall.
  m_frames.blocking.clear();
  m_names = colourNames();
}

// Joins the two grids into the one list the model works on, play grid first, the reverse of the
// split in start(). The result is a copy, so step() has to write changes back to the state itself.
frames::BoardState PaintTheSquares1Rules::boardOf(const frames::ProgramState& state) const {
  frames::BoardState b;
  b.at = state.at;
  b.cells = state.cells;
  b.cells.insert(b.cells.end(), state.extra.begin(), state.extra.end());
  return b;
}

frames::ProgramState PaintTheSquares1Rules::start(const frames::ProgramLevel& level) const {
  frames::SequenceLevel s;
  s.playerpos = level.playerpos;
  for (const auto& [cell, name] : level.placed) s.placed.push_back({cell, name});
  for (const auto& [cell, name] : level.toPlace) s.toPlace.push_back({cell, name});
  const frames::BoardState b = m_model.start(s);
  frames::ProgramState p;
  p.rows = kRows;
  p.cols = kCols;
  p.at = b.at;
  // The model must return at least kSize cells, or these iterators run past the end. Target cell
  // (2, 3) sits at index 25 + 13 = 38 in the model's list and at 13 in `extra`.
  p.cells.assign(b.cells.begin(), b.cells.begin() + static_cast<std::ptrdiff_t>(kSize));
  p.extra.assign(b.cells.begin() + static_cast<std::ptrdiff_t>(kSize), b.cells.end());
  return p;
}

frames::BlockOutcome PaintTheSquares1Rules::step(frames::ProgramState& state, const frames::ProgramLevel&,
                                                 int code) const {
  frames::BlockOutcome o;
  o.from = o.to = state.at;
  const std::optional<std::string> colour = colourOf(code);
  // Past this test a code that is not a move surely has a colour, which makes the dereference of
  // `colour` below valid.
  if (!frames::isMove(code) && !colour) return o;  // the action and unknown blocks change nothing
  frames::BoardState b = boardOf(state);
  const frames::Outcome done = m_model.step(b, frames::isMove(code) ? frames::blockLabel(code) : *colour);
  state.at = b.at;
  // Only the play grid is copied back; the target in `extra` stays as start() made it.
  std::copy(b.cells.begin(), b.cells.begin() + static_cast<std::ptrdiff_t>(kSize), state.cells.begin());
  switch (done.kind) {
    case frames::Outcome::Kind::Moved:
      o.kind = Kind::Moved;
      o.to = done.to;
      break;
    case frames::Outcome::Kind::Took:
      o.kind = Kind::Took;
      // frameAt() reads the updated state, so the copy above must come first; otherwise the
      // outcome would report the colour from before the paint.
      for (const frames::Cell& c : done.changed) o.changed.emplace_back(c, state.frameAt(c));
      break;
    case frames::Outcome::Kind::Blocked: o.kind = Kind::Blocked; break;
    default: break;
  }
  return o;
}

// The level is not consulted, because start() already put its target picture into the state.
bool PaintTheSquares1Rules::won(const frames::ProgramState& state, const frames::ProgramLevel&) const {
  return m_model.won(boardOf(state));
}

std::string PaintTheSquares1Rules::playColour(const frames::ProgramState& state, frames::Cell c) const {
  return m_model.labelOf(state.frameAt(c));
}

std::string PaintTheSquares1Rules::targetColour(const frames::ProgramState& state, frames::Cell c) const {
  // The bounds test comes first because at() alone would miss a bad column: (0, 5) gives index 5,
  // which is really cell (1, 0).
  return state.inside(c) ? m_model.labelOf(state.extra.at(static_cast<size_t>(c.row * kCols + c.col))) : std::string();
}

std::vector<frames::ProgramLevel> PaintTheSquares1Rules::readLevels(const pugi::xml_document& doc,
                                                                    const std::string& fileName) {
  const frames::gridaction::GridLevelFile file = frames::gridaction::processedXML(doc);
  frames::gridaction::GridRules grid{kRows, kCols, colours(), false};
  std::vector<frames::ProgramLevel> out;
  for (size_t i = 0; i < file.levelArray.size(); ++i) {
    const frames::gridaction::LevelStructure& lv = file.levelArray[i];
    frames::ProgramLevel p;
    p.playerpos = frames::gridaction::cellOf(lv.getstartPoint());
    for (const auto& o : lv.getplaced()) p.placed.emplace_back(frames::gridaction::cellOf(o.getpoint()), o.getobjName());
    for (const auto& o : lv.gettoPlace())
      p.toPlace.emplace_back(frames::gridaction::cellOf(o.getpoint()), o.getobjName());
    p.ip = lv.getIp();
    // The answers are indexed in step with the levels; a level without one simply gets no "answer"
    // element.
    if (!file.answers[i].empty()) p.elements.emplace_back("answer", file.answers[i]);
    p.problem = frames::gridaction::levelProblem(lv, grid);
    if (p.problem.empty()) {
      // This strip only tests whether the given program can be read, with the colour names added,
      // and is then dropped; the level keeps `ip` itself. A level that already failed the grid
      // check skips the test, so the first problem is the one logged.
      frames::BlockStrip given(frames::BlockStrip::Kind::Program, 1 << 10);
      std::string why;
      if (!given.setGiven(p.ip, &why, colourNames())) p.problem = "the given program: " + why;
    }
    p.valid = p.problem.empty();
    if (!p.valid) rt::log(fileName + " level " + std::to_string(i + 1) + ": " + p.problem + "; it stays locked");
    // Invalid levels are added too, since dropping one would shift the number of each level after
    // it.
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace games
