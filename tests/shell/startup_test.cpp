// The app's start: the shell's set-up order, the screen measurement, the
// catalogue and its tile art, the brand splash, the way on after it (consent
// scene, straight on, intro video), the continuation and the background loop,
// the onboarding and start-up panel branches, and the home frame's listeners.
#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "LaunchFixture.h"
#include "platform/MovieClip.h"
#include "services/UMPLoadingScene.h"

namespace {

using shell::DoccumentClass;
using shelltest::LaunchTest;

class StartupTest : public LaunchTest {};

TEST_F(StartupTest, TheShellStartsItsPartsInOrder) {
  // What the start has left on the stage, sent and stored by the time each
  // cross-promotion downloader starts, and at its end.
  struct Seen {
    // One flag per start-up step. Snapshots are compared as a whole, so a step that comes too
    // early fails the check just as a missing one does.
    bool shell = false, rootUnderAll = false, measured = false, advertTimer = false, region = false,
         appStarted = false, fonts = false, awake = false, backKey = false, rateshared = false,
         ratingDone = false, language = false, loadScreen = false;
    bool operator==(const Seen&) const = default;
  };
  std::vector<std::string> sent;
  // Events are gathered across calls because the fixture hands each one over once; otherwise the
  // count of exactly one start event would fail in the last snapshot.
  auto look = [&] {
    for (auto& e : events()) sent.push_back(e);
    Seen s;
    const DoccumentClass* d = DoccumentClass::instance;
    s.shell = d != nullptr;
    // Index 0 is the bottom of the display list, so later screens are drawn above the root clip.
    s.rootUnderAll = runtime.stage().numChildren() > 0 && runtime.stage().getChildAt(0)->name() == "root";
    s.measured = shell::Global::_width == 1280 && shell::Global::_height == 720;
    s.advertTimer = shell::Global::loadingTimer && shell::Global::loadingTimer->running();
    s.region = d && d->localeID == "US" && d->VO_active;
    s.appStarted = std::count(sent.begin(), sent.end(), R"({"service":"usage","event":"App Started ","params":{}})") == 1;
    s.fonts = d && d->texts().fontLoader && d->texts().localize;
    s.awake = rt::Device::get().keepingAwake();
    s.backKey = runtime.stage().hasEventListener(rt::ev::KEY_DOWN);
    s.rateshared = rt::records("rateshared").has("rating");
    s.ratingDone = rt::records("ratingDone").has("inventory");
    s.language = d && d->texts().language == "en";
    s.loadScreen = onStage("loadingScreen");
    return s;
  };
  Seen atPanel, atStrip;
  // Both hooks run inside launch() and photograph the state at that moment, so they must be set
  // before it.
  shell::crossPromotion().splashInit = [&] { atPanel = look(); };
  shell::crossPromotion().moreAppsInit = [&] { atStrip = look(); };
  shell::Global::setScreen(0, 0, nullptr);  // the shell measures the screen itself
  launch();
  const Seen atEnd = look();

  EXPECT_EQ(atPanel, Seen{}) << "the start-up panel's downloads start before the shell exists";
  // The values follow the field order of Seen: the two false ones are ratingDone, in eleventh
  // place, and loadScreen, in thirteenth. A field added or moved there shifts them.
  Seen strip{true, true, true, true, true, true, true, true, true, true, false, true, false};
  EXPECT_EQ(atStrip, strip) << "the strip's downloads come after the lifecycle set-up and before the rating record";
  Seen end = strip;
  end.ratingDone = end.loadScreen = true;
  EXPECT_EQ(atEnd, end);
  EXPECT_EQ(sent.front(), R"({"service":"usage","event":"App Started ","params":{}})");

  // What those steps leave behind.
  EXPECT_EQ(DoccumentClass::instance, doc.get());
  EXPECT_EQ(runtime.stage().getChildAt(0), doc->root.get()) << "the root clip is under every screen";
  EXPECT_EQ(shell::Global::stageCenterX, 640);
  EXPECT_TRUE(doc->lifecycle().backgroundExecution());
  // The default is true, so a false result proves that the value was really stored and is not just
  // absent.
  EXPECT_FALSE(rt::records("rateshared").getBool("rating", true));
  // Checks that a boolean was written, whatever its value.
  EXPECT_TRUE(rt::records("ratingDone").get("inventory").get("isRatingDone").isBool());
  // The interface texts and the catalogue follow.
  EXPECT_TRUE(doc->texts().langValArr.empty());
  // The texts need a moment to load, but 50 ms is far below the four seconds before the catalogue
  // is read, so the tile names are still empty.
  settle(50);
  EXPECT_FALSE(doc->texts().langValArr.empty());
  EXPECT_TRUE(doc->startUp().tileNames.empty());

  // The root clip's first frame runs the home frame action: it stops there.
  EXPECT_FALSE(doc->root->isPlaying());
  EXPECT_EQ(doc->root->currentFrame(), 1);
}

TEST_F(StartupTest, RecordsOfAnEarlierRunAreKept) {
  // Both records are written before the launch with the opposite of what a first run leaves for
  // the rating, so a start that overwrote them would be noticed.
  rt::records("rateshared").set("rating", true);
  rt::Value inventory;
  inventory.set("isRatingDone", true);
  rt::records("ratingDone").set("inventory", inventory);
  launch();
  // The default is now false, so the stored true must have survived.
  EXPECT_TRUE(rt::records("rateshared").getBool("rating", false));
  EXPECT_TRUE(rt::records("ratingDone").get("inventory").get("isRatingDone").asBool(false));
}

TEST_F(StartupTest, OtherProcessorsGetNoKeyOrLifecycleHandlersAtStart) {
  // Must be set before the launch, since the handlers are left out while the shell starts.
  rt::Device::get().setCpuArchitecture("x86_64");
  launchToTitle();
  runtime.stage().keyDown(rt::KEY_BACK);
  settle(10);
  EXPECT_FALSE(onStage("exitPopup")) << "no back key handler";
  rt::Device::get().deactivate();
  // Volume 1 after the app goes to the background means that no handler reacted to the
  // deactivation.
  EXPECT_EQ(rt::SoundMixer::get().volume(), 1) << "no background mute";
  rt::Device::get().activate();
  EXPECT_TRUE(doc->lifecycle().backgroundExecution());
}

TEST_F(StartupTest, TheScreenIsMeasuredInLandscapeAndWideScreensAreNotched) {
  struct Case {
    double w, h;
    const char* os;
    double width, height;
    bool notched;
  };
  // The width to height ratio decides. 1296 by 720 is 1.8 and counts as notched, 1280 by 720 is
  // about 1.78 and does not. Portrait sizes are swapped first: 1125 by 2436 gives 2436 by 1125, a
  // ratio of about 2.17.
  for (const Case& c : {Case{2436, 1125, "Android Linux", 2436, 1125, true}, Case{1440, 720, "Linux", 1440, 720, true},
                        Case{1296, 720, "Linux", 1296, 720, true}, Case{1280, 720, "Linux", 1280, 720, false},
                        Case{1125, 2436, "Android Linux", 2436, 1125, true}, Case{720, 1280, "Linux", 1280, 720, false}}) {
    runtime.stage().setStageSize(c.w, c.h);
    DoccumentClass d;
    // Cleared by hand because the measurement sets this flag but does not clear it, so a leftover
    // true would hide a wrong result.
    d.iphoneX = false;
    rt::Device::get().setOsName(c.os);
    d.startUp().displaySettings();
    EXPECT_EQ(d._width, c.width) << c.w << "x" << c.h;
    EXPECT_EQ(d._height, c.height) << c.w << "x" << c.h;
    EXPECT_EQ(d.iphoneX, c.notched) << c.w << "x" << c.h;
  }
  // iOS takes the screen resolution, turned to landscape.
  rt::Device::get().setOsName("iPhone OS 17.0");
  rt::Device::get().setScreenSize(1125, 2436);
  // The stage size differs from the screen size on purpose, so the result shows which of the two
  // was read.
  runtime.stage().setStageSize(500, 400);
  DoccumentClass ios;
  ios.startUp().displaySettings();
  EXPECT_EQ(ios._width, 2436);
  EXPECT_EQ(ios._height, 1125);
  EXPECT_TRUE(ios.iphoneX);
  // The flag is never set back.
  rt::Device::get().setOsName("Linux");
  // This size would not count as notched on a fresh object, yet the same object keeps the flag
  // from its earlier measurement.
  runtime.stage().setStageSize(1280, 720);
  ios.startUp().displaySettings();
  EXPECT_TRUE(ios.iphoneX);
  runtime.stage().setStageSize(1280, 720);

  // The region is the part after the hyphen, which may be digits. A locale without one gives no
  // value rather than an empty text.
  EXPECT_EQ(shell::StartUp::regionOf("en-US"), "US");
  EXPECT_EQ(shell::StartUp::regionOf("es-419"), "419");
  EXPECT_EQ(shell::StartUp::regionOf("en"), std::nullopt);
}

// Tile art that arrives when the test says, in the order it chooses.
class CatalogueTest : public LaunchTest {
 protected:
  // The loader can be replaced after the launch because the tile art is not asked for until the
  // catalogue is read four seconds later. Doing it after that point would hold nothing.
  void holdArt() {
    launch();
    doc->artLoader = [this](const std::string& path, std::function<void(bool)> done) {
      held.emplace_back(path, std::move(done));
    };
  }
  // Lets one held load arrive (registering its classes first when it exists).
  void arrive(size_t i, bool ok = true) {
    // Works on a copy and leaves the entry in place, so a callback can be run a second time later.
    // A load that fails here is reported as false even when ok was passed as true.
    auto [path, done] = held[i];
    if (ok) ok = rt::ArtLibrary::instance().loadNow(path);
    done(ok);
  }
  // Entries stay in the order of the requests, so an index here matches the same index in
  // tileNames.
  std::vector<std::pair<std::string, std::function<void(bool)>>> held;
};

TEST_F(CatalogueTest, TheCatalogueIsReadAfterFourSecondsAndItsTilesKeepCatalogueOrder) {
  holdArt();
  // Stops 10 ms short of the four-second timer; the next wait passes it, at 4020 ms.
  settle(3990);
  EXPECT_TRUE(doc->startUp().tileNames.empty());
  EXPECT_TRUE(held.empty());
  settle(30);  // the timer ends and the catalogue file arrives
  ASSERT_EQ(doc->startUp().tileNames.size(), 68u);
  EXPECT_EQ(doc->startUp().tileNames.front(), "RuvedUvadizeVevedi_BASIC");
  EXPECT_EQ(doc->startUp().tileNames[10], "video_TUT");
  EXPECT_EQ(doc->startUp().tileNames.back(), "AmazonBook_WORK");
  // Every tile's art is asked for at once.
  ASSERT_EQ(held.size(), 68u);
  // Entry 10, for example, must ask for iconSwf/video_TUT.art.
  for (size_t i = 0; i < held.size(); ++i) EXPECT_EQ(held[i].first, "iconSwf/" + doc->startUp().tileNames[i] + ".art");

  // They arrive last first; only the last arrival builds the catalogue.
  for (size_t i = held.size(); i-- > 1;) arrive(i);
  EXPECT_TRUE(doc->startUp().iconArray.empty());
  EXPECT_TRUE(onStage("loadingScreen"));
  arrive(0);
  ASSERT_EQ(doc->startUp().iconArray.size(), 68u);
  // Tiles arrived in reverse, so matching names prove that the array is built from the catalogue
  // order and not from the order of arrival.
  for (size_t i = 0; i < doc->startUp().iconArray.size(); ++i) {
    EXPECT_EQ(doc->startUp().iconArray[i]->name(), doc->startUp().tileNames[i]);
    EXPECT_EQ(doc->startUp().iconArray[i]->currentFrame(), 1);
  }
  EXPECT_FALSE(onStage("loadingScreen"));
  EXPECT_TRUE(onStage("splash"));
  // A second notice from a loader changes nothing.
  const rt::ClipPtr splash = doc->startUp().splash;
  const rt::ClipPtr firstTile = doc->startUp().iconArray.front();
  // Runs the callback of tile 3 again after the catalogue is complete. The same splash and first
  // tile afterwards show that nothing was built twice.
  held[3].second(true);
  EXPECT_EQ(doc->startUp().splash, splash);
  EXPECT_EQ(doc->startUp().iconArray.front(), firstTile);
}

TEST_F(CatalogueTest, ATileWhoseArtFailsIsLeftOutAndStartUpGoesOn) {
  holdArt();
  settle(4100);
  ASSERT_EQ(held.size(), 68u);
  // Tile 14 alone reports a failure. It still counts as an answer, so start-up does not wait for
  // it, and 67 of the 68 tiles remain.
  for (size_t i = 0; i < held.size(); ++i) arrive(i, i != 14);
  ASSERT_EQ(doc->startUp().iconArray.size(), 67u);
  EXPECT_EQ(logs.count("tile ZodureRorav_SEQ has no art"), 1);
  EXPECT_TRUE(std::none_of(doc->startUp().iconArray.begin(), doc->startUp().iconArray.end(),
                           [](const rt::ClipPtr& t) { return t->name() == "ZodureRorav_SEQ"; }));
  EXPECT_TRUE(onStage("splash"));
}

TEST_F(StartupTest, TheBrandSplashPlaysAtSixtyFramesASecondWithItsMusicThenTwentyFour) {
  launch();
  ASSERT_TRUE(waitFor([this] { return doc->startUp().splash != nullptr; }, 15000, 10));
  const double started = runtime.now();
  EXPECT_EQ(runtime.loop().frameRate(), 60);
  // The music may still be loading when the splash appears, so a splashMusic that is already set
  // is enough here. After another 100 ms it has to be audible.
  EXPECT_TRUE(playingNow("BgSounds/vemby_music.mp3") || doc->startUp().splashMusic);
  auto* wob = dynamic_cast<rt::MovieClip*>(doc->startUp().splash->getChildByName("wob_main"));
  ASSERT_NE(wob, nullptr);
  // Read while the splash exists, because the clip's length sets how long the splash lasts: 120
  // frames, for instance, would take 2000 ms at 60 a second.
  const int frames = wob->totalFrames();
  settle(100);
  EXPECT_TRUE(playingNow("BgSounds/vemby_music.mp3"));
  ASSERT_TRUE(waitFor([this] { return doc->startUp().splash == nullptr; }, 10000, 5));
  // One frame per stage frame at 60 a second.
  EXPECT_NEAR(runtime.now() - started, frames * 1000.0 / 60, 60);
  // The faster rate belongs to the splash alone, and the following screens rely on it being put
  // back, since their clips are timed in frames.
  EXPECT_EQ(runtime.loop().frameRate(), 24);
  EXPECT_FALSE(playingNow("BgSounds/vemby_music.mp3"));
  EXPECT_FALSE(onStage("splash"));
  EXPECT_FALSE(doc->launcher()._isTimerCompleted) << "adverts are off: the gap stays closed";
}

// ---- After the splash ----------------------------------------------------------------------

TEST_F(StartupTest, WithAdvertsOffTheIntroVideoPlaysAndItsSkipButtonGoesOn) {
  onboardingDone();
  launch();
  ASSERT_TRUE(waitFor([this] { return doc->startUp().introVideo != nullptr; }));
  EXPECT_EQ(doc->startUp().introVideo->className(), "Splash");
  settle(100);
  EXPECT_TRUE(playingNow("intoVideoSound.mp3"));
  EXPECT_TRUE(playingNow("introBGSound.mp3"));
  ASSERT_NE(doc->startUp().skipButton, nullptr);
  EXPECT_EQ(doc->startUp().skipButton->x(), 0);
  EXPECT_EQ(doc->startUp().skipButton->y(), 0);
  // A tenth of the 720 high stage.
  EXPECT_NEAR(doc->startUp().skipButton->height(), 72, 0.5);
  auto* label = dynamic_cast<rt::TextField*>(doc->startUp().skipButton->findPath("skip/txt"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Skip");

  // The tap closes the video, stops its two sounds and leads on within the same call, so the first
  // checks need no wait.
  tap(doc->startUp().skipButton.get());
  EXPECT_FALSE(onStage("introVideo"));
  EXPECT_FALSE(onStage("skipButton"));
  EXPECT_FALSE(playingNow("intoVideoSound.mp3"));
  EXPECT_FALSE(playingNow("introBGSound.mp3"));
  settle(30);
  // The click was started through the sound manager, so the stop did not cut it.
  EXPECT_TRUE(playingNow(DoccumentClass::CLICK_SOUND3));
  EXPECT_NE(doc->title().logo, nullptr) << "the title screen";
  settle(8000);
  // This log text would appear if a second way out of the video tried to continue the start-up.
  EXPECT_EQ(logs.count("start-up has already gone on"), 0) << "the video's end does not lead on again";
}

TEST_F(StartupTest, TheIntroVideoReachingItsLastFrameGoesOnByItself) {
  onboardingDone();
  // Set before the launch so that the shell measures it: 1440 by 720 has a ratio of 2 and selects
  // the notched variant of the video.
  runtime.stage().setStageSize(1440, 720);
  launch();
  ASSERT_TRUE(waitFor([this] { return doc->startUp().introVideo != nullptr; }));
  EXPECT_EQ(doc->startUp().introVideo->className(), "SplashX") << "a notched screen";
  const int frames = doc->startUp().introVideo->totalFrames();
  const double started = runtime.now();
  ASSERT_TRUE(waitFor([this] { return doc->startUp().introVideo == nullptr; }, 10000, 10));
  // The video runs at 24 frames a second, about 41.7 ms each, so the tolerance of 90 ms allows for
  // roughly two frames.
  EXPECT_NEAR(runtime.now() - started, frames * 1000.0 / 24, 90);
  EXPECT_NE(doc->title().logo, nullptr);
}

TEST_F(StartupTest, WithAdvertsAllowedAndNoConsentTheConsentSceneComesAndItsFormLeadsOn) {
  onboardingDone();
  allowAdverts();
  launch();
  ASSERT_TRUE(waitFor([] { return services::UMPLoadingScene::checkForLoadingActive(); }));
  EXPECT_TRUE(doc->launcher()._isTimerCompleted) << "the advert gap opens at the end of the splash";
  EXPECT_EQ(doc->startUp().introVideo, nullptr);
  EXPECT_EQ(doc->title().logo, nullptr);
  // The form loaded long before, so it shows 2000 ms after the scene opened.
  ASSERT_TRUE(waitFor([this] { return find("consentBtn") && onStage("consentBtn"); }, 3000));
  tap(find("consentBtn"));
  EXPECT_FALSE(services::UMPLoadingScene::checkForLoadingActive());
  EXPECT_NE(doc->title().logo, nullptr);
  // The stored answer is what lets a later start pass over the scene, as the next test sets up by
  // hand.
  EXPECT_TRUE(rt::records("UMPStatus").getBool("status", false));
}

TEST_F(StartupTest, WithAdvertsAllowedAndConsentStoredStartUpGoesStraightOn) {
  onboardingDone();
  allowAdverts();
  rt::records("UMPStatus").set("status", true);
  launch();
  bool sawScene = false, sawVideo = false;
  // The flags are gathered at every poll, because a scene or video that came and went before the
  // title would be missed by a check at the end.
  ASSERT_TRUE(waitFor([&] {
    sawScene |= services::UMPLoadingScene::checkForLoadingActive();
    sawVideo |= doc->startUp().introVideo != nullptr;
    return doc->title().logo != nullptr;
  }, 20000, 10));
  EXPECT_FALSE(sawScene) << "no consent scene";
  EXPECT_FALSE(sawVideo) << "no intro video";
  EXPECT_TRUE(doc->launcher()._isTimerCompleted);
}

TEST_F(StartupTest, TheBackgroundLoopRestartsAtItsEnd) {
  launchToTitle();
  doc->startBackgroundMusic();
  settle(10);
  // Held on to so that it can be compared with its successor and asked for its state after it has
  // been replaced.
  auto first = doc->music().backgrndSoundChannel;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->path(), DoccumentClass::BACKGROUND_MUSIC);
  EXPECT_TRUE(first->playing());
  // Starting it again while it runs changes nothing.
  doc->startBackgroundMusic();
  EXPECT_EQ(doc->music().backgrndSoundChannel, first);
  ASSERT_TRUE(waitFor([&] { return doc->music().backgrndSoundChannel != first; }, 12000, 100));
  // The channel ran to its natural end; that is what starts the next round, whereas a stopped
  // channel has no successor.
  EXPECT_EQ(first->state(), rt::SoundChannel::State::Completed);
  settle(10);
  EXPECT_TRUE(doc->music().backgrndSoundChannel->playing());
  EXPECT_EQ(doc->music().backgrndSoundChannel->path(), DoccumentClass::BACKGROUND_MUSIC);
  // A stop of every sound ends the loop for good.
  auto second = doc->music().backgrndSoundChannel;
  doc->stopAllSounds();
  // One round ended within the 12000 ms allowed above, so the same time without a new channel
  // shows that the loop does not come back.
  settle(12000);
  EXPECT_EQ(doc->music().backgrndSoundChannel, second);
  EXPECT_FALSE(playingNow(DoccumentClass::BACKGROUND_MUSIC));
}

TEST_F(StartupTest, AFrameSoundPlaysOnceAndALaterOneForTheSameFrameReplacesIt) {
  ASSERT_TRUE(rt::ArtLibrary::instance().loadFromString(
      R"(<package><class name="Ticker" frames="10"><rect w="10" h="10" fill="#000000"/></class></package>)",
      "test/ticker.art"));
  rt::ClipPtr mc = rt::ArtLibrary::instance().create("Ticker");
  runtime.stage().addChild(mc);
  // The frame index counts from zero, so 4 means frame 5. The second call for the same index takes
  // the place of the first.
  DoccumentClass::addFRMScript(mc.get(), 4, "SoundsVembyCoder/keyboard 1.mp3");
  DoccumentClass::addFRMScript(mc.get(), 4, "SoundsVembyCoder/keyboard 2.mp3");
  // Collects distinct channels, so a sound that is still playing over several steps counts as one
  // play.
  std::set<rt::SoundChannel*> plays1, plays2;
  // Thirty steps of about 20.8 ms make 625 ms, or 15 frames at 24 a second. The ten-frame clip
  // therefore wraps round and meets frame 5 twice.
  for (int frame = 0; frame < 30; ++frame) {
    settle(1000.0 / 48);
    for (auto& ch : rt::SoundMixer::get().playing()) {
      if (ch->path() == "SoundsVembyCoder/keyboard 1.mp3") plays1.insert(ch.get());
      if (ch->path() == "SoundsVembyCoder/keyboard 2.mp3") plays2.insert(ch.get());
    }
  }
  EXPECT_EQ(plays1.size(), 0u);
  EXPECT_EQ(plays2.size(), 1u) << "once, though the clip passed frame 5 more than once";
}

// ---- Onboarding and the start-up panel --------------------------------------------------------

class FakeOnBoarding : public shell::OnBoardingScreen {
 public:
  // Flattens the arguments into one text so that a single comparison covers them all, and counts
  // the calls instead of drawing a screen.
  void setHome(const std::string& font, const std::string& fontClass, shell::loadFont* fonts,
               const std::string& language, bool allow, bool iphoneX) override {
    args = font + "|" + fontClass + "|" + (fonts ? "fonts" : "none") + "|" + language + "|" + (allow ? "1" : "0") +
           "|" + (iphoneX ? "1" : "0");
    ++started;
  }
  std::string args;
  int started = 0;
};

class OnBoardingTest : public LaunchTest {
 protected:
  // The questionnaire and the panel as the side screens and the
  // cross-promotion would set them; `panelLoaded` says whether its data is there.
  void standIns(bool panelLoaded) {
    // The test keeps a share of the object it hands to the shell, so it can read the recorded
    // arguments afterwards.
    shell::sideScreens().makeOnBoarding = [this](rt::Stage&) {
      onboarding = std::make_shared<FakeOnBoarding>();
      return onboarding;
    };
    shell::crossPromotion().splashIsLoadingDone = [panelLoaded] { return panelLoaded; };
    // Nothing is drawn and nothing leads on from here, so with the panel chosen the title stays
    // away.
    shell::crossPromotion().showSplashPanel = [this] { ++panelShown; };
  }
  void untilEntry() {
    // The way on after the splash: the questionnaire, the panel or the title.
    ASSERT_TRUE(waitFor([this] { return (onboarding && onboarding->started) || panelShown || doc->title().logo; }));
    settle(20);
  }
  std::shared_ptr<FakeOnBoarding> onboarding;
  int panelShown = 0;
};

TEST_F(OnBoardingTest, AFirstRunShowsTheQuestionnaireWithoutMusicAndItsSkipsLeadOn) {
  struct Case {
    const char* event;
    bool panelLoaded;
    int panel, title;
  };
  // The later button goes to the panel if its data is there and otherwise to the title; the main
  // screen event goes to the title even with panel data.
  for (const Case& c : {Case{"maybeLater_OnBoarding", true, 1, 0}, Case{"maybeLater_OnBoarding", false, 0, 1},
                        Case{"mainScreen_OnBoarding", true, 0, 1}}) {
    SCOPED_TRACE(std::string(c.event) + (c.panelLoaded ? " with panel data" : " without panel data"));
    doc.reset();
    services::resetAll();
    panelShown = 0;
    standIns(c.panelLoaded);
    launch();
    untilEntry();
    ASSERT_TRUE(onboarding);
    EXPECT_EQ(onboarding->started, 1);
    EXPECT_EQ(onboarding->args, "Lilita One|LilitaOneFont|fonts|en|0|0");
    EXPECT_FALSE(playingNow(DoccumentClass::BACKGROUND_MUSIC));
    settle(3000);
    EXPECT_FALSE(playingNow(DoccumentClass::BACKGROUND_MUSIC)) << "the loop of the continuation fell silent";
    EXPECT_EQ(doc->title().logo, nullptr);
    runtime.stage().dispatchEvent(c.event);
    settle(10);
    EXPECT_EQ(panelShown, c.panel);
    EXPECT_EQ(doc->title().logo != nullptr, c.title == 1);
  }
}

TEST_F(OnBoardingTest, OnceDoneThePanelShowsWhenItsDataHasLoadedElseTheTitle) {
  for (bool loaded : {true, false}) {
    SCOPED_TRACE(loaded ? "panel data loaded" : "panel data still loading");
    doc.reset();
    services::resetAll();
    // The counter belongs to the fixture and would carry over from the round before.
    panelShown = 0;
    standIns(loaded);
    onboardingDone();
    launch();
    untilEntry();
    EXPECT_EQ(onboarding, nullptr);
    EXPECT_EQ(panelShown, loaded ? 1 : 0);
    EXPECT_EQ(doc->title().logo != nullptr, !loaded);
    // Waits on well after the entry, so a panel that was passed over, or shown once, has time to
    // turn up wrongly.
    settle(5000);
    EXPECT_EQ(panelShown, loaded ? 1 : 0) << "the panel never comes later in the run";
  }
}

TEST_F(OnBoardingTest, WithoutTheQuestionnaireInTheBuildItCountsAsDone) {
  launch();
  untilEntry();
  EXPECT_NE(doc->title().logo, nullptr);
  EXPECT_EQ(logs.count("the onboarding questionnaire is not part of this build"), 1);
}

// ---- The home frame --------------------------------------------------------------------------

TEST_F(StartupTest, TheHomeFramesListenersStayRegisteredOnceHoweverOftenFrameOneComesBack) {
  rt::records(DoccumentClass::TUT_RECORD).set("tutObj", true);
  launchToTitle();
  tap(doc->title().logo.get());
  settle(350);
  ASSERT_EQ(doc->currentScreen, "mainScreen");
  for (int i = 0; i < 4; ++i) {
    // Leaving frame 1 and coming back runs its action again. With the run at the start that makes
    // five, so listeners added anew each time would answer an event five times.
    doc->root->gotoAndStop(4);
    doc->root->gotoAndStop(1);
    settle(50);
    EXPECT_FALSE(doc->root->isPlaying()) << "the home frame stops the root clip";
  }
  // Each event is answered once: one back click, one new category row.
  for (const char* event : {"dispatchResetGame", "DoneTutorial", "mainScreen_OnBoarding"}) {
    settle(2000);  // earlier clicks have ended
    // The old row is kept for comparison, as an answered event builds a new container even though
    // the screen name stays the same.
    const auto row = doc->categories().container;
    runtime.stage().dispatchEvent(event);
    settle(1);
    // Counts channels and not names, so a doubled listener would show up as two clicks of the same
    // file.
    EXPECT_EQ(countPlaying(DoccumentClass::CLICK_SOUND3), 1) << event;
    EXPECT_NE(doc->categories().container, row) << event;
    EXPECT_EQ(doc->currentScreen, "mainScreen") << event;
  }
}

TEST_F(StartupTest, AHeadlessStartReachesTheTitleScreen) {
  launchToTitle();
  // Frame 71 comes about three seconds in at 24 frames a second, so five seconds cover the start
  // of the music.
  settle(5000);
  EXPECT_TRUE(onStage("logo"));
  EXPECT_TRUE(onStage("ratingBtn"));
  EXPECT_EQ(doc->title().logo->currentFrame(), doc->title().logo->totalFrames()) << "the logo stops on its last frame";
  EXPECT_TRUE(playingNow(DoccumentClass::BACKGROUND_MUSIC)) << "the logo starts the music at frame 71";
  // The layout follows the stage size: the logo is 727.2 high, slightly more than the stage.
  EXPECT_NEAR(doc->title().logo->height(), 720 * 1.01, 1);
  EXPECT_NEAR(doc->title().m_ratingBtn->height(), 720 * 0.12, 0.5);
  EXPECT_NEAR(doc->title().m_ratingBtn->x(), 0.97 * 1280, 0.01);
  // The button is 86.4 high, 12 percent of 720, so its y is 720 less 259.2, which is 460.8. Its x
  // is 97 percent of 1280, or 1241.6.
  EXPECT_NEAR(doc->title().m_ratingBtn->y(), 720 - 3 * doc->title().m_ratingBtn->height(), 0.01);
  // The three log texts cover art and files that could not be found, so a start that reaches the
  // title with gaps still fails.
  EXPECT_EQ(logs.count("has no art"), 0);
  EXPECT_EQ(logs.count("is missing"), 0);
  EXPECT_EQ(logs.count("not loaded"), 0);
}

}  // namespace
