/*
 * Lets a glass travel along a row of dispensers and collect juice layers until they match an
 * order. A juice is a number from 1 up, and that number is also the frame that shows it in the
 * layers and the liquid, whose last frame stands for empty. Set-up places the parts, onLevelSetUp
 * hides them, and playIntro brings them back one after another. A pour runs from Jump through pour
 * to nextStep, driven by frame scripts tied to the run; the victory transition uses scripts tied
 * to the level.
 */
#include "games/sequence/SmoothieMaker.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "frames/sequence/OrderModel.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("SmoothieMaker", [](rt::Stage& s) { return std::make_shared<SmoothieMaker>(s); });
const frames::SequenceValuesRegistrar values("SmoothieMaker", &SmoothieMaker::smoothieValues);

constexpr int kDispensers = 5;

// Gives null for a null parent or a child of another type, so a path such as figure, glass, layer
// needs only one check at its end.
rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

// The level file: the start dispenser (0 to 4), the ordered layers, bottom
// first ("red,green"), and the hint. Dispenser j pours juice j + 1.
std::vector<frames::SequenceLevel> readJuiceLevels(const pugi::xml_document& doc, const frames::LevelRules& rules,
                                                   const std::string& file) {
  return frames::readOrderLevels(doc, rules, file,
      [](frames::SequenceLevel& lv, const std::string& name, const std::string& text, const frames::LevelProblem& invalid) {
        if (name == "player") {
          // Only a single digit passes: "4" becomes column 4 of row 0, while "5" and "12" are
          // reported and leave the start cell as it was.
          if (text.size() == 1 && text[0] >= '0' && text[0] < '0' + kDispensers) lv.playerpos = {0, text[0] - '0'};
          else invalid("start dispenser \"" + text + "\" is none of 0 to 4");
        } else if (name == "scoop") {
          const std::vector<std::string> labels(SmoothieMaker::kJuices.begin(), SmoothieMaker::kJuices.end());
          for (const std::string& juice : frames::splitList(text)) {
            const int n = frames::labelNumber(labels, juice);
            // 0 means no match, which is why juice numbers begin at 1. An unknown juice is
            // reported and not added, so the ones after it move down a place.
            if (n == 0) invalid("juice \"" + juice + "\" is unknown");
            else lv.order.push_back(n);
          }
          if (lv.order.size() > static_cast<size_t>(SmoothieMaker::kLayers)) invalid("the order has more layers than the glass");
        }
      },
      [](frames::SequenceLevel& lv, const frames::LevelProblem& invalid) {
        // Dispensers count from 0 and juices from 1, so dispenser 0 offers juice 1 and dispenser 4
        // offers juice 5. The second bound keeps the loop within a shorter list.
        for (int j = 0; j < kDispensers && j < static_cast<int>(lv.offered.size()); ++j) lv.offered[static_cast<size_t>(j)] = j + 1;
        // The board has a single row, so a hint that moves up or down could not be followed.
        for (const std::string& w : frames::answerWords(lv.answer))
          if (w == "up" || w == "down") invalid("the hint moves the glass " + w);
      });
}

}  // namespace

frames::SequenceValues SmoothieMaker::smoothieValues() {
  // One row with a column for each dispenser, so the glass's column is also the number of the
  // dispenser above it.
  frames::SequenceValues v =
      frames::orderFrameValues(frames::OrderRules{frames::OrderBuild::StackInCup, kLayers}, 1, kDispensers);
  v.recordName = "SmoothieMaker";
  v.levelFile = rt::FileRef::data("Xml/juiceTime.xml");
  v.gameName = "Smoothie Maker";
  v.music = "BgSounds/live-island_GyJszWHO.mp3";
  v.numberOfLevels = 45;
  v.armedKeys = {"left1", "right1", "waterBtn"};
  v.boardChild = "machine";
  // The cells are the machine's children g_0 to g_4, named by column alone as there is one row.
  v.cellName = [](const frames::Cell& c) { return "g_" + std::to_string(c.col); };
  v.readLevels = readJuiceLevels;
  v.moveSpeed = 1.0;
  v.moveEase = rt::Ease::BounceOut;
  v.afterMoveMs = 500;
  v.afterBlockedMs = 501;
  v.standFrame = 1;
  v.walkFrame = 2;
  v.sounds.step.clear();      // the voices alone
  v.sounds.keyRelease.clear();  // letting go of a key or a slot is silent
  v.sounds.action = "CommonSounds/pour_v3.mp3";
  v.hint = true;
  v.tapFillsGhosts = true;
  v.backResetsHint = false;
  v.keysWaitForIntro = true;
  v.resetRestartsLevel = false;
  v.reportWithVictory = true;  // after the circle transition
  v.layout.layoutOnDeviceSize = true;
  v.layout.slateRaiseNotched = 0.03;
  v.layout.hintX = 0.9;
  v.layout.hintY = 0.15;
  v.layout.boardParts = {"machine", "solution", "monkey", "bubble"};
  v.layout.clearOfTopRight = true;  // the order bubble stays clear of "Show Tutorial" and the hint
  v.tuts.assign(45, {});
  v.tuts[0] = {{"Use 'Arrow Keys' to Move the Glass Left/Right.", 2, "right"},
               {"Use Purple 'Juice Button' to fill the glass.", 3, "w"}};
  return v;
}

SmoothieMaker::SmoothieMaker(rt::Stage& stage) : frames::SequenceGame(stage, smoothieValues()) {}

rt::MovieClip* SmoothieMaker::machine() const { return boardClip(); }

// Layers count from 1 at the bottom, while places in an order count from 0. The glass hangs below
// the figure, so it moves along with it.
rt::MovieClip* SmoothieMaker::glassLayer(int i) const {
  return childClip(childClip(player(), "glass"), "l" + std::to_string(i));
}

rt::MovieClip* SmoothieMaker::orderedLayer(int i) const {
  return childClip(childClip(playPart("grid"), "solution"), "l" + std::to_string(i));
}

void SmoothieMaker::setUpBoard() {
  frames::SequenceGame::setUpBoard();  // the dispensers on their juices, the figure under the start one
  // Indexed up to kLayers - 1 below, so the list must have an entry for each layer, with kEmpty
  // where the order is shorter than the glass.
  const std::vector<int>& order = board().order;
  for (int i = 1; i <= kLayers; ++i) {
    // The last frame is the empty look, so each level starts with an empty glass.
    if (auto* l = glassLayer(i)) l->gotoAndStop(l->totalFrames());
    if (auto* l = orderedLayer(i)) {
      const int juice = order[static_cast<size_t>(i - 1)];
      // An order of 2, 4 and then empty puts l1 on frame 2, l2 on frame 4 and l3 on its last
      // frame.
      l->gotoAndStop(juice == frames::OrderModel::kEmpty ? l->totalFrames() : juice);
    }
  }
  // Visible but on its empty frame, so pour only has to change the frame to start a stream.
  if (auto* liquid = childClip(machine(), "liquid")) {
    liquid->gotoAndStop(liquid->totalFrames());
    liquid->setVisible(true);
  }
}

// Only visibility changes here. The positions and scales from the set-up must stay, as playIntro
// takes them as its end points.
void SmoothieMaker::onLevelSetUp() {
  rt::MovieClip* grid = playPart("grid");
  for (const char* name : {"monkey", "machine", "bubble", "solution"})
    if (auto* c = childClip(grid, name)) c->setVisible(false);
  if (auto* band = playPart("xpatti")) band->setVisible(false);
  if (auto* circle = playPart("circle")) circle->setVisible(false);
  if (auto* v = playPart("victoryAnimation")) v->setVisible(false);
}

// Runs slate, monkey, machine, then bubble with solution, and ends in introEnded. The stages are
// written in reverse because each lambda captures the one that follows it, by value, since they
// run after this method has returned.
void SmoothieMaker::playIntro() {
  // Held in a member so that the scope outlives this call; every tween of the intro carries its
  // token.
  m_introScope = levelChildScope();
  const rt::Token tok = m_introScope->token();
  rt::MovieClip* grid = playPart("grid");
  rt::MovieClip* slate = playPart("slate");
  // Each stage starts when the one before has ended; a part comes in from
  // off its place to where the set-up put it.
  auto finish = [this] { introEnded(); };
  auto grow = [grid, tok, finish] {
    rt::MovieClip* bubble = childClip(grid, "bubble");
    rt::MovieClip* solution = childClip(grid, "solution");
    for (rt::MovieClip* c : {solution, bubble}) {
      if (!c) continue;
      // The final scale has to be read before it is set to 0, since it is the tween's target.
      const double sx = std::abs(c->scaleX()), sy = std::abs(c->scaleY());
      c->setVisible(true);
      c->setScale(0);
      rt::TweenOptions o;
      o.token = tok;
      // Two clips grow at once, but only the bubble reports the end, so introEnded is called once.
      // With no bubble the check after the loop calls it.
      if (c == bubble) o.onComplete = finish;
      rt::tweenTo(c, kGrowMs, {{"scaleX", sx}, {"scaleY", sy}}, std::move(o));
    }
    if (!bubble) finish();
  };
  auto comeIn = [tok](rt::MovieClip* c, const char* prop, double from, double ms, std::function<void()> then) {
    // An absent part is skipped and the next stage starts at once, so the intro still reaches its
    // end.
    if (!c) return then();
    // The place given by the set-up is saved as the target before the part is moved away from it.
    const double to = prop[0] == 'x' ? c->x() : c->y();
    if (prop[0] == 'x') c->setX(from);
    else c->setY(from);
    c->setVisible(true);
    rt::TweenOptions o;
    o.token = tok;
    o.ease = rt::Ease::QuintOut;
    o.onComplete = std::move(then);
    rt::tweenTo(c, ms, {{prop, to}}, std::move(o));
  };
  auto drop = [grid, comeIn, grow] {
    rt::MovieClip* m = childClip(grid, "machine");
    // A machine set up at y 300 starts at -420 and falls back to 300.
    comeIn(m, "y", m ? m->y() - 720 : 0, kDropMs, grow);  // from above the board's picture
  };
  auto rise = [this, grid, comeIn, drop] {
    if (auto* band = playPart("xpatti"); band && notched()) band->setVisible(true);
    rt::MovieClip* monkey = childClip(grid, "monkey");
    comeIn(monkey, "y", monkey ? monkey->y() + 400 : 0, kRiseMs, drop);
  };
  // The slate starts below the visible area: a layout 720 high and a slate 100 high give 870.
  comeIn(slate, "y", slate ? layoutHeight() + slate->height() * 1.5 : 0, kSlateInMs, rise);
}

void SmoothieMaker::Jump(const frames::Outcome& o) {
  playInstruction(values().sounds.action);
  rt::MovieClip* p = player();
  if (!p) return nextStep(kAfterPourMs);
  // Frame 3 is the filling pose. The bucket is looked up after this, as it belongs to that pose.
  p->gotoAndStop(3);
  if (o.kind != frames::Outcome::Kind::Took) return nextStep(kAfterPourMs);  // a full glass: nothing pours
  auto* bucket = childClip(p, "fillBucket");
  // `place` counts from 0 and the layer clips from 1, so place 0 fills l1. Without a bucket the
  // pour starts straight away.
  if (!bucket) return pour(o.place + 1, o.item);
  const int last = bucket->totalFrames();
  // When the bucket's last frame is reached, the script removes itself and stops the clip, so it
  // neither loops nor pours a second time.
  bucket->setFrameScript(last, [this, bucket, last, layer = o.place + 1, juice = o.item] {
    bucket->setFrameScript(last, nullptr);
    bucket->stop();
    pour(layer, juice);
  }, runToken());
  bucket->gotoAndPlay(1);
}

void SmoothieMaker::pour(int layer, int juice) {
  if (rt::MovieClip* p = player()) p->gotoAndStop(1);
  rt::MovieClip* liquid = childClip(machine(), "liquid");
  auto* flow = childClip(liquid, "flow");
  // Shared by the animated pour and the shortcut below, so the layer is filled even when there is
  // no stream to show.
  auto fill = [this, layer, juice] {
    if (rt::MovieClip* l = glassLayer(layer)) {
      l->gotoAndStop(juice);
      l->setVisible(true);
    }
  };
  if (!liquid || !flow) {
    fill();
    return nextStep(kAfterPourMs);
  }
  // The one liquid clip serves every dispenser, so it is moved to the figure first.
  if (rt::MovieClip* p = player()) liquid->setX(p->x());
  liquid->gotoAndStop(juice);
  // Fetched again because the frame has changed and the stream shown may be another child.
  flow = childClip(liquid, "flow");
  // The end is the last frame but one, yet at least one frame after the fill. The two scripts thus
  // never share a frame, where one would replace the other, and the layer fills before the next
  // step.
  const int end = std::max(kFillFrame + 1, flow->totalFrames() - 1);
  flow->setFrameScript(kFillFrame, [flow, fill] {
    flow->setFrameScript(kFillFrame, nullptr);
    fill();
  }, runToken());
  flow->setFrameScript(end, [this, flow, end] {
    flow->setFrameScript(end, nullptr);
    flow->stop();
    // Back to the empty frame, so no stream hangs there while the glass moves on.
    if (rt::MovieClip* l = childClip(machine(), "liquid")) l->gotoAndStop(l->totalFrames());
    nextStep(kAfterPourMs);
  }, runToken());
  flow->gotoAndPlay(1);
}

void SmoothieMaker::beforeVictory(std::function<void()> then) {
  rt::MovieClip* circle = playPart("circle");
  if (auto* band = playPart("xpatti")) band->setVisible(false);
  // Without the circle there is nothing to wait for, but `then` must still be called for the
  // victory to go on.
  if (!circle) return then();
  // The level's token, not the run's as in pour, so these scripts do not depend on the run.
  const rt::Token tok = levelToken();
  circle->gotoAndStop(1);
  scalingheight(circle, 0.5);
  circle->setPos(layoutWidth() / 2, layoutHeight() / 2);
  circle->setVisible(true);
  // `then` is called here, midway, while the circle plays on and hides itself at kCircleEndFrame.
  // That second script is set from inside this one, so its frame has to come later than
  // kVictoryFrame.
  circle->setFrameScript(kVictoryFrame, [this, circle, then, tok] {
    circle->setFrameScript(kVictoryFrame, nullptr);
    circle->setFrameScript(kCircleEndFrame, [circle] {
      circle->setFrameScript(kCircleEndFrame, nullptr);
      circle->gotoAndStop(1);
      circle->setVisible(false);
    }, tok);
    if (auto* v = playPart("victoryAnimation")) {
      // The victory's glass shows the order; it fills at frame 36, slurped at 56.
      v->setVisible(true);
      auto* glass = childClip(v, "solution");
      // Held on frame 1 while the layers get their juices; the script on kSolutionFrame sets it
      // playing.
      if (glass) glass->gotoAndStop(1);
      for (int i = 1; i <= kLayers; ++i)
        if (auto* l = childClip(glass, "l" + std::to_string(i))) {
          const int juice = board().order[static_cast<size_t>(i - 1)];
          l->gotoAndStop(juice == frames::OrderModel::kEmpty ? l->totalFrames() : juice);
        }
      v->setFrameScript(kSolutionFrame, [v, glass] {
        v->setFrameScript(kSolutionFrame, nullptr);
        if (glass) glass->gotoAndPlay(1);
      }, tok);
      v->setFrameScript(kSlurpFrame, [this, v] {
        v->setFrameScript(kSlurpFrame, nullptr);
        m_slurpChannel.play(kSlurp, levelToken());
      }, tok);
    }
    then();
  }, tok);
  circle->play();
}

}  // namespace games
