// What the carrot, car and gardening games do beyond the frame they share:
// their own levels' edge cases, sounds and channels, the car's engine and
// crash, the last car level, the gardener's watering and hint, the cards and
// the category title's colour.
#include <algorithm>

#include "games/sequence/VedeVuvOzu.h"
#include "sequence_fixture.h"

namespace {

using seqgames::SequenceGameTest;

// The sound files playing now.
std::vector<std::string> playing() {
  std::vector<std::string> out;
  for (const auto& ch : rt::SoundMixer::get().playing()) out.push_back(ch->path());
  return out;
}
bool isPlaying(const std::string& path) {
  const auto p = playing();
  return std::find(p.begin(), p.end(), path) != p.end();
}

class SequenceGames : public SequenceGameTest {
 protected:
  // Opens `number` with every earlier level won.
  void launchAt(const std::string& name, int number) {
    rt::Value::List open{1, 0, 0};
    for (int p = 0; p < 3; ++p) {
      const int first = p * 15 + 1;
      open[p] = number >= first + 15 ? 16 : number >= first ? number - first + 1 : 0;
    }
    rt::records(name == "ZodureRorav" ? "CarGame" : name).set("unlockedLevels", open);
    launch(name);
    openLevel(number);
    skipCards();
  }
  // Runs the program on a fresh strip and waits for the result dialog.
  void run(const frames::Program& program) {
    tapProgram(program);
    pressPlay();
    ASSERT_TRUE(waitForDialog());
  }
  void retry() {
    tap(dialogButton("btnnxt"));
    settle(1);
  }
  std::shared_ptr<games::VedeVuvOzu> car() const { return std::dynamic_pointer_cast<games::VedeVuvOzu>(game); }
};

// ---- ZodureRorav -------------------------------------------------------------------

TEST_F(SequenceGames, CarrotLevelOneIsWonByTwoHopsAndLostByOne) {
  launch("ZodureRorav");
  EXPECT_EQ(rt::toJson(rt::records("CarGame").get("unlockedLevels")), "[1,0,0]");
  const frames::SequenceLevel& lv = game->levels()[0];
  ASSERT_EQ(lv.playerpos, (frames::Cell{0, 3}));
  ASSERT_EQ(lv.direction, "left");
  ASSERT_EQ(lv.stars, (std::vector<frames::Cell>{{0, 1}}));
  openLevel(1);
  skipCards();

  run({"up"});
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_EQ(count("Level Failed 1"), 1);
  EXPECT_EQ(cell(0, 1)->currentFrame(), 2);  // the carrot is still there
  retry();
  EXPECT_EQ(faces()[0], "up");  // "Play Again" keeps the program
  tap(keyOf("up"));
  pressPlay();
  // The hop beeps on the effects channel; landing on the carrot chimes.
  EXPECT_GE(waitUntil([&] { return isPlaying("CommonSounds/SfxBeep4.mp3"); }, 20), 0);
  ASSERT_GE(waitUntil([&] { return isPlaying("CommonSounds/SfxWindChime4.mp3"); }, 3000), 0);
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 2);
  EXPECT_EQ(count("Level Copmpleted 1"), 1);
  EXPECT_EQ(cell(0, 1)->currentFrame(), 1);  // eaten
  EXPECT_EQ(rt::toJson(rt::records("CarGame").get("unlockedLevels")), "[2,0,0]");
}

TEST_F(SequenceGames, CarrotTurnsStepTheRabbitsFacingClockwise) {
  launch("ZodureRorav");
  openLevel(1);
  skipCards();
  // Facing "left": right gives "up", then three more rights give "left" back.
  run({"right"});
  EXPECT_EQ(character()->currentLabel(), "up");
  retry();
  for (int i = 0; i < 3; ++i) tap(keyOf("right"));
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(character()->currentLabel(), "left");
  EXPECT_EQ(count("Level Failed 1"), 2);
  // Each facing shows the rabbit's sitting picture.
  auto* anim = dynamic_cast<rt::MovieClip*>(character()->getChildByName("anim"));
  ASSERT_TRUE(anim);
  EXPECT_EQ(anim->currentFrame(), 1);
}

TEST_F(SequenceGames, CardsOfTheFirstLevelsShowTheirPicturesOnce) {
  struct Case {
    const char* game;
    const char* record;
    std::vector<std::string> cards;
    double size;
  };
  const std::vector<Case> cases = {
      {"ZodureRorav", "CarGame",
       {"Use Up key to move character one step ahead", "Use Left/Right turn Arrow key to turn one step Left or Right.",
        "Collect all the Carrots and Win the Game"},
       28},
      {"VedeVuvOzu", "VedeVuvOzu",
       {"Use this button to move the car one block ahead", "Use these buttons to turn your car left or right",
        "Bring the car ON the fuel can. Its fuel tank will be filled!"},
       34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    launch(c.game);
    openLevel(1);
    auto* overlay = part("covertut");
    ASSERT_TRUE(overlay && overlay->visible());
    for (size_t i = 0; i < c.cards.size(); ++i) {
      auto* pic = dynamic_cast<rt::MovieClip*>(overlay->getChildByName("animTUT"));
      auto* txt = dynamic_cast<rt::TextField*>(overlay->getChildByName("txt"));
      ASSERT_TRUE(pic && txt);
      EXPECT_EQ(pic->currentFrame(), static_cast<int>(i) + 2);
      EXPECT_EQ(txt->text(), texts->at(c.cards[i]));
      EXPECT_EQ(txt->format().size, c.size);
      tap(overlay);
    }
    EXPECT_FALSE(overlay->visible());
    EXPECT_EQ(rt::toJson(rt::records(c.record).get("Tutorials")), "[true]");
    game->removeAllStuff();
    game.reset();
    runtime.stage().removeChild(art.get());
    runtime.stage().removeChild(home.get());
  }
}

TEST_F(SequenceGames, CategoryTitleIsColouredExceptInTheCarGame) {
  struct Case {
    const char* game;
    std::uint32_t colour;
  };
  for (const Case& c : {Case{"ZodureRorav", 0xD746FF}, Case{"VedorudezAror", 0xD746FF}, Case{"VedeVuvOzu", 0}}) {
    SCOPED_TRACE(c.game);
    launch(c.game);
    auto* title = dynamic_cast<rt::TextField*>(game->mainClip()->findPath("GameTitle/GameType/txt"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Sequences");
    // The car game keeps the colour its art gives the field.
    const std::uint32_t artColour = 0x5A4FCF;
    EXPECT_EQ(title->format().color & 0xFFFFFF, c.colour ? c.colour : artColour);
    game->removeAllStuff();
    game.reset();
    runtime.stage().removeChild(art.get());
    runtime.stage().removeChild(home.get());
  }
}

// ---- VedeVuvOzu --------------------------------------------------------------------

TEST_F(SequenceGames, CarOffRoadWithEveryCanTakenIsAWinWithoutACrash) {
  // Level 2: from 3,0 facing right the can is on 2,3; off-road 2,2 lies to its left.
  launchAt("VedeVuvOzu", 2);
  tapProgram({"up", "up", "up", "left", "up", "left", "up"});
  pressPlay();
  bool crashed = false, crashSound = false;
  ASSERT_GE(waitUntil([&] {
    crashed |= car()->crashing();
    crashSound |= isPlaying("CommonSounds/car crash(1).mp3");
    return game->state() == State::Dialog;
  }), 0);
  EXPECT_FALSE(crashed);
  EXPECT_FALSE(crashSound);
  EXPECT_EQ(dialog()->currentFrame(), 2);
  EXPECT_EQ(count("Level Copmpleted 2"), 1);
  EXPECT_EQ(character()->x(), cell(2, 3)->x());  // it stayed on the can's cell
}

TEST_F(SequenceGames, CarCrashSoundsAfter400msThenTheRunIsLost) {
  // Level 1: from 3,0 facing right, "up left up" drives onto off-road 2,1.
  launchAt("VedeVuvOzu", 1);
  tapProgram({"up", "left", "up", "right", "up"});
  pressPlay();
  settle(20);
  EXPECT_TRUE(car()->engineRunning());
  ASSERT_GE(waitUntil([&] { return car()->crashing(); }, 5000), 0);
  const double crashAt = rt::now();
  auto* carCopy = dynamic_cast<rt::MovieClip*>(character()->getChildByName("carCopy"));
  ASSERT_TRUE(carCopy);
  EXPECT_EQ(carCopy->currentFrame(), 3);
  ASSERT_TRUE(carCopy->getChildByName("inner"));
  ASSERT_GE(waitUntil([&] { return isPlaying("CommonSounds/car crash(1).mp3"); }, 2000), 0);
  EXPECT_NEAR(rt::now() - crashAt, 400, 2);
  EXPECT_TRUE(car()->engineRunning());  // the engine hums on through the crash
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_EQ(count("Level Failed 1"), 1);
  EXPECT_FALSE(car()->engineRunning());
  // No command after the crash ran: the car still faces up on its cell.
  EXPECT_EQ(character()->currentLabel(), "up");
  EXPECT_EQ(character()->x(), cell(3, 1)->x());
  // The keys and Play stay dead under the dialog until the retry sets the board up.
  EXPECT_FALSE(key("up1")->hasEventListener(rt::ev::MOUSE_DOWN));
  EXPECT_FALSE(key("PlayBtn")->hasEventListener(rt::ev::MOUSE_DOWN));
  const auto program = faces();
  retry();
  EXPECT_TRUE(key("up1")->hasEventListener(rt::ev::MOUSE_DOWN));
  EXPECT_TRUE(key("PlayBtn")->hasEventListener(rt::ev::MOUSE_DOWN));
  EXPECT_EQ(faces(), program);
  EXPECT_EQ(count("Level Started 1"), 2);
  carCopy = dynamic_cast<rt::MovieClip*>(character()->getChildByName("carCopy"));
  ASSERT_TRUE(carCopy);
  EXPECT_EQ(carCopy->currentFrame(), 1);  // standing again
}

TEST_F(SequenceGames, CarBackDuringACrashGivesNoSoundDialogOrReport) {
  for (bool adverts : {false, true}) {
    SCOPED_TRACE(adverts ? "adverts allowed" : "no adverts");
    reports.clear();
    rt::records("UserDetails").set("canShowAds", adverts ? "true" : "false");
    launchAt("VedeVuvOzu", 1);
    tapProgram({"up", "left", "up"});
    pressPlay();
    ASSERT_GE(waitUntil([&] { return car()->crashing(); }, 5000), 0);
    settle(100);
    tap(game->ownBackButton().get());
    EXPECT_EQ(count("Back Button Pressed 1"), 1);
    if (adverts) {
      EXPECT_TRUE(car()->engineRunning());  // until the level is left
      settle(1600);
    }
    EXPECT_FALSE(game->inLevel());
    EXPECT_FALSE(car()->engineRunning());
    settle(4000);
    EXPECT_FALSE(isPlaying("CommonSounds/car crash(1).mp3"));
    EXPECT_FALSE(car()->crashChannel());
    EXPECT_EQ(count("Level Failed 1"), 0);
    EXPECT_FALSE(isPlaying("CommonSounds/car engine loop.mp3"));
    EXPECT_EQ(game->mainClip()->currentFrame(), 1);
    game->removeAllStuff();
    game.reset();
    runtime.stage().removeChild(art.get());
    runtime.stage().removeChild(home.get());
  }
}

TEST_F(SequenceGames, CarEngineLoopsFromThePlayPressToTheJudgement) {
  launchAt("VedeVuvOzu", 1);
  tapProgram({"up", "up", "up"});
  pressPlay();
  settle(50);
  EXPECT_TRUE(car()->engineRunning());
  const auto engine = rt::Sound::load("CommonSounds/car engine loop.mp3");
  ASSERT_GE(waitUntil([&] { return engine->ready(); }, 50), 0);
  const double length = engine->length();
  ASSERT_GT(length, 1000);
  settle(length + 100);  // the first play has ended: a new one goes on
  EXPECT_TRUE(car()->engineRunning());
  EXPECT_TRUE(isPlaying("CommonSounds/car engine loop.mp3"));
  // The edge of the board does not crash: the car stays, and the won run stops the engine.
  ASSERT_GE(waitUntil([&] { return game->state() == State::Victory; }), 0);
  EXPECT_FALSE(car()->engineRunning());
  EXPECT_FALSE(game->ownBackButton()->visible());
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(count("Level Copmpleted 1"), 1);
  EXPECT_FALSE(isPlaying("CommonSounds/car engine loop.mp3"));
}

TEST_F(SequenceGames, CarAtTheEdgeStaysAndTheFuelCanSoundsOnArrival) {
  launchAt("VedeVuvOzu", 1);
  // Facing right at 3,0: turn to face left, drive into the edge, then turn back and drive to the can.
  tapProgram({"left", "left", "up", "right", "right", "up", "up", "up"});
  pressPlay();
  bool crashed = false;
  ASSERT_GE(waitUntil([&] {
    crashed |= car()->crashing();
    return isPlaying("CommonSounds/collectible.mp3");
  }), 0);
  EXPECT_EQ(cell(3, 3)->currentFrame(), 11);  // the can counts at the next step
  ASSERT_TRUE(waitForDialog());
  EXPECT_FALSE(crashed);
  EXPECT_EQ(dialog()->currentFrame(), 2);
  EXPECT_EQ(cell(3, 3)->currentFrame(), 10);
}

TEST_F(SequenceGames, CarLastLevelWonOffersItAgainWithTheSameProgram) {
  launchAt("VedeVuvOzu", 30);
  const auto program = frames::solveLevel(game->levels()[29], frames::boardRulesOf(game->values()), 10);
  ASSERT_TRUE(program);
  run(*program);
  EXPECT_EQ(count("Level Copmpleted 30"), 1);
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_EQ(dialogText(), "Play Again");
  EXPECT_EQ(rt::toJson(rt::records("VedeVuvOzu").get("unlockedLevels")), "[16,15,0]");
  const auto kept = faces();
  retry();
  EXPECT_EQ(game->level(), 29);
  EXPECT_EQ(faces(), kept);
  EXPECT_EQ(count("Level Started 30"), 2);
  EXPECT_EQ(game->state(), State::Editing);
}

// ---- VedorudezAror -----------------------------------------------------------------

TEST_F(SequenceGames, GardenLevelOneIsWonByRightWaterAndLostByRight) {
  launch("VedorudezAror");
  const frames::SequenceLevel& lv = game->levels()[0];
  ASSERT_EQ(lv.playerpos, (frames::Cell{1, 2}));
  ASSERT_EQ(lv.stars, (std::vector<frames::Cell>{{1, 3}}));
  ASSERT_EQ(lv.answer, "right_w");
  openLevel(1);
  EXPECT_FALSE(part("covertut")->visible());  // no cards in this game
  run({"right"});
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_EQ(count("Level Failed 1"), 1);
  retry();
  tap(keyOf("w"));
  pressPlay();
  // The spoken direction and the steps, each on its channel.
  EXPECT_GE(waitUntil([&] {
    return isPlaying("CommonSounds/right_v3.mp3") && isPlaying("CommonSounds/movingstepbystep.mp3");
  }, 20), 0);
  ASSERT_GE(waitUntil([&] { return isPlaying("CommonSounds/WaterVesselFilling1_edited.mp3"); }), 0);
  EXPECT_EQ(character()->currentFrame(), 6);
  auto* blast = dynamic_cast<rt::MovieClip*>(character()->getChildByName("pinblast"));
  ASSERT_TRUE(blast);
  EXPECT_GE(blast->totalFrames(), 26);
  // The water reaches the plant at the watering's frame 26.
  ASSERT_GE(waitUntil([&] { return isPlaying("CommonSounds/Sfx4.mp3"); }), 0);
  EXPECT_EQ(blast->currentFrame(), 26);
  EXPECT_EQ(cell(1, 3)->currentFrame(), 4);
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 2);
  EXPECT_EQ(count("Level Copmpleted 1"), 1);
  // The plant has grown and rests on the frame before its last.
  auto* plant = dynamic_cast<rt::MovieClip*>(cell(1, 3)->getChildByName("plant"));
  ASSERT_TRUE(plant);
  EXPECT_EQ(plant->currentFrame(), plant->totalFrames() - 1);
}

TEST_F(SequenceGames, GardenThreeFailuresBringTheHintWithItsGhosts) {
  launch("VedorudezAror");
  openLevel(1);
  auto* hint = part("hint");
  ASSERT_TRUE(hint);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(hint->visible()) << "after " << i << " failures";
    if (i == 0) tap(keyOf("left"));
    pressPlay();
    ASSERT_TRUE(waitForDialog());
    retry();
  }
  EXPECT_TRUE(hint->visible());
  tap(hint);
  EXPECT_FALSE(hint->visible());
  auto f = faces();
  ASSERT_GE(f.size(), 3u);
  EXPECT_EQ(f[0], "h_right");
  EXPECT_EQ(f[1], "h_w");
  EXPECT_EQ(f[2], "");
  EXPECT_EQ(count("Hint Pressed 1"), 1);
  // A tap fills the first ghost; the run stops at the next ghost and is judged.
  tap(keyOf("right"));
  EXPECT_EQ(faces()[0], "right");
  EXPECT_EQ(faces()[1], "h_w");
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_EQ(character()->x(), cell(1, 3)->x());
  EXPECT_EQ(cell(1, 3)->currentFrame(), 2);
  retry();
  tap(keyOf("w"));
  pressPlay();
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialog()->currentFrame(), 2);
}

}  // namespace
