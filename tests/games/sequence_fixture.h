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
#include "support/LogCapture.h"
#include "support/SequenceGameHarness.h"

namespace seqgames {

namespace fs = std::filesystem;
inline const std::string kData = std::string(CG_TEST_SOURCE_DIR) + "/data";

// Log lines, kept off stderr while a test runs.
using Logs = cgtest::LogCapture;
using cgtest::Report;

class SequenceGameTest : public cgtest::SequenceGameHarness<frames::SequenceGame> {
 protected:
  using State = frames::SequenceGame::LevelState;

  SequenceGameTest() : SequenceGameHarness("games-tmp") {}

  void TearDown() override {
    if (game) game->removeAllStuff();
    SequenceGameHarness::TearDown();
  }

  // Launches a game as the shell does: its class made by name with the
  // stage, its art package loaded, then set home with the package's root
  // clip and a home button; the level file arrives in a later callback.
  void launch(const std::string& name) {
    std::string error;
    // The shell's art (its home and back button) is loaded at start-up.
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("DoccumentClass.art", &error)) << error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("GameSwf/" + name + ".art", &error)) << error;
    useFonts();
    auto made = shell::GameRegistry::instance().create(name, runtime.stage());
    game = std::dynamic_pointer_cast<frames::SequenceGame>(made);
    ASSERT_TRUE(game) << name << " is not a registered sequence game";
    placeGame(name, texts);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(game->levels().empty()) << "the level file of " << name << " did not arrive";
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
    return cgtest::levelButtonOn(page(cgtest::pageOfLevel(number)), number);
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
  void openLevel(int number) { openLevelOn(number, page(cgtest::pageOfLevel(number)), levelButton(number)); }
};

}  // namespace seqgames
