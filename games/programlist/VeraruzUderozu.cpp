#include "games/programlist/VeraruzUderozu.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("VeraruzUderozu",
                                         [](rt::Stage& s) { return std::make_shared<VeraruzUderozu>(s); });

rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

// The clip of each tool block, a child of the board.
const char* toolClip(int code) {
  switch (code) {
    case VeraruzUderozuRules::kBrush: return "Brush";
    case VeraruzUderozuRules::kSpray: return "spray";
    case VeraruzUderozuRules::kTube: return "tube";
    default: return nullptr;
  }
}

// The four places of the offered vegetables, as fractions of the screen:
// two left of the monster and two right of it, the lower one first.
constexpr double kVegPlaces[4][2] = {{0.2, 0.7}, {0.2, 0.4}, {0.8, 0.7}, {0.8, 0.4}};
constexpr int kVegetables = 10;
constexpr double kPanelMs = 500;
constexpr double kMouthWidth = 750;

// Plays the clip from frame `from` to its last frame, once: there it stops
// and `done` runs (never after the token's scope has ended).
void playToLastFrame(rt::MovieClip* clip, int from, rt::Token token, std::function<void()> done) {
  const int last = clip->totalFrames();
  clip->setFrameScript(last, [clip, last, done = std::move(done)] {
    clip->setFrameScript(last, nullptr);
    clip->stop();
    done();
  }, std::move(token));
  clip->gotoAndPlay(std::min(from, last));
}

}  // namespace

frames::ProgramListValues VeraruzUderozu::teethValues() {
  frames::ProgramListValues v = frames::programListFrameValues();
  v.recordName = "VeraruzUderozu";
  v.levelFile = rt::FileRef::data("Xml/Loop.xml");
  v.gameName = "Veraruz Uderozu";
  v.bands = {{"SEQ", 0, 15}, {"FNC", 15, 10}, {"LOOP", 25, 10}, {"DEB", 35, 15}};
  v.otherBand = {"SEQ", 0, 15};
  // By global level: the function key for FNC, the loop key for LOOP; the
  // debugging levels keep the tube and the spray only (onLevelStarted).
  v.palette = {{1, 15, true, false, false}, {16, 25, true, false, true}, {26, 35, true, true, false},
               {36, 1 << 30, true, false, false}};
  v.functionStripCodes = {"FNC"};
  v.functionStripLevels = {{16, 25}};
  v.rows = VeraruzUderozuRules::kRows;
  v.cols = VeraruzUderozuRules::kCols;
  const frames::ProgramLevelRules file = VeraruzUderozuRules::levelRules();
  v.levelCellBase = file.cellBase;
  v.levelElementNames = file.aliases;
  v.cells.plain = VeraruzUderozuRules::kClean;
  v.exitChild.clear();
  v.keys = {{"up1", frames::kUp},
            {"down1", frames::kDown},
            {"left1", frames::kLeft},
            {"right1", frames::kRight},
            {"waterBtn", VeraruzUderozuRules::kTube},
            {"plaqueBtn", VeraruzUderozuRules::kBrush},
            {"sprayBtn", VeraruzUderozuRules::kSpray},
            {"loop1", frames::kLoopStart},
            {"btnFn", frames::kCall}};
  // The function strip takes drops only while its key shows; the bin (the
  // whole board) never shows, and a function block is deleted only once it
  // has left both strips; a block moves only when released over the slate.
  v.functionKeyGuard = true;
  v.binShown = false;
  v.functionDeleteOffStrips = true;
  v.releaseMustOverlapSlate = true;
  // One screen of fifteen buttons; a win is stored when that screen next
  // shows the next level open.
  v.oneSelectionScreen = true;
  v.notchRule = frames::PlNotchRule::RatioOrExactSizes;
  v.backNotched = {30, 20};
  // The cursor jumps from tooth to tooth; each block then waits 500 ms.
  v.timings.moveSpeed = 0;
  v.timings.afterMoveMs = 500;
  v.timings.blockedMs = 500;
  v.timings.afterActionMs = 500;
  v.timings.loopMarkerMs = 500;
  v.timings.functionReturnMs = 500;
  v.timings.firstStepMs = 1000;
  v.actionAnim.clear();
  v.sounds.music = "BgSounds/live-island_GyJszWHO.mp3";
  v.sounds.remove = "dentistSounds/delete.mp3";
  v.sounds.failure = kWrong;
  v.sounds.moveEffect = kMove;
  v.sounds.takeEffect = kClean;
  v.sounds.play = kPlay;
  v.sounds.reset = kReset;
  v.sounds.voices[VeraruzUderozuRules::kBrush] = kBrushVoice;
  v.sounds.voices.erase(frames::kAction);
  return v;
}

VeraruzUderozu::VeraruzUderozu(rt::Stage& stage)
    : ProgramListGame(stage, teethValues(), std::make_shared<VeraruzUderozuRules>()) {}

int VeraruzUderozu::randomRange(int minNum, int maxNum) {
  const double r = rt::Runtime::get().random().next();
  return static_cast<int>(std::floor(r * (maxNum - minNum + 1))) + minNum;
}

rt::MovieClip* VeraruzUderozu::gridPart(const std::string& name) const { return childClip(grid(), name); }

void VeraruzUderozu::slideTo(rt::DisplayObject* o, double x, double y, double ms, rt::Callback done) {
  if (!o) {
    if (done) done();
    return;
  }
  rt::TweenOptions opts;
  opts.ease = rt::Ease::QuadOut;
  opts.token = levelToken();
  opts.onComplete = std::move(done);
  rt::tweenTo(o, ms, {{"x", x}, {"y", y}}, std::move(opts));
}

// ---- Level start ------------------------------------------------------------------

void VeraruzUderozu::layOutPlayScreen() {
  ProgramListGame::layOutPlayScreen();
  const double W = _width, H = _height;
  auto* s = slate();
  auto* wood = playPart("woodPanel");
  const double slateW = s ? s->width() : 0;
  const double woodH = wood ? wood->height() : 0;
  // The mouth fills the room left of the strips and above the palette.
  if (auto* g = grid()) {
    g->setScale(1);
    const rt::Rect b = g->getBounds(g);
    const double roomW = 0.9 * (W - slateW), roomH = H - woodH - 0.03 * H;
    const double k = std::min(roomW / b.width, roomH / b.height);
    g->setScale(k);
    g->setPos((W - slateW) / 2 - (b.x + b.width / 2) * k, 0.015 * H - b.y * k);
  }
  // The bin is the whole room left of the strips and above the palette.
  if (auto* bin = playPart("bin")) {
    bin->setScale(1);
    bin->setWidth(W - slateW);
    bin->setHeight(H - woodH);
    const rt::Rect b = bin->getBounds(_mainMc.get());
    bin->setPos(bin->x() - b.x, bin->y() - b.y);
    bin->setVisible(false);
  }
  // The opening ends and the reward begins with the monster's mouth right
  // over the board's lips (the art draws that mouth kMouthWidth wide).
  auto* g = grid();
  auto* lips = g ? g->getChildByName("lips") : nullptr;
  const rt::Rect mouth = lips ? lips->getBounds(_mainMc.get()) : rt::Rect{0, 0, W - slateW, H - woodH};
  const double mouthX = mouth.x + mouth.width / 2, mouthY = mouth.y + mouth.height / 2;
  for (const char* name : {"zoominAnim", "zoomoutAnim"})
    if (auto* a = playPart(name)) {
      a->gotoAndStop(1);
      a->setScale(mouth.width / kMouthWidth);
      a->setPos(mouthX, mouthY);
      a->setAlpha(1);
      a->setVisible(false);
    }
  for (const char* name : {"eatingAnim", "eatingAnim2"})
    if (auto* a = playPart(name)) {
      a->gotoAndStop(1);
      scalingheight(a, 0.9);
      a->setPos(W / 2, H / 2);
      a->setVisible(false);
    }
  if (auto* v = playPart("victory")) v->setPos(mouthX, mouthY);
  vegArr.clear();
  m_offered.clear();
  targetveg = nullptr;
  for (int i = 0; i < _mainMc->numChildren(); ++i) {
    auto* veg = dynamic_cast<rt::MovieClip*>(_mainMc->getChildAt(i));
    if (!veg || veg->name().rfind("veg", 0) != 0) continue;
    veg->gotoAndStop(1);
    scalingheight(veg, 0.22);
    veg->setVisible(false);
    veg->removeEventListener(rt::ev::MOUSE_DOWN, "StartDrag");
    veg->addEventListener(rt::ev::MOUSE_DOWN, [this, veg](rt::Event&) { StartDrag(veg); },
                          {"StartDrag", false, levelToken()});
    vegArr.push_back(veg);
  }
  if (vegArr.size() != static_cast<size_t>(kVegetables))
    rt::log("the art has " + std::to_string(vegArr.size()) + " vegetables of the " + std::to_string(kVegetables) +
            " the feeding reward offers");
}

void VeraruzUderozu::onLevelStarted() {
  // Where the panels stand once they have slid in (as the frame fitted them).
  m_panels.clear();
  for (const char* name : {"woodPanel", "slate", "inputPanel"})
    if (auto* p = playPart(name)) m_panels.push_back({p, {p->x(), p->y()}});
  putToolsAway();
  const int g = globalLevel();
  // The debugging levels: the child mends the given program; of the keys
  // only the tube and the spray stay, for the teeth they clean.
  if (g > 35)
    if (auto* panel = playPart("inputPanel"))
      for (const char* name : {"up1", "down1", "left1", "right1", "plaqueBtn", "loop1", "btnFn"})
        if (auto* k = panel->getChildByName(name)) k->setVisible(false);
  _stage.removeEventListener(rt::ev::KEY_DOWN, "fn_move_player");
  _stage.addEventListener(rt::ev::KEY_DOWN, [this](rt::Event& e) { fn_move_player(e.keyCode); },
                          {"fn_move_player", false, levelToken()});
  playIntro();
}

void VeraruzUderozu::playIntro() {
  m_scene = Scene::Intro;
  const double W = _width, H = _height;
  if (_backBtn) _backBtn->setVisible(false);
  if (auto* reset = playPart("btnReset")) reset->setVisible(false);
  // The panels wait out of view: the slate right, the boards below.
  for (const Home& p : m_panels) {
    if (p.clip->name() == "slate") p.clip->setX(W + p.clip->width());
    else p.clip->setY(H + p.clip->height());
  }
  auto* g = grid();
  auto* zoom = playPart("zoominAnim");
  if (!zoom || !g) {
    if (g) g->setVisible(true);
    otherActions();
    return;
  }
  g->setVisible(false);
  zoom->setVisible(true);
  zoom->bringToFront();
  playToLastFrame(zoom, 1, levelToken(), [this, zoom] {
    // The board shows under the monster's mouth as it fades away.
    if (auto* board = grid()) board->setVisible(true);
    rt::TweenOptions opts;
    opts.token = levelToken();
    opts.onComplete = [this, zoom] {
      zoom->setVisible(false);
      zoom->gotoAndStop(1);
      otherActions();
    };
    rt::tweenTo(zoom, 600, {{"scaleX", zoom->scaleX() * 2}, {"scaleY", zoom->scaleY() * 2}, {"alpha", 0}},
                std::move(opts));
  });
}

void VeraruzUderozu::otherActions() {
  for (const Home& p : m_panels) p.clip->bringToFront();
  if (auto* play = playPart("btnStart")) play->bringToFront();
  playSound(kCurtain);
  auto left = std::make_shared<size_t>(std::max<size_t>(m_panels.size(), 1));
  auto arrived = [this, left] {
    if (--*left > 0) return;
    m_scene = Scene::Board;
    if (_backBtn && !m_leaving) _backBtn->setVisible(true);
    if (auto* reset = playPart("btnReset")) {
      reset->setVisible(true);
      reset->bringToFront();
    }
    if (auto* play = playPart("btnStart")) play->bringToFront();
  };
  if (m_panels.empty()) arrived();
  for (const Home& p : m_panels) slideTo(p.clip, p.at.x, p.at.y, kPanelMs, arrived);
}

// ---- Editing ---------------------------------------------------------------------

void VeraruzUderozu::fn_move_player(int keyCode) {
  if (m_state != LevelState::Editing || m_leaving || m_scene != Scene::Board) return;
  int code = 0;
  switch (keyCode) {
    case 37: code = frames::kLeft; break;
    case 38: code = frames::kUp; break;
    case 39: code = frames::kRight; break;
    case 40: code = frames::kDown; break;
    default: return;
  }
  // A preview: the cursor only; Play starts the run from the level's start.
  if (auto voice = m_values.sounds.voices.find(code); voice != m_values.sounds.voices.end())
    instructionSndChannel.play(voice->second, levelToken());
  playSound(kMove);
  auto* p = player();
  if (!p) return;
  frames::Cell at = m_board.at;
  for (int r = 0; r < m_board.rows; ++r)
    for (int c = 0; c < m_board.cols; ++c)
      if (auto* cell = cellAt({r, c}); cell && cell->x() == p->x() && cell->y() == p->y()) at = {r, c};
  const auto [dr, dc] = frames::moveDelta(code);
  if (auto* to = cellAt({at.row + dr, at.col + dc}); to && m_board.inside({at.row + dr, at.col + dc}))
    p->setPos(to->x(), to->y());
}

// ---- The run ---------------------------------------------------------------------

void VeraruzUderozu::onRunStarted() {
  if (auto* bin = playPart("bin")) bin->setVisible(false);
  // Keyboard moves made while building are undone: the run starts at the start tooth.
  if (auto* p = player())
    if (auto* cell = cellAt(m_board.at)) p->setPos(cell->x(), cell->y());
}

void VeraruzUderozu::animateOutcome(const frames::BlockOutcome& o, const frames::RunStep& step) {
  const frames::RunTimings& t = m_values.timings;
  if (toolClip(step.code)) {
    playTool(o, step.code);
    return;
  }
  switch (o.kind) {
    case frames::BlockOutcome::Kind::Moved:
      // At once, without a tween; the cursor is never mirrored.
      playSound(kMove);
      if (auto* p = player())
        if (auto* cell = cellAt(o.to)) p->setPos(cell->x(), cell->y());
      nextStep(t.afterMoveMs);
      return;
    case frames::BlockOutcome::Kind::Blocked:
      // A move off the mouth is not made; it sounds all the same.
      playSound(kMove);
      nextStep(t.blockedMs);
      return;
    case frames::BlockOutcome::Kind::Lost: judge(true); return;
    default: nextStep(t.afterActionMs); return;
  }
}

void VeraruzUderozu::playTool(const frames::BlockOutcome& o, int code) {
  auto* p = player();
  auto* tool = gridPart(toolClip(code));
  if (code == VeraruzUderozuRules::kBrush) {
    playSound(kBrush);
    if (p) p->setVisible(false);
  }
  auto finish = [this, o] {
    if (auto* pl = player()) pl->setVisible(true);
    if (o.kind == frames::BlockOutcome::Kind::Took) {
      playSound(kClean);
      for (const auto& [cell, frame] : o.changed)
        if (auto* c = cellAt(cell)) c->gotoAndStop(frame);
    }
    nextStep(m_values.timings.afterActionMs);
  };
  if (!tool) {
    finish();
    return;
  }
  m_tool = tool;
  if (p) tool->setPos(p->x(), p->y());
  tool->setVisible(true);
  tool->bringToFront();
  playToLastFrame(tool, 1, runToken(), [this, tool, finish] {
    tool->setVisible(false);
    m_tool = nullptr;
    finish();
  });
}

void VeraruzUderozu::putToolsAway() {
  for (int code : {VeraruzUderozuRules::kBrush, VeraruzUderozuRules::kSpray, VeraruzUderozuRules::kTube})
    if (auto* tool = gridPart(toolClip(code))) {
      tool->setFrameScript(tool->totalFrames(), nullptr);
      tool->gotoAndStop(1);
      tool->setVisible(false);
    }
  m_tool = nullptr;
  if (auto* p = player()) p->setVisible(true);
}

void VeraruzUderozu::onRunStopped() {
  if (_mainMc && _mainMc->currentFrame() == 3) putToolsAway();
}

void VeraruzUderozu::loss() {
  // No report; the buzz, the sign, and the level as it opened 2000 ms later.
  playSound(kWrong);
  if (auto* v = playPart("victory")) {
    v->gotoAndStop(2);
    v->setVisible(true);
    v->bringToFront();
  }
  // They look ready again but answer only after the reset.
  for (const char* name : {"btnStart", "btnReset"})
    if (auto* b = playPart(name)) b->setAlpha(1);
  rt::Runtime::get().loop().delay(kFailResetMs, [this] {
    if (m_leaving) return;
    m_state = LevelState::Editing;
    fn_reset();
  }, runToken());
}

void VeraruzUderozu::onLevelReset() {
  if (auto* v = playPart("victory")) v->setVisible(false);
  if (auto* ind = slatePart("indicator")) ind->setVisible(false);
  if (_backBtn && m_scene == Scene::Board) _backBtn->setVisible(true);
  if (auto* reset = playPart("btnReset"); reset && m_scene == Scene::Board) reset->setVisible(true);
}

void VeraruzUderozu::win() {
  m_state = LevelState::Victory;
  if (_backBtn) _backBtn->setVisible(false);
  if (auto* reset = playPart("btnReset")) reset->setVisible(false);
  if (auto* v = playPart("victory")) {
    v->gotoAndStop(1);
    v->setVisible(true);
    v->bringToFront();
  }
  if (auto* ind = slatePart("indicator")) ind->setVisible(false);
  report("Level Completed");
  // The next level opens when the level selection screen next shows.
  if (currentselLevel < numberOfLevels) ++currentselLevel;
  m_progress.setCurrentLevel(currentselLevel);
  feed();
}

// ---- The feeding reward ------------------------------------------------------------

void VeraruzUderozu::feed() {
  m_scene = Scene::PanelsOut;
  const double W = _width, H = _height;
  auto* g = grid();
  if (auto* zoom = playPart("zoomoutAnim")) {
    zoom->gotoAndStop(1);
    zoom->setAlpha(1);
  }
  for (const char* name : {"btnStart", "btnReset"})
    if (auto* b = playPart(name)) b->setVisible(false);
  auto* wood = playPart("woodPanel");
  auto* s = slate();
  auto* panel = playPart("inputPanel");
  if (wood) slideTo(wood, wood->x(), H + wood->height(), kPanelMs);
  if (s) slideTo(s, W + s->width(), s->y(), kPanelMs);
  auto zoomOut = [this, g, W, H] {
    m_scene = Scene::ZoomOut;
    auto* zoom = playPart("zoomoutAnim");
    if (auto* v = playPart("victory")) v->setVisible(false);
    if (!zoom) {
      if (g) g->setVisible(false);
      fn_Eat();
      return;
    }
    zoom->setVisible(true);
    zoom->bringToFront();
    if (g) g->setVisible(false);
    rt::TweenOptions opts;
    opts.ease = rt::Ease::QuadOut;
    opts.token = levelToken();
    opts.onComplete = [this, zoom] {
      if (_backBtn) _backBtn->setVisible(false);
      playToLastFrame(zoom, 2, levelToken(), [this, zoom] {
        zoom->setVisible(false);
        fn_Eat();
      });
    };
    rt::tweenTo(zoom, 3000,
                {{"x", W / 2}, {"y", H / 2}, {"scaleX", zoom->scaleX() / 2}, {"scaleY", zoom->scaleY() / 2}},
                std::move(opts));
  };
  if (panel) slideTo(panel, panel->x(), H + panel->height(), kPanelMs, zoomOut);
  else zoomOut();
}

void VeraruzUderozu::fn_Eat() {
  m_scene = Scene::Feeding;
  const double W = _width, H = _height;
  if (auto* eat = playPart("eatingAnim")) {
    eat->setVisible(true);
    eat->bringToFront();
    eat->gotoAndPlay(1);
  }
  m_offered.clear();
  if (vegArr.empty()) {
    rt::log("the art has no vegetables to feed; the reward goes on without them");
    playAnimation();
    return;
  }
  const int n = static_cast<int>(vegArr.size());
  const int k = randomRange(0, n - 1);
  for (int i = 0; i < 4 && i < n; ++i) {
    rt::MovieClip* veg = vegArr[static_cast<size_t>((k + i) % n)];
    veg->setVisible(true);
    veg->bringToFront();
    veg->setPos(kVegPlaces[i][0] * W, kVegPlaces[i][1] * H);
    m_offered.push_back(veg);
  }
}

void VeraruzUderozu::StartDrag(rt::MovieClip* veg) {
  if (m_scene != Scene::Feeding || targetveg || !veg->visible()) return;
  targetveg = veg;
  foodx = veg->x();
  foody = veg->y();
  veg->bringToFront();
  _stage.startDrag(veg);
  _stage.addEventListener(rt::ev::MOUSE_UP, [this](rt::Event&) { StopDrag(); }, {"StopDrag", false, levelToken()});
}

void VeraruzUderozu::StopDrag() {
  _stage.removeEventListener(rt::ev::MOUSE_UP, "StopDrag");
  rt::MovieClip* veg = targetveg;
  targetveg = nullptr;
  if (!veg) return;
  if (_stage.dragging() == veg) _stage.stopDrag();
  auto* eat = playPart("eatingAnim");
  auto* mouth = eat ? eat->getChildByName("mouth") : nullptr;
  if (!mouth || !veg->hitTestObject(*mouth)) {
    veg->setPos(foodx, foody);
    return;
  }
  // Eaten: the monster chews the vegetable it was given.
  m_scene = Scene::Chewing;
  eat->setVisible(false);
  for (rt::MovieClip* v : vegArr) v->setVisible(false);
  m_offered.clear();
  playSound(kChew);
  auto* chew = playPart("eatingAnim2");
  if (!chew) {
    playAnimation();
    return;
  }
  chew->setVisible(true);
  chew->bringToFront();
  chew->gotoAndStop(1);
  if (auto* shown = childClip(chew, "vegFrame"); shown && shown->frameOfLabel(veg->name()) > 0)
    shown->gotoAndStop(veg->name());
  playToLastFrame(chew, 1, levelToken(), [this, chew] {
    chew->setVisible(false);
    playAnimation();
  });
}

void VeraruzUderozu::playAnimation() {
  m_scene = Scene::Victory;
  auto* v = playPart("victoryAnimation");
  playSound(kAfterEat);
  if (!v) {
    backBtnPress(false);
    return;
  }
  v->gotoAndStop(1);
  scalingheight(v, 1.01);
  v->setPos(_width / 2, _height / 2);
  v->setVisible(true);
  v->bringToFront();
  const int last = v->totalFrames();
  for (int f = 1; f < last; ++f) v->setFrameScript(f, [this, v] { frameCheck(*v); }, levelToken());
  v->setFrameScript(last, [this, v, last] {
    frameCheck(*v);
    for (int f = 1; f <= last; ++f) v->setFrameScript(f, nullptr);
    v->gotoAndStop(1);
    // Back to the level selection screen without a report, once this
    // frame's scripts are done (the way back removes the clip).
    rt::Runtime::get().loop().post([this] { backBtnPress(false); }, levelToken());
  }, levelToken());
  v->play();
}

void VeraruzUderozu::frameCheck(rt::MovieClip& anim) {
  const std::string label = anim.currentLabel();
  if (label == kBoingLabel || label == kBubblesLabel) playSound("dentistSounds/" + label + ".mp3");
}

}  // namespace games
