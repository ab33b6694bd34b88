#pragma once
#include <memory>
#include <string>

#include "frames/sequence/GameChannel.h"
#include "frames/sequence/SequenceGame.h"
#include "frames/sequence/SequenceModel.h"

namespace games {

// The board rules of the block-pushing game: a walk onto a block pushes it
// one cell on, unless the edge or a second block stands beyond. A block that
// arrives on a goal covers it and counts +1 for its own colour, -1 for the
// other; a block pushed off any cell leaves a plain cell behind (a covered
// goal is gone for the rest of the run, and its count stays). The action key
// counts nothing: a goal counts only by a block.
class PushTheBlockModel : public frames::SequenceModel {
 public:
  // Cell frames: plain, the red and green goals, a goal used up, the red and green blocks.
  static constexpr int kPlain = 1, kRedGoal = 2, kGreenGoal = 3, kUsedGoal = 4, kRedBlock = 6, kGreenBlock = 7;

  explicit PushTheBlockModel(frames::BoardRules rules) : SequenceModel(std::move(rules)) {}

  [[nodiscard]] frames::BoardState start(const frames::SequenceLevel& level) const override;
  frames::Outcome step(frames::BoardState& state, const std::string& word) const override;

  [[nodiscard]] static bool isBlock(int frame) { return frame == kRedBlock || frame == kGreenBlock; }
  [[nodiscard]] static bool isGoal(int frame) { return frame == kRedGoal || frame == kGreenGoal; }
  // A pushed block's colour matches the goal it arrives on.
  [[nodiscard]] static bool matches(int block, int goal) { return block - kRedBlock == goal - kRedGoal; }
};

// The block-pushing game of the Sequences category: the child programs a
// character with the four arrow keys to push red and green blocks onto the
// goal squares of their colour on a board of 4 rows and 7 columns. A walk
// takes 0.5 s, a push 1 s with the block sliding beside the character.
// Levels 1 to 30 of Xml/PushTheBlock.xml, two tutorial cards on level 1.
class PushTheBlock : public frames::SequenceGame {
 public:
  explicit PushTheBlock(rt::Stage& stage);

  [[nodiscard]] static frames::SequenceValues blockValues();

  // Waits before the next step.
  static constexpr double kPushSeconds = 1.0;
  static constexpr double kAfterGoalMs = 400, kAfterPushMs = 200, kAfterStepMs = 200;
  static constexpr double kEdgeRightMs = 400;  // the edge stops "right" for longer than the other moves
  static inline const std::string kGoalSound = "CommonSounds/mouth-pop.mp3";

  // The block picture that slides during a push (`fakewall` of the grid).
  [[nodiscard]] rt::MovieClip* slidingBlock() const;
  [[nodiscard]] const frames::GameChannel& goalChannel() const { return m_goalChannel; }

 protected:
  void setUpBoard() override;
  void glide(const frames::Outcome& moved) override;
  void moveBlocked(const frames::Outcome& blocked) override;

 private:
  void push(const frames::Outcome& pushed);

  std::shared_ptr<rt::Sound> m_goalSound;  // loaded with the game, played again at every goal
  frames::GameChannel m_goalChannel;
};

}  // namespace games
