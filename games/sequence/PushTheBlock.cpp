/*
 * Splits each push into a rule step and its animation. The model's step changes the board state at
 * once and describes the result in an Outcome; the game then shows it, through glide and push for
 * a move and moveBlocked for a refusal. The drawing code therefore reads the board as it is after
 * the step. One shared picture, the sliding block, stands in for the moving block and can stay
 * visible between steps, so walks, edge stops, goals and a new board each hide it.
 */
#include "games/sequence/PushTheBlock.h"

#include <array>
#include <memory>

#include "platform/Log.h"
#include "platform/Tween.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("PushTheBlock", [](rt::Stage& s) { return std::make_shared<PushTheBlock>(s); });
const frames::SequenceValuesRegistrar values("PushTheBlock", &PushTheBlock::blockValues);

struct Way {
  const char* word;
  int dRow, dCol;
};
// Rows grow downwards, so "up" is row -1. The words are the ones that step compares with the
// program's.
constexpr std::array<Way, 4> kWays{{{"up", -1, 0}, {"down", 1, 0}, {"left", 0, -1}, {"right", 0, 1}}};

// The character's pose while it pushes (or tries to) that way.
std::string pushPose(const std::string& direction) {
  if (direction.empty()) return direction;
  std::string pose = direction;
  // Turns the first letter into a capital to get the frame label, "up" to "Up". This holds for
  // lower-case ASCII letters, which the four words in kWays have.
  pose[0] = static_cast<char>(pose[0] - 'a' + 'A');
  return pose;
}

// Every frame other than the green block gives "red", so callers must pass a block's frame. The
// sliding block is set by label, while the grid cells use the frame numbers.
std::string blockLabel(int frame) { return frame == PushTheBlockModel::kGreenBlock ? "green" : "red"; }

}  // namespace

// ---- The board -------------------------------------------------------------------

frames::BoardState PushTheBlockModel::start(const frames::SequenceLevel& level) const {
  frames::BoardState s;
  s.cells.assign(static_cast<size_t>(rules().rows * rules().cols), kPlain);
  auto draw = [&](const std::vector<frames::Cell>& cells, const std::string& kind, const std::string& first, int a,
                  int b) {
    auto marks = level.marks.find(kind);
    for (size_t i = 0; i < cells.size(); ++i) {
      // Marks are matched to cells by position. A cell with no mark, or with any mark but `first`,
      // gets the second frame: three stars with the marks r, g become frames 2, 3 and 3.
      const bool isFirst = marks != level.marks.end() && i < marks->second.size() && marks->second[i] == first;
      setFrame(s, cells[i], isFirst ? a : b);
    }
  };
  draw(level.stars, "stars", "r", kRedGoal, kGreenGoal);
  // Blocks are drawn after goals, so on a shared cell the block is what the board holds.
  draw(level.spikes, "spikes", "red", kRedBlock, kGreenBlock);
  s.at = level.playerpos;
  s.needed = static_cast<int>(level.stars.size());
  if (!level.stairs.empty()) s.finish = level.stairs.front();
  return s;
}

frames::Outcome PushTheBlockModel::step(frames::BoardState& state, const std::string& word) const {
  frames::Outcome o;
  o.from = o.to = state.at;
  o.facing = state.facing;
  const Way* way = nullptr;
  for (const Way& w : kWays)
    if (word == w.word) way = &w;
  if (!way) {
    // The action key is not a way to count a goal: nothing happens.
    o.kind = word == "w" ? frames::Outcome::Kind::Idle : frames::Outcome::Kind::Unknown;
    return o;
  }
  o.direction = word;
  const frames::Cell next{state.at.row + way->dRow, state.at.col + way->dCol};
  // Set before the checks, so a blocked outcome also names the cell aimed at; moveBlocked uses it
  // to tell the edge from a stuck block.
  o.to = next;
  if (!inside(next)) {
    o.kind = frames::Outcome::Kind::Blocked;  // the edge
    return o;
  }
  const int ahead = frameAt(state, next);
  if (isBlock(ahead)) {
    const frames::Cell beyond{next.row + way->dRow, next.col + way->dCol};
    // The edge test comes first, so the frame is not asked for a cell off the board.
    if (!inside(beyond) || isBlock(frameAt(state, beyond))) {
      o.kind = frames::Outcome::Kind::Blocked;  // a push in vain: `to` holds the block
      return o;
    }
    // Must be read before the block is written over it, or the goal's colour would be lost.
    const int under = frameAt(state, beyond);
    setFrame(state, next, kPlain);  // also where the block had covered a goal
    setFrame(state, beyond, ahead);
    if (isGoal(under)) {
      // A red block (6) on a red goal (2) compares 0 with 0 and adds 1; on a green goal (3) it
      // compares 0 with 1 and takes 1 away. Wrong colours thus cancel right ones.
      state.taken += matches(ahead, under) ? 1 : -1;
      o.onGoal = true;
    }
    // The order matters: push reads the cell left first and the cell reached second. A plain walk
    // leaves the list empty, which is how glide tells the two apart.
    o.changed = {next, beyond};
  }
  state.at = next;
  o.kind = frames::Outcome::Kind::Moved;
  return o;
}

// ---- The game --------------------------------------------------------------------

frames::SequenceValues PushTheBlock::blockValues() {
  frames::SequenceValues v = frames::absoluteFrameValues();
  v.recordName = "PushTheBlock";
  v.levelFile = rt::FileRef::data("Xml/PushTheBlock.xml");
  v.gameName = "Push The Block";
  v.music = "BgSounds/balloonbgloop.mp3";
  v.numberOfLevels = 30;
  v.rows = 4;
  v.cols = 7;
  v.colourTitle = false;  // the category title keeps the art's colour
  // The four arrows only: the action key stays in the art, out of the palette.
  v.armedKeys = {"up1", "down1", "left1", "right1"};
  // These marks must stay the same strings that start compares with, "r" for goals and "red" for
  // blocks.
  v.cellMarks = {{"stars", {"r", "g"}}, {"spikes", {"red", "green"}}};
  v.makeModel = [](const frames::BoardRules& r) { return std::make_shared<const PushTheBlockModel>(r); };
  v.hint = false;
  v.tapFillsGhosts = false;
  v.moveSpeed = 0.5;
  v.moveEase = rt::Ease::Linear;
  v.afterMoveMs = kAfterStepMs;
  v.afterBlockedMs = kAfterPushMs;
  v.standFrame = v.walkFrame = 1;
  v.mirrorsFacing = false;
  v.sounds.failure = "firetrucksounds/try again.mp3";
  v.lastNextDimmed = true;
  v.playAdvancesCards = false;
  v.layout.slateRaiseNotched = 0.05;
  v.layout.resetBelowSlate = 0.04;
  v.layout.resetXNotched = 0.7;
  v.tapHandShows = false;
  v.layout.boardParts = {"yard"};
  v.tuts.assign(30, {});
  v.tuts[0] = {{"Use Arrow Keys to Move the Character", 2}, {"You can Push The Blocks using Arrow Keys", 3}};
  return v;
}

PushTheBlock::PushTheBlock(rt::Stage& stage)
    : frames::SequenceGame(stage, blockValues()), m_goalSound(rt::Sound::load(kGoalSound)) {}

rt::MovieClip* PushTheBlock::slidingBlock() const {
  auto* grid = playPart("grid");
  return grid ? dynamic_cast<rt::MovieClip*>(grid->getChildByName("fakewall")) : nullptr;
}

void PushTheBlock::setUpBoard() {
  frames::SequenceGame::setUpBoard();
  // The last push of an earlier level or run may have left the picture visible.
  if (auto* block = slidingBlock()) block->setVisible(false);
}

void PushTheBlock::glide(const frames::Outcome& moved) {
  if (!moved.changed.empty()) return push(moved);
  // The cell under the picture already shows the block itself, so hiding the picture changes
  // nothing in place.
  if (auto* block = slidingBlock()) block->setVisible(false);
  frames::SequenceGame::glide(moved);
}

void PushTheBlock::push(const frames::Outcome& o) {
  const frames::Cell next = o.changed.at(0), beyond = o.changed.at(1);
  // The board already holds the result of the step, so the pushed block is found at the cell it
  // reaches, not the one it leaves.
  const int frame = model().frameAt(board(), beyond);
  rt::MovieClip* p = player();
  rt::MovieClip* from = cellAt(next.row, next.col);
  rt::MovieClip* to = cellAt(beyond.row, beyond.col);
  rt::MovieClip* block = slidingBlock();
  // Emptied before the slide begins; otherwise the block would be seen both here and in motion.
  if (from) from->gotoAndStop(PushTheBlockModel::kPlain);
  // Used as the slide's callback and also called directly when clips are absent. It copies the
  // outcome and fetches the clips again because it may run long after push has returned.
  auto land = [this, o, beyond] {
    if (rt::MovieClip* ch = player()) ch->gotoAndStop(1);
    rt::MovieClip* b = slidingBlock();
    if (rt::MovieClip* cell = cellAt(beyond.row, beyond.col)) cell->gotoAndStop(model().frameAt(board(), beyond));
    // On a goal the picture goes and the cell's own frame shows the block; the wait is 400 ms
    // instead of 200.
    if (o.onGoal) {
      if (m_goalSound) m_goalChannel.play(kGoalSound, levelToken());
      if (b) b->setVisible(false);
      return nextStep(kAfterGoalMs);
    }
    nextStep(kAfterPushMs);  // the sliding block stays over the cell it reached
  };
  if (!p || !from || !to || !block) {
    rt::log("PushTheBlock: a push without its character, cells or sliding block; it lands at once");
    return land();
  }
  p->gotoAndStop(pushPose(o.direction));
  block->gotoAndStop(blockLabel(frame));
  block->setPos(from->x(), from->y());
  block->setVisible(true);
  rt::TweenOptions walk;
  walk.ease = rt::Ease::QuadOut;
  walk.token = runToken();
  // Both tweens take 1000 ms with the same easing, so character and block keep their distance. The
  // character ends on the cell the block left.
  rt::tweenTo(p, kPushSeconds * 1000, {{"x", from->x()}, {"y", from->y()}}, walk);
  rt::TweenOptions slide = walk;
  // Only the block's tween gets the callback; on both, the next step would be asked for twice.
  slide.onComplete = land;
  rt::tweenTo(block, kPushSeconds * 1000, {{"x", to->x()}, {"y", to->y()}}, slide);
}

void PushTheBlock::moveBlocked(const frames::Outcome& o) {
  rt::MovieClip* block = slidingBlock();
  // A target off the board means the edge; a blocked target on the board always holds a block.
  if (!model().inside(o.to)) {
    // The edge: nothing moves; "right" waits longer than the others.
    if (block) block->setVisible(false);
    return nextStep(o.direction == "right" ? kEdgeRightMs : kAfterPushMs);
  }
  // A block that cannot go on: the push pose, the sliding block shown over it.
  if (rt::MovieClip* p = player()) p->gotoAndStop(pushPose(o.direction));
  if (block) {
    // The picture may still lie where an earlier push ended, so it is moved to the stuck block
    // before it is shown.
    if (rt::MovieClip* cell = cellAt(o.to.row, o.to.col)) block->setPos(cell->x(), cell->y());
    block->gotoAndStop(blockLabel(model().frameAt(board(), o.to)));
    block->setVisible(true);
  }
  nextStep(kAfterPushMs);
}

}  // namespace games
