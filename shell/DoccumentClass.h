#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/Stage.h"
#include "shell/GameContract.h"
#include "shell/GameServices.h"

namespace services {
class UsageAnalytics;
}

namespace shell {

// The game text table of one language: text by key (tile names, category
// titles and every game text keyed by its English wording).
using GameTextTable = GameTexts;

class BackgroundMusic;
class CategoryScreen;
class GameLauncher;
class GameSelection;
class Lifecycle;
class SettingsActions;
class ShellTexts;
class StartUp;
class TitleScreen;

// The app shell's main object, reached everywhere as DoccumentClass::instance.
// It is a thin front: the screen facts, the root clip and the fields and
// calls the side screens and the cross-promotion use, and one object per
// concern, each with its own clips and scope:
//   texts()      language, the two text tables, the font, the language dialog
//   music()      the background loop and the stop of every sound
//   startUp()    the start up to the title screen (catalogue, splash, intro)
//   title()      the title screen
//   categories() the category screen and the returns to it
//   selection()  the game-selection screen and the worksheet pop-up
//   launcher()   game launch and return, game reports, the advert gap
//   settings()   the settings page's actions and the stand-in pages
//   lifecycle()  background, the back key and the exit pop-up
// A plain object (the default constructor) only measures the stage;
// launch() is the app's start.
class DoccumentClass {
 public:
  static DoccumentClass* instance;

  // Packaged files the shell reads.
  static constexpr const char* SHELL_ART = "DoccumentClass.art";
  static constexpr const char* CLICK_SOUND = shell::CLICK_SOUND;
  static constexpr const char* CLICK_SOUND2 = shell::CLICK_SOUND2;
  static constexpr const char* CLICK_SOUND3 = shell::CLICK_SOUND3;
  static constexpr const char* ROOT_CLASS = "DoccumentClass";
  static constexpr const char* BACKGROUND_MUSIC = "Didirazodez.mp3";
  static constexpr const char* PLAY_SOUND = "PlayButton.mp3";
  static constexpr const char* TUT_RECORD = "tut_sharedObj";  // `tutObj`: a category has been opened
  static constexpr const char* FLURY_EVENT = "FluryEvent";
  static constexpr const char* ART_SUFFIX = ".art";
  static constexpr double FRAME_RATE = 24;

  // Becomes `instance`. The screen size starts as the stage's, in landscape.
  DoccumentClass();
  ~DoccumentClass();
  // The app's start: the start-up panel's downloads, then a new shell whose
  // start-up runs at once. Needs the shell's art package loaded (the root
  // clip is made from it).
  static std::unique_ptr<DoccumentClass> launch();
  DoccumentClass(const DoccumentClass&) = delete;
  DoccumentClass& operator=(const DoccumentClass&) = delete;

  // ---- The concerns -----------------------------------------------------------
  [[nodiscard]] ShellTexts& texts() const { return *m_texts; }
  [[nodiscard]] BackgroundMusic& music() const { return *m_music; }
  [[nodiscard]] StartUp& startUp() const { return *m_startUp; }
  [[nodiscard]] TitleScreen& title() const { return *m_title; }
  [[nodiscard]] CategoryScreen& categories() const { return *m_categories; }
  [[nodiscard]] GameSelection& selection() const { return *m_selection; }
  [[nodiscard]] GameLauncher& launcher() const { return *m_launcher; }
  [[nodiscard]] SettingsActions& settings() const { return *m_settings; }
  [[nodiscard]] Lifecycle& lifecycle() const { return *m_lifecycle; }

  // ---- Screen facts and the root clip ---------------------------------------------
  // The display root of the current runtime.
  [[nodiscard]] static rt::Stage& stage();
  rt::Stage* _stage = nullptr;
  double _width = 0, _height = 0;  // landscape screen size
  bool iphoneX = false;            // notched screen
  // The shell's root clip (frame 1 home, 4 settings page, 6 feedback page), once made.
  rt::ClipPtr root;
  // "", "mainScreen" or "iconScreen": the last screen built.
  std::string currentScreen;

  // Fitting with the shell's landscape size, keeping the aspect ratio.
  void scalingheight(rt::DisplayObject* obj, double fraction) const;
  void scalingwidth(rt::DisplayObject* obj, double fraction) const;
  // Turns the shell's size back to landscape when it reads as portrait.
  void correctLandscape();
  // The home canvas `bg` while the root clip shows frame 1, the settings
  // page's while it shows frame 4, else nullptr.
  [[nodiscard]] rt::Container* homeCanvas() const;
  [[nodiscard]] rt::Container* settingsCanvas() const;
  // The category title clip `TitleText` of the home frame (nullptr on other frames).
  [[nodiscard]] rt::MovieClip* titleText() const;
  // Fits the home canvas to `fraction` of the height, centres and shows it;
  // `innerLabel` picks its inner background, `hideTitles` hides its titles.
  void showHomeCanvas(double fraction, const char* innerLabel, bool hideTitles);
  // Puts a back button (`btnBack`) named `name` on the stage in `slot`,
  // replacing the one there, fitted to `fraction` of the height at `at`;
  // `action` runs on `event` (a click unless given).
  void placeBackButton(rt::ClipPtr& slot, const char* name, double fraction, rt::Point at,
                       std::function<void()> action, const char* event = rt::ev::CLICK);
  // Where a screen's corner button goes: (10, 10), on a notched screen (30, 20).
  [[nodiscard]] rt::Point cornerButtonPlace() const { return iphoneX ? rt::Point{30, 20} : rt::Point{10, 10}; }

  // ---- Load screen (at most one) -----------------------------------------------------
  void addLoadScreen();
  void removeLoadScreen();
  rt::ClipPtr loadingScreen;

  // Loads an art package into the shared class space; `done(ok)` comes in a
  // later callback. The catalogue's tiles and the games' art load through it
  // (tests replace it to choose the order and the outcome of arrivals).
  using ArtLoader = std::function<void(const std::string& path, std::function<void(bool ok)> done)>;
  ArtLoader artLoader;
  void loadArt(const std::string& path, std::function<void(bool ok)> done);
  // Loads the shell's own art package into the shared class name space.
  void loadShellArt(std::function<void(bool ok)> done = nullptr);

  // Analytics: where the shell's events go (FirebaseHandler::fireEvent;
  // tests put their own recorder here).
  using Params = std::map<std::string, std::string>;
  std::function<void(const std::string& event, const Params& params)> fireEvent;
  void sendEvent(const std::string& event, const Params& params) const {
    if (fireEvent) fireEvent(event, params);
  }
  std::unique_ptr<services::UsageAnalytics> usageAnalytics;

  // ---- Facts set at start-up --------------------------------------------------------
  bool VO_active = false;
  std::optional<std::string> localeID;  // region of the device's locale ("US")
  std::string appVersion;
  [[nodiscard]] static std::string getAppVersion();

  // ---- Click sounds: each starts a new, untracked play of its file at once.
  static void playClickSound(rt::Event& tap);  // "Bubble Correct Answer.mp3"; the tap is not read
  static void playClickSound();
  static void playClickSound2();  // "Pop_Bubbles_07.mp3": level, category and tile presses
  static void playClickSound3();  // "Select puzzle piece- Click.mp3": back and close
  // A one-off sound on the clip's frame `num` + 1; a later call for the same
  // frame replaces it.
  static void addFRMScript(rt::MovieClip* mc, int num, const std::string& soundpath);

  // ---- The calls the Parts name, each answered by its concern ----------------------
  void callEntry();
  void callEntry2(rt::Event* tap = nullptr);
  void fn_callEntry2();
  void call_mainScreen();
  void fn_btnClose1();
  void fn_btnClose();
  void callIconScreen(std::optional<std::string> tapped = std::nullopt);
  void loadGame(const std::string& tileName);
  void goHome();
  void AdsTimer();
  void langSelectFN();
  void startBackgroundMusic();
  void stopAllSounds();
  void AppSound_event();
  void FeedBackClick();
  void rateApp();
  [[nodiscard]] int languagectr() const;
  [[nodiscard]] int SoundButtonFrame() const;

  // ---- Side screens and cross-promotion (through their hooks) ----------------------
  void setParentalLock();
  void ftnok();
  void rateTheApp();
  void TNC();
  void addDynamicMoreApps();
  void removeDymanicMoreApps();
  void unloadMoreAppsVideo();
  void playMoreApps(rt::DisplayObject* tapped);
  void closeParentalLock();
  // Takes the onboarding questionnaire's art off the stage when it is still there.
  void removeOnBoardingArt();
  rt::DisplayPtr pLock;  // the open parental gate, or none
  std::string open_Url;
  static std::string link_test;
  bool isSetting = false;

  // Points the services' hooks (callEntry, AdsTimer, rateTheApp, screen facts) here.
  void linkServices();

 private:

  bool m_linked = false;  // the services' hooks point here
  rt::Scope m_scope;      // the front's own loads
  std::unique_ptr<ShellTexts> m_texts;
  std::unique_ptr<BackgroundMusic> m_music;
  std::unique_ptr<StartUp> m_startUp;
  std::unique_ptr<TitleScreen> m_title;
  std::unique_ptr<CategoryScreen> m_categories;
  std::unique_ptr<GameSelection> m_selection;
  std::unique_ptr<GameLauncher> m_launcher;
  std::unique_ptr<SettingsActions> m_settings;
  std::unique_ptr<Lifecycle> m_lifecycle;
};

}  // namespace shell
