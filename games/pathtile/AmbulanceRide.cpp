/*
 * Sets up the ambulance game on PathTileGame and plays its arrival as a chain of callbacks: the
 * drive-in tween, then the goal's victory animation, then pathCompleted(). A missing clip cuts the
 * chain short but still reaches pathCompleted(), so the level can end.
 */
#include "games/pathtile/AmbulanceRide.h"

#include "platform/Tween.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("AmbulanceRide", [](rt::Stage& s) { return std::make_shared<AmbulanceRide>(s); });

// Gives null for a null parent, a parent that is no container, or a child that is missing or no
// MovieClip, so callers test only the result.
rt::MovieClip* clipIn(rt::DisplayObject* parent, const char* name) {
  auto* c = dynamic_cast<rt::Container*>(parent);
  return c ? dynamic_cast<rt::MovieClip*>(c->getChildByName(name)) : nullptr;
}

}  // namespace

frames::pathtile::PathTileValues AmbulanceRide::ambulanceValues() {
  frames::pathtile::PathTileValues v;
  v.plain.recordName = "AmbulanceRide";
  v.plain.levelFile = rt::FileRef::data("Xml/Ambulance_Ride.xml");
  v.plain.gameName = "Ambulance Ride";
  v.plain.music = "CommonSounds/ambulance game bg.mp3";
  v.rules.row = 6;
  v.rules.col = 6;
  v.timr = 0.5;
  v.legEase = rt::Ease::QuadOut;
  v.walkSound = "CommonSounds/ambulance loop.mp3";
  v.walkRestartsEachLeg = false;
  v.charHeight = 0.09;
  v.idlePlays = false;
  v.goalPlays = false;
  v.winStopsGoalSound = true;
  return v;
}

AmbulanceRide::AmbulanceRide(rt::Stage& stage) : PathTileGame(stage, ambulanceValues()) {}

void AmbulanceRide::goalAnimation(const frames::pathtile::Outcome& end) {
  stopChannel(starSndChannel);
  auto* ch = character();
  auto* goal = cellAt(end.to);
  if (!ch || !goal) {
    pathCompleted();
    return;
  }
  // The drive-in: to the goal's centre, lowered by a third of the cell's
  // width in the board's own units, shrinking to 0.6 of its size; the
  // facing stays as the last leg left it.
  const rt::Point centre = cellCentre(end.to);
  const double lower = goal->width() / 3;
  rt::TweenOptions opt;
  opt.ease = rt::Ease::QuadOut;
  opt.token = levelToken();
  // Copied because the callbacks run after this method has returned, when the reference `end` may
  // no longer be valid. They find the clips again from this cell.
  const frames::pathtile::Cell at = end.to;
  opt.onComplete = [this, at] {
    // Stopped only here, so a sound on this channel lasts through the drive-in.
    stopChannel(sndChannel);
    auto* g = cellAt(at);
    if (g) g->gotoAndStop(6);
    auto* victory = g ? clipIn(g, "victory") : nullptr;
    // Frame 2 is shown before vicAnim is looked up in it below.
    if (victory) victory->gotoAndStop(2);
    if (auto* c = character())
      if (auto* inner = clipIn(c, "inner")) inner->gotoAndStop(1);
    playOn(starSndChannel, frames::pathtile::kChimeSound);
    auto* anim = victory ? clipIn(victory, "vicAnim") : nullptr;
    if (!anim) {
      pathCompleted();
      return;
    }
    anim->gotoAndPlay(1);
    cue(anim, anim->totalFrames(), [this, at] {
      if (auto* g2 = cellAt(at))
        if (auto* v2 = clipIn(g2, "victory")) {
          if (auto* a2 = clipIn(v2, "vicAnim")) a2->gotoAndStop(1);
          v2->gotoAndStop(1);
        }
      pathCompleted();
    });
  };
  // The scale is a factor on the current one, so a mirrored ambulance stays mirrored: -0.5 becomes
  // -0.3.
  rt::tweenTo(ch, 500,
              {{"x", centre.x}, {"y", centre.y + lower}, {"scaleX", ch->scaleX() * 0.6}, {"scaleY", ch->scaleY() * 0.6}},
              opt);
}

// Restarts the inner animation, which the arrival leaves stopped on frame 1.
void AmbulanceRide::onReset() {
  if (auto* ch = character())
    if (auto* inner = clipIn(ch, "inner")) inner->gotoAndPlay(1);
}

}  // namespace games
