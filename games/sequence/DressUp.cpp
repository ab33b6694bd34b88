/*
 * Lets a player walk over a 3 x 4 board of clothes and carry the piece underneath to a figure, to
 * match an order shown in a bubble. The level reader turns text such as "hat2" into one item
 * number holding part and look, and set-up turns these numbers back into frame labels for the
 * board and the bubble. Set-up also parks the strip below the screen; the intro is a chain of
 * callbacks that brings it back and ends in introEnded. In a run, Jump passes a successful pick-up
 * to carry, whose landing step asks for the next command. Intro steps hang on the intro scope's
 * token, carries on the run token.
 */
#include "games/sequence/DressUp.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <memory>

#include "frames/sequence/OrderModel.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("DressUp", [](rt::Stage& s) { return std::make_shared<DressUp>(s); });
const frames::SequenceValuesRegistrar values("DressUp", &DressUp::dressValues);

// setUpBoard indexes the offered pieces with kCols while the reader uses rules.cols, so the board
// size in the values has to come from these constants.
constexpr int kRows = 3, kCols = 4;  // the board the art draws

// The position in kParts is also the part number packed into item numbers, so reordering that
// array renumbers the parts. Unknown words give -1.
int partIndex(const std::string& word) {
  for (size_t i = 0; i < DressUp::kParts.size(); ++i)
    if (DressUp::kParts[i] == word) return static_cast<int>(i);
  return -1;
}

// "hat2" of part "hat" -> 2; 0 when the label is not one of the part's looks.
int lookNumber(const std::string& part, const std::string& label) {
  // The label must start with the part and go on with one or two characters. For "hat", "hat12"
  // gives 12, while "hat", "hat123" and "shirt2" give 0. The length limit also keeps the number
  // below 100.
  if (label.rfind(part, 0) != 0 || label.size() == part.size() || label.size() > part.size() + 2) return 0;
  int n = 0;
  for (size_t i = part.size(); i < label.size(); ++i) {
    if (label[i] < '0' || label[i] > '9') return 0;
    n = n * 10 + (label[i] - '0');
  }
  // Two digits can still exceed the art: "hat15" parses as 15 but is refused, because looks end at
  // 14.
  return n >= 1 && n <= DressUp::kLooks ? n : 0;
}

// The reverse of reading a look: part 0 with number 2 becomes "hat2". It needs a real item, which
// is why setUpBoard tests for kEmpty and kAny before calling it.
std::string itemLabel(int item) {
  return DressUp::kParts[static_cast<size_t>(frames::OrderModel::partOf(item))] +
         std::to_string(frames::OrderModel::numberOf(item));
}

// A piece in the level file, "0,1_hat2": its cell and look; nothing when the text is neither.
struct Piece {
  frames::Cell at;
  int look = 0;
};
std::optional<Piece> pieceOf(const std::string& part, const std::string& text) {
  const auto bar = text.find('_');
  const auto cell = frames::parseCell(text.substr(0, bar));
  // The missing bar is tested first because npos + 1 would wrap to 0 and the whole text would be
  // read as a look. "0,1_hat2" splits into the cell "0,1" and look 2.
  const int look = bar == std::string::npos ? 0 : lookNumber(part, text.substr(bar + 1));
  if (!cell || look == 0) return std::nullopt;
  return Piece{*cell, look};
}

// Guards the index into the offered list, so negative cells are refused as well as those past the
// last row or column.
bool onBoard(const frames::Cell& c, const frames::LevelRules& rules) {
  return c.row >= 0 && c.row < rules.rows && c.col >= 0 && c.col < rules.cols;
}

rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

// The level file: the start cell, the pieces on the board ("0,1_hat2"), the
// order ("hat_hat2,shirt_shirt2,...") and the hint. The pieces are laid ties
// first, then hats, shirts, pants and shoes, each kind in file order; a later
// piece on a cell replaces an earlier one, and one on a cell the board lacks
// is left out.
std::vector<frames::SequenceLevel> readDressUpLevels(const pugi::xml_document& doc, const frames::LevelRules& rules,
                                                     const std::string& file) {
  // The first callback checks elements one by one and stores the start and the order. Pieces are
  // laid only in the second, because their laying order by kind differs from the file's order.
  auto levels = frames::readOrderLevels(doc, rules, file,
      [&rules, &file](frames::SequenceLevel& lv, const std::string& name, const std::string& text,
                      const frames::LevelProblem& invalid) {
        if (name == "player") {
          if (auto c = frames::parseCell(text)) lv.playerpos = *c;
          else invalid("start \"" + text + "\" is not a cell");
        } else if (name == "ans") {
          if (!lv.order.empty()) return;  // the first order counts
          // Each part begins as kAny, meaning not asked for. Filling the list also makes it
          // non-empty, so even a first order without a usable pair keeps later ones out.
          lv.order.assign(DressUp::kParts.size(), frames::OrderModel::kAny);
          for (const std::string& pair : frames::splitList(text)) {
            const auto bar = pair.find('_');
            // Failures run down this chain to one test: no bar gives part -1, an unknown part
            // gives look 0, and look 0 is reported once. The remaining pairs are still read.
            const int part = bar == std::string::npos ? -1 : partIndex(pair.substr(0, bar));
            const int look = part < 0 ? 0 : lookNumber(DressUp::kParts[static_cast<size_t>(part)], pair.substr(bar + 1));
            if (look == 0) {
              invalid("order \"" + pair + "\" is not a part and one of its looks");
              continue;
            }
            // For "hat_hat2,hat_hat5" the repeat is reported and look 5 is the one stored.
            if (lv.order[static_cast<size_t>(part)] != frames::OrderModel::kAny) invalid("the order names a part twice");
            lv.order[static_cast<size_t>(part)] = frames::OrderModel::partItem(part, look);
          }
        } else if (partIndex(name) >= 0) {
          const auto piece = pieceOf(name, text);
          // Unreadable text is reported as a level problem, whereas a readable piece off the board
          // is only logged and then skipped when the pieces are laid.
          if (!piece) return invalid(name + " \"" + text + "\" is not a cell and one of its looks");
          if (!onBoard(piece->at, rules)) rt::log(file + ": " + name + " " + text + " lies off the board and is left out");
        }
      },
      [&rules](frames::SequenceLevel& lv, const frames::LevelProblem&) {
        // Lay the pieces in the game's order of kinds.
        for (const char* kind : {"tie", "hat", "shirt", "pant", "shoes"})
          for (const auto& [name, text] : lv.elements) {
            const auto piece = name == kind ? pieceOf(name, text) : std::nullopt;
            if (!piece || !onBoard(piece->at, rules)) continue;
            // Cells are numbered row by row: row 1, column 2 of a four-column board is 1 * 4 + 2 =
            // 6. Writing over the entry is what lets a later kind win, so shoes replace a tie on
            // the same cell.
            lv.offered[static_cast<size_t>(piece->at.row * rules.cols + piece->at.col)] =
                frames::OrderModel::partItem(partIndex(name), piece->look);
          }
      });
  return levels;
}

}  // namespace

frames::SequenceValues DressUp::dressValues() {
  frames::SequenceValues v =
      frames::orderFrameValues(frames::OrderRules{frames::OrderBuild::CarryToPart, static_cast<int>(kParts.size())}, kRows, kCols);
  v.recordName = "DressUp";
  v.levelFile = rt::FileRef::data("Xml/dressUp.xml");
  v.gameName = "Dress up: Occupations";
  v.music = "CommonSounds/Bg.mp3";
  v.numberOfLevels = 15;
  v.readLevels = readDressUpLevels;
  v.moveSpeed = 0.5;
  v.moveEase = rt::Ease::Linear;
  v.afterMoveMs = 200;
  v.afterBlockedMs = 400;
  // Frame 1 shows the player with empty hands; carry uses the other frames to show the part being
  // held, so walking must not change frames.
  v.standFrame = v.walkFrame = 1;
  v.mirrorsFacing = false;
  v.sounds.step.clear();  // the voices alone
  v.sounds.action = "CommonSounds/dress_v3.mp3";
  v.completedReport = "Level Completed";
  v.hint = true;
  v.tapFillsGhosts = true;
  v.backResetsHint = true;
  v.slateLeavesBeforeLossMs = kSlateSlideMs;
  v.layout.notchRule = frames::NotchRule::ExactSizesOnly;
  v.layout.verticalScroll = false;
  v.layout.slateRaiseNotched = 0.04;
  v.layout.hintX = 0;
  v.layout.hintY = 0.22;
  v.layout.victoryHeight = 1.4;
  v.layout.victoryY = 0.62;
  v.layout.boardParts = {"wardrobe", "mirror", "bubble"};
  v.layout.clearOfTopRight = true;  // the order bubble stays clear of "Show Tutorial" and the hint
  // One entry for each of the 15 levels; only the first gets a text.
  v.tuts.assign(15, {});
  v.tuts[0] = {{"Follow the 'Cloud' to Dressup your Character.", 2, "w"}};
  return v;
}

DressUp::DressUp(rt::Stage& stage) : frames::SequenceGame(stage, dressValues()) {}

// A missing board, figure or part gives null at whichever stage it is missing, and callers test
// only the final result.
rt::MovieClip* DressUp::figurePart(const std::string& part) const {
  return childClip(childClip(boardClip(), "bibo"), part);
}

rt::MovieClip* DressUp::bubblePart(const std::string& part) const {
  return childClip(childClip(boardClip(), "bubble"), part);
}

void DressUp::setUpBoard() {
  frames::SequenceGame::setUpBoard();  // every cell on the frame of the part it holds
  const frames::BoardState& b = board();
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      const int item = b.offered.empty() ? 0 : b.offered[static_cast<size_t>(r * kCols + c)];
      if (item == frames::OrderModel::kEmpty) continue;
      // The child named after the part is looked up after the base set-up has put the cell on that
      // part's frame; here it only gets its look.
      if (auto* piece = childClip(cellAt(r, c), kParts[static_cast<size_t>(frames::OrderModel::partOf(item))]))
        piece->gotoAndStop(itemLabel(item));
    }
  for (size_t i = 0; i < kParts.size(); ++i) {
    if (auto* worn = figurePart(kParts[i])) worn->gotoAndStop(1);
    if (auto* asked = bubblePart(kParts[i])) {
      // Back to frame 1 first, so a part this level does not order cannot keep the look the
      // previous level asked for.
      asked->gotoAndStop(1);
      if (i < b.order.size() && b.order[i] != frames::OrderModel::kAny) asked->gotoAndStop(itemLabel(b.order[i]));
    }
  }
  // The animated figure stands in for the one that gets dressed until onRunStarted swaps them.
  if (auto* bibo = childClip(boardClip(), "bibo")) bibo->setVisible(false);
  if (auto* anim = childClip(boardClip(), "biboAnim")) anim->setVisible(true);
}

void DressUp::onLevelSetUp() {
  // The strip waits below the bottom edge until the intro slides it in.
  if (auto* slate = playPart("slate")) {
    // The resting place has to be read before the strip is moved, since shortIntro slides back to
    // it. In a layout 768 high, a strip 200 high waits at 768 + 100 = 868, its top edge on the
    // bottom of the screen.
    m_slateRestY = slate->y();
    slate->setY(layoutHeight() + slate->height() / 2);
  }
  if (auto* band = playPart("xpatti")) band->setVisible(false);
  if (auto* circle = playPart("circle")) circle->setVisible(false);
  if (auto* intro = playPart("firstAnim")) intro->setVisible(false);
}

void DressUp::playIntro() {
  // The new scope must exist before either intro starts, because both take their token from it for
  // their sounds, scripts and tweens.
  m_introScope = levelChildScope();  // the previous set-up's intro ends here
  m_fullIntro = !lastSetUpRestarted();
  if (m_fullIntro) fullIntro();
  else shortIntro();
}

// Plays the opening clip with its alarm and yawn, then from its last frame the circle transition,
// and finally hands over to shortIntro. If either clip is missing, the short intro runs alone, so
// the level still gets started.
void DressUp::fullIntro() {
  rt::MovieClip* intro = playPart("firstAnim");
  rt::MovieClip* circle = playPart("circle");
  if (!intro || !circle) return shortIntro();
  const rt::Token tok = m_introScope->token();
  const double w = layoutWidth(), h = layoutHeight();
  intro->gotoAndStop(1);
  scalingheight(intro, 1.0);
  intro->setPos(w / 2, h / 2 - 0.02 * h);
  intro->setVisible(true);
  m_introChannel.play(kAlarm, tok);
  intro->setFrameScript(kYawnFrame, [this, intro, tok] {
    // Each frame script here removes itself when it fires, so a clip that loops or is played again
    // does not repeat the step.
    intro->setFrameScript(kYawnFrame, nullptr);
    m_introChannel.play(kYawn, tok);
  }, tok);
  const int last = intro->totalFrames();
  intro->setFrameScript(last, [this, intro, circle, last, tok, w, h] {
    intro->setFrameScript(last, nullptr);
    // Holds the clip one frame before its end as a still picture behind the circle: 89 of 90
    // frames. The lower limit keeps a one-frame clip on frame 1.
    intro->gotoAndStop(std::max(1, last - 1));
    circle->gotoAndStop(1);
    scalingheight(circle, 0.5);
    circle->setPos(w / 2, h / 2);
    circle->setVisible(true);
    m_introChannel.play(kMarimbaUp, tok);
    circle->setFrameScript(kMarimbaDownFrame, [this, circle, intro, tok] {
      circle->setFrameScript(kMarimbaDownFrame, nullptr);
      m_introChannel.play(kMarimbaDown, tok);
      // The opening clip is hidden partway through the circle's animation, not at its start, so it
      // stays in place behind the first part of the transition.
      intro->setVisible(false);
    }, tok);
    circle->setFrameScript(kCircleEndFrame, [this, circle] {
      circle->setFrameScript(kCircleEndFrame, nullptr);
      circle->gotoAndStop(1);
      circle->setVisible(false);
      shortIntro();
    }, tok);
    circle->play();
  }, tok);
  intro->play();
}

void DressUp::shortIntro() {
  const rt::Token tok = m_introScope->token();
  rt::MovieClip* bubble = childClip(boardClip(), "bubble");
  // Kept as a callable because it has two uses: as the end of the bubble's growth, and directly
  // when there is no bubble.
  auto slideSlate = [this, tok] {
    if (auto* band = playPart("xpatti"); band && notched()) band->setVisible(true);
    rt::MovieClip* slate = playPart("slate");
    // introEnded is still called without a strip; otherwise the intro would never report its end.
    if (!slate) return introEnded();
    rt::TweenOptions slide;
    slide.token = tok;
    slide.onComplete = [this] { introEnded(); };
    rt::tweenTo(slate, kSlateSlideMs, {{"y", m_slateRestY}}, std::move(slide));
  };
  if (!bubble) return slideSlate();
  // The full size is read before the scale is set to zero, as it is the goal of the tween. The
  // absolute value drops any mirroring.
  const double sx = std::abs(bubble->scaleX()), sy = std::abs(bubble->scaleY());
  bubble->setScale(0);
  rt::TweenOptions grow;
  grow.token = tok;
  grow.onComplete = slideSlate;
  rt::tweenTo(bubble, kBubbleGrowMs, {{"scaleX", sx}, {"scaleY", sy}}, std::move(grow));
}

void DressUp::onRunStarted() {
  if (auto* bibo = childClip(boardClip(), "bibo")) bibo->setVisible(true);
  if (auto* anim = childClip(boardClip(), "biboAnim")) anim->setVisible(false);
}

void DressUp::Jump(const frames::Outcome& o) {
  // Both sounds play before the outcome is looked at, so an action that picks up nothing is heard
  // too.
  playEffect(kPickUp);
  playInstruction(values().sounds.action);
  rt::MovieClip* p = player();
  if (o.kind != frames::Outcome::Kind::Took || !p) {
    if (p) p->gotoAndStop(1);
    return nextStep(0);
  }
  carry(o);
}

void DressUp::carry(const frames::Outcome& o) {
  rt::MovieClip* p = player();
  const std::string& part = kParts[static_cast<size_t>(o.place)];
  // The player comes back to this spot after the delivery, so the next command starts from the
  // cell it was standing on.
  const double homeX = p->x(), homeY = p->y();
  // The frame is changed first, because the held piece is looked up as a child of the player on
  // that part's frame.
  p->gotoAndStop(frames::OrderModel::partFrame(o.place));
  if (auto* held = childClip(p, part)) held->gotoAndStop(itemLabel(o.item));
  rt::MovieClip* worn = figurePart(part);
  // Shared by the tween's end and the case without a tween. It copies the part and item and looks
  // the clips up afresh, so it does not depend on the outcome still existing when it runs.
  auto land = [this, part, homeX, homeY, item = o.item] {
    if (rt::MovieClip* on = figurePart(part)) on->gotoAndStop(itemLabel(item));
    if (rt::MovieClip* ch = player()) {
      ch->setPos(homeX, homeY);
      ch->gotoAndStop(1);
    }
    nextStep(kAfterCarryMs);
  };
  if (!worn || !p->parent()) {
    rt::log("DressUp: the figure has no " + part + "; the piece is put on at once");
    return land();
  }
  // The tween writes x and y in the space of the player's parent, while the worn part lies inside
  // the figure, so its origin goes through global coordinates. With an unscaled parent at (100,
  // 50), a part at global (700, 300) gives the target (600, 250).
  const rt::Point target = p->parent()->globalToLocal(worn->localToGlobal({0, 0}));
  rt::TweenOptions glide;
  glide.token = runToken();
  glide.onComplete = land;
  rt::tweenTo(p, kCarryMs, {{"x", target.x}, {"y", target.y}}, std::move(glide));
}

}  // namespace games
