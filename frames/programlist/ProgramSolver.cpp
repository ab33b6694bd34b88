// Searches over block programs on the board model: the shortest program
// that wins, and the fewest edits that fix a given program.
#include "frames/programlist/ProgramSolver.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "frames/programlist/ProgramRun.h"

namespace frames {
namespace {

std::string joinCodes(const std::vector<int>& codes, const BlockNames& names) {
  std::string s;
  for (int c : codes) s += (s.empty() ? "" : "_") + names.label(c);
  return s;
}

// Identity of a strip for the visited set, from code and counter alone. The separators keep
// neighbouring numbers apart, so 1 with 12 and 11 with 2 give different keys.
std::string stripKey(const std::vector<Block>& blocks) {
  std::string k;
  for (const Block& b : blocks) k += std::to_string(b.code) + ':' + std::to_string(b.counter) + ' ';
  return k;
}

// Every function strip of exactly `length` blocks over `alphabet`.
void functionsOfLength(const std::vector<int>& alphabet, int length, std::vector<std::vector<int>>& out) {
  // Length 0 yields one empty strip rather than none, so solveProgram still makes one search
  // without a function. The list grows as a power of the length: five codes at length 3 give 125
  // strips, all held at once.
  std::vector<int> f(static_cast<size_t>(length));
  std::function<void(int)> fill = [&](int i) {
    if (i == length) {
      out.push_back(f);
      return;
    }
    for (int c : alphabet) {
      f[static_cast<size_t>(i)] = c;
      fill(i + 1);
    }
  };
  fill(0);
}

// A depth-first search of programs of at most `budget` blocks with one
// function strip, pruning a closed prefix whose board state was reached
// before with at least as many blocks left.
class ProgramSearch {
 public:
  // Rules, level, limits and the node count are kept as references, so they must outlive the
  // search. The caller's count runs on from one search to the next, which makes nodeLimit a bound
  // on the whole solve.
  ProgramSearch(const ProgramRules& rules, const ProgramLevel& level, const ProgramLimits& limits,
                std::vector<int> function, std::size_t& nodes)
      : m_rules(rules), m_level(level), m_limits(limits), m_function(std::move(function)), m_nodes(nodes) {
    // A call is offered only when there is a function to run; loop markers are placed by extend,
    // which keeps them balanced.
    for (int k : limits.keys)
      if (k != kLoopStart && k != kLoopEnd && (k != kCall || !m_function.empty())) m_singles.push_back(k);
    m_loops = std::find(limits.keys.begin(), limits.keys.end(), kLoopStart) != limits.keys.end();
    // The interpreter runs a loop counter + 1 times. With 4 frames the counters are 1 to 3, so 2
    // to 4 runs; counterReachesLast adds counter 4, so 5 runs.
    const int top = limits.counterReachesLast ? limits.counterFrames : limits.counterFrames - 1;
    for (int c = 1; c <= std::max(1, top); ++c) m_counters.push_back(c);
  }

  std::optional<std::vector<Block>> run(int budget) {
    m_seen.clear();
    m_prefix.clear();
    // The two stacks move together: the start state pairs with position 0, so the first closed
    // prefix is run from its first block.
    m_closedState = {m_rules.start(m_level)};
    m_closedAt = {0};
    m_budget = budget;
    // A successful dfs returns without popping, so m_prefix still holds the complete winning
    // program here.
    if (dfs(0, 0, 0)) return m_prefix;
    return std::nullopt;
  }
  [[nodiscard]] bool exhausted() const { return m_nodes >= m_limits.nodeLimit; }

 private:
  bool usesCall() const {
    return std::any_of(m_prefix.begin(), m_prefix.end(), [](const Block& b) { return b.code == kCall; });
  }

  // `depth` open loops, `loops` loops so far, `bodyLen` blocks since the innermost loop start.
  bool dfs(int depth, int loops, int bodyLen) {
    if (++m_nodes >= m_limits.nodeLimit) return false;
    const int left = m_budget - static_cast<int>(m_prefix.size());
    // A closed prefix goes on from the state where the last closed one
    // ended: only the part since then is run.
    bool pushedState = false;
    // Only a prefix with no open loop can be run, since a fresh interpreter knows nothing of loops
    // begun earlier. The empty prefix is never judged, so a solution has at least one block.
    if (depth == 0 && !m_prefix.empty()) {
      // With a state stored after block 1 and a loop start, up and loop end added since, only
      // those three blocks are run.
      const std::vector<Block> part(m_prefix.begin() + static_cast<long>(m_closedAt.back()), m_prefix.end());
      ModelRun r = runFrom(m_rules, m_level, m_closedState.back(), part, m_function, {}, 0, 20000);
      if (r.lost || r.cut) return false;
      // The win is tested before the stop, because the block that ends a run may also be the one
      // that wins it. With a function present the program must call it; otherwise those function
      // slots would be counted for nothing.
      if (m_rules.won(r.end, m_level) && (m_function.empty() || usesCall())) return true;
      // A run that stopped at a block goes no further, whatever follows.
      if (r.stopped) return false;
      if (m_rules.hopeless(r.end, m_level)) return false;
      // The mark for a call made belongs in the key: the same board with and without a call
      // differs in whether a later win counts.
      const std::string key = r.end.key() + (usesCall() ? "+" : "-");
      auto it = m_seen.find(key);
      // A state reached before with 5 blocks left is not searched again with 5 or fewer, but is
      // with 6. The stored number therefore only grows.
      if (it != m_seen.end() && it->second >= left) return false;
      m_seen[key] = left;
      m_closedState.push_back(std::move(r.end));
      m_closedAt.push_back(m_prefix.size());
      pushedState = true;
    }
    const bool found = extend(depth, loops, bodyLen, left);
    // Takes back what this call pushed, so the caller's next sibling starts from the caller's own
    // closed state. After a win nothing is undone, as run resets everything.
    if (pushedState && !found) {
      m_closedState.pop_back();
      m_closedAt.pop_back();
    }
    return found;
  }

  // Tries the loop end first, then single blocks, then a new loop. Each try pushes one block and
  // pops it on failure, leaving m_prefix as it was found.
  bool extend(int depth, int loops, int bodyLen, int left) {
    if (left <= 0) return false;
    // An empty loop body is never closed, as it would spend two slots on nothing.
    if (depth > 0 && bodyLen > 0 && left >= depth) {
      m_prefix.push_back({kLoopEnd, 1, false});
      // The closed loop counts as one block of the loop around it, so that one may close straight
      // away.
      if (dfs(depth - 1, loops, 1)) return true;
      m_prefix.pop_back();
    }
    // Room must stay to close every open loop.
    if (left - 1 >= depth)
      for (int k : m_singles) {
        m_prefix.push_back({k, 1, false});
        if (dfs(depth, loops, bodyLen + 1)) return true;
        m_prefix.pop_back();
      }
    // A new loop needs room for its start and its end besides the ends already due. At depth 0
    // with 2 left it is opened but fails, having no room for a body; with 3 left it can hold one
    // block.
    if (m_loops && loops < m_limits.maxLoops && left - 2 >= depth)
      for (int c : m_counters) {
        m_prefix.push_back({kLoopStart, c, true});
        if (dfs(depth + 1, loops + 1, 0)) return true;
        m_prefix.pop_back();
      }
    return false;
  }

  const ProgramRules& m_rules;
  const ProgramLevel& m_level;
  const ProgramLimits& m_limits;
  std::vector<int> m_function;
  std::size_t& m_nodes;
  std::vector<int> m_singles, m_counters;
  bool m_loops = false;
  int m_budget = 0;
  std::vector<Block> m_prefix;
  std::vector<ProgramState> m_closedState;  // the state after each closed prefix, the start first
  std::vector<std::size_t> m_closedAt;    // where each of those prefixes ends
  std::unordered_map<std::string, int> m_seen;
};

}  // namespace

// A loop start is written with its runs, not its counter: counter 2 becomes "*3". parse takes the
// 1 off again.
std::string ProgramSolution::text(const BlockNames& names) const {
  std::string s;
  for (const Block& b : program) {
    if (!s.empty()) s += '_';
    s += names.label(b.code);
    if (b.code == kLoopStart) s += '*' + std::to_string(b.counter + 1);
  }
  if (!function.empty()) s += " | fn: " + joinCodes(function, names);
  return s;
}

std::optional<ProgramSolution> ProgramSolution::parse(const std::string& text, const BlockNames& names) {
  const size_t bar = text.find(" | fn: ");
  // 7 is the length of the " | fn: " separator. Without it substr takes the whole text as the
  // program and the function stays empty.
  const std::string main = text.substr(0, bar), fn = bar == std::string::npos ? "" : text.substr(bar + 7);
  ProgramSolution s;
  auto words = [](const std::string& t) {
    std::vector<std::string> out;
    size_t from = 0;
    // An empty text gives no words, while a trailing "_" gives an empty last word, because from
    // may equal the size.
    while (from <= t.size() && !t.empty()) {
      const size_t to = t.find('_', from);
      out.push_back(t.substr(from, to == std::string::npos ? std::string::npos : to - from));
      if (to == std::string::npos) break;
      from = to + 1;
    }
    return out;
  };
  for (const std::string& w : words(main)) {
    const size_t star = w.find('*');
    const auto code = names.code(w.substr(0, star));
    if (!code) return std::nullopt;
    Block b{*code, 1, *code == kLoopStart};
    if (star != std::string::npos) {
      const std::string runs = w.substr(star + 1);
      // One to three digits only, so stoi can neither throw nor overflow.
      if (runs.empty() || runs.find_first_not_of("0123456789") != std::string::npos || runs.size() > 3) return std::nullopt;
      // "*3" gives counter 2. "*0" and "*1" are raised to counter 1, which is two runs, the fewest
      // a loop can have.
      b.counter = std::max(1, std::stoi(runs) - 1);
    }
    s.program.push_back(b);
  }
  for (const std::string& w : words(fn)) {
    const auto code = names.code(w);
    if (!code) return std::nullopt;
    s.function.push_back(*code);
  }
  return s;
}

std::optional<ProgramSolution> solveProgram(const ProgramRules& rules, const ProgramLevel& level,
                                            const ProgramLimits& limits, bool* cutShort) {
  // Set before any return, so the caller's flag is defined even for an invalid level.
  if (cutShort) *cutShort = false;
  if (!level.valid) return std::nullopt;
  const bool calls = limits.functionSlots > 0 &&
                     std::find(limits.keys.begin(), limits.keys.end(), kCall) != limits.keys.end();
  // The function strip is filled with plain blocks only: no loops and no call to itself.
  std::vector<int> fnAlphabet;
  for (int k : limits.keys)
    if (k != kLoopStart && k != kLoopEnd && k != kCall) fnAlphabet.push_back(k);
  std::size_t nodes = 0;
  const int most = limits.programSlots + (calls ? limits.functionSlots : 0);
  // Totals rise one slot at a time, so the first program found uses the fewest slots. The price is
  // that each larger total searches the shorter programs again.
  for (int total = 0; total <= most; ++total) {
    // The function leaves at least one slot for the call, hence total - 1. With 10 program and 4
    // function slots, total 14 leaves only function length 4, as length 3 would need 11 program
    // slots.
    for (int fnLen = 0; fnLen <= (calls ? std::min(total - 1, limits.functionSlots) : 0); ++fnLen) {
      // A one-block function never saves a slot: each call costs what the block does.
      if (fnLen == 1) continue;
      const int budget = total - fnLen;
      if (budget < 0 || budget > limits.programSlots) continue;
      std::vector<std::vector<int>> functions;
      functionsOfLength(fnAlphabet, fnLen, functions);
      for (const auto& f : functions) {
        ProgramSearch search(rules, level, limits, f, nodes);
        // Success is looked at before the node limit, so a program found just in time is still
        // returned.
        if (auto p = search.run(budget)) return ProgramSolution{*p, f};
        if (search.exhausted()) {
          if (cutShort) *cutShort = true;
          return std::nullopt;
        }
      }
    }
  }
  return std::nullopt;
}

// A breadth-first search over arrangements of the given strip: the queue is ordered by edits, so
// the first winner taken from it needs the fewest. Gives nothing for an invalid level, or when the
// strip does not accept the level's program.
std::optional<GivenFix> fixGivenProgram(const ProgramRules& rules, const ProgramLevel& level, int programSlots,
                                        std::size_t nodeLimit) {
  if (!level.valid) return std::nullopt;
  BlockStrip given(BlockStrip::Kind::Program, programSlots);
  if (!given.setGiven(level.ip, nullptr, rules.blockNames())) return std::nullopt;
  auto wins = [&](const std::vector<Block>& blocks) { return runOnModel(rules, level, blocks, {}).won; };
  std::deque<std::pair<std::vector<Block>, int>> queue{{given.blocks(), 0}};
  std::unordered_set<std::string> seen{stripKey(given.blocks())};
  // The limit counts arrangements seen, queued ones included, and is checked between expansions,
  // so one expansion may run past it.
  while (!queue.empty() && seen.size() < nodeLimit) {
    // (Not a structured binding: the lambda below captures `edits`.)
    const std::vector<Block> blocks = queue.front().first;
    const int edits = queue.front().second;
    queue.pop_front();
    if (wins(blocks)) return GivenFix{blocks, edits};
    BlockStrip strip(BlockStrip::Kind::Program, programSlots);
    auto visit = [&](const BlockStrip& next) {
      // Marked as seen when queued, not when taken out, so an arrangement reached by several edits
      // is queued once, at its lowest edit count.
      if (seen.insert(stripKey(next.blocks())).second) queue.emplace_back(next.blocks(), edits + 1);
    };
    for (int i = 0; i < static_cast<int>(blocks.size()); ++i) {
      // remove and move change the strip in place, so every trial starts again from the unedited
      // blocks.
      strip.setBlocks(blocks);
      if (strip.remove(i) > 0) visit(strip);
      for (int j = 0; j < static_cast<int>(blocks.size()); ++j) {
        strip.setBlocks(blocks);
        if (strip.move(i, j)) visit(strip);
      }
    }
  }
  return std::nullopt;
}

namespace {
// Built at the first call, so a registrar constructed during the static initialisation of another
// source file finds the map ready, whatever the order.
std::map<std::string, ProgramGameModel>& models() {
  static std::map<std::string, ProgramGameModel> m;
  return m;
}
}  // namespace

ProgramModelRegistrar::ProgramModelRegistrar(const std::string& name, ProgramGameModel model) {
  // A second registration under the same name replaces the first.
  models()[name] = std::move(model);
}

// The pointer leads into the map itself and stays valid while other names are added; an unknown
// name gives nullptr.
const ProgramGameModel* ProgramModelRegistrar::find(const std::string& name) {
  const auto it = models().find(name);
  return it == models().end() ? nullptr : &it->second;
}

// The names come out sorted, in the map's key order, not in the order of registration.
std::vector<std::string> ProgramModelRegistrar::names() {
  std::vector<std::string> out;
  for (const auto& [name, model] : models()) out.push_back(name);
  return out;
}

}  // namespace frames
