// The path-tile frame: the level file, the board of a level, stopping a
// level, and the helpers the placement and the run share.
#include "frames/pathtile/PathTileGame.h"
#include <algorithm>

#include <pugixml.hpp>

#include "frames/common/FrameText.h"
#include "platform/Log.h"
#include "shell/GameServices.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

namespace frames::pathtile {

// The base is initialised before m_tile, so values.plain is read before `values` is moved from.
PathTileGame::PathTileGame(rt::Stage& stage, PathTileValues values)
    : PlainGame(stage, values.plain), m_tile(std::move(values)) {}

PathTileGame::~PathTileGame() {
  if (mytimer) mytimer->stop();
}

// With an advert pause set, the back button's listener is exchanged for backForAdvert under the
// same name, so code that removes "backBtnPress" by name still finds it. This follows the base
// call so that the listener removed is the one in place after it.
void PathTileGame::setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ,
                           std::shared_ptr<const shell::GameTexts> ldata, const std::string& font,
                           const std::string& fontclass, shell::loadFont* loadfont) {
  PlainGame::setHome(std::move(mc), std::move(bt), typ, std::move(ldata), font, fontclass, loadfont);
  if (backBtn && m_tile.advertPauseMs > 0) {
    backBtn->removeEventListener(rt::ev::CLICK, "backBtnPress");
    backBtn->addEventListener(rt::ev::CLICK, [this](rt::Event&) { backForAdvert(); },
                              {"backBtnPress", false, gameToken()});
  }
}

void PathTileGame::backForAdvert() {
  // The flag makes further presses during the pause do nothing, so only one delayed leave is
  // queued.
  if (!inLevel() || m_leavingForAds) return;
  if (!shell::advertsMayShow()) {
    backBtnPress();
    return;
  }
  // Nothing of the level goes on meanwhile: no win, no reset, no next level.
  m_leavingForAds = true;
  report("Back Button Pressed");
  if (m_values.clickSounds) shell::playClickSound3();
  if (backBtn) backBtn->setVisible(false);
  // The level is stopped before the wait, not after it, so its timer, drag and tweens do not run
  // on during the pause. The delay carries the game's token rather than the level's.
  stopLevel();
  rt::Runtime::get().loop().delay(m_tile.advertPauseMs, [this] {
    m_leavingForAds = false;
    leaveLevel(false);
  }, gameToken());
}

void PathTileGame::processedXML(const pugi::xml_document& doc) {
  lvl_arr = readPathLevels(doc, m_tile.rules.boardRows, m_tile.rules.boardCols, m_tile.trayClips,
                           m_values.levelFile.path, m_tile.decoys);
}

// Both bounds are needed before the array is indexed: numberOfLevels is held apart from lvl_arr.
// Unplayable levels keep their place in the array and are refused here.
bool PathTileGame::playable(int index) const {
  return index >= 0 && index < numberOfLevels && index < static_cast<int>(lvl_arr.size()) && lvl_arr[index].valid;
}

// Looks the clip up by its built name, so row 2, column 3 is "grid23". The result is null without
// a board, without such a child, or when the child is no MovieClip.
rt::MovieClip* PathTileGame::cellAt(Cell c) const {
  auto* grid = boardClip();
  return grid ? dynamic_cast<rt::MovieClip*>(grid->getChildByName(cellName(c))) : nullptr;
}

rt::MovieClip* PathTileGame::markAt(Cell c) const {
  auto* grid = boardClip();
  return grid ? dynamic_cast<rt::MovieClip*>(grid->getChildByName(markName(c))) : nullptr;
}

rt::MovieClip* PathTileGame::marker() const {
  auto* grid = boardClip();
  return grid ? dynamic_cast<rt::MovieClip*>(grid->getChildByName("blink")) : nullptr;
}

rt::MovieClip* PathTileGame::trayClip(int number) const {
  auto* tray = _mc ? dynamic_cast<rt::MovieClip*>(_mc->getChildByName(trayName())) : nullptr;
  return tray ? dynamic_cast<rt::MovieClip*>(tray->getChildByName("t" + std::to_string(number))) : nullptr;
}

// The cell's x and y are in its parent's coordinates, so they go through the parent to the global
// space and back into _mc's, where the character is placed. A missing cell gives 0,0.
rt::Point PathTileGame::cellCentre(Cell c) const {
  auto* cell = cellAt(c);
  if (!cell || !cell->parent()) return {0, 0};
  return _mc->globalToLocal(cell->parent()->localToGlobal({cell->x(), cell->y()}));
}

// Works from originalScaleX, which buildLevel stores as a positive value beforehand, so calling it
// again does not flip the character back.
void PathTileGame::faceStart() {
  auto* ch = character();
  if (!ch) return;
  charMovement = currentLevel().facing;
  const bool neverMirrored = m_tile.oneStep && m_tile.oneStep->mirror == OneStepRules::Mirror::Never;
  ch->setScaleX(charMovement == Dir::Left && !neverMirrored ? -originalScaleX : originalScaleX);
}

rt::MovieClip* PathTileGame::childClip(rt::DisplayObject* parent, const char* name) {
  auto* c = dynamic_cast<rt::Container*>(parent);
  return c ? dynamic_cast<rt::MovieClip*>(c->getChildByName(name)) : nullptr;
}

// ---- The board of a level -------------------------------------------------------

void PathTileGame::keepCaptionOffBoard(const rt::DisplayObject& grid) {
  // The caption at the top right may reach over the board's frame (a wide
  // board, a 4:3 screen). It then becomes as small as it needs to fit the
  // room beside the board or the room above it, whichever keeps it larger
  // (but no smaller than 60 %), in the top right corner.
  auto* bg = mcPart("bg");
  rt::DisplayObject* cap = bg ? bg->getChildByName("leveltxt") : nullptr;
  if (!cap || bg->scaleX() <= 0 || bg->scaleY() <= 0) return;
  const double W = _width, margin = 0.01 * W;
  const rt::Rect board = grid.getBounds(_mc.get());
  rt::Rect c = cap->getBounds(_mc.get());
  // Boxes that merely touch count as apart, and the caption is then left as it is.
  const bool apart = c.x + c.width <= board.x || board.x + board.width <= c.x || c.y + c.height <= board.y ||
                     board.y + board.height <= c.y;
  if (apart || c.width <= 0 || c.height <= 0) return;
  // Both values are the scale at which the caption would fit. With W 1000, margin 10, the board's
  // right edge at 850 and a caption 200 wide, beside is 130 / 200 = 0.65; with the board's top at
  // 60 and a caption 50 high, above is 40 / 50 = 0.8. The larger wins, so the caption shrinks to
  // 80 %.
  const double beside = (W - margin - (board.x + board.width) - margin) / c.width;
  const double above = (board.y - 2 * margin) / c.height;
  const double k = std::clamp(std::max(beside, above), 0.6, 1.0);
  cap->setScaleX(cap->scaleX() * k);
  cap->setScaleY(cap->scaleY() * k);
  // Measured again because scaling has moved the edges. The shifts are divided by the backdrop's
  // scale since the caption's position is in the backdrop's coordinates.
  c = cap->getBounds(_mc.get());
  cap->setX(cap->x() + (W - margin - (c.x + c.width)) / bg->scaleX());
  if (beside < above) cap->setY(cap->y() + (margin - c.y) / bg->scaleY());
}

// The order matters: the grid and tray are scaled before anything is measured against them,
// everything on them is hidden before this level's clips are shown, and the phase turns to Placing
// only near the end. The level must be a valid one, as its first path cell is used unchecked.
void PathTileGame::buildLevel() {
  const PathLevel& L = currentLevel();
  const double W = _width, H = _height;
  isPathComplete = false;
  m_removals = 0;
  m_blinkWaiting = false;
  // Dropped before m_board is replaced further down, because a StraightRun keeps a reference to
  // its board.
  m_run.reset();
  _mc->gotoAndStop(2);
  if (auto* tut = dynamic_cast<rt::MovieClip*>(_mc->getChildByName("shwTut"))) tut->setVisible(false);
  if (auto* cover = dynamic_cast<rt::MovieClip*>(_mc->getChildByName("covertut")); cover && lvl_number == 0)
    cover->setVisible(false);

  if (auto* bg = mcPart("bg")) {
    coverScreen(bg, 1.01, W, H);
    if (_mc->numChildren() > 3) _mc->setChildIndex(bg, 3);
    const std::string caption = gameText("Level") + " " + std::to_string(lvl_number + 1);
    setText(bg->findPath("leveltxt/txt"), caption, 35, "0xFFFFFF");
    if (m_tile.englishCaption)
      if (auto* tf = dynamic_cast<rt::TextField*>(bg->findPath("leveltxt/txt")))
        tf->setText("Level " + std::to_string(lvl_number + 1));
    // The caption stands at the backdrop's top right; on a narrow screen
    // (4:3) it comes in so that it is read whole.
    if (auto* cap = bg->getChildByName("leveltxt"); cap && bg->scaleX() > 0) {
      const double margin = 0.01 * W;
      const rt::Rect b = cap->getBounds(_mc.get());
      // Example: a right edge at 1020 with W 1000 and margin 10 overhangs by 30; at a backdrop
      // scale of 1.5 the caption moves 20 to the left in the backdrop's own units.
      if (b.x + b.width > W - margin) cap->setX(cap->x() - (b.x + b.width - (W - margin)) / bg->scaleX());
    }
  }
  auto* grid = boardClip();
  // Leaves before a new PathBoard or timer is made and without setting the phase to Placing.
  if (!grid) {
    giveUp("the art has no board (grid)");
    return;
  }
  // The board above the tray, a little smaller and higher on a notched screen.
  const PathTileValues::Layout lay = boardLayout();
  scalingheight(grid, lay.board);
  grid->setPos(W / 2, lay.boardY * H);
  keepCaptionOffBoard(*grid);

  auto* ch = character();
  if (ch) {
    ch->gotoAndStop(1);
    scalingheight(ch, m_tile.charHeight);
    // Never wider than a cell, so that it leaves the next cell (the first
    // blank, where the fill marker blinks) in view.
    if (auto* cell = cellAt(L.start); cell && ch->width() > 0) {
      const double cellWidth = cell->getBounds(_mc.get()).width;
      // A character 60 wide in a cell 48 wide is scaled by 0.8 both ways. The factor is applied to
      // scaleY because scaleX is negative on a mirrored character.
      if (ch->width() > cellWidth) ch->setScale(ch->scaleY() * cellWidth / ch->width());
    }
    if (auto* inner = dynamic_cast<rt::MovieClip*>(ch->getChildByName("inner"))) {
      if (m_tile.idlePlays) inner->gotoAndPlay(1);
      else inner->gotoAndStop(1);
    }
  }

  // Clears what an earlier level left showing; the cells, marks and marker of this one are
  // switched on afterwards.
  for (const auto& child : grid->children()) {
    if (auto* c = dynamic_cast<rt::MovieClip*>(child.get())) {
      c->gotoAndStop(1);
      c->setVisible(false);
    }
  }
  // The board stores a pointer to L, so the level list must not be rebuilt while the board is in
  // use.
  m_board = std::make_unique<PathBoard>(L);
  for (const Cell& c : L.cells) {
    if (auto* cell = cellAt(c)) cell->setVisible(true);
    if (auto* mark = markAt(c)) {
      mark->gotoAndStop(1);
      mark->setVisible(true);
    }
  }
  // The marker starts on the first path cell, the same one PathBoard::marked gives for an empty
  // board.
  if (auto* blink = marker()) {
    blink->setPos(cellAt(L.cells.front()) ? cellAt(L.cells.front())->x() : 0,
                  cellAt(L.cells.front()) ? cellAt(L.cells.front())->y() : 0);
    toFront(blink);
    blink->setVisible(true);
    blink->gotoAndPlay(1);
  }

  // The tray: the level's pieces shuffled, t1 onwards on n evenly spaced points.
  auto* tray = dynamic_cast<rt::MovieClip*>(_mc->getChildByName(trayName()));
  if (tray) {
    for (const auto& child : tray->children()) {
      if (auto* c = dynamic_cast<rt::MovieClip*>(child.get())) {
        c->gotoAndStop(1);
        c->setVisible(false);
      }
    }
    scalingheight(tray, lay.tray);
    tray->setPos(W / 2, lay.trayY * H);
  }
  // After the shuffle, entry i - 1 is the piece that tray clip t`i` shows. Decoys are mixed in
  // before it, so their place gives nothing away.
  ansArr2 = L.answer;
  ansArr2.insert(ansArr2.end(), L.decoys.begin(), L.decoys.end());
  rt::Random& rnd = rt::Runtime::get().random();
  shuffleInPlace(ansArr2, [&rnd] { return rnd.next(); });
  const int n = static_cast<int>(ansArr2.size());
  const std::optional<double> step = trayStep(n);
  // The step is a multiple of the first clip's width. Without a step the clips are spread over the
  // screen's width instead.
  const double unit = step && trayClip(1) ? trayClip(1)->width() * *step : 0;
  for (int i = 1; i <= n; ++i) {
    auto* t = trayClip(i);
    if (!t || !tray) {
      rt::log("the tray has no t" + std::to_string(i));
      continue;
    }
    if (step) {
      // Outwards from the centre, alternating sides.
      const int k = n % 2 == 1 ? (i == 1 ? 0 : (i % 2 == 0 ? -(i / 2) : (i - 1) / 2)) : (i % 2 == 1 ? i : -(i - 1));
      // For n = 5 the factors are 0, -1, 1, -2, 2. For n = 4 they are 1, -1, 3, -3, so with an
      // even count neighbours stand two units apart and no clip is in the middle.
      t->setX(k * unit);
    } else {
      // With n = 4 and W 1000 the points lie 200 apart, and clip 2 on point 4 stands at 800. That
      // is a position in _mc, converted below because the tray has its own scale and origin.
      const double sx = trayPoint(i, n) * W / (n + 1);
      const rt::Point local = tray->globalToLocal(_mc->localToGlobal({sx, tray->y()}));
      t->setX(local.x);
    }
    t->gotoAndStop(ansArr2[i - 1]);
    t->setVisible(true);
  }
  if (auto* strip = dynamic_cast<rt::MovieClip*>(_mc->getChildByName("xpatti"))) {
    scalingheight(strip, 0.2);
    if (iphoneX && tray) strip->setPos(W / 2, tray->getBounds(_mc.get()).y + tray->getBounds(_mc.get()).height);
    else strip->setPos(W / 2, 0.9 * H);
  }
  armTray(true);
  m_placedArmed = true;

  // Start and goal are not among L.cells, so the loop over the path cells has not shown their
  // marks.
  if (auto* m = markAt(L.start)) {
    m->gotoAndStop(2);
    m->setVisible(true);
  }
  if (auto* m = markAt(L.goal)) {
    m->gotoAndStop(2);
    m->setVisible(true);
  }
  if (auto* s = cellAt(L.start)) {
    s->gotoAndStop(1);
    s->setVisible(true);
  }
  if (auto* goal = cellAt(L.goal)) {
    goal->setVisible(true);
    goal->gotoAndStop(5);
    if (auto* v = dynamic_cast<rt::MovieClip*>(goal->getChildByName("victory"))) {
      if (m_tile.goalPlays) v->gotoAndPlay(1);
      else v->gotoAndStop(1);
    }
  }
  if (ch) {
    ch->setVisible(true);
    ch->setAlpha(1);
    // Taken after all the scaling above and without its sign, since an earlier level may have left
    // the character mirrored. faceStart reads it on the next line.
    originalScaleX = std::abs(ch->scaleX());
    faceStart();
    const rt::Point p = cellCentre(L.start);
    ch->setPos(p.x, p.y);
    toFront(ch);
  }
  if (auto* va = mcPart("victoryAnimation")) {
    va->gotoAndStop(1);
    va->setX(-2 * W);
  }

  mytimer = std::make_unique<rt::Timer>(5000, 0, levelToken());
  mytimer->addEventListener(rt::ev::TIMER, [this](rt::Event&) { shakeFunc(); }, {"shakeFunc", false, levelToken()});
  mytimer->start();
  if (auto* g00 = cellAt({0, 0})) {
    ogPosHeight = g00->height() / 2;
    ogPosWidth = g00->width() / 2;
  }
  m_phase = Phase::Placing;
  onLevelBuilt();
}

// Can be called with no level built, as the timer, board and clips are checked for null. m_board
// itself is kept; only the run on it is dropped.
void PathTileGame::stopLevel() {
  // The walking and goal sounds stop, the music goes on.
  stopChannel(sndChannel);
  stopChannel(starSndChannel);
  stopChannel(sndChannelnew);
  if (mytimer) mytimer->stop();
  mytimer.reset();
  if (_stage.dragging()) _stage.stopDrag();
  _stage.removeEventListener(rt::ev::MOUSE_UP, "onUp");
  _stage.removeEventListener(rt::ev::MOUSE_UP, "onStageUP");
  if (auto* ch = character()) rt::killTweensOf(ch);
  // The board's level names the cells whose inner clips may still be moving.
  if (m_board)
    for (const Cell& c : m_board->level().cells)
      if (auto* cell = cellAt(c))
        if (auto* inner = cell->getChildByName("inner")) rt::killTweensOf(inner);
  if (_mc)
    if (auto* bg = dynamic_cast<rt::MovieClip*>(_mc->getChildByName("bg")))
      if (auto* del = dynamic_cast<rt::MovieClip*>(bg->getChildByName("deleteEffect"))) del->gotoAndStop(1);
  // Called while the phase and the run still have their values; both are cleared only after it
  // returns.
  onLevelStopped();
  m_phase = Phase::None;
  m_run.reset();
  currTarget = tempTarget = nullptr;
  m_trayArmed = m_placedArmed = false;
}

}  // namespace frames::pathtile
