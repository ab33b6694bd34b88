// The start of a level: the report, the tutorial cards, the play screen's
// layout, the strips emptied and bound, the board from the level file, the
// given program, and the palette and function strip of the global level.
#include "frames/programlist/ProgramListGame.h"
#include <cmath>

#include "platform/Log.h"
#include "platform/TextField.h"

namespace frames {

namespace {

// Takes the art clip from the selection screen to a level ready for editing. startGame cancels
// what the last visit left pending, opens a new level scope, then hands over to tutorialHandler
// and startPuzzle. startPuzzle keeps a fixed order: strips are built before the layout measures
// the slate, fitPlayScreen corrects what layOutPlayScreen placed, and the board and the given
// program are filled in last. Fitting goes by what is painted rather than by a clip's nominal
// size. Listeners carry the level's token and are removed by name before being added, because the
// same clips serve one level after another.
constexpr double ROW_GAP = 0.04;  // of a slot's height, between one program row and the next

// The box round what a drawing paints: fills and strokes that cannot be
// seen (a clear rectangle that only gives a clip its size) are left out.
void addPainted(const rt::Graphics& g, const rt::Matrix& m, rt::BoundsBuilder& bb) {
  for (const rt::Graphics::Command& c : g.commands()) {
    // Half the stroke's width lies outside the outline, so each point grows to a square before it
    // is transformed: a stroke of width 4 round the point (10, 10) adds the square from 8 to 12. A
    // fill without a visible stroke adds its bare points.
    const bool stroke = c.stroke.on && c.stroke.alpha > 0.01 && c.strokeWidth > 0;
    if (!stroke && !(c.fill.on && c.fill.alpha > 0.01)) continue;
    const double pad = stroke ? c.strokeWidth / 2 : 0;
    for (const rt::Point& p : c.outline) bb.add(m.applyRect({p.x - pad, p.y - pad, 2 * pad, 2 * pad}));
  }
}

}  // namespace

// Works down the display tree and joins the boxes of the children that show. Visibility and alpha
// are tested on each object by itself from `o` downwards; a hidden ancestor of `o` is not noticed.
rt::Rect shownBounds(const rt::DisplayObject& o, const rt::DisplayObject* space) {
  if (!o.visible() || o.alpha() <= 0.01) return {};
  rt::BoundsBuilder bb;
  if (const auto* shape = dynamic_cast<const rt::Shape*>(&o)) {
    addPainted(shape->graphics(), o.transformTo(space), bb);
    return bb.valid ? bb.rect() : rt::Rect{};
  }
  const auto* c = dynamic_cast<const rt::Container*>(&o);
  // What is neither a shape nor a container has no drawing commands or children to go through
  // here, so its own bounds have to do.
  if (!c) return o.getBounds(space);
  if (const rt::Graphics* g = c->graphicsIfAny(); g && !g->empty()) addPainted(*g, o.transformTo(space), bb);
  for (const auto& child : c->children()) {
    const rt::Rect r = shownBounds(*child, space);
    // An empty result stands at (0, 0) and would pull the box towards the origin if it were added.
    // A flat line, with only one side zero, still counts.
    if (r.width > 0 || r.height > 0) bb.add(r);
  }
  return bb.valid ? bb.rect() : rt::Rect{};
}

void coverUniformly(rt::DisplayObject& o, const rt::DisplayObject* space, double w, double h) {
  rt::Rect b = shownBounds(o, space);
  if (b.width <= 0 || b.height <= 0 || !o.parent()) return;
  // Covering is enough, even off-centre: the object is then not moved either.
  if (b.x <= 0 && b.y <= 0 && b.right() >= w && b.bottom() >= h) return;
  // The larger ratio covers both sides, and 1 % is added as a margin. A box of 800 x 600 over 1000
  // x 600 gives 1.01 * max(1.25, 1) = 1.2625, so it ends at 1010 x 757.5. A box that is large
  // enough but badly placed gives at most about 1 and may only be moved.
  const double k = 1.01 * std::max(w / b.width, h / b.height);
  if (k > 1) {
    o.setScaleX(o.scaleX() * k);
    o.setScaleY(o.scaleY() * k);
    b = shownBounds(o, space);
  }
  // The shift from the box's centre to the screen's, in the parent's units.
  const rt::Matrix toParent = o.parent()->transformTo(space).inverted();
  // Position is set in the parent's units while the box was measured in those of `space`, so both
  // centres are converted before their difference is taken.
  const rt::Point from = toParent.apply(b.x + b.width / 2, b.y + b.height / 2), to = toParent.apply(w / 2, h / 2);
  o.setPos(o.x() + to.x - from.x, o.y() + to.y - from.y);
}

namespace {

// Stretches `o` over the rectangle (0, 0, w, h) of `space`, its parent.
void cover(rt::DisplayObject& o, const rt::DisplayObject* space, double w, double h) {
  // Back to scale 1 first, so the ratios below are taken from the natural size and a repeated call
  // gives the same result instead of multiplying scales.
  o.setScaleX(1);
  o.setScaleY(1);
  rt::Rect b = o.getBounds(space);
  if (b.width <= 0 || b.height <= 0) return;
  o.setScaleX(w / b.width);
  o.setScaleY(h / b.height);
  // Scaling works about the object's own origin, which need not be its top left corner. The box is
  // therefore measured again before its corner is moved to (0, 0).
  b = o.getBounds(space);
  o.setPos(o.x() - b.x, o.y() - b.y);
}

}  // namespace

void ProgramListGame::startGame(int n, bool fromButton) {
  if (m_tornDown || !_mainMc || m_leaving) return;
  // Refused before anything is changed: the screen or level that is showing stays as it was.
  if (!playable(n)) {
    rt::log(m_levelsRead ? "level " + std::to_string(n) + " cannot be played"
                         : "level " + std::to_string(n) + " waits for the level file");
    return;
  }
  // A new level: whatever the last one left pending is cancelled with it.
  stopRun();
  dropHeld();
  // The inner scopes end before the level scope is replaced. Until startPuzzle opens a new run
  // scope, runToken() falls back to the level's token.
  m_dialogScope.reset();
  m_runScope.reset();
  m_levelScope = m_gameScope.child();
  m_inLevel = true;
  if (_backBtn) _backBtn->setVisible(true);
  if (_homeBtn) _homeBtn->setVisible(false);
  // SelectionArr holds plain pointers to the pages, so it is emptied together with the list.
  if (m_list.built()) {
    m_list.remove();
    SelectionArr.clear();
  }
  if (fromButton) playSound(m_values.sounds.levelStart);
  // Set before the tutorial and the board are looked up, since both go by it: with a base of 35,
  // level 3 of the band is global level 38.
  currentselLevel = n;
  m_progress.setCurrentLevel(n);
  // The flag decides whether the report is made here or at the head of startPuzzle, so one start
  // never reports twice.
  if (!m_values.levelStartedAtSetUp) report("Level Started");
  _mainMc->gotoAndStop(3);
  if (auto* skip = playPart("skip")) {
    scalingheight(skip, 0.035);
    skip->setPos(_width - 0.55 * skip->width(), skip->height());
    skip->setVisible(false);
  }
  // tutorialHandler counts up before it reads, so -1 makes its first call show card 0.
  tutIndex = -1;
  tutorialHandler();
  startPuzzle();
}

// Both the opening call and the click handler of the cover: each call moves on by one card. With
// two cards, the level start shows card 0, the first click card 1, and the second click brings the
// index to 2 and closes the cover.
void ProgramListGame::tutorialHandler() {
  // The set is looked up again on every call, so it is the index running past the last card, not
  // the cleared pointer, that ends the tutorial. Of two sets for the same level the later one
  // wins.
  for (const TutorialSet& set : m_values.tut)
    if (set.lvl == globalLevel()) tutObject = &set;
  auto* cover = playPart("cover");
  if (!cover) return;
  auto close = [&] {
    cover->setVisible(false);
    if (auto* anim = part(cover, "animTUT")) anim->gotoAndStop(1);
    scalingheight(cover, 1.01);
    cover->setPos(_width / 2, _height / 2);
    cover->removeEventListener(rt::ev::CLICK, "tutorialHandler");
  };
  if (!tutObject) {
    close();
    return;
  }
  ++tutIndex;
  if (tutIndex >= static_cast<int>(tutObject->cards.size())) {
    tutObject = nullptr;
    close();
    return;
  }
  const std::string& text = tutObject->cards[static_cast<size_t>(tutIndex)];
  cover->setVisible(true);
  scalingheight(cover, 1.01);
  cover->setPos(_width / 2, _height / 2);
  cover->bringToFront();
  if (auto* tf = dynamic_cast<rt::TextField*>(cover->getChildByName("txt"))) tf->setText(text);
  // Without the removal each card would leave one more listener behind, and a single click would
  // skip cards.
  cover->removeEventListener(rt::ev::CLICK, "tutorialHandler");
  cover->addEventListener(rt::ev::CLICK, [this](rt::Event&) { tutorialHandler(); },
                          {"tutorialHandler", false, levelToken()});
  if (auto* anim = part(cover, "animTUT")) {
    // The whole text is compared, so rewording one of these cards in the game's values makes it
    // fall back to frame 1.
    if (text == "You can use loops to reduce the number of inputs to complete a code") anim->gotoAndStop(2);
    else if (text == "You can change the number of times the loop runs") anim->gotoAndStop(3);
    else anim->gotoAndStop(1);
  }
}

void ProgramListGame::startPuzzle() {
  if (m_values.levelStartedAtSetUp) report("Level Started");
  // Needs the level scope that startGame has just made.
  m_runScope = m_levelScope->child();
  auto* s = slate();
  if (auto* fx = slatePart("deleteEffect")) {
    fx->gotoAndStop(1);
    fx->setVisible(false);
    fx->setPos(0, 50);
  }
  if (auto* v = playPart("victoryAnimation")) {
    v->gotoAndStop(1);
    v->setVisible(false);
  }
  if (auto* dialog = playPart("godialog")) dialog->setVisible(false);
  for (const char* name : {"tapArrow", "dragArrow"})
    if (auto* a = playPart(name)) {
      a->setVisible(false);
      // The arrows lie over things to be pressed, so they must not catch the press themselves.
      a->setMouseEnabled(false);
      scalingheight(a, 0.1228);
    }
  if (auto* ind = slatePart("indicator")) ind->setVisible(false);
  // Before the layout: the slots have to stand at their rest places while the slate's height is
  // measured, and putGivenProgram parks them only afterwards.
  buildStrips();
  layOutPlayScreen();
  fitPlayScreen();
  if (auto* p = player()) p->gotoAndStop(m_values.idleFrame);

  armButtons();
  auto* panel = playPart("inputPanel");
  if (panel)
    for (const auto& [name, code] : m_values.keys)
      if (auto* key = dynamic_cast<rt::MovieClip*>(panel->getChildByName(name))) {
        // The key outlives the level; a second listener would make one press call fn_down twice.
        key->removeEventListener(rt::ev::MOUSE_DOWN, "fn_down");
        key->addEventListener(rt::ev::MOUSE_DOWN, [this, key](rt::Event&) { fn_down(key); },
                              {"fn_down", false, levelToken()});
      }

  setUpBoard();
  putGivenProgram();

  const int g = globalLevel();
  // The palette goes by the global level, while the caption below shows the number within the
  // band.
  const PaletteBand pal = paletteFor(g);
  if (panel) {
    panel->setVisible(pal.panel);
    if (auto* k = panel->getChildByName("btnFn")) k->setVisible(pal.callKey);
    if (auto* k = panel->getChildByName("loop1")) k->setVisible(pal.loopKey);
  }
  if (auto* g0 = grid())
    setText(g0->getChildByName("levelTxt"), gameText("Level") + " " + std::to_string(currentselLevel), 40,
            m_values.captionColour);
  if (auto* fn = s ? slatePart("refFnPallete") : nullptr) fn->setVisible(functionStripShown(g));
  // Editing begins only once everything stands, and onLevelStarted comes after it, so a game's
  // override finds the finished screen and may change it.
  m_state = LevelState::Editing;
  onLevelStarted();
}

// Places by proportion, the slate first, because the panels, the board and Play are set from its
// width. Boxes that still collide are put right by fitPlayScreen.
void ProgramListGame::layOutPlayScreen() {
  const double w = _width, h = _height;
  auto* s = slate();
  auto* input = playPart("inputPanel");
  auto* wood = playPart("woodPanel");
  auto* g = grid();
  if (s) {
    scalingheight(s, 1.0);
    s->setPos(w, 0.037 * h);
    // Its border is drawn past its edge: the slate moves in until the
    // border stands on the screen.
    const rt::Rect b = shownBounds(*s, _mainMc.get());
    // With w = 1000, h = 600 and a border reaching to 1012, x becomes 1000 - 12 - 2.4 = 985.6 and
    // the border ends at 997.6.
    if (b.right() > w) s->setX(w - (b.right() - w) - 0.004 * h);
  }
  // Without a slate this is 0, and the panels are centred on the full width.
  const double slateW = s ? s->width() : 0;
  scalingheight(input, m_values.inputPanelHeight);
  scalingheight(wood, m_values.woodPanelHeight);
  if (iphoneX) {
    if (auto* band = playPart("xpatti")) {
      scalingheight(band, 0.2);
      band->setPos(w / 2, h);
    }
    // On the notched screen the panels are raised by 5 % of the height; Reset below is raised by
    // the same amount.
    if (input) input->setPos((w - slateW) / 2, h - 0.05 * h);
    if (wood) wood->setPos((w - slateW) / 2, h - 0.05 * h);
  } else {
    if (input) input->setPos((w - slateW) / 2, h);
    if (wood) wood->setPos((w - slateW) / 2, h);
  }
  if (g) {
    scalingheight(g, 0.9);
    g->setPos(wood ? wood->x() : (w - slateW) / 2, 0);
  }
  if (auto* v = playPart("victory")) {
    scalingheight(v, 0.13);
    v->setPos(wood ? wood->x() : 0, (g ? g->y() + g->height() / 2 : h / 2));
    v->stop();
    v->setVisible(false);
  }
  const double woodH = wood ? wood->height() : 0;
  if (auto* play = playPart("btnStart")) {
    scalingheight(play, 0.15);
    // The slate's x is its right edge, so taking off its width gives its left edge; Play stands a
    // tenth of its own height away from it.
    play->setPos((s ? s->x() : w) - slateW - 0.1 * play->height(), (wood ? wood->y() : h) - woodH - 0.1 * play->height());
  }
  if (auto* bin = playPart("bin")) {
    bin->gotoAndStop(1);
    bin->setPos(g ? g->x() : 0, g ? g->y() + g->height() / 2 : h / 2);
    // Not a small icon: it spans the whole area left of the slate and above the wood panel.
    bin->setWidth(w - slateW);
    bin->setHeight(h - woodH);
    bin->setVisible(false);
  }
  if (auto* reset = playPart("btnReset")) {
    scalingheight(reset, 0.12);
    if (iphoneX) reset->setPos(0.7 * reset->width(), h - woodH - 0.1 * reset->height() - 0.05 * h);
    else reset->setPos(0.1 * reset->width(), h - woodH - 0.1 * reset->height());
  }
}

void ProgramListGame::fitPlayScreen() {
  rt::MovieClip* main = _mainMc.get();
  if (!main) return;
  const double w = _width, h = _height, gap = 0.012 * h;
  // (A drawn rectangle of the art clip, not a clip.)
  if (auto* bg = main->getChildByName("playBg")) cover(*bg, main, w, h);
  auto* s = slate();
  // The slate's painted left edge limits everything that follows, so the slate must have its final
  // place by now.
  const double roomRight = s ? shownBounds(*s, main).x - gap : w - gap;
  // The wood panel: as wide as the key panel on it needs, never past the
  // room left of the slate, centred in that room.
  auto* wood = playPart("woodPanel");
  auto* input = playPart("inputPanel");
  if (wood && wood->visible()) {
    const rt::Rect keys = input ? shownBounds(*input, main) : rt::Rect{};
    rt::Rect b = shownBounds(*wood, main);
    // With a gap of 7.2, a panel of 400 and keys of 450, the panel is widened to 464.4, provided
    // the room less its gap is at least that wide. A panel wider than its keys keeps its width
    // unless the room is too narrow.
    const double want = std::min(std::max(b.width, keys.width + 2 * gap), roomRight - gap);
    // Differences of up to half a unit are left alone. Only the horizontal scale changes, so the
    // panel's height, which the buttons were placed by, stays.
    if (b.width > 0 && std::abs(want - b.width) > 0.5) {
      wood->setScaleX(wood->scaleX() * want / b.width);
      b = shownBounds(*wood, main);
    }
    const double centre = (gap + roomRight) / 2;
    if (b.x < gap || b.right() > roomRight) wood->setX(wood->x() + centre - (b.x + b.width / 2));
    b = shownBounds(*wood, main);
    if (input && keys.width > 0) {
      // Keys wider than the panel are made smaller, then set on its middle.
      if (keys.width > b.width - 2 * gap) input->setScale(input->scaleX() * (b.width - 2 * gap) / keys.width);
      // Measured again, since the keys may just have been made smaller.
      const rt::Rect k = shownBounds(*input, main);
      if (k.x < b.x + gap || k.right() > b.right() - gap) input->setX(input->x() + (b.x + b.width / 2) - (k.x + k.width / 2));
    }
  }
  // The board's room: right of the buttons on the left edge, above the
  // wood panel, and either left of Play or above it, whichever lets the
  // board stand larger.
  auto* g = grid();
  if (!g) return;
  double left = gap, right = roomRight, bottom = h - gap;
  for (rt::DisplayObject* b :
       {static_cast<rt::DisplayObject*>(_backBtn.get()), static_cast<rt::DisplayObject*>(playPart("btnReset"))})
    if (b && b->visible()) left = std::max(left, b->getBounds(main).right() + gap);
  if (wood && wood->visible()) bottom = std::min(bottom, shownBounds(*wood, main).y - gap);
  const double top = 0;
  rt::Rect b = shownBounds(*g, main);
  // With no room or nothing painted, the board stays where the layout put it.
  if (b.width <= 0 || b.height <= 0 || right <= left || bottom <= top) return;
  // The scale at which the board fits between `left` and `r` and between `top` and `bt`: at most
  // 1, so it is never enlarged, and 0 where there is no room. A board of 600 x 500 in a room of
  // 540 x 480 gives min(1, 0.9, 0.96) = 0.9.
  auto fits = [&](double r, double bt) { return r > left && bt > top ? std::min({1.0, (r - left) / b.width, (bt - top) / b.height}) : 0.0; };
  double k = fits(right, bottom);
  if (auto* play = playPart("btnStart"); play && play->visible()) {
    const rt::Rect p = play->getBounds(main);
    // Standing beside Play costs width, standing above it costs height. The better choice then
    // narrows `right` or `bottom`, which the shift below uses too; on a tie the board stands
    // beside.
    const double beside = fits(std::min(right, p.x - gap), bottom), over = fits(right, std::min(bottom, p.y - gap));
    k = std::max(beside, over);
    if (beside >= over) right = std::min(right, p.x - gap);
    else bottom = std::min(bottom, p.y - gap);
  }
  if (k <= 0) return;
  if (k < 1) {
    g->setScaleX(g->scaleX() * k);
    g->setScaleY(g->scaleY() * k);
    b = shownBounds(*g, main);
  }
  // The board is moved only as far as the edge it crosses; one already inside its room is not
  // centred.
  double dx = 0, dy = 0;
  if (b.x < left) dx = left - b.x;
  else if (b.right() > right) dx = right - b.right();
  if (b.y < top) dy = top - b.y;
  else if (b.bottom() > bottom) dy = bottom - b.bottom();
  g->setPos(g->x() + dx, g->y() + dy);
  // Its height was set from the board's old place, so it follows the board to the new middle.
  if (auto* v = playPart("victory")) v->setY(g->y() + g->height() / 2);
}

// Starts a fresh state from the rules and draws cells and character from it, so whatever an
// earlier run changed in the model is gone.
void ProgramListGame::setUpBoard() {
  const ProgramLevel* lv = currentLevel();
  if (!lv) return;
  m_board = m_rules->start(*lv);
  for (int r = 0; r < m_board.rows; ++r)
    for (int c = 0; c < m_board.cols; ++c)
      if (auto* cell = cellAt({r, c})) {
        cell->gotoAndStop(m_board.frameAt({r, c}));
        if (!m_values.exitChild.empty())
          if (auto* exit = dynamic_cast<rt::MovieClip*>(cell->getChildByName(m_values.exitChild))) exit->gotoAndStop(1);
      }
  if (auto* p = player()) {
    if (auto* cell = cellAt(m_board.at)) p->setPos(cell->x(), cell->y());
    p->gotoAndStop(m_values.idleFrame);
    // A negative scale is a mirrored character; the absolute value turns it back without changing
    // its size.
    p->setScaleX(std::abs(p->scaleX()));
    if (auto* anim = dynamic_cast<rt::MovieClip*>(p->getChildByName(m_values.actionAnim))) anim->gotoAndStop(1);
  }
}

void ProgramListGame::buildStrips() {
  dispArr.clear();
  displayArr.clear();
  stickArr.clear();
  auto* s = slate();
  if (!s) return;
  auto collect = [&](const std::string& prefix, std::vector<rt::MovieClip*>& into) {
    // Names count from 1 and the search stops at the first gap: with t1, t2 and t4 only two slots
    // are found. Index k in the vector is therefore the clip numbered k + 1.
    for (int n = 1;; ++n) {
      auto* c = dynamic_cast<rt::MovieClip*>(s->getChildByName(prefix + std::to_string(n)));
      if (!c) break;
      into.push_back(c);
    }
  };
  collect("t", dispArr);
  collect("f", displayArr);
  collect("stick", stickArr);
  // The number of slots in the art sets how many blocks each strip is made for.
  m_program = BlockStrip(BlockStrip::Kind::Program, static_cast<int>(dispArr.size()));
  m_function = BlockStrip(BlockStrip::Kind::Function, static_cast<int>(displayArr.size()));
  if (!dispArr.empty()) {
    if (auto* face = dispArr.front()->getChildByName("ab")) slateElementPos = face->x();
    // A row is a little taller than the slot's well: a block's face stands
    // about 2 % taller than the well, so a step of the well's height would
    // lay each row's face over the next one's.
    stickLen = dispArr.front()->height() * (1 + ROW_GAP);
  }
  if (!stickArr.empty()) stickArr.front()->setHeight(stickLen);
  auto bind = [&](std::vector<rt::MovieClip*>& slots, bool function) {
    for (int k = 0; k < static_cast<int>(slots.size()); ++k) {
      rt::MovieClip* slot = slots[static_cast<size_t>(k)];
      // Every slot at its rest place while the slate is fitted, then parked.
      slot->setY(function ? functionPlace(k) : programPlace(k));
      slot->removeEventListener(rt::ev::MOUSE_DOWN, "slotDown");
      // The slot's index is captured by value, as is the strip it belongs to, so the listener does
      // not depend on this loop's variables.
      slot->addEventListener(rt::ev::MOUSE_DOWN, [this, k, function](rt::Event&) {
        if (function) functionPart_down(k);
        else fn_o_down(k);
      }, {"slotDown", false, levelToken()});
      if (auto* xy = dynamic_cast<rt::MovieClip*>(slot->getChildByName("xy"))) {
        xy->removeEventListener(rt::ev::CLICK, "fn_xy_click");
        // Only the program strip's counters answer a click; in the function strip an old listener
        // is removed and none is added.
        if (!function)
          xy->addEventListener(rt::ev::CLICK, [this, k](rt::Event&) { fn_xy_click(k); },
                               {"fn_xy_click", false, levelToken()});
      }
    }
  };
  bind(dispArr, false);
  bind(displayArr, true);
  for (rt::MovieClip* stick : stickArr) {
    stick->setHeight(stickLen);
    stick->setVisible(false);
  }
}

void ProgramListGame::putGivenProgram() {
  // Both strips are emptied even when the level gives no program, so nothing of the previous
  // level's stays.
  m_program.clear();
  m_function.clear();
  if (const ProgramLevel* lv = currentLevel()) {
    std::string problem;
    // A given program that cannot be set is logged and the level opens all the same.
    if (!m_program.setGiven(lv->ip, &problem, rules().blockNames())) rt::log("level " + std::to_string(currentselLevel) + ": " + problem);
  }
  // Faces and counters are written from the model first, then the slots are laid out.
  syncStrips();
  placing();
}

PaletteBand ProgramListGame::paletteFor(int g) const {
  // Both ends belong to the band, and the first match wins: with bands 1-10 and 5-20, level 7
  // takes the first. A level outside them all gets a default band.
  for (const PaletteBand& b : m_values.palette)
    if (g >= b.from && g <= b.to) return b;
  return {};
}

bool ProgramListGame::functionStripShown(int g) const {
  // A matching game code shows the strip at every level; the level ranges, both ends included, are
  // asked only after that.
  for (const std::string& code : m_values.functionStripCodes)
    if (code == gametyp) return true;
  for (const auto& [from, to] : m_values.functionStripLevels)
    if (g >= from && g <= to) return true;
  return false;
}

}  // namespace frames
