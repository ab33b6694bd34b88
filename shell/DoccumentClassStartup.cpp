// The start of the app: the shell's set-up in its fixed order, the catalogue
// and its tile art, the brand splash, the consent scene or intro video, and
// the continuation to the onboarding, the start-up panel or the title screen.
#include <algorithm>
#include <utility>

#include "platform/Art.h"
#include "platform/Device.h"
#include "platform/Loaders.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "services/AdsHandler.h"
#include "services/FirebaseHandler.h"
#include "services/RateBox.h"
#include "services/RemoteConfigFirebase.h"
#include "services/ShellLink.h"
#include "services/UMPLoadingScene.h"
#include "services/UsageAnalytics.h"
#include "shell/DoccumentClass.h"
#include "shell/Global.h"
#include "shell/Neighbours.h"
#include "shell/SoundManager.h"

namespace shell {

namespace {

// Stage events the home frame listens for.
constexpr const char* kDoneTutorial = "DoneTutorial";
constexpr const char* kResetGame = "dispatchResetGame";
constexpr const char* kOnBoardingDone = "mainScreen_OnBoarding";
constexpr const char* kOnBoardingLater = "maybeLater_OnBoarding";
constexpr const char* kPrivacyPolicy = "privacyPolicy_OnBoarding";

// Looks for the marks anywhere in the name, with case mattering: "iPhone OS" matches through
// "iPhone", "Android" matches none.
bool isIOS(const std::string& os) {
  return os.find("iPhone") != std::string::npos || os.find("iOS") != std::string::npos ||
         os.find("iPad") != std::string::npos;
}

// A null object or one without a parent is left alone, so callers may pass a clip that is already
// off the stage.
void removeFromParent(rt::DisplayObject* o) {
  if (o && o->parent()) o->parent()->removeChild(o);
}

}  // namespace

// ---- The start, in order ------------------------------------------------------

std::unique_ptr<DoccumentClass> DoccumentClass::launch() {
  // The start-up panel's downloads begin before any shell object exists.
  if (auto& init = crossPromotion().splashInit) init();
  auto doc = std::make_unique<DoccumentClass>();
  // The step is put at the front of the trace by hand, since splashInit ran before there was an
  // object to record it.
  doc->m_trace.insert(doc->m_trace.begin(), "SplashScreenMoreApps.init");
  doc->runStartUp();
  return doc;
}

// Runs the set-up from top to bottom in one call and returns before the start is over. What
// follows hangs on the catalogue timer: loadXml, the tile art, addicons, the brand splash and then
// callSplash. Several steps use results of earlier ones, so they can't be reordered freely.
void DoccumentClass::runStartUp() {
  // This comes first because it also fills the service link, which the services set up further
  // down may call through.
  setUpFields();
  attachRootFrameActions();
  displaySettings();
  detectLanguage();
  step("detectLanguage");
  services::RemoteConfigFirebase::setup();
  step("RemoteConfigFirebase.setup");
  Global::init();
  // Needs the _width and _height that displaySettings worked out above.
  Global::setScreen(_width, _height, &stage());
  step("Global.init");
  services::AdsHandler::init();
  step("AdsHandler.init");
  startAdvertTimer();
  // Read after RemoteConfigFirebase::setup, as the value comes from that service.
  VO_active = services::RemoteConfigFirebase::VO_Active_GP();
  step("VO_active");
  services::RateBox::init();
  step("RateBox.init");
  services::FirebaseHandler::init();
  step("FirebaseHandler.init");
  localeID = regionOf(rt::Device::get().locale());
  step("localeID");
  listenForGameReports();
  sendAppStarted();
  fontLoader = std::make_shared<loadFont>();
  step("loadFont");
  localize = std::make_shared<jsonFile>(stage());
  step("jsonFile");
  setUpLifecycle();
  prepareRateShared();
  if (auto& init = crossPromotion().moreAppsInit) init();
  step("MoreApps.init");
  prepareRatingDone();
  listenForGameTexts();
  step("gamejsonComplete listener");
  startCatalogueTimer();
  loadXMLang();
  step("loadXMLang");
  addLoadScreen();
  step("addLoadScreen");
}

void DoccumentClass::setUpFields() {
  _stage = &stage();
  appVersion = getAppVersion();
  usageAnalytics = std::make_unique<services::UsageAnalytics>();
  for (const char* name : {"feedbackobj", "rateshared", "onBoarding", "tut_sharedObj"}) (void)rt::records(name);
  clickSound = rt::Sound::load(CLICK_SOUND3);
  swf_Loader = std::make_shared<rt::Container>();
  swf_Loader->setName("swf_Loader");
  _scrollPos = _iconScrollPos = _iconselectionScrollPos = {0, 0};
  langValArr.clear();
  langValSizeArr.clear();
  linkServices();
  step("fields");
}

// Gives the services callbacks into the shell, so they can ask for the way on, the advert timer or
// a text without holding the shell themselves. The callbacks capture this, so they must not be
// called once the shell is gone.
void DoccumentClass::linkServices() {
  auto& link = services::shellLink();
  link.callEntry = [this] { callEntry(); };
  link.AdsTimer = [this] { AdsTimer(); };
  link.rateTheApp = [this] { rateTheApp(); };
  link.loadingTimer = [] { return Global::loadingTimer.get(); };
  link.screen = [] {
    return services::ShellLink::Screen{Global::_width, Global::_height, Global::stageCenterX, Global::stageCenterY};
  };
  link.gameText = [this](const std::string& wording) { return gameText(wording); };
  m_linked = true;
}

void DoccumentClass::attachRootFrameActions() {
  root = rt::ArtLibrary::instance().create(ROOT_CLASS);
  if (!root) {
    rt::log(std::string("the shell's root clip ") + ROOT_CLASS + " is missing; the screens build on an empty one");
    // An empty clip stands in for missing art, so later code can go on using root without a null
    // check at each place.
    root = std::make_shared<rt::MovieClip>();
  }
  root->setName("root");
  // Index 0 puts root beneath whatever else is on the stage, so the splash, the video and the
  // buttons added later lie above it.
  stage().addChildAt(root, 0);
  const rt::Token tok = m_scope.token();
  // The frame numbers are the shell's way of changing pages: a jump to 1, 4 or 6 runs the home,
  // settings or feedback action. FeedBackClick and the feedback page's back button rely on this.
  root->addFrameScript(1, [this] { homeFrameAction(); }, tok);
  root->addFrameScript(4, [this] { settingsPageAction(); }, tok);
  root->addFrameScript(6, [this] { feedbackPageAction(); }, tok);
  instance = this;
  step("frameActions");
}

void DoccumentClass::displaySettings() {
  // Our stage never scales its content and is aligned top-left.
  rt::Device& dev = rt::Device::get();
  const std::string& os = dev.osName();
  if (isIOS(os)) {
    // Height and width are crossed on purpose: a screen reported upright as 390 by 844 gives
    // _width 844 and _height 390.
    _width = dev.screenHeight();
    _height = dev.screenWidth();
  } else {
    // Android hides its system bars (immersive full screen).
    if (os.find("Android") != std::string::npos) dev.fullScreen(true);
    _width = stage().stageWidth();
    _height = stage().stageHeight();
  }
  // From here on _width is the longer side. A stage of 1080 by 1920 becomes 1920 by 1080, so the
  // layout can count on landscape whatever way the device was held at the start.
  if (_height > _width) std::swap(_width, _height);
  // The height test keeps a zero out of the division. The flag follows the shape of the screen
  // alone, so any device at least this long gets the notch layout, whatever its system.
  if (_height > 0 && _width / _height >= NOTCH_RATIO) iphoneX = true;
  step("displaySettings");
}

// Returns the part between the first dash and the second, or up to the end. For "en-US" the first
// dash is at 2 and there is no second, giving "US"; "en-US-POSIX" also gives "US"; "en" has no
// dash and gives no region.
std::optional<std::string> DoccumentClass::regionOf(const std::string& localeName) {
  const size_t dash = localeName.find('-');
  if (dash == std::string::npos) return std::nullopt;
  const size_t end = localeName.find('-', dash + 1);
  return localeName.substr(dash + 1, end == std::string::npos ? std::string::npos : end - dash - 1);
}

void DoccumentClass::startAdvertTimer() {
  if (Global::loadingTimer) Global::loadingTimer->start();
  step("loadingTimer.start");
}

void DoccumentClass::listenForGameReports() {
  rt::ListenOptions o;
  o.key = "DoccumentClass.fluryHandler";
  o.token = m_scope.token();
  stage().addEventListener(FLURY_EVENT, [this](rt::Event& e) { fluryHandler(e); }, o);
  step("FluryEvent listener");
}

void DoccumentClass::sendAppStarted() {
  // The name carries a trailing blank; the usage reports know it so.
  usageAnalytics->track("App Started ");
  step("App Started ");
}

void DoccumentClass::prepareRateShared() {
  rt::Record& r = rt::records("rateshared");
  // A false is written just where nothing is stored, so a true left by settingsPageAction in an
  // earlier run survives and the rating box is not shown again there.
  const rt::Value& v = r.get("rating");
  if (v.isAbsent() || v.isNull()) {
    r.set("rating", false);
    r.flush();
  }
  step("rateshared");
}

void DoccumentClass::prepareRatingDone() {
  rt::Record& r = rt::records("ratingDone");
  // An inventory that is already stored stays untouched, since it may hold the user's finished
  // rating. GameLauncher::isRatingDone reads this same entry.
  if (!r.has("inventory")) {
    rt::Value inventory;
    inventory.set("isRatingDone", false);
    r.set("inventory", inventory);
    r.flush();
  }
  step("ratingDone");
}

void DoccumentClass::startCatalogueTimer() {
  // The timer is a member because it has to outlive this call. It fires once, and the shell's
  // token ends it if the shell goes first.
  m_catalogueTimer = std::make_unique<rt::Timer>(CATALOGUE_DELAY_MS, 1, m_scope.token());
  rt::ListenOptions o;
  o.token = m_scope.token();
  m_catalogueTimer->addEventListener(
      rt::ev::TIMER_COMPLETE,
      [this](rt::Event&) {
        m_catalogueTimer->stop();
        loadXml();
      },
      o);
  m_catalogueTimer->start();
  step("catalogue timer");
}

std::string DoccumentClass::getAppVersion() { return rt::Device::get().appVersion(); }

// ---- The root clip's frames -------------------------------------------------------

void DoccumentClass::homeFrameAction() {
  step("home frame action");
  // Without the stop the playhead would run on to frames 4 and 6 and set off their page actions.
  root->stop();
  rt::Stage& st = stage();
  // This action runs again whenever root comes back to frame 1, so each listener needs a fixed key
  // to keep one event from being handled several times.
  auto listen = [&](const char* type, const char* key, std::function<void()> fn) {
    rt::ListenOptions o;
    o.key = key;  // the same key again keeps the one listener
    o.token = m_scope.token();
    st.addEventListener(type, [fn = std::move(fn)](rt::Event&) { fn(); }, o);
  };
  // The end of the tutorial and a game's request to leave both take the same way home.
  listen(kDoneTutorial, "DoccumentClass.goHome", [this] { goHome(); });
  listen(kResetGame, "DoccumentClass.goHome", [this] { goHome(); });
  // These two events are how the start goes on after the onboarding questionnaire, since callEntry
  // returns as soon as the questionnaire is on show.
  listen(kOnBoardingDone, "DoccumentClass.fn_btnClose1", [this] { fn_btnClose1(); });
  listen(kOnBoardingLater, "DoccumentClass.fn_callEntry2", [this] { fn_callEntry2(); });
  listen(kPrivacyPolicy, "DoccumentClass.TNC", [this] { TNC(); });
}

// ---- Catalogue ------------------------------------------------------------------------

void DoccumentClass::loadXml() {
  step("loadXml");
  // The answer comes later through one of the two callbacks. Both lead to addicons, so the load
  // screen goes away and the splash follows even when the catalogue can't be read.
  rt::loadXml(
      CATALOGUE, [this](rt::XmlPtr doc) { processedXML(*doc); },
      [this](const std::string& message) {
        // Logged by the loader; start-up goes on without tiles.
        tileNames.clear();
        m_tileArrived.clear();
        m_tileOk.clear();
        addicons();
      },
      m_scope.token());
}

void DoccumentClass::processedXML(const pugi::xml_document& doc) {
  step("processedXML");
  tileNames.clear();
  // A missing root gives an empty node, and looping over its children does nothing, so that case
  // ends in the empty-catalogue branch below.
  const pugi::xml_node app = doc.child("application");
  if (!app) rt::log(std::string(CATALOGUE) + ": no application root element");
  for (pugi::xml_node b : app.children("button")) {
    const std::string name = b.attribute("name").as_string();
    // The name is used for the art's path, for creating the clip and as the clip's own name, so an
    // entry without one is of no use.
    if (name.empty()) {
      rt::log(std::string(CATALOGUE) + ": a button without a name is left out");
      continue;
    }
    tileNames.push_back(name);
  }
  // The count and both lists are set before any art is asked for, because a loader may answer at
  // once and panelCounterbg must find a slot for its tile.
  m_arrivedCount = 0;
  m_tileArrived.assign(tileNames.size(), false);
  m_tileOk.assign(tileNames.size(), false);
  // With no tile there is no art answer to wait for, so addicons has to be called directly or the
  // start would stop here.
  if (tileNames.empty()) {
    rt::log(std::string(CATALOGUE) + " lists no tile; the game-selection screens stay empty");
    addicons();
    return;
  }
  // Every tile's art is asked for at once; they may arrive in any order.
  for (size_t i = 0; i < tileNames.size(); ++i)
    loadArt(TILE_FOLDER + tileNames[i] + ART_SUFFIX, [this, i](bool ok) { panelCounterbg(i, ok); });
}

void DoccumentClass::panelCounterbg(size_t tile, bool ok) {
  // A tile counts once; a repeated answer or an index outside the current list is dropped, so the
  // total can't run ahead. With three tiles and answers for 2, 0, 2 and 1, the second 2 is ignored
  // and the 1 brings the count to 3.
  if (tile >= m_tileArrived.size() || m_tileArrived[tile]) return;
  m_tileArrived[tile] = true;
  // A failed load counts as an arrival too, so one missing file does not hold up the start.
  m_tileOk[tile] = ok;
  if (++m_arrivedCount == tileNames.size()) addicons();
}

void DoccumentClass::addicons() {
  step("addicons");
  iconArray.clear();
  // Walks the catalogue, not the arrivals, so the tiles keep the catalogue's order. Tiles without
  // art are skipped, so a position in iconArray may differ from the one in tileNames.
  for (size_t i = 0; i < tileNames.size(); ++i) {
    const std::string& name = tileNames[i];
    rt::ClipPtr tile = m_tileOk[i] ? rt::ArtLibrary::instance().create(name) : nullptr;
    if (!tile) {
      rt::log("tile " + name + " has no art; it is left out of the game-selection screens");
      continue;
    }
    tile->setName(name);
    tile->gotoAndStop(1);
    iconArray.push_back(std::move(tile));
  }
  removeLoadScreen();
  call_vembySplash();
}

void DoccumentClass::loadArt(const std::string& path, std::function<void(bool ok)> done) {
  // A set artLoader replaces the art library completely and must itself call done with the result,
  // since the catalogue and the game launch both wait for that answer.
  if (artLoader) {
    artLoader(path, std::move(done));
    return;
  }
  rt::ArtLibrary::instance().load(
      path, [done] { done(true); }, [done](const std::string&) { done(false); }, m_scope.token());
}

// ---- Brand splash --------------------------------------------------------------------

void DoccumentClass::call_vembySplash() {
  step("call_vembySplash");
  // The splash runs at its own frame rate; endVembySplash sets the usual one again, which is why
  // the branch for missing art goes through it as well.
  rt::Runtime::get().setFrameRate(SPLASH_FPS);
  splash = rt::ArtLibrary::instance().create("splashScreen_new");
  auto* wob = splash ? dynamic_cast<rt::MovieClip*>(splash->getChildByName("wob_main")) : nullptr;
  if (!wob) {
    rt::log("the brand splash (splashScreen_new with wob_main) is missing; start-up goes straight on");
    splash.reset();
    endVembySplash();
    return;
  }
  splash->setName("splash");
  stage().addChild(splash);
  wob->gotoAndStop(1);
  scalingheight(splash.get(), 1.01);
  splash->setPos(_width / 2, _height / 2);
  wob->play();
  const std::string music = rt::ArtLibrary::instance().soundPath("vemby_music");
  if (!music.empty()) splashMusic = rt::Sound::load(music)->play(0, 1, m_scope.token());
  else rt::log("the splash music vemby_music is not in the art");
  // Runs when the clip reaches its last frame. The script takes itself off before the clip is held
  // on that same frame, so the end is handled once. Nothing may touch wob after endVembySplash,
  // because that call lets go of the splash that holds it.
  m_splashScript = wob->addFrameScript(wob->totalFrames(), [this, wob] {
    wob->removeFrameScript(m_splashScript);
    wob->gotoAndStop(wob->totalFrames());
    endVembySplash();
  }, m_scope.token());
}

// Also called when no splash or music was ever made, hence the tests. The frame rate is restored
// before callSplash, so whatever comes next plays at normal speed.
void DoccumentClass::endVembySplash() {
  if (splash) removeFromParent(splash.get());
  rt::Runtime::get().setFrameRate(FRAME_RATE);
  if (splashMusic) splashMusic->stop();
  splashMusic.reset();
  splash.reset();
  step("splash end");
  if (services::RemoteConfigFirebase::canShowAds()) {
    services::AdsHandler::loadInterstitialAd();
    // Counts the gap between adverts as already over, so the first one need not wait for a timer.
    _isTimerCompleted = true;
  }
  callSplash();
}

// ---- The way on after the splash -------------------------------------------------------

void DoccumentClass::callSplash() {
  step("callSplash");
  const rt::Value& status = rt::records("UMPStatus").get("status");
  // Just a stored boolean true counts as consent. A missing status, false or a value of another
  // type leads to the consent scene when adverts are on; with adverts off consent is not asked for
  // and the intro video plays.
  const bool consented = status.isBool() && status.asBool(false);
  const bool ads = services::RemoteConfigFirebase::canShowAds();
  if (ads && !consented) {
    step("consent scene");
    services::UMPLoadingScene::addLoadingScene();  // calls callEntry when it closes
  } else if (ads) {
    step("consent stored");
    callEntry();
  } else {
    playIntroVideo();
  }
}

void DoccumentClass::playIntroVideo() {
  step("intro video");
  introVideo = rt::ArtLibrary::instance().create(iphoneX ? "SplashX" : "Splash");
  skipButton = rt::ArtLibrary::instance().create("SkipSplash");
  if (!introVideo) {
    rt::log("the intro video is missing; start-up goes straight on");
    // Without a video there is nothing to skip, so the button is dropped before it ever reaches
    // the stage.
    skipButton.reset();
    callEntry();
    return;
  }
  rt::playSound(INTRO_SOUND);
  rt::playSound(INTRO_BG_SOUND);
  introVideo->setName("introVideo");
  stage().addChild(introVideo);
  scalingheight(introVideo.get(), 1.01);
  introVideo->gotoAndPlay(1);
  introVideo->setPos(_width / 2, _height / 2);
  // The video's last frame and the skip button both end in callEntry. The script's handle is kept
  // so that callEntry can take it off again.
  m_videoScript =
      introVideo->addFrameScript(introVideo->totalFrames(), [this] { callEntry(); }, m_scope.token());
  if (!skipButton) return;
  skipButton->setName("skipButton");
  stage().addChild(skipButton);
  scalingheight(skipButton.get(), 0.1);
  skipButton->setPos(0, 0);
  // The button keeps its drawn label when the text table is not there yet.
  if (auto* label = skipButton->findPath("skip/txt"); label && langValArr.size() > 19)
    initText(label, langValArr[19], 18, "0xFFFFFF");
  rt::ListenOptions o;
  // callEntry removes the listener by this same key, so the two strings must stay equal.
  o.key = "DoccumentClass.skip";
  o.token = m_scope.token();
  skipButton->addEventListener(rt::ev::CLICK, [this](rt::Event&) { callEntry(); }, o);
}

void DoccumentClass::callEntry() {
  // The video's end, the skip button and the service link can all lead here, possibly more than
  // once. Just the first call goes on; otherwise the music and the next screen would be started
  // twice.
  if (m_entered) {
    rt::log("callEntry: start-up has already gone on; ignored");
    return;
  }
  // Set before any other work, so a call arriving during the steps below is turned away.
  m_entered = true;
  step("callEntry");
  // Started through the sound manager, it plays once its file has loaded,
  // so the stop of every sound below does not cut it.
  SoundManager::getInstance().playSound(CLICK_SOUND3);
  // Video and button are absent when the way led through the consent scene or stored consent, so
  // each is tidied up just if it exists.
  if (introVideo) {
    introVideo->gotoAndStop(1);
    introVideo->removeFrameScript(m_videoScript);
    removeFromParent(introVideo.get());
    introVideo.reset();
  }
  if (skipButton) {
    skipButton->removeEventListener(rt::ev::CLICK, "DoccumentClass.skip");
    removeFromParent(skipButton.get());
    skipButton.reset();
  }
  stopAllSounds();
  startBackgroundMusic();
  // True means the questionnaire is on show and will lead on by its stage events; false means this
  // method has to open the next screen itself.
  if (runOnBoardingIfDue()) return;
  showPanelOrTitle();
}

bool DoccumentClass::runOnBoardingIfDue() {
  const rt::Value& firstTime = rt::records("onBoarding").get("FirstTime");
  // Due when FirstTime is missing, null or false. A stored true, or a value that is not a boolean,
  // counts as done.
  const bool due = firstTime.isAbsent() || firstTime.isNull() || (firstTime.isBool() && !firstTime.asBool(false));
  if (!due) return false;
  auto& make = sideScreens().makeOnBoarding;
  if (!make) {
    rt::log("the onboarding questionnaire is not part of this build; it counts as done");
    return false;
  }
  // The questionnaire runs without the background music.
  stopAllSounds();
  _onBoardAs = make(stage());
  if (!_onBoardAs) {
    rt::log("the onboarding questionnaire could not be made; it counts as done");
    return false;
  }
  step("onBoarding");
  _onBoardAs->setHome(customFont, customFontClass, fontLoader.get(), language, false, iphoneX);
  return true;
}

void DoccumentClass::showPanelOrTitle() {
  auto& promo = crossPromotion();
  // All three hooks are optional, and calling an empty one would throw, so each is tested. A panel
  // whose downloads have not finished is passed over and the start goes on without waiting.
  if (promo.splashIsLoadingDone && promo.splashIsLoadingDone() && promo.showSplashPanel) {
    step("start-up panel");
    promo.showSplashPanel();  // its close leads to callEntry2
    return;
  }
  callEntry2();
}

// ---- Background music and frame sounds ------------------------------------------------

void DoccumentClass::startBackgroundMusic() {
  // An existing channel counts even if it has been stopped, so the field must be cleared before
  // this can start the music again.
  if (backgrndSoundChannel) return;
  playBackgroundLoop();
}

void DoccumentClass::playBackgroundLoop() {
  if (!bgsound) bgsound = rt::Sound::load(BACKGROUND_MUSIC);
  // Each round is a single play whose end starts the next through loopBg. The field then holds the
  // new round's channel, which is the one stopAllSounds has to stop.
  backgrndSoundChannel = bgsound->play(0, 1, m_scope.token());
  backgrndSoundChannel->onComplete([this] { loopBg(); }, m_scope.token());
}

void DoccumentClass::loopBg() { playBackgroundLoop(); }

void DoccumentClass::stopAllSounds() {
  rt::SoundMixer::get().stopAll();
  // A loop still waiting for its file to load would start afterwards: it stops too.
  if (backgrndSoundChannel) backgrndSoundChannel->stop();
}

void DoccumentClass::addFRMScript(rt::MovieClip* mc, int num, const std::string& soundpath) {
  if (!mc) {
    rt::log("addFRMScript: no clip for " + soundpath);
    return;
  }
  // The caller counts frames from 0 and frame scripts count from 1, so num 24 means frame 25.
  const int frame = num + 1;
  // The script clears itself on its first run, so the sound does not repeat when the clip passes
  // the frame again. Script and sound both hang on the clip's scope and end with it.
  mc->setFrameScript(frame, [mc, frame, soundpath] {
    mc->setFrameScript(frame, nullptr);
    rt::playSound(soundpath, mc->ownScope().token());
  }, mc->ownScope().token());
}

}  // namespace shell
