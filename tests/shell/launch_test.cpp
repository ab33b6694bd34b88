// The game contract from the shell's side, driven end to end by a test game:
// the launch from a tile, the return by the home button or the games' stage
// events, the game reports (usage events, the rating prompt, the
// interstitial), the advert gap, the launch failures, and the settings
// page's actions.
#include <algorithm>
#include <memory>

#include "LaunchFixture.h"
#include "platform/MovieClip.h"
#include "services/AdsHandler.h"

namespace {

using shell::DoccumentClass;
using shelltest::LaunchTest;

// A mini-game that records what the shell hands it and reports on request.
class TestGame : public shell::MiniGame {
 public:
  explicit TestGame(rt::Stage& stage) : m_stage(stage) { ++constructed; }
  ~TestGame() override { ++destroyed; }
  // Stores what it is given without using it, so tests can compare it with the shell's own
  // objects. `homes` shows whether and how often the hand-over took place.
  void setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ, std::shared_ptr<const shell::GameTexts> ldata,
               const std::string& fontName, const std::string& fontclass, shell::loadFont* loadfont) override {
    ++homes;
    art = std::move(mc);
    home = std::move(bt);
    code = typ;
    texts = std::move(ldata);
    font = fontName;
    fontClass = fontclass;
    fonts = loadfont;
  }
  void setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ, std::shared_ptr<const shell::GameTexts> ldata,
               const std::string& fontName, const std::string& fontclass, shell::loadFont* loadfont,
               const std::string& lang) override {
    // Notes the language and passes the rest to the shorter form, so `homes` rises by one
    // whichever form the shell calls. A language still at "(none)" means the shorter one was used.
    language = lang;
    setHome(std::move(mc), std::move(bt), typ, std::move(ldata), fontName, fontclass, loadfont);
  }
  void removeAllStuff() override { ++removed; }
  void report(const std::string& event, const std::string& action) {
    // Both fields are filled before the event goes out, because the shell reads them while the
    // event is being dispatched. An event sent first would report the previous values.
    FlurryEvent = event;
    FluryAction = action;
    m_stage.dispatchEvent(DoccumentClass::FLURY_EVENT);
  }

  // The game's own references keep the clips alive after the shell has dropped them, so a test can
  // still ask whether the art has left the stage.
  rt::ClipPtr art, home;
  std::string code, font, fontClass, language = "(none)";
  std::shared_ptr<const shell::GameTexts> texts;
  shell::loadFont* fonts = nullptr;
  int homes = 0, removed = 0;
  // Shared by all instances, so a test can count games without holding one. The fixture's
  // constructor sets it back to zero for each test.
  static int constructed, destroyed;

 private:
  rt::Stage& m_stage;
};
int TestGame::constructed = 0;
int TestGame::destroyed = 0;

// TestTile builds on Tile_SEQ, which is not defined in this text, so the shell's own art has to be
// loaded before a tile is created. There is no class for NoArtGame either.
const char* kTestArt = R"(<package>
  <class name="TestGame" frames="2" stops="all"><rect name="board" w="1280" h="720" fill="#336699"/></class>
  <class name="video" frames="1"><rect name="screen" w="1280" h="720" fill="#000000"/></class>
  <class name="TestTile" extends="Tile_SEQ"><clip name="pic" class="Pic_ZodureRorav" y="-38"/></class>
</package>)";

class LaunchGameTest : public LaunchTest {
 protected:
  LaunchGameTest() {
    TestGame::constructed = TestGame::destroyed = 0;
    // One factory under three names. NoArtGame is registered like the others but its art load
    // fails, which separates a missing class from missing art.
    for (const char* name : {"TestGame", "NoArtGame", "video"})
      shell::GameRegistry::instance().add(name, [this](rt::Stage& s) {
        auto g = std::make_shared<TestGame>(s);
        // The fixture keeps only a weak reference. The shell is then the owner, and an expired
        // reference proves that it has let the game go.
        game = g;
        return g;
      });
  }
  ~LaunchGameTest() override {
    // The registry outlives the fixture and the factories hold a pointer to it, so they have to be
    // taken out before it is gone.
    for (const char* name : {"TestGame", "NoArtGame", "video"}) shell::GameRegistry::instance().remove(name);
  }

  // The game-selection screen of `code`, with the test game's tile in the
  // catalogue before the other Sequences tiles; its art arrives 200 ms after it is asked for.
  void toSelection(const std::string& code = "SEQ") {
    rt::records(DoccumentClass::TUT_RECORD).set("tutObj", true);
    launchToTitle();
    // Takes over the loading of art for the test games and passes every other path to the library.
    // The fixed delay opens a window between the tap and the arrival, in which tests can look at
    // the loading state.
    doc->artLoader = [this](const std::string& path, std::function<void(bool)> done) {
      const bool ours = path == "GameSwf/TestGame.art" || path == "GameSwf/video.art";
      if (path == "GameSwf/NoArtGame.art" || ours) {
        artAsked.push_back(path);
        // `ours` and `done` are copied because this runs long after the loader has returned. For
        // NoArtGame `ours` is false, so nothing is loaded and failure is reported after the same
        // 200 ms.
        rt::delayCall(200, [ours, done] { done(ours && rt::ArtLibrary::instance().loadFromString(kTestArt, "test/game.art")); });
        return;
      }
      rt::ArtLibrary::instance().load(path, [done] { done(true); }, [done](const std::string&) { done(false); });
    };
    // The tile below needs this art at once, ahead of the load that a launch will ask for.
    ASSERT_TRUE(rt::ArtLibrary::instance().loadFromString(kTestArt, "test/game.art"));
    rt::ClipPtr tile = rt::ArtLibrary::instance().create("TestTile");
    // The name decides what is launched: "TestGame_SEQ" gives the game TestGame with the code SEQ.
    tile->setName("TestGame_SEQ");
    doc->startUp().iconArray.insert(doc->startUp().iconArray.begin() + 11, tile);  // the first Sequences tile
    tap(doc->title().logo.get());
    settle(400);
    doc->callIconScreen("cat_" + code);
    settle(800);
    (void)events();  // drop what came before
  }
  // Works only while the selection screen is up, since a launch clears the strips.
  rt::DisplayObject* stripTile(const std::string& name) { return doc->selection()._iconContent->getChildByName(name); }
  // Taps the tile and waits for the art.
  void launchTile(const std::string& name) {
    tap(stripTile(name));
    // 250 ms is past the 200 ms the art takes, so on return the game has been handed its art or
    // the launch has failed.
    settle(250);
  }
  // Counts through the stored record and not through the screen, so a prompt that has already been
  // closed still counts.
  int ratingRequests() { return static_cast<int>(rt::records("ratingDone").getNumber("ratingsShownTimes", 0)); }
  std::shared_ptr<TestGame> running() { return game.lock(); }

  std::weak_ptr<TestGame> game;
  std::vector<std::string> artAsked;
};

TEST_F(LaunchGameTest, ATileLaunchesItsGameWithItsArtTheHomeButtonAndTheSharedServices) {
  toSelection();
  // Two different offsets, so a mix-up between the two strips would show in the saved positions.
  doc->selection()._iconScroll->scrollTo(120, 0);
  doc->selection()._iconselectionScroll->scrollTo(400, 0);
  // Taps directly instead of through launchTile(), which would wait for the art and skip the state
  // checked next.
  tap(stripTile("TestGame_SEQ"));
  // Straight after the tap: the screen is cleared, the game exists, its art is on its way.
  EXPECT_TRUE(onStage("loadingScreen"));
  EXPECT_EQ(doc->selection().iconBack, nullptr);
  EXPECT_EQ(doc->selection()._iconContainer, nullptr);
  EXPECT_EQ(doc->selection()._iconselectionContainer, nullptr);
  EXPECT_EQ(doc->selection()._iconScrollPos.x, 120);
  EXPECT_EQ(doc->selection()._iconselectionScrollPos.x, 400);
  EXPECT_EQ(doc->music().backgrndSoundChannel, nullptr);
  EXPECT_EQ(doc->launcher().gameName, "TestGame");
  EXPECT_EQ(doc->launcher().typ, "SEQ");
  EXPECT_EQ(TestGame::constructed, 1);
  ASSERT_TRUE(running());
  EXPECT_EQ(running()->homes, 0) << "constructed before its art has arrived";
  EXPECT_EQ(artAsked, std::vector<std::string>{"GameSwf/TestGame.art"});
  // The screen name stays that of the selection during the launch, and a failed launch or a return
  // leads back there.
  EXPECT_EQ(doc->currentScreen, "iconScreen");

  settle(250);
  auto g = running();
  ASSERT_EQ(g->homes, 1);
  EXPECT_FALSE(onStage("loadingScreen"));
  // The very same clip, not an equal one: the shell and the game share it, so the shell can take
  // it off the stage later.
  EXPECT_EQ(g->art, doc->launcher().clip);
  EXPECT_EQ(g->art->className(), "TestGame");
  EXPECT_TRUE(g->art->onStage());
  EXPECT_EQ(g->home, doc->launcher().bt);
  // The game's board fills the whole 1280 by 720, so a button placed below it would get no taps.
  EXPECT_EQ(runtime.stage().getChildAt(runtime.stage().numChildren() - 1), doc->launcher().bt.get()) << "the home button on top";
  EXPECT_EQ(doc->launcher().bt->x(), 10);
  EXPECT_EQ(doc->launcher().bt->y(), 10);
  // Twelve percent of the stage height, 0.12 * 720 = 86.4.
  EXPECT_NEAR(doc->launcher().bt->height(), 0.12 * 720, 0.01);
  EXPECT_EQ(g->code, "SEQ");
  // The game shares the loaded table instead of getting a copy.
  EXPECT_EQ(g->texts, doc->texts().jsongamedata);
  EXPECT_EQ(g->font, "Lilita One");
  EXPECT_EQ(g->fontClass, "LilitaOneFont");
  EXPECT_EQ(g->fonts, doc->texts().fontLoader.get());
  EXPECT_EQ(g->language, "(none)") << "only the tutorial video player takes the language";
  EXPECT_EQ(events(), std::vector<std::string>{
                          R"({"service":"analytics","event":"Game_Opened_Subscribed","params":{"game_name_subscriped":"TestGame SEQ"}})"});
  EXPECT_FALSE(playingNow(DoccumentClass::BACKGROUND_MUSIC));
}

TEST_F(LaunchGameTest, EveryReturnEndsTheGameOnceAndRebuildsTheSameCategoryWhereItWas) {
  for (const char* how : {"home button", "dispatchResetGame", "DoneTutorial"}) {
    SCOPED_TRACE(how);
    // The shell object goes before the services are reset, and toSelection() then builds a new
    // one, so each way of returning starts from the same state.
    doc.reset();
    services::resetAll();
    toSelection();
    doc->selection()._iconScroll->scrollTo(120, 0);
    doc->selection()._iconselectionScroll->scrollTo(400, 0);
    launchTile("TestGame_SEQ");
    auto g = running();
    ASSERT_TRUE(g && g->homes == 1);
    (void)events();  // drop what came before
    // Silences what the launch left behind, so the two sounds counted below can only come from the
    // return.
    rt::SoundMixer::get().stopAll();
    if (std::string(how) == "home button") tap(doc->launcher().bt.get());
    else runtime.stage().dispatchEvent(how);
    EXPECT_EQ(g->removed, 1);
    EXPECT_EQ(doc->launcher().gameInstance, nullptr);
    EXPECT_FALSE(g->art->onStage());
    EXPECT_EQ(doc->launcher().bt, nullptr);
    settle(30);
    EXPECT_TRUE(playingNow(DoccumentClass::CLICK_SOUND3)) << "the back click";
    EXPECT_EQ(rt::SoundMixer::get().playing().size(), 2u) << "the click and the music, nothing else";
    EXPECT_EQ(doc->currentScreen, "iconScreen");
    EXPECT_EQ(doc->selection().currentSelection, "SEQ");
    // The strips were destroyed at the launch. These offsets come from the positions saved then
    // and are applied to newly built strips.
    EXPECT_EQ(doc->selection()._iconScroll->position().x, 120);
    EXPECT_EQ(doc->selection()._iconselectionScroll->position().x, 400);
    EXPECT_TRUE(playingNow(DoccumentClass::BACKGROUND_MUSIC)) << "restarted by the game-selection screen";
    EXPECT_TRUE(events().empty()) << "a return sends no category event";
    // The test's own strong reference has to go first, or the weak one could never expire.
    g.reset();
    settle(10);
    EXPECT_TRUE(game.expired()) << "the shell let go of the game";
  }
}

TEST_F(LaunchGameTest, TheSelectionScreensBackButtonLeadsToTheCategoryScreen) {
  toSelection();
  tap(doc->selection().iconBack.get());
  EXPECT_EQ(doc->currentScreen, "mainScreen");
  EXPECT_NE(doc->categories().content, nullptr);
  EXPECT_EQ(doc->selection().iconBack, nullptr);
}

TEST_F(LaunchGameTest, TheTutorialTileLaunchesTheVideoPlayerWithTheCodeOnShowAndTheLanguage) {
  // The category on show matters here: the video tile's name ends in TUT, but the game must
  // receive LOOP, the category it was opened from. It is also the one launch that uses the longer
  // setHome() with the language.
  toSelection("LOOP");
  launchTile("video_TUT");
  auto g = running();
  ASSERT_TRUE(g && g->homes == 1);
  EXPECT_EQ(doc->launcher().gameName, "video");
  EXPECT_EQ(g->code, "LOOP");
  EXPECT_EQ(g->language, "en");
  EXPECT_EQ(events(), std::vector<std::string>{
                          R"({"service":"analytics","event":"Game_Opened_Subscribed","params":{"game_name_subscriped":"video LOOP"}})"});
}

TEST_F(LaunchGameTest, ATileNameWithoutACodeLaunchesWithTheEmptyCode) {
  toSelection();
  // Without an underscore the whole name is the game and the code is empty. The event still joins
  // the two with a space, hence "TestGame " with a space at its end.
  doc->loadGame("TestGame");
  settle(250);
  ASSERT_TRUE(running() && running()->homes == 1);
  EXPECT_EQ(running()->code, "");
  EXPECT_EQ(events(), std::vector<std::string>{
                          R"({"service":"analytics","event":"Game_Opened_Subscribed","params":{"game_name_subscriped":"TestGame "}})"});
}

TEST_F(LaunchGameTest, AnUnknownGameOrMissingArtIsLoggedAndTheChildStaysOnTheSelectionScreen) {
  toSelection();
  // No class of that name.
  doc->selection()._iconScroll->scrollTo(120, 0);
  // This failure is known at once, without any wait: no loading screen appears and the strip keeps
  // its offset of 120.
  doc->loadGame("NoSuchGame_SEQ");
  EXPECT_EQ(logs.count("no game class is named NoSuchGame"), 1);
  EXPECT_FALSE(onStage("loadingScreen"));
  EXPECT_EQ(doc->launcher().gameInstance, nullptr);
  EXPECT_EQ(doc->selection().currentSelection, "SEQ");
  ASSERT_NE(doc->selection()._iconScroll, nullptr);
  EXPECT_EQ(doc->selection()._iconScroll->position().x, 120);
  EXPECT_NE(doc->selection().iconBack, nullptr);
  // A class whose art does not load.
  doc->loadGame("NoArtGame_SEQ");
  EXPECT_TRUE(onStage("loadingScreen"));
  // Here the failure comes only with the loader's answer after 200 ms. The loading screen is up by
  // then and the selection has been cleared, so it has to be rebuilt.
  settle(250);
  EXPECT_EQ(logs.count("the art of NoArtGame"), 1);
  EXPECT_FALSE(onStage("loadingScreen"));
  EXPECT_EQ(doc->launcher().gameInstance, nullptr);
  EXPECT_EQ(doc->currentScreen, "iconScreen");
  EXPECT_NE(doc->selection()._iconContainer, nullptr);
  settle(10);
  // The game object was already made when its art failed, so the shell must release it as well.
  EXPECT_TRUE(game.expired());
  EXPECT_TRUE(std::none_of(events().begin(), events().end(),
                           [](const std::string& e) { return e.find("Game_Opened") != std::string::npos; }));
}

// ---- Reports ---------------------------------------------------------------------------------

TEST_F(LaunchGameTest, EveryReportOfARunningGameIsAUsageEvent) {
  toSelection();
  runtime.stage().dispatchEvent(DoccumentClass::FLURY_EVENT);
  EXPECT_TRUE(events().empty()) << "no game runs: ignored";
  launchTile("TestGame_SEQ");
  (void)events();  // drop what came before
  // The shell joins event and action with a space. The action begins with one of its own, so two
  // spaces appear in the expected text.
  running()->report("Level Started", " 3");
  running()->report("Hint Pressed", " 3");
  EXPECT_EQ(events(), (std::vector<std::string>{
                          R"({"service":"usage","event":"TestGame SEQ","params":{"Action":"Level Started  3"}})",
                          R"({"service":"usage","event":"TestGame SEQ","params":{"Action":"Hint Pressed  3"}})"}));
  // Two reports but a count of one: only "Level Started" moves the counter that leads to the
  // rating prompt.
  EXPECT_EQ(doc->launcher().m_gameCounter, 1);
}

TEST_F(LaunchGameTest, FiveLevelStartsOpenTheRatingPromptOnACompletionOrABackPress) {
  struct Case {
    int starts;
    const char* then;
    int prompts;
  };
  // The prompt needs exactly five starts; four or six give none. "Level Copmpleted" is the
  // spelling that the shell compares with, so the correctly spelled row expects no prompt, and
  // changing the string on one side alone would silence the prompt.
  for (const Case& c : {Case{5, "Level Copmpleted", 1}, Case{5, "Back Button Pressed", 1},
                        Case{5, "Level Completed", 0}, Case{6, "Level Copmpleted", 0}, Case{4, "Level Copmpleted", 0}}) {
    SCOPED_TRACE(std::to_string(c.starts) + " starts, then " + c.then);
    doc.reset();
    services::resetAll();
    rt::records("ratingDone").clear();
    toSelection();
    launchTile("TestGame_SEQ");
    for (int i = 0; i < c.starts; ++i) running()->report("Level Started", " " + std::to_string(i + 1));
    running()->report(c.then, " 5");
    EXPECT_EQ(ratingRequests(), c.prompts) << "adverts are off: at once";
    // A prompt sets the counter back to 0, while a report that opens none leaves it at the number
    // of starts.
    EXPECT_EQ(doc->launcher().m_gameCounter, c.prompts ? 0 : c.starts);
  }
  // Once the child has rated, no prompt.
  running()->report("Level Started", " 1");
  rt::Value inventory;
  inventory.set("isRatingDone", true);
  rt::records("ratingDone").set("inventory", inventory);
  // The last case left the counter at 4 and the start above adds one. Setting it to 5 makes the
  // condition certain, so only the stored rating can hold the prompt back.
  doc->launcher().m_gameCounter = 5;
  running()->report("Level Copmpleted", " 1");
  EXPECT_EQ(ratingRequests(), 0);
}

TEST_F(LaunchGameTest, WithAdvertsABackPressShowsTheInterstitialAndTheRatingPromptFollowsLater) {
  allowAdverts();
  rt::records("UMPStatus").set("status", true);
  std::string error;
  // Shortens the simulated load of adverts, so the 300 ms wait below is enough for the
  // interstitial to be ready.
  ASSERT_TRUE(rt::settings().applyOverride("ads.loadDelayMs=100", error));
  toSelection();
  ASSERT_TRUE(doc->launcher()._isTimerCompleted) << "opened at the end of the splash";
  launchTile("TestGame_SEQ");
  ASSERT_TRUE(waitFor([] { return services::AdsHandler::m_interstitialAd != nullptr; }, 2000));
  settle(300);  // loaded
  for (int i = 0; i < 5; ++i) running()->report("Level Started", " 1");
  running()->report("Back Button Pressed", " 1");
  // The back press closes the gap at the moment the advert appears, so a second press cannot bring
  // another one straight away.
  EXPECT_FALSE(doc->launcher()._isTimerCompleted);
  EXPECT_TRUE(services::AdsHandler::adOnScreen());
  EXPECT_EQ(ratingRequests(), 0);
  // 50 ms past the 1800 ms delay. The check before it shows that the prompt does not appear
  // together with the advert.
  settle(1850);
  EXPECT_EQ(ratingRequests(), 1) << "1800 ms after the report";
  tap(find("notNowBtn"));  // the store's review came over the advert
  // The gap stays closed until 7500 ms after the interstitial goes.
  running()->report("Back Button Pressed", " 1");
  ASSERT_NE(find("interstitialAd"), nullptr);
  // Searched inside the advert, because "closeBtn" is a name that other parts of the shell use
  // too.
  tap(findIn(*static_cast<rt::Container*>(find("interstitialAd")), "closeBtn"));
  settle(50);
  EXPECT_FALSE(services::AdsHandler::adOnScreen());
  // 50 + 7400 = 7450 ms since the advert was closed, just short of 7500. The 200 ms that follow
  // lead past it.
  settle(7400);
  EXPECT_FALSE(doc->launcher()._isTimerCompleted);
  settle(200);
  EXPECT_TRUE(doc->launcher()._isTimerCompleted);
}

TEST_F(LaunchGameTest, TheFirstAdvertGapTimerToEndOpensTheGapAndCancelsTheLatest) {
  launchToTitle();
  doc->launcher()._isTimerCompleted = false;
  doc->AdsTimer();  // at 0
  settle(2000);
  doc->AdsTimer();  // at 2000
  settle(2000);
  doc->AdsTimer();  // at 4000, the latest
  // Each timer runs 7500 ms, so the three are due at 7500, 9500 and 11500. The clock now stands at
  // 2000 + 2000 + 3550 = 7550, just after the first.
  settle(3550);     // 7550: the first ends
  EXPECT_TRUE(doc->launcher()._isTimerCompleted);
  // Closed again by hand, so that the next opening can only be the work of the second timer, due
  // at 9500.
  doc->launcher()._isTimerCompleted = false;
  settle(2000);  // 9550: the one between still ends
  EXPECT_TRUE(doc->launcher()._isTimerCompleted);
  doc->launcher()._isTimerCompleted = false;
  // 9550 + 3000 = 12550 is well past 11500, when the third timer would have opened the gap had the
  // first one's end not cancelled it.
  settle(3000);  // 12550: the latest was cancelled
  EXPECT_FALSE(doc->launcher()._isTimerCompleted);
}

// ---- Settings page actions --------------------------------------------------------------------

TEST_F(LaunchGameTest, TheSoundSwitchMutesEverySoundUntilSwitchedBackAndSurvivesTheBackground) {
  rt::records("rateshared").set("rating", true);  // not the first visit ever: no rating prompt over the page
  toSelection();
  doc->root->gotoAndStop(4);
  settle(50);
  auto* button = dynamic_cast<rt::MovieClip*>(doc->settingsCanvas()->getChildByName("soundButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->currentFrame(), 1);
  tap(button);
  EXPECT_EQ(doc->settings().SoundButtonFrame, 2);
  EXPECT_EQ(button->currentFrame(), 2);
  EXPECT_EQ(rt::SoundMixer::get().volume(), 0);
  // Sends the app to the background and back. Coming back must not simply set the volume to full,
  // or it would undo the child's choice.
  rt::Device::get().deactivate();
  rt::Device::get().activate();
  EXPECT_EQ(rt::SoundMixer::get().volume(), 0) << "still muted after the background";
  // Leave the page and start a game: it is silent too.
  doc->fn_btnClose();
  launchTile("TestGame_SEQ");
  ASSERT_TRUE(running());
  EXPECT_EQ(rt::SoundMixer::get().volume(), 0);
  tap(doc->launcher().bt.get());
  // The page shows the switch as it was; two taps in all bring the sound back.
  doc->root->gotoAndStop(4);
  settle(50);
  // Looked up anew, since the page's frame was left and entered again; the earlier pointer belongs
  // to the first visit. The frame comes from SoundButtonFrame, which outlasts the page.
  button = dynamic_cast<rt::MovieClip*>(doc->settingsCanvas()->getChildByName("soundButton"));
  EXPECT_EQ(button->currentFrame(), 2);
  tap(button);
  EXPECT_EQ(doc->settings().SoundButtonFrame, 1);
  EXPECT_EQ(button->currentFrame(), 1);
  EXPECT_EQ(rt::SoundMixer::get().volume(), 1);
}

TEST_F(LaunchGameTest, TheFeedbackAndStorePageButtons) {
  toSelection();
  doc->root->gotoAndStop(4);
  settle(50);
  // The first visit ever asks for a rating once.
  EXPECT_EQ(ratingRequests(), 1);
  // The visit is remembered in a record, so the prompt does not come back on later visits.
  EXPECT_TRUE(rt::records("rateshared").getBool("rating", false));
  // The prompt covers the page, so it must be dismissed before the buttons below can be tapped.
  tap(find("notNowBtn"));
  EXPECT_FALSE(onStage("inAppReviewLayer"));
  ASSERT_NE(doc->settings().backBtn, nullptr);
  auto* page = doc->settingsCanvas();
  tap(page->getChildByName("restoreBtn"));
  // The headless host keeps a list of the addresses it was asked to open, so the button can be
  // checked without a browser.
  const auto& opened = dynamic_cast<rt::HeadlessDeviceHost&>(rt::Device::get().host()).opened();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.back(), rt::settings().text("app.storePage"));
  tap(page->getChildByName("FeedBackBtn"));
  EXPECT_EQ(doc->root->currentFrame(), 6);
  settle(50);
  ASSERT_NE(doc->settings().backBtn, nullptr) << "the feedback page's own back button";
  tap(doc->settings().backBtn.get());
  // Back from the feedback page leads to the settings page, frame 4, and not out of the settings
  // altogether.
  EXPECT_EQ(doc->root->currentFrame(), 4);
}

// The rating prompt of the first settings visit lies above the page's back
// button: a press there cannot leave the page with the prompt still open.
TEST_F(LaunchGameTest, TheFirstVisitsRatingPromptLiesAboveTheBackButton) {
  toSelection();
  doc->root->gotoAndStop(4);
  settle(50);
  ASSERT_TRUE(onStage("inAppReviewLayer"));
  ASSERT_NE(doc->settings().backBtn, nullptr);
  rt::Stage& stage = runtime.stage();
  // A higher child index is drawn later and is hit first, so the prompt must have the larger one.
  EXPECT_GT(stage.getChildIndex(find("inAppReviewLayer")), stage.getChildIndex(doc->settings().backBtn.get()));
  // The press lands on the prompt's cover, which dismisses it; the page stays.
  tap(doc->settings().backBtn.get());
  EXPECT_NE(doc->settings().backBtn, nullptr) << "the press reached the back button under the prompt";
  EXPECT_EQ(doc->root->currentFrame(), 4);
  EXPECT_FALSE(onStage("inAppReviewLayer"));
  // The same spot as before. With the prompt gone, the tap now reaches the button and leaves the
  // page.
  tap(doc->settings().backBtn.get());
  settle(500);
  EXPECT_EQ(doc->settings().backBtn, nullptr);
  EXPECT_EQ(doc->currentScreen, "iconScreen");
}

// The review prompt that follows five level starts and a win goes at a tap
// on its cover, and the next tap reaches what lies beneath (the result
// dialog's Next), with the store's review or the rating service's dialog.
TEST_F(LaunchGameTest, ATapOnTheRatingPromptsCoverClosesItAndTheNextTapLands) {
  // Both forms of the prompt run through the same steps, because each has a layer and a cover of
  // its own.
  for (const bool inApp : {true, false}) {
    SCOPED_TRACE(inApp ? "in-app review" : "rating dialog");
    doc.reset();
    services::resetAll();
    rt::records("ratingDone").clear();
    std::string error;
    ASSERT_TRUE(rt::settings().applyOverride(std::string("review.inAppReviewSupported=") + (inApp ? "true" : "false"),
                                             error));
    toSelection();
    launchTile("TestGame_SEQ");
    // A stand-in for the result dialog's Next, where the prompt's card lies.
    auto next = std::make_shared<rt::Container>();
    next->graphics().beginFill(0xff0000);
    next->graphics().drawRect(0, 0, 300, 80);
    // The block spans 650 to 950 across and 460 to 540 down, so tap() aims at 800, 500, under the
    // card.
    next->setPos(650, 460);
    int clicks = 0;
    next->addEventListener(rt::ev::CLICK, [&clicks](rt::Event&) { ++clicks; });
    // Added before the reports open the prompt, so the prompt ends up above it, as over a result
    // dialog.
    runtime.stage().addChild(next);
    for (int i = 0; i < 5; ++i) running()->report("Level Started", " " + std::to_string(i + 1));
    running()->report("Level Copmpleted", " 5");
    settle(100);
    const char* layer = inApp ? "inAppReviewLayer" : "ratingDialogLayer";
    ASSERT_TRUE(onStage(layer));
    // Near the bottom left corner: on the cover, which spans the stage, but away from the card and
    // its buttons.
    tapAt(20, 700);
    settle(100);
    EXPECT_FALSE(onStage(layer)) << "the cover tap left the prompt up";
    tap(next.get());
    EXPECT_EQ(clicks, 1) << "the tap after the cover's was lost";
    // The stage lives on into the next pass, while the listener refers to this pass's `clicks`, so
    // the block has to leave with it.
    next->removeFromParent();
  }
  std::string error;
  // Overrides belong to the shared settings and would last beyond this test, so the in-app review
  // is switched on again.
  ASSERT_TRUE(rt::settings().applyOverride("review.inAppReviewSupported=true", error));
}

}  // namespace
