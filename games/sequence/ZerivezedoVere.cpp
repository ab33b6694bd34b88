#include "games/sequence/ZerivezedoVere.h"

#include <algorithm>
#include <memory>

#include "platform/Log.h"
#include "platform/Records.h"
#include "shell/GameContract.h"

namespace games {
namespace {

using frames::Cell;
using frames::Outcome;

const shell::GameRegistry::Registrar reg("ZerivezedoVere",
                                         [](rt::Stage& s) { return std::make_shared<ZerivezedoVere>(s); });
const frames::SequenceValuesRegistrar values("ZerivezedoVere", &ZerivezedoVere::lineValues);

constexpr int kVerticalFrame = 5;  // the pencil moving up or down

Cell neighbour(Cell c, const std::string& word) {
  if (word == "up") return {c.row - 1, c.col};
  if (word == "down") return {c.row + 1, c.col};
  if (word == "left") return {c.row, c.col - 1};
  return {c.row, c.col + 1};
}

bool isMove(const std::string& w) { return w == "up" || w == "down" || w == "left" || w == "right"; }

// The frame's reader, then the figure and the hint checked: a level whose
// figure could never be matched, or whose hint could not be shown, stays locked.
std::vector<frames::SequenceLevel> readLineLevels(const pugi::xml_document& doc, const frames::LevelRules& rules,
                                                  const std::string& file) {
  std::vector<frames::SequenceLevel> levels = frames::readSequenceLevels(doc, rules, file);
  for (size_t i = 0; i < levels.size(); ++i) {
    frames::SequenceLevel& lv = levels[i];
    if (!lv.valid) continue;
    auto invalid = [&](const std::string& why) {
      lv.valid = false;
      lv.problem = why;
      rt::log(file + ": level " + std::to_string(i + 1) + " stays locked: " + why);
    };
    const std::vector<std::string> figure = ZerivezedoVereModel::figureOf(lv);
    std::vector<std::string> distinct = figure;
    frames::removeDuplicate(distinct);
    const auto inside = [&](Cell c) { return c.row >= 0 && c.row < rules.rows && c.col >= 0 && c.col < rules.cols; };
    const std::vector<std::string> words = frames::answerWords(lv.answer);
    if (figure.empty()) {
      invalid("no line");
    } else if (distinct.size() != figure.size()) {
      invalid("a line stands twice");
    } else if (auto bad = std::find_if(figure.begin(), figure.end(), [&](const std::string& k) {
                 const auto s = frames::parseSegmentKey(k);
                 return !s || !inside(s->a) || !inside(s->b);
               });
               bad != figure.end()) {
      invalid("line \"" + *bad + "\" is no segment between neighbouring dots of the board, smaller end first");
    } else if (words.empty() || !std::all_of(words.begin(), words.end(), isMove)) {
      invalid("the answer \"" + lv.answer + "\" is not a program of arrow keys");
    }
  }
  return levels;
}

}  // namespace

// ---- The board -------------------------------------------------------------------

std::vector<std::string> ZerivezedoVereModel::figureOf(const frames::SequenceLevel& level) {
  std::vector<std::string> out;
  for (const auto& [name, text] : level.elements)
    if (name == "line") out.push_back(text);
  return out;
}

int ZerivezedoVereModel::placeOf(Cell a, Cell b) const {
  const Cell first = (a.row < b.row || (a.row == b.row && a.col < b.col)) ? a : b;
  const bool upright = a.col == b.col;
  return (first.row * rules().cols + first.col) * 2 + (upright ? 1 : 0);
}

frames::BoardState ZerivezedoVereModel::start(const frames::SequenceLevel& level) const {
  frames::BoardState s;
  s.cells.assign(static_cast<size_t>(rules().rows * rules().cols), rules().cells.open);
  for (const std::string& key : figureOf(level))
    if (const auto seg = frames::parseSegmentKey(key)) s.cells.push_back(placeOf(seg->a, seg->b) * 2);
  s.at = level.playerpos;
  s.needed = static_cast<int>(s.cells.size()) - rules().rows * rules().cols;
  return s;
}

Outcome ZerivezedoVereModel::step(frames::BoardState& state, const std::string& word) const {
  Outcome o;
  o.from = o.to = state.at;
  o.facing = state.facing;
  if (!isMove(word)) {
    o.kind = word == "w" ? Outcome::Kind::Idle : Outcome::Kind::Unknown;  // the action changes nothing
    return o;
  }
  o.direction = word;
  o.to = neighbour(state.at, word);
  if (!inside(o.to)) {
    o.kind = Outcome::Kind::Blocked;  // only the edge stops a move
    return o;
  }
  const int place = placeOf(state.at, o.to);
  const auto figure = state.cells.begin() + rules().rows * rules().cols;
  const auto it = std::find_if(figure, state.cells.end(), [&](int e) { return e / 2 == place; });
  if (it == state.cells.end()) {
    state.lost = true;  // a segment off the figure: the drawing can no longer match
  } else if (*it % 2 == 0) {
    ++*it;
    ++state.taken;
  }
  state.at = o.to;
  o.kind = Outcome::Kind::Moved;
  return o;
}

bool ZerivezedoVereModel::won(const frames::BoardState& state) const {
  return !state.lost && state.taken == state.needed && state.needed > 0;
}

// ---- The game --------------------------------------------------------------------

frames::SequenceValues ZerivezedoVere::lineValues() {
  frames::SequenceValues v = frames::absoluteFrameValues();
  v.recordName = "ZerivezedoVere";
  v.levelFile = rt::FileRef::data("Xml/ZerivezedoVere.xml");
  v.gameName = "Zerivez edo Vere";
  v.music = "BgSounds/JoinTheDotsBG.mp3";
  v.numberOfLevels = 15;
  v.rows = 4;
  v.cols = 4;  // the dots of the board; a move beyond them is blocked
  v.colourTitle = true;
  v.makeModel = [](const frames::BoardRules& r) { return std::make_shared<const ZerivezedoVereModel>(r); };
  v.readLevels = readLineLevels;
  // Moves: 0.1 s each, the next step at once; the edge waits 400 ms, as does the action.
  v.moveSpeed = 0.1;
  v.moveEase = rt::Ease::Linear;
  v.afterMoveMs = 0;
  v.afterBlockedMs = 400;
  v.afterActionMs = 400;
  v.standFrame = 1;
  v.walkFrame = 2;
  v.mirrorsFacing = true;
  v.sounds.voices.clear();
  v.sounds.step = "CommonSounds/pick up dress.mp3";
  v.sounds.action = "CommonSounds/Boing1.mp3";
  v.sounds.failure = kFailureSound;
  v.sounds.failureOnEffects = true;
  v.levelLabelSize = 20;
  // The hint: level 1 shows it at every start; its ghosts are skipped by a
  // run and cannot be dragged; the hand loops from the key to the strip.
  v.hint = true;
  v.tapFillsGhosts = true;
  v.ghostInRun = frames::GhostInRun::Skipped;
  v.ghostsDraggable = false;
  v.hintOnStart = {0};
  v.hintHandLoops = true;
  v.resultDelayMs = 1000;
  v.layout.layoutOnDeviceSize = true;
  v.layout.slateRaiseNotched = 0.05;
  v.layout.verticalScroll = false;
  v.layout.gridTop = 0.45;
  v.layout.hintInCorner = true;
  v.layout.boardParts = {"frame"};
  v.tuts.assign(15, {});
  return v;
}

ZerivezedoVere::ZerivezedoVere(rt::Stage& stage) : frames::SequenceGame(stage, lineValues()), m_stage(stage) {
  rt::records(kRateRecord);  // the rate record opens with the game
}

bool ZerivezedoVere::playable(int levelIndex) const {
  return levelIndex < values().numberOfLevels && frames::SequenceGame::playable(levelIndex);
}

rt::MovieClip* ZerivezedoVere::dot(Cell c) const {
  auto* grid = boardClip();
  return grid ? dynamic_cast<rt::MovieClip*>(
                    grid->getChildByName("i_" + std::to_string(c.row) + "_" + std::to_string(c.col)))
              : nullptr;
}

void ZerivezedoVere::setUpBoard() {
  frames::SequenceGame::setUpBoard();
  if (resetbool) setQues();
  else resetbool = true;  // the reset button kept the figure and what was drawn
}

void ZerivezedoVere::setQues() {
  quesLines.clear();
  userLines.clear();
  gLine.clear();
  iLine.clear();
  const frames::SequenceLevel* lv = currentLevel();
  auto* grid = boardClip();
  if (!lv || !grid) return;
  for (const std::string& key : ZerivezedoVereModel::figureOf(*lv)) {
    quesLines.push_back(key);
    const auto seg = frames::parseSegmentKey(key);
    rt::MovieClip* a = seg ? dot(seg->a) : nullptr;
    rt::MovieClip* b = seg ? dot(seg->b) : nullptr;
    if (!a || !b) {
      rt::log("ZerivezedoVere: the board has no dots for line " + key);
      continue;
    }
    iLine.draw(*grid, {a->x(), a->y()}, {b->x(), b->y()});
  }
}

void ZerivezedoVere::createLine(Cell from, Cell to) {
  auto* grid = boardClip();
  rt::MovieClip* a = cellAt(from.row, from.col);
  rt::MovieClip* b = cellAt(to.row, to.col);
  if (!grid || !a || !b) return;
  gLine.draw(*grid, {a->x(), a->y()}, {b->x(), b->y()});
  if (rt::MovieClip* p = player()) grid->setChildIndex(p, grid->numChildren() - 1);
}

void ZerivezedoVere::glide(const Outcome& o) {
  userLines.push_back(frames::segmentKey(o.from, o.to));
  createLine(o.from, o.to);
  frames::SequenceGame::glide(o);
  if (o.direction == "up" || o.direction == "down")
    if (rt::MovieClip* p = player()) p->gotoAndStop(kVerticalFrame);
}

bool ZerivezedoVere::runWon() {
  frames::removeDuplicate(userLines);
  m_verdict = frames::judgeFigure(userLines, quesLines);
  return m_verdict == frames::FigureVerdict::Matched;
}

std::string ZerivezedoVere::failureSound() const {
  // A figure short of a segment or one too many says so; a wrong segment in
  // place of a right one fails without a sound.
  return m_verdict == frames::FigureVerdict::CountDiffers ? kFailureSound : std::string();
}

void ZerivezedoVere::onLevelSetUp() {
  if (level() != kRateLevel) return;
  rt::Record& rate = rt::records(kRateRecord);
  if (rate.getText("popup") == "done") return;
  rate.set("popup", "done");
  rate.flush();  // stored at once, so the request is never sent twice
  m_stage.dispatchEvent(std::string("RatePopUp"));
}

void ZerivezedoVere::onLevelLeft() {
  // The drawings go with the level: the next one starts on a clean board.
  iLine.clear();
  gLine.clear();
  quesLines.clear();
  userLines.clear();
  resetbool = true;
}

}  // namespace games
