/*
 * Runs a tile-path game in which the character slides leg by leg and then eats the food in the
 * goal cell. The static values configure the base class, and the overrides supply the leg, the
 * ending and the work around a level. Sound channels are the shared state: animateLeg sets older
 * step sounds aside, and onLevelStopped silences them. Each way through goalAnimation leads to
 * pathCompleted.
 */
#include "games/pathtile/ZedeZorero.h"

#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("ZedeZorero", [](rt::Stage& s) { return std::make_shared<ZedeZorero>(s); });

constexpr const char* kChomp = "CommonSounds/chomp1 edited.mp3";
constexpr const char* kBurp = "CommonSounds/Burp1 edited.mp3";

}  // namespace

frames::pathtile::PathTileValues ZedeZorero::slimeValues() {
  frames::pathtile::PathTileValues v;
  v.plain.recordName = "ZedeZorero";
  v.plain.levelFile = rt::FileRef::data("Xml/Zede_Zorero.xml");
  v.plain.gameName = "Zede Zorero";
  v.plain.music = "CommonSounds/slime game bg.mp3";
  v.rules.row = 6;
  v.rules.col = 6;
  v.timr = 0.8;
  v.legEase = rt::Ease::SineOut;
  v.walkSound = "CommonSounds/Boing1 edited slime.mp3";
  v.charHeight = 0.13;
  v.idlePlays = false;
  v.goalPlays = true;
  v.winStopsGoalSound = true;
  v.oneStep = frames::pathtile::OneStepRules{false, frames::pathtile::OneStepRules::Mirror::ByMove};
  // The board at 0.7 of the height (0.68 on a notched screen), above the frame's tray.
  v.layout.board = 0.7;
  v.layout.boardY = 0.43;
  v.notchedLayout.board = 0.68;
  v.notchedLayout.boardY = 0.41;
  return v;
}

ZedeZorero::ZedeZorero(rt::Stage& stage) : PathTileGame(stage, slimeValues()) {}

void ZedeZorero::animateLeg(const frames::pathtile::Outcome& leg, bool) {
  // Each leg's squelch starts without stopping the one before: they overlap.
  if (sndChannel) m_earlierSteps.push_back(std::move(sndChannel));
  playOn(sndChannel, m_tile.walkSound);
  if (auto* ch = character()) ch->gotoAndStop(2);
  legTween(leg);
}

void ZedeZorero::onLevelBuilt() {
  // The food eaten in the level before waits again.
  if (auto* g = cellAt(currentLevel().goal))
    if (auto* food = g->getChildByName("victory")) food->setVisible(true);
}

void ZedeZorero::onLevelStopped() {
  // Stopping comes before clear(), because the list holds the handles through which these sounds
  // can be stopped.
  for (auto& ch : m_earlierSteps) stopChannel(ch);
  m_earlierSteps.clear();
  stopChannel(eatSfxChannel);
}

void ZedeZorero::goalAnimation(const frames::pathtile::Outcome& end) {
  stopChannel(sndChannel);
  stopChannel(starSndChannel);
  auto* ch = character();
  // An empty mirrored keeps the present facing. The scale is set from originalScaleX, not negated,
  // so with 0.5 stored, true gives -0.5 however often this runs.
  if (ch && end.mirrored) ch->setScaleX(*end.mirrored ? -originalScaleX : originalScaleX);
  if (auto* g = cellAt(end.to)) {
    g->gotoAndStop(6);
    if (auto* food = g->getChildByName("victory")) food->setVisible(false);
  }
  auto* inner = ch ? (ch->gotoAndStop(3), childClip(ch, "inner")) : nullptr;
  // Without the inner clip there is nothing to hang the cues on, so the path is completed at once.
  if (!inner) {
    pathCompleted();
    return;
  }
  inner->gotoAndPlay(1);
  cue(inner, 11, [this] { playOn(eatSfxChannel, kChomp); });
  cue(inner, 14, [this] { playOn(starSndChannel, frames::pathtile::kChimeSound); });
  cue(inner, 23, [this] { playOn(sndChannelnew, kBurp); });
  // The clips are looked up again when the cue fires. The inner one is rewound first, while the
  // character still stands on the frame it was found on.
  cue(inner, inner->totalFrames(), [this] {
    if (auto* c = character()) {
      if (auto* in2 = childClip(c, "inner")) in2->gotoAndStop(1);
      c->gotoAndStop(1);
    }
    pathCompleted();
  });
}

}  // namespace games
