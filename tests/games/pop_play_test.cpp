// The balloon game played through the stage's pointer: the record and the
// selection screen at a first launch, the pin and its burst, the run and its
// judgement, the unlock, the tutorial cards, the hint, leaving a level and
// the notched-screen layout.
#include <cmath>
#include <set>

#include "pop_fixture.h"

namespace {

using frames::Program;
using poptest::PopTest;
using State = frames::SequenceGame::LevelState;

rt::TextField* textOf(rt::DisplayObject* parent, const std::string& path) {
  auto* c = dynamic_cast<rt::Container*>(parent);
  return c ? dynamic_cast<rt::TextField*>(c->findPath(path)) : nullptr;
}

std::vector<std::string> playing() {
  std::vector<std::string> out;
  for (auto& ch : rt::SoundMixer::get().playing()) out.push_back(ch->path());
  return out;
}

bool isPlaying(const std::string& path) {
  for (const auto& p : playing())
    if (p == path) return true;
  return false;
}

TEST_F(PopTest, FirstLaunchCreatesTheRecordAndOpensOnlyLevelOne) {
  launch();
  const rt::Record& rec = rt::records("PopTheBalloons");
  EXPECT_EQ(unlocked(), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(rec.getNumber("curSelction", -1), 0);
  EXPECT_EQ(rec.getNumber("currentselLevel", -1), 1);
  EXPECT_TRUE(rec.get("Tutorials").isList());
  EXPECT_TRUE(rec.getList("Tutorials").empty());
  EXPECT_FALSE(rec.unsaved());

  for (int n = 1; n <= 45; ++n) {
    auto* button = levelButton(n);
    ASSERT_TRUE(button) << n;
    EXPECT_EQ(button->currentFrame(), n == 1 ? 1 : 2) << "level " << n;
    EXPECT_EQ(textOf(button, "txt")->text(), std::to_string(n));
  }
  EXPECT_EQ(game->progress().curSelction, 0);
  EXPECT_TRUE(home->visible());
  EXPECT_FALSE(game->ownBackButton()->visible());
  EXPECT_GE(waitUntil([] { return isPlaying("BgSounds/balloonbgloop.mp3"); }, 20), 0);

  // The title: the game's name, and the category title in the art's own colour.
  auto* title = part("GameTitle");
  EXPECT_EQ(textOf(title, "Nametxt")->text(), "Pop The Balloons");
  auto* badgeText = textOf(title, "GameType/txt");
  EXPECT_EQ(badgeText->text(), "Sequences");
  auto fresh = rt::ArtLibrary::instance().create("PopTheBalloons");
  EXPECT_EQ(badgeText->format().color, textOf(fresh->getChildByName("GameTitle"), "GameType/txt")->format().color);

  // A locked button opens the dialog and starts nothing; a tap closes it.
  tap(levelButton(2));
  EXPECT_FALSE(game->inLevel());
  auto* locked = part("dialog");
  EXPECT_TRUE(locked->visible());
  EXPECT_EQ(textOf(locked, "popUP/txt")->text(), "Clear previous levels to unlock this level");
  tap(locked);
  EXPECT_FALSE(locked->visible());

  // The music starts again each time it ends; the tear-down stops it and
  // takes the back button off the stage.
  settle(30000);
  EXPECT_TRUE(isPlaying("BgSounds/balloonbgloop.mp3"));
  game->removeAllStuff();
  EXPECT_TRUE(playing().empty());
  EXPECT_FALSE(game->ownBackButton()->parent());
  settle(30000);
  EXPECT_TRUE(playing().empty());
}

TEST_F(PopTest, SpanishTextsOfTheGame) {
  launch("es");
  EXPECT_EQ(textOf(part("GameTitle"), "Nametxt")->text(), "Revienta los globos");
  openLevel(1);
  EXPECT_EQ(textOf(part("covertut"), "txt")->text(), "¡Usa el alfiler para reventar el globo!");
  EXPECT_EQ(textOf(part("grid"), "levelTxt")->text(), "Nivel 1");
  skipCards();
  pressPlay();
  EXPECT_EQ(dialogText(), "Jugar otra vez");
  EXPECT_EQ(logs.count("is missing"), 0);
}

// Level 1 at a first launch: one card, then the program right, pin. The kid
// glides right in 0.5 s, 200 ms later the pin is out, the balloon bursts at
// the pin animation's 26th frame and the run is won at its last.
TEST_F(PopTest, LevelOneCardThenRightAndPinWins) {
  launch();
  openLevel(1);
  EXPECT_EQ(events(), (std::vector<std::string>{"Level Started 1"}));
  auto* overlay = part("covertut");
  ASSERT_TRUE(overlayShown());
  EXPECT_EQ(dynamic_cast<rt::MovieClip*>(overlay->getChildByName("animTUT"))->currentFrame(), 3);
  EXPECT_EQ(textOf(overlay, "txt")->text(), "Let's use the pin to pop the balloon!");
  tap(overlay);
  EXPECT_FALSE(overlayShown());
  EXPECT_TRUE(rt::records("PopTheBalloons").getList("Tutorials").at(0).asBool(false));

  auto* balloonCell = cell(1, 3);
  auto* kid = character();
  EXPECT_EQ(balloonCell->currentFrame(), 2);
  const int look = dynamic_cast<rt::MovieClip*>(balloonCell->getChildByName("balloon"))->currentFrame();
  EXPECT_GE(look, 1);
  EXPECT_LE(look, 7);
  EXPECT_EQ(kid->x(), cell(1, 2)->x());
  EXPECT_EQ(kid->currentFrame(), 1);

  tapProgram({"right", "w"});
  EXPECT_EQ(faces(), (std::vector<std::string>{"right", "w", "", "", "", "", "", "", "", ""}));
  const double t0 = rt::now();
  pressPlay();
  EXPECT_EQ(game->state(), State::Running);
  EXPECT_EQ(kid->currentFrame(), 2);
  EXPECT_NEAR(part("btnReset")->alpha(), 0.5, 1e-9);
  settle(5);  // the sounds start once their files have loaded
  EXPECT_TRUE(isPlaying("CommonSounds/right_v3.mp3"));
  EXPECT_TRUE(isPlaying("CommonSounds/movingstepbystep.mp3"));
  settle(494);
  EXPECT_LT(kid->x(), balloonCell->x());
  settle(2);
  EXPECT_DOUBLE_EQ(kid->x(), balloonCell->x());
  EXPECT_EQ(kid->currentFrame(), 2);  // the walking frame is held

  // 200 ms after the glide the pin: its voice, the character's pin frame.
  EXPECT_GE(waitUntil([&] { return kid->currentFrame() == 6; }), 0);
  EXPECT_NEAR(rt::now() - t0, 700, 45);
  EXPECT_GE(waitUntil([] { return isPlaying("CommonSounds/pop_v3.mp3"); }, 20), 0);
  auto* blast = dynamic_cast<rt::MovieClip*>(kid->getChildByName("pinblast"));
  ASSERT_TRUE(blast);
  EXPECT_GE(blast->totalFrames(), 26);
  EXPECT_GE(waitUntil([&] { return balloonCell->currentFrame() == 4; }), 0);
  EXPECT_EQ(blast->currentFrame(), 26);
  EXPECT_GE(waitUntil([] { return isPlaying("CommonSounds/BalloonBurst2.mp3"); }, 20), 0);
  EXPECT_EQ(game->goalsTaken(), 0);  // counted at the animation's end

  EXPECT_GE(waitUntil([&] { return game->state() == State::Victory; }), 0);
  EXPECT_EQ(blast->currentFrame(), 1);
  EXPECT_EQ(game->goalsTaken(), 1);
  EXPECT_EQ(events().back(), "Level Copmpleted 1");
  EXPECT_GE(waitUntil([] { return isPlaying("CommonSounds/finish.mp3"); }, 20), 0);
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 2);
  EXPECT_EQ(dialogText(), "Level Cleared");
  EXPECT_FALSE(game->ownBackButton()->visible());
  EXPECT_EQ(unlocked(), (std::vector<int>{2, 0, 0}));

  // Replay: level 1 again with an empty strip; its card was seen, so
  // "Show Tutorial" shows instead, and the release of a key hides it.
  tap(dialogButton("replaybtn"));
  EXPECT_EQ(events().back(), "Level Started 1");
  EXPECT_FALSE(overlayShown());
  EXPECT_EQ(faces(), std::vector<std::string>(10, ""));
  auto* showTut = part("shwTut");
  EXPECT_TRUE(showTut->visible());
  tap(key("up1"));
  EXPECT_FALSE(showTut->visible());
}

TEST_F(PopTest, WalkingOntoABalloonDoesNotPopItAndTwoPinsPopItOnce) {
  launch();
  openLevel(1);
  skipCards();
  tapProgram({"right"});
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_EQ(dialogText(), "Play Again");
  EXPECT_EQ(events().back(), "Level Failed 1");
  EXPECT_EQ(game->hintCount(), 2);

  // The retry keeps the program; a second pin on the popped balloon does nothing more.
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(events().back(), "Level Started 1");
  EXPECT_EQ(faces()[0], "right");
  EXPECT_EQ(cell(1, 3)->currentFrame(), 2);
  tapProgram({"w", "w"});
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 2);
  EXPECT_EQ(game->goalsTaken(), 1);
  EXPECT_EQ(game->hintCount(), 2);  // a win leaves the count
}

TEST_F(PopTest, BalloonLooksAreDrawnAgainAtEveryStart) {
  launch();
  openLevel(1);
  skipCards();
  std::set<int> looks;
  for (int i = 0; i < 20; ++i) {
    looks.insert(dynamic_cast<rt::MovieClip*>(cell(1, 3)->getChildByName("balloon"))->currentFrame());
    tap(part("btnReset"));
  }
  EXPECT_GE(looks.size(), 4u);
  EXPECT_GE(*looks.begin(), 1);
  EXPECT_LE(*looks.rbegin(), 7);
  EXPECT_EQ(count("Level Started 1"), 21);
}

// A brick wall stops a move: the step is spent and the run goes on 400 ms
// later. Level 31's cards come first, two of them; "Skip" shows the second.
TEST_F(PopTest, WallStopsTheKidOnLevelThirtyOne) {
  openAllLevels();
  launch();
  openLevel(31);
  auto* overlay = part("covertut");
  ASSERT_TRUE(overlayShown());
  EXPECT_EQ(textOf(overlay, "txt")->text(), "Uh oh! A wall is blocking the way!");
  EXPECT_EQ(dynamic_cast<rt::MovieClip*>(overlay->getChildByName("animTUT"))->currentFrame(), 1);
  tap(overlay->getChildByName("skip"));
  ASSERT_TRUE(overlayShown());
  EXPECT_EQ(textOf(overlay, "txt")->text(), "Go around the wall to reach the balloon.");
  tap(overlay);
  EXPECT_FALSE(overlayShown());
  EXPECT_TRUE(rt::records("PopTheBalloons").getList("Tutorials").at(30).asBool(false));

  const frames::SequenceLevel& lv = game->levels()[30];
  const frames::Cell wall = lv.spikes.front();
  // Start next to the wall: which way it lies from the start cell.
  const frames::Cell start = lv.playerpos;
  std::string toward;
  if (wall.row == start.row && wall.col == start.col + 1) toward = "right";
  if (wall.row == start.row && wall.col == start.col - 1) toward = "left";
  if (wall.col == start.col && wall.row == start.row - 1) toward = "up";
  if (wall.col == start.col && wall.row == start.row + 1) toward = "down";
  ASSERT_FALSE(toward.empty()) << "level 31 starts beside its wall";
  EXPECT_EQ(cell(wall.row, wall.col)->currentFrame(), 6);

  tapProgram({toward, toward});
  const double t0 = rt::now();
  pressPlay();
  auto* kid = character();
  const double x0 = kid->x(), y0 = kid->y();
  ASSERT_TRUE(waitForDialog());
  EXPECT_NEAR(rt::now() - t0, 800, 45);  // two blocked moves, 400 ms each
  EXPECT_EQ(kid->x(), x0);
  EXPECT_EQ(kid->y(), y0);
  EXPECT_EQ(current()->name(), frames::cellName(start));
  EXPECT_EQ(dialog()->currentFrame(), 1);
}

// On a level with a finish mat, popping every balloon is not enough: the
// run must end on the first mat listed.
TEST_F(PopTest, FinishMatMustBeWhereTheRunEnds) {
  openAllLevels();
  launch();
  int n = 0;
  for (int i = 0; i < 45 && !n; ++i)
    if (!game->levels()[i].stairs.empty()) n = i + 1;
  ASSERT_GT(n, 0) << "a level with a finish mat";
  frames::SequenceLevel withoutMat = game->levels()[n - 1];
  withoutMat.stairs.clear();
  const frames::BoardRules rules = frames::boardRulesOf(game->values());
  const auto popsAll = frames::solveLevel(withoutMat, rules, 10);
  ASSERT_TRUE(popsAll);
  ASSERT_FALSE(frames::playsToWin(game->levels()[n - 1], rules, *popsAll));

  openLevel(n);
  skipCards();
  tapProgram(*popsAll);
  pressPlay();
  ASSERT_TRUE(waitForDialog(60000, 5));
  EXPECT_EQ(game->goalsTaken(), static_cast<int>(withoutMat.stars.size()));
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_EQ(events().back(), "Level Failed " + std::to_string(n));
}

// Three failed runs, on one level or several, show the hint at the next
// start; Back sets the count again. The hint writes the answer's ghosts into
// the strip; a tapped key takes the first ghost's place, and a run stops at
// the first ghost still shown.
TEST_F(PopTest, HintAfterThreeFailuresAcrossLevels) {
  openAllLevels();
  launch();
  // The play screen's parts are made afresh at each visit.
  auto hint = [&] { return part("hint"); };
  auto fail = [&] {
    pressPlay();  // an empty strip: judged at once, lost
    ASSERT_EQ(game->state(), State::Dialog);
    ASSERT_EQ(dialog()->currentFrame(), 1);
    tap(dialogButton("btnnxt"));  // retry
  };

  // Two failures on level 5, then a win and Next: one more on level 6.
  openLevel(5);
  fail();
  fail();
  EXPECT_FALSE(hint()->visible());
  tapProgram(*frames::solveLevel(game->levels()[4], frames::boardRulesOf(game->values()), 10));
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  ASSERT_EQ(dialog()->currentFrame(), 2);
  EXPECT_EQ(game->hintCount(), 1);  // a win leaves the count
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(events().back(), "Level Started 6");
  EXPECT_FALSE(hint()->visible());
  fail();
  EXPECT_EQ(game->hintCount(), 0);
  ASSERT_TRUE(hint()->visible());

  // Back sets the count to 3: the hint is gone at the next visit.
  tap(game->ownBackButton().get());
  ASSERT_FALSE(game->inLevel());
  EXPECT_EQ(game->hintCount(), 3);
  openLevel(1);
  skipCards();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(hint()->visible());
    fail();
  }
  ASSERT_TRUE(hint()->visible());
  tapProgram({"up", "up", "left"});
  tap(hint());
  EXPECT_EQ(events().back(), "Hint Pressed 1");
  EXPECT_FALSE(hint()->visible());
  EXPECT_EQ(game->hintCount(), 3);
  EXPECT_EQ(faces(), (std::vector<std::string>{"h_right", "h_w", "", "", "", "", "", "", "", ""}));
  tap(keyOf("right"));
  EXPECT_EQ(faces()[0], "right");
  EXPECT_EQ(faces()[1], "h_w");
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(current()->name(), "g_1_3");
  EXPECT_EQ(cell(1, 3)->currentFrame(), 2);  // no pin behind the ghost
  EXPECT_EQ(dialog()->currentFrame(), 1);
  // The retry keeps the ghost; tapping the pin key replaces it and wins.
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(faces()[1], "h_w");
  tap(keyOf("w"));
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 2);
}

// Back during a move: the move stops, no further step and no judgement;
// with adverts allowed the selection screen comes 1500 ms after the tap.
TEST_F(PopTest, BackDuringAMoveStopsTheRun) {
  for (bool adverts : {true, false}) {
    SCOPED_TRACE(adverts ? "adverts allowed" : "no adverts");
    allowAdverts(adverts);
    reports.clear();
    launch();
    openLevel(1);
    skipCards();
    tapProgram({"right", "w"});
    pressPlay();
    settle(250);
    auto* kid = character();
    const double x = kid->x();
    const double t0 = rt::now();
    tap(game->ownBackButton().get());
    EXPECT_EQ(game->hintCount(), 3);
    EXPECT_EQ(events().back(), "Back Button Pressed 1");
    if (adverts) {
      // The play screen stays, still, through the advert pause.
      EXPECT_FALSE(game->ownBackButton()->visible());
      settle(1000);
      EXPECT_TRUE(game->inLevel());
      EXPECT_EQ(kid->x(), x);
      EXPECT_EQ(cell(1, 3)->currentFrame(), 2);
      EXPECT_GE(waitUntil([&] { return !game->inLevel(); }, 3000), 0);
      EXPECT_NEAR(rt::now() - t0, 1500, 2);
    } else {
      EXPECT_FALSE(game->inLevel());
    }
    settle(4000);
    EXPECT_EQ(game->mainClip()->currentFrame(), 1);
    EXPECT_TRUE(home->visible());
    EXPECT_TRUE(game->levelList());
    EXPECT_EQ(count("Level Failed 1") + count("Level Copmpleted 1"), 0);
    EXPECT_EQ(events().back(), "Back Button Pressed 1");
    game->removeAllStuff();
    TearDown();
    SetUp();
  }
}

// The unlock on the page of the level won: the 15th of page 1 opens page 2
// and makes it the current page, the 16th then opens the 17th and nothing
// else; the last level opens nothing and Next and Replay both play it again.
TEST_F(PopTest, UnlockAtThePageEndsAndTheLastLevel) {
  auto store = [](rt::Value::List counts) {
    rt::Record& rec = rt::records("PopTheBalloons");
    rec.set("unlockedLevels", std::move(counts));
    rec.set("curSelction", 0);
    rec.set("currentselLevel", 1);
    rec.set("Tutorials", rt::Value::List(45, rt::Value(true)));
    rec.flush();
  };
  store({15, 0, 0});
  launch();
  const frames::BoardRules rules = frames::boardRulesOf(game->values());
  auto winThisLevel = [&] {
    tapProgram(*frames::solveLevel(game->levels()[game->level()], rules, 10));
    pressPlay();
    ASSERT_TRUE(waitForDialog(60000, 5));
    ASSERT_EQ(dialog()->currentFrame(), 2);
  };
  openLevel(15);
  winThisLevel();
  EXPECT_EQ(unlocked(), (std::vector<int>{16, 1, 0}));
  EXPECT_EQ(game->progress().curSelction, 1);
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(events().back(), "Level Started 16");
  winThisLevel();
  EXPECT_EQ(unlocked(), (std::vector<int>{16, 2, 0}));
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(events().back(), "Level Started 17");
  tap(game->ownBackButton().get());
  for (int n = 1; n <= 17; ++n) EXPECT_EQ(levelButton(n)->currentFrame(), 1) << n;
  EXPECT_EQ(levelButton(18)->currentFrame(), 2);
  game->removeAllStuff();
  TearDown();
  SetUp();

  store({16, 16, 15});
  launch();
  openLevel(45);
  winThisLevel();
  EXPECT_EQ(unlocked(), (std::vector<int>{16, 16, 15}));
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(events().back(), "Level Started 45");
  winThisLevel();
  tap(dialogButton("replaybtn"));
  EXPECT_EQ(events().back(), "Level Started 45");
  EXPECT_EQ(count("Level Copmpleted 45"), 2);
}

// Back while the victory animation plays: no result dialog comes, and
// nothing of the play screen runs after the return.
TEST_F(PopTest, BackDuringTheVictory) {
  launch();
  openLevel(1);
  skipCards();
  tapProgram({"right", "w"});
  pressPlay();
  ASSERT_GE(waitUntil([&] { return game->state() == State::Victory; }), 0);
  settle(300);
  tap(game->ownBackButton().get());
  EXPECT_FALSE(game->inLevel());
  settle(10000);
  EXPECT_EQ(game->mainClip()->currentFrame(), 1);
  EXPECT_EQ(count("Level Copmpleted 1"), 1);
  EXPECT_EQ(count("Level Failed 1"), 0);
  EXPECT_EQ(events().back(), "Back Button Pressed 1");
  EXPECT_TRUE(home->visible());
}

// Placed keys: dragged off the strip a key goes up in the delete puff;
// dragged sideways onto another slot it takes that slot's place.
TEST_F(PopTest, PlacedKeysAreDeletedOrMoved) {
  launch();
  openLevel(1);
  skipCards();
  tapProgram({"right", "w", "up"});
  auto strip = game->strip();
  const double slotGap = strip[1]->x() - strip[0]->x();
  dragBy(strip[1], 0, -200);  // off the strip, over the board
  EXPECT_EQ(faces(), (std::vector<std::string>{"right", "", "up", "", "", "", "", "", "", ""}));
  auto* puff = slatePart("deleteEffect");
  EXPECT_TRUE(puff->visible());
  EXPECT_GE(waitUntil([] { return isPlaying("CommonSounds/removingbutton.mp3"); }, 20), 0);
  EXPECT_GE(waitUntil([&] { return !puff->visible(); }, 2000), 0);

  const double scale = strip[0]->getBounds(nullptr).width / strip[0]->width();
  dragBy(strip[2], 2 * slotGap * scale, 0);  // two slots to the right
  EXPECT_EQ(faces(), (std::vector<std::string>{"right", "", "", "", "up", "", "", "", "", ""}));
  dragBy(strip[4], -4 * slotGap * scale, 0);  // onto the first: the move overwrites it
  EXPECT_EQ(faces(), (std::vector<std::string>{"up", "", "", "", "", "", "", "", "", ""}));
}

// The notched-screen rule of the sequence games and what it moves: the
// game's back button and the Reset button of the selection screen.
TEST_F(PopTest, NotchedScreensMoveTheBackAndResetButtons) {
  struct Case {
    double w, h;
    bool notched;
  };
  for (const Case& c : {Case{2436, 1125, true}, Case{1218, 563, true}, Case{2400, 1080, true},
                        Case{1280, 720, false}, Case{1920, 1000, false}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.w)) + "x" + std::to_string(static_cast<int>(c.h)));
    runtime.stage().setStageSize(c.w, c.h);
    shell::Global::setScreen(c.w, c.h, &runtime.stage());
    launch();
    EXPECT_EQ(game->notched(), c.notched);
    const auto* back = game->ownBackButton().get();
    EXPECT_EQ(back->x(), c.notched ? 30 : 10);
    EXPECT_EQ(back->y(), c.notched ? 20 : 10);
    EXPECT_NEAR(back->height(), 0.12 * c.h, 0.5);
    const auto* reset = part("resetGame");
    EXPECT_NEAR(reset->x(), c.w - (c.notched ? 0.05 : 0.01) * c.w, 1e-6);
    EXPECT_NEAR(reset->y(), 0.03 * c.h, 1e-6);
    game->removeAllStuff();
    TearDown();
    SetUp();
  }
}

TEST_F(PopTest, ResetProgressDialog) {
  openAllLevels();
  launch();
  auto* popup = part("resetPopup");
  tap(part("resetGame"));
  ASSERT_TRUE(popup->visible());
  EXPECT_EQ(textOf(popup, "popUP/txt1")->text(), "Do you want to reset all the levels ?");
  tap(popup->getChildByName("cancelbtn"));
  EXPECT_FALSE(popup->visible());
  EXPECT_EQ(unlocked(), (std::vector<int>{16, 16, 16}));

  tap(part("resetGame"));
  tap(popup->getChildByName("Okbtn"));
  EXPECT_EQ(textOf(popup, "popUP/txt2")->text(), "All levels of this game have been reset.");
  EXPECT_EQ(unlocked(), (std::vector<int>{16, 16, 16}));  // nothing cleared yet
  tap(popup->getChildByName("OK"));
  EXPECT_EQ(resetEvents, 1);
  EXPECT_FALSE(rt::records("PopTheBalloons").has("unlockedLevels"));

  // The shell ends the game; the next launch starts from the defaults.
  game->removeAllStuff();
  game.reset();
  art->parent()->removeChild(art.get());
  home->parent()->removeChild(home.get());
  launch();
  EXPECT_EQ(unlocked(), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(levelButton(2)->currentFrame(), 2);
}

}  // namespace
