#include "games/programlist/PopTheBalloons1.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("PopTheBalloons1",
                                         [](rt::Stage& s) { return std::make_shared<PopTheBalloons1>(s); });

rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

frames::BlockOutcome PopTheBalloons1Rules::action(frames::ProgramState& state, const frames::ProgramLevel&) const {
  frames::BlockOutcome o;
  o.from = o.to = state.at;
  if (state.frameAt(state.at) == m_frames.goal) {
    state.setFrame(state.at, m_frames.taken);
    o.changed.emplace_back(state.at, m_frames.taken);
    ++state.taken;
    o.kind = frames::BlockOutcome::Kind::Took;
  }
  return o;
}

bool PopTheBalloons1Rules::won(const frames::ProgramState& state, const frames::ProgramLevel& level) const {
  return state.taken == static_cast<int>(level.stars.size());
}

frames::ProgramListValues PopTheBalloons1::balloonValues() {
  frames::ProgramListValues v = frames::programListFrameValues();
  v.recordName = "GarbageTruck1";  // one progress with GarbageTruck1 per category code
  v.levelFile = rt::FileRef::data("Xml/PopTheBalloons.xml");
  v.gameName = "Pop the Balloons";
  v.colourTitle = false;
  v.captionColour = "0x000000";
  // Level n of a band plays the file's level base + n. The unoffered "SEQ"
  // and "DEB" rows play levels 2-16 and 37-51 of the file.
  v.bands = {{"SEQ", 1, 15}, {"FNC", 45, 15}, {"LOOP", 60, 15}, {"ADV", 75, 15}, {"DEB", 36, 15}};
  v.palette = {{2, 16, true, false, false},
               {46, 60, true, false, true},
               {61, 75, true, true, false},
               {76, 1 << 30, true, true, true},
               {37, 45, true, false, false}};
  // The function strip shows from level 46 of the file on, in the "LOOP"
  // band too, where no key calls it.
  v.functionStripCodes.clear();
  v.functionStripLevels = {{46, 1 << 30}};
  v.sounds.music = "BgSounds/balloonbgloop.mp3";
  v.sounds.levelStart.clear();  // the level button's own press click only
  v.sounds.functionDeleteSound = false;
  v.sounds.moveEffect.clear();  // played on the effects channel, which the burst stops
  v.sounds.takeEffect.clear();
  v.sounds.voices.erase(frames::kAction);  // the pin speaks only when there is a balloon
  v.timings.moveSpeed = 0.5;
  v.timings.afterMoveMs = 300;
  v.timings.blockedMs = 300.5;  // 300 plus moveSpeed counted as ms
  v.timings.afterActionMs = 200;
  v.timings.loopMarkerMs = 300;
  v.timings.functionReturnMs = 10;
  v.moveEase = rt::Ease::BounceOut;
  v.idleFrame = 1;
  v.moveFrame = 2;
  v.actionFrame = 6;
  v.actionAnim = "pinblast";
  v.victoryWaitMs = 0;
  v.cleanUpAfterVictory = false;
  v.unlockPastLastLevel = true;
  // The level to play next is always open, also when the record (shared
  // with GarbageTruck1) holds it ahead of the open levels.
  v.oneSelectionScreen = true;
  v.backNotched = {30, 20};
  v.backPlain = {10, 10};
  return v;
}

PopTheBalloons1::PopTheBalloons1(rt::Stage& stage)
    : ProgramListGame(stage, balloonValues(), std::make_shared<PopTheBalloons1Rules>()) {}

int PopTheBalloons1::randomRange(int lo, int hi) { return rt::Runtime::get().random().range(lo, hi); }

void PopTheBalloons1::setUpBoard() {
  ProgramListGame::setUpBoard();
  // Every balloon takes a look of its own, drawn afresh at each level
  // start, Play Again and Reset.
  if (const frames::ProgramLevel* lv = currentLevel())
    for (const frames::Cell& c : lv->stars)
      if (board().frameAt(c) == rules().frames().goal)
        if (auto* look = childClip(cellAt(c), "balloon")) look->gotoAndStop(randomRange(1, 7));
  // A pop cut short by leaving or a reset neither ends nor counts.
  if (auto* anim = childClip(player(), m_values.actionAnim)) {
    anim->setFrameScript(kBurstFrame, nullptr);
    anim->setFrameScript(anim->totalFrames(), nullptr);
    anim->gotoAndStop(1);
  }
}

void PopTheBalloons1::animateOutcome(const frames::BlockOutcome& o, const frames::RunStep& step) {
  using Kind = frames::BlockOutcome::Kind;
  if (o.kind == Kind::Took) {
    pop(o);
    return;
  }
  if (o.kind == Kind::Moved) sndChannel.playOver(kStep, runToken());
  ProgramListGame::animateOutcome(o, step);
}

// The pin: the voice, then the pin animation; the balloon bursts on its
// 26th frame and the next block follows 200 ms after its last.
void PopTheBalloons1::pop(const frames::BlockOutcome& o) {
  instructionSndChannel.play(kPopVoice, runToken());
  rt::MovieClip* p = player();
  if (p) p->gotoAndStop(m_values.actionFrame);
  auto* anim = childClip(p, m_values.actionAnim);
  const frames::Cell at = o.to;
  auto burst = [this, at] {
    sndChannel.play(kBurst, runToken());
    if (auto* c = cellAt(at)) c->gotoAndStop(rules().frames().taken);
  };
  if (!anim || anim->totalFrames() < kBurstFrame) {
    rt::log("the character has no pin animation of " + std::to_string(kBurstFrame) + " frames; the balloon pops at once");
    burst();
    nextStep(m_values.timings.afterActionMs);
    return;
  }
  anim->setFrameScript(kBurstFrame, [anim, burst] {
    anim->setFrameScript(kBurstFrame, nullptr);
    burst();
  }, runToken());
  anim->setFrameScript(anim->totalFrames(), [this, anim] {
    anim->setFrameScript(anim->totalFrames(), nullptr);
    anim->gotoAndStop(1);
    nextStep(m_values.timings.afterActionMs);
  }, runToken());
  anim->gotoAndPlay(1);
}

void PopTheBalloons1::victoryEnded() {
  ProgramListGame::victoryEnded();
  // After the band's last level there is no next level: the dimmed next
  // button does nothing and replay is the way on.
  if (m_wonLevel >= numberOfLevels)
    if (auto* next = childClip(playPart("godialog"), "btnnxt")) next->removeEventListener(rt::ev::MOUSE_DOWN, "goDialogueAhead");
}

}  // namespace games
