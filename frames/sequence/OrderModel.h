#pragma once
#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "frames/sequence/SequenceModel.h"

namespace frames {

// How an order-matching game's action builds its result from the item of
// the cell under the character.
enum class OrderBuild {
  // The item goes onto its own part of a figure (a hat onto the head); a
  // later item on the same part replaces the earlier one.
  CarryToPart,
  // The item is laid on the next free place of a cup, from the bottom (ice
  // cream scoops, juice layers); once every place is filled, further actions
  // lay nothing.
  StackInCup,
};

struct OrderRules {
  OrderBuild build = OrderBuild::StackInCup;
  // The places of the result: the figure's parts, or the layers a cup
  // holds; 0 for as many as the level orders.
  int places = 0;
};

// The board of the order-matching games: the character walks without
// blocking, the action takes the item its cell offers into the result, and
// a run is won when every place the order looks at holds the ordered item.
// The level gives the items (`SequenceLevel::offered`) and the order
// (`SequenceLevel::order`); the cells show, for a figure's items, the frame
// of their part (`partFrame`), for a cup's items the item itself.
class OrderModel : public SequenceModel {
 public:
  static constexpr int kEmpty = 0;  // an order's place that must stay empty; a cell offering nothing
  static constexpr int kAny = -1;   // an order's place the verdict does not look at

  OrderModel(BoardRules rules, OrderRules order) : SequenceModel(std::move(rules)), m_order(order) {}

  [[nodiscard]] const OrderRules& orderRules() const { return m_order; }
  [[nodiscard]] BoardState start(const SequenceLevel& level) const override;
  Outcome step(BoardState& state, const std::string& word) const override;
  // Every place the order names holds the ordered item (parts it leaves out are not looked at).
  [[nodiscard]] bool won(const BoardState& state) const override;

  // A figure's item: the part (0 to 4: its cell shows frame part + 2) and the item's number.
  [[nodiscard]] static int partItem(int part, int number) { return (part + 1) * 100 + number; }
  [[nodiscard]] static int partOf(int item) { return item / 100 - 1; }
  [[nodiscard]] static int numberOf(int item) { return item % 100; }
  [[nodiscard]] static int partFrame(int part) { return part + 2; }

 private:
  OrderRules m_order;
};

// The frame's values for an order-matching game: the absolute model on a
// board of `rows` x `cols` cells that never block a walk, the order model
// building by `order`, and an intro after every set-up (`playIntro`).
[[nodiscard]] SequenceValues orderFrameValues(OrderRules order, int rows, int cols);

// Reads an order-matching level file: one level per element child of the
// root `game`, in order. `child` takes each element of a level (its name and
// trimmed text) into the level and calls `invalid` with why the level cannot
// be played. Afterwards the level must have a start cell on the grid, answer
// words the frame knows, and an order whose every item some cell offers (an
// order the board cannot meet locks its level). A level that is not valid
// keeps its place, locked, with one log line.
using LevelProblem = std::function<void(const std::string& why)>;
using OrderLevelChild =
    std::function<void(SequenceLevel& level, const std::string& name, const std::string& text, const LevelProblem& invalid)>;
// `finish`, when given, completes a level once all its elements are read.
using OrderLevelFinish = std::function<void(SequenceLevel& level, const LevelProblem& invalid)>;
[[nodiscard]] std::vector<SequenceLevel> readOrderLevels(const pugi::xml_document& doc, const LevelRules& rules,
                                                         const std::string& fileName, const OrderLevelChild& child,
                                                         const OrderLevelFinish& finish = {});

// Index (from 1) of `label` in `labels`, 0 when it is none of them.
[[nodiscard]] int labelNumber(const std::vector<std::string>& labels, const std::string& label);
// "a,b,c" -> a, b, c (empty parts kept out).
[[nodiscard]] std::vector<std::string> splitList(const std::string& text, char by = ',');

}  // namespace frames
