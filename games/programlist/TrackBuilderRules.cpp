// The train's board: laying track pieces ahead of the train, the arrow
// slides, the destination test, and the level file's grid-action form.
#include "games/programlist/TrackBuilderRules.h"

#include <algorithm>
#include <array>

#include "frames/gridaction/GridLevels.h"
#include "frames/programlist/BlockStrip.h"
#include "platform/Log.h"

namespace games {
namespace {

using Kind = frames::BlockOutcome::Kind;
using R = TrackBuilderRules;

// The two sides each piece joins, by cell frame from kHorizontal on; a side
// is named by the heading that leaves through it (the top side is kUp).
constexpr std::array<std::array<int, 2>, 6> kSides{{
    {R::kLeft, R::kRight},  // horizontal
    {R::kUp, R::kDown},     // vertical
    {R::kUp, R::kRight},    // upRight
    {R::kDown, R::kRight},  // downRight
    {R::kUp, R::kLeft},     // upLeft
    {R::kDown, R::kLeft},   // downLeft
}};

}  // namespace

// The 4 by 7 size must match the one trackLevels checks levels against. The destination uses the
// frame's stairs slot, the same slot trackLevels fills, so the two must change together.
TrackBuilderRules::TrackBuilderRules() : ProgramRules(4, 7, {}) {
  m_frames.plain = kGrass;
  m_frames.walls = kWall;
  m_frames.stairs = kDestination;
  m_frames.blocking.clear();
  m_names = pieceNames();
}

const frames::BlockNames& TrackBuilderRules::pieceNames() {
  // Built on the first call and kept, so the reference handed out stays valid.
  static const frames::BlockNames names = [] {
    frames::BlockNames n;
    for (int code = kFirstPiece; code <= kLastPiece; ++code)
      n.add(code, pieceLabels()[static_cast<size_t>(code - kFirstPiece)]);
    return n;
  }();
  return names;
}

const std::vector<std::string>& TrackBuilderRules::pieceLabels() {
  // The order is a contract: piece codes from 10, cell frames from 4 and the rows of kSides all
  // index by the same offset. Code 12 gives offset 2, so "upRight", frame 6 and the third row of
  // kSides.
  static const std::vector<std::string> labels{"horizontal", "vertical", "upRight", "downRight", "upLeft", "downLeft"};
  return labels;
}

std::string TrackBuilderRules::cellLabel(int frame) {
  switch (frame) {
    case kGrass: return "grass";
    case kWall: return "wall";
    case kDestination: return "destination";
    default:
      if (frame >= kHorizontal && frame <= kDownLeft) return pieceLabels()[static_cast<size_t>(frame - kHorizontal)];
      return "";
  }
}

// Matches whole lower-case words only; for anything else start() falls back to right.
std::optional<int> TrackBuilderRules::headingOf(const std::string& word) {
  if (word == "right") return kRight;
  if (word == "down") return kDown;
  if (word == "left") return kLeft;
  if (word == "up") return kUp;
  return std::nullopt;
}

std::string TrackBuilderRules::headingName(int heading) {
  static const std::array<const char*, 4> names{"right", "down", "left", "up"};
  return heading >= 0 && heading < 4 ? names[static_cast<size_t>(heading)] : "";
}

// Looks for the entry side among the piece's two sides and returns the other one. Going right (0),
// the train enters by side 2 (left): upLeft holds {3, 2}, so it leaves going up (3), while upRight
// holds {3, 0} and does not join.
std::optional<int> TrackBuilderRules::through(int heading, int pieceFrame) {
  if (pieceFrame < kHorizontal || pieceFrame > kDownLeft) return std::nullopt;
  const auto& sides = kSides[static_cast<size_t>(pieceFrame - kHorizontal)];
  // Opposite headings are two apart, and the remainder wraps down and up round: up (3) gives 5 % 4
  // = 1, down.
  const int entered = (heading + 2) % 4;  // going right, the train comes in by the left side
  if (sides[0] == entered) return sides[1];
  if (sides[1] == entered) return sides[0];
  return std::nullopt;
}

// The result may lie off the grid, so callers test inside() before reading the cell.
frames::Cell TrackBuilderRules::ahead(frames::Cell at, int heading) {
  switch (heading) {
    case kRight: return {at.row, at.col + 1};
    case kDown: return {at.row + 1, at.col};
    case kLeft: return {at.row, at.col - 1};
    default: return {at.row - 1, at.col};
  }
}

frames::ProgramState TrackBuilderRules::start(const frames::ProgramLevel& level) const {
  frames::ProgramState s = ProgramRules::start(level);
  const int h = headingOf(startHeading(level)).value_or(kRight);
  // Replaces the whole list, so the heading is at index 0, where heading() and lay() look for it.
  s.extra = {h};
  // Only left turns the picture; a train starting up or down faces right.
  s.facingRight = h != kLeft;
  // Needs the start cell the base call has set. Since the cell is no longer grass, no piece can be
  // laid on it later.
  s.setFrame(s.at, h == kLeft || h == kRight ? kHorizontal : kVertical);
  return s;
}

frames::BlockOutcome TrackBuilderRules::step(frames::ProgramState& state, const frames::ProgramLevel& level,
                                             int code) const {
  if (isPiece(code)) return lay(state, code);
  if (code == frames::kAction) {
    frames::BlockOutcome o;
    o.from = o.to = state.at;
    return o;  // nothing to act on in this game
  }
  return ProgramRules::step(state, level, code);
}

// Tests only the grid's edge, so walls do not stop a slide. The heading in extra[0] is untouched:
// a train heading right that slides down still lays its next piece to its right.
frames::BlockOutcome TrackBuilderRules::move(frames::ProgramState& state, int dRow, int dCol) const {
  frames::BlockOutcome o;
  o.from = o.to = state.at;
  // The train turns to the side it is sent to, even when it cannot go.
  if (dCol > 0) state.facingRight = true;
  if (dCol < 0) state.facingRight = false;
  const frames::Cell target{state.at.row + dRow, state.at.col + dCol};
  if (!state.inside(target)) {
    o.kind = Kind::Blocked;
    return o;
  }
  o.kind = Kind::Moved;
  o.to = state.at = target;
  return o;
}

// With the train at row 1, column 2 heading right, code 14 (upLeft) puts frame 8 on row 1, column
// 3; the train moves there heading up, so the next piece goes on row 0, column 3.
frames::BlockOutcome TrackBuilderRules::lay(frames::ProgramState& state, int code) const {
  frames::BlockOutcome o;
  o.from = o.to = state.at;
  o.kind = Kind::Nothing;
  const int h = heading(state);
  const frames::Cell next = ahead(state.at, h);
  // The edge test comes first, so that no cell off the grid is read.
  if (!state.inside(next) || state.frameAt(next) != kGrass) {
    // The edge, a wall, the destination or track already laid: nothing is
    // laid and the run is judged where the train stands.
    o.endsRun = true;
    return o;
  }
  const int piece = pieceFrame(code);
  state.setFrame(next, piece);
  // Recorded before the join test, so that a piece that does not join is still reported as a
  // changed cell.
  o.changed.emplace_back(next, piece);
  const auto out = through(h, piece);
  if (!out) {
    // A piece that does not join the side the train comes in by stays drawn.
    o.endsRun = true;
    return o;
  }
  if (state.extra.empty()) state.extra.push_back(*out);
  else state.extra[0] = *out;
  // Leaving up or down keeps the side the train last faced.
  if (*out == kLeft) state.facingRight = false;
  if (*out == kRight) state.facingRight = true;
  o.kind = Kind::Moved;
  o.to = state.at = next;
  return o;
}

// The train never drives onto the destination by laying track, since that cell is not grass. A
// destination beside or behind the train does not count.
bool TrackBuilderRules::won(const frames::ProgramState& state, const frames::ProgramLevel&) const {
  const frames::Cell next = ahead(state.at, heading(state));
  return state.inside(next) && state.frameAt(next) == kDestination;
}

// ---- The level file ------------------------------------------------------------------

std::string startHeading(const frames::ProgramLevel& level) {
  // The first "direction" entry wins, and its text is returned unchecked.
  for (const auto& [name, text] : level.elements)
    if (name == "direction") return text;
  return "right";
}

std::vector<frames::ProgramLevel> trackLevels(const pugi::xml_document& doc, const std::string& fileName) {
  frames::gridaction::GridRules rules;
  rules.rows = 4;
  rules.cols = 7;
  rules.labels = {"wall", "destination"};
  // The destination comes in the placed list instead, and is counted below.
  rules.needsTarget = false;
  rules.needsFacing = true;
  rules.startOnEmptyCell = true;
  rules.distinctCells = true;
  const frames::gridaction::GridLevelFile file = frames::gridaction::processedXML(doc);
  std::vector<frames::ProgramLevel> out;
  for (const frames::gridaction::LevelStructure& level : file.levelArray) {
    frames::ProgramLevel lv;
    lv.playerpos = frames::gridaction::cellOf(level.getstartPoint());
    lv.ip = level.getIp();
    lv.elements.emplace_back("direction", level.getdirection());
    lv.problem = frames::gridaction::levelProblem(level, rules);
    for (const frames::gridaction::ObjectStructure& o : level.getplaced()) {
      const frames::Cell c = frames::gridaction::cellOf(o.getpoint());
      if (o.getobjName() == "wall") lv.walls.push_back(c);
      else if (o.getobjName() == "destination") lv.stairs.push_back(c);
    }
    // Later checks run only while no problem is set, so the first one found is the one logged.
    if (lv.problem.empty() && lv.stairs.size() != 1)
      lv.problem = "the level has " + std::to_string(lv.stairs.size()) + " destinations, not one";
    if (lv.problem.empty()) {
      // A scratch strip, used only to check the given program; the level keeps the text as read.
      frames::BlockStrip given(frames::BlockStrip::Kind::Program, 1000);
      std::string problem;
      if (!given.setGiven(lv.ip, &problem, TrackBuilderRules::pieceNames())) lv.problem = problem;
    }
    lv.valid = lv.problem.empty();
    // The number logged counts from 1 and is right only because the level is not yet in the list.
    if (!lv.valid)
      rt::log(fileName + ": level " + std::to_string(out.size() + 1) + " is not played: " + lv.problem);
    out.push_back(std::move(lv));
  }
  return out;
}

std::vector<frames::ProgramLevel> trackLevelText(const std::string& text, const std::string& fileName) {
  pugi::xml_document doc;
  const pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size());
  // Text that does not parse, or whose root is not "game", gives an empty list, unlike a single
  // bad level, which keeps its place.
  if (!r || !doc.document_element() || std::string(doc.document_element().name()) != "game") {
    rt::log(fileName + " is not a level file");
    return {};
  }
  return trackLevels(doc, fileName);
}

}  // namespace games
