#include "games/pathtile/DidoviDozo.h"

#include <algorithm>

#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("DidoviDozo", [](rt::Stage& s) { return std::make_shared<DidoviDozo>(s); });

constexpr const char* kCroak = "CommonSounds/Frog1 edited frog croak.mp3";
constexpr const char* kSplash = "CommonSounds/WaterLightObjectFall13 edited frog.mp3";

}  // namespace

frames::pathtile::PathTileValues DidoviDozo::frogValues() {
  frames::pathtile::PathTileValues v;
  v.plain.recordName = "DidoviDozo";
  v.plain.levelFile = rt::FileRef::data("Xml/Didovi_Dozo.xml");
  v.plain.gameName = "Didovi Dozo";
  v.plain.music = "CommonSounds/frog lilypad game bg.mp3";
  v.rules.row = 5;
  v.rules.col = 6;
  v.timr = 0.7;
  v.legEase = rt::Ease::SineOut;
  v.walkSound = "CommonSounds/Boing1 edited frog.mp3";
  v.walkRestartsEachLeg = true;
  v.charHeight = 0.1;
  v.idlePlays = false;
  v.goalPlays = false;
  v.winStopsGoalSound = true;
  v.oneStep = frames::pathtile::OneStepRules{true, frames::pathtile::OneStepRules::Mirror::Cue};
  // The board at 0.7 of the height (0.68 on a notched screen), above the frame's tray.
  v.layout.board = 0.7;
  v.layout.boardY = 0.43;
  v.notchedLayout.board = 0.68;
  v.notchedLayout.boardY = 0.41;
  return v;
}

DidoviDozo::DidoviDozo(rt::Stage& stage) : DidoviDozo(stage, frogValues()) {}

DidoviDozo::DidoviDozo(rt::Stage& stage, frames::pathtile::PathTileValues values)
    : PathTileGame(stage, std::move(values)) {}

void DidoviDozo::animateLeg(const frames::pathtile::Outcome& leg, bool first) {
  m_falling = leg.fall;
  if (!leg.fall) {
    PathTileGame::animateLeg(leg, first);
    return;
  }
  // A hop onto open water: the fall plays while the hop carries the frog there.
  stopChannel(sndChannel);
  auto* ch = character();
  if (!ch) return;
  ch->gotoAndStop(4);
  legTween(leg);
  auto* inner = childClip(ch, "inner");
  if (!inner) return;
  inner->gotoAndPlay(1);
  cue(inner, std::max(1, inner->totalFrames() - 6), [this] { playOn(sndChannelnew, kSplash); });
  cue(inner, inner->totalFrames(), [this] { wrongFunc(); });
}

void DidoviDozo::onRunFailed(const frames::pathtile::Outcome&) {
  // A frog that cannot go on leaves the board at once; a falling one stays
  // in view until its fall ends.
  if (!m_falling)
    if (auto* ch = character()) ch->setVisible(false);
}

// The last frame of the fall. The failure itself began when the hop ended
// (its report and the pieces flying back); this only takes the sunk frog
// away, unless the board has been reset meanwhile.
void DidoviDozo::wrongFunc() {
  if (phase() != Phase::Failing || !m_falling) return;
  m_falling = false;
  if (auto* ch = character()) {
    if (auto* inner = childClip(ch, "inner")) inner->gotoAndStop(1);
    ch->gotoAndStop(1);
    ch->setVisible(false);
  }
}

void DidoviDozo::goalAnimation(const frames::pathtile::Outcome& end) {
  stopChannel(sndChannel);
  stopChannel(starSndChannel);
  stopChannel(sndChannelnew);
  auto* ch = character();
  if (ch) ch->gotoAndStop(3);
  auto* inner = childClip(ch, "inner");
  if (!inner) {
    pathCompleted();
    return;
  }
  inner->gotoAndPlay(1);
  playOn(sndChannelnew, kCroak);
  const frames::pathtile::Cell goal = end.to;
  cue(inner, inner->totalFrames(), [this, goal] {
    if (auto* c = character()) {
      if (auto* in2 = childClip(c, "inner")) in2->gotoAndStop(1);
      c->gotoAndStop(1);
    }
    auto* g = cellAt(goal);
    if (g) g->gotoAndStop(6);
    auto* victory = childClip(g, "victory");
    auto* anim = victory ? (victory->gotoAndStop(2), childClip(victory, "vicAnim")) : nullptr;
    playOn(starSndChannel, frames::pathtile::kChimeSound);
    if (!anim) {
      pathCompleted();
      return;
    }
    anim->gotoAndPlay(1);
    cue(anim, anim->totalFrames(), [this, goal] {
      if (auto* v = childClip(cellAt(goal), "victory")) v->gotoAndStop(1);
      pathCompleted();
    });
  });
}

}  // namespace games
