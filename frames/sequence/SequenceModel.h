#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frames/sequence/SequenceLevels.h"
#include "frames/sequence/SequenceValues.h"

namespace frames {

// The board rules of the frame's two models, as a game's values give them.
struct BoardRules {
  MoveModel model = MoveModel::Turning;
  int rows = 4, cols = 4;
  BoardFrames cells;
  std::vector<std::string> words;  // the commands the palette offers
  // A move onto these (blocking) frames, while goal items are left, ends the
  // run lost (a crash) instead of leaving the character put.
  std::set<int> crashFrames;
  bool endOnStairs = true;  // on a level with stairs the run must end on them
  std::map<std::string, std::set<std::string>> cellMarks;  // as the level reader takes them
};

class SequenceModel;

// The rules of a game's values: its model, grid, cell frames, crash and the faces of its armed keys.
[[nodiscard]] BoardRules boardRulesOf(const SequenceValues& values);

// What the level file reader checks a level against under these rules: the
// grid, a facing in the turning model, and an answer where one is read.
[[nodiscard]] LevelRules levelRulesOf(const BoardRules& rules, bool readsAnswer);

// A level file as the game reads it: with its values' reader, else the frame's.
[[nodiscard]] std::vector<SequenceLevel> readLevelsOf(const SequenceValues& values, const pugi::xml_document& doc,
                                                      const LevelRules& rules, const std::string& fileName);

// The model a game plays by: its values' own, or the frame's on `rules`.
[[nodiscard]] std::shared_ptr<const SequenceModel> modelOf(const SequenceValues& values, const BoardRules& rules);

// Facings of the turning model, in the order a right turn goes through them;
// frame `facing + 1` of the turning character shows each.
enum Facing : int { FacingUp = 0, FacingRight = 1, FacingDown = 2, FacingLeft = 3 };
[[nodiscard]] int facingOf(const std::string& word);  // "up" for any word that is none
[[nodiscard]] const std::string& facingWord(int facing);

// A board as the level draws it, and where the character is.
struct BoardState {
  Cell at;                 // the character's cell
  int facing = FacingUp;   // turning model
  std::vector<int> cells;  // the frame of every cell, row by row
  int taken = 0;           // goal items taken
  int needed = 0;          // goal items the level lists
  Cell finish;             // the cell a run must end on ({-1,-1} for none)
  bool lost = false;       // the run ended in a crash
  // Order-matching boards (OrderModel.h): per cell the item its action takes
  // (0: none), the result built so far and the level's order it must match.
  std::vector<int> offered, built, order;
  friend bool operator==(const BoardState&, const BoardState&) = default;
};
struct BoardStateHash {
  size_t operator()(const BoardState& s) const;
};

// What one command (or the start of a step) did to the board.
struct Outcome {
  enum class Kind {
    Moved,    // to a new cell
    Blocked,  // a move that did not happen: the edge or a blocking cell
    Turned,   // a quarter turn
    Took,     // a goal item taken (by the action, or by standing on it)
    Idle,     // nothing happened (the action where there is nothing to take)
    Crashed,  // the run ends lost
    Unknown,  // a word the model has no command for
  };
  Kind kind = Kind::Idle;
  std::string direction;      // the way a move went ("up", "down", "left", "right")
  Cell from;                  // the character's cell before the command
  Cell to;                    // after it; for a move that did not happen, the cell that stopped it
  int facing = FacingUp;      // after the command
  std::vector<Cell> changed;  // cells whose frame the command changed
  bool onGoal = false;        // a move that ended on a goal item still to take
  int place = -1;             // order-matching action: the place of the result it built (-1: none)
  int item = 0;               // and the item it laid there
};

// The pure model of a sequence game's board: a state and what one command
// does to it. The run animates its outcomes and the solver searches over it,
// so the rules stand here alone. A game whose board follows other rules
// derives and overrides `step` (or `settle`).
class SequenceModel {
 public:
  explicit SequenceModel(BoardRules rules) : m_rules(std::move(rules)) {}
  virtual ~SequenceModel() = default;

  [[nodiscard]] const BoardRules& rules() const { return m_rules; }
  // The board as the level draws it: open cells, then its goal items, walls,
  // floors, stairs and spikes (a later kind overwrites an earlier one).
  [[nodiscard]] virtual BoardState start(const SequenceLevel& level) const;
  // At the start of every step and before the judgement. Turning model: a
  // goal item under the character is taken here, so one reached by the last
  // move still counts.
  virtual Outcome settle(BoardState& state) const;
  // What one command word does.
  virtual Outcome step(BoardState& state, const std::string& word) const;
  // Every goal item taken, and standing on the finish where there is one.
  [[nodiscard]] virtual bool won(const BoardState& state) const;
  // A step after which no shortest winning program goes on (one that only
  // makes work a later step must undo): the solver searches no further.
  [[nodiscard]] virtual bool neverShortest(const BoardState&, const Outcome&) const { return false; }

  [[nodiscard]] bool inside(Cell c) const { return c.row >= 0 && c.row < m_rules.rows && c.col >= 0 && c.col < m_rules.cols; }
  [[nodiscard]] int frameAt(const BoardState& state, Cell c) const;

 protected:
  // One cell in `direction`, with the blocking and crash rules.
  Outcome move(BoardState& state, const std::string& direction) const;
  Outcome turn(BoardState& state, int quarter) const;
  // Takes the goal item on the character's cell, if there is one.
  Outcome take(BoardState& state) const;
  void setFrame(BoardState& state, Cell c, int frame) const;

 private:
  BoardRules m_rules;
};

}  // namespace frames
