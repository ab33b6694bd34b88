/*
 * Sets up the rabbit game on PathTileGame and replaces its goal scene with an eating animation.
 * Cues on that one animation time the sounds and the end of the level, so its frame count sets how
 * long the scene lasts.
 */
#include "games/pathtile/RabbitRun.h"

#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("RabbitRun", [](rt::Stage& s) { return std::make_shared<RabbitRun>(s); });

}  // namespace

frames::pathtile::PathTileValues RabbitRun::rabbitValues() {
  frames::pathtile::PathTileValues v;
  v.plain.recordName = "RabbitRun";
  v.plain.levelFile = rt::FileRef::data("Xml/Rabbit_Run.xml");
  v.plain.gameName = "Rabbit Run";
  v.plain.music = "CommonSounds/rabbit run game bg.mp3";
  v.rules.row = 6;
  v.rules.col = 6;
  v.timr = 0.6;
  v.legEase = rt::Ease::Linear;
  v.walkSound = "CommonSounds/walking sound.mp3";
  v.walkRestartsEachLeg = false;
  v.charHeight = 0.18;
  v.englishCaption = true;
  v.idlePlays = true;
  v.goalPlays = true;
  v.winStopsGoalSound = true;
  return v;
}

RabbitRun::RabbitRun(rt::Stage& stage) : PathTileGame(stage, rabbitValues()) {}

void RabbitRun::goalAnimation(const frames::pathtile::Outcome& end) {
  stopChannel(sndChannel);
  stopChannel(starSndChannel);
  // Copied for the last cue, which runs after `end` may have gone.
  const frames::pathtile::Cell goal = end.to;
  if (auto* g = cellAt(goal)) {
    g->gotoAndStop(6);
    g->setVisible(false);  // the carrot goes as the rabbit starts to eat
  }
  auto* ch = character();
  // The comma expression shows frame 3 first and only then looks for `inner`, so the clip found is
  // the one on the eating frame.
  auto* inner = ch ? dynamic_cast<rt::MovieClip*>((ch->gotoAndStop(3), ch->getChildByName("inner"))) : nullptr;
  // Without the clip no cue could fire, so the level is completed at once.
  if (!ch || !inner) {
    pathCompleted();
    return;
  }
  // Set from the original scale, not by flipping the current one, so repeats cannot undo it: 0.5
  // becomes -0.5 after a left leg and 0.5 otherwise.
  ch->setScaleX(charMovement == frames::pathtile::Dir::Left ? -originalScaleX : originalScaleX);
  inner->gotoAndPlay(1);
  cue(inner, 21, [this] { playOn(sndChannelnew, "CommonSounds/EatingSwallowing1 edited rabbit.mp3"); });
  cue(inner, 28, [this] { playOn(starSndChannel, frames::pathtile::kChimeSound); });
  // Puts the inner clip back on frame 1 before the rabbit leaves the eating frame, while it can
  // still be found there.
  cue(inner, inner->totalFrames(), [this, goal] {
    if (auto* c = character()) {
      if (auto* in2 = dynamic_cast<rt::MovieClip*>(c->getChildByName("inner"))) in2->gotoAndStop(1);
      c->gotoAndStop(1);
    }
    if (auto* g = cellAt(goal))
      if (auto* v = g->getChildByName("victory")) v->setVisible(false);
    pathCompleted();
  });
}

}  // namespace games
