#pragma once
// The fixture of the program-list frame tests: a small game on the frame
// (the template art, 30 levels: "FNC" levels 1-15 with every key and the
// function strip, "DEB" levels 16-30 with given programs and no palette),
// set home as the shell does it and played through the stage's pointer.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frames/programlist/ProgramListGame.h"
#include "platform/Art.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "support/SequenceGameHarness.h"

namespace pltest {

inline const std::string kFixtures = std::string(CG_TEST_SOURCE_DIR) + "/tests/programlist/data";

inline frames::ProgramListValues fixtureValues() {
  frames::ProgramListValues v = frames::programListFrameValues();
  v.recordName = "FixturePL";
  v.levelFile = rt::FileRef::absolute(kFixtures + "/Xml/FixtureProgramList.xml");
  v.gameName = "Fixture Truck";
  v.bands = {{"FNC", 0, 15}, {"DEB", 15, 15}};
  v.palette = {{1, 15, true, true, true}, {16, 30, false, false, false}};
  v.functionStripCodes = {"FNC", "DEB"};
  v.functionStripLevels.clear();
  return v;
}

// The fixture game, with what the tests look at.
class PlGame : public frames::ProgramListGame {
 public:
  PlGame(rt::Stage& stage, frames::ProgramListValues v) : ProgramListGame(stage, std::move(v)) {}
  rt::MovieClip* screenPart(const std::string& name) const {
    return _mainMc ? dynamic_cast<rt::MovieClip*>(_mainMc->getChildByName(name)) : nullptr;
  }
  rt::MovieClip* slateChild(const std::string& name) const { return slatePart(name); }
  rt::MovieClip* key(const std::string& name) const {
    auto* panel = screenPart("inputPanel");
    return panel ? dynamic_cast<rt::MovieClip*>(panel->getChildByName(name)) : nullptr;
  }
  rt::MovieClip* levelButton(int n) const {
    const int page = (n - 1) / 15;
    return page < static_cast<int>(SelectionArr.size()) ? cgtest::levelButtonOn(SelectionArr[page], n) : nullptr;
  }
  rt::MovieClip* cell(frames::Cell c) const { return cellAt(c); }
  rt::MovieClip* character() const { return player(); }
  // When each game operation started (ms on the loop's clock), and the judgement.
  std::vector<std::pair<int, double>> blockTimes;
  double judgedAt = -1;

 protected:
  void runBlock(const frames::RunStep& step) override {
    blockTimes.emplace_back(step.code, rt::now());
    ProgramListGame::runBlock(step);
  }
  void judge(bool lost) override {
    judgedAt = rt::now();
    ProgramListGame::judge(lost);
  }
};

class PlTest : public cgtest::SequenceGameHarness<PlGame> {
 protected:
  PlTest() : SequenceGameHarness("programlist-tmp") {}
  void SetUp() override {
    SequenceGameHarness::SetUp();
    countResets();
    std::ifstream in(kFixtures + "/FixtureProgramList.art");
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadFromString(ss.str(), "GameSwf/FixtureProgramList.art", &error)) << error;
    useFonts();
  }

  // Makes the game and sets it home under `code` as the shell does; with
  // `settleFile` one ms passes so that the level file arrives.
  void launch(const std::string& code, frames::ProgramListValues v = fixtureValues(), bool settleFile = true) {
    game = std::make_shared<PlGame>(runtime.stage(), std::move(v));
    art = rt::ArtLibrary::instance().create("FixtureProgramList");
    ASSERT_TRUE(art);
    runtime.stage().addChild(art);
    home = rt::ArtLibrary::instance().create("btnBack");
    home->setName("homeBtn");
    runtime.stage().addChild(home);
    home->setHeight(0.12 * runtime.stage().stageHeight());
    home->setScaleX(home->scaleY());
    home->setPos(homeX, 10);
    game->setHome(art, home, code, texts, "Lilita One", "LilitaOneFont", fonts.get());
    if (settleFile) settle(1);
  }
  void openLevel(int n) {
    auto* button = game->levelButton(n);
    ASSERT_TRUE(button) << "no button for level " << n;
    auto* page = game->selectionPages()[static_cast<size_t>((n - 1) / 15)];
    openLevelOn(n, page, button);
  }

  // ---- The strips as labels, "" for a slot without a block.
  std::string program() const { return labelsOf(game->programStrip()); }
  std::string function() const { return labelsOf(game->functionStrip()); }
  static std::string labelsOf(const frames::BlockStrip& s) {
    std::string out;
    for (const frames::Block& b : s.blocks()) out += (out.empty() ? "" : " ") + frames::blockLabel(b.code);
    return out;
  }
  // The slots show what the model holds: shown faces in order.
  std::string shownFaces(const std::vector<rt::MovieClip*>& slots) const {
    std::string out;
    for (const rt::MovieClip* s : slots)
      if (s->visible())
        if (auto* ab = dynamic_cast<rt::MovieClip*>(s->getChildByName("ab")))
          out += (out.empty() ? "" : " ") + ab->currentLabel();
    return out;
  }
  rt::MovieClip* slot(int k) const { return game->programSlots()[static_cast<size_t>(k)]; }
  rt::MovieClip* fnSlot(int k) const { return game->functionSlots()[static_cast<size_t>(k)]; }
  rt::MovieClip* counter(int k) const { return dynamic_cast<rt::MovieClip*>(slot(k)->getChildByName("xy")); }

  // Drags a key so that its centre lands at the stage point.
  void dragKeyTo(const std::string& key, rt::Point to) { dragTo(game->key(key), to); }
  // A stage point between program slots k - 1 and k (k = 0: above the first).
  rt::Point beforeSlot(int k) const {
    const rt::Rect b = slot(k)->getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height * 0.15};
  }
  rt::Point stageOf(const rt::DisplayObject* o, rt::Point local) const {
    return o->localToGlobal(local);
  }
  void tapPlay() { tap(game->screenPart("btnStart")); }
  rt::MovieClip* dialog() const { return game->screenPart("godialog"); }
  rt::MovieClip* dialogButton(const std::string& name) const {
    return dialog() ? dynamic_cast<rt::MovieClip*>(dialog()->getChildByName(name)) : nullptr;
  }
  bool waitForState(frames::ProgramListGame::LevelState s, double limit = 30000) {
    return waitUntil([&] { return game->state() == s; }, limit) >= 0;
  }
  // Taps the keys in turn, runs the program and waits for the result dialog.
  bool playToDialog(const std::vector<std::string>& keys) {
    for (const auto& k : keys) tap(game->key(k));
    tapPlay();
    return waitForState(frames::ProgramListGame::LevelState::Dialog);
  }
  // A press and a release on the object (the press may take it away).
  void pressOn(const rt::DisplayObject* o) {
    ASSERT_TRUE(o);
    const rt::Point p = centre(o);
    runtime.stage().pointerMove(p.x, p.y);
    runtime.stage().pointerDown(p.x, p.y);
    runtime.stage().pointerUp(p.x, p.y);
  }
  static std::string recordJson(const std::string& name) { return rt::toJson(rt::records(name)); }
};

}  // namespace pltest
