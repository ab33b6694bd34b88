#pragma once
// The common ground of the tests that play a sequence game: a virtual-clock
// runtime, the silent sound backend, the real data folder, a record store
// of this test alone in its own temp folder, the game texts, the game set
// home with its art and a home button as the shell does it, the game's
// "FluryEvent" reports, and the pointer helpers that play it as a child
// would: the parts of the art found by name, the keys, the strip, the
// result dialog. Each fixture derives from it with its game class and adds
// only how its game is made and what only it needs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frames/sequence/SequenceGame.h"
#include "platform/Art.h"
#include "platform/Device.h"
#include "platform/Paths.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "shell/Global.h"
#include "platform/TextField.h"
#include "shell/loadFont.h"
#include "support/LogCapture.h"

namespace cgtest {

inline const std::string kSequenceData = std::string(CG_TEST_SOURCE_DIR) + "/data";

// One game report as the shell reads it, with the time it came.
struct Report {
  std::string event, action;
  double at;
};

// The level button `number` on its selection page.
[[nodiscard]] inline int pageOfLevel(int number) { return (number - 1) / frames::kLevelsPerPage + 1; }
[[nodiscard]] inline rt::MovieClip* levelButtonOn(const rt::MovieClip* page, int number) {
  return page ? dynamic_cast<rt::MovieClip*>(
                    page->getChildByName("lvl" + std::to_string((number - 1) % frames::kLevelsPerPage + 1)))
              : nullptr;
}

// The game texts of `lang` from the data folder's localisation table.
[[nodiscard]] inline std::shared_ptr<const shell::GameTexts> loadGameTexts(const std::string& lang) {
  std::ifstream in(kSequenceData + "/Localization_Tutorials.txt");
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

template <class Game>
class SequenceGameHarness : public ::testing::Test {
 protected:
  // `tmpFolder` names the folder under the test binary dir that holds the
  // temp folders of this fixture's tests.
  explicit SequenceGameHarness(std::string tmpFolder) : m_tmpFolder(std::move(tmpFolder)) {}

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = std::filesystem::path(CG_TEST_BINARY_DIR) / m_tmpFolder /
            (std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(::getpid()));
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    m_oldData = rt::dataRoot();
    rt::setDataRoot(kSequenceData);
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
  // Counts the stage's "dispatchResetGame" events in resetEvents.
  void countResets() {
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
    std::filesystem::remove_all(m_dir);
  }

  // The game texts of `lang` from the data folder's localisation table.
  static std::shared_ptr<const shell::GameTexts> loadTexts(const std::string& lang) { return loadGameTexts(lang); }

  // The fonts the shell hands to a game; made once, before the game is.
  void useFonts() {
    if (!fonts) fonts = std::make_unique<shell::loadFont>();
  }

  // Sets the made `game` home as the shell does: the root clip of the art
  // `artName` placed on the stage, a home button at (homeX, 10), then
  // `setHome`; one ms then passes so that the level file arrives.
  void placeGame(const std::string& artName, std::shared_ptr<const shell::GameTexts> gameTexts) {
    ASSERT_TRUE(game);
    art = rt::ArtLibrary::instance().create(artName);
    ASSERT_TRUE(art);
    runtime.stage().addChild(art);
    if (home && home->parent()) home->parent()->removeChild(home.get());
    home = rt::ArtLibrary::instance().create("btnBack");
    ASSERT_TRUE(home);
    home->setName("homeBtn");
    runtime.stage().addChild(home);
    home->setHeight(0.12 * runtime.stage().stageHeight());
    home->setScaleX(home->scaleY());
    home->setPos(homeX, 10);
    game->setHome(art, home, "SEQ", std::move(gameTexts), "Lilita One", "LilitaOneFont", fonts.get());
    settle(1);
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
  // Waits for the result dialog; true when it shows.
  bool waitForDialog(double limit = 30000, double step = 1) {
    return waitUntil([&] { return game->state() == frames::SequenceGame::LevelState::Dialog; }, limit, step) >= 0;
  }

  // ---- The child's part, through the stage's pointer.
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
  // Opens level `number` from the selection screen by tapping its `button`,
  // with its `page` scrolled to the top of the list first.
  void openLevelOn(int number, const rt::MovieClip* page, const rt::MovieClip* button) {
    auto* list = game->levelList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(page);
    list->scrollTo(0, page->y() - page->height() / 2);
    tap(button);
    ASSERT_TRUE(game->inLevel()) << "level " << number << " did not open";
  }

  // ---- Parts of the art, found by name as the game finds them (without its log lines).
  [[nodiscard]] rt::MovieClip* clipAt(const std::string& path) const {
    return game && game->mainClip() ? dynamic_cast<rt::MovieClip*>(game->mainClip()->findPath(path)) : nullptr;
  }
  [[nodiscard]] rt::MovieClip* part(const std::string& name) const { return clipAt(name); }
  [[nodiscard]] rt::MovieClip* slatePart(const std::string& name) const { return clipAt("slate/" + name); }
  [[nodiscard]] rt::MovieClip* cell(int r, int c) const { return game ? game->cellAt(r, c) : nullptr; }
  [[nodiscard]] rt::MovieClip* character() const { return game ? game->player() : nullptr; }
  // The cell the model has the character on.
  [[nodiscard]] rt::MovieClip* current() const { return cell(game->board().at.row, game->board().at.col); }
  [[nodiscard]] rt::MovieClip* key(const std::string& name) const {
    const bool onRoot = game && !game->values().layout.paletteAt.empty();
    return onRoot ? clipAt("inputPanel/" + name) : slatePart("inputPanel/" + name);
  }
  // The key that writes a face.
  [[nodiscard]] rt::MovieClip* keyOf(const std::string& face) const {
    for (const auto& [name, f] : game->values().keyFaces)
      if (f == face) return key(name);
    return nullptr;
  }
  [[nodiscard]] rt::MovieClip* page(int n) const {
    const auto& pages = game->levelPages();
    return n >= 1 && n <= static_cast<int>(pages.size()) ? pages[n - 1] : nullptr;
  }
  [[nodiscard]] rt::MovieClip* levelButton(int number) const { return levelButtonOn(page(pageOfLevel(number)), number); }
  [[nodiscard]] rt::MovieClip* dialog() const { return part("godialog"); }
  [[nodiscard]] rt::MovieClip* dialogButton(const std::string& name) const {
    return dialog() ? dynamic_cast<rt::MovieClip*>(dialog()->getChildByName(name)) : nullptr;
  }
  [[nodiscard]] std::string dialogText() const {
    auto* tf = dialog() ? dynamic_cast<rt::TextField*>(dialog()->getChildByName("txt")) : nullptr;
    return tf ? tf->text() : "";
  }

  // ---- The child's part.
  // Taps each command's key in turn, so the program fills the strip from its start.
  void tapProgram(const std::vector<std::string>& program) {
    for (const std::string& w : program) tap(keyOf(w));
  }
  // The play button acts on its press.
  void pressPlay() { tap(key("PlayBtn")); }
  [[nodiscard]] bool overlayShown() const {
    auto* o = part("covertut");
    return o && o->visible();
  }
  // Taps through the tutorial cards while the overlay shows.
  void skipCards() {
    for (int i = 0; i < 10 && overlayShown(); ++i) tap(part("covertut"));
  }
  // Opens a level from the selection screen by tapping its button (the list
  // scrolled first so that the button's page is at its top).
  void openLevel(int number) { openLevelOn(number, page(pageOfLevel(number)), levelButton(number)); }

  // The faces of the strip, "" for an empty slot.
  [[nodiscard]] std::vector<std::string> faces() const {
    std::vector<std::string> out;
    for (const rt::MovieClip* s : game->strip()) out.push_back(s->currentFrame() == 1 ? "" : s->currentLabel());
    return out;
  }
  // The reports so far, each as event + action.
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

  LogCapture logs;
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 1280, 720};
  std::shared_ptr<const shell::GameTexts> texts;
  std::unique_ptr<shell::loadFont> fonts;
  std::shared_ptr<Game> game;
  rt::ClipPtr art, home;
  std::vector<Report> reports;
  int resetEvents = 0;  // after countResets()
  double homeX = 10;  // where placeGame() puts the home button

 private:
  std::string m_tmpFolder;
  std::filesystem::path m_dir;
  std::string m_oldData;
};

}  // namespace cgtest
