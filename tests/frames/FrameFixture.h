#pragma once
// The fixture of the frame tests: a virtual-clock runtime, the silent sound
// backend, the real data folder (so the real template art and sounds are
// used), a record store of this test alone, and two small games on the
// frame driven through the stage's pointer as a child would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frames/sequence/SequenceGame.h"
#include "frames/sequence/SequenceSolver.h"
#include "platform/Art.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "platform/TextField.h"
#include "shell/Global.h"
#include "shell/loadFont.h"

namespace frametest {

namespace fs = std::filesystem;
inline const std::string kData = std::string(CG_TEST_SOURCE_DIR) + "/data";
inline const std::string kFixtures = std::string(CG_TEST_SOURCE_DIR) + "/tests/data/frames";

// The absolute-model fixture: 20 levels on 4 x 7 with the hint.
inline frames::SequenceValues walkerValues() {
  frames::SequenceValues v = frames::absoluteFrameValues();
  v.recordName = "FixtureWalker";
  v.levelFile = rt::FileRef::absolute(kFixtures + "/Xml/FixtureWalker.xml");
  v.gameName = "Fixture Walker";
  v.music = "BgSounds/balloonbgloop.mp3";
  v.numberOfLevels = 20;
  v.rows = 4;
  v.cols = 7;
  v.sounds.action = "CommonSounds/WaterVesselFilling1_edited.mp3";
  v.sounds.hit = "CommonSounds/Sfx4.mp3";
  return v;
}

// The turning-model fixture: 6 levels on 4 x 7 with three cards on level 1.
inline frames::SequenceValues turnerValues() {
  frames::SequenceValues v = frames::turningFrameValues();
  v.recordName = "FixtureTurner";
  v.levelFile = rt::FileRef::absolute(kFixtures + "/Xml/FixtureTurner.xml");
  v.gameName = "Fixture Turner";
  v.music = "BgSounds/balloonbgloop.mp3";
  v.numberOfLevels = 6;
  v.rows = 4;
  v.cols = 7;
  v.tuts.assign(6, {});
  v.tuts[0] = {{"Use Up key to move character one step ahead", 2},
               {"Use Left/Right turn Arrow key to turn one step Left or Right.", 3},
               {"Collect all the Carrots and Win the Game", 4}};
  return v;
}

// A game on the frame that lets the tests see its parts.
class FixtureGame : public frames::SequenceGame {
 public:
  FixtureGame(rt::Stage& stage, frames::SequenceValues v) : SequenceGame(stage, std::move(v)) {}
  rt::MovieClip* cell(int r, int c) const { return cellAt(r, c); }
  rt::MovieClip* character() const { return player(); }
  rt::MovieClip* playScreenPart(const std::string& name) const {
    return _mainMc ? dynamic_cast<rt::MovieClip*>(_mainMc->getChildByName(name)) : nullptr;
  }
  rt::MovieClip* slatePart(const std::string& name) const {
    auto* slate = playScreenPart("slate");
    return slate ? dynamic_cast<rt::MovieClip*>(slate->getChildByName(name)) : nullptr;
  }
  rt::MovieClip* key(const std::string& name) const {
    auto* panel = slatePart("inputPanel");
    return panel ? dynamic_cast<rt::MovieClip*>(panel->getChildByName(name)) : nullptr;
  }
  rt::MovieClip* page(int n) const {
    return n >= 1 && n <= static_cast<int>(SelectionArr.size()) ? SelectionArr[n - 1] : nullptr;
  }
  rt::MovieClip* levelButton(int number) const {
    auto* p = page((number - 1) / 15 + 1);
    return p ? dynamic_cast<rt::MovieClip*>(p->getChildByName("lvl" + std::to_string((number - 1) % 15 + 1))) : nullptr;
  }
  int pageOfList() const { return m_progress.curSelction; }
  void setHintCount(int n) { hint_count = n; }
};

class Logs {
 public:
  Logs() {
    rt::setLogToStderr(false);
    rt::setLogHook([](std::string_view l, void* self) { static_cast<Logs*>(self)->lines.emplace_back(l); }, this);
  }
  ~Logs() {
    rt::setLogHook(nullptr, nullptr);
    rt::setLogToStderr(true);
  }
  [[nodiscard]] int count(const std::string& part) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;
};

// One game report as the shell reads it, with the time it came.
struct Report {
  std::string event, action;
  double at;
};

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = fs::path(CG_TEST_BINARY_DIR) / "frames-tmp" /
            (std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    m_oldData = rt::dataRoot();
    rt::setDataRoot(kData);
    rt::RecordStore::resetInstance((m_dir / "records.db").string());
    rt::SoundMixer::get().useBackend(rt::SoundMixer::Backend::Silent);
    rt::SoundMixer::get().setVolume(1);
    rt::Device::get().reset();
    rt::ArtLibrary::instance().clear();
    shell::Global::setScreen(runtime.stage().stageWidth(), runtime.stage().stageHeight(), &runtime.stage());
    runtime.stage().addEventListener("FluryEvent", [this](rt::Event&) {
      if (game) reports.push_back({game->FlurryEvent, game->FluryAction, rt::now()});
    }, {"reports", false, {}});
    runtime.stage().addEventListener("dispatchResetGame", [this](rt::Event&) { ++resetEvents; }, {"reset", false, {}});
    texts = loadTexts("en");
  }

  void TearDown() override {
    game.reset();
    if (art) art->parent()->removeChild(art.get());
    if (home && home->parent()) home->parent()->removeChild(home.get());
    art.reset();
    home.reset();
    fonts.reset();
    rt::ArtLibrary::instance().clear();
    rt::Device::get().reset();
    rt::RecordStore::resetInstance();
    shell::Global::setScreen(0, 0, nullptr);
    rt::setDataRoot(m_oldData);
    fs::remove_all(m_dir);
  }

  static std::shared_ptr<const shell::GameTexts> loadTexts(const std::string& lang) {
    std::ifstream in(kData + "/Localization_Tutorials.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    auto table = std::make_shared<shell::GameTexts>();
    const auto j = nlohmann::json::parse(text);
    for (auto& [k, v] : j.at(lang).items())
      if (v.is_string()) (*table)[k] = v.get<std::string>();
    return table;
  }

  // Loads a fixture art package (which includes the real template) and
  // launches its game as the shell would: constructed, then set home with
  // the art's root clip and a home button, then the level file arrives.
  void launch(const std::string& name, frames::SequenceValues values) {
    std::ifstream in(kFixtures + "/" + name + ".art");
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadFromString(ss.str(), "GameSwf/" + name + ".art", &error)) << error;
    if (!fonts) fonts = std::make_unique<shell::loadFont>();
    game = std::make_shared<FixtureGame>(runtime.stage(), std::move(values));
    art = rt::ArtLibrary::instance().create(name);
    ASSERT_TRUE(art);
    runtime.stage().addChild(art);
    if (home && home->parent()) home->parent()->removeChild(home.get());
    home = rt::ArtLibrary::instance().create("btnBack");
    home->setName("homeBtn");
    runtime.stage().addChild(home);
    home->setHeight(0.12 * 720);
    home->setScaleX(home->scaleY());
    home->setPos(homeX, 10);
    game->setHome(art, home, "SEQ", texts, "Lilita One", "LilitaOneFont", fonts.get());
    settle(1);
  }
  void launchWalker() { launch("FixtureWalker", walkerValues()); }
  void launchTurner() { launch("FixtureTurner", turnerValues()); }

  void settle(double ms = 1) { runtime.advance(ms); }

  // Advances 1 ms at a time until `done` holds; returns the time it took
  // (or -1 after `limit` ms).
  double waitUntil(const std::function<bool()>& done, double limit = 20000) {
    const double start = rt::now();
    for (double t = 0; t <= limit; t += 1) {
      if (done()) return rt::now() - start;
      runtime.advance(1);
    }
    return -1;
  }

  static rt::Point centre(const rt::DisplayObject* o) {
    const rt::Rect b = o->getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void tapAt(rt::Point p) {
    runtime.stage().pointerMove(p.x, p.y);
    runtime.stage().pointerDown(p.x, p.y);
    runtime.stage().pointerUp(p.x, p.y);
  }
  void tap(const rt::DisplayObject* o) {
    ASSERT_TRUE(o);
    tapAt(centre(o));
  }
  void press(const rt::DisplayObject* o) {
    ASSERT_TRUE(o);
    const rt::Point p = centre(o);
    runtime.stage().pointerMove(p.x, p.y);
    runtime.stage().pointerDown(p.x, p.y);
  }
  // Presses at the object's centre, moves in steps by (dx, dy) and releases there.
  void dragBy(const rt::DisplayObject* o, double dx, double dy) {
    ASSERT_TRUE(o);
    const rt::Point p = centre(o);
    runtime.stage().pointerMove(p.x, p.y);
    runtime.stage().pointerDown(p.x, p.y);
    for (int i = 1; i <= 5; ++i) runtime.stage().pointerMove(p.x + dx * i / 5, p.y + dy * i / 5);
    runtime.stage().pointerUp(p.x + dx, p.y + dy);
  }
  void dragTo(const rt::DisplayObject* o, rt::Point to) {
    const rt::Point p = centre(o);
    dragBy(o, to.x - p.x, to.y - p.y);
  }

  // The faces of the strip, "" for an empty slot.
  [[nodiscard]] std::vector<std::string> faces() const {
    std::vector<std::string> out;
    for (const rt::MovieClip* s : game->strip()) out.push_back(s->currentFrame() == 1 ? "" : s->currentLabel());
    return out;
  }
  // The key that writes a face.
  [[nodiscard]] rt::MovieClip* keyOf(const std::string& face) const {
    for (const auto& [name, f] : game->values().keyFaces)
      if (f == face) return game->key(name);
    return nullptr;
  }
  // Taps each command's key in turn, so the program fills the strip from its start.
  void tapProgram(const frames::Program& program) {
    for (const std::string& w : program) tap(keyOf(w));
  }
  // The play button acts on its press.
  void pressPlay() { tap(game->key("PlayBtn")); }
  // Waits for the result dialog; true when it shows.
  bool waitForDialog(double limit = 30000) {
    return waitUntil([&] { return game->state() == frames::SequenceGame::LevelState::Dialog; }, limit) >= 0;
  }
  rt::MovieClip* dialog() const { return game->playScreenPart("godialog"); }
  rt::MovieClip* dialogButton(const std::string& name) const {
    return dialog() ? dynamic_cast<rt::MovieClip*>(dialog()->getChildByName(name)) : nullptr;
  }
  // Opens a level from the selection screen by tapping its button (the list
  // is scrolled so that the button's page is at its top first).
  void openLevel(int number) {
    auto* list = game->levelList();
    ASSERT_TRUE(list);
    auto* page = game->page((number - 1) / 15 + 1);
    ASSERT_TRUE(page);
    list->scrollTo(0, page->y() - page->height() / 2);
    tap(game->levelButton(number));
    ASSERT_TRUE(game->inLevel()) << "level " << number << " did not open";
  }
  // Plays a level through: taps the program in, runs it, waits for the result.
  void playLevel(const frames::Program& program) {
    tapProgram(program);
    pressPlay();
    ASSERT_TRUE(waitForDialog());
  }
  [[nodiscard]] std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& r : reports) out.push_back(r.event + r.action);
    return out;
  }
  [[nodiscard]] int count(const std::string& eventAction) const {
    int n = 0;
    for (const auto& e : events()) n += e == eventAction;
    return n;
  }
  static std::string recordJson(const std::string& name) { return rt::toJson(rt::records(name)); }

  Logs logs;
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 1280, 720};
  std::shared_ptr<const shell::GameTexts> texts;
  std::unique_ptr<shell::loadFont> fonts;
  std::shared_ptr<FixtureGame> game;
  rt::ClipPtr art, home;
  std::vector<Report> reports;
  int resetEvents = 0;
  double homeX = 10;  // where launch() puts the home button

 private:
  fs::path m_dir;
  std::string m_oldData;
};

}  // namespace frametest
