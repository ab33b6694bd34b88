#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/Sound.h"
#include "platform/Timer.h"

namespace shell {

class DoccumentClass;
class OnBoardingScreen;

// The start of the app: the shell's set-up in its fixed order, the catalogue
// and its tile art, the brand splash, the consent scene or intro video, and
// the continuation to the onboarding, the start-up panel or the title screen.
class StartUp {
 public:
  static constexpr const char* CATALOGUE = "Xml/Listing.xml";
  static constexpr const char* TILE_FOLDER = "iconSwf/";
  // The card every tile's art draws on, and how much larger than it a tile may be.
  static constexpr const char* TILE_CARD_CLASS = "GameTile";
  static constexpr double MAX_TILE_TO_CARD = 2.0;
  static constexpr const char* INTRO_SOUND = "intoVideoSound.mp3";
  static constexpr const char* INTRO_BG_SOUND = "introBGSound.mp3";
  static constexpr double CATALOGUE_DELAY_MS = 4000;
  // Tiles read from the catalogue at most (it ships with well under a hundred).
  static constexpr size_t MAX_TILES = 1000;
  static constexpr double SPLASH_FPS = 60;
  // width / height at or above this is a notched screen.
  static constexpr double NOTCH_RATIO = 1.8;

  explicit StartUp(DoccumentClass& shell) : m_shell(shell) {}
  ~StartUp();
  StartUp(const StartUp&) = delete;
  StartUp& operator=(const StartUp&) = delete;
  // Cancels every listener, timer and load this concern has pending.
  void cancelPending() { m_scope.cancel(); }

  // The steps of the start, in the order runStartUp takes them.
  void runStartUp();
  void setUpFields();
  void attachRootFrameActions();
  // Measures the screen in landscape and notes a notched one.
  void displaySettings();
  void startAdvertTimer();
  void sendAppStarted();
  void prepareRateShared();
  void prepareRatingDone();
  void startCatalogueTimer();
  // The region of a locale name: its second "-" part ("US" of "en-US"); none without a "-".
  [[nodiscard]] static std::optional<std::string> regionOf(const std::string& localeName);

  // Catalogue: `Xml/Listing.xml` and the tile art of every tile.
  void loadXml();
  // A catalogue that cannot be read, lists no tile or names one that is not
  // a game and category is replaced by the built-in copy (logged); a tile
  // listed again keeps only its first place.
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
  // The root clip entered frame 1: stop there and listen for the stage events.
  void homeFrameAction();

  rt::ClipPtr splash;  // the brand splash while it plays
  std::shared_ptr<rt::SoundChannel> splashMusic;
  rt::ClipPtr introVideo;  // the intro video and its skip button while shown
  rt::ClipPtr skipButton;
  std::shared_ptr<OnBoardingScreen> _onBoardAs;
  std::shared_ptr<rt::Sound> clickSound;  // "Select puzzle piece- Click.mp3", preloaded

 private:
  void removeIntroVideo();
  bool readCatalogue(const pugi::xml_document& doc, std::string& why);
  void useBuiltInCatalogue(const std::string& why);
  void loadTileArt();

  DoccumentClass& m_shell;
  std::unique_ptr<rt::Timer> m_catalogueTimer;
  std::uint64_t m_splashScript = 0, m_videoScript = 0;
  std::vector<bool> m_tileArrived, m_tileOk;
  size_t m_arrivedCount = 0;
  bool m_entered = false;  // callEntry has run
  rt::Scope m_scope;
};

}  // namespace shell
