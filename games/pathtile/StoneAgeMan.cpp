/*
 * Registers a tile-path game with the shell and supplies its settings and its ending; laying and
 * judging the path stay with PathTileGame. Building a level sets a small loop going in the goal
 * cell. At the goal, two animations run one after the other through cue callbacks, first the
 * walker's, then the goal cell's. Each branch of that chain ends in pathCompleted(), so a missing
 * clip shortens the ending but the win still goes through.
 */
#include "games/pathtile/StoneAgeMan.h"

#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("StoneAgeMan", [](rt::Stage& s) { return std::make_shared<StoneAgeMan>(s); });

// Gives null for a null parent, a parent that is no container, or a child that is absent or no
// MovieClip, so callers test only the result.
rt::MovieClip* clipIn(rt::DisplayObject* parent, const char* name) {
  auto* c = dynamic_cast<rt::Container*>(parent);
  return c ? dynamic_cast<rt::MovieClip*>(c->getChildByName(name)) : nullptr;
}

}  // namespace

frames::pathtile::PathTileValues StoneAgeMan::manValues() {
  frames::pathtile::PathTileValues v;
  v.plain.recordName = "StoneAgeMan";
  v.plain.levelFile = rt::FileRef::data("Xml/Stone_Age_Man.xml");
  v.plain.gameName = "Stone Age Man";
  v.plain.music = "CommonSounds/stone age game bg.mp3";
  v.rules.row = 6;
  v.rules.col = 5;
  v.timr = 0.8;
  v.legEase = rt::Ease::SineOut;
  v.walkSound = "CommonSounds/walking sound.mp3";
  v.walkRestartsEachLeg = true;
  v.englishCaption = true;
  v.idlePlays = true;
  v.goalPlays = false;
  v.winStopsGoalSound = true;
  return v;
}

StoneAgeMan::StoneAgeMan(rt::Stage& stage) : PathTileGame(stage, manValues()) {}

void StoneAgeMan::onLevelBuilt() {
  // The cave waits with its own little loop.
  if (auto* goal = cellAt(currentLevel().goal))
    if (auto* victory = clipIn(goal, "victory")) {
      victory->gotoAndStop(1);
      if (auto* anim = clipIn(victory, "victoryAnim")) anim->gotoAndPlay(1);
    }
}

void StoneAgeMan::goalAnimation(const frames::pathtile::Outcome& end) {
  stopChannel(sndChannel);
  auto* ch = character();
  // The level's answer must hold at least one piece, as back() on an empty list is undefined. A
  // last piece that does not parse skips the animation and completes the path at once.
  const auto last = frames::pathtile::parsePiece(currentLevel().answer.back());
  if (!ch || !last) {
    pathCompleted();
    return;
  }
  // He faces the cave from the side the last piece points to, unmirrored.
  ch->setScaleX(originalScaleX);
  ch->gotoAndStop(frames::pathtile::wordOf(last->exit));
  toFront(ch);
  auto* inner = clipIn(ch, "inner");
  playOn(sndChannelnew, "CommonSounds/Whistle18 edited stoneage.mp3");
  if (!inner) {
    pathCompleted();
    return;
  }
  inner->gotoAndPlay(1);
  // Copied because the callbacks run later, when the reference end may no longer be valid.
  const frames::pathtile::Cell goal = end.to;
  cue(inner, inner->totalFrames(), [this, goal] {
    auto* g = cellAt(goal);
    if (g) g->gotoAndStop(6);
    auto* victory = g ? clipIn(g, "victory") : nullptr;
    if (victory) victory->gotoAndStop(2);
    playOn(starSndChannel, frames::pathtile::kChimeSound);
    if (auto* c = character()) {
      c->setVisible(false);
      c->gotoAndStop(1);
    }
    auto* anim = victory ? clipIn(victory, "victoryAnim") : nullptr;
    if (!anim) {
      pathCompleted();
      return;
    }
    anim->gotoAndPlay(1);
    // The cell and its clips are looked up afresh here, then put back to their first frames before
    // the win is reported.
    cue(anim, anim->totalFrames(), [this, goal] {
      if (auto* g2 = cellAt(goal))
        if (auto* v2 = clipIn(g2, "victory")) {
          if (auto* a2 = clipIn(v2, "victoryAnim")) a2->gotoAndStop(1);
          v2->gotoAndStop(1);
        }
      pathCompleted();
    });
  });
}

}  // namespace games
