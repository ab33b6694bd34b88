#pragma once
#include <functional>
#include <string>
#include <vector>

#include "frames/gridaction/GridLevels.h"
#include "frames/sequence/SequenceValues.h"
#include "platform/Scope.h"

namespace rt {
class MovieClip;
}

namespace frames::gridaction {

// The sequence frame's values that the grid-action games on it share: the
// absolute model with the four arrow keys; levels read from a grid-action
// level file of `rows` x `cols` cells, `labels` being the cell names the art
// draws (a level naming another is kept locked); the cells "o_<row>_<col>"
// and the character in `grid.grid`; object keys from `slate.objPannel`;
// moves that glide at even speed with the spoken direction, silent at the
// edge; the keys re-armed at the judgement; "Sfx pick" when a result
// dialog's button sets the level up again; the cheer of a win; 15 levels on
// one page that does not scroll. A game adds its files, keys, model and cards.
[[nodiscard]] SequenceValues gridActionValues(int rows, int cols, const std::vector<std::string>& labels);

// The level reader of a grid-action file, each level checked against `rules`.
using LevelReader = decltype(SequenceValues::readLevels);
[[nodiscard]] LevelReader levelReader(GridRules rules);

// Shows a cell by its name: frame 1 when empty (""), else the frame of that
// label; its `cover` stays hidden.
void showCell(rt::MovieClip* cell, const std::string& label);

// A target's burst: `burst` plays once from frame 1; at its last frame it
// stops there, `cell` shows empty and `then` runs (at once without a burst).
// The frame script is owned by `token`.
void burstAndEmpty(rt::MovieClip* cell, rt::MovieClip* burst, rt::Token token, const std::function<void()>& then);
// A burst under way stops where it is, so that its end does nothing.
void stopBurst(rt::MovieClip* burst);

}  // namespace frames::gridaction
