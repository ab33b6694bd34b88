#include "games/sequence/FunwithCars.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "shell/GameContract.h"

namespace games {
namespace {

using frames::Cell;
using frames::Outcome;

const shell::GameRegistry::Registrar reg("FunwithCars", [](rt::Stage& s) { return std::make_shared<FunwithCars>(s); });
const frames::SequenceValuesRegistrar values("FunwithCars", &FunwithCars::carValues);

const char* const kStartElements[FunwithCarsModel::kVehicles] = {"player", "player1", "player2"};

Cell neighbour(Cell c, const std::string& word) {
  if (word == "up") return {c.row - 1, c.col};
  if (word == "down") return {c.row + 1, c.col};
  if (word == "left") return {c.row, c.col - 1};
  if (word == "right") return {c.row, c.col + 1};
  return c;
}

std::array<std::string, FunwithCarsModel::kVehicles> facesOf(const std::string& word) {
  std::array<std::string, FunwithCarsModel::kVehicles> faces;
  if (word.find('|') == std::string::npos) {
    faces.fill(word);  // one word for every vehicle
    return faces;
  }
  size_t from = 0;
  for (int k = 0; k < FunwithCarsModel::kVehicles; ++k) {
    const size_t bar = word.find('|', from);
    faces[k] = word.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  return faces;
}

// The frame's reader, then the three start cells checked: a level without
// one, or with one off the grid, stays locked.
std::vector<frames::SequenceLevel> readCarLevels(const pugi::xml_document& doc, const frames::LevelRules& rules,
                                                 const std::string& file) {
  std::vector<frames::SequenceLevel> levels = frames::readSequenceLevels(doc, rules, file);
  for (size_t i = 0; i < levels.size(); ++i) {
    frames::SequenceLevel& lv = levels[i];
    if (!lv.valid) continue;
    for (int k = 1; k < FunwithCarsModel::kVehicles && lv.valid; ++k) {
      std::optional<Cell> c;
      for (const auto& [name, text] : lv.elements)
        if (name == kStartElements[k]) c = frames::parseCell(text);
      if (!c || c->row < 0 || c->row >= rules.rows || c->col < 0 || c->col >= rules.cols) {
        lv.valid = false;
        lv.problem = std::string("no start cell ") + kStartElements[k] + " on the grid";
        rt::log(file + ": level " + std::to_string(i + 1) + " stays locked: " + lv.problem);
      }
    }
  }
  return levels;
}

}  // namespace

// ---- The board -------------------------------------------------------------------

std::array<Cell, FunwithCarsModel::kVehicles> FunwithCarsModel::startsOf(const frames::SequenceLevel& level) {
  std::array<Cell, kVehicles> out;
  out.fill(level.playerpos);
  for (const auto& [name, text] : level.elements)
    for (int k = 1; k < kVehicles; ++k)
      if (name == kStartElements[k])
        if (auto c = frames::parseCell(text)) out[k] = *c;
  return out;
}

std::string FunwithCarsModel::column(const std::array<std::string, kVehicles>& faces) {
  return faces[0] + "|" + faces[1] + "|" + faces[2];
}

frames::BoardState FunwithCarsModel::start(const frames::SequenceLevel& level) const {
  frames::BoardState s = SequenceModel::start(level);  // flags, then the drawn kinds, then the blocks
  const auto starts = startsOf(level);
  s.at = starts[0];
  for (int k = 1; k < kVehicles; ++k) s.cells.push_back(starts[k].row * rules().cols + starts[k].col);
  s.finish = {};
  return s;
}

Cell FunwithCarsModel::vehicle(const frames::BoardState& state, int k) const {
  if (k == 0) return state.at;
  const size_t i = static_cast<size_t>(rules().rows * rules().cols + k - 1);
  if (i >= state.cells.size()) return state.at;
  return {state.cells[i] / rules().cols, state.cells[i] % rules().cols};
}

void FunwithCarsModel::setVehicle(frames::BoardState& state, int k, Cell c) const {
  if (k == 0) {
    state.at = c;
    return;
  }
  const size_t i = static_cast<size_t>(rules().rows * rules().cols + k - 1);
  if (i < state.cells.size()) state.cells[i] = c.row * rules().cols + c.col;
}

Outcome FunwithCarsModel::step(frames::BoardState& state, const std::string& word) const {
  Outcome o;
  o.from = state.at;
  o.facing = state.facing;
  o.kind = Outcome::Kind::Idle;
  const auto faces = facesOf(word);
  for (int k = 0; k < kVehicles; ++k) {
    if (faces[k].empty()) continue;
    const Cell from = vehicle(state, k);
    const Cell to = neighbour(from, faces[k]);
    if (to == from) return {Outcome::Kind::Unknown, {}, state.at, state.at, state.facing, {}, false};
    o.kind = Outcome::Kind::Moved;  // a column with a command takes its time, blocked or not
    if (inside(to) && frameAt(state, to) != kBlock) setVehicle(state, k, to);
  }
  o.to = state.at;
  return o;
}

bool FunwithCarsModel::won(const frames::BoardState& state) const {
  for (int k = 0; k < kVehicles; ++k)
    if (frameAt(state, vehicle(state, k)) != kFlag) return false;
  return true;
}

// ---- The game --------------------------------------------------------------------

frames::SequenceValues FunwithCars::carValues() {
  frames::SequenceValues v = frames::absoluteFrameValues();
  v.recordName = "FunwithCars";
  v.levelFile = rt::FileRef::data("Xml/FunwithCars.xml");
  v.gameName = "Fun with Cars";
  v.music = "BgSounds/live-island_GyJszWHO.mp3";
  v.numberOfLevels = 30;
  v.rows = 4;
  v.cols = 7;
  v.colourTitle = true;
  v.armedKeys = {"up1", "down1", "left1", "right1"};  // no action key
  // The solver searches columns: every way of filling the three slots of
  // one, from the palette's faces. Words that hold a column already are
  // taken as they are (a search for one car alone).
  v.makeModel = [](frames::BoardRules r) {
    if (std::none_of(r.words.begin(), r.words.end(), [](const std::string& w) { return w.find('|') != std::string::npos; })) {
      std::vector<std::string> faces{""};
      faces.insert(faces.end(), r.words.begin(), r.words.end());
      std::vector<std::string> columns;
      for (const auto& a : faces)
        for (const auto& b : faces)
          for (const auto& c : faces)
            if (!(a.empty() && b.empty() && c.empty())) columns.push_back(FunwithCarsModel::column({a, b, c}));
      r.words = std::move(columns);
    }
    return std::make_shared<const FunwithCarsModel>(std::move(r));
  };
  v.readLevels = readCarLevels;
  v.cells.blocking = {FunwithCarsModel::kBlock};
  v.hint = false;
  v.tapFillsGhosts = false;
  v.keyTapFillsSlot = false;
  v.slotMovesStraight = true;
  v.firstSlot = "t00";
  v.sounds.voices.clear();
  v.sounds.step.clear();
  v.completedReport = "Level Completed";
  v.dialogAlpha = 0.6;
  v.layout.notchRule = frames::NotchRule::ExactSizesOnly;
  v.layout.slateRaiseNotched = 0.04;
  v.layout.slateHeight = 0.37;
  // The palette stands on the root beside the board, at the board's point
  // `refpt`; leaving a level keeps it, so the next level has its keys.
  v.layout.paletteAt = "refpt";
  v.layout.paletteHeight = 0.17;
  v.tapHandShows = false;
  v.layout.boardParts = {"kerb"};
  v.tuts.assign(30, {});
  v.tuts[0] = {{"Each vehicle is assigned a coding slot. \n Eg : Car 0", 2},
               {"Each vehicle can be coded seperately by dragging inputs in the assigned slot", 3},
               {"Help all the Vehicles reach the Flag.", 5}};
  v.tuts[1] = {{"Help all the Vehicles reach the Flag. Any Vehicle can reach Any Flag", 4}};
  return v;
}

FunwithCars::FunwithCars(rt::Stage& stage) : frames::SequenceGame(stage, carValues()) {}

std::vector<rt::MovieClip*> FunwithCars::slotsOf(rt::MovieClip& slate) const {
  // Column by column, the three rows within each: t00, t10, t20, t01, ...
  std::vector<rt::MovieClip*> out;
  for (int col = 0;; ++col) {
    bool any = false;
    for (int row = 0; row < FunwithCarsModel::kVehicles; ++row)
      if (auto* slot = dynamic_cast<rt::MovieClip*>(slate.getChildByName("t" + std::to_string(row) + std::to_string(col)))) {
        out.push_back(slot);
        any = true;
      }
    if (!any) break;
  }
  return out;
}

rt::MovieClip* FunwithCars::vehicleClip(int k) const {
  auto* grid = boardClip();
  return grid ? dynamic_cast<rt::MovieClip*>(grid->getChildByName("player" + std::to_string(k))) : nullptr;
}

void FunwithCars::setUpBoard() {
  frames::SequenceGame::setUpBoard();
  m_cars = board();
  const auto& model = dynamic_cast<const FunwithCarsModel&>(this->model());
  for (int k = 0; k < FunwithCarsModel::kVehicles; ++k) {
    rt::MovieClip* car = vehicleClip(k);
    const Cell c = model.vehicle(m_cars, k);
    rt::MovieClip* cell = cellAt(c.row, c.col);
    if (!car || !cell || !currentLevel()) continue;
    car->setPos(cell->x(), cell->y());
    car->gotoAndStop(1);
    car->setScaleX(std::abs(car->scaleX()));
  }
}

void FunwithCars::onLevelSetUp() {
  // The game has no reset button: the rows are emptied by dragging commands off.
  if (rt::MovieClip* reset = playPart("btnReset")) {
    reset->removeEventListener(rt::ev::CLICK, "resetInput");
    reset->setVisible(false);
  }
  // The slot panel, fitted to its height, is wider than a 4:3 screen: there
  // it narrows to the screen's width, bottom kept, so that the badge before
  // each car's row stays in view.
  if (rt::MovieClip* slate = playPart("slate"); slate && slate->width() > layoutWidth()) {
    const double k = layoutWidth() / slate->width();
    const double bottom = slate->y() + slate->height() / 2;
    slate->setScaleX(slate->scaleX() * k);
    slate->setScaleY(slate->scaleY() * k);
    slate->setY(bottom - slate->height() / 2);
  }
}

void FunwithCars::onRunStarted() {
  // One row per vehicle, every slot of it in column order, the empty ones too.
  AllArray.assign(FunwithCarsModel::kVehicles, {});
  const auto& slots = strip();
  for (size_t i = 0; i < slots.size(); ++i) {
    const std::string& name = slots[i]->name();
    const int row = name.size() > 1 ? name[1] - '0' : -1;
    if (row >= 0 && row < FunwithCarsModel::kVehicles) AllArray[row].push_back(slots[i]);
  }
  // Rows of unequal length would drive a vehicle by a missing slot: the run
  // takes the columns every row has.
  size_t columns = AllArray[0].size();
  for (const auto& row : AllArray) columns = std::min(columns, row.size());
  if (columns != AllArray[0].size()) rt::log("FunwithCars: the slot rows differ in length; the run takes " + std::to_string(columns) + " columns");
  for (auto& row : AllArray) row.resize(columns);
  m_cars = board();
  m_column = -1;
  m_shown = -1;
  onPlayColumn();
}

void FunwithCars::shrinkColumn() {
  if (m_shown < 0) return;
  for (const auto& row : AllArray)
    if (m_shown < static_cast<int>(row.size())) {
      row[m_shown]->setScaleX(row[m_shown]->scaleX() / kRunHighlightScale);
      row[m_shown]->setScaleY(row[m_shown]->scaleY() / kRunHighlightScale);
    }
  m_shown = -1;
}

void FunwithCars::onPlayColumn() {
  shrinkColumn();
  ++m_column;
  if (AllArray.empty() || m_column >= static_cast<int>(AllArray[0].size())) return endRun();
  std::array<std::string, FunwithCarsModel::kVehicles> faces;
  for (size_t k = 0; k < AllArray.size(); ++k) {
    rt::MovieClip* slot = AllArray[k][m_column];
    slot->setScaleX(slot->scaleX() * kRunHighlightScale);
    slot->setScaleY(slot->scaleY() * kRunHighlightScale);
    if (slot->currentFrame() != 1) faces[k] = slot->currentLabel();
  }
  m_shown = m_column;
  const auto& model = dynamic_cast<const FunwithCarsModel&>(this->model());
  std::array<Cell, FunwithCarsModel::kVehicles> from;
  for (int k = 0; k < FunwithCarsModel::kVehicles; ++k) from[k] = model.vehicle(m_cars, k);
  const Outcome o = model.step(m_cars, FunwithCarsModel::column(faces));
  for (int k = 0; k < FunwithCarsModel::kVehicles; ++k)
    if (!faces[k].empty()) drive(k, faces[k], from[k]);
  const double wait = o.kind == Outcome::Kind::Moved ? kColumnMs : kEmptyColumnMs;
  rt::Runtime::get().loop().delay(wait, [this] { onPlayColumn(); }, runToken());
}

void FunwithCars::drive(int k, const std::string& face, Cell from) {
  m_hornChannel.play(kHorn, levelToken());  // the three horns of a column sound as one
  const auto& model = dynamic_cast<const FunwithCarsModel&>(this->model());
  const Cell at = model.vehicle(m_cars, k);
  const Cell aimed = neighbour(from, face);
  rt::MovieClip* car = vehicleClip(k);
  if (!car || !model.inside(aimed)) return;  // off the grid: nothing changes
  if (face == "right") car->setScaleX(std::abs(car->scaleX()));
  if (face == "left") car->setScaleX(-std::abs(car->scaleX()));
  car->gotoAndStop(2);
  if (at == from) return;  // a block: turned, but put
  rt::MovieClip* start = cellAt(from.row, from.col);
  rt::MovieClip* target = cellAt(at.row, at.col);
  if (!start || !target) return;
  car->setPos(start->x(), start->y());
  rt::TweenOptions opts;
  opts.ease = rt::Ease::Linear;
  opts.token = runToken();
  m_tweens[k] = rt::tweenTo(car, kColumnMs, {{"x", target->x()}, {"y", target->y()}}, std::move(opts));
}

void FunwithCars::onRunStopped(bool) {
  for (auto& t : m_tweens) {
    if (t) t->kill(false);
    t.reset();
  }
  shrinkColumn();  // a run stopped in a column leaves no slot enlarged
  AllArray.clear();
}

bool FunwithCars::runWon() { return model().won(m_cars); }

}  // namespace games
