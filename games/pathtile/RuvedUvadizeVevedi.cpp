#include "games/pathtile/RuvedUvadizeVevedi.h"

#include "frames/pathtile/RideRun.h"
#include "platform/Tween.h"
#include "shell/GameContract.h"

namespace games {
namespace {

using frames::pathtile::Dir;

const shell::GameRegistry::Registrar reg("RuvedUvadizeVevedi",
                                         [](rt::Stage& s) { return std::make_shared<RuvedUvadizeVevedi>(s); });

}  // namespace

frames::pathtile::PathTileValues RuvedUvadizeVevedi::trainValues() {
  frames::pathtile::PathTileValues v = frames::pathtile::rideValues();
  v.plain.recordName = "RuvedUvadizeVevedi";
  v.plain.levelFile = rt::FileRef::data("Xml/RuvedUvadizeVevedi.xml");
  v.plain.gameName = "Ruzuv Idizoze";
  v.plain.music = "CommonSounds/trackbuilderbg.mp3";
  v.plain.selection.top = 0.18;
  v.plain.selection.scrollBack = 0.5;
  v.plain.selection.resetInsetNotched = 0.03;
  v.plain.afterWin = frames::plain::PlainValues::AfterWin::BackAtSixteenth;
  v.trayClips = 10;
  v.walkSound = "CommonSounds/toy-train-whistle-blow_M1ONoPV_.mp3";
  v.charHeight = 0.17;
  v.failSound.clear();
  v.reverseOnMove = false;
  return v;
}

RuvedUvadizeVevedi::RuvedUvadizeVevedi(rt::Stage& stage) : RuvedUvadizeVevedi(stage, trainValues()) {}
RuvedUvadizeVevedi::RuvedUvadizeVevedi(rt::Stage& stage, frames::pathtile::PathTileValues values)
    : PathTileGame(stage, std::move(values)) {}

std::unique_ptr<frames::pathtile::StraightRun> RuvedUvadizeVevedi::makeRun() const {
  return std::make_unique<frames::pathtile::RideRun>(*m_board, m_tile.rules);
}

std::optional<double> RuvedUvadizeVevedi::trayStep(int pieces) const {
  const int blanks = static_cast<int>(currentLevel().cells.size());
  if (pieces % 2 == 1) return blanks > 5 ? 1.2 : 1.5;
  return blanks > 6 ? 1 / 1.85 : 1 / 1.4;
}

// On the start cell: travelling left or right it shows that side, else it
// stands at its plain frame; never mirrored.
void RuvedUvadizeVevedi::standAtStart() {
  auto* ch = character();
  if (!ch) return;
  ch->setScaleX(originalScaleX);
  const Dir f = currentLevel().facing;
  if (f == Dir::Left || f == Dir::Right) {
    ch->gotoAndStop(frames::pathtile::wordOf(f));
    if (auto* bunny = childClip(ch, "bunny")) {
      bunny->gotoAndStop(1);
      if (auto* inner = childClip(bunny, "inner")) inner->gotoAndStop(1);
    }
  } else {
    ch->gotoAndStop(1);
  }
}

void RuvedUvadizeVevedi::onLevelBuilt() {
  if (auto* bg = mcPart("bg"))
    if (auto* caption = bg->getChildByName("leveltxt")) caption->setVisible(false);
  if (auto* caption = mcPart("leveltxt")) {
    scalingheight(caption, 0.08);
    caption->setPos(0.5 * _width, 0.04 * _height);
    setText(caption->getChildByName("txt"), gameText("Level") + " " + std::to_string(lvl_number + 1), 35, "0xFFFFFF");
  }
  // Only the start cell gets the start mark.
  if (auto* m = markAt(currentLevel().goal)) m->setVisible(false);
  standAtStart();
}

void RuvedUvadizeVevedi::onReset() { standAtStart(); }

void RuvedUvadizeVevedi::animateLeg(const frames::pathtile::Outcome& leg, bool first) {
  if (first) playOn(sndChannel, m_tile.walkSound);
  auto* ch = character();
  // Sideways legs show their side; up and down only on the first leg.
  if (ch && (leg.dir == Dir::Left || leg.dir == Dir::Right || first)) {
    ch->gotoAndStop(frames::pathtile::wordOf(leg.dir));
    if (auto* bunny = childClip(ch, "bunny")) bunny->gotoAndStop(1);
  }
  legTween(leg);
}

void RuvedUvadizeVevedi::goalAnimation(const frames::pathtile::Outcome&) { pathCompleted(); }

// The crash where the train stands, then the wrong pieces fly back; the
// board is ready again as soon as they land.
void RuvedUvadizeVevedi::GameOverBtn() {
  m_phase = Phase::Failing;
  auto* ch = character();
  if (ch && ch->currentFrame() == 1) {
    // A train that fails before its first leg crashes facing its start.
    const Dir f = currentLevel().facing;
    ch->gotoAndStop(frames::pathtile::wordOf(f));
  }
  auto* bunny = childClip(ch, "bunny");
  auto* inner = bunny ? (bunny->gotoAndStop(2), childClip(bunny, "inner")) : nullptr;
  if (!inner) {
    sendBack();
    return;
  }
  inner->gotoAndPlay(1);
  cue(inner, inner->totalFrames(), [this] {
    if (auto* b = childClip(character(), "bunny"))
      if (auto* in = childClip(b, "inner")) in->gotoAndStop(1);
    sendBack();
  });
}

void RuvedUvadizeVevedi::sendBack() {
  if (m_phase != Phase::Failing) return;
  if (auto* ch = character()) {
    rt::TweenOptions opt;
    opt.ease = rt::Ease::QuadOut;
    opt.token = levelToken();
    rt::tweenTo(ch, 500, {{"alpha", 0}}, opt);
  }
  const auto wrong = m_board->wrong();
  // A failed run without a wrong piece (a level the checks let through)
  // is reset at once rather than waiting for a landing that never comes.
  if (wrong.empty()) {
    resetFunc();
    return;
  }
  for (int pos : wrong) {
    if (auto* m = markAt(m_board->level().cells[pos])) m->setVisible(true);
    tweenFunc(pos);
  }
}

void RuvedUvadizeVevedi::onPieceBack() { resetFunc(); }

// After the thirtieth: "Play Again" in the middle of the screen, whose
// button plays the thirtieth level again; the back button shows again so
// the child can also leave.
void RuvedUvadizeVevedi::lastLevelWon() {
  auto* dialog = mcPart("playAgain");
  if (!dialog) {
    leaveLevel(false);
    return;
  }
  scalingheight(dialog, 1.01);
  dialog->setPos(_width / 2, _height / 2);
  toFront(dialog);
  dialog->setVisible(true);
  setText(dialog->getChildByName("txt"), gameText("Play Again"), 60, "0x545454");
  if (backBtn) backBtn->setVisible(true);
  if (auto* replay = dialog->getChildByName("replaybtn"))
    replay->addEventListener(rt::ev::CLICK, [this](rt::Event&) { btnReplay(); }, {"replaybtn", false, levelToken()});
}

void RuvedUvadizeVevedi::btnReplay() {
  if (auto* dialog = mcPart("playAgain")) {
    if (auto* replay = dialog->getChildByName("replaybtn")) replay->removeEventListener(rt::ev::CLICK, "replaybtn");
    dialog->setPos(-_width, -_height);
    dialog->setVisible(false);
  }
  lvl_number = numberOfLevels - 1;
  m_progress->writeCurrentLevel(lvl_number);
  stopLevel();
  m_levelScope = m_gameScope.child();
  startGame(std::nullopt);
}

}  // namespace games
