/*
 * Runs a tile-path game whose ending plays inside the goal cell instead of on the character.
 * animateLeg adds a restart of the walk to the base step. goalAnimation hides the character and
 * chains two clips, the entry and then the lift-off, each started by the end of the one before.
 * The branches that find a clip missing skip ahead, so they too reach pathCompleted.
 */
#include "games/pathtile/ZozavAzivad.h"

#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("ZozavAzivad", [](rt::Stage& s) { return std::make_shared<ZozavAzivad>(s); });

constexpr const char* kUfo = "CommonSounds/Ufo1 edited satellite.mp3";

}  // namespace

frames::pathtile::PathTileValues ZozavAzivad::alienValues() {
  frames::pathtile::PathTileValues v;
  v.plain.recordName = "ZozavAzivad";
  v.plain.levelFile = rt::FileRef::data("Xml/Zozav_Azivad.xml");
  v.plain.gameName = "Zozav Azivad";
  v.plain.music = "CommonSounds/zozav azivad game bg.mp3";
  v.rules.row = 6;
  v.rules.col = 6;
  v.timr = 0.7;
  v.legEase = rt::Ease::SineOut;
  v.walkSound = "CommonSounds/alien walking loop.mp3";
  v.walkRestartsEachLeg = true;
  v.charHeight = 0.13;
  v.idlePlays = false;
  v.goalPlays = false;
  v.winStopsGoalSound = true;
  v.oneStep = frames::pathtile::OneStepRules{false, frames::pathtile::OneStepRules::Mirror::Never};
  // The board at 0.7 of the height (0.68 on a notched screen), above the frame's tray.
  v.layout.board = 0.7;
  v.layout.boardY = 0.43;
  v.notchedLayout.board = 0.68;
  v.notchedLayout.boardY = 0.41;
  return v;
}

ZozavAzivad::ZozavAzivad(rt::Stage& stage) : PathTileGame(stage, alienValues()) {}

void ZozavAzivad::animateLeg(const frames::pathtile::Outcome& leg, bool first) {
  // The base step runs first, so nothing it does to the character's clip can undo the restart
  // below.
  PathTileGame::animateLeg(leg, first);
  if (auto* inner = childClip(character(), "inner")) inner->gotoAndPlay(1);  // the walk cycle starts anew each leg
}

void ZozavAzivad::goalAnimation(const frames::pathtile::Outcome& end) {
  stopChannel(sndChannel);
  stopChannel(starSndChannel);
  stopChannel(sndChannelnew);
  if (auto* ch = character()) ch->setVisible(false);
  // Copied by value because the cues below run after this method has returned, when the reference
  // to end may no longer hold.
  const frames::pathtile::Cell goal = end.to;
  auto* g = cellAt(goal);
  const auto last = frames::pathtile::parsePiece(currentLevel().answer.back());
  // The commas fix the order: set the cell's frame, raise it above its neighbours, then look up
  // the child on that frame.
  auto* victory = g ? (g->gotoAndStop(6), toFront(g), childClip(g, "victory")) : nullptr;
  if (!victory || !last) {
    pathCompleted();
    return;
  }
  // The alien climbs in from the side the path leads in, then the saucer lifts off.
  victory->gotoAndStop(frames::pathtile::wordOf(last->exit));
  // Both animations go by the name "vicAnim", on different frames of the victory clip, so the
  // lookup has to follow the frame change, here and in the cue below.
  auto* enter = childClip(victory, "vicAnim");
  if (!enter) {
    pathCompleted();
    return;
  }
  enter->gotoAndPlay(1);
  cue(enter, enter->totalFrames(), [this, goal] {
    auto* v = childClip(cellAt(goal), "victory");
    auto* lift = v ? (v->gotoAndStop(6), childClip(v, "vicAnim")) : nullptr;
    playOn(sndChannelnew, kUfo);
    playOn(starSndChannel, frames::pathtile::kChimeSound);
    // Shared by both endings: called at once when there is no lift-off clip, otherwise at that
    // clip's last frame. It stops the saucer's sound but lets the chime ring out.
    auto done = [this, goal] {
      if (auto* v2 = childClip(cellAt(goal), "victory")) {
        if (auto* a = childClip(v2, "vicAnim")) a->gotoAndStop(1);
        v2->gotoAndStop(1);
      }
      if (auto* c = cellAt(goal)) c->setVisible(false);
      stopChannel(sndChannelnew);
      pathCompleted();
    };
    if (!lift) {
      done();
      return;
    }
    lift->gotoAndPlay(1);
    cue(lift, lift->totalFrames(), done);
  });
}

}  // namespace games
