#pragma once
#include <string>

#include "frames/programlist/ProgramBoard.h"
#include "frames/sequence/SequenceValues.h"

namespace rt {
class MovieClip;
}

// The garbage truck's street, as both truck games play it (the sequence game
// GarbageTruck and the program-list game GarbageTruck1): what each cell frame
// means, the dump that opens once the last garbage is collected, and the
// truck's sounds. Each frame's board model takes its cells from here.
namespace games::street {

// Cell frames: 1 road, 2 garbage, 3 flower bed and 4 emptied spot (drawn
// only; 4 is also a cell whose garbage was collected), 5 the dump, 6 a
// house, the only cell a move cannot enter.
inline constexpr int kRoad = 1, kGarbage = 2, kFlowers = 3, kEmptied = 4, kDump = 5, kHouse = 6;

// The dump cell's lid `dumpp`: closed, then open once it may be driven to.
inline constexpr const char* kLidChild = "dumpp";
inline constexpr int kLidClosed = 1, kLidOpen = 2;

inline constexpr const char* kEngine = "CommonSounds/fire truck movement.mp3";
inline constexpr const char* kCollectVoice = "CommonSounds/collect_v3.mp3";
inline constexpr const char* kCollected = "CommonSounds/garbage1.mp3";

// A level's dump (its first `stairs` cell; further ones only look like
// dumps) opens when every garbage of the level has been collected; a level
// without one has nothing to open.
[[nodiscard]] constexpr bool dumpOpens(bool levelHasDump, int collected, int garbage) {
  return levelHasDump && collected == garbage;
}

// The street's cells in each frame's terms.
[[nodiscard]] frames::BoardFrames sequenceCells();
[[nodiscard]] frames::CellFrames programListCells();

// The lid of a dump cell's clip (null when the cell has none).
[[nodiscard]] rt::MovieClip* lidOf(rt::MovieClip* cell);

}  // namespace games::street
