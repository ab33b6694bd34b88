#pragma once
#include <string>
#include <vector>

#include "frames/common/LineFigure.h"
#include "frames/sequence/SequenceGame.h"
#include "frames/sequence/SequenceModel.h"

namespace games {

// The board of the line-drawing game: the character walks from dot to dot
// and every move draws the segment it passes along; only the edge of the
// board stops a move, and the action key does nothing. A run wins when the
// segments drawn, repeats counted once, are the level's figure. The state
// keeps the figure after the cells: one entry per segment, its place on the
// board times two plus one once it is drawn; a segment off the figure loses
// the run for good (it can never be taken back).
class ZerivezedoVereModel : public frames::SequenceModel {
 public:
  explicit ZerivezedoVereModel(frames::BoardRules rules) : SequenceModel(std::move(rules)) {}

  [[nodiscard]] frames::BoardState start(const frames::SequenceLevel& level) const override;
  frames::Outcome step(frames::BoardState& state, const std::string& word) const override;
  [[nodiscard]] bool won(const frames::BoardState& state) const override;

  // The level's figure: its `line` keys in file order.
  [[nodiscard]] static std::vector<std::string> figureOf(const frames::SequenceLevel& level);

 private:
  [[nodiscard]] int placeOf(frames::Cell a, frames::Cell b) const;
};

// The line-drawing game of the Sequences category: each level shows a white
// figure between the dots of a 4 x 4 board, and the child programs the
// pencil with the four arrow keys to draw it again. Level 1 shows its answer
// as faded keys at every start; after three failed runs a hint button offers
// the answer on any level. Levels 1 to 15 of Xml/ZerivezedoVere.xml.
class ZerivezedoVere : public frames::SequenceGame {
 public:
  explicit ZerivezedoVere(rt::Stage& stage);

  [[nodiscard]] static frames::SequenceValues lineValues();

  static inline const std::string kRateRecord = "ZerivezedoVere_rt";
  static inline const std::string kFailureSound = "CommonSounds/UhohLady1.mp3";
  static constexpr int kRateLevel = 5;  // the sixth level asks once for a rating

  // The figure's keys, the keys drawn since the figure was drawn, and the drawings on the board.
  [[nodiscard]] const std::vector<std::string>& figureKeys() const { return quesLines; }
  [[nodiscard]] const std::vector<std::string>& drawnKeys() const { return userLines; }
  [[nodiscard]] const frames::FigureLines& figureDrawings() const { return iLine; }
  [[nodiscard]] const frames::FigureLines& runDrawings() const { return gLine; }
  [[nodiscard]] frames::FigureVerdict lastVerdict() const { return m_verdict; }

 protected:
  [[nodiscard]] bool playable(int levelIndex) const override;
  void setUpBoard() override;
  void onLevelSetUp() override;
  void glide(const frames::Outcome& moved) override;
  [[nodiscard]] bool runWon() override;
  [[nodiscard]] std::string failureSound() const override;
  void onResetInput() override { resetbool = false; }
  void onLevelLeft() override;

 private:
  void setQues();
  // Draws the segment of a move, as it starts, and raises the pencil above it.
  void createLine(frames::Cell from, frames::Cell to);
  [[nodiscard]] rt::MovieClip* dot(frames::Cell c) const;

  rt::Stage& m_stage;
  std::vector<std::string> quesLines, userLines;
  frames::FigureLines iLine, gLine;
  bool resetbool = true;
  frames::FigureVerdict m_verdict = frames::FigureVerdict::CountDiffers;
};

}  // namespace games
