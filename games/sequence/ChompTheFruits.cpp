/*
 * Runs a side-view monster game in two halves: a model that judges each command word against the
 * board state, and a game class that turns the resulting outcome into tweens, child animations and
 * sounds. The model writes position, facing and eaten fruit into the state, while the game class
 * reads only the outcome and moves the clip to match. The visual steps are asynchronous, so each
 * one hands control back through nextStep or endRun when its tween or animation finishes. Tweens
 * and animation scripts carry the run token, whereas the jump and eating sounds carry the level
 * token.
 */
#include "games/sequence/ChompTheFruits.h"

#include <cmath>
#include <memory>

#include "platform/Log.h"
#include "platform/Tween.h"
#include "shell/GameContract.h"

namespace games {
namespace {

// Both registrars are built during static initialisation and use the same key, so the two strings
// have to stay equal.
const shell::GameRegistry::Registrar reg("ChompTheFruits", [](rt::Stage& s) { return std::make_shared<ChompTheFruits>(s); });
const frames::SequenceValuesRegistrar values("ChompTheFruits", &ChompTheFruits::chompValues);

using Result = chomp::Step::Result;

}  // namespace

// ---- The board -------------------------------------------------------------------

frames::BoardState ChompTheFruitsModel::start(const frames::SequenceLevel& level) const {
  frames::BoardState s = SequenceModel::start(level);
  s.facing = frames::FacingRight;
  // Row and column -1 lie outside the board, so no cell the monster stands on can match the
  // finish.
  s.finish = {-1, -1};  // ladders are `stairs`, never a finish
  return s;
}

// Marking the cell eaten before counting it keeps `taken` at one per fruit: a second settle on the
// same cell no longer finds a fruit and returns the unchanged outcome.
frames::Outcome ChompTheFruitsModel::settle(frames::BoardState& state) const {
  frames::Outcome o;
  o.from = o.to = state.at;
  o.facing = state.facing;
  if (frameAt(state, state.at) != chomp::kFruit) return o;
  setFrame(state, state.at, chomp::kEaten);
  ++state.taken;
  o.kind = frames::Outcome::Kind::Took;
  o.changed.push_back(state.at);
  return o;
}

// An unknown word or a refused command returns before the state is written, so position and facing
// stay as they were. An unknown word also leaves the outcome's direction unset.
frames::Outcome ChompTheFruitsModel::step(frames::BoardState& state, const std::string& word) const {
  frames::Outcome o;
  o.from = o.to = state.at;
  o.facing = state.facing;
  const auto command = chomp::commandOf(word);
  if (!command) {
    o.kind = frames::Outcome::Kind::Unknown;
    return o;
  }
  o.direction = word;
  const chomp::Board board{rules().rows, rules().cols, state.cells};
  const chomp::Step s = chomp::step(board, state.at, state.facing == frames::FacingRight, *command);
  o.to = s.to;
  if (s.result == Result::Refused) {
    o.kind = frames::Outcome::Kind::Blocked;
    return o;
  }
  state.at = s.to;
  state.facing = s.facesRight ? frames::FacingRight : frames::FacingLeft;
  o.facing = state.facing;
  // The fruit is only reported here; it stays on the board until settle takes it.
  o.onGoal = frameAt(state, s.to) == chomp::kFruit;
  // By now the state already stands on the half step's target cell, so `lost` is what marks the
  // move as unfinished.
  if (s.result == Result::HalfStep) {
    state.lost = true;  // the run stops; the fruits alone judge it
    o.kind = frames::Outcome::Kind::Crashed;
    return o;
  }
  o.kind = frames::Outcome::Kind::Moved;
  return o;
}

// `lost` is not consulted: with two fruits needed, a run that ate both and then hit a spike still
// wins. A level needing none is won from the start.
bool ChompTheFruitsModel::won(const frames::BoardState& state) const { return state.taken == state.needed; }

// ---- The game --------------------------------------------------------------------

frames::SequenceValues ChompTheFruits::chompValues() {
  frames::SequenceValues v = frames::absoluteFrameValues();
  v.recordName = "ChompTheFruits";
  v.levelFile = rt::FileRef::data("Xml/ChompTheFruit.xml");
  v.gameName = "Chomp The Fruit";
  v.music = chomp::kMusic;
  v.numberOfLevels = 45;  // the levels after them are the program-list monster game's
  v.rows = 4;
  v.cols = 7;
  v.colourTitle = true;
  v.cells.open = chomp::kAir;
  v.cells.goal = chomp::kFruit;
  v.cells.walls = chomp::kWall;
  v.cells.floors = chomp::kPlatform;
  v.cells.stairs = chomp::kLadder;
  v.cells.spikes = chomp::kSpike;
  v.cells.taken = chomp::kEaten;
  v.cells.blocking.clear();  // the model says what may be entered
  v.endOnStairs = false;
  v.makeModel = [](const frames::BoardRules& r) { return std::make_shared<const ChompTheFruitsModel>(r); };
  v.hint = false;
  v.tapFillsGhosts = false;
  v.moveSpeed = kTiming.moveSpeed;
  v.moveEase = rt::Ease::Linear;
  v.afterMoveMs = 0;
  v.afterBlockedMs = kRefusedMs;
  v.standFrame = chomp::kStand;
  v.walkFrame = chomp::kWalk;
  v.cellEffect.clear();
  v.sounds.step.clear();
  v.sounds.arrival.clear();
  v.sounds.voices["w"] = chomp::kJumpVoice;  // the jump speaks like a move, refused or not
  v.tapHandShows = false;
  v.layout.boardParts = {"frame"};
  // The list must be sized before the indexed writes below. Indexes count from 0, so entry 15
  // belongs to level 16.
  v.tuts.assign(45, {});
  v.tuts[0] = {{"Help the monster eat the fruit!", 1}, {"Drag the 'right' button two times to reach the fruit!", 1}};
  v.tuts[2] = {{"To remove any button, just drag it out of the circle!", 6}, {"Try this level on your own!", 1}};
  v.tuts[3] = {{"Use the ladder to reach the fruit!", 1}};
  v.tuts[15] = {{"Beware of the spike! The monster has to jump over it!", 2}};
  return v;
}

ChompTheFruits::ChompTheFruits(rt::Stage& stage) : frames::SequenceGame(stage, chompValues()) {}

rt::MovieClip* ChompTheFruits::monsterAnimation(const std::string& name) const {
  rt::MovieClip* p = player();
  return p ? dynamic_cast<rt::MovieClip*>(p->getChildByName(name)) : nullptr;
}

// Taking the absolute value first makes repeated calls harmless and keeps the size: a scale of
// -0.8 becomes 0.8 facing right and stays -0.8 facing left.
void ChompTheFruits::face(bool right) const {
  if (rt::MovieClip* p = player()) p->setScaleX(right ? std::abs(p->scaleX()) : -std::abs(p->scaleX()));
}

// Durations arrive in seconds and the tween takes milliseconds, so 0.5 becomes 500.
void ChompTheFruits::slide(const std::string& property, double to, double seconds, std::function<void()> then) {
  rt::TweenOptions opts;
  opts.ease = rt::Ease::Linear;
  opts.token = runToken();
  opts.onComplete = std::move(then);
  rt::tweenTo(player(), seconds * 1000, {{property, to}}, std::move(opts));
}

void ChompTheFruits::glide(const frames::Outcome& o) {
  rt::MovieClip* p = player();
  rt::MovieClip* from = cellAt(o.from.row, o.from.col);
  rt::MovieClip* target = cellAt(o.to.row, o.to.col);
  if (!p || !from || !target) {
    rt::log("ChompTheFruits: a move without its monster or cells; the run goes on");
    return nextStep(0);
  }
  auto next = [this] { nextStep(0); };
  // From x 100 to 200 the jump slides to 150, then to 200, each half taking the same time. Only
  // the second half calls the next step. The clip is not turned here, so it keeps the mirroring of
  // the last walk.
  if (o.direction == "w") {
    // Two halves: to the point between the cells, then on to the target.
    jumpSndChannel.play(chomp::kBoing, levelToken());
    p->gotoAndStop(chomp::kJump);
    p->setX(from->x());
    const double targetX = target->x();
    return slide("x", (from->x() + targetX) / 2, chomp::kJumpHalfSeconds,
                 [this, targetX, next] { slide("x", targetX, chomp::kJumpHalfSeconds, next); });
  }
  if (o.direction == "up" || o.direction == "down") {
    p->gotoAndStop(chomp::kClimb);
    p->setY(from->y());
    return slide("y", target->y(), kTiming.climb(), next);
  }
  p->gotoAndStop(chomp::kWalk);
  face(o.facing == frames::FacingRight);
  p->setX(from->x());
  slide("x", target->x(), kTiming.walk(), next);
}

void ChompTheFruits::moveBlocked(const frames::Outcome& o) {
  if (o.direction == "w") jumpSndChannel.play(chomp::kBoing, levelToken());
  nextStep(kRefusedMs);
}

void ChompTheFruits::crash(const frames::Outcome& o) {
  rt::MovieClip* p = player();
  rt::MovieClip* from = cellAt(o.from.row, o.from.col);
  rt::MovieClip* target = cellAt(o.to.row, o.to.col);
  if (!p || !from || !target) return nextStep(0);
  const bool right = o.direction == "right";
  p->gotoAndStop(chomp::kWalk);
  face(right);
  p->setX(from->x());
  // The spike cell's left edge: the target's for a walk right, the target's right edge for one left.
  const double edge = right ? target->x() - target->width() / 2 : target->x() + target->width() / 2;
  // Cell x is treated as the centre: with the target at 200 and 80 wide, a walk right stops at 160
  // and one left at 240.
  slide("x", edge, kTiming.halfStep(), [this] { nextStep(0); });
}

// A false return means `then` will never run, so the caller has to carry the run on itself.
bool ChompTheFruits::playAnimation(int frame, const std::string& name, std::function<void()> then) {
  rt::MovieClip* p = player();
  if (!p) return false;
  p->gotoAndStop(frame);
  // The lookup comes after the frame change because the animations are children of particular
  // monster frames.
  rt::MovieClip* anim = monsterAnimation(name);
  if (!anim) {
    rt::log("ChompTheFruits: the monster has no " + name + " on its frame " + std::to_string(frame));
    return false;
  }
  const int last = anim->totalFrames();
  // The script is set before playback starts, so even a one-frame clip reaches its end.
  anim->setFrameScript(last, [anim, last, then = std::move(then)] {
    anim->setFrameScript(last, nullptr);
    anim->stop();
    then();
  }, runToken());
  anim->gotoAndPlay(1);
  return true;
}

// True means the animation will call the next step itself, after putting the monster back on its
// standing frame. The eating sound plays even when the clip is missing.
bool ChompTheFruits::holdsArrival(const frames::Outcome&) {
  eatSndChannel.play(chomp::kEating, levelToken());
  return playAnimation(chomp::kEatFrame, "eat", [this] {
    if (rt::MovieClip* p = player()) p->gotoAndStop(chomp::kStand);
    nextStep(0);
  });
}

void ChompTheFruits::afterLostMove() {
  playEffect(chomp::kHurt);  // on the click channel: a win's finish sound cuts it off
  // The run ends once either way: at the hurt animation's last frame, or immediately when it
  // cannot play.
  if (!playAnimation(chomp::kHurtFrame, "wrong", [this] { endRun(RunEnd::Crashed); })) endRun(RunEnd::Crashed);
}

void ChompTheFruits::onRunStopped(bool) {
  // Back or a new set-up: an eating or hurt animation stops where it is (its end was cancelled with the run).
  for (const char* name : {"eat", "wrong"})
    if (rt::MovieClip* anim = monsterAnimation(name)) anim->stop();
}

}  // namespace games
