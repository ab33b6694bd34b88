#pragma once
// The fixture of the balloon game's tests: a virtual-clock runtime, the
// silent sound backend, the real data folder (the game's art, level file,
// texts and sounds), a record store of this test alone, and the real game
// launched as the shell launches it, then played through the stage's pointer
// as a child would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frames/sequence/SequenceSolver.h"
#include "games/sequence/PopTheBalloons.h"
#include "platform/Art.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "platform/TextField.h"
#include "services/RemoteConfigFirebase.h"
#include "shell/DoccumentClass.h"
#include "shell/Global.h"
#include "shell/loadFont.h"

namespace poptest {

namespace fs = std::filesystem;
inline const std::string kData = std::string(CG_TEST_SOURCE_DIR) + "/data";

// The game with its parts in view of the tests.
class Balloons : public games::PopTheBalloons {
 public:
  using PopTheBalloons::PopTheBalloons;
  [[nodiscard]] rt::MovieClip* cell(int r, int c) const { return cellAt(r, c); }
  [[nodiscard]] rt::MovieClip* character() const { return player(); }
  [[nodiscard]] rt::MovieClip* screenPart(const std::string& name) const {
    return _mainMc ? dynamic_cast<rt::MovieClip*>(_mainMc->getChildByName(name)) : nullptr;
  }
  [[nodiscard]] rt::MovieClip* slatePart(const std::string& name) const {
    auto* slate = screenPart("slate");
    return slate ? dynamic_cast<rt::MovieClip*>(slate->getChildByName(name)) : nullptr;
  }
  [[nodiscard]] rt::MovieClip* key(const std::string& name) const {
    auto* panel = slatePart("inputPanel");
    return panel ? dynamic_cast<rt::MovieClip*>(panel->getChildByName(name)) : nullptr;
  }
  [[nodiscard]] rt::MovieClip* page(int n) const {
    return n >= 1 && n <= static_cast<int>(SelectionArr.size()) ? SelectionArr[n - 1] : nullptr;
  }
  [[nodiscard]] rt::MovieClip* levelButton(int number) const {
    auto* p = page((number - 1) / 15 + 1);
    return p ? dynamic_cast<rt::MovieClip*>(p->getChildByName("lvl" + std::to_string((number - 1) % 15 + 1))) : nullptr;
  }
  [[nodiscard]] rt::MovieClip* current() const { return currbox; }
  [[nodiscard]] int page() const { return m_progress.curSelction; }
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
  Logs(const Logs&) = delete;
  Logs& operator=(const Logs&) = delete;
  [[nodiscard]] int count(const std::string& part) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;
};

// A game report as the shell reads it, with the time it came.
struct Report {
  std::string event, action;
  double at;
};

class PopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = fs::path(CG_TEST_BINARY_DIR) / "pop-tmp" /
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
    runtime.random().seed(7);
    shell::Global::setScreen(runtime.stage().stageWidth(), runtime.stage().stageHeight(), &runtime.stage());
    runtime.stage().addEventListener("FluryEvent", [this](rt::Event&) {
      if (game) reports.push_back({game->FlurryEvent, game->FluryAction, rt::now()});
    }, {"reports", false, {}});
    runtime.stage().addEventListener("dispatchResetGame", [this](rt::Event&) { ++resetEvents; }, {"reset", false, {}});
  }

  void TearDown() override {
    game.reset();
    if (art && art->parent()) art->parent()->removeChild(art.get());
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

  // Adverts allowed or not, as the remote switch leaves it in its record.
  static void allowAdverts(bool allowed) {
    rt::Record& r = rt::records(services::RemoteConfigFirebase::RECORD);
    r.set(services::RemoteConfigFirebase::KEY, allowed ? "true" : "false");
    r.flush();
  }
  // Opens every level, as a child who has won them all would have it.
  static void openAllLevels() {
    rt::Record& rec = rt::records("PopTheBalloons");
    rec.set("unlockedLevels", rt::Value::List{16, 16, 16});
    rec.set("curSelction", 0);
    rec.set("currentselLevel", 1);
    rec.set("Tutorials", rt::Value::List{});
    rec.flush();
  }

  // Launches the game as the shell does: constructed with the stage, the
  // packaged art loaded, its root placed, `setHome` with a home button; the
  // level file then arrives.
  void launch(const std::string& lang = "en") {
    std::string error;
    // The shell's own art (the home and back buttons), then the game's.
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow(shell::DoccumentClass::SHELL_ART, &error)) << error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("GameSwf/PopTheBalloons.art", &error)) << error;
    if (!fonts) fonts = std::make_unique<shell::loadFont>();
    game = std::make_shared<Balloons>(runtime.stage());
    art = rt::ArtLibrary::instance().create("PopTheBalloons");
    ASSERT_TRUE(art);
    runtime.stage().addChild(art);
    home = rt::ArtLibrary::instance().create("btnBack");
    ASSERT_TRUE(home);
    home->setName("homeBtn");
    runtime.stage().addChild(home);
    home->setHeight(0.12 * runtime.stage().stageHeight());
    home->setScaleX(home->scaleY());
    home->setPos(10, 10);
    game->setHome(art, home, "SEQ", loadTexts(lang), "Lilita One", "LilitaOneFont", fonts.get());
    settle(1);
  }

  void settle(double ms = 1) { runtime.advance(ms); }

  // Advances `step` ms at a time until `done` holds; returns the time it took
  // (or -1 after `limit` ms).
  double waitUntil(const std::function<bool()>& done, double limit = 30000, double step = 1) {
    const double start = rt::now();
    for (double t = 0; t <= limit; t += step) {
      if (done()) return rt::now() - start;
      runtime.advance(step);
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
  // Presses at the object's centre, moves in steps by (dx, dy) and releases there.
  void dragBy(const rt::DisplayObject* o, double dx, double dy) {
    ASSERT_TRUE(o);
    const rt::Point p = centre(o);
    runtime.stage().pointerMove(p.x, p.y);
    runtime.stage().pointerDown(p.x, p.y);
    for (int i = 1; i <= 5; ++i) runtime.stage().pointerMove(p.x + dx * i / 5, p.y + dy * i / 5);
    runtime.stage().pointerUp(p.x + dx, p.y + dy);
  }

  // The faces of the strip, "" for an empty slot.
  [[nodiscard]] std::vector<std::string> faces() const {
    std::vector<std::string> out;
    for (const rt::MovieClip* s : game->strip()) out.push_back(s->currentFrame() == 1 ? "" : s->currentLabel());
    return out;
  }
  [[nodiscard]] rt::MovieClip* keyOf(const std::string& face) const {
    for (const auto& [name, f] : game->values().keyFaces)
      if (f == face) return game->key(name);
    return nullptr;
  }
  void tapProgram(const frames::Program& program) {
    for (const std::string& w : program) tap(keyOf(w));
  }
  void pressPlay() { tap(game->key("PlayBtn")); }
  [[nodiscard]] bool overlayShown() const {
    auto* o = game->screenPart("covertut");
    return o && o->visible();
  }
  // Passes every tutorial card that shows, one press each.
  void passCards() {
    for (int i = 0; i < 5 && overlayShown(); ++i) tap(game->screenPart("covertut"));
  }
  bool waitForDialog(double limit = 30000, double step = 1) {
    return waitUntil([&] { return game->state() == frames::SequenceGame::LevelState::Dialog; }, limit, step) >= 0;
  }
  [[nodiscard]] rt::MovieClip* dialog() const { return game->screenPart("godialog"); }
  [[nodiscard]] rt::MovieClip* dialogButton(const std::string& name) const {
    return dialog() ? dynamic_cast<rt::MovieClip*>(dialog()->getChildByName(name)) : nullptr;
  }
  [[nodiscard]] std::string dialogText() const {
    auto* t = dialog() ? dynamic_cast<rt::TextField*>(dialog()->getChildByName("txt")) : nullptr;
    return t ? t->text() : "";
  }
  // Opens a level from the selection screen by tapping its button, with its
  // page scrolled to the top of the list first.
  void openLevel(int number) {
    auto* list = game->levelList();
    ASSERT_TRUE(list);
    auto* page = game->page((number - 1) / 15 + 1);
    ASSERT_TRUE(page);
    list->scrollTo(0, page->y() - page->height() / 2);
    tap(game->levelButton(number));
    ASSERT_TRUE(game->inLevel()) << "level " << number << " did not open";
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
  [[nodiscard]] static std::vector<int> unlocked() {
    std::vector<int> out;
    for (const rt::Value& v : rt::records("PopTheBalloons").getList("unlockedLevels"))
      out.push_back(static_cast<int>(v.asNumber(-1)));
    return out;
  }

  Logs logs;
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 1280, 720};
  std::unique_ptr<shell::loadFont> fonts;
  std::shared_ptr<Balloons> game;
  rt::ClipPtr art, home;
  std::vector<Report> reports;
  int resetEvents = 0;

 private:
  fs::path m_dir;
  std::string m_oldData;
};

}  // namespace poptest
