/*
 * Draws a colour-filling grid puzzle and animates its paint steps on the shared sequence frame.
 * The model supplies frame numbers for the play grid and the target, and these become colour
 * labels before a cell is shown. Jump reads the new colour from the board, plays the bucket and
 * recolours the square partway through. idleBucket is the common way back to rest after set-up, a
 * finished paint or a stopped run.
 */
#include "games/sequence/PaintTheSquares.h"

#include <memory>

#include "frames/gridaction/GridActionValues.h"
#include "frames/gridaction/GridLevels.h"
#include "platform/Log.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("PaintTheSquares",
                                         [](rt::Stage& s) { return std::make_shared<PaintTheSquares>(s); });
const frames::SequenceValuesRegistrar values("PaintTheSquares", &PaintTheSquares::paintValues);

}  // namespace

// The list is built on the first call, so it is ready even for a static object that asks during
// start-up.
const std::vector<std::string>& PaintTheSquares::colours() {
  static const std::vector<std::string> kColours{"red", "yellow", "green", "blue", "pink"};
  return kColours;
}

frames::SequenceValues PaintTheSquares::paintValues() {
  frames::SequenceValues v = frames::gridaction::gridActionValues(5, 5, colours());
  v.recordName = "PaintTheSquares";
  v.levelFile = rt::FileRef::data("Xml/PaintTheSquares.xml");
  v.gameName = "Paint the Squares";
  // The frame values, the keys and the model take the same list, so a colour has the same position
  // in all three.
  v.objectKeys = colours();
  v.makeModel = [](const frames::BoardRules& rules) {
    return std::make_shared<const frames::gridaction::PaintModel>(rules, colours());
  };
  v.layout.listTop = 0.17;
  v.sounds.lockedClose = "CommonSounds/Sfx pick.mp3";
  // Nothing here sizes `tuts`; the entry for the first level has to come from gridActionValues.
  v.tuts[0] = {{"Use 'Arrow Keys' to Move the Paint Bucket in All Directions.", 7, "right"},
               {"Use 'Color Buttons' to fill the Color you Need.", 8},
               {"Follow 'Left Grid' to Fill Empty Slots on Right.", 9}};
  v.layout.boardParts = {"grid1", "grid"};
  return v;
}

PaintTheSquares::PaintTheSquares(rt::Stage& stage) : frames::SequenceGame(stage, paintValues()) {}

const frames::gridaction::PaintModel& PaintTheSquares::paintModel() const {
  // The cast is unchecked and holds because makeModel creates a PaintModel; a change there must be
  // matched here.
  return static_cast<const frames::gridaction::PaintModel&>(model());
}

// The target is nested inside the play grid's clip; a missing link on the way gives null.
rt::MovieClip* PaintTheSquares::targetCellAt(int row, int col) const {
  auto* grid = playPart("grid");
  auto* target = grid ? dynamic_cast<rt::MovieClip*>(grid->getChildByName("grid1")) : nullptr;
  return target ? dynamic_cast<rt::MovieClip*>(target->getChildByName(frames::gridaction::gridCellName({row, col})))
                : nullptr;
}

rt::MovieClip* PaintTheSquares::colourClip() const {
  rt::MovieClip* bucket = player();
  return bucket ? dynamic_cast<rt::MovieClip*>(bucket->getChildByName("player")) : nullptr;
}

void PaintTheSquares::setUpBoard() {
  SequenceGame::setUpBoard();  // the model's board and the bucket on the start cell
  const auto& m = paintModel();
  const int rowCount = values().rows, colCount = values().cols;
  for (int r = 0; r < rowCount; ++r)
    for (int c = 0; c < colCount; ++c) {
      // Both grids are redrawn from the board, so colours painted in an earlier run disappear.
      frames::gridaction::showCell(cellAt(r, c), m.labelOf(m.frameAt(board(), {r, c})));
      frames::gridaction::showCell(targetCellAt(r, c), m.labelOf(m.targetAt(board(), {r, c})));
    }
  if (auto* grid = playPart("grid"))
    if (auto* intro = dynamic_cast<rt::MovieClip*>(grid->getChildByName("introAnim"))) {
      intro->gotoAndStop(1);
      intro->setVisible(false);
    }
  idleBucket();
}

void PaintTheSquares::idleBucket() {
  rt::MovieClip* bucket = player();
  if (!bucket) return;
  // Both scripts go before the rewind, so a paint stopped before frame 14 cannot colour its square
  // later.
  bucket->setFrameScript(kPaintFrame, nullptr);
  bucket->setFrameScript(bucket->totalFrames(), nullptr);
  bucket->gotoAndStop(1);
  if (auto* colour = colourClip()) colour->gotoAndStop("grass");
}

void PaintTheSquares::Jump(const frames::Outcome& o) {
  rt::MovieClip* bucket = player();
  // Only a step that took a colour and changed a square is animated; the rest go straight on.
  if (o.kind != frames::Outcome::Kind::Took || o.changed.empty() || !bucket) return nextStep(0);
  const frames::Cell at = o.changed.front();
  // Kept by value for the scripts, which show this step's colour when their frames come.
  const std::string colour = paintModel().labelOf(paintModel().frameAt(board(), at));
  if (auto* clip = colourClip()) clip->gotoAndStop(colour);
  const int last = bucket->totalFrames();
  // Only logged, as the step still works: a bucket of 10 frames never reaches frame 14 and paints
  // on frame 10 instead.
  if (last <= kPaintFrame) rt::log("the paint bucket has " + std::to_string(last) + " frames; it needs more than 14");
  bucket->setFrameScript(kPaintFrame, [this, bucket, at, colour] {
    bucket->setFrameScript(kPaintFrame, nullptr);
    frames::gridaction::showCell(cellAt(at.row, at.col), colour);
  }, runToken());
  bucket->setFrameScript(last, [this, bucket, at, colour, last] {
    bucket->setFrameScript(last, nullptr);
    // A bucket no longer than its paint frame paints here.
    frames::gridaction::showCell(cellAt(at.row, at.col), colour);
    // Idle comes before nextStep, which may lead to another paint; the other way round it could
    // remove that paint's scripts.
    idleBucket();
    nextStep(0);
  }, runToken());
  bucket->gotoAndPlay(1);
}

void PaintTheSquares::onRunStopped(bool) { idleBucket(); }

}  // namespace games
