/*
 * Takes an order-matching level from its XML to a verdict. readOrderLevels lets the caller's
 * callbacks fill in the offered items and the order, then checks them; start copies both into a
 * BoardState; step lays items into `built`; won compares `built` with `order` place by place.
 * Cells are indexed row by row, and both lists use the same item codes.
 */
#include "frames/sequence/OrderModel.h"

#include <algorithm>
#include <sstream>

#include "platform/Log.h"

namespace frames {

BoardState OrderModel::start(const SequenceLevel& level) const {
  BoardState s;
  const size_t cells = static_cast<size_t>(rules().rows * rules().cols);
  s.cells.assign(cells, rules().cells.open);
  s.offered.assign(cells, kEmpty);
  // Both bounds matter: a short offered list leaves the remaining cells open and empty, and
  // surplus entries are ignored.
  for (size_t i = 0; i < cells && i < level.offered.size(); ++i) {
    const int item = level.offered[i];
    s.offered[i] = item;
    if (item == kEmpty) continue;
    // For a figure, item 203 belongs to part 1, so its cell shows frame 3.
    s.cells[i] = m_order.build == OrderBuild::CarryToPart ? partFrame(partOf(item)) : item;
  }
  s.order = level.order;
  const size_t places = m_order.places > 0 ? static_cast<size_t>(m_order.places) : level.order.size();
  // The padding decides how unnamed places are judged: a figure's are ignored, while a cup's must
  // stay empty. With three places, a cup order of 5, 6 becomes 5, 6, 0, so a third scoop loses.
  s.order.resize(places, m_order.build == OrderBuild::CarryToPart ? kAny : kEmpty);
  s.built.assign(places, kEmpty);
  s.at = level.playerpos;
  return s;
}

Outcome OrderModel::step(BoardState& state, const std::string& word) const {
  if (word != "w") return SequenceModel::step(state, word);
  Outcome o;
  o.from = o.to = state.at;
  o.facing = state.facing;
  o.kind = Outcome::Kind::Idle;
  ++state.taken;  // actions done, with or without an item
  const int item = inside(state.at) ? state.offered[static_cast<size_t>(state.at.row * rules().cols + state.at.col)]
                                    : kEmpty;
  if (item == kEmpty) return o;
  int place = -1;
  if (m_order.build == OrderBuild::CarryToPart) {
    place = partOf(item);
  } else {
    // The next free place from the bottom; a full cup takes nothing.
    const auto free = std::find(state.built.begin(), state.built.end(), kEmpty);
    place = free == state.built.end() ? -1 : static_cast<int>(free - state.built.begin());
  }
  o.item = item;
  // The outcome stays Idle but still carries the item, which tells a full cup from an empty cell.
  // A code below 100 gives part -1 and also ends here.
  if (place < 0 || place >= static_cast<int>(state.built.size())) return o;
  state.built[static_cast<size_t>(place)] = item;
  o.place = place;
  o.kind = Outcome::Kind::Took;
  return o;
}

bool OrderModel::won(const BoardState& state) const {
  // Equal sizes make indexing `built` in the loop safe.
  if (state.lost || state.order.size() != state.built.size()) return false;
  for (size_t i = 0; i < state.order.size(); ++i)
    if (state.order[i] != kAny && state.order[i] != state.built[i]) return false;
  return true;
}

SequenceValues orderFrameValues(OrderRules order, int rows, int cols) {
  SequenceValues v = absoluteFrameValues();
  v.rows = rows;
  v.cols = cols;
  v.cells = BoardFrames{};
  v.cells.blocking = {};
  // Captures `order` by value because the factory outlives this call.
  v.makeModel = [order](const BoardRules& r) { return std::make_shared<const OrderModel>(r, order); };
  v.introBeforePlay = true;
  return v;
}

std::vector<std::string> splitList(const std::string& text, char by) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, by);) {
    const std::string trimmed(trimBlank(part));
    // Dropped parts hold no position: "a, ,b" gives a, b.
    if (!trimmed.empty()) out.push_back(trimmed);
  }
  return out;
}

int labelNumber(const std::vector<std::string>& labels, const std::string& label) {
  const auto it = std::find(labels.begin(), labels.end(), label);
  return it == labels.end() ? 0 : static_cast<int>(it - labels.begin()) + 1;
}

std::vector<SequenceLevel> readOrderLevels(const pugi::xml_document& doc, const LevelRules& rules,
                                           const std::string& fileName, const OrderLevelChild& child,
                                           const OrderLevelFinish& finish) {
  std::vector<SequenceLevel> levels;
  const pugi::xml_node root = doc.document_element();
  if (!root || std::string(root.name()) != "game")
    rt::log(fileName + ": the root element is not <game>; its children are read as levels all the same");
  for (pugi::xml_node node : root.children()) {
    if (node.type() != pugi::node_element) continue;
    SequenceLevel lv;
    // Off the grid on purpose, so a level that never sets a start cell fails the check below.
    lv.playerpos = {-1, -1};
    // Sized before the callbacks run, so they can write by cell index.
    lv.offered.assign(static_cast<size_t>(std::max(0, rules.rows * rules.cols)), OrderModel::kEmpty);
    const LevelProblem invalid = [&lv](const std::string& why) {
      // Keeps the first reason; later ones don't overwrite it.
      if (lv.valid) lv.problem = why;
      lv.valid = false;
    };
    for (pugi::xml_node element : node.children()) {
      if (element.type() != pugi::node_element) continue;
      const std::string name = element.name();
      const std::string text(trimBlank(element.text().get()));
      lv.elements.emplace_back(name, text);
      if (name == "answer") lv.answer = text;
      child(lv, name, text, invalid);
    }
    // Runs before the checks, so they also cover what it fills in.
    if (finish) finish(lv, invalid);
    const Cell at = lv.playerpos;
    if (at.row < 0 || at.row >= rules.rows || at.col < 0 || at.col >= rules.cols) invalid("no start cell on the board");
    for (const std::string& w : answerWords(lv.answer))
      if (w != "up" && w != "down" && w != "left" && w != "right" && w != "w")
        invalid("answer word \"" + w + "\" is unknown");
    bool ordersSomething = false;
    for (int item : lv.order) {
      if (item == OrderModel::kAny || item == OrderModel::kEmpty) continue;
      ordersSomething = true;
      // One offering cell is enough for a repeated item, since step doesn't use up the offer.
      if (std::find(lv.offered.begin(), lv.offered.end(), item) == lv.offered.end())
        invalid("the order names an item no cell offers");
    }
    if (!ordersSomething) invalid("no order");
    if (!lv.valid) rt::log(fileName + ": level " + std::to_string(levels.size() + 1) + " stays locked: " + lv.problem);
    // Locked levels are added too, so later levels keep their numbers.
    levels.push_back(std::move(lv));
  }
  return levels;
}

}  // namespace frames
