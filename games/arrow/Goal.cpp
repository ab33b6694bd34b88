/*
 * Adds the football's kick, looks and two endings to the arrow game's run. The kick comes first:
 * cues on the kicker's clip bring the contact, whose effect ends by calling startRun, and then the
 * kicker's vanishing. At the goal, pathCompleted leads through the goal animation and the cheer to
 * gameCompleted, while goalCrash leads through the crash animation to gameOver. Clips are found by
 * name when needed, and where a key animation is absent the next stage is started without it.
 */
#include "games/arrow/Goal.h"

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "shell/GameContract.h"

namespace games {
namespace {

using frames::arrow::Cell;
using frames::arrow::Dir;
using frames::arrow::wordOf;

const shell::GameRegistry::Registrar reg("Goal", [](rt::Stage& s) { return std::make_shared<Goal>(s); });

constexpr const char* kKickSound = "CommonSounds/hitting obstacle.mp3";
constexpr const char* kPoofSound = "CommonSounds/poof.mp3";
constexpr const char* kCheerSound = "CommonSounds/goal cheering.mp3";

// A null parent, or a child that is no MovieClip, gives null, so lookups can be nested without a
// check between them.
rt::MovieClip* child(rt::DisplayObject* parent, const char* name) {
  auto* c = dynamic_cast<rt::Container*>(parent);
  return c ? dynamic_cast<rt::MovieClip*>(c->getChildByName(name)) : nullptr;
}

// pathCompleted uses this to step back from the goal to the cell the ball came through.
Dir opposite(Dir d) {
  switch (d) {
    case Dir::Left: return Dir::Right;
    case Dir::Right: return Dir::Left;
    case Dir::Forward: return Dir::Back;
    case Dir::Back: break;
  }
  return Dir::Forward;
}

}  // namespace

frames::arrow::ArrowValues Goal::goalValues() {
  frames::arrow::ArrowValues v;
  v.plain.recordName = "Goal";
  v.plain.levelFile = rt::FileRef::data("Xml/Goal.xml");
  v.plain.gameName = "Goal";
  v.plain.music = "CommonSounds/coding football bg.mp3";
  v.plain.notch = frames::plain::PlainValues::Notch::ExactSizes;
  v.plain.clickSounds = false;
  // Four rows by seven columns; the class's `row` of 5 ends a scan at row 3
  // going down, its `col` of 7 at column 6 going right.
  v.rules.boardCols = 7;
  v.rules.lastCol = 6;
  v.rules.lastRow = 3;
  v.rules.stopShort = {1.0 / 3, 1.0 / 5, 1.0 / 3, 1.0 / 3};
  v.rules.directionalGoal = true;
  v.crashSound = "CommonSounds/soccer ball kick.mp3";
  v.crashDelayMs = 400;
  v.raiseObstacle = true;
  v.arrivalFrame = 2;
  v.moverHeight = 0.075;
  v.cards = {"Football will only move in the direction it faces.",
             "Place Arrow buttons in the path of the football to control its direction.",
             "Press Play button to see game in action"};
  v.copyLaterCards = true;
  return v;
}

// goalValues is static, so it can run here before the base class is built.
Goal::Goal(rt::Stage& stage) : ArrowGame(stage, goalValues()) {}

int Goal::randomRange(int min, int max) {
  // With 1 to 5, a draw of 0.5 gives 1 + int(2.5) = 3. The min below keeps a draw of exactly 1
  // from giving 6.
  const int n = min + static_cast<int>(rt::Runtime::get().random().next() * (max - min + 1));
  return std::min(n, max);
}

rt::MovieClip* Goal::endVictory() const {
  // The index is checked before currentLevel() is used; outside the range this and vicInner both
  // give null.
  if (lvl_arr.empty() || lvl_number < 0 || lvl_number >= static_cast<int>(lvl_arr.size())) return nullptr;
  return child(cellAt(currentLevel().end), "victory");
}

rt::MovieClip* Goal::vicInner() const { return child(endVictory(), "vicInner"); }

rt::MovieClip* Goal::kickAnimation() const { return child(child(kicker(), "inner"), "playerCopy"); }

void Goal::showKicker(const char* label) {
  auto* p = kicker();
  if (!p) return;
  // The label is set before `inner` is looked up, so the lookup finds the child belonging to that
  // pose.
  p->gotoAndStop(label);
  p->setVisible(true);
  if (auto* inner = child(p, "inner")) {
    inner->gotoAndPlay(1);
    // The hair is set again with each pose, so the kicker keeps one style from the kick to the
    // celebration.
    if (auto* hair = child(inner, "hair")) hair->gotoAndStop(m_hairRange);
  }
}

void Goal::placeMover(const frames::arrow::ArrowLevel& level) {
  ArrowGame::placeMover(level);
  // Both results belong to one run, so putting the ball back at the start clears them.
  isGoal = goalCrashStatus = false;
}

void Goal::onLevelBuilt() {
  const auto& L = currentLevel();
  // A level that states no goal facing counts as Left, here and in both endings.
  if (auto* vi = vicInner()) vi->gotoAndStop(wordOf(L.goalFacing.value_or(Dir::Left)));
  const rt::Point start = boardPoint(L.start.row, L.start.col);
  if (auto* d = facingArrow()) {
    d->gotoAndStop(wordOf(L.facing));
    scalingheight(d, 0.11);
    d->setPos(start.x, start.y);
    d->setVisible(true);
    if (auto* copy = child(d, "directCopy")) copy->gotoAndPlay(1);
  }
  // The kicker and its puff stand behind the ball, by the start facing.
  double w = 0, h = 0;
  // Without a ball both sizes stay 0, and the kicker and puff stand on the start point itself.
  if (auto* ball = mover()) w = ball->width(), h = ball->height();
  double dx = 0, dy = 0;
  // A ball 50 wide and 40 high that faces Forward gives dx = 40 and dy = -12.
  switch (L.facing) {
    case Dir::Forward: dx = 0.8 * w, dy = -0.3 * h; break;
    case Dir::Left: dx = 0.5 * w, dy = -h / 3; break;
    case Dir::Right: dx = -0.5 * w, dy = -h / 3; break;
    case Dir::Back: dx = 0.9 * w, dy = -0.5 * h; break;
  }
  if (auto* puff = boardPuff()) {
    puff->gotoAndStop(1);
    puff->setVisible(false);
    scalingheight(puff, 0.16);
    puff->setPos(start.x + dx, start.y + dy);
  }
  // Drawn before showKicker, which applies it; later poses in this start of the level reuse the
  // number.
  m_hairRange = randomRange(1, 5);
  if (auto* p = kicker()) {
    p->gotoAndStop("idle");
    scalingheight(p, 0.17);
    p->setPos(start.x + dx, start.y + dy);
    showKicker("idle");
    toFront(p);
  }
  // The last clip brought forward ends on top: from back to front, kicker, ball, arrow, puff.
  toFront(mover());
  toFront(facingArrow());
  toFront(boardPuff());
}

// ---- The kick ----------------------------------------------------------------------

void Goal::beforeFirstLeg() {
  // The run does not start here unless the kick animation is absent; otherwise it waits for
  // kickContact.
  if (auto* d = facingArrow()) d->setVisible(false);
  auto* p = kicker();
  if (p) p->gotoAndStop("kick");
  if (auto* inner = child(p, "inner")) inner->gotoAndStop(wordOf(currentLevel().facing));
  auto* copy = kickAnimation();
  if (!copy) {
    rt::log("Goal: the kicker has no kick animation; the ball rolls at once");
    startRun();
    return;
  }
  copy->gotoAndStop(1);
  // This hair is a child of `playerCopy`, not of `inner` as in showKicker, so it needs the style
  // too.
  if (auto* hair = child(copy, "hair")) hair->gotoAndStop(m_hairRange);
  // A kick of 60 frames makes contact on frame 36 and ends on 60; one of 25 frames or fewer makes
  // contact on frame 1.
  const int n = copy->totalFrames();
  // Frame index N - 25 counts from 0: frame number N - 24.
  cue(copy, std::max(1, n - 24), [this] { kickContact(); });
  cue(copy, n, [this] { kickerVanishes(); });
  copy->play();
}

void Goal::kickContact() {
  playOn(sndChannel, kKickSound);
  auto* ball = mover();
  if (!ball) return;
  ball->gotoAndStop("effect");
  auto* inner = child(ball, "inner");
  if (inner) inner->gotoAndStop(wordOf(currentLevel().facing));
  auto* effect = child(inner, "innerCopy");
  // With no contact effect to wait for, the ball rolls at once.
  if (!effect) {
    startRun();
    return;
  }
  effect->gotoAndPlay(1);
  // The cue holds the effect weakly: if the clip is gone by then, only its rewind is skipped and
  // the run still starts.
  std::weak_ptr<rt::DisplayObject> weak = effect->self();
  cue(effect, effect->totalFrames(), [this, weak] {
    if (auto e = std::dynamic_pointer_cast<rt::MovieClip>(weak.lock())) e->gotoAndStop(1);
    startRun();
  });
}

void Goal::kickerVanishes() {
  if (auto* copy = kickAnimation()) copy->gotoAndStop(1);
  auto* p = kicker();
  if (!p) return;
  p->setVisible(false);
  // The null callback means nobody appears out of this puff; the kicker stays hidden until a win
  // or the next set-up.
  playPuff({p->x(), p->y()}, nullptr);
  // The poof has its own channel, apart from the kick sound on sndChannel.
  playOn(m_poofChannel, kPoofSound);
}

void Goal::playPuff(rt::Point at, std::function<void()> kickerBack) {
  auto* puff = boardPuff();
  if (!puff) {
    // The kicker must return even without a puff to cover him.
    if (kickerBack) kickerBack();
    return;
  }
  // A puff played again before the last one ended takes over: the end of
  // the earlier one must not hide it.
  const int play = ++m_puffPlays;
  puff->setPos(at.x, at.y);
  puff->setVisible(true);
  puff->gotoAndPlay(1);
  toFront(puff);
  // A puff of 30 frames brings the kicker back on frame 11, still behind the smoke, and hides
  // itself on frame 30.
  const int n = puff->totalFrames();
  // Frame index N - 20 counts from 0: frame number N - 19.
  if (kickerBack) cue(puff, std::max(1, n - 19), std::move(kickerBack));
  cue(puff, n, [this, play] {
    // If play 2 starts during play 1, the cue of play 1 finds the counter at 2 and leaves the puff
    // showing.
    if (play != m_puffPlays) return;
    if (auto* pf = boardPuff()) {
      pf->gotoAndStop(1);
      pf->setVisible(false);
    }
  });
}

void Goal::faceMover(Dir d) {
  auto* ball = mover();
  if (!ball) return;
  ball->gotoAndStop(wordOf(d));
  if (auto* inner = child(ball, "inner")) inner->play();
}

void Goal::onLegStart(const frames::arrow::Outcome& leg, bool /*first*/) {
  // Set as the last leg begins, before the ball arrives; later legs do not clear it, only
  // placeMover does.
  if (leg.stop == frames::arrow::CellState::End) isGoal = true;
}

void Goal::onCrash(const frames::arrow::Outcome& /*crash*/, rt::MovieClip* /*heli*/) {
  // faceMover set this clip playing; a crashed ball must stop rolling.
  if (auto* inner = child(mover(), "inner")) inner->gotoAndStop(1);
}

// ---- At the goal ---------------------------------------------------------------------

void Goal::goalCrash(const frames::arrow::Outcome& /*end*/) {
  goalCrashStatus = true;
  goalCrashFunc();
}

// The clips are nested, so frames are set from the outside in: end cell, `victory`, `vicInner`,
// `goalCrash`, and last the animation inside. Each lookup depends on the frame its parent was just
// given.
void Goal::goalCrashFunc() {
  if (auto* ball = mover()) ball->setVisible(false);
  const auto& L = currentLevel();
  auto* end = cellAt(L.end);
  if (end) {
    end->gotoAndStop(5);
    toFront(end);
  }
  if (auto* v = endVictory()) v->gotoAndStop(3);
  auto* vi = vicInner();
  if (vi) vi->gotoAndStop(wordOf(L.goalFacing.value_or(Dir::Left)));
  auto* crash = child(vi, "goalCrash");
  // Two directions meet here: the goal's facing chose the frame of `vicInner`, and the ball's own
  // movement chooses the crash.
  if (crash) crash->gotoAndStop(wordOf(charMovement));
  auto* crashFunc = child(crash, "goalCrashCopy");
  if (!crashFunc) {
    rt::log("Goal: the goal has no crash animation");
    // Posted to the loop instead of called, so gameOver does not run inside the call that reported
    // the crash.
    rt::Runtime::get().loop().post([this] { gameOver(); }, levelToken());
    return;
  }
  crashFunc->gotoAndPlay(1);
  const int n = crashFunc->totalFrames();
  std::weak_ptr<rt::DisplayObject> weak = crashFunc->self();
  cue(crashFunc, n, [this, weak, n] {
    // The clip rests one frame before its end: 39 of 40.
    if (auto c = std::dynamic_pointer_cast<rt::MovieClip>(weak.lock())) c->gotoAndStop(std::max(1, n - 1));
    gameOver();
  });
}

void Goal::pathCompleted() {
  // Outside a running phase, an arrival neither reports nor celebrates.
  if (m_phase != Phase::Running) return;
  const auto& L = currentLevel();
  const Dir facing = L.goalFacing.value_or(Dir::Left);
  isPathComplete = true;
  stopChannel(sndChannel);
  if (auto* end = cellAt(L.end)) end->gotoAndStop(5);
  // Frame 2 is the scored goal; goalCrashFunc uses frame 3 for the crash.
  if (auto* v = endVictory()) v->gotoAndStop(2);
  auto* vi = vicInner();
  if (vi) vi->gotoAndStop(wordOf(facing));
  if (auto* ball = mover()) {
    ball->setVisible(false);
    if (auto* inner = child(ball, "inner")) inner->gotoAndStop(1);
  }
  // The report goes out now, before the goal animation and the cheer, not with gameCompleted.
  report("Level Copmpleted");

  auto* anim = child(vi, "goalAnim");
  // The cheer, the kicker's return and then the win; the cheer's end starts it.
  auto celebrate = [this, facing] {
    playOn(goalSoundChannel, kCheerSound);
    // Without a sound channel no end of the cheer would ever come, so the win follows at once.
    if (goalSoundChannel) goalSoundChannel->onComplete([this] { gameCompleted(); }, levelToken());
    else gameCompleted();
    // The ball enters travelling the way the goal faces, so the cell in front lies the opposite
    // way: a goal facing Left at column 0 puts the kicker at column 1.
    const Cell front = currentLevel().end.step(opposite(facing));
    const rt::Point at = boardPoint(front.row, front.col);
    if (auto* p = kicker()) p->setPos(at.x, at.y);
    playPuff(at, [this] {
      showKicker("happy");
      toFront(boardPuff());
    });
  };
  if (!anim) {
    rt::log("Goal: the goal has no goal animation");
    rt::Runtime::get().loop().post(celebrate, levelToken());
    return;
  }
  anim->gotoAndPlay(1);
  // Frame index N - 23 counts from 0: frame number N - 22. The art's goal
  // animation has 45 frames, so that is frame 23, the frame it holds on.
  const int hold = std::max(1, anim->totalFrames() - 22);
  std::weak_ptr<rt::DisplayObject> weak = anim->self();
  cue(anim, hold, [weak, hold, celebrate] {
    // The clip is held before celebrate runs, so the goal stays on this frame during the cheer.
    if (auto a = std::dynamic_pointer_cast<rt::MovieClip>(weak.lock())) a->gotoAndStop(hold);
    celebrate();
  });
}

void Goal::onVictoryStart() {
  // Arrows the ball did not use go before the victory and the dialog.
  if (m_board)
    for (Cell c : m_board->arrowCells()) showCell(c, frames::arrow::CellState::Empty);
}

// The cheer is cut and the kick, puff, contact effect and goal animation go back to a stopped
// frame 1, so they do not play on towards their cued frames after the level has stopped.
void Goal::onLevelStopped() {
  stopChannel(goalSoundChannel);
  if (auto* p = kicker(); p && p->currentLabel() == "kick")
    if (auto* copy = kickAnimation()) copy->gotoAndStop(1);
  if (auto* puff = boardPuff()) puff->gotoAndStop(1);
  if (auto* inner = child(mover(), "inner"))
    if (auto* effect = child(inner, "innerCopy")) effect->gotoAndStop(1);
  if (auto* anim = child(vicInner(), "goalAnim")) anim->gotoAndStop(1);
}

}  // namespace games
