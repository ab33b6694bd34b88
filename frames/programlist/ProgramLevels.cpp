// The program-list level file: `player`, the five cell lists in file order
// and the given program `ip`, checked as they are read.
#include "frames/programlist/ProgramLevels.h"

#include <algorithm>

#include "frames/programlist/BlockStrip.h"
#include "platform/Log.h"

namespace frames {
namespace {

// Null text gives an empty string, and so does text of blanks alone; otherwise both ends are cut,
// so " 2,3\n" becomes "2,3".
std::string trimmed(const char* text) {
  std::string s = text ? text : "";
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// An empty token passes, so an empty `ip` is a valid given program that holds no blocks.
bool knownLabel(const std::string& token, const ProgramLevelRules& rules) {
  return token.empty() || blockCode(token) ||
         std::find(rules.extraLabels.begin(), rules.extraLabels.end(), token) != rules.extraLabels.end();
}

// Reads the whole level even after a fault, so `elements` is complete for an invalid level too. A
// repeated `player` or `ip` replaces the one before it, while repeated cells add up in their list.
ProgramLevel readLevel(const pugi::xml_node& node, const ProgramLevelRules& rules) {
  ProgramLevel lv;
  bool havePlayer = false;
  auto fail = [&lv](std::string why) {
    // Only the first fault is kept as the problem; later ones leave its text alone.
    if (lv.valid) lv.problem = std::move(why);
    lv.valid = false;
  };
  auto cellOf = [&](const std::string& name, const std::string& text) -> std::optional<Cell> {
    auto c = parseCell(text);
    // Cells are stored from 0 whatever base the file counts from. With base 1, "1,1" becomes row
    // 0, column 0, and "0,1" becomes row -1 and is refused below.
    if (c) {
      c->row -= rules.cellBase;
      c->col -= rules.cellBase;
    }
    if (!c || c->row < 0 || c->row >= rules.rows || c->col < 0 || c->col >= rules.cols) {
      fail("`" + name + "` \"" + text + "\" names no cell of the " + std::to_string(rules.rows) + " x " +
           std::to_string(rules.cols) + " grid");
      return std::nullopt;
    }
    return c;
  };
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    const std::string fileName = child.name();
    const auto renamed = rules.elementNames.find(fileName);
    const std::string name = renamed == rules.elementNames.end() ? fileName : renamed->second;
    const std::string text = trimmed(child.child_value());
    // Kept under the file's own element name and before any checking, so a game can look up
    // elements the frame does not know.
    lv.elements.emplace_back(fileName, text);
    std::vector<Cell>* list = cellListOf(lv, name);
    if (name == "player") {
      if (auto c = cellOf(fileName, text)) {
        lv.playerpos = *c;
        havePlayer = true;
      }
    } else if (list) {
      if (auto c = cellOf(fileName, text)) list->push_back(*c);
    } else if (name == "ip") {
      lv.ip = text;
      size_t from = 0;
      int depth = 0;
      for (;;) {
        const size_t at = text.find('_', from);
        const std::string token = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (!knownLabel(token, rules)) fail("the given program names no block \"" + token + "\"");
        if (token == "lpStart") ++depth;
        // A loop end without an open start stops the scan with depth at -1. Without this break,
        // "lpEnd_lpStart" would come back to 0 and pass as balanced.
        if (token == "lpEnd" && --depth < 0) break;
        if (at == std::string::npos) break;
        from = at + 1;
      }
      if (depth != 0) fail("the loop blocks of the given program do not balance");
    }
  }
  // A `player` with a bad cell has already failed above, so this reports only a level where the
  // element is absent.
  if (!havePlayer && lv.valid) fail("the level has no `player`");
  return lv;
}

}  // namespace

std::vector<ProgramLevel> readProgramLevels(const pugi::xml_document& doc, const ProgramLevelRules& rules,
                                            const std::string& fileName) {
  std::vector<ProgramLevel> out;
  const pugi::xml_node root = doc.document_element();
  for (const pugi::xml_node& node : root.children()) {
    if (node.type() != pugi::node_element) continue;
    out.push_back(readLevel(node, rules));
    // The level is already in the list, so its size is the level's number counted from 1.
    if (!out.back().valid)
      rt::log(fileName + ": level " + std::to_string(out.size()) + " is not played: " + out.back().problem);
  }
  return out;
}

std::vector<ProgramLevel> readProgramLevelText(const std::string& text, const ProgramLevelRules& rules,
                                               const std::string& fileName, std::string* error) {
  pugi::xml_document doc;
  const pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!r || !doc.document_element() || std::string(doc.document_element().name()) != "game") {
    // A parse failure gives the parser's own description; a text that parses but has another root
    // gives the fixed message. On success `error` is left untouched.
    if (error) *error = r ? "its root is not `game`" : r.description();
    return {};
  }
  return readProgramLevels(doc, rules, fileName);
}

}  // namespace frames
