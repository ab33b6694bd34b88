#pragma once
#include <optional>
#include <vector>

#include "frames/programlist/BlockStrip.h"
#include "frames/programlist/ProgramBoard.h"

namespace frames {

// What the interpreter does next.
struct RunStep {
  enum class Kind {
    Block,        // a game operation (a move, the action, a game's code)
    LoopMarker,   // a loop start or loop end: a wait of its own
    FunctionEnd,  // the function strip is done: back to the program strip
    End,          // the program strip is done: judge the run
  };
  Kind kind = Kind::End;
  int code = kEmpty;
  bool inFunction = false;  // the block comes from the function strip
  int slot = -1;            // its position in its strip (the run marker's place)
};

// The block interpreter: the program strip read up to its first empty slot,
// loops on two stacks (the loop start's position and the runs still due),
// calls that run the whole function strip from its start and then go on
// after the call. `next` gives one step at a time; the caller carries it out
// and asks again when it is over, so one continuation is pending at most.
class Interpreter {
 public:
  Interpreter(std::vector<Block> program, std::vector<int> function);

  [[nodiscard]] RunStep next();
  [[nodiscard]] int index() const { return m_index; }
  [[nodiscard]] int fnIndex() const { return m_fnIndex; }
  [[nodiscard]] bool inFunction() const { return m_inFunction; }
  // The last step was a loop end that went back into its loop.
  [[nodiscard]] bool jumpedBack() const { return m_jumpedBack; }

 private:
  std::vector<Block> m_program;
  std::vector<int> m_function;
  int m_index = 0, m_fnIndex = 0;
  bool m_inFunction = false;
  bool m_jumpedBack = false;
  std::vector<int> m_loopEndArr, m_cArr;
};

// The frame's waits (ms) between the end of one block's effect and the next
// step; a game sets its own.
struct RunTimings {
  double moveSpeed = 0.6;         // seconds of one move tween
  double afterMoveMs = 500;       // after the move tween
  double blockedMs = 500.6;       // a move not made: 500 plus moveSpeed counted as ms
  double afterActionMs = 200;     // after the action's animation, or at once when it found nothing
  double loopMarkerMs = 500;      // loop start and loop end
  double loopStartMs = -1;        // a loop start, when it differs (below 0: loopMarkerMs)
  double loopBackMs = -1;         // a loop end that goes back into its loop, when it differs
  double functionReturnMs = 10;   // the end of the function strip
  double firstStepMs = 0;         // from Play's tap to the first step

  // The wait after a loop marker: a loop start, or a loop end that went back or finished.
  [[nodiscard]] double loopWait(int code, bool jumpedBack) const {
    if (code == kLoopStart && loopStartMs >= 0) return loopStartMs;
    if (code == kLoopEnd && jumpedBack && loopBackMs >= 0) return loopBackMs;
    return loopMarkerMs;
  }
};

// A run carried out on the model alone: each block's outcome and when its
// step began (ms from the play tap), with `actionAnimMs` the length of the
// action's animation when it took an item.
struct ModelRun {
  struct Entry {
    RunStep step;
    double at = 0;
    std::optional<BlockOutcome> outcome;
  };
  std::vector<Entry> entries;
  ProgramState end;
  bool won = false;
  bool lost = false;  // a block's outcome ended the run
  double endAt = 0;   // when the judgement came
  bool cut = false;   // the step limit was reached
  bool stopped = false;  // a block's outcome ended the run before the program's end (`endsRun`)
};

[[nodiscard]] ModelRun runOnModel(const ProgramRules& rules, const ProgramLevel& level, const std::vector<Block>& program,
                                  const std::vector<int>& function, const RunTimings& timings = {},
                                  double actionAnimMs = 0, int stepLimit = 100000);
// The same from a board state other than the level's start (a program that
// goes on from where another one ended, its loops all closed).
[[nodiscard]] ModelRun runFrom(const ProgramRules& rules, const ProgramLevel& level, ProgramState from,
                               const std::vector<Block>& program, const std::vector<int>& function,
                               const RunTimings& timings = {}, double actionAnimMs = 0, int stepLimit = 100000);

}  // namespace frames
