// The strips as plain data: what a tap, a drop, a move, a delete and a
// counter tap do to the blocks, with the rules the editor keeps.
#include "frames/programlist/BlockStrip.h"

#include <algorithm>
#include <array>

namespace frames {
namespace {

// Indexed by block code, so the order must match BlockCode; 0 and kEmpty have no label.
constexpr std::array<const char*, 10> kLabels{"", "", "up", "right", "down", "left", "lpStart", "lpEnd", "w", "fn"};

// Keeps empty tokens: "up__fn" gives "up", "" and "fn", and an empty text gives one empty token.
std::vector<std::string> splitTokens(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find('_', from);
    out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}

}  // namespace

std::string BlockNames::label(int code) const {
  if (code >= kFirstGameCode) {
    const auto it = m_game.find(code);
    return it == m_game.end() ? "" : it->second;
  }
  return code >= 0 && code < static_cast<int>(kLabels.size()) ? kLabels[static_cast<size_t>(code)] : "";
}

// The frame's labels are tried first, so a game code that reuses one of them is not found by it;
// of two game codes with the same name the lower one is returned.
std::optional<int> BlockNames::code(const std::string& label) const {
  if (label.empty()) return std::nullopt;
  for (int c = kUp; c <= kCall; ++c)
    if (label == kLabels[static_cast<size_t>(c)]) return c;
  for (const auto& [code, name] : m_game)
    if (name == label) return code;
  return std::nullopt;
}

void BlockNames::add(int code, const std::string& label) {
  if (code >= kFirstGameCode) m_game[code] = label;
}

std::vector<std::string> BlockNames::gameLabels() const {
  std::vector<std::string> out;
  for (const auto& [code, name] : m_game) out.push_back(name);
  return out;
}

const BlockNames& frameBlockNames() {
  static const BlockNames names;
  return names;
}

std::vector<int> BlockStrip::codes() const {
  std::vector<int> out;
  out.reserve(m_blocks.size());
  for (const Block& b : m_blocks) out.push_back(b.code);
  return out;
}

// Because the function strip refuses loops and calls, the edits below check the balance only for
// the program strip.
bool BlockStrip::takes(int code) const {
  if (code <= kEmpty) return false;
  return m_kind == Kind::Program || (code != kLoopStart && code != kLoopEnd && code != kCall);
}

bool BlockStrip::append(int code) {
  if (m_kind == Kind::Function && !takes(code)) return false;
  // A loop goes in as a start and end together, which keeps the balance; with a single free slot
  // it is refused.
  if (code == kLoopStart) {
    if (freeSlots() < 2) return false;
    m_blocks.push_back({kLoopStart, 1, true});
    m_blocks.push_back({kLoopEnd, 1, false});
    return true;
  }
  if (freeSlots() < 1 || code <= kEmpty) return false;
  m_blocks.push_back({code, 1, false});
  return true;
}

bool BlockStrip::insert(int target, int code) {
  if (!takes(code)) return false;
  // A drop past the last block becomes an append, and a negative target becomes the front.
  target = std::clamp(target, 0, size());
  if (m_kind == Kind::Function) {
    // A full function strip makes room by losing its last block.
    if (target >= m_slots) return false;
    // With 4 slots all filled, a drop at 3 pushes the old last block to index 4, where it is cut
    // off; a drop at 4 was refused above.
    m_blocks.insert(m_blocks.begin() + target, Block{code, 1, false});
    if (size() > m_slots) m_blocks.pop_back();
    return true;
  }
  const bool loop = code == kLoopStart;
  if (freeSlots() < (loop ? 2 : 1)) return false;
  // The edit is made on a copy, so a refused result leaves the strip as it was.
  std::vector<Block> next = m_blocks;
  if (loop) {
    next.insert(next.begin() + target, {Block{kLoopStart, 1, true}, Block{kLoopEnd, 1, false}});
  } else {
    next.insert(next.begin() + target, Block{code, 1, false});
  }
  // A lone loop end put into a balanced strip always fails here, since nothing opens it.
  if (!balanced(next)) return false;
  m_blocks = std::move(next);
  return true;
}

int BlockStrip::remove(int index) {
  if (index < 0 || index >= size()) return 0;
  const int code = m_blocks[static_cast<size_t>(index)].code;
  // Taking the end alone would leave its loop start unclosed.
  if (code == kLoopEnd) return 0;
  int last = index;
  if (code == kLoopStart) {
    // In up, lpStart, right, lpEnd, removing index 1 finds the end at 3, erases 1 to 3 and returns
    // 3. A start without an end goes alone.
    last = matchingEnd(index);
    if (last < 0) last = index;
  }
  m_blocks.erase(m_blocks.begin() + index, m_blocks.begin() + last + 1);
  return last - index + 1;
}

bool BlockStrip::move(int from, int to) {
  if (from < 0 || from >= size() || to < 0 || to >= size() || from == to) return false;
  std::vector<Block> next = m_blocks;
  const Block held = next[static_cast<size_t>(from)];
  next.erase(next.begin() + from);
  // `to` counts in the strip with the block already out, so a move to the right needs no
  // correction: A B C with 0 to 2 gives B C A.
  next.insert(next.begin() + to, held);
  if (m_kind == Kind::Program && !balanced(next)) return false;
  m_blocks = std::move(next);
  return true;
}

void BlockStrip::tapCounter(int index, int frames, bool reachesLast) {
  if (index < 0 || index >= size() || frames < 1) return;
  Block& b = m_blocks[static_cast<size_t>(index)];
  // With 4 frames, repeated taps from 1 give 1, 2, 3, 1, because (3 + 1) % 4 is 0 and counts as 1;
  // frame 4 comes up only with reachesLast.
  if (reachesLast) {
    b.counter = b.counter >= frames ? 1 : b.counter + 1;
  } else {
    const int f = (b.counter + 1) % frames;
    b.counter = f == 0 ? 1 : f;
  }
}

void BlockStrip::setCounter(int index, int frame) {
  if (index >= 0 && index < size()) m_blocks[static_cast<size_t>(index)].counter = frame;
}

bool BlockStrip::setGiven(const std::string& ip, std::string* problem, const BlockNames& names) {
  // Emptied before anything is read, so every failure below leaves an empty strip.
  m_blocks.clear();
  if (ip.empty()) return true;
  std::vector<Block> next;
  for (const std::string& token : splitTokens(ip)) {
    // An empty token adds nothing, so the next block moves up into its place.
    if (token.empty()) continue;
    const auto code = names.code(token);
    if (!code) {
      if (problem) *problem = "the given program names no block \"" + token + "\"";
      return false;
    }
    // Tokens past the last slot are dropped only after their name was checked, so an unknown one
    // there still fails the whole program.
    if (static_cast<int>(next.size()) < m_slots) next.push_back({*code, 1, false});
  }
  // Checked after the cut to the slots, so a loop whose end falls past the last slot is refused.
  if (m_kind == Kind::Program && !balanced(next)) {
    if (problem) *problem = "the loop blocks of the given program do not balance";
    return false;
  }
  if (m_kind == Kind::Function)
    for (const Block& b : next)
      if (!takes(b.code)) {
        if (problem) *problem = "the function strip cannot hold " + names.label(b.code);
        return false;
      }
  m_blocks = std::move(next);
  return true;
}

// Only the length is enforced here; the caller must pass blocks that keep the strip's other rules,
// even after the cut.
void BlockStrip::setBlocks(std::vector<Block> blocks) {
  if (static_cast<int>(blocks.size()) > m_slots) blocks.resize(static_cast<size_t>(m_slots));
  m_blocks = std::move(blocks);
}

bool BlockStrip::balanced(const std::vector<Block>& blocks) {
  int depth = 0;
  for (const Block& b : blocks) {
    if (b.code == kLoopStart) ++depth;
    // Testing at each end catches lpEnd, lpStart, which adds up to 0 although the end comes first.
    if (b.code == kLoopEnd && --depth < 0) return false;
  }
  return depth == 0;
}

int BlockStrip::matchingEnd(int start) const {
  int level = 0;
  for (int i = start + 1; i < size(); ++i) {
    const int code = m_blocks[static_cast<size_t>(i)].code;
    // Starts met on the way belong to inner loops, so their ends are skipped until one turns up at
    // level 0.
    if (code == kLoopStart) ++level;
    if (code == kLoopEnd) {
      if (level == 0) return i;
      --level;
    }
  }
  return -1;
}

std::vector<int> BlockStrip::depths() const {
  std::vector<int> out;
  int d = 0;
  for (const Block& b : m_blocks) {
    // An end steps back before its depth is noted and a start steps in after, so lpStart, up,
    // lpEnd gives 0, 1, 0.
    if (b.code == kLoopEnd) d = std::max(0, d - 1);
    out.push_back(d);
    if (b.code == kLoopStart) ++d;
  }
  return out;
}

std::vector<std::pair<int, int>> BlockStrip::loops() const {
  std::vector<std::pair<int, int>> out;
  std::vector<int> open;
  for (int i = 0; i < size(); ++i) {
    const int code = m_blocks[static_cast<size_t>(i)].code;
    if (code == kLoopStart) open.push_back(i);
    // Each end pairs with the latest open start, so inner loops come first: two nested loops in
    // four blocks give (1, 2), then (0, 3). An end without a start stops the pairing, and unclosed
    // starts are left out.
    if (code == kLoopEnd) {
      if (open.empty()) break;
      out.emplace_back(open.back(), i);
      open.pop_back();
    }
  }
  return out;
}

}  // namespace frames
