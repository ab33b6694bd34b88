/*
 * Runs a block program on a side-view board, with the rules kept apart from the pictures.
 * ChompTheFruits1Rules changes a ProgramState and describes the change as a BlockOutcome;
 * ChompTheFruits1 turns that outcome into clip frames and tweens, and nextStep carries the run on
 * when they end. beforeStep deals with fruit and spikes at the start of a step, while step makes
 * the move itself. A spike hit is kept in the state's extra, which beforeStep and won read through
 * hitSpike, and judge sends a lost run to spikeReaction instead of the base class.
 */
#include "games/programlist/ChompTheFruits1.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "frames/common/SelectionScreen.h"
#include "frames/programlist/BlockStrip.h"
#include "frames/programlist/ProgramSolver.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "shell/GameContract.h"

namespace games {
namespace {

using Kind = frames::BlockOutcome::Kind;

const shell::GameRegistry::Registrar reg("ChompTheFruits1",
                                         [](rt::Stage& s) { return std::make_shared<ChompTheFruits1>(s); });
// Registers the rules under the game's name as well, with a factory that needs no stage.
const frames::ProgramModelRegistrar model("ChompTheFruits1",
                                          {[] { return std::make_shared<ChompTheFruits1Rules>(); }, {}});

// The action block means a jump here. A code outside these five gives nullopt, which step()
// answers with an outcome that moves nothing.
std::optional<chomp::Command> commandOfCode(int code) {
  switch (code) {
    case frames::kUp: return chomp::Command::Up;
    case frames::kRight: return chomp::Command::Right;
    case frames::kDown: return chomp::Command::Down;
    case frames::kLeft: return chomp::Command::Left;
    case frames::kAction: return chomp::Command::Jump;
    default: return std::nullopt;
  }
}

// Gives null for a missing parent, a missing child and a child that is not a MovieClip alike, so
// one test by the caller covers all three.
rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

// ---- The board's rules -------------------------------------------------------------

frames::ProgramState ChompTheFruits1Rules::start(const frames::ProgramLevel& level) const {
  frames::ProgramState s = ProgramRules::start(level);
  s.facingRight = true;
  return s;
}

frames::BlockOutcome ChompTheFruits1Rules::step(frames::ProgramState& state, const frames::ProgramLevel&,
                                                int code) const {
  frames::BlockOutcome o;
  // Both ends start on the present cell, so the early returns below describe a monster that stays
  // put.
  o.from = o.to = state.at;
  const auto command = commandOfCode(code);
  if (!command) return o;  // Nothing
  // Built anew on each call from the state's own cells, so a fruit already eaten counts as what it
  // has become.
  const chomp::Board board{state.rows, state.cols, state.cells};
  const chomp::Step s = chomp::step(board, state.at, state.facingRight, *command);
  // A refused command leaves position and facing untouched; animateOutcome likewise returns before
  // it mirrors the clip, which keeps picture and state in agreement.
  if (s.result == chomp::Step::Result::Refused) {
    o.kind = Kind::Blocked;
    return o;
  }
  state.at = o.to = s.to;
  state.facingRight = s.facesRight;
  if (s.result == chomp::Step::Result::HalfStep) {
    // The state already stands on the target cell here, although the picture stops short of it.
    // The flag makes the next beforeStep report the loss.
    state.extra = {1};  // the next step's start ends the run
    o.kind = Kind::Lost;
    return o;
  }
  o.kind = Kind::Moved;
  return o;
}

std::optional<frames::BlockOutcome> ChompTheFruits1Rules::beforeStep(frames::ProgramState& state,
                                                                     const frames::ProgramLevel&) const {
  frames::BlockOutcome o;
  o.from = o.to = state.at;
  // Fruit is tested before spikes. With two fruits taken, arriving on a third marks the cell eaten
  // and raises taken to 3; the step then starts again, finds no fruit and goes on to the spike
  // test. Without the new frame the same fruit would be counted again.
  if (state.frameAt(state.at) == chomp::kFruit) {
    state.setFrame(state.at, chomp::kEaten);
    o.changed.emplace_back(state.at, chomp::kEaten);
    ++state.taken;
    o.kind = Kind::Took;
    return o;
  }
  if (hitSpike(state)) {
    o.kind = Kind::Lost;
    return o;
  }
  return std::nullopt;
}

bool ChompTheFruits1Rules::won(const frames::ProgramState& state, const frames::ProgramLevel& level) const {
  // The monster's position plays no part. With three stars in the level, three taken wins, but
  // three taken after a spike hit does not.
  return !hitSpike(state) && state.taken == static_cast<int>(level.stars.size());
}

// ---- The game's values -------------------------------------------------------------

frames::ProgramListValues ChompTheFruits1::chompValues() {
  frames::ProgramListValues v = frames::programListFrameValues();
  v.recordName = "ChompTheFruits";
  v.levelFile = rt::FileRef::data("Xml/ChompTheFruit.xml");
  v.gameName = "Chomp The Fruit";
  // A band is a zero-based offset and a count: {"FNC", 45, 15} skips 45 levels and covers 46 to
  // 60, the same span that functionStripLevels writes as first and last level.
  v.bands = {{"SEQ", 0, 15}, {"FNC", 45, 15}, {"LOOP", 60, 15}, {"DEB", 75, 45}};
  v.otherBand = {"", 0, 35};
  v.palette = {{1, 45, true, false, false},
               {46, 60, true, false, true},
               {61, 75, true, true, false},
               {76, 1 << 30, false, false, false}};
  // The function strip shows on the functions band alone.
  v.functionStripCodes = {"FNC", "ADV"};
  v.functionStripLevels = {{46, 60}};
  // ChompTheFruits1Rules hands its own CellFrames to ProgramRules, so a change to the cell frames
  // has to be made in both places.
  v.cells = frames::CellFrames{chomp::kAir,      chomp::kFruit, chomp::kWall, chomp::kPlatform,
                               chomp::kLadder,   chomp::kSpike, chomp::kEaten, {}};
  v.exitChild.clear();  // ladders have no dump
  v.notchRule = frames::PlNotchRule::RatioOrExactSizes;
  v.backNotched = {35, 20};
  v.backPlain = {10, 10};
  v.sounds.music = chomp::kMusic;
  v.sounds.functionDeleteSound = false;  // a function block goes to the bin silently
  v.sounds.victory.clear();
  v.sounds.moveEffect.clear();
  v.sounds.takeEffect.clear();
  v.sounds.voices.erase(frames::kAction);  // the jump is silent
  v.timings.moveSpeed = ChompTheFruits1Rules::kTiming.moveSpeed;
  v.timings.afterMoveMs = 0;
  v.timings.blockedMs = ChompTheFruits1Rules::kRefusedMoveMs;
  v.timings.afterActionMs = 0;
  v.timings.loopMarkerMs = 300;
  v.timings.functionReturnMs = 10;
  v.moveEase = rt::Ease::Linear;
  v.idleFrame = chomp::kStand;
  v.moveFrame = chomp::kWalk;
  v.actionFrame = chomp::kJump;
  v.actionAnim = "eat";
  v.victoryWaitMs = 1000;
  v.cleanUpAfterVictory = false;  // the music plays on into the dialog
  return v;
}

ChompTheFruits1::ChompTheFruits1(rt::Stage& stage)
    : ProgramListGame(stage, chompValues(), std::make_shared<ChompTheFruits1Rules>()) {
  // Called from this constructor's body because a virtual call made while the base is being
  // constructed cannot reach this override. The override also reads m_values, which the base has
  // filled by now.
  displaySettings();
}

void ChompTheFruits1::displaySettings() {
  // Layout follows the measured screen, not the stage.
  const rt::Point device = frames::measuredScreen(_stage);
  iphoneX = frames::isPlNotchedScreen(device.x, device.y, m_values.notchRule);
  _width = device.x;
  _height = device.y;
}

void ChompTheFruits1::onLevelStarted() {
  // Back stops an eating animation where it is, so its end never goes on.
  if (_backBtn)
    _backBtn->addEventListener(rt::ev::CLICK, [this](rt::Event&) { stopEating(); },
                               {"stopEating", false, levelToken()});
}

void ChompTheFruits1::stopEating() {
  if (auto* eat = childClip(player(), "eat")) eat->stop();
}

// ---- The run -----------------------------------------------------------------------

void ChompTheFruits1::playChild(int frame, const char* name, std::function<void()> done) {
  rt::MovieClip* p = player();
  // The frame is set before the child is looked up, since a clip's children can differ from frame
  // to frame.
  if (p) p->gotoAndStop(frame);
  rt::MovieClip* anim = childClip(p, name);
  if (!anim) {
    rt::log(std::string("the monster has no ") + name + " animation; the run goes on at once");
    done();
    return;
  }
  const int last = anim->totalFrames();
  anim->setFrameScript(last, [anim, last, done = std::move(done)] {
    anim->setFrameScript(last, nullptr);
    done();
  }, runToken());
  anim->gotoAndPlay(1);
}

void ChompTheFruits1::animateBeforeStep(const frames::BlockOutcome& o) {
  // Eating: the fruit goes, the monster chomps, and the same step starts again.
  for (const auto& [cell, frame] : o.changed)
    if (auto* c = cellAt(cell)) c->gotoAndStop(frame);
  // nextStep runs only when the chomp has ended, so the move waits for the eating.
  playChild(chomp::kEatFrame, "eat", [this] {
    if (auto* p = player()) p->gotoAndStop(chomp::kStand);
    nextStep(0);
  });
}

void ChompTheFruits1::slide(const char* property, double to, double seconds) {
  rt::TweenOptions opts;
  opts.ease = rt::Ease::Linear;
  opts.token = runToken();
  opts.onComplete = [this] { nextStep(0); };
  moveTween = rt::tweenTo(player(), seconds * 1000, {{property, to}}, std::move(opts));
}

void ChompTheFruits1::jump(rt::MovieClip* target) {
  rt::MovieClip* p = player();
  p->gotoAndStop(chomp::kJump);
  // The goal is kept as a number for the second tween. From x 100 to 300, the first half ends at
  // 200 and the second runs on to 300; both are linear and equally long, so the speed does not
  // change midway.
  const double to = target->x();
  rt::TweenOptions opts;
  opts.ease = rt::Ease::Linear;
  opts.token = runToken();
  // jumpComplete: the second half, from where the first ended.
  opts.onComplete = [this, to] { slide("x", to, chomp::kJumpHalfSeconds); };
  moveTween = rt::tweenTo(p, chomp::kJumpHalfSeconds * 1000, {{"x", (p->x() + to) / 2}}, std::move(opts));
}

void ChompTheFruits1::animateOutcome(const frames::BlockOutcome& o, const frames::RunStep& step) {
  const chomp::Timing timing = ChompTheFruits1Rules::kTiming;
  rt::MovieClip* p = player();
  rt::MovieClip* target = cellAt(o.to);
  if (o.kind == Kind::Blocked) {
    nextStep(step.code == frames::kAction ? ChompTheFruits1Rules::kRefusedJumpMs
                                          : ChompTheFruits1Rules::kRefusedMoveMs);
    return;
  }
  // With nothing to show, or with a clip missing, the run still has to be carried on, or the
  // program would stand still here.
  if ((o.kind != Kind::Moved && o.kind != Kind::Lost) || !p || !target) {
    nextStep(0);
    return;
  }
  const bool sideways = step.code == frames::kRight || step.code == frames::kLeft;
  if (sideways) {
    // Taking the absolute value first makes the facing depend on the code alone: a scale of -0.5
    // becomes 0.5 on a step right, and stays 0.5 on another.
    p->setScaleX((step.code == frames::kRight ? 1 : -1) * std::abs(p->scaleX()));
    p->gotoAndStop(chomp::kWalk);
  }
  if (o.kind == Kind::Lost) {
    // Half a step, to the spike cell's left edge; the next step's start hurts.
    const double half = target->width() / 2;
    // With the target at x 200 and 60 wide, a step right ends at 170 and a step left at 230.
    slide("x", step.code == frames::kRight ? target->x() - half : target->x() + half, timing.halfStep());
    return;
  }
  if (sideways) {
    slide("x", target->x(), timing.walk());
  } else if (step.code == frames::kAction) {
    jump(target);
  } else {
    p->gotoAndStop(chomp::kClimb);
    slide("y", target->y(), timing.climb());
  }
}

void ChompTheFruits1::judge(bool lost) {
  if (!lost) {
    ProgramListGame::judge(false);
    return;
  }
  spikeReaction();
}

// The spikes: no report, no sound and no dialog; once the hurt animation is
// over the board is back at its start and the program as it was.
void ChompTheFruits1::spikeReaction() {
  // The interpreter goes before the animation starts, so the program has nothing left to run while
  // the monster is hurt. If the "wrong" clip is missing, playChild calls the reset at once.
  m_interpreter.reset();
  playChild(chomp::kHurtFrame, "wrong", [this] {
    if (auto* ind = slatePart("indicator")) ind->setVisible(false);
    fn_victory();
  });
}

}  // namespace games
