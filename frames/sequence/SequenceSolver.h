#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "frames/sequence/SequenceLevels.h"
#include "frames/sequence/SequenceModel.h"

namespace frames {

// A program: the command faces in strip order ("up", "right", "w", ...).
using Program = std::vector<std::string>;

// Breadth-first search over programs of up to `maxLength` commands: from
// `start`, each command word leads through `step` to the next state, or to
// nothing when the run ends there lost (a crash). Returns a shortest program
// whose final state `won` accepts. States need == and a hash. Games whose
// rules differ from the frame's boards (pushing, drawing, parallel rows) use
// this with states of their own.
template <class State, class Hash = std::hash<State>>
std::optional<Program> searchPrograms(const State& start, const std::vector<std::string>& words,
                                      const std::function<std::optional<State>(const State&, const std::string&)>& step,
                                      const std::function<bool(const State&)>& won, int maxLength) {
  struct Node {
    State state;
    int parent;
    int word;
    int depth;
  };
  std::vector<Node> nodes{{start, -1, -1, 0}};
  std::unordered_map<State, int, Hash> seen{{start, 0}};
  std::deque<int> open{0};
  while (!open.empty()) {
    const int at = open.front();
    open.pop_front();
    if (won(nodes[at].state)) {
      Program p;
      for (int n = at; nodes[n].parent >= 0; n = nodes[n].parent) p.insert(p.begin(), words[nodes[n].word]);
      return p;
    }
    if (nodes[at].depth >= maxLength) continue;
    for (int w = 0; w < static_cast<int>(words.size()); ++w) {
      std::optional<State> next = step(nodes[at].state, words[w]);
      if (!next || seen.count(*next)) continue;
      seen.emplace(*next, static_cast<int>(nodes.size()));
      nodes.push_back({std::move(*next), at, w, nodes[at].depth + 1});
      open.push_back(static_cast<int>(nodes.size()) - 1);
    }
  }
  return std::nullopt;
}

// Plays `program` on the level in the model, as the run plays it; true when it wins.
[[nodiscard]] bool playsToWin(const SequenceLevel& level, const SequenceModel& model, const Program& program);
// A shortest winning program of at most `maxLength` commands, or nothing.
[[nodiscard]] std::optional<Program> solveLevel(const SequenceLevel& level, const SequenceModel& model, int maxLength);
// The same in the frame's own model on `rules`.
[[nodiscard]] bool playsToWin(const SequenceLevel& level, const BoardRules& rules, const Program& program);
[[nodiscard]] std::optional<Program> solveLevel(const SequenceLevel& level, const BoardRules& rules, int maxLength);

}  // namespace frames
