/*
 * Takes the app from launch to its first screen. runStartUp does the immediate set-up and leaves a
 * load screen up; from there callbacks carry the work on. A timer loads the tile catalogue, the
 * catalogue asks for the tile art, and the last art to arrive builds iconArray and starts the
 * brand splash. After the splash the way leads through the consent scene, the intro video or
 * neither to callEntry, which lets start-up pass once and picks onboarding, the promotion panel or
 * the title. Timers, listeners and frame scripts made here hold a token of m_scope, which the
 * destructor cancels.
 */
#include "shell/StartUp.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "platform/Art.h"
#include "platform/Device.h"
#include "platform/Loaders.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "platform/SafePath.h"
#include "services/AdsHandler.h"
#include "services/FirebaseHandler.h"
#include "services/RateBox.h"
#include "services/RemoteConfigFirebase.h"
#include "services/ShellLink.h"
#include "services/UMPLoadingScene.h"
#include "services/UsageAnalytics.h"
#include "services/UsageAnalytics.h"
#include "shell/BuiltInFiles.h"
#include "shell/Clips.h"
#include "shell/DoccumentClass.h"
#include "shell/GameLauncher.h"
#include "shell/Lifecycle.h"
#include "shell/SettingsActions.h"
#include "shell/ShellTexts.h"
#include "shell/TitleScreen.h"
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

// Looks for the names anywhere in the text, so "iPhone OS 17" matches as well as plain "iOS". The
// match is case-sensitive.
bool isIOS(const std::string& os) {
  return os.find("iPhone") != std::string::npos || os.find("iOS") != std::string::npos ||
         os.find("iPad") != std::string::npos;
}

}  // namespace

// ---- The start, in order ------------------------------------------------------

StartUp::~StartUp() {
  // Cancelled before the clips are taken off, so no frame script or tap handler can call into an
  // object that is being destroyed.
  m_scope.cancel();
  takeOffAsOwnerGoes({splash.get(), introVideo.get(), skipButton.get()});
}

// The order matters. setUpFields makes the usageAnalytics that sendAppStarted dereferences and
// empties the text tables that loadXMLang later fills. displaySettings must have set the size
// before Global::setScreen passes it on, and RemoteConfigFirebase::setup comes before its VO value
// is read.
void StartUp::runStartUp() {
  DoccumentClass& doc = m_shell;
  ShellTexts& texts = doc.texts();
  setUpFields();
  attachRootFrameActions();
  displaySettings();
  texts.detectLanguage();
  services::RemoteConfigFirebase::setup();
  Global::init();
  Global::setScreen(doc._width, doc._height, &doc.stage());
  services::AdsHandler::init();
  startAdvertTimer();
  doc.VO_active = services::RemoteConfigFirebase::VO_Active_GP();
  services::RateBox::init();
  services::FirebaseHandler::init();
  doc.localeID = regionOf(rt::Device::get().locale());
  doc.launcher().listenForGameReports();
  sendAppStarted();
  texts.makeFontService();
  texts.makeGameTextFile();
  doc.lifecycle().setUpLifecycle();
  prepareRateShared();
  // An optional hook: when nothing has been set in moreAppsInit, start-up simply goes on.
  if (auto& init = crossPromotion().moreAppsInit) init();
  prepareRatingDone();
  texts.listenForGameTexts();
  startCatalogueTimer();
  texts.loadXMLang();
  doc.addLoadScreen();
}

void StartUp::setUpFields() {
  DoccumentClass& doc = m_shell;
  doc._stage = &doc.stage();
  doc.appVersion = DoccumentClass::getAppVersion();
  doc.usageAnalytics = std::make_unique<services::UsageAnalytics>();
  for (const char* name : {"feedbackobj", "rateshared", "onBoarding", "tut_sharedObj"}) (void)rt::records(name);
  clickSound = rt::Sound::load(DoccumentClass::CLICK_SOUND3);
  // Both tables are emptied together, because a position in one belongs to the same position in
  // the other.
  doc.texts().langValArr.clear();
  doc.texts().langValSizeArr.clear();
  doc.linkServices();
}

void StartUp::attachRootFrameActions() {
  rt::ClipPtr& root = m_shell.root;
  root = rt::ArtLibrary::instance().create(DoccumentClass::ROOT_CLASS);
  if (!root) {
    rt::log(std::string("the shell's root clip ") + DoccumentClass::ROOT_CLASS +
            " is missing; the screens build on an empty one");
    // An empty clip instead of null, because the code below and homeFrameAction use root without a
    // check.
    root = std::make_shared<rt::MovieClip>();
  }
  root->setName("root");
  // Index 0 puts the root beneath what is already on the stage; the splash and the intro video are
  // added later with addChild and so lie above it.
  m_shell.stage().addChildAt(root, 0);
  const rt::Token tok = m_scope.token();
  // Frame numbers count from 1. The page actions run when the root clip reaches their frame: 1 is
  // home, 4 the settings page and 6 the feedback page.
  root->addFrameScript(1, [this] { homeFrameAction(); }, tok);
  root->addFrameScript(4, [this] { m_shell.settings().settingsPageAction(); }, tok);
  root->addFrameScript(6, [this] { m_shell.settings().feedbackPageAction(); }, tok);
  DoccumentClass::instance = &m_shell;
}

void StartUp::displaySettings() {
  // Our stage never scales its content and is aligned top-left.
  rt::Device& dev = rt::Device::get();
  const std::string& os = dev.osName();
  double& _width = m_shell._width;
  double& _height = m_shell._height;
  // iOS gives the size of the screen, read here with the sides exchanged; other systems give the
  // size of the stage. Full screen is asked for before the stage is measured, so that the hidden
  // bars can count in the size.
  if (isIOS(os)) {
    _width = dev.screenHeight();
    _height = dev.screenWidth();
  } else {
    // Android hides its system bars (immersive full screen).
    if (os.find("Android") != std::string::npos) dev.fullScreen(true);
    _width = m_shell.stage().stageWidth();
    _height = m_shell.stage().stageHeight();
  }
  // Makes the size landscape however the device reports it. A screen of 1170 by 2532 is read on
  // iOS as width 2532 and height 1170 and stays so; one reported as 2532 by 1170 is read as 1170
  // by 2532 and swapped here.
  if (_height > _width) std::swap(_width, _height);
  // With the longer side as width the ratio is at least 1; 2532 / 1170 gives about 2.16. The
  // height is tested first so that an unknown size of 0 is not divided by.
  if (_height > 0 && _width / _height >= NOTCH_RATIO) m_shell.iphoneX = true;
}

// Returns the part between the first dash and the second, or the end. In "en-US" the dash is at 2
// and no second one follows, so the rest, "US", is taken. "en" has no dash and gives nullopt,
// which is different from an empty region.
std::optional<std::string> StartUp::regionOf(const std::string& localeName) {
  const size_t dash = localeName.find('-');
  if (dash == std::string::npos) return std::nullopt;
  const size_t end = localeName.find('-', dash + 1);
  return localeName.substr(dash + 1, end == std::string::npos ? std::string::npos : end - dash - 1);
}

void StartUp::startAdvertTimer() {
  if (Global::loadingTimer) Global::loadingTimer->start();
}

void StartUp::sendAppStarted() {
  // The name carries a trailing blank; the usage reports know it so.
  m_shell.usageAnalytics->track("App Started ");
}

void StartUp::prepareRateShared() {
  rt::Record& r = rt::records("rateshared");
  const rt::Value& v = r.get("rating");
  // Only a missing or null rating gets the default, so a value stored by an earlier run survives
  // each new start.
  if (v.isAbsent() || v.isNull()) {
    r.set("rating", false);
    r.flush();
  }
}

void StartUp::prepareRatingDone() {
  rt::Record& r = rt::records("ratingDone");
  // The default is written once; an inventory that exists is left as it is, whatever it holds.
  if (!r.has("inventory")) {
    rt::Value inventory;
    inventory.set("isRatingDone", false);
    r.set("inventory", inventory);
    r.flush();
  }
}

void StartUp::startCatalogueTimer() {
  // One tick only, so TIMER_COMPLETE leads to a single catalogue load. The timer is a member
  // because it has to live on after this method returns, and its handler uses it.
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
}

// ---- The root clip's frames -------------------------------------------------------

void StartUp::homeFrameAction() {
  // Without the stop the root clip would play on from home into the frames of the other pages.
  m_shell.root->stop();
  rt::Stage& st = m_shell.stage();
  // The action can run again whenever frame 1 is entered, hence the keys. goHome appears twice
  // under one key, but for two different event types.
  auto listen = [&](const char* type, const char* key, std::function<void()> fn) {
    rt::ListenOptions o;
    o.key = key;  // the same key again keeps the one listener
    o.token = m_scope.token();
    st.addEventListener(type, [fn = std::move(fn)](rt::Event&) { fn(); }, o);
  };
  listen(kDoneTutorial, "StartUp.goHome", [this] { m_shell.goHome(); });
  listen(kResetGame, "StartUp.goHome", [this] { m_shell.goHome(); });
  listen(kOnBoardingDone, "StartUp.fn_btnClose1", [this] { m_shell.fn_btnClose1(); });
  listen(kOnBoardingLater, "StartUp.fn_callEntry2", [this] { m_shell.fn_callEntry2(); });
  listen(kPrivacyPolicy, "StartUp.TNC", [this] { m_shell.TNC(); });
}

// ---- Catalogue ------------------------------------------------------------------------

void StartUp::loadXml() {
  // Both outcomes end in loadTileArt, so a catalogue that cannot be read does not leave the load
  // screen waiting.
  rt::loadXml(
      CATALOGUE, [this](rt::XmlPtr doc) { processedXML(*doc); },
      [this](const std::string& message) {
        // Logged by the loader; the built-in catalogue stands in.
        useBuiltInCatalogue("it cannot be read (" + message + ")");
      },
      m_scope.token());
}

namespace {

// A tile name is a game class and a category code: letters, digits and "_".
bool tileNameReads(const std::string& name) {
  // "Chess_2" passes; "Chess2" fails for want of "_", and "../a_b" fails on its dots and slash.
  // The name becomes part of a file path, so no separator may get through.
  if (name.empty() || name.size() > 100 || name.find('_') == std::string::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

// Fills tileNames in file order, and one bad name rejects the whole catalogue. On false the list
// may hold the names read before the fault, so the caller must read another catalogue, which
// clears it first, or clear it itself.
bool StartUp::readCatalogue(const pugi::xml_document& doc, std::string& why) {
  tileNames.clear();
  const pugi::xml_node app = doc.child("application");
  if (!app) {
    why = "it has no application root element";
    return false;
  }
  size_t listed = 0;
  std::set<std::string> seen;
  std::map<std::string, int> again;
  for (pugi::xml_node b : app.children("button")) {
    // Counted before the test, so exactly MAX_TILES entries are examined. Repeats use up places
    // too, and entries past the limit are not checked at all.
    if (++listed > MAX_TILES) continue;  // counted for the log line only
    const std::string name = b.attribute("name").as_string();
    if (!tileNameReads(name)) {
      why = "the tile name \"" + name.substr(0, 100) + "\" is not a game and category";
      return false;
    }
    if (!rt::packagedFilePath(TILE_FOLDER + name + DoccumentClass::ART_SUFFIX)) {
      why = "the tile name \"" + name + "\" leads out of the data folder";
      return false;
    }
    // A tile listed again would show twice: the first place is kept.
    if (!seen.insert(name).second) {
      // Counts the repeats only: a tile listed three times ends at 2 here, and the log line adds 1
      // for the first place.
      ++again[name];
      continue;
    }
    tileNames.push_back(name);
  }
  for (const auto& [name, times] : again)
    rt::log(std::string(CATALOGUE) + ": the tile " + name + " is listed " + std::to_string(times + 1) +
            " times; only its first place is used");
  if (listed > MAX_TILES)
    rt::log(std::string(CATALOGUE) + " lists " + std::to_string(listed) + " tiles; only the first " +
            std::to_string(MAX_TILES) + " are read");
  // An empty list counts as a failure, which makes the caller turn to the built-in catalogue.
  if (tileNames.empty()) {
    why = "it lists no tile";
    return false;
  }
  return true;
}

// Puts the built-in copy through the same checks as the packaged file. If that fails too there is
// no further fallback: the list is emptied and start-up goes on without tiles.
void StartUp::useBuiltInCatalogue(const std::string& why) {
  const std::string copy = useBuiltInCopy(CATALOGUE, why);
  pugi::xml_document builtIn;
  std::string problem;
  if (!builtIn.load_buffer(copy.data(), copy.size()) || !readCatalogue(builtIn, problem)) {
    rt::log("the built-in catalogue cannot be read either (" + problem + "); the game-selection screens stay empty");
    tileNames.clear();
  }
  loadTileArt();
}

void StartUp::processedXML(const pugi::xml_document& doc) {
  std::string why;
  // Returns at once, because useBuiltInCatalogue calls loadTileArt itself; going on would ask for
  // the art twice.
  if (!readCatalogue(doc, why)) return useBuiltInCatalogue(why);
  loadTileArt();
}

void StartUp::loadTileArt() {
  // The counter and both flag lists are set up before the first request, since panelCounterbg
  // relies on their size as soon as an answer comes.
  m_arrivedCount = 0;
  m_tileArrived.assign(tileNames.size(), false);
  m_tileOk.assign(tileNames.size(), false);
  // With no tile to wait for, no arrival would ever call addicons, so it is called here.
  if (tileNames.empty()) {
    addicons();
    return;
  }
  // Every tile's art is asked for at once; they may arrive in any order.
  for (size_t i = 0; i < tileNames.size(); ++i)
    m_shell.loadArt(TILE_FOLDER + tileNames[i] + DoccumentClass::ART_SUFFIX, [this, i](bool ok) { panelCounterbg(i, ok); });
}

void StartUp::panelCounterbg(size_t tile, bool ok) {
  // A second report for the same tile must not count. With three tiles, a repeated answer for tile
  // 0 after tile 1 would bring the count to 3 and start addicons before tile 2 had arrived.
  if (tile >= m_tileArrived.size() || m_tileArrived[tile]) return;
  m_tileArrived[tile] = true;
  // A failed load counts as an arrival as well, so missing art cannot hold up the others; addicons
  // reads this flag to leave the tile out.
  m_tileOk[tile] = ok;
  if (++m_arrivedCount == tileNames.size()) addicons();
}

void StartUp::addicons() {
  iconArray.clear();
  // Every tile draws on the template's card. A tile whose art reaches far
  // beyond that card (a valid picture thousands of pixels wide, say) would be
  // scaled to the row's height as a whole and push every tile after it out
  // of place, so such a tile is left out like one without art.
  const rt::ClipPtr card = rt::ArtLibrary::instance().create(TILE_CARD_CLASS);
  // Without the card the bounds stay empty and the size test below is skipped, so tiles are then
  // kept whatever their size.
  const rt::Rect cardBounds = card ? card->getBounds(card.get()) : rt::Rect{};
  // Goes by catalogue order, not by order of arrival, so the icons keep the same places at every
  // start.
  for (size_t i = 0; i < tileNames.size(); ++i) {
    const std::string& name = tileNames[i];
    rt::ClipPtr tile = m_tileOk[i] ? rt::ArtLibrary::instance().create(name) : nullptr;
    if (!tile) {
      rt::log("tile " + name + " has no art; it is left out of the game-selection screens");
      continue;
    }
    tile->setName(name);
    // Put on frame 1 before it is measured, so the bounds are those of the picture on that frame.
    tile->gotoAndStop(1);
    const rt::Rect b = tile->getBounds(tile.get());
    if (cardBounds.width > 0 && cardBounds.height > 0 &&
        (b.width > MAX_TILE_TO_CARD * cardBounds.width || b.height > MAX_TILE_TO_CARD * cardBounds.height)) {
      rt::log("tile " + name + " is " + std::to_string(static_cast<long>(b.width)) + "x" +
              std::to_string(static_cast<long>(b.height)) + ", far larger than its card; it is left out of the "
              "game-selection screens");
      continue;
    }
    iconArray.push_back(std::move(tile));
  }
  // Without a single tile every game-selection screen would be empty.
  if (iconArray.empty() && damagedFilesHook())
    return damagedFilesHook()(std::string(TILE_FOLDER), "no tile of the catalogue has art");
  // Also reached with an empty iconArray when no damaged-files hook is set. With the hook set and
  // no tile, the method has returned above, so the load screen stays and the splash does not
  // start.
  m_shell.removeLoadScreen();
  call_vembySplash();
}

// ---- Brand splash --------------------------------------------------------------------

void StartUp::call_vembySplash() {
  // Changed for the splash alone. endVembySplash restores the usual rate, which is why the path
  // for missing art goes through it as well.
  rt::Runtime::get().setFrameRate(SPLASH_FPS);
  splash = rt::ArtLibrary::instance().create("splashScreen_new");
  // Null when the clip, its child or the expected type of the child is missing; all three are
  // treated as a missing splash.
  auto* wob = splash ? dynamic_cast<rt::MovieClip*>(splash->getChildByName("wob_main")) : nullptr;
  if (!wob) {
    rt::log("the brand splash (splashScreen_new with wob_main) is missing; start-up goes straight on");
    splash.reset();
    endVembySplash();
    return;
  }
  splash->setName("splash");
  m_shell.stage().addChild(splash);
  wob->gotoAndStop(1);
  m_shell.scalingheight(splash.get(), 1.01);
  splash->setPos(m_shell._width / 2, m_shell._height / 2);
  wob->play();
  const std::string music = rt::ArtLibrary::instance().soundPath("vemby_music");
  if (!music.empty()) splashMusic = rt::Sound::load(music)->play(0, 1, m_scope.token());
  else rt::log("the splash music vemby_music is not in the art");
  // Runs on the last frame. The script is removed first, so that gotoAndStop on that same frame
  // cannot run it again and end the splash twice. wob is a plain pointer kept alive by splash, so
  // it must not be touched after endVembySplash has let splash go.
  m_splashScript = wob->addFrameScript(wob->totalFrames(), [this, wob] {
    wob->removeFrameScript(m_splashScript);
    wob->gotoAndStop(wob->totalFrames());
    endVembySplash();
  }, m_scope.token());
}

// Copes with a missing clip or missing music, since it also runs when the splash was never shown.
// callSplash comes last, after the frame rate is back and the splash music is stopped.
void StartUp::endVembySplash() {
  if (splash) splash->removeFromParent();
  rt::Runtime::get().setFrameRate(DoccumentClass::FRAME_RATE);
  if (splashMusic) splashMusic->stop();
  splashMusic.reset();
  splash.reset();
  if (services::RemoteConfigFirebase::canShowAds()) {
    services::AdsHandler::loadInterstitialAd();
    m_shell.launcher()._isTimerCompleted = true;
  }
  callSplash();
}

// ---- The way on after the splash -------------------------------------------------------

void StartUp::callSplash() {
  const rt::Value& status = rt::records("UMPStatus").get("status");
  // Only a stored boolean true counts as consent; a missing value or one of another type leads to
  // the consent scene.
  const bool consented = status.isBool() && status.asBool(false);
  const bool ads = services::RemoteConfigFirebase::canShowAds();
  if (ads && !consented) {
    services::UMPLoadingScene::addLoadingScene();  // calls callEntry when it closes
  } else if (ads) {
    callEntry();
  } else {
    playIntroVideo();
  }
}

void StartUp::playIntroVideo() {
  introVideo = rt::ArtLibrary::instance().create(m_shell.iphoneX ? "SplashX" : "Splash");
  skipButton = rt::ArtLibrary::instance().create("SkipSplash");
  if (!introVideo) {
    rt::log("the intro video is missing; start-up goes straight on");
    // A skip button without a video would have nothing to skip, so it is dropped too.
    skipButton.reset();
    callEntry();
    return;
  }
  rt::playSound(INTRO_SOUND);
  rt::playSound(INTRO_BG_SOUND);
  introVideo->setName("introVideo");
  m_shell.stage().addChild(introVideo);
  m_shell.scalingheight(introVideo.get(), 1.01);
  introVideo->gotoAndPlay(1);
  introVideo->setPos(m_shell._width / 2, m_shell._height / 2);
  // The last frame and the skip button both lead to callEntry, so the video can end either way.
  // The id is kept for removeIntroVideo.
  m_videoScript =
      introVideo->addFrameScript(introVideo->totalFrames(), [this] { callEntry(); }, m_scope.token());
  // Without the button the video still plays, and start-up goes on at its last frame.
  if (!skipButton) return;
  skipButton->setName("skipButton");
  m_shell.stage().addChild(skipButton);
  m_shell.scalingheight(skipButton.get(), 0.1);
  skipButton->setPos(0, 0);
  // The button keeps its drawn label when the text table is not there yet.
  ShellTexts& texts = m_shell.texts();
  // Position 19 needs at least 20 texts, hence the test for more than 19.
  if (auto* label = skipButton->findPath("skip/txt"); label && texts.langValArr.size() > 19)
    texts.initText(label, texts.langValArr[19], 18, "0xFFFFFF");
  rt::ListenOptions o;
  o.key = "StartUp.skip";
  o.token = m_scope.token();
  skipButton->addEventListener(rt::ev::CLICK, [this](rt::Event&) { callEntry(); }, o);
}

void StartUp::callEntry() {
  // Several paths lead here: the end of the video, a tap on skip, the consent scene and the direct
  // calls. The first one wins; a second would start the music again and show another screen.
  if (m_entered) {
    rt::log("callEntry: start-up has already gone on; ignored");
    return;
  }
  m_entered = true;
  // Started through the sound manager, it plays once its file has loaded,
  // so the stop of every sound below does not cut it.
  SoundManager::getInstance().playSound(DoccumentClass::CLICK_SOUND3);
  removeIntroVideo();
  // Ends the intro sounds that may still be playing. It has to come before the background music
  // starts, or it would silence that too.
  m_shell.stopAllSounds();
  m_shell.startBackgroundMusic();
  // True means that the questionnaire is up, so neither the panel nor the title may be shown over
  // it.
  if (runOnBoardingIfDue()) return;
  showPanelOrTitle();
}

// Does nothing when no video was shown, as on the ways with ads. The clip is sent back to frame 1
// and its script removed, so its last frame cannot call callEntry later.
void StartUp::removeIntroVideo() {
  if (introVideo) {
    introVideo->gotoAndStop(1);
    introVideo->removeFrameScript(m_videoScript);
    takeOff(introVideo);
  }
  if (skipButton) {
    skipButton->removeEventListener(rt::ev::CLICK, "StartUp.skip");
    takeOff(skipButton);
  }
}

bool StartUp::runOnBoardingIfDue() {
  const rt::Value& firstTime = rt::records("onBoarding").get("FirstTime");
  // Despite the name, a stored true means that onboarding is not due. It is due when the value is
  // missing, null or false; a value of another type counts as done.
  const bool due = firstTime.isAbsent() || firstTime.isNull() || (firstTime.isBool() && !firstTime.asBool(false));
  if (!due) return false;
  auto& make = sideScreens().makeOnBoarding;
  if (!make) {
    rt::log("the onboarding questionnaire is not part of this build; it counts as done");
    return false;
  }
  // The questionnaire runs without the background music.
  m_shell.stopAllSounds();
  _onBoardAs = make(m_shell.stage());
  if (!_onBoardAs) {
    rt::log("the onboarding questionnaire could not be made; it counts as done");
    return false;
  }
  const ShellTexts& texts = m_shell.texts();
  // The font loader is passed as a plain pointer and stays owned by the texts object. The font
  // names may still be empty if the interface texts have not arrived.
  _onBoardAs->setHome(texts.customFont, texts.customFontClass, texts.fontLoader.get(), texts.language, false,
                      m_shell.iphoneX);
  return true;
}

void StartUp::showPanelOrTitle() {
  auto& promo = crossPromotion();
  // The panel is shown only if both hooks are set and its content is already loaded. It is not
  // waited for: otherwise the title follows at once through callEntry2.
  if (promo.splashIsLoadingDone && promo.splashIsLoadingDone() && promo.showSplashPanel) {
    promo.showSplashPanel();  // its close leads to callEntry2
    return;
  }
  m_shell.callEntry2();
}

}  // namespace shell
