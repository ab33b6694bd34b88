#pragma once
#include <optional>
#include <string>
#include <vector>

#include "frames/common/BoardCells.h"

namespace games::chomp {

// The fruit monster's side-view board, as both fruit-monster games play it
// (the sequence game and the program-list game): the cell kinds, what each
// command does, and how long each move takes on screen. A cell holds its own
// ground; nothing makes the monster fall.
enum Kind : int {
  kAir = 1,       // no ground: no walk or jump enters it
  kFruit = 2,     // ground with a fruit, eaten on arrival
  kWall = 3,      // no walk or jump enters it
  kPlatform = 4,  // ground (also a fruit cell once eaten)
  kLadder = 5,    // ground that joins itself with the cell above
  kSpike = 6,     // ground with a spike; standing in it does no harm
};
constexpr int kEaten = kPlatform;

enum class Command { Right, Left, Up, Down, Jump };
// The command of a slot face ("right", "left", "up", "down", "w"), or nothing.
[[nodiscard]] std::optional<Command> commandOf(const std::string& face);

// What one command does.
struct Step {
  enum class Result {
    Refused,   // nothing moves; the run goes on after the game's wait
    Walked,    // one cell sideways
    Climbed,   // one cell up or down a ladder
    Jumped,    // one cell sideways in two halves
    HalfStep,  // a walk across a spike cell's left edge: the monster stops on
               // that edge, the target is its cell all the same, and the run stops
  };
  Result result = Result::Refused;
  frames::Cell to;         // the target cell (off the board for a refused move past the edge)
  bool facesRight = true;  // the facing after the command: only a walk carried out turns the monster
};

// The board's cell kinds, row-major.
struct Board {
  int rows = 4, cols = 7;
  const std::vector<int>& cells;
  [[nodiscard]] bool inside(frames::Cell c) const { return c.row >= 0 && c.row < rows && c.col >= 0 && c.col < cols; }
  [[nodiscard]] int at(frames::Cell c) const { return inside(c) ? cells[static_cast<size_t>(c.row * cols + c.col)] : 0; }
};

// One command from `at`, facing right or left. Walks and jumps enter any
// ground cell; "down" enters only a ladder cell; "up" leaves only a ladder
// cell, for whatever is above it (a wall or air cell included, where the
// monster then stays). A walk right into a spike cell, or left out of one,
// is a half step; jumps and climbs never are. The jump goes the way the
// monster faces and never turns it.
[[nodiscard]] Step step(const Board& board, frames::Cell at, bool facesRight, Command command);

// On screen, from a game's move time: a climb takes all of it, a walk half
// of it, a half step a quarter; each half of a jump takes 0.4 s whatever the
// move time. All are linear, and the next step follows at the tween's end.
constexpr double kJumpHalfSeconds = 0.4;
struct Timing {
  double moveSpeed;
  [[nodiscard]] constexpr double walk() const { return moveSpeed / 2; }
  [[nodiscard]] constexpr double halfStep() const { return moveSpeed / 4; }
  [[nodiscard]] constexpr double climb() const { return moveSpeed; }
};

// The sounds both games play.
inline const std::string kJumpVoice = "CommonSounds/jump_v3.mp3";
inline const std::string kBoing = "CommonSounds/Boing1.mp3";
inline const std::string kEating = "CommonSounds/EatingSwallowing1.mp3";
inline const std::string kHurt = "CommonSounds/hurt.mp3";
inline const std::string kMusic = "BgSounds/live-island_GyJszWHO.mp3";

// The monster's frames: standing, walking, jumping, climbing, hurt (child
// animation `wrong`) and eating (child animation `eat`).
constexpr int kStand = 1, kWalk = 2, kJump = 4, kClimb = 5, kHurtFrame = 6, kEatFrame = 7;

}  // namespace games::chomp
