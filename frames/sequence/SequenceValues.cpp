/*
 * Supplies the starting values of sequence games and the test for notched screens. A game takes
 * one of the two sets, changes what differs and registers its own function by name. Fields a set
 * leaves alone keep the header's defaults.
 */
#include "frames/sequence/SequenceValues.h"

#include <algorithm>
#include <cmath>

namespace frames {

SequenceValues turningFrameValues() {
  SequenceValues v;
  v.model = MoveModel::Turning;
  v.armedKeys = {"up1", "left1", "right1"};
  v.moveEase = rt::Ease::QuadOut;
  v.cells = BoardFrames{};  // open 1, goal 2, walls 3, floors 1, stairs 5, spikes 3, taken 1, blocking {3}
  v.sounds.step = "CommonSounds/SfxBeep4.mp3";
  v.sounds.arrival = "CommonSounds/SfxWindChime4.mp3";
  v.layout.slateRaiseNotched = 0.05;
  v.layout.resetBelowSlate = 0.05;
  v.layout.coverBelowDialog = true;
  v.emptyArtOnLeave = true;
  return v;
}

SequenceValues absoluteFrameValues() {
  SequenceValues v;
  v.model = MoveModel::Absolute;
  v.armedKeys = {"up1", "down1", "left1", "right1", "waterBtn"};
  v.moveEase = rt::Ease::Linear;
  v.cells.walls = 3;
  // Floors and taken goals share frame 4, so a taken goal looks like plain floor.
  v.cells.floors = 4;
  v.cells.stairs = 5;
  v.cells.spikes = 6;
  v.cells.taken = 4;
  // This replaces the default {3}: frame 6 now stops a move and frame 3 does not.
  v.cells.blocking = {6};
  v.hint = true;
  v.tapFillsGhosts = true;
  v.ghostInRun = GhostInRun::EndsRun;
  v.sounds.step = "CommonSounds/movingstepbystep.mp3";
  v.sounds.voices = {{"right", "CommonSounds/right_v3.mp3"},
                     {"left", "CommonSounds/left_v3.mp3"},
                     {"up", "CommonSounds/up_v3.mp3"},
                     {"down", "CommonSounds/down_v3.mp3"}};
  v.layout.slateRaiseNotched = 0.04;
  v.layout.resetBelowSlate = 0;
  v.layout.coverBelowDialog = false;
  v.emptyArtOnLeave = false;
  return v;
}

SequenceValuesRegistrar::SequenceValuesRegistrar(const std::string& name, SequenceValues (*values)()) {
  // The values are built when the registry runs this lambda; registering alone builds none.
  SequenceValuesRegistry::instance().add(name, [values] { return std::make_shared<const SequenceValues>(values()); });
}

bool isNotchedScreen(double width, double height, NotchRule rule) {
  // The longer side becomes the width, so portrait and landscape give one answer.
  if (height > width) std::swap(width, height);
  auto is = [&](double w, double h) { return std::abs(width - w) < 0.5 && std::abs(height - h) < 0.5; };
  if (is(2436, 1125) || is(1218, 563)) return true;
  // The height check also keeps the division below from a zero divisor.
  if (rule == NotchRule::ExactSizesOnly || height <= 0) return false;
  // For example, 2400 x 1080 gives 2.22 and counts as notched; 1920 x 1080 gives 1.78 and does
  // not.
  return width / height >= 2.0;
}

}  // namespace frames
