/*
 * Turns an ordered list of flavours into a stacking puzzle on the shared sequence frame. The
 * flavour numbers read from the level serve directly as frame numbers of the bubble, cone and
 * scoop clips. Level set-up hides the tool and moves the slate down, and the intro brings both
 * back, so onLevelSetUp has to run before playIntro. During a run beforeStep marks the next free
 * place and Jump animates the outcome, ending in nextStep. The animations are chained by frame
 * scripts and tween callbacks that carry a token of the intro, the run or the level.
 */
#include "games/sequence/IceCreamTime.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "frames/sequence/OrderModel.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("IceCreamTime", [](rt::Stage& s) { return std::make_shared<IceCreamTime>(s); });
const frames::SequenceValuesRegistrar values("IceCreamTime", &IceCreamTime::iceValues);

constexpr int kRows = 2, kCols = 4;

// A null parent, a missing child and a child of another type all give null, so look-ups can be
// nested and checked once at the end.
rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

// The level file: the start tub ("1,1") and the order of scoops, bottom
// first ("seven,three,four"). Tub g_<row>_<col> holds flavour 4 row + col + 1.
std::vector<frames::SequenceLevel> readIceCreamLevels(const pugi::xml_document& doc, const frames::LevelRules& rules,
                                                      const std::string& file) {
  // The first callback handles one named text of a level, the second completes the level as a
  // whole.
  return frames::readOrderLevels(doc, rules, file,
      [](frames::SequenceLevel& lv, const std::string& name, const std::string& text, const frames::LevelProblem& invalid) {
        if (name == "player") {
          if (auto c = frames::parseCell(text)) lv.playerpos = *c;
        } else if (name == "scoop") {
          const std::vector<std::string> labels(IceCreamTime::kFlavours.begin(), IceCreamTime::kFlavours.end());
          for (const std::string& flavour : frames::splitList(text)) {
            // Numbers start at 1 and 0 means unknown, so "seven,three,four" is stored as 7, 3, 4.
            const int n = frames::labelNumber(labels, flavour);
            if (n == 0) invalid("flavour \"" + flavour + "\" is unknown");
            else lv.order.push_back(n);
          }
          // Checked on the whole order after the list is added: four scoops pass, a fifth is
          // reported.
          if (lv.order.size() > static_cast<size_t>(IceCreamTime::kPlaces)) invalid("the order has more scoops than the cone");
        }
      },
      [](frames::SequenceLevel& lv, const frames::LevelProblem&) {
        // Tubs are numbered row by row, so index 6 (row 1, column 2, both from 0) offers flavour
        // 7. The second bound keeps the write inside `offered` when it is shorter than the board.
        for (int i = 0; i < kRows * kCols && i < static_cast<int>(lv.offered.size()); ++i) lv.offered[static_cast<size_t>(i)] = i + 1;
      });
}

}  // namespace

frames::SequenceValues IceCreamTime::iceValues() {
  frames::SequenceValues v =
      frames::orderFrameValues(frames::OrderRules{frames::OrderBuild::StackInCup, 0}, kRows, kCols);
  v.recordName = "IceCreamTime";
  v.levelFile = rt::FileRef::data("Xml/iceCreamTime.xml");
  v.gameName = "Ice Cream Time";
  v.music = "BgSounds/live-island_GyJszWHO.mp3";
  v.numberOfLevels = 45;
  v.readLevels = readIceCreamLevels;
  v.moveSpeed = 0.1;
  v.moveEase = rt::Ease::BounceOut;
  v.afterMoveMs = 500;
  v.afterBlockedMs = 500;
  v.standFrame = 1;
  v.walkFrame = 2;
  v.sounds.action = "CommonSounds/scoop_v3.mp3";
  v.hint = false;
  v.tapFillsGhosts = false;
  v.resetRestartsLevel = false;
  v.restartReportsStart = false;  // "Play Again" is no new start
  v.slotPressHidesShowTutorial = true;
  v.backClicks = false;
  // Shares its time with the slate's slide in the intro, so a change of kSlateSlideMs alters both.
  v.slateLeavesBeforeLossMs = kSlateSlideMs;
  v.layout.layoutOnDeviceSize = true;
  v.layout.slateRaiseNotched = 0.05;
  v.layout.victoryHeight = 1.4;
  v.layout.victoryY = 0.62;
  v.layout.boardParts = {"case", "stand", "cone", "monster", "bubble"};
  v.layout.clearOfTopRight = true;  // the order bubble stays clear of "Show Tutorial" and the hint
  // Makes one entry per level and replaces what was there, so it has to precede the indexed write
  // below.
  v.tuts.assign(45, {});
  v.tuts[0] = {{"Use 'Arrow Keys' to Move the Scoop in All Directions.", 2, "right"},
               {"Use 'Purple Scoop Button' to Scoop the Ice cream on the Cone.", 3, "w"}};
  return v;
}

IceCreamTime::IceCreamTime(rt::Stage& stage) : frames::SequenceGame(stage, iceValues()) {}

rt::MovieClip* IceCreamTime::conePlace(int i) const { return childClip(boardClip(), "r" + std::to_string(i)); }

rt::MovieClip* IceCreamTime::bubblePlace(int i) const {
  return childClip(childClip(boardClip(), "bubble"), "l" + std::to_string(i));
}

// For the order 7, 3, 4 the bubble's places 1 to 3 stop on frames 7, 3 and 4, and place 4 is
// hidden on frame 1. The cone shows as many places, all empty.
void IceCreamTime::setUpBoard() {
  frames::SequenceGame::setUpBoard();  // the tubs on their flavours, the tool on the start tub
  const std::vector<int>& order = board().order;
  for (int i = 1; i <= kPlaces; ++i) {
    const bool asked = i <= static_cast<int>(order.size());
    if (auto* l = bubblePlace(i)) {
      l->gotoAndStop(asked ? order[static_cast<size_t>(i - 1)] : 1);
      l->setVisible(asked);
    }
    if (auto* r = conePlace(i)) {
      // The last frame is the empty look; the one before it is the mark that beforeStep shows.
      r->gotoAndStop(r->totalFrames());  // the empty place
      r->setVisible(asked);
    }
  }
}

void IceCreamTime::onLevelSetUp() {
  if (auto* slate = playPart("slate")) {
    // Read before the slate is moved, because boardIntro slides it back to this height. With a
    // layout 1000 high and a slate 200 high, the slate waits at y 1100.
    m_slateRestY = slate->y();
    slate->setY(layoutHeight() + slate->height() / 2);
  }
  if (auto* band = playPart("xpatti")) band->setVisible(false);
  if (auto* p = player()) p->setVisible(false);
  if (auto* scene = playPart("eatingScene")) scene->setVisible(false);
  if (auto* walk = playPart("walkAnim")) walk->setVisible(false);
}

void IceCreamTime::playIntro() {
  // Replaces the scope of an earlier intro, so walkIn and boardIntro each take their token after
  // this line.
  m_introScope = levelChildScope();
  m_walkedIn = !lastSetUpRestarted();
  if (m_walkedIn) walkIn();
  else boardIntro();
}

void IceCreamTime::walkIn() {
  rt::MovieClip* walk = playPart("walkAnim");
  // Without the walk clip the intro still goes on to the board, so introEnded is reached.
  if (!walk) return boardIntro();
  const rt::Token tok = m_introScope->token();
  playEffect(kTired);
  walk->gotoAndStop(1);
  scalingheight(walk, 1.01);
  walk->setPos(layoutWidth() / 2, layoutHeight() / 2);
  walk->setVisible(true);
  walk->setFrameScript(kWalkInEndFrame, [this, walk] {
    // The script removes itself to run once, then the clip is stopped one frame earlier, off the
    // hand-over frame.
    walk->setFrameScript(kWalkInEndFrame, nullptr);
    walk->gotoAndStop(kWalkInEndFrame - 1);
    walk->setVisible(false);
    boardIntro();
  }, tok);
  walk->play();
}

// The bubble grows for 1 s, then the tool grows while the slate slides in for another second, and
// introEnded follows. A missing bubble or slate skips its part; without a slate the intro ends
// while the tool is still growing.
void IceCreamTime::boardIntro() {
  const rt::Token tok = m_introScope->token();
  if (auto* monster = childClip(childClip(boardClip(), "monster"), "m_in1")) monster->gotoAndPlay(1);
  rt::MovieClip* bubble = childClip(boardClip(), "bubble");
  auto slide = [this, tok] {
    rt::MovieClip* slate = playPart("slate");
    if (rt::MovieClip* tool = player()) {
      // Taken before the scale is set to 0. The one positive value serves both axes, so a tool at
      // -0.5 by 0.5 ends at 0.5 by 0.5.
      const double s = std::abs(tool->scaleY());
      tool->setVisible(true);
      tool->setScale(0);
      rt::TweenOptions grow;
      grow.token = tok;
      rt::tweenTo(tool, kSlateSlideMs, {{"scaleX", s}, {"scaleY", s}}, std::move(grow));
    }
    if (!slate) return introEnded();
    rt::TweenOptions in;
    in.token = tok;
    in.onComplete = [this] {
      if (auto* band = playPart("xpatti"); band && notched()) band->setVisible(true);
      introEnded();
    };
    rt::tweenTo(slate, kSlateSlideMs, {{"y", m_slateRestY}}, std::move(in));
  };
  if (!bubble) return slide();
  const double sx = std::abs(bubble->scaleX()), sy = std::abs(bubble->scaleY());
  bubble->setScale(0);
  rt::TweenOptions grow;
  grow.token = tok;
  grow.onComplete = slide;
  rt::tweenTo(bubble, kBubbleGrowMs, {{"scaleX", sx}, {"scaleY", sy}}, std::move(grow));
}

void IceCreamTime::beforeStep() {
  // The place the next scoop fills shows its mark.
  const std::vector<int>& built = board().built;
  // If `built` holds 7, 3 and then empty places, the first empty index is 2 and place 3 gets the
  // mark. With no empty place left nothing changes.
  const auto next = std::find(built.begin(), built.end(), frames::OrderModel::kEmpty);
  if (next == built.end()) return;
  if (auto* r = conePlace(static_cast<int>(next - built.begin()) + 1)) r->gotoAndStop(std::max(1, r->totalFrames() - 1));
}

// `done` runs at once when there is no animation, otherwise on its last frame, so a caller can put
// its next step there in both cases.
void IceCreamTime::playBucket(std::function<void()> done) {
  auto* bucket = childClip(player(), "fillBucket");
  if (!bucket) return done();
  const int last = bucket->totalFrames();
  bucket->setFrameScript(last, [bucket, last, done] {
    bucket->setFrameScript(last, nullptr);
    bucket->stop();
    done();
  }, runToken());
  bucket->gotoAndPlay(1);
}

void IceCreamTime::Jump(const frames::Outcome& o) {
  playInstruction(values().sounds.action);
  rt::MovieClip* tool = player();
  if (!tool) return nextStep(kAfterScoopMs);
  // The glide to the cone changes the position, so the way back needs it saved first.
  const double homeX = tool->x(), homeY = tool->y();
  tool->gotoAndStop(3);
  if (auto* scoop = childClip(childClip(tool, "fillBucket"), "scoop")) scoop->gotoAndStop(std::max(1, o.item));
  // Any outcome but Took plays the scoop animation on the spot and goes on, leaving the cone as it
  // is.
  if (o.kind != frames::Outcome::Kind::Took) {
    // The cone is full: the scoop goes nowhere.
    return playBucket([this] {
      if (rt::MovieClip* t = player()) t->gotoAndStop(1);
      nextStep(kAfterScoopMs);
    });
  }
  playEffect(kWhistle);
  // The outcome counts places from 0 and the clips from 1: place 2 is the clip "r3".
  const int place = o.place + 1, flavour = o.item;
  rt::MovieClip* cone = conePlace(place);
  // Runs once the tool is at the cone: the animation plays, the place takes the flavour's frame,
  // and the tool returns in 500 ms. The next step follows 200 ms later.
  auto land = [this, place, flavour, homeX, homeY] {
    playBucket([this, place, flavour, homeX, homeY] {
      rt::MovieClip* t = player();
      if (t) t->gotoAndStop(1);
      if (rt::MovieClip* r = conePlace(place)) {
        r->gotoAndStop(flavour);
        r->setVisible(true);
      }
      if (!t) return nextStep(kAfterScoopMs);
      rt::TweenOptions back;
      back.token = runToken();
      back.onComplete = [this] { nextStep(kAfterScoopMs); };
      rt::tweenTo(t, kBackMs, {{"x", homeX}, {"y", homeY}}, std::move(back));
    });
  };
  // With no clip to glide to, the scoop is played where the tool stands and the place is still
  // counted as served.
  if (!cone) return land();
  rt::TweenOptions glide;
  glide.token = runToken();
  glide.onComplete = land;
  rt::tweenTo(tool, kToConeMs, {{"x", cone->x()}, {"y", cone->y()}}, std::move(glide));
}

// `then` continues the victory, so it is called at once without a scene and otherwise on the
// scene's last frame.
void IceCreamTime::beforeVictory(std::function<void()> then) {
  rt::MovieClip* scene = playPart("eatingScene");
  if (!scene) return then();
  const rt::Token tok = levelToken();
  // A copy, because the frame scripts below use the order later, while the scene plays.
  const std::vector<int> order = board().order;
  auto showOrder = [order](rt::MovieClip* cone) {
    for (int i = 1; i <= kPlaces; ++i)
      if (auto* l = childClip(cone, "l" + std::to_string(i))) {
        const bool asked = i <= static_cast<int>(order.size());
        l->gotoAndStop(asked ? order[static_cast<size_t>(i - 1)] : 1);
        l->setVisible(asked);
      }
  };
  scene->gotoAndStop(1);
  scalingheight(scene, 1.01);
  scene->setPos(layoutWidth() / 2, layoutHeight() / 2);
  scene->setVisible(true);
  showOrder(childClip(scene, "cone"));
  // The second cone sits inside the eating animation and is looked up and filled only when the
  // scene reaches frame 78.
  scene->setFrameScript(kMconeFrame, [scene, showOrder] {
    scene->setFrameScript(kMconeFrame, nullptr);
    showOrder(childClip(childClip(scene, "eatingAnim"), "mcone"));
  }, tok);
  scene->setFrameScript(kSlurpFrame, [this, scene] {
    scene->setFrameScript(kSlurpFrame, nullptr);
    playEffect(kSlurp);
  }, tok);
  scene->setFrameScript(kChewFrame, [this, scene] {
    scene->setFrameScript(kChewFrame, nullptr);
    playEffect(kChew);
  }, tok);
  const int last = scene->totalFrames();
  // Rewinds and hides the scene before handing on, so it no longer covers the board.
  scene->setFrameScript(last, [scene, last, then] {
    scene->setFrameScript(last, nullptr);
    scene->gotoAndStop(1);
    scene->setVisible(false);
    then();
  }, tok);
  scene->play();
}

}  // namespace games
