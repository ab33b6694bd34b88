/*
 * Turns a parsed XML level file into level records and splits hint answers into command words.
 * Each child element of the root becomes one record, whose own children are sorted into cell
 * lists, marks, start cell, facing and answer and then checked against the caller's rules. A
 * failed check marks the record invalid but reading goes on, so callers must test the valid flag
 * before using a level.
 */
#include "frames/sequence/SequenceLevels.h"

#include "platform/Log.h"

namespace frames {
namespace {

bool isFacing(const std::string& d) { return d == "up" || d == "down" || d == "left" || d == "right"; }
bool isWord(const std::string& w) { return isFacing(w) || w == "w"; }

}  // namespace

// The loop also runs with from equal to the size, so empty text or a trailing "_" yields one empty
// part, which is dropped, and then leaves by the break. "right__w" gives right and w.
std::vector<std::string> answerWords(const std::string& answer) {
  std::vector<std::string> out;
  size_t from = 0;
  while (from <= answer.size()) {
    const size_t at = answer.find('_', from);
    const std::string part(trimBlank(std::string_view(answer).substr(from, at == std::string::npos ? std::string::npos : at - from)));
    if (!part.empty()) out.push_back(part);
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}

std::vector<SequenceLevel> readSequenceLevels(const pugi::xml_document& doc, const LevelRules& rules,
                                              const std::string& fileName) {
  std::vector<SequenceLevel> levels;
  const pugi::xml_node root = doc.document_element();
  if (!root || std::string(root.name()) != "game")
    rt::log(fileName + ": the root element is not <game>; its children are read as levels all the same");
  for (pugi::xml_node node : root.children()) {
    if (node.type() != pugi::node_element) continue;
    SequenceLevel lv;
    // Counts from 1 and relies on every element being pushed at the end of the loop, valid or not.
    const int number = static_cast<int>(levels.size()) + 1;
    // Keeps the first reason only; later calls leave it untouched.
    auto invalid = [&](const std::string& why) {
      if (lv.valid) lv.problem = why;
      lv.valid = false;
    };
    if (std::string(node.name()) != "level") invalid("<" + std::string(node.name()) + "> in place of <level>");
    bool havePlayer = false;
    // Gives nothing for a cell that fails, so callers add no entry for it. Rows and columns count
    // from 0, so row 4 is already off a 4 x 4 grid.
    auto cellOf = [&](const std::string& kind, const std::string& text) -> std::optional<Cell> {
      auto c = parseCell(text);
      if (!c) {
        invalid(kind + " \"" + text + "\" is not a cell");
        return std::nullopt;
      }
      if (c->row < 0 || c->row >= rules.rows || c->col < 0 || c->col >= rules.cols) {
        invalid(kind + " " + text + " is off the " + std::to_string(rules.rows) + " x " + std::to_string(rules.cols) +
                " grid");
        return std::nullopt;
      }
      return c;
    };
    for (pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string name = child.name();
      const std::string text(trimBlank(child.text().get()));
      lv.elements.emplace_back(name, text);
      std::vector<Cell>* list = cellListOf(lv, name);
      const auto marked = rules.cellMarks.find(name);
      if (list && marked != rules.cellMarks.end()) {
        // For "1,3_red" bar is 3, the mark is "red" and the cell text "1,3". Without "_" the mark
        // is empty, which passes only where the rules list an empty mark.
        const auto bar = text.find('_');
        const std::string mark = bar == std::string::npos ? std::string() : text.substr(bar + 1);
        if (!marked->second.count(mark)) {
          invalid(name + " \"" + text + "\" has no known mark");
        } else if (auto c = cellOf(name, text.substr(0, bar))) {
          // Cell and mark are added together, after both checks passed, so the two lists stay the
          // same length and share their index.
          list->push_back(*c);
          lv.marks[name].push_back(mark);
        }
      } else if (list) {
        if (auto c = cellOf(name, text)) list->push_back(*c);
      } else if (name == "player") {
        if (auto c = cellOf(name, text)) lv.playerpos = *c, havePlayer = true;
      } else if (name == "dir") {
        lv.direction = text;
      } else if (name == "answer") {
        lv.answer = text;
      }
    }
    if (!havePlayer && lv.valid) invalid("no start cell");
    if (rules.needsDirection && !isFacing(lv.direction)) invalid("facing \"" + lv.direction + "\" is unknown");
    // An empty answer has no words and so passes.
    if (rules.readsAnswer)
      for (const std::string& w : answerWords(lv.answer))
        if (!isWord(w)) invalid("answer word \"" + w + "\" is unknown");
    if (!lv.valid) rt::log(fileName + ": level " + std::to_string(number) + " stays locked: " + lv.problem);
    levels.push_back(std::move(lv));
  }
  return levels;
}

}  // namespace frames
