#pragma once
// The fixture of the sequence games' tests: a virtual-clock runtime with the
// silent sound backend, the real data folder (level files, art packages,
// sounds, texts), a record store of this test alone, and one game launched
// as the shell launches it: made by its class name, then set home with the
// root clip of its art package. The child's part is played through the
// stage's pointer.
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
#include "shell/GameContract.h"
#include "shell/Global.h"
#include "shell/loadFont.h"

namespace seqgames {

namespace fs = std::filesystem;
inline const std::string kData = std::string(CG_TEST_SOURCE_DIR) + "/data";

// Log lines, kept off stderr while a test runs.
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

// One game report as the shell reads it, with the time it came.
struct Report {
  std::string event, action;
  double at;
};

class SequenceGameTest : public ::testing::Test {
 protected:
  using State = frames::SequenceGame::LevelState;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = fs::path(CG_TEST_BINARY_DIR) / "games-tmp" /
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
    texts = loadTexts("en");
  }

  void TearDown() override {
    if (game) game->removeAllStuff();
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

  // Launches a game as the shell does: its class made by name with the
  // stage, its art package loaded, then set home with the package's root
  // clip and a home button; the level file arrives in a later callback.
  void launch(const std::string& name) {
    std::string error;
    // The shell's art (its home and back button) is loaded at start-up.
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("DoccumentClass.art", &error)) << error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("GameSwf/" + name + ".art", &error)) << error;
    if (!fonts) fonts = std::make_unique<shell::loadFont>();
    auto made = shell::GameRegistry::instance().create(name, runtime.stage());
    game = std::dynamic_pointer_cast<frames::SequenceGame>(made);
    ASSERT_TRUE(game) << name << " is not a registered sequence game";
    art = rt::ArtLibrary::instance().create(name);
    ASSERT_TRUE(art);
    runtime.stage().addChild(art);
    home = rt::ArtLibrary::instance().create("btnBack");
    ASSERT_TRUE(home);
    home->setName("homeBtn");
    runtime.stage().addChild(home);
    home->setHeight(0.12 * runtime.stage().stageHeight());
    home->setScaleX(home->scaleY());
    home->setPos(10, 10);
    game->setHome(art, home, "SEQ", texts, "Lilita One", "LilitaOneFont", fonts.get());
    settle(1);
    ASSERT_FALSE(game->levels().empty()) << "the level file of " << name << " did not arrive";
  }

  void settle(double ms = 1) { runtime.advance(ms); }

  // Advances `step` ms at a time until `done` holds; returns the time it
  // took (or -1 after `limit` ms).
  double waitUntil(const std::function<bool()>& done, double limit = 30000, double step = 1) {
    const double start = rt::now();
    for (double t = 0; t <= limit; t += step) {
      if (done()) return rt::now() - start;
      runtime.advance(step);
    }
    return -1;
  }

  // ---- Parts of the art, found by name as the game finds them.
  [[nodiscard]] rt::MovieClip* clipAt(const std::string& path) const {
    return game && game->mainClip() ? dynamic_cast<rt::MovieClip*>(game->mainClip()->findPath(path)) : nullptr;
  }
  [[nodiscard]] rt::MovieClip* part(const std::string& name) const { return clipAt(name); }
  [[nodiscard]] rt::MovieClip* cell(int r, int c) const {
    return clipAt("grid/g_" + std::to_string(r) + "_" + std::to_string(c));
  }
  [[nodiscard]] rt::MovieClip* character() const { return clipAt("grid/player"); }
  [[nodiscard]] rt::MovieClip* key(const std::string& name) const { return clipAt("slate/inputPanel/" + name); }
  [[nodiscard]] rt::MovieClip* keyOf(const std::string& face) const {
    for (const auto& [name, f] : game->values().keyFaces)
      if (f == face) return key(name);
    return nullptr;
  }
  [[nodiscard]] rt::MovieClip* page(int n) const {
    return clipAt("levelListContainer/levelList/selectionScreen" + std::to_string(n));
  }
  [[nodiscard]] rt::MovieClip* levelButton(int number) const {
    auto* p = page((number - 1) / 15 + 1);
    return p ? dynamic_cast<rt::MovieClip*>(p->getChildByName("lvl" + std::to_string((number - 1) % 15 + 1))) : nullptr;
  }
  [[nodiscard]] rt::MovieClip* dialog() const { return part("godialog"); }
  [[nodiscard]] rt::MovieClip* dialogButton(const std::string& name) const {
    return dialog() ? dynamic_cast<rt::MovieClip*>(dialog()->getChildByName(name)) : nullptr;
  }
  [[nodiscard]] std::string dialogText() const {
    auto* tf = dialog() ? dynamic_cast<rt::TextField*>(dialog()->getChildByName("txt")) : nullptr;
    return tf ? tf->text() : "";
  }

  // ---- The child's part.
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
  // Taps each command's key in turn, so the program fills the strip from its start.
  void tapProgram(const frames::Program& program) {
    for (const std::string& w : program) tap(keyOf(w));
  }
  void pressPlay() { tap(key("PlayBtn")); }
  // Taps through the tutorial cards while the overlay shows.
  void skipCards() {
    for (int i = 0; i < 10; ++i) {
      auto* overlay = part("covertut");
      if (!overlay || !overlay->visible()) return;
      tap(overlay);
    }
  }
  // Opens a level from the selection screen by tapping its button (the list
  // scrolled first so that the button's page is at its top).
  void openLevel(int number) {
    auto* list = game->levelList();
    ASSERT_TRUE(list);
    auto* p = page((number - 1) / 15 + 1);
    ASSERT_TRUE(p);
    list->scrollTo(0, p->y() - p->height() / 2);
    tap(levelButton(number));
    ASSERT_TRUE(game->inLevel()) << "level " << number << " did not open";
  }
  bool waitForDialog(double limit = 30000, double step = 1) {
    return waitUntil([&] { return game->state() == State::Dialog; }, limit, step) >= 0;
  }
  // The faces of the strip, "" for an empty slot.
  [[nodiscard]] std::vector<std::string> faces() const {
    std::vector<std::string> out;
    for (const rt::MovieClip* s : game->strip()) out.push_back(s->currentFrame() == 1 ? "" : s->currentLabel());
    return out;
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

  Logs logs;
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 1280, 720};
  std::shared_ptr<const shell::GameTexts> texts;
  std::unique_ptr<shell::loadFont> fonts;
  std::shared_ptr<frames::SequenceGame> game;
  rt::ClipPtr art, home;
  std::vector<Report> reports;

 private:
  fs::path m_dir;
  std::string m_oldData;
};

}  // namespace seqgames
