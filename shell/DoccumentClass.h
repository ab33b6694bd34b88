#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Loaders.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/Sound.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "shell/GameContract.h"
#include "shell/GameServices.h"
#include "shell/ScrollController.h"
#include "shell/jsonFile.h"
#include "shell/loadFont.h"

namespace services {
class UsageAnalytics;
}

namespace shell {

// The game text table of one language: text by key (tile names, category
// titles and every game text keyed by its English wording).
using GameTextTable = GameTexts;

class OnBoardingScreen;

// The app shell's one main object, reached everywhere as
// DoccumentClass::instance. It holds the shell's shared state and screens.
// A plain object (the default constructor) only measures the stage; launch()
// is the app's start: it builds the shell and runs its start-up sequence,
// the catalogue load, the brand splash and the way on to the title screen.
// Its parts live in a file per concern: DoccumentClass.cpp (click sounds,
// load screen, fitting), ...Texts (language, text tables, font, language
// dialog), ...Startup (the start up to the title screen), ...Screens (title
// and category screens), ...Selection (game-selection screen), ...Launch
// (game launch, return, reports, advert gap), ...Settings (settings page
// actions), ...Lifecycle (background, back key, exit pop-up) and
// ...Neighbours (the side screens' and cross-promotion's hooks).
class DoccumentClass {
 public:
  static DoccumentClass* instance;

  // Packaged files the shell reads.
  static constexpr const char* SHELL_ART = "DoccumentClass.art";
  static constexpr const char* LANG_FILE = "langXML.xml";
  static constexpr const char* CLICK_SOUND = shell::CLICK_SOUND;
  static constexpr const char* CLICK_SOUND2 = shell::CLICK_SOUND2;
  static constexpr const char* CLICK_SOUND3 = shell::CLICK_SOUND3;
  // The interface text table holds at least this many texts per language.
  static constexpr int LANG_TEXT_COUNT = 109;

  // Becomes `instance`. The screen size starts as the stage's, in landscape.
  DoccumentClass();
  ~DoccumentClass();
  // The app's start: the start-up panel's downloads, then a new shell whose
  // start-up runs at once. Needs the shell's art package loaded (the root
  // clip is made from it).
  static std::unique_ptr<DoccumentClass> launch();
  DoccumentClass(const DoccumentClass&) = delete;
  DoccumentClass& operator=(const DoccumentClass&) = delete;

  // The display root of the current runtime.
  [[nodiscard]] static rt::Stage& stage();
  rt::Stage* _stage = nullptr;
  double _width = 0, _height = 0;  // landscape screen size
  bool iphoneX = false;            // notched screen
  // The shell's root clip (frame 1 home, 4 settings page, 6 feedback page), once made.
  rt::ClipPtr root;

  // Loads the shell's own art package into the shared class name space.
  void loadShellArt(std::function<void(bool ok)> done = nullptr);

  // ---- Click sounds: each starts a new, untracked play of its file at once.
  static void playClickSound(rt::Event& tap);  // "Bubble Correct Answer.mp3"; the tap is not read
  static void playClickSound();
  static void playClickSound2();  // "Pop_Bubbles_07.mp3": level, category and tile presses
  static void playClickSound3();  // "Select puzzle piece- Click.mp3": back and close

  // ---- Load screen (at most one).
  void addLoadScreen();
  void removeLoadScreen();
  rt::ClipPtr loadingScreen;

  // ---- Fitting with the shell's landscape size, keeping the aspect ratio.
  void scalingheight(rt::DisplayObject* obj, double fraction) const;
  void scalingwidth(rt::DisplayObject* obj, double fraction) const;

  // ---- Language and text tables.
  std::string language;
  std::vector<std::string> availableLanguages{"en", "es"};
  int languagectr = 1;  // 1-based place of `language`; the settings page's language button frame
  std::vector<std::string> langValArr;  // interface texts by position
  std::vector<double> langValSizeArr;   // their font sizes in points
  // The game text table of the current language; null until the file first arrives.
  std::shared_ptr<const GameTextTable> jsongamedata;
  std::string customFont;       // "" until the interface texts first arrive
  std::string customFontClass;  // ""  ditto
  std::shared_ptr<loadFont> fontLoader;
  std::shared_ptr<jsonFile> localize;
  rt::ClipPtr selectLangMC;  // the language dialog while open

  // Language from the device's first preferred language: "en" or "es", anything else "en".
  void detectLanguage();
  // Empties the interface text table and loads langXML.xml; on arrival
  // processXMLang fills it (a newer call drops an older load).
  void loadXMLang();
  void processXMLang(const pugi::xml_document& doc);
  void chooseFont();
  // The listener of "gamejsonComplete": takes the current language's table
  // from the newest game text file.
  void ongamejsonComplete();
  // Attaches ongamejsonComplete to the stage's "gamejsonComplete" (once).
  void listenForGameTexts();
  // What the start-up sequence does for the text tables and fonts, in order:
  // detectLanguage, the font service, the game text file and its listener,
  // then loadXMLang.
  void startTextsAndFonts();

  // The language dialog.
  void langSelectFN();
  void setLangSelection(rt::Event& tap);
  void setLangSelection(rt::DisplayObject* button);
  void closeBox();
  void refreshText();

  // Interface text / size at a position; "" / 0 with a log line when absent.
  [[nodiscard]] std::string langText(int pos) const;
  [[nodiscard]] double langSize(int pos) const;
  // Styles a field with the interface text at `pos` (its table size unless
  // `size` is given). With the position absent the field keeps what it shows.
  bool styleLangText(rt::DisplayObject* field, int pos, std::optional<std::string> colour,
                     std::optional<double> size = std::nullopt);
  // The game text of a key; a missing key (or no table yet) gives the key
  // itself and a log line, so the child still sees a word.
  [[nodiscard]] std::string gameText(const std::string& key) const;
  [[nodiscard]] static std::string gameText(const GameTextTable* table, const std::string& key);
  // Styles a field with the font service and the current font.
  void initText(rt::DisplayObject* field, const std::string& text, double size,
                std::optional<std::string> colour = std::nullopt);

  // The settings page's canvas `bg` while the root clip shows frame 4, else nullptr.
  [[nodiscard]] rt::Container* settingsCanvas() const;

  // Analytics: where the shell's events go (FirebaseHandler::fireEvent;
  // tests put their own recorder here).
  using Params = std::map<std::string, std::string>;
  std::function<void(const std::string& event, const Params& params)> fireEvent;

  // ==== Start-up ================================================================

  static constexpr const char* ROOT_CLASS = "DoccumentClass";
  static constexpr const char* CATALOGUE = "Xml/Listing.xml";
  static constexpr const char* TILE_FOLDER = "iconSwf/";
  static constexpr const char* ART_SUFFIX = ".art";
  static constexpr const char* BACKGROUND_MUSIC = "Didirazodez.mp3";
  static constexpr const char* INTRO_SOUND = "intoVideoSound.mp3";
  static constexpr const char* INTRO_BG_SOUND = "introBGSound.mp3";
  static constexpr const char* PLAY_SOUND = "PlayButton.mp3";
  static constexpr double CATALOGUE_DELAY_MS = 4000;
  static constexpr double SPLASH_FPS = 60;
  static constexpr double FRAME_RATE = 24;
  // width / height at or above this is a notched screen.
  static constexpr double NOTCH_RATIO = 1.8;

  // Loads an art package into the shared class space; `done(ok)` comes in a
  // later callback. The catalogue's tiles and the games' art load through it
  // (tests replace it to choose the order and the outcome of arrivals).
  using ArtLoader = std::function<void(const std::string& path, std::function<void(bool ok)> done)>;
  ArtLoader artLoader;

  // The names of the start-up steps in the order they ran (tests read it).
  [[nodiscard]] const std::vector<std::string>& startupTrace() const { return m_trace; }

  // The steps of the start, in the order runStartUp takes them.
  void runStartUp();
  void setUpFields();
  void attachRootFrameActions();
  void displaySettings();
  void startAdvertTimer();
  void listenForGameReports();
  void sendAppStarted();
  void prepareRateShared();
  void prepareRatingDone();
  void startCatalogueTimer();
  // The region of a locale name: its second "-" part ("US" of "en-US"); none without a "-".
  [[nodiscard]] static std::optional<std::string> regionOf(const std::string& localeName);

  // Catalogue: `Xml/Listing.xml` and the tile art of every tile.
  void loadXml();
  void processedXML(const pugi::xml_document& doc);
  void panelCounterbg(size_t tile, bool ok);
  void addicons();
  // Tile names in catalogue order, and the tiles built from them (the root
  // clip of each tile's art package, named by its tile, stopped on frame 1).
  std::vector<std::string> tileNames;
  std::vector<rt::ClipPtr> iconArray;

  // Brand splash, the choice after it, and the continuation.
  void call_vembySplash();
  void endVembySplash();
  void callSplash();
  void playIntroVideo();
  void callEntry();
  bool runOnBoardingIfDue();
  void showPanelOrTitle();
  void loopBg();
  // Starts "Didirazodez.mp3" when the background loop is not running; it
  // restarts at each end.
  void startBackgroundMusic();
  // Stops every playing sound and the background loop (also while its file
  // is still loading); sounds of the sound manager still loading start later.
  void stopAllSounds();
  // A one-off sound on the clip's frame `num` + 1; a later call for the same
  // frame replaces it.
  static void addFRMScript(rt::MovieClip* mc, int num, const std::string& soundpath);
  // The root clip entered frame 1: stop there and listen for the stage events.
  void homeFrameAction();
  // Frames 4 (settings page) and 6 (feedback page).
  void settingsPageAction();
  void feedbackPageAction();

  rt::ClipPtr splash;            // the brand splash while it plays
  std::shared_ptr<rt::SoundChannel> splashMusic;
  rt::ClipPtr introVideo;        // the intro video and its skip button while shown
  rt::ClipPtr skipButton;
  std::shared_ptr<rt::Sound> bgsound;  // the background loop's sound
  // The playing background loop; empty means not running (the next screen starts it).
  std::shared_ptr<rt::SoundChannel> backgrndSoundChannel;
  std::shared_ptr<OnBoardingScreen> _onBoardAs;
  std::shared_ptr<rt::Sound> clickSound;  // "Select puzzle piece- Click.mp3", preloaded
  std::unique_ptr<services::UsageAnalytics> usageAnalytics;
  bool VO_active = false;
  std::optional<std::string> localeID;  // region of the device's locale ("US")
  std::string appVersion;
  bool _isTimerCompleted = false;       // the advert gap is open
  std::string currentScreen;            // "", "mainScreen" or "iconScreen"
  std::string currentSelection;         // category code on show
  int SoundButtonFrame = 1;             // settings sound switch: 1 on, 2 muted
  double m_gameCounter = 0;             // "Level Started" reports since the last rating prompt
  rt::Point _scrollPos, _iconScrollPos, _iconselectionScrollPos;
  [[nodiscard]] static std::string getAppVersion();

  // ==== Title and category screens ==================================================

  static constexpr const char* TUT_RECORD = "tut_sharedObj";  // `tutObj`: a category has been opened
  void callEntry2(rt::Event* tap = nullptr);
  // The category title clip `TitleText` of the home frame (nullptr on other frames).
  [[nodiscard]] rt::MovieClip* titleText() const;
  void fn_callEntry2();
  void removeRatingBtn();
  void onButtonClick();
  void call_mainScreen();
  void buttonLoad();
  void fn_btnClose1();
  void fn_btnClose();
  rt::ClipPtr logo;
  rt::ClipPtr m_ratingBtn;
  rt::ClipPtr settingBtn;   // made once, by the first category screen
  rt::ClipPtr mainBackBtn;  // the category screen's back button
  rt::ClipPtr backBtn;      // the settings and feedback pages' back button
  rt::ClipPtr tut_fclip, tut_cvr;  // the first-run hand and its cover
  // The category tiles in row order (from the home canvas), and the row:
  // its container 150 px below the top, its content and scroller.
  std::vector<rt::DisplayPtr> _mainCategoryArray;
  std::shared_ptr<rt::Container> container, content;
  std::shared_ptr<ScrollController> _scroll;
  bool doScroll = false;  // the next game-selection screen glides its bar to the chosen icon

  // ==== Game-selection screen ======================================================

  static constexpr const char* CATEGORY_BAR = "iconSwf/category.art";
  // What a category code shows: bar label, tile type label and title, as
  // interface text positions and sizes.
  struct CategoryCode {
    const char* code;
    int barPos, barSize, typePos, typeSize, titlePos, titleSize;
  };
  [[nodiscard]] static const CategoryCode* categoryCode(const std::string& code);
  // A tile shows on the screen of `selection`: its own code, or the tutorial
  // tile in "FNC", "LOOP" and "DEB".
  [[nodiscard]] static bool tileBelongs(const std::string& tileName, const std::string& selection);
  // With the tapped clip's name ("cat_SEQ") from a category tile, the
  // first-run hand or a bar icon; without one the same category again at the
  // kept positions.
  void callIconScreen(std::optional<std::string> tapped = std::nullopt);
  void preSetUp_callIconScreen();
  void fakeClip_Clicked();
  void loadcatswf();
  void onMouseDown1(rt::DisplayObject* tile);
  void onMouseUp1(rt::DisplayObject* tile);
  void onMouseClick();
  void fn_workSheet();
  void Amazon_workSheet();
  void close_workSheet();
  // The book's store page for a device region (US for any other or none).
  [[nodiscard]] static std::string bookStorePage(const std::optional<std::string>& region);
  std::shared_ptr<rt::Container> _iconContainer, _iconContent;  // the tile strip
  std::shared_ptr<ScrollController> _iconScroll;
  std::shared_ptr<rt::Container> _iconselectionContainer, _iconselectionContent;  // the category bar
  std::shared_ptr<ScrollController> _iconselectionScroll;
  std::vector<rt::ClipPtr> _catgry;  // the bar's icons
  std::string _scrollMc;             // the icon to bring into view on this build
  double SCALE_DOWN = 0.9;
  double ButtonScaleX = 1, ButtonScaleY = 1;
  rt::ClipPtr _wspopup;

  // ==== Game launch, return and game reports ======================================

  static constexpr const char* GAME_FOLDER = "GameSwf/";
  static constexpr const char* FLURY_EVENT = "FluryEvent";
  static constexpr double ADVERT_GAP_MS = 7500;
  // A tap on a game tile: the game class the tile names, with its art.
  void loadGame(const std::string& tileName);
  void postloader(bool ok);
  void goHome();
  void fluryHandler(rt::Event& e);
  // Opens the advert gap 7500 ms later (each call its own timer).
  void AdsTimer();
  void AdsTimerEnded();
  [[nodiscard]] static bool isRatingDone();
  std::shared_ptr<MiniGame> gameInstance;  // the running game, or none
  std::string gameName, typ;
  std::shared_ptr<rt::Container> swf_Loader;  // holds a running game's art
  rt::ClipPtr clip;                           // the root clip of that art
  rt::ClipPtr bt;                             // the running game's home button
  rt::ClipPtr iconBack;                       // the game-selection screen's back button
  std::shared_ptr<rt::Timer> MyTimer;         // the latest advert-gap timer

  // ==== Settings page actions ======================================================

  void AppSound_event();
  void FeedBackClick();
  void rateApp();

  // ==== Device lifecycle and exit pop-up ===========================================

  void setUpLifecycle();
  void registerActivationHandlers();
  void handleDeactivate();
  void handleActivate();
  void onKeyDown(rt::Event& e);
  void addExitPopup();
  void onExitNo();
  void removeExitPopup();
  void onExitYes();
  rt::ClipPtr _exitPopup;
  rt::DisplayPtr pLock;  // the open parental gate, or none
  [[nodiscard]] bool backgroundExecution() const { return m_backgroundExecution; }

  // ==== Side screens and cross-promotion (through their hooks) ======================

  void setParentalLock();
  void ftnok();
  void rateTheApp();
  void TNC();
  void addDynamicMoreApps();
  void removeDymanicMoreApps();
  void unloadMoreAppsVideo();
  void playMoreApps(rt::DisplayObject* tapped);
  std::string open_Url;
  static std::string link_test;
  bool isSetting = false;

 private:
  void step(const std::string& name) { m_trace.push_back(name); }
  void linkServices();
  void loadArt(const std::string& path, std::function<void(bool ok)> done);
  void playBackgroundLoop();
  [[nodiscard]] rt::Container* homeCanvas() const;
  void correctLandscape();
  void closePopup();
  void closeParentalLock();
  rt::ClipPtr makeBackButton(double fraction, rt::Point at);
  // Title and category screens.
  void clearForTitle();
  void showLogo();
  void showRatingButton();
  void clearForCategoryScreen();
  void prepareCategoryTiles();
  void makeSettingButton();
  void buildCategoryRow();
  void showHomeCanvas(double fraction, const char* innerLabel, bool hideTitles);
  void labelCategoryTile(rt::DisplayObject* tile);
  void armCategoryTap(rt::DisplayObject* tile);
  void showFirstRunHand();
  void removeFirstRunHand();
  void addMainBackButton();
  void removeCategoryRow(bool keepPosition);
  // Game-selection screen.
  void buildTileStrip();
  void labelGameTile(rt::MovieClip* tile);
  void armGameTileTap(rt::DisplayObject* tile);
  void buildCategoryBar();
  void labelBarIcon(rt::MovieClip* icon);
  void armBarIconTap(rt::MovieClip* icon);
  void highlightBarIcons();
  void showTitleText();
  void removeIconStrip();
  void removeCategoryBar(bool endScroller = false);
  void armPressShrink(rt::DisplayObject* tile);
  void restoreIfPressScrolls(rt::DisplayObject* tile);
  // Launch.
  void splitTileName(const std::string& tileName);
  void launchFailed(const std::string& why);
  void releaseGame();

  std::unique_ptr<rt::Scope> m_langLoad;  // the interface text load under way
  bool m_languageChanged = false;         // a choice awaits its texts
  std::vector<std::string> m_trace;
  std::unique_ptr<rt::Timer> m_catalogueTimer;
  std::vector<std::shared_ptr<rt::Timer>> m_gapTimers;  // advert-gap timers still counting
  std::uint64_t m_splashScript = 0, m_videoScript = 0;
  bool m_linked = false;  // the services' hooks point here
  std::vector<bool> m_tileArrived, m_tileOk;
  size_t m_arrivedCount = 0;
  bool m_entered = false;     // callEntry has run
  bool m_logoTapped = false;  // the logo on show has had its tap
  bool m_backgroundExecution = false;
  bool m_settingsOpened = false;  // the settings page has been shown in this run
  bool m_typSet = false;          // the launched tile's name had a category code
  std::unique_ptr<rt::Scope> m_catLoad;  // the newest load of the category bar art
  std::unique_ptr<rt::Scope> m_launch;   // the game art load under way
  rt::ClipPtr m_catBar;                  // the bar art's root, holding its icons
  rt::Scope m_scope;  // the shell's own listeners and loads
};

}  // namespace shell
