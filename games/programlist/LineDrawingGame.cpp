#include "games/programlist/LineDrawingGame.h"

#include <cmath>

#include "platform/Log.h"

namespace games {
namespace {

using Kind = frames::BlockOutcome::Kind;

bool inRanges(const std::vector<std::pair<int, int>>& ranges, int g) {
  for (const auto& [from, to] : ranges)
    if (g >= from && g <= to) return true;
  return false;
}

}  // namespace

frames::ProgramListValues LineDrawingGame::lineFrameValues() {
  frames::ProgramListValues v = frames::programListFrameValues();
  v.rows = LineDrawingRules::kRows;
  v.cols = LineDrawingRules::kCols;
  v.cellPrefix = "g_";
  v.exitChild.clear();
  v.actionAnim.clear();
  v.captionColour = "0xFFFFFF";
  v.functionKeyGuard = true;
  v.editsDuringVictory = false;
  // "Level Started" at every build of the board (a level start, Reset, Play
  // Again), and the result reports' level number after a blank (" 3").
  v.levelStartedAtSetUp = true;
  v.spacedReports = {"Level Completed", "Level Failed"};
  v.cleanUpAfterVictory = false;
  v.sounds.music = kMusic;
  v.sounds.levelStart.clear();
  v.sounds.failure.clear();
  v.sounds.moveEffect = kStepSound;
  v.sounds.takeEffect.clear();
  v.sounds.functionDeleteSound = false;
  v.sounds.voices.clear();
  // A step glides 0.1 s and the next block follows at once; a step off the
  // board waits 400 ms; loop markers 500 ms; the end of the function 10 ms.
  v.timings.moveSpeed = 0.1;
  v.timings.afterMoveMs = 0;
  v.timings.blockedMs = kBlockedMs;
  v.timings.afterActionMs = kBlockedMs;
  v.timings.loopMarkerMs = 500;
  v.timings.functionReturnMs = 10;
  v.moveEase = rt::Ease::Linear;
  v.idleFrame = 1;
  v.moveFrame = v.actionFrame = 2;
  v.victoryWaitMs = 1000;
  v.notchRule = frames::PlNotchRule::RatioOrExactSizes;
  v.backPlain = {10, 10};
  return v;
}

LineDrawingGame::LineDrawingGame(rt::Stage& stage, LineDrawingValues values)
    : ProgramListGame(stage, values.frame, std::make_shared<LineDrawingRules>(values.diagonals)),
      m_lineRules(std::static_pointer_cast<const LineDrawingRules>(m_rules)),
      m_lineValues(std::move(values)) {}

// A level whose figure no run could match, or whose given program holds a
// block the game has no use for, stays locked with a log line.
void LineDrawingGame::onLevelsRead() {
  for (size_t i = 0; i < m_levels.size(); ++i) {
    frames::ProgramLevel& lv = m_levels[i];
    if (!lv.valid) continue;
    if (std::string why = m_lineRules->levelProblem(lv); !why.empty()) {
      lv.valid = false;
      lv.problem = why;
      rt::log(m_values.levelFile.path + ": level " + std::to_string(i + 1) + " stays locked: " + why);
    }
  }
}

void LineDrawingGame::callSelectionScreen() {
  // The lines went with the play screen: none stays for the next level.
  m_figure.clear();
  m_walked.clear();
  userLines.clear();
  ProgramListGame::callSelectionScreen();
}

rt::MovieClip* LineDrawingGame::dotAt(frames::Cell c) const {
  auto* g = grid();
  return g ? dynamic_cast<rt::MovieClip*>(
                 g->getChildByName("i_" + std::to_string(c.row) + "_" + std::to_string(c.col)))
           : nullptr;
}

void LineDrawingGame::setUpBoard() {
  ProgramListGame::setUpBoard();
  setQues();
}

// The target figure: a white line between the two dots of every `line`.
void LineDrawingGame::setQues() {
  userLines.clear();
  m_walked.clear();
  m_figure.clear();
  auto* g = grid();
  const frames::ProgramLevel* lv = currentLevel();
  if (!g || !lv) return;
  for (const std::string& key : LineDrawingRules::figureOf(*lv)) {
    const auto seg = frames::parseSegmentKey(key, m_lineValues.diagonals);
    rt::MovieClip* a = seg ? dotAt(seg->a) : nullptr;
    rt::MovieClip* b = seg ? dotAt(seg->b) : nullptr;
    if (!a || !b) {
      rt::log("the board has no dots for line " + key);
      continue;
    }
    m_figure.draw(*g, {a->x(), a->y()}, {b->x(), b->y()});
  }
  if (auto* p = player()) g->setChildIndex(p, g->numChildren() - 1);
}

void LineDrawingGame::onLevelStarted() {
  const int g = globalLevel();
  // The caption is small on this board, above its frame.
  if (auto* board = grid())
    setText(board->getChildByName("levelTxt"), gameText("Level") + " " + std::to_string(currentselLevel), 20,
            m_values.captionColour);
  if (auto* reset = playPart("btnReset")) reset->setVisible(inRanges(m_lineValues.resetLevels, g));
  if (auto* panel = playPart("inputPanel"))
    if (auto* water = panel->getChildByName("waterBtn")) water->setVisible(false);
}

void LineDrawingGame::animateOutcome(const frames::BlockOutcome& o, const frames::RunStep& step) {
  (void)step;
  rt::MovieClip* p = player();
  rt::MovieClip* from = cellAt(o.from);
  rt::MovieClip* to = cellAt(o.to);
  auto* g = grid();
  if (o.kind != Kind::Moved || !p || !from || !to || !g) {
    // A step off the board: nothing moves, is drawn or sounds.
    nextStep(kBlockedMs);
    return;
  }
  playSound(m_values.sounds.moveEffect);
  p->setScaleX(std::abs(p->scaleX()));
  p->gotoAndStop(m_values.moveFrame);
  userLines.push_back(frames::segmentKey(o.from, o.to));
  m_walked.draw(*g, {from->x(), from->y()}, {to->x(), to->y()});
  g->setChildIndex(p, g->numChildren() - 1);
  // A straight step glides along one axis, linearly; a diagonal one along
  // both at once, easing out.
  const bool diagonal = o.from.row != o.to.row && o.from.col != o.to.col;
  rt::TweenOptions opts;
  opts.ease = diagonal ? rt::Ease::QuadOut : m_values.moveEase;
  opts.token = runToken();
  opts.onComplete = [this] { nextStep(m_values.timings.afterMoveMs); };
  rt::PropList props;
  if (diagonal) props = {{"x", to->x()}, {"y", to->y()}};
  else if (o.from.col != o.to.col) props = {{"x", to->x()}};
  else props = {{"y", to->y()}};
  moveTween = rt::tweenTo(p, m_values.timings.moveSpeed * 1000, std::move(props), std::move(opts));
}

void LineDrawingGame::judge(bool lost) {
  frames::removeDuplicate(userLines);
  ProgramListGame::judge(lost);
}

void LineDrawingGame::fadeDialog() {
  if (auto* dialog = playPart("godialog")) dialog->setAlpha(m_lineValues.dialogAlpha);
}

void LineDrawingGame::loss() {
  ProgramListGame::loss();
  fadeDialog();
}

void LineDrawingGame::victoryEnded() {
  if (auto* v = playPart("victoryAnimation")) {
    v->gotoAndStop(1);
    v->setX(-2 * _width);
  }
  // The band's last level leads back to its level selection screen.
  if (m_wonLevel >= numberOfLevels) {
    backBtnPress(false);
    return;
  }
  ProgramListGame::victoryEnded();
  fadeDialog();
}

void LineDrawingGame::playAgain() {
  fn_victory();
  layGivenOverStrip();
}

void LineDrawingGame::layGivenOverStrip() {
  const frames::ProgramLevel* lv = currentLevel();
  if (!lv || lv->ip.empty()) return;
  frames::BlockStrip given(frames::BlockStrip::Kind::Program, m_program.slots());
  // Blocks at their places: empty tokens keep the child's block there.
  std::vector<frames::Block> blocks = m_program.blocks();
  size_t from = 0, k = 0;
  for (;; ++k) {
    const size_t at = lv->ip.find('_', from);
    const std::string token = lv->ip.substr(from, at == std::string::npos ? std::string::npos : at - from);
    if (k >= static_cast<size_t>(m_program.slots())) break;
    if (const auto code = rules().blockNames().code(token)) {
      if (k < blocks.size()) blocks[k] = {*code, 1, false};
      else if (k == blocks.size()) blocks.push_back({*code, 1, false});
    }
    if (at == std::string::npos) break;
    from = at + 1;
  }
  // Laid over a loop of the child's, the markers may no longer pair up:
  // then the given program alone stands.
  if (!frames::BlockStrip::balanced(blocks)) {
    rt::log("the given program laid over the blocks leaves loops open; the given program alone stands");
    given.setGiven(lv->ip, nullptr, rules().blockNames());
    blocks = given.blocks();
  }
  m_program.setBlocks(std::move(blocks));
  syncStrips();
  placing();
}

}  // namespace games
