// The coordinates game: the table of a level, the letter and number keys
// and the ten slots of the five pairs, the run of the pairs the model plans
// pair by pair, its judgement and the result dialog.
#include "games/snooker/Snooker.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "shell/GameContract.h"

namespace games {
namespace {

using snooker::Cell;
using snooker::Kind;
using snooker::Step;

const shell::GameRegistry::Registrar reg("Snooker", [](rt::Stage& s) { return std::make_shared<Snooker>(s); });

constexpr const char* kKeySound = "CommonSounds/rightleftbutton_v2.mp3";
constexpr const char* kRemoveSound = "CommonSounds/removingbutton.mp3";
constexpr const char* kWhistle = "CommonSounds/WhistleShort11.mp3";
constexpr const char* kPushSound = "CommonSounds/rightanswer_option1.mp3";
constexpr const char* kFinishSound = "CommonSounds/finish.mp3";

// Both casts give null on a mismatch, so a null parent, a parent that is no container, a missing
// name and a child of another type all come back as null. Callers can chain lookups and test just
// the last result.
rt::MovieClip* child(rt::DisplayObject* parent, const std::string& name) {
  auto* c = dynamic_cast<rt::Container*>(parent);
  return c ? dynamic_cast<rt::MovieClip*>(c->getChildByName(name)) : nullptr;
}

// Row comes before column and both count from 1: row 2, column 3 is "grid_2_3".
std::string cellName(Cell c) { return "grid_" + std::to_string(c.row) + "_" + std::to_string(c.col); }

// The label of a key: its name after "_".
std::string labelOf(const std::string& keyName) {
  // The cut is at the first underscore: "butt_A" gives "A" and "butt_3" gives "3". A name without
  // one is its own label.
  const auto at = keyName.find('_');
  return at == std::string::npos ? keyName : keyName.substr(at + 1);
}

// The empty check is needed because all_of is true for an empty range, which would make a key
// without a label pass as a number.
bool isNumber(const std::string& label) {
  return !label.empty() && std::all_of(label.begin(), label.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

}  // namespace

frames::plain::PlainValues Snooker::snookerValues() {
  frames::plain::PlainValues v;
  v.recordName = "Snooker";
  v.levelFile = rt::FileRef::data("Xml/Snooker.xml");
  v.gameName = "Snooker";
  v.music = "BgSounds/garbagetruckbgloop.mp3";
  v.created = frames::plain::CreatedLevel::One;
  v.notch = frames::plain::PlainValues::Notch::ExactSizes;
  v.backAdvertPauseMs = 1500;
  v.homeKeepsSize = true;
  v.backAt = rt::Point{10, 10};
  v.backAtNotched = rt::Point{30, 20};
  v.selection.resetInsetNotched = 0.03;  // Reset further in on a notched screen
  return v;
}

Snooker::Snooker(rt::Stage& stage)
    : PlainGame(stage, snookerValues()),
      m_tutorial({"txt", "skip/txt", 2, 10, true, false},
                 [this](rt::DisplayObject* f, const std::string& key, double size, const std::string& colour) {
                   setText(f, gameText(key), size, colour);
                 },
                 [this](rt::DisplayObject* c, double share) { scalingheight(c, share); }) {
  m_tutorial.setFirstLevelCards(
      {"Move the Ball to the pointer on position B,2 using the commands.",
       "Here's how you do it. Drag the 'Alphabet' in 'X' column and 'Number' in 'Y' column in the column window.",
       "The Aim of the Game is to put all the colored balls in the hole. In this case, put red ball on B,1 into hole "
       "on C,1."});
}

Snooker::~Snooker() = default;

void Snooker::setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ,
                      std::shared_ptr<const shell::GameTexts> ldata, const std::string& font,
                      const std::string& fontclass, shell::loadFont* loadfont) {
  // The shell's home button stays where the shell placed it (its size the
  // frame keeps).
  std::optional<rt::Point> home;
  // The position is read before the frame's setHome runs, since that call may move the button, and
  // is put back afterwards. Without a button `home` stays empty and nothing is restored.
  if (bt) home = rt::Point{bt->x(), bt->y()};
  PlainGame::setHome(std::move(mc), bt, typ, std::move(ldata), font, fontclass, loadfont);
  if (_bt && home) _bt->setPos(home->x, home->y);
}

void Snooker::processedXML(const pugi::xml_document& doc) {
  lvl_arr = snooker::readSnookerLevels(doc, m_values.levelFile.path);
}

bool Snooker::playable(int index) const {
  // The bounds are tested before the subscript, so a negative index or a file with fewer levels
  // than numberOfLevels gives false instead of reading outside lvl_arr.
  return index >= 0 && index < numberOfLevels && index < static_cast<int>(lvl_arr.size()) &&
         lvl_arr[static_cast<size_t>(index)].valid;
}

rt::MovieClip* Snooker::tablePart(const std::string& name) const { return child(table(), name); }
rt::MovieClip* Snooker::cellAt(Cell c) const { return tablePart(cellName(c)); }
rt::MovieClip* Snooker::slot(int number) const { return tablePart("hole" + std::to_string(number)); }
rt::MovieClip* Snooker::key(const std::string& label) const { return tablePart("butt_" + label); }

// Works out a point from the cells (1,1) and (2,2) alone, taking the grid as evenly spaced;
// fractional rows and columns are allowed, so a ball can stop between cells. With those cells at
// (100,50) and (140,90), row 3 and column 2.5 give x = 100 + 1.5 * 40 = 160 and y = 50 + 2 * 40 =
// 130. If either cell is missing the result is (0,0).
rt::Point Snooker::cellPoint(double row, double col) const {
  auto* a = cellAt({1, 1});
  auto* b = cellAt({2, 2});
  if (!a || !b) return {0, 0};
  return {a->x() + (col - 1) * (b->x() - a->x()), a->y() + (row - 1) * (b->y() - a->y())};
}

void Snooker::placeCue(Cell c) {
  auto* ball = tablePart("mainChar");
  if (!ball) return;
  const rt::Point p = cellPoint(c.row, c.col);
  ball->setPos(p.x, p.y);
}

// ---- The table of a level ---------------------------------------------------------

void Snooker::buildLevel() {
  const double W = _width, H = _height;
  // The scope goes first, so that no tween or delay of the former run is left to work on the run
  // and steps cleared after it.
  m_runScope.reset();
  m_run.reset();
  m_steps.clear();
  _mc->gotoAndStop(2);
  m_tutorial.prepareButton(_mc.get(), m_progress.get(), W, H, iphoneX, levelToken());
  auto* bg = table();
  if (!bg) {
    giveUp("the art has no table (bg)");
    return;
  }
  fitTable(*bg);
  if (auto* del = tablePart("deleteEffect")) {
    del->gotoAndStop(1);
    del->setVisible(false);
  }
  if (auto* dlg = mcPart("godialog")) {
    dlg->gotoAndStop(1);
    scalingheight(dlg, 1.0);
    dlg->setPos(-2 * W, -2 * H);
    setText(dlg->findPath("txt"), gameText("Play Again"), 40, "0x545454");
  }
  if (auto* va = mcPart("victoryAnimation")) {
    va->gotoAndStop(1);
    va->setX(-2 * W);
  }
  m_tutorial.start(lvl_number);

  // btnArray holds plain pointers into the table, so it is rebuilt with each level. This loop must
  // come before setTable: it puts the cells back on frame 1 too and would wipe the layout, and
  // setTable arms the keys collected here.
  btnArray.clear();
  for (const auto& ch : bg->children())
    if (auto* clip = dynamic_cast<rt::MovieClip*>(ch.get())) {
      clip->gotoAndStop(1);
      if (clip->name().find("butt_") != std::string::npos) btnArray.push_back(clip);
    }
  // A missing slot ends the build here, before input opens. The listener loop further down relies
  // on this and uses its slots without a null check.
  for (int n = 1; n <= 10; ++n) {
    auto* s = slot(n);
    holeArray[static_cast<size_t>(n - 1)] = s;
    if (!s) {
      giveUp("the art has no slot hole" + std::to_string(n));
      return;
    }
    // The normal size, as the art has it (a pair enlarged by a run returns to it).
    if (scaleArray[static_cast<size_t>(n - 1)] == 0) scaleArray[static_cast<size_t>(n - 1)] = s->scaleX();
    s->setScaleX(scaleArray[static_cast<size_t>(n - 1)]);
    s->setScaleY(scaleArray[static_cast<size_t>(n - 1)]);
  }
  // The caption may be a clip with a "txt" inside or a text field itself; the casts let through
  // whichever the art has. lvl_number counts from 0, so index 0 shows as 1.
  if (auto* cap = tablePart("levelText"))
    setText(cap->findPath("txt"), gameText("Level") + " " + std::to_string(lvl_number + 1), 35, "0xFFFFFF");
  if (auto* tf = dynamic_cast<rt::TextField*>(bg->getChildByName("levelText")))
    setText(tf, gameText("Level") + " " + std::to_string(lvl_number + 1), 35, "0xFFFFFF");

  setTable(true);
  for (int n = 1; n <= 10; ++n) {
    auto* s = slot(n);
    s->gotoAndStop(1);
    // Taking the named listener off first keeps a slot at one slotDown when the table is built
    // again; with two, one press would be handled twice.
    s->removeEventListener(rt::ev::MOUSE_DOWN, "slotDown");
    s->addEventListener(rt::ev::MOUSE_DOWN, [this, n](rt::Event&) { slotDown(n); }, {"slotDown", false, levelToken()});
  }
  if (auto* play = tablePart("btnPlay"))
    play->addEventListener(rt::ev::CLICK, [this](rt::Event&) { onGamePlay(); }, {"onGamePlay", false, levelToken()});
  // Set last, when table, keys and slots are ready, because the key and Play handlers turn away
  // input unless the phase is Editing.
  m_phase = Phase::Editing;
  if (backBtn) toFront(backBtn.get());
}

// The table fills the screen's height. On a narrow screen (4:3) the table
// and the key panel would then run past the sides: the whole is drawn
// smaller to fit the width, and its room is stretched to reach the top and
// the bottom again.
void Snooker::fitTable(rt::MovieClip& bg) {
  const double W = _width, H = _height;
  std::vector<rt::DisplayObject*> room;
  for (const char* name : {"room", "floor"})
    if (auto* r = bg.getChildByName(name)) room.push_back(r);
  for (auto* r : room) {
    // Back to the art's own size and place before the table is measured.
    auto home = m_roomHomeY.find(r->name());
    // The y is stored just on the first sight of a part. A later call finds it already moved by
    // the previous fit, and storing that would let the shifts add up.
    if (home == m_roomHomeY.end()) home = m_roomHomeY.emplace(r->name(), r->y()).first;
    r->setScaleY(1);
    r->setY(home->second);
  }
  scalingheight(&bg, 1.0);
  bg.setPos(W / 2, H / 2);
  // The extent is measured in the table's own space, leaving out hidden children and the stretched
  // room parts. `any` makes the first child set both edges; starting from 0 would pull the origin
  // into the extent.
  double left = 0, right = 0;
  bool any = false;
  for (const auto& ch : bg.children()) {
    if (std::find(room.begin(), room.end(), ch.get()) != room.end() || !ch->visible()) continue;
    const rt::Rect b = ch->getBounds(&bg);
    left = any ? std::min(left, b.x) : b.x;
    right = any ? std::max(right, b.x + b.width) : b.x + b.width;
    any = true;
  }
  const double span = (right - left) * bg.scaleX();
  if (!any || span <= 0.98 * W) return;
  // The factor brings the span to 98% of the width, and the x below centres the measured extent,
  // not the table's origin. With W = 1000, scale 2, left -200 and right 300 the span is 1000,
  // above 980; the new scale is 1.96 and x = 500 - 1.96 * 50 = 402, so the edges land at 10 and
  // 990.
  const double s = bg.scaleX() * 0.98 * W / span;
  bg.setScale(s);
  bg.setX(W / 2 - s * (left + right) / 2);
  // In the table's space the screen now reaches half / s above and below its centre.
  const double half = H / 2 / s;
  for (auto* r : room) {
    const rt::Rect b = r->getBounds(&bg);
    if (b.height <= 0) continue;
    if (r->name() == "room") {
      // The wall: from the screen's top to its bottom.
      r->setScaleY(std::max(1.0, 2 * half / b.height));
      // The bounds are read again because the stretch moved the top edge. With half = 400 and a
      // top now at -420, y grows by 20 and the top sits at -400.
      r->setY(r->y() - half - r->getBounds(&bg).y);
    } else if (b.y + b.height < half) {
      // The floor keeps its top and reaches the bottom.
      r->setScaleY((half - b.y) / b.height);
      // `b` still holds the bounds from before the stretch, so the difference puts the top back
      // where it was. A floor from 100 to 300 with half = 400 is scaled by 300 / 200 = 1.5 and
      // then ends at 400.
      r->setY(r->y() + b.y - r->getBounds(&bg).y);
    }
  }
}

// Lays out the current level's table both for a new level and for another try after a failed run.
// The slots are left alone, so the pairs entered before a failed run are still there to correct.
void Snooker::setTable(bool newColours) {
  const auto& L = currentTable();
  if (auto* fake = tablePart("fakeClip")) {
    fake->gotoAndStop(1);
    fake->setVisible(false);
  }
  for (auto& r : m_extraRollers)
    if (r->parent()) r->parent()->removeChild(r.get());
  m_extraRollers.clear();
  // A run may have left the cue ball hidden in a pocket, on its broken frame or still moving; all
  // three are undone here before placeCue sets it on its start.
  if (auto* ball = tablePart("mainChar")) {
    ball->gotoAndStop(1);
    ball->setVisible(true);
    rt::killTweensOf(ball);
  }
  // A cell's frame number is the integer value of its Kind. All cells are emptied first, then
  // hurdles, balls and pockets are drawn in that order, so a later kind replaces an earlier one on
  // the same cell.
  for (int r = 1; r <= snooker::kSize; ++r)
    for (int c = 1; c <= snooker::kSize; ++c)
      if (auto* cell = cellAt({r, c})) cell->gotoAndStop(static_cast<int>(Kind::Empty));
  for (Cell h : L.hurdles)
    if (auto* cell = cellAt(h)) cell->gotoAndStop(static_cast<int>(Kind::Hurdle));
  if (newColours) {
    // Distinct colours: each ball takes one of those still free, every one
    // equally likely (the file holds at most four balls).
    ballArray.clear();
    std::vector<int> free{1, 2, 3, 4};
    for (size_t i = 0; i < L.balls.size() && !free.empty(); ++i) {
      // A random value of 0.6 with four colours free gives 2.4, cut to index 2: colour 3 is taken
      // and 1, 2 and 4 remain. The min keeps the index inside the list should the product reach
      // its size.
      const auto pick = std::min(free.size() - 1, static_cast<size_t>(rt::Runtime::get().random().next() *
                                                                       static_cast<double>(free.size())));
      ballArray.push_back(free[pick]);
      free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
    }
  }
  for (size_t i = 0; i < L.balls.size() && i < ballArray.size(); ++i)
    if (auto* cell = cellAt(L.balls[i])) {
      cell->gotoAndStop(static_cast<int>(Kind::Ball));
      // The inner ball is looked up after the cell has moved to its ball frame. Its own frame is
      // the colour, which pushBall later reads back from there.
      if (auto* inner = child(cell, "innerBall")) inner->gotoAndStop(ballArray[i]);
    }
  for (Cell p : L.pockets)
    if (auto* cell = cellAt(p)) {
      cell->gotoAndStop(static_cast<int>(Kind::Pocket));
      if (auto* hole = child(cell, "hole")) hole->gotoAndStop(1);
    }
  armKeys(true);
  // The count is taken from the cells as drawn, not from the level's list, so two balls listed on
  // one cell count once and a ball covered by a pocket does not count.
  fruitsToCollect = 0;
  for (int r = 1; r <= snooker::kSize; ++r)
    for (int c = 1; c <= snooker::kSize; ++c)
      if (auto* cell = cellAt({r, c}); cell && cell->currentFrame() == static_cast<int>(Kind::Ball)) ++fruitsToCollect;
  placeCue(L.start);
}

// Ends dragging and motion but leaves the table's picture, m_run and m_steps in place until the
// next build or reset. The mouse-up listeners sit on the stage, not on the table, so they are
// taken off by name.
void Snooker::stopLevel() {
  if (_stage.dragging()) _stage.stopDrag();
  _stage.removeEventListener(rt::ev::MOUSE_UP, "fn_onUp");
  _stage.removeEventListener(rt::ev::MOUSE_UP, "slotUp");
  if (auto* ball = tablePart("mainChar")) rt::killTweensOf(ball);
  m_runScope.reset();
  m_tutorial.stop();
  m_phase = Phase::None;
  currTarget = nullptr;
  isMouseDown = false;
  m_dragSlot = 0;
}

void Snooker::disarmForBack() {
  // Back stops the run and the keys at once; the table stays in sight
  // through the advert pause.
  stopLevel();
  if (auto* del = tablePart("deleteEffect")) del->gotoAndStop(1);
  if (auto* ball = tablePart("mainChar"))
    if (auto* br = child(ball, "mainCharBreak")) br->gotoAndStop(1);
}

// ---- Keys and slots ------------------------------------------------------------------

void Snooker::armKeys(bool on) {
  // Removing before adding lets this be called again and again, as setTable does on each retry,
  // without a key answering twice.
  for (auto* k : btnArray) {
    k->removeEventListener(rt::ev::MOUSE_DOWN, "fn_onDown");
    if (on) k->addEventListener(rt::ev::MOUSE_DOWN, [this, k](rt::Event&) { fn_onDown(k); }, {"fn_onDown", false, levelToken()});
  }
}

// Odd slots take letters and even slots take numbers: "butt_C" fits 1, 3, 5, 7 and 9, "butt_3"
// fits 2, 4, 6, 8 and 10.
bool Snooker::isNumberOrAlpha(const std::string& keyName, int slotNumber) {
  return isNumber(labelOf(keyName)) ? slotNumber % 2 == 0 : slotNumber % 2 == 1;
}

// The slot's frame is the sole record of what it holds. Frames 2 to 6 and 7 to 11 both map to 1 to
// 5, so frame 4 and frame 9 each give 3; frame 1 is empty. The slot's number, odd or even, tells
// whether the value is a letter or a number.
int Snooker::slotValue(int number) const {
  auto* s = slot(number);
  if (!s) return 0;
  const int f = s->currentFrame();
  if (f >= 2 && f <= 6) return f - 1;
  if (f >= 7 && f <= 11) return f - 6;
  return 0;
}

snooker::Pairs Snooker::pairs() const {
  snooker::Pairs out{};
  // Pair k comes from slots 2k + 1 and 2k + 2, the letter first: k = 1 reads slots 3 and 4. A
  // half-filled pair is passed on with a 0 in it.
  for (int k = 0; k < snooker::kPairs; ++k) out[static_cast<size_t>(k)] = {slotValue(2 * k + 1), slotValue(2 * k + 2)};
  return out;
}

void Snooker::fn_onDown(rt::MovieClip* k) {
  if (m_phase != Phase::Editing || isMouseDown || _stage.dragging() || m_tutorial.showingCards()) return;
  if (auto* b = mcPart("shwTut")) b->setVisible(false);
  currTarget = k;
  // The home place has to be stored before the drag starts: fn_onUp measures the move against it
  // to tell a tap from a drag, and returns the key to it.
  m_keyHome = {k->x(), k->y()};
  isMouseDown = true;
  _stage.startDrag(k);
  toFront(k);
  // The release is awaited on the stage, so it is caught even when the pointer is no longer over
  // the key.
  _stage.addEventListener(rt::ev::MOUSE_UP, [this](rt::Event&) { fn_onUp(); }, {"fn_onUp", false, levelToken()});
}

void Snooker::fn_onUp() {
  _stage.removeEventListener(rt::ev::MOUSE_UP, "fn_onUp");
  if (!isMouseDown) return;
  isMouseDown = false;
  _stage.stopDrag();
  rt::MovieClip* k = currTarget;
  currTarget = nullptr;
  if (!k) return;
  // A move of up to a quarter of the key's size each way is still a tap: for a key 40 wide, 10 to
  // either side. A tap that finds no free slot goes on to the drop test like a drag.
  const bool tapped = std::abs(k->x() - m_keyHome.x) <= k->width() / 4 && std::abs(k->y() - m_keyHome.y) <= k->height() / 4;
  // A tap fills one slot: the drop test after it would fill a second one
  // under a key that rests over a slot.
  if (!(tapped && fn_onClick(k)))
    for (int n = 1; n <= 10; ++n) {
      auto* s = slot(n);
      // Unlike a tap, a drop may land on a filled slot and replaces its content. When the key
      // touches several fitting slots, the lowest number gets it. The slot's frame labels are the
      // key names.
      if (s && isNumberOrAlpha(k->name(), n) && s->hitTestObject(*k)) {
        s->gotoAndStop(k->name());
        playSound(kKeySound);
        break;
      }
    }
  k->setPos(m_keyHome.x, m_keyHome.y);
}

// Fills the first empty slot of the right sort and reports whether there was one: with slots 1 and
// 2 filled, a tapped letter goes to slot 3.
bool Snooker::fn_onClick(rt::MovieClip* k) {
  for (int n = 1; n <= 10; ++n) {
    auto* s = slot(n);
    if (s && s->currentFrame() == 1 && isNumberOrAlpha(k->name(), n)) {
      s->gotoAndStop(k->name());
      playSound(kKeySound);
      return true;
    }
  }
  return false;
}

void Snooker::slotDown(int number) {
  // A run in progress does not block this, unlike the keys. checkNextNode reads the slots anew
  // before each pair, so a slot moved or cleared during a run changes what the model is given
  // next.
  if (m_phase == Phase::None || m_phase == Phase::Judged || m_dragSlot || _stage.dragging() ||
      m_tutorial.showingCards())
    return;
  auto* s = slot(number);
  if (!s) return;
  m_dragSlot = number;
  m_slotHome = {s->x(), s->y()};
  _stage.startDrag(s);
  toFront(s);
  _stage.addEventListener(rt::ev::MOUSE_UP, [this](rt::Event&) { slotUp(); }, {"slotUp", false, levelToken()});
}

void Snooker::slotUp() {
  _stage.removeEventListener(rt::ev::MOUSE_UP, "slotUp");
  _stage.stopDrag();
  const int number = m_dragSlot;
  m_dragSlot = 0;
  auto* s = slot(number);
  if (!s) return;
  auto* panel = tablePart("buttContainer");
  // Letting go off the key panel empties the slot, while a release over it can move the content to
  // another slot. The effect is shown before the slot goes home, so it appears where the slot was
  // dropped.
  if (panel && !s->hitTestObject(*panel)) {
    s->gotoAndStop(1);
    playSound(kRemoveSound);
    showDeleteEffect({s->x(), s->y()});
  } else if (s->currentFrame() > 1) {
    // The label equals the name of the key that filled the slot, so the odd and even rule applies
    // to it as well. The target's old content is overwritten and this slot becomes empty; it is a
    // move, not a swap.
    const std::string keyName = s->currentLabel();
    for (int n = 1; n <= 10; ++n) {
      auto* other = slot(n);
      if (n == number || !other || !isNumberOrAlpha(keyName, n) || !other->hitTestObject(*s)) continue;
      other->gotoAndStop(keyName);
      s->gotoAndStop(1);
      break;
    }
  }
  s->setPos(m_slotHome.x, m_slotHome.y);
}

void Snooker::showDeleteEffect(rt::Point at) {
  auto* del = tablePart("deleteEffect");
  if (!del) return;
  del->setPos(at.x, at.y);
  del->setVisible(true);
  del->gotoAndPlay(1);
  toFront(del);
  // The callback holds a weak pointer because the clip may be gone before its last frame comes; it
  // then does nothing.
  std::weak_ptr<rt::DisplayObject> weak = del->self();
  cue(del, del->totalFrames(), [weak] {
    if (auto d = std::dynamic_pointer_cast<rt::MovieClip>(weak.lock())) {
      d->gotoAndStop(1);
      d->setVisible(false);
    }
  });
}

// ---- The run -------------------------------------------------------------------------

void Snooker::onGamePlay() {
  // A second Play during a run, or one under the tutorial cards, does nothing.
  if (m_phase != Phase::Editing || m_tutorial.showingCards() || isMouseDown) return;
  m_phase = Phase::Running;
  armKeys(false);
  // The run's tweens and delays end with a reset, a new level or the level's end.
  m_runScope = m_levelScope ? m_levelScope->child() : nullptr;
  m_run = std::make_unique<snooker::SnookerRun>(currentTable());
  checkNextNode();
}

// Asks the model for the steps of the next pair, enlarges that pair's two slots and starts the
// steps. It is entered from Play and again from playStep when a pair is done; an empty answer
// means no pair is left and leads to the judgement.
void Snooker::checkNextNode() {
  if (!m_run || m_phase != Phase::Running) return;
  m_steps = m_run->next(pairs());
  for (int n = 1; n <= 10; ++n)
    if (auto* s = slot(n)) {
      s->setScaleX(scaleArray[static_cast<size_t>(n - 1)]);
      s->setScaleY(scaleArray[static_cast<size_t>(n - 1)]);
    }
  if (!m_steps.empty()) {
    // The first step names the pair's letter slot, and the number slot follows it: 3 enlarges
    // slots 3 and 4 by a tenth. The loop above has already brought the previous pair back to size.
    const int hc = m_steps.front().holeCounter;
    for (int n : {hc, hc + 1})
      if (auto* s = slot(n)) {
        s->setScaleX(scaleArray[0] * 1.1);
        s->setScaleY(scaleArray[0] * 1.1);
      }
  }
  if (m_steps.empty()) {
    checkGameCompleted();
    return;
  }
  playStep(0);
}

void Snooker::playStep(size_t i) {
  if (m_phase != Phase::Running) return;
  // Past the last step the model decides: if it has reached its verdict the run ends, otherwise
  // the next pair is planned.
  if (i >= m_steps.size()) {
    if (m_run->judged()) checkGameCompleted();
    else checkNextNode();
    return;
  }
  // A copy is taken because the tween's callback outlives this call, and checkNextNode replaces
  // m_steps.
  const Step s = m_steps[i];
  auto* ball = tablePart("mainChar");
  if (!ball) return;
  if (s.kind == Step::Kind::Free) playSound(kWhistle);
  const rt::Point to = cellPoint(s.stopRow, s.stopCol);
  rt::TweenOptions opt;
  opt.ease = rt::Ease::QuadOut;
  opt.token = runToken();
  // A free roll or a push goes on to the next step; a hurdle or a pocket ends the chain, as the
  // cue ball is lost. After a push the next step starts at once, while the pushed ball is still
  // rolling.
  opt.onComplete = [this, s, i] {
    switch (s.kind) {
      case Step::Kind::Free:
        if (s.removesBall)
          if (auto* cell = cellAt(s.target)) cell->gotoAndStop(static_cast<int>(Kind::Empty));
        playStep(i + 1);
        return;
      case Step::Kind::Push:
        pushBall(s);
        playStep(i + 1);
        return;
      case Step::Kind::Hurdle: breakCue(); return;
      case Step::Kind::IntoPocket:
        if (auto* c = tablePart("mainChar")) c->setVisible(false);
        if (auto* cell = cellAt(s.target))
          if (auto* hole = child(cell, "hole")) hole->gotoAndStop(3);
        checkGameCompleted();
        return;
    }
  };
  rt::tweenTo(ball, s.seconds * 1000.0, {{"x", to.x}, {"y", to.y}}, opt);
}

void Snooker::pushBall(const Step& s) {
  auto* bg = table();
  auto* cell = cellAt(s.target);
  if (!bg || !cell) return;
  auto* inner = child(cell, "innerBall");
  // The colour must be read before the cell is emptied below, because the inner ball's frame is
  // where it is kept.
  const int colour = inner ? inner->currentFrame() : 1;
  // The rolling ball; a second push while the first ball still rolls gets one of its own.
  rt::MovieClip* fake = tablePart("fakeClip");
  // A visible fakeClip is still rolling for an earlier push, and reusing it would tear that ball
  // from its path. The extra clips are hidden after their roll and removed by the next setTable.
  if (fake && fake->visible()) {
    auto extra = rt::ArtLibrary::instance().create(fake->className());
    if (extra) {
      bg->addChild(extra);
      extra->setScaleX(fake->scaleX());
      extra->setScaleY(fake->scaleY());
      m_extraRollers.push_back(extra);
      fake = extra.get();
    }
  }
  if (!fake) return;
  std::weak_ptr<rt::DisplayObject> weak = fake->self();
  fake->gotoAndStop(colour);
  const rt::Point from = cellPoint(s.target.row, s.target.col), to = cellPoint(s.pushTo.row, s.pushTo.col);
  fake->setPos(from.x, from.y);
  fake->setVisible(true);
  toFront(fake);
  cell->gotoAndStop(static_cast<int>(Kind::Empty));
  // A push along a row sounds as the ball sets off; any other push sounds when it arrives, in the
  // callback below.
  if (s.alongRow) playSound(kPushSound);
  if (auto* ball = tablePart("mainChar")) {
    ball->setPos(from.x, from.y);
    toFront(ball);
  }
  rt::TweenOptions opt;
  opt.ease = rt::Ease::QuadOut;
  opt.token = runToken();
  const Cell target = s.pushTo;
  const bool pocket = s.intoPocket, row = s.alongRow;
  const double pause = s.pause * 1000.0;
  opt.onComplete = [this, weak, target, pocket, row, pause, colour] {
    if (!row) playSound(kPushSound);
    rt::Runtime::get().loop().delay(
        pause,
        [this, weak, target, pocket, colour] {
          // The roller is hidden just as the target cell takes over the picture: a pocket shows
          // the ball's colour, any other cell becomes a ball cell of that colour and can be pushed
          // again.
          if (auto f = weak.lock()) f->setVisible(false);
          auto* c = cellAt(target);
          if (!c) return;
          if (pocket) {
            // This count follows the picture and does not decide the win; checkGameCompleted asks
            // the model.
            --fruitsToCollect;
            if (auto* hole = child(c, "hole")) {
              hole->gotoAndStop(2);
              if (auto* frm = child(hole, "frm2")) frm->gotoAndStop(colour);
            }
          } else {
            c->gotoAndStop(static_cast<int>(Kind::Ball));
            if (auto* in = child(c, "innerBall")) in->gotoAndStop(colour);
          }
        },
        runToken());
  };
  rt::tweenTo(fake, s.roll * 1000.0, {{"x", to.x}, {"y", to.y}}, opt);
}

void Snooker::breakCue() {
  auto* ball = tablePart("mainChar");
  if (!ball) return;
  ball->gotoAndStop(2);
  auto* br = child(ball, "mainCharBreak");
  if (!br) {
    // Without a break animation the judgement is posted to the loop instead of called directly, so
    // it still comes after the tween callback that led here.
    rt::Runtime::get().loop().post([this] { checkGameCompleted(); }, runToken());
    return;
  }
  br->gotoAndPlay(1);
  std::weak_ptr<rt::DisplayObject> weak = br->self();
  const int last = br->totalFrames();
  cue(br, last, [this, weak, last] {
    if (auto b = std::dynamic_pointer_cast<rt::MovieClip>(weak.lock())) b->gotoAndStop(last);
    checkGameCompleted();
  });
}

void Snooker::checkGameCompleted() {
  if (m_phase != Phase::Running || !m_run) return;
  // Leaving Running at once lets a run be judged just once, though the end of the steps, a pocket
  // and the break animation all lead here.
  m_phase = Phase::Judged;
  // The model's judgement; the table shows the same by now.
  if (m_run->result().won) {
    report("Level Copmpleted");
    gameCompleted();
  } else {
    report("Level Failed");
    gameOver();
  }
}

void Snooker::hideDialog() {
  if (auto* dlg = mcPart("godialog")) {
    // The buttons' listeners are taken off by their shared name, so the next dialog can add
    // others, with other actions, without the old ones firing too.
    if (auto* r = dlg->findPath("replaybtn")) r->removeEventListener(rt::ev::CLICK, "dialog");
    if (auto* n = dlg->findPath("btnnxt")) n->removeEventListener(rt::ev::CLICK, "dialog");
    dlg->setPos(-_width, -_height);
  }
}

void Snooker::gameOver() {
  showResultDialog(1, "Play Again");
  if (auto* dlg = mcPart("godialog"))
    if (auto* r = dlg->findPath("replaybtn"))
      r->addEventListener(rt::ev::CLICK, [this](rt::Event&) { GameOverBtn(); }, {"dialog", false, levelToken()});
}

void Snooker::GameOverBtn() {
  if (m_phase != Phase::Judged) return;
  hideDialog();
  reset();
}

// Sets the same table up again in place, without going through startGame. Passing false keeps the
// balls' colours, so the child meets the table just as it was before the run.
void Snooker::reset() {
  m_runScope.reset();
  m_run.reset();
  m_steps.clear();
  lvl_number = m_progress->currentselLevel.value_or(lvl_number);
  setTable(false);
  for (int n = 1; n <= 10; ++n)
    if (auto* s = slot(n)) {
      s->setScaleX(scaleArray[static_cast<size_t>(n - 1)]);
      s->setScaleY(scaleArray[static_cast<size_t>(n - 1)]);
    }
  m_tutorial.start(lvl_number);
  m_phase = Phase::Editing;
}

void Snooker::gameCompleted() {
  if (backBtn) backBtn->setVisible(false);
  playSound(kFinishSound);
  auto finish = [this] {
    if (auto* v = mcPart("victoryAnimation")) {
      v->gotoAndStop(1);
      v->setX(-2 * _width);
    }
    // The level moves on before the dialog opens, and both buttons count on that. After a win on
    // index 4 lvl_number is 5: Next writes 5 and Replay writes 5 - 1 = 4.
    lvl_number += 1;
    if (backBtn) backBtn->setVisible(true);
    auto* dlg = mcPart("godialog");
    if (lvl_number < numberOfLevels) {
      m_progress->unlockFor(lvl_number, numberOfLevels);
      m_progress->writeCurrentLevel(lvl_number);
      showResultDialog(2, "Level Cleared");
      if (dlg) {
        if (auto* r = dlg->findPath("replaybtn"))
          r->addEventListener(rt::ev::CLICK, [this](rt::Event&) { btnReplay(); }, {"dialog", false, levelToken()});
        if (auto* n = dlg->findPath("btnnxt"))
          n->addEventListener(rt::ev::CLICK, [this](rt::Event&) { btnNext(); }, {"dialog", false, levelToken()});
      }
    } else {
      // After the last level there is nothing to unlock and no next table, so the dialog is the
      // one of a failed run and just its replay button is given an action.
      showResultDialog(1, "Play Again");
      if (dlg)
        if (auto* r = dlg->findPath("replaybtn"))
          r->addEventListener(rt::ev::CLICK, [this](rt::Event&) { btnReplay(); }, {"dialog", false, levelToken()});
    }
  };
  playVictory(finish);
}

void Snooker::btnNext() {
  if (m_phase != Phase::Judged) return;
  hideDialog();
  // startGame gets no index here, so the record is written before it is called. stopLevel sets the
  // phase to None first, which makes a second click on the button do nothing.
  m_progress->writeCurrentLevel(lvl_number);
  stopLevel();
  startGame(std::nullopt);
}

void Snooker::btnReplay() {
  if (m_phase != Phase::Judged) return;
  hideDialog();
  m_progress->writeCurrentLevel(lvl_number - 1);
  stopLevel();
  startGame(std::nullopt);
}

}  // namespace games
