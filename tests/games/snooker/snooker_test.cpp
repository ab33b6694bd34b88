// Snooker through the real game class, headless, as a child plays it: the
// record at first start, the tutorial cards, keys tapped and dragged into
// the slots, slots dragged out or onto each other, runs that pot, push on,
// break or fall in, the failure's reset keeping slots and colours, Back
// with and without the advert pause, and every level of the shipped file
// won with the solver's pairs dragged into the slots.
#include <gtest/gtest.h>

#include <set>

#include "games/snooker/Snooker.h"
#include "platform/Art.h"
#include "platform/Records.h"
#include "platform/Sound.h"
#include "platform/TextField.h"
#include "support/SequenceGameHarness.h"
#include "support/StageBounds.h"

namespace {

using games::Snooker;
using games::snooker::Cell;
using Phase = Snooker::Phase;

class SnookerTest : public cgtest::SequenceGameHarness<Snooker> {
 protected:
  SnookerTest() : SequenceGameHarness("snooker-tmp") {}
  void SetUp() override {
    SequenceGameHarness::SetUp();
    runtime.random().seed(7);
    std::string error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("DoccumentClass.art", &error)) << error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("GameSwf/Snooker.art", &error)) << error;
    useFonts();
  }
  void startGame() {
    game = std::make_shared<Snooker>(runtime.stage());
    placeGame("Snooker", texts);
  }
  // Opens level `number` on a record with both screens open and the cards seen.
  void open(int number) {
    if (!game) {
      rt::records("Snooker").set("unlockedLevels", rt::Value::List{15, 15, 0});
      rt::records("Snooker").set("Tutorials", rt::Value::List{true});
      startGame();
    }
    auto* page = game->selectionScreens().at(0);
    if (number > 15) {
      tap(game->selectionScreens().at(0)->getChildByName("lvl1"));
      rt::records("Snooker").set("currentselLevel", number - 1);
      game->backBtnPress();
    }
    openLevelOn(number, page, dynamic_cast<rt::MovieClip*>(page->getChildByName("lvl" + std::to_string(number))));
    ASSERT_EQ(game->level(), number - 1);
    ASSERT_EQ(game->phase(), Phase::Editing);
  }
  // Drags the keys of a pair ("A,4") into the slots of pair `k` (1 to 5).
  void fillPair(int k, const std::string& pair) {
    dragTo(game->key(pair.substr(0, 1)), centre(game->slot(2 * k - 1)));
    dragTo(game->key(pair.substr(2)), centre(game->slot(2 * k)));
  }
  void play() { tap(game->tablePart("btnPlay")); }
  bool dialogShown() const {
    auto* d = dialog();
    return d && d->x() > 0 && d->x() < 1280 && d->y() > 0;
  }
  std::vector<int> slotFrames() const {
    std::vector<int> out;
    for (int n = 1; n <= 10; ++n) out.push_back(game->slot(n)->currentFrame());
    return out;
  }
  rt::MovieClip* sub(rt::DisplayObject* o, const std::string& path) const {
    auto* c = dynamic_cast<rt::Container*>(o);
    return c ? dynamic_cast<rt::MovieClip*>(c->findPath(path)) : nullptr;
  }
  static bool playing(const std::string& path) {
    for (const auto& ch : rt::SoundMixer::get().playing())
      if (ch->path() == path) return true;
    return false;
  }
};

TEST_F(SnookerTest, TheTableAndEveryKeyAreInViewAtEveryScreenShape) {
  for (const cgtest::ScreenShape shape : cgtest::kScreenShapes) {
    SCOPED_TRACE(std::to_string(static_cast<int>(shape.w)) + "x" + std::to_string(static_cast<int>(shape.h)));
    runtime.stage().setStageSize(shape.w, shape.h);
    game.reset();
    if (art && art->parent()) art->parent()->removeChild(art.get());
    open(1);
    if (HasFatalFailure()) return;
    rt::Stage& stage = runtime.stage();
    cgtest::expectCoversStage(stage, game->table()->getChildByName("room"), "the room");
    for (int r = 1; r <= games::snooker::kSize; ++r)
      for (int c = 1; c <= games::snooker::kSize; ++c)
        cgtest::expectInsideStage(stage, game->cellAt({r, c}), "cell " + std::to_string(r) + "," + std::to_string(c));
    for (const char* k : {"A", "B", "C", "D", "E", "1", "2", "3", "4", "5"}) cgtest::expectInsideStage(stage, game->key(k), k);
    for (int n = 1; n <= 10; ++n) cgtest::expectInsideStage(stage, game->slot(n), "slot " + std::to_string(n));
    cgtest::expectInsideStage(stage, game->tablePart("btnPlay"), "Play");
    game->backBtnPress();
    runtime.advance(1600);
    game->removeAllStuff();
  }
}

TEST_F(SnookerTest, FirstStartCreatesTheRecordAndShowsTheCardsOnce) {
  startGame();
  EXPECT_EQ(rt::records("Snooker").get("unlockedLevels"), rt::Value(rt::Value::List{1, 0, 0}));
  EXPECT_EQ(rt::records("Snooker").get("currentselLevel"), rt::Value(1));
  EXPECT_EQ(rt::records("Snooker").get("curSelction"), rt::Value(0));
  tap(game->selectionScreens().front()->getChildByName("lvl1"));
  ASSERT_TRUE(game->inLevel());
  auto* cover = part("covertut");
  ASSERT_TRUE(cover->visible());
  auto cardText = [&] { return dynamic_cast<rt::TextField*>(cover->getChildByName("txt"))->text(); };
  const char* cards[] = {
      "Move the Ball to the pointer on position B,2 using the commands.",
      "Here's how you do it. Drag the 'Alphabet' in 'X' column and 'Number' in 'Y' column in the column window.",
      "The Aim of the Game is to put all the colored balls in the hole. In this case, put red ball on B,1 into hole on C,1."};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cardText(), cards[i]);
    EXPECT_EQ(sub(cover, "animTUT")->currentFrame(), i + 2);
    // Play under the overlay only turns the card.
    tap(game->tablePart("btnPlay"));
    EXPECT_EQ(game->phase(), Phase::Editing);
  }
  EXPECT_FALSE(cover->visible());
  EXPECT_EQ(rt::records("Snooker").getList("Tutorials"), (rt::Value::List{true}));
  game->backBtnPress();
  tap(game->selectionScreens().front()->getChildByName("lvl1"));
  EXPECT_FALSE(part("covertut")->visible());
  ASSERT_TRUE(part("shwTut")->visible());
  // Any key press hides the button.
  press(game->key("A"));
  runtime.stage().pointerUp(0, 0);
  EXPECT_FALSE(part("shwTut")->visible());
}

TEST_F(SnookerTest, KeysFillSlotsOfTheirKindAndSlotsMoveOrEmpty) {
  open(1);
  // A tap fills the first empty slot of its kind, and only that one.
  tap(game->key("C"));
  tap(game->key("3"));
  tap(game->key("A"));
  EXPECT_EQ(slotFrames(), (std::vector<int>{4, 9, 2, 1, 1, 1, 1, 1, 1, 1}));
  // A number dropped on a letter slot changes nothing; on a number slot it replaces.
  dragTo(game->key("5"), centre(game->slot(5)));
  EXPECT_EQ(game->slot(5)->currentFrame(), 1);
  dragTo(game->key("5"), centre(game->slot(2)));
  EXPECT_EQ(game->slot(2)->currentFrame(), 11);
  // A letter slot dragged onto a number slot stays; onto a letter slot it moves.
  dragTo(game->slot(1), centre(game->slot(4)));
  EXPECT_EQ(game->slot(1)->currentFrame(), 4);
  dragTo(game->slot(1), centre(game->slot(5)));
  EXPECT_EQ(game->slot(1)->currentFrame(), 1);
  EXPECT_EQ(game->slot(5)->currentFrame(), 4);
  // Out of the key panel a slot empties with the puff, even an empty one.
  for (int n : {3, 7}) {
    dragTo(game->slot(n), {40, 700});
    EXPECT_EQ(game->slot(n)->currentFrame(), 1);
    EXPECT_TRUE(game->tablePart("deleteEffect")->visible());
    settle(20);  // the sound has loaded
    EXPECT_TRUE(playing("CommonSounds/removingbutton.mp3"));
    settle(1000);
    EXPECT_FALSE(game->tablePart("deleteEffect")->visible());
  }
  // Five letters fill the five letter slots; a sixth tap changes nothing.
  for (const char* k : {"A", "B", "C", "D", "E"}) tap(game->key(k));
  const auto before = slotFrames();
  tap(game->key("B"));
  EXPECT_EQ(slotFrames(), before);
}

TEST_F(SnookerTest, TheFirstTableWonByOnePairAndItsTimings) {
  open(1);
  EXPECT_EQ(game->ballColours().size(), 1u);
  const int colour = game->ballColours().front();
  fillPair(1, "A,4");
  const double pressed = rt::now();
  play();
  ASSERT_EQ(game->phase(), Phase::Running);
  play();  // a second Play during the run does nothing
  // The cue ball reaches the ball in 0.15 s, the ball rolls 0.3 s into the
  // pocket and settles 0.075 s later; the free move ends at 0.95 s.
  auto* pocket = sub(game->cellAt({5, 1}), "hole");
  ASSERT_GE(waitUntil([&] { return game->tablePart("fakeClip")->visible(); }, 1000, 5), 0);
  EXPECT_NEAR(rt::now() - pressed, 150, 45);
  EXPECT_TRUE(playing("CommonSounds/WhistleShort11.mp3"));
  ASSERT_GE(waitUntil([&] { return pocket->currentFrame() == 2; }, 1000, 5), 0);
  EXPECT_NEAR(rt::now() - pressed, 525, 45);
  EXPECT_EQ(sub(pocket, "frm2")->currentFrame(), colour);
  ASSERT_GE(waitUntil([&] { return count("Level Copmpleted 1") == 1; }, 2000, 5), 0);
  EXPECT_NEAR(rt::now() - pressed, 950, 45);
  ASSERT_GE(waitUntil([&] { return dialogShown(); }, 10000, 10), 0);
  EXPECT_EQ(dialog()->currentFrame(), 2);
  EXPECT_EQ(dialogText(), "Level Cleared");
  EXPECT_EQ(count("Level Copmpleted 1"), 1);
  EXPECT_EQ(rt::records("Snooker").get("currentselLevel"), rt::Value(1));
  // Replay opens the same table with empty slots.
  tap(dialogButton("replaybtn"));
  EXPECT_EQ(game->level(), 0);
  EXPECT_EQ(slotFrames(), std::vector<int>(10, 1));
}

TEST_F(SnookerTest, RunsThatFailOrStillWinOnTheFirstTable) {
  struct Case {
    const char* what;
    std::vector<std::string> pairs;  // "" leaves a pair empty
    bool won;
    bool broke;     // the cue ball shows its break
    bool fell;      // the cue ball lies in the pocket
  };
  const Case cases[] = {
      {"the cue ball follows the ball into the pocket", {"A,5"}, false, false, true},
      {"a diagonal pair", {"B,2"}, false, false, false},
      {"no pair at all", {}, false, false, false},
      {"a hurdle after the last ball", {"A,4", "D,4"}, true, true, false},
      {"pair 1 skipped", {"", "A,4"}, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reports.clear();
    open(1);
    for (size_t k = 0; k < c.pairs.size(); ++k)
      if (!c.pairs[k].empty()) fillPair(static_cast<int>(k) + 1, c.pairs[k]);
    play();
    ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Judged; }, 5000, 5), 0);
    EXPECT_EQ(count(c.won ? "Level Copmpleted 1" : "Level Failed 1"), 1);
    auto* cue = game->tablePart("mainChar");
    EXPECT_EQ(cue->currentFrame(), c.broke ? 2 : 1);
    EXPECT_EQ(cue->visible(), !c.fell);
    if (c.fell) {
      EXPECT_EQ(sub(game->cellAt({5, 1}), "hole")->currentFrame(), 3);
    }
    ASSERT_GE(waitUntil([&] { return dialogShown(); }, 10000, 10), 0);
    EXPECT_EQ(dialog()->currentFrame(), c.won ? 2 : 1);
    game->backBtnPress();
  }
}

TEST_F(SnookerTest, PlayAgainKeepsTheSlotsAndTheColours) {
  // The first level with two balls.
  int number = 0;
  startGame();
  for (int i = 0; i < 30 && !number; ++i)
    if (game->levels()[static_cast<size_t>(i)].balls.size() >= 2) number = i + 1;
  ASSERT_GT(number, 0);
  ASSERT_LE(number, 15);
  game->removeAllStuff();
  game.reset();
  art->parent()->removeChild(art.get());
  open(number);
  const auto colours = game->ballColours();
  ASSERT_EQ(std::set<int>(colours.begin(), colours.end()).size(), colours.size());
  fillPair(1, "A,1");
  fillPair(3, "E,5");
  const auto slots = slotFrames();
  const int balls = game->ballsToCollect();
  play();
  ASSERT_GE(waitUntil([&] { return dialogShown(); }, 10000, 10), 0);
  EXPECT_EQ(count("Level Failed " + std::to_string(number)), 1);
  tap(dialogButton("replaybtn"));
  EXPECT_EQ(game->phase(), Phase::Editing);
  EXPECT_EQ(slotFrames(), slots);
  EXPECT_EQ(game->ballColours(), colours);
  EXPECT_EQ(game->ballsToCollect(), balls);
  const auto& L = game->levels()[static_cast<size_t>(number - 1)];
  for (size_t i = 0; i < L.balls.size(); ++i)
    EXPECT_EQ(sub(game->cellAt(L.balls[i]), "innerBall")->currentFrame(), colours[i]);
  for (Cell p : L.pockets) EXPECT_EQ(sub(game->cellAt(p), "hole")->currentFrame(), 1);
  EXPECT_EQ(count("Level Started " + std::to_string(number)), 1);
  // Opening the level anew draws the colours again: some visit differs.
  bool differed = false;
  for (int k = 0; k < 8 && !differed; ++k) {
    game->backBtnPress();
    open(number);
    differed = game->ballColours() != colours;
  }
  EXPECT_TRUE(differed);
}

TEST_F(SnookerTest, BackWaitsForTheAdvertOnlyWhenAdvertsMayShow) {
  for (bool ads : {false, true}) {
    SCOPED_TRACE(ads ? "adverts" : "no adverts");
    rt::records("UserDetails").set("canShowAds", std::string(ads ? "true" : "false"));
    reports.clear();
    open(1);
    fillPair(1, "A,4");
    play();
    settle(50);
    tap(game->ownBackButton().get());
    EXPECT_EQ(count("Back Button Pressed 1"), 1);
    EXPECT_FALSE(game->ownBackButton()->visible());
    EXPECT_EQ(game->inLevel(), ads);
    if (ads) {
      tap(game->ownBackButton().get());  // hidden: nothing more
      settle(1450);
      EXPECT_TRUE(game->inLevel());
      settle(100);
      EXPECT_FALSE(game->inLevel());
    }
    settle(3000);
    EXPECT_EQ(game->mainClip()->currentFrame(), 1);
    EXPECT_EQ(count("Back Button Pressed 1"), 1);
    EXPECT_EQ(count("Level Copmpleted 1"), 0);
  }
}

TEST_F(SnookerTest, EveryLevelIsWonWithTheSolversPairs) {
  startGame();
  ASSERT_EQ(game->levels().size(), 30u);
  tap(game->selectionScreens().front()->getChildByName("lvl1"));
  for (int i = 0; i < 3; ++i) tapAt({640, 360});
  for (int number = 1; number <= 30; ++number) {
    ASSERT_EQ(game->level(), number - 1);
    ASSERT_EQ(game->phase(), Phase::Editing) << "level " << number;
    const auto& L = game->levels()[static_cast<size_t>(number - 1)];
    ASSERT_TRUE(L.valid) << L.problem;
    EXPECT_LE(L.balls.size(), 4u);
    const auto answer = games::snooker::solve(L);
    ASSERT_TRUE(answer) << "level " << number;
    for (size_t k = 0; k < answer->size(); ++k) fillPair(static_cast<int>(k) + 1, games::snooker::pairText((*answer)[k]));
    play();
    ASSERT_GE(waitUntil([&] { return dialogShown(); }, 30000, 10), 0) << "level " << number;
    ASSERT_EQ(count("Level Copmpleted " + std::to_string(number)), 1) << "level " << number;
    if (number < 30) tap(dialogButton("btnnxt"));
  }
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_EQ(dialogText(), "Play Again");
  EXPECT_EQ(rt::records("Snooker").get("unlockedLevels"), rt::Value(rt::Value::List{15, 15, 0}));
  for (const auto& e : events()) EXPECT_EQ(e.find("Level Failed"), std::string::npos) << e;
  tap(dialogButton("replaybtn"));
  EXPECT_EQ(game->level(), 29);
}

}  // namespace
