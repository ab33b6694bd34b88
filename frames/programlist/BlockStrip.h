#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace frames {

// Block codes: the code is also the frame of a slot's face `ab`, and each
// frame carries the label by which blocks are written and given.
enum BlockCode : int {
  kEmpty = 1,
  kUp = 2,
  kRight = 3,
  kDown = 4,
  kLeft = 5,
  kLoopStart = 6,
  kLoopEnd = 7,
  kAction = 8,
  kCall = 9,
  kFirstGameCode = 10,  // codes from here on are a game's own
};

// The labels by which one game's blocks are written and given: the frame's
// ("up", "right", ... "fn" for codes 2-9) and the game's own codes from
// `kFirstGameCode` up. Each game's rules hold their own table, so two games
// may give the same code different names.
class BlockNames {
 public:
  // The label of `code`; "" for a code this table does not name.
  [[nodiscard]] std::string label(int code) const;
  // The code of a label, or nothing for a label this table does not know.
  [[nodiscard]] std::optional<int> code(const std::string& label) const;
  // Names a game code (from `kFirstGameCode` up; lower codes are the
  // frame's and stay as they are); a later name for the code replaces it.
  void add(int code, const std::string& label);
  // The labels of the game's own codes, in code order.
  [[nodiscard]] std::vector<std::string> gameLabels() const;

 private:
  std::map<int, std::string> m_game;
};

// The frame's own names alone (no game code).
[[nodiscard]] const BlockNames& frameBlockNames();
// The frame's face labels by code; "" for codes it does not name (a game's
// codes are named by its rules' `blockNames`).
[[nodiscard]] inline std::string blockLabel(int code) { return frameBlockNames().label(code); }
// The code of a frame label, or nothing for a label the frame does not know.
[[nodiscard]] inline std::optional<int> blockCode(const std::string& label) { return frameBlockNames().code(label); }
[[nodiscard]] inline bool isMove(int code) { return code >= kUp && code <= kLeft; }

// One placed block: its code and its loop counter (frame n runs the body
// n + 1 times; shown only on a loop start placed from the palette).
struct Block {
  int code = kEmpty;
  int counter = 1;
  bool counterShown = false;
  friend bool operator==(const Block&, const Block&) = default;
};

// A strip as the editor keeps it: its blocks fill the first slots without a
// gap, and there are `slots` slots in all. The program strip stays balanced
// (a loop start before each loop end, every loop closed); the function strip
// holds no loop or call block. Every edit keeps those rules or changes nothing.
class BlockStrip {
 public:
  enum class Kind { Program, Function };
  BlockStrip(Kind kind, int slots) : m_kind(kind), m_slots(slots < 0 ? 0 : slots) {}

  [[nodiscard]] Kind kind() const { return m_kind; }
  [[nodiscard]] int slots() const { return m_slots; }
  [[nodiscard]] int size() const { return static_cast<int>(m_blocks.size()); }
  [[nodiscard]] int freeSlots() const { return m_slots - size(); }
  [[nodiscard]] bool empty() const { return m_blocks.empty(); }
  [[nodiscard]] const std::vector<Block>& blocks() const { return m_blocks; }
  [[nodiscard]] const Block& at(int i) const { return m_blocks.at(static_cast<size_t>(i)); }
  [[nodiscard]] std::vector<int> codes() const;

  // A tap of a key: appends one block, or for a loop a loop start (counter
  // shown) and its loop end; false when there is no room (or, in the
  // function strip, a block it cannot hold).
  bool append(int code);
  // A key dropped before block `target` (size() appends). The program strip
  // needs room (two slots for a loop) and stays balanced; the function strip
  // refuses loops and calls and, when full, loses its last block.
  bool insert(int target, int code);
  // The block at `index` dropped on the bin. A loop end stays; a loop start
  // goes with its whole loop. Returns how many blocks went.
  int remove(int index);
  // The block at `from` taken out and put in at `to` (the blocks between
  // shift toward `from`); undone when the program strip would no longer
  // balance. False when nothing changed.
  bool move(int from, int to);
  // A tap on the loop counter of block `index`: frame f goes to (f + 1) mod
  // `frames`, where 0 means frame 1; with `reachesLast` the counter steps
  // through every frame and wraps after the last.
  void tapCounter(int index, int frames, bool reachesLast = false);
  void setCounter(int index, int frame);
  // Puts a given program in place of the strip: labels joined by "_"; empty
  // tokens leave their slot empty and tokens past the last slot are dropped.
  // Loop starts of a given program show no counter (frame 1: two runs).
  // False (and the strip empty) when a token names no block.
  bool setGiven(const std::string& ip, std::string* problem = nullptr, const BlockNames& names = frameBlockNames());
  void setBlocks(std::vector<Block> blocks);
  void clear() { m_blocks.clear(); }

  // +1 for a loop start, -1 for a loop end: never below 0 and 0 at the end.
  [[nodiscard]] static bool balanced(const std::vector<Block>& blocks);
  [[nodiscard]] bool balanced() const { return balanced(m_blocks); }
  // The index of the loop end that closes the loop started at `start` (or -1).
  [[nodiscard]] int matchingEnd(int start) const;
  // The loop depth of each block as the layout indents it: a loop's start and
  // end at the loop's own depth, its body one further.
  [[nodiscard]] std::vector<int> depths() const;
  // The loops as (start, end) in the order they close: the order in which
  // the brackets are handed out.
  [[nodiscard]] std::vector<std::pair<int, int>> loops() const;

 private:
  [[nodiscard]] bool takes(int code) const;
  Kind m_kind;
  int m_slots;
  std::vector<Block> m_blocks;
};

}  // namespace frames
