// The frame's values and overridable steps as the games set them: bands and
// palettes by global level, the notched rule and the back button, the music
// on the way back, the function-key guard, the slate rule for releases, and
// an art package the frame cannot play with.
#include "PlFixture.h"
#include "platform/Device.h"
#include "platform/Sound.h"
#include "platform/TextField.h"
#include "services/RemoteConfigFirebase.h"

namespace pltest {
namespace {

using State = frames::ProgramListGame::LevelState;

// The frame's own values, with their band and palette steps in reach.
class BandProbe : public frames::ProgramListGame {
 public:
  // The game code is set straight on the member, so the bands can be asked without launching a
  // game or loading art.
  BandProbe(rt::Stage& s, const std::string& code) : ProgramListGame(s, frames::programListFrameValues()) {
    gametyp = code;
  }
  frames::PaletteBand palette(int g) const { return paletteFor(g); }
  bool functionStrip(int g) const { return functionStripShown(g); }
};

TEST_F(PlTest, TheFramesBandsDecidePaletteAndFunctionStripByGlobalLevel) {
  struct Case {
    std::string code;
    int g;
    bool panel, loop, call, fnStrip;
  };
  // The strip does not simply follow the call key: at DEB level 76 the panel and both keys are
  // off, yet the function strip is shown. LOOP level 75 is the reverse case, a panel with a loop
  // key and no strip.
  for (const Case& c : std::vector<Case>{{"FNC", 46, true, false, true, true},
                                         {"LOOP", 75, true, true, false, false},
                                         {"DEB", 76, false, false, false, true},
                                         {"ADV", 121, true, true, true, true},
                                         {"SEQ", 15, true, false, false, false}}) {
    BandProbe probe(runtime.stage(), c.code);
    const auto p = probe.palette(c.g);
    EXPECT_EQ(p.panel, c.panel) << c.code;
    EXPECT_EQ(p.loopKey, c.loop) << c.code;
    EXPECT_EQ(p.callKey, c.call) << c.code;
    EXPECT_EQ(probe.functionStrip(c.g), c.fnStrip) << c.code;
  }
}

TEST_F(PlTest, TheBackButtonStandsByTheNotchedRule) {
  struct Case {
    int w, h;
    frames::PlNotchRule rule;
    rt::Point at;
  };
  // 2400 by 1080 appears under both rules. Its ratio of about 2.22 counts as notched only when the
  // ratio is looked at, so the button moves from 10,10 to 35,20 with nothing changed but the rule.
  // 2436 by 1125 is notched by its exact size.
  for (const Case& c : std::vector<Case>{{2436, 1125, frames::PlNotchRule::ExactSizesOnly, {35, 20}},
                                         {2400, 1080, frames::PlNotchRule::ExactSizesOnly, {10, 10}},
                                         {2400, 1080, frames::PlNotchRule::RatioOrExactSizes, {35, 20}}}) {
    // The device is described before the launch, so the game places its button for this case's
    // screen and not the previous one's.
    rt::Device::get().setOsName("Android");
    rt::Device::get().setScreenSize(c.w, c.h);
    frames::ProgramListValues v = fixtureValues();
    v.notchRule = c.rule;
    launch("FNC", v);
    // Only the notched rows expect x at 35, so that number doubles as the expected flag.
    EXPECT_EQ(game->notched(), c.at.x == 35) << c.w;
    EXPECT_EQ(game->ownBackButton()->x(), c.at.x) << c.w;
    EXPECT_EQ(game->ownBackButton()->y(), c.at.y) << c.w;
    // The game is taken down before the next turn launches another on the same stage.
    game->removeAllStuff();
    game.reset();
  }
}

TEST_F(PlTest, APressedLevelButtonShrinksUntilThePointerLeaves) {
  launch("FNC");
  auto* button = game->levelButton(3);
  const double before = button->scaleX();
  press(button);
  EXPECT_NEAR(button->scaleX(), 0.8, 1e-9);
  // The pointer leaves while still held, so the size must come back from the leaving alone, before
  // any release.
  runtime.stage().pointerMove(5, 700);
  EXPECT_NEAR(button->scaleX(), before, 1e-9);
  runtime.stage().pointerUp(5, 700);
}

TEST_F(PlTest, TheMusicComesBackAfterBackOnlyWhenNoAdvertCanShow) {
  for (bool ads : {false, true}) {
    // The advert switch is stored as text, "true" or "false", and is written before the launch.
    rt::records("UserDetails").set(services::RemoteConfigFirebase::KEY, ads ? "true" : "false");
    launch("FNC");
    openLevel(1);
    tap(game->ownBackButton().get());
    settle(2000);
    bool music = false;
    // Several sounds can be playing at once, so the music is searched for by its path among all
    // the channels.
    for (const auto& ch : rt::SoundMixer::get().playing()) music = music || ch->path() == "firetrucksounds/fire truck.mp3";
    EXPECT_EQ(music, !ads);
    game->removeAllStuff();
    game.reset();
  }
}

TEST_F(PlTest, AKeyHeldWhenTheVictoryEndsGoesHome) {
  rt::records("FixturePLFNC").set("unlockedLevels", 4);
  launch("FNC");
  openLevel(4);
  tap(game->key("right1"));
  tap(game->key("waterBtn"));
  tapPlay();
  ASSERT_TRUE(waitForState(State::Victory));
  auto* key = game->key("left1");
  // The key's place is noted before the press, because dragging moves the key itself.
  const rt::Point place{key->x(), key->y()};
  press(key);
  // The move turns the press into a drag, which is still held when the victory gives way to the
  // dialog.
  runtime.stage().pointerMove(200, 200);
  ASSERT_TRUE(waitForState(State::Dialog));
  EXPECT_EQ(runtime.stage().dragging(), nullptr);
  EXPECT_EQ(key->x(), place.x);
  EXPECT_EQ(key->y(), place.y);
  // The release arrives after the game has already cut the drag. It must not count as a drop, so
  // the program keeps just the two blocks tapped before the run.
  runtime.stage().pointerUp(200, 200);
  EXPECT_EQ(program(), "right w") << "the cut drag placed nothing";
}

TEST_F(PlTest, TheFunctionKeyGuardAndTheSlateRuleForReleases) {
  frames::ProgramListValues v = fixtureValues();
  v.functionKeyGuard = true;
  v.releaseMustOverlapSlate = true;
  // The palette is replaced by one band that covers level 1, with the panel and loop key on.
  v.palette = {{1, 15, true, true, false}};  // no call key
  launch("FNC", v);
  openLevel(1);
  dragKeyTo("right1", centre(game->slateChild("refFnPallete")));
  EXPECT_EQ(function(), "") << "without the call key the function strip takes no drop";
  tap(game->key("up1"));
  tap(game->key("right1"));
  // Released far below the strip, off the slate and off the bin (over the
  // palette's panel): no move.
  const rt::Rect s = slot(0)->getBounds(nullptr);
  // This point is 400 to the left of slot 0 and far down, so with releaseMustOverlapSlate set the
  // block returns to its slot and the order stays "up right".
  dragTo(slot(0), {s.x - 400, 700});
  EXPECT_EQ(program(), "up right");
  // Released 0.6 of a slot's height below slot 0's lower edge, the block still touches the slate.
  // The drop therefore counts, and "up" moves behind "right".
  dragTo(slot(0), {s.x + s.width / 2, s.y + s.height * 1.6});
  EXPECT_EQ(program(), "right up");
}

TEST_F(PlTest, AnArtPackageWithoutThePlayScreenSendsTheChildBack) {
  std::string error;
  // The package is well formed and loads without error, so what fails later is the frame's search
  // for its parts and not the reading of the art.
  ASSERT_TRUE(rt::ArtLibrary::instance().loadFromString(
      R"(<package><class name="Hollow" frames="2"><rect name="bg" w="10" h="10" fill="#FFFFFF"/></class></package>)",
      "GameSwf/Hollow.art", &error))
      << error;
  // The steps are done by hand here because the game must be given the hollow clip as its art.
  game = std::make_shared<PlGame>(runtime.stage(), fixtureValues());
  art = rt::ArtLibrary::instance().create("Hollow");
  runtime.stage().addChild(art);
  game->setHome(art, nullptr, "FNC", texts, "Lilita One", "LilitaOneFont", fonts.get());
  settle(5);
  EXPECT_EQ(resetEvents, 1);
  EXPECT_GE(logs.count("the play screen"), 1);
}

}  // namespace
}  // namespace pltest

namespace pltest {
namespace {

TEST_F(PlTest, TutorialCardsShowOneAtATimeOverTheLevel) {
  frames::ProgramListValues v = fixtureValues();
  // Level 1 gets two cards. Their pictures differ too: the card about loops shows frame 2 of the
  // picture, the card about play shows frame 1.
  v.tut = {{1, {"You can use loops to reduce the number of inputs to complete a code", "Tap play to run it"}}};
  launch("FNC", v);
  openLevel(1);
  auto* cover = game->screenPart("cover");
  auto* picture = dynamic_cast<rt::MovieClip*>(cover->getChildByName("animTUT"));
  ASSERT_TRUE(cover->visible());
  EXPECT_EQ(picture->currentFrame(), 2);
  EXPECT_EQ(dynamic_cast<rt::TextField*>(cover->getChildByName("txt"))->text(), v.tut[0].cards[0]);
  // A tap on the cover goes on to the next card while one is left; the tap on the last card hides
  // the cover.
  tap(cover);
  EXPECT_TRUE(cover->visible());
  EXPECT_EQ(picture->currentFrame(), 1);
  tap(cover);
  EXPECT_FALSE(cover->visible());
  tap(game->key("up1"));
  EXPECT_EQ(program(), "up") << "the play screen under the cards is live once they are gone";
}

}  // namespace
}  // namespace pltest

namespace pltest {
namespace {

TEST_F(PlTest, NextBeforeALevelThatCannotBePlayedLeadsToTheSelection) {
  rt::records("FixturePLFNC").set("unlockedLevels", 12);
  launch("FNC");
  openLevel(12);
  // Clearing level 12 first is what brings the dialog whose next button leads towards level 13.
  ASSERT_TRUE(playToDialog({"right1", "waterBtn"}));
  ASSERT_EQ(dialog()->currentFrame(), 2);
  pressOn(dialogButton("btnnxt"));  // level 13 names an unknown block
  EXPECT_FALSE(game->inLevel());
  EXPECT_EQ(game->mainClip()->currentFrame(), 2);
  EXPECT_EQ(game->levelButton(13)->currentFrame(), 2);
}

}  // namespace
}  // namespace pltest
