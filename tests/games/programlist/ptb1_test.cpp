// The program-list balloon game: every shipped level won through the game
// by a program that fits the strips (and lost without the band's key), the
// bands' file levels and keys, the pin's burst, the band's end with its
// shared record, and silent deletes from the function strip.
#include "platform/TextField.h"
#include "pl_fixture.h"

namespace pltest {
namespace {

class Ptb1Test : public ProgramListTest<games::PopTheBalloons1> {
 protected:
  Ptb1Test() : ProgramListTest("PopTheBalloons1", "ptb1-tmp") {}
};

frames::ProgramLevel smallLevel(frames::Cell start, std::vector<frames::Cell> stars) {
  frames::ProgramLevel lv;
  lv.playerpos = start;
  lv.stars = std::move(stars);
  return lv;
}

// Every band of levels is a test of its own, so the bands' searches and runs
// spread over the cores.
class Ptb1BandTest : public Ptb1Test, public ::testing::WithParamInterface<std::string> {};

TEST_P(Ptb1BandTest, EveryLevelIsWonThroughTheGameAndNeedsWhatItsBandTeaches) {
  const std::string code = GetParam();
  SCOPED_TRACE(code);
  winEveryLevelOfBand(code);
}
INSTANTIATE_TEST_SUITE_P(EveryBand, Ptb1BandTest, ::testing::Values("FNC", "LOOP", "ADV"),
                         [](const ::testing::TestParamInfo<std::string>& band) { return band.param; });

TEST_F(Ptb1Test, BandsPlayTheirFileLevelsWithTheirKeysAndTheSharedRecord) {
  struct Row {
    std::string code;
    int n, fileIndex;
    bool fnKey, loopKey;
  };
  for (const Row& r : {Row{"FNC", 1, 45, true, false}, Row{"FNC", 15, 59, true, false},
                       Row{"LOOP", 1, 60, false, true}, Row{"ADV", 15, 89, true, true}}) {
    SCOPED_TRACE(r.code + " " + std::to_string(r.n));
    openAll(r.code);
    launch(r.code);
    EXPECT_EQ(game->progress().recordName(), "GarbageTruck1" + r.code);
    open(r.n);
    EXPECT_EQ(game->playing(), &game->levels()[static_cast<size_t>(r.fileIndex)]);
    EXPECT_EQ(game->key("btnFn")->visible(), r.fnKey);
    EXPECT_EQ(game->key("loop1")->visible(), r.loopKey);
    EXPECT_TRUE(game->fnArea()->visible()) << "the function strip shows in every band";
    auto* caption = dynamic_cast<rt::TextField*>(game->screenPart("grid")->getChildByName("levelTxt"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Level " + std::to_string(r.n));
    EXPECT_EQ(count("Level Started" + std::to_string(r.n)), 1);
    reports.clear();
  }
}

TEST_F(Ptb1Test, ThePinBurstsTheBalloonOnItsTwentySixthFrameAndASecondPinDoesNothing) {
  launch("FNC");
  game->useLevel(45, smallLevel({1, 2}, {{1, 3}}));
  open(1);
  auto* balloonCell = game->cell({1, 3});
  EXPECT_EQ(balloonCell->currentFrame(), 2);
  auto* look = dynamic_cast<rt::MovieClip*>(balloonCell->getChildByName("balloon"));
  ASSERT_TRUE(look);
  EXPECT_GE(look->currentFrame(), 1);
  EXPECT_LE(look->currentFrame(), 7);
  game->place(program("right_w_w"));
  tap(game->screenPart("btnStart"));
  rt::MovieClip* pin = nullptr;
  ASSERT_GE(waitUntil([&] {
    pin = dynamic_cast<rt::MovieClip*>(game->character()->getChildByName("pinblast"));
    return pin != nullptr;
  }, 5000), 0);
  EXPECT_TRUE(playing(games::PopTheBalloons1::kPopVoice));
  ASSERT_GE(waitUntil([&] { return pin->currentFrame() == 25; }, 5000), 0);
  EXPECT_EQ(balloonCell->currentFrame(), 2) << "not burst before frame 26";
  EXPECT_FALSE(playing(games::PopTheBalloons1::kBurst));
  ASSERT_GE(waitUntil([&] { return pin->currentFrame() == 26; }, 500), 0);
  EXPECT_EQ(balloonCell->currentFrame(), 4);
  EXPECT_TRUE(playing(games::PopTheBalloons1::kBurst));
  ASSERT_TRUE(waitUntil([&] { return game->state() == State::Dialog; }, 20000) >= 0);
  EXPECT_EQ(game->board().taken, 1) << "the second pin found a popped balloon";
  EXPECT_EQ(dialogText(), "Level Cleared");
}

TEST_F(Ptb1Test, WinningTheBandsLastLevelStoresSixteenAndOnlyReplayGoesOn) {
  openAll("ADV");
  launch("ADV");
  game->useLevel(89, smallLevel({0, 0}, {{0, 1}}));
  open(15);
  ASSERT_TRUE(run(program("right_w")));
  EXPECT_EQ(dialogText(), "Level Cleared");
  EXPECT_EQ(rt::records("GarbageTruck1ADV").getNumber("unlockedLevels", 0), 16);
  EXPECT_EQ(rt::records("GarbageTruck1ADV").getNumber("currentselLevel", 0), 16);
  auto* next = game->screenPart("godialog")->getChildByName("btnnxt");
  EXPECT_DOUBLE_EQ(next->alpha(), 0.5);
  tap(next);
  EXPECT_EQ(game->state(), State::Dialog) << "the dimmed next button does nothing";
  tap(game->screenPart("godialog")->getChildByName("replaybtn"));
  EXPECT_EQ(game->state(), State::Editing);
  EXPECT_EQ(game->level(), 15);
  EXPECT_EQ(count("Level Started15"), 2);

  // Back on the selection screen (and for GarbageTruck1, whose record it
  // is) all fifteen levels are open; the record keeps its 16.
  launch("ADV");
  EXPECT_EQ(game->levelButton(15)->currentFrame(), 1);
  EXPECT_EQ(rt::records("GarbageTruck1ADV").getNumber("unlockedLevels", 0), 16);
}

TEST_F(Ptb1Test, TheOneSelectionScreenOpensUpToTheStoredCurrentLevel) {
  rt::Record& r = rt::records("GarbageTruck1LOOP");
  r.set("unlockedLevels", 5);
  r.set("currentselLevel", 7);
  r.flush();
  launch("LOOP");
  // One screen holds the buttons, the title and the background, fitted to
  // the screen's height; there is no list to scroll.
  ASSERT_EQ(game->selectionPages().size(), 1u);
  rt::MovieClip* screen = game->selectionPages().front();
  EXPECT_EQ(screen->name(), "selectionScreen");
  EXPECT_NEAR(screen->height(), 1.01 * runtime.stage().stageHeight(), 1);
  EXPECT_EQ(game->levelList(), nullptr);
  for (const char* part : {"bg", "gmeHeader", "GameTitle"}) EXPECT_TRUE(screen->getChildByName(part)) << part;
  EXPECT_EQ(game->levelButton(7)->currentFrame(), 1);
  EXPECT_EQ(game->levelButton(8)->currentFrame(), 2);
  EXPECT_EQ(rt::records("GarbageTruck1LOOP").getNumber("unlockedLevels", 0), 7);
  EXPECT_EQ(rt::records("GarbageTruck1LOOP").getNumber("currentselLevel", 0), 7);
}

TEST_F(Ptb1Test, AFunctionBlockDeletedPlaysNoSoundAProgramBlockDoes) {
  launch("FNC");
  open(1);
  dragTo(game->key("right1"), centre(game->fnArea()));
  ASSERT_EQ(game->functionStrip().size(), 1);
  rt::SoundMixer::get().stopAll();
  dragTo(game->functionSlots().front(), centre(game->screenPart("grid")));
  EXPECT_EQ(game->functionStrip().size(), 0);
  settle(1);  // a sound starts once its file has loaded
  EXPECT_FALSE(playing("firetrucksounds/delete.mp3"));
  tap(game->key("up1"));
  ASSERT_EQ(game->programStrip().size(), 1);
  dragTo(game->programSlots().front(), centre(game->screenPart("bin")));
  EXPECT_EQ(game->programStrip().size(), 0);
  settle(1);
  EXPECT_TRUE(playing("firetrucksounds/delete.mp3"));
}

}  // namespace
}  // namespace pltest
