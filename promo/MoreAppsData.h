#pragma once
// The cross-promotion lists of other apps: their entries, the version rule,
// and the two downloaders that fetch, cache and load them (one for the
// start-up panel, one for the title-screen strip).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Records.h"
#include "platform/Scope.h"

namespace promo {

// One other app of a thumbs list; every field is text as the list gives it.
struct Entry {
  std::string downloadLink;  // the icon's address
  std::string name;          // the icon's file name in the cache folder
  std::string type;          // "appstore", "html" or anything else (no tap action)
  std::string scale;         // the icon's height as a fraction of the screen height
  std::string autoplay;
  std::string clickLink;     // what a tap opens or shows
  std::string id;            // panel list only
  std::string appName;       // panel list only

  [[nodiscard]] rt::Value toValue(bool withIdAndName) const;
  static Entry fromValue(const rt::Value& v);
  friend bool operator==(const Entry&, const Entry&) = default;
};

// One loaded icon: the entry and a container holding its picture at the
// container's origin. The containers are made once per run and shared by
// every screen that shows the list.
struct LoadedIcon {
  Entry data;
  std::shared_ptr<rt::Container> icon;
};

// A version file's text as a number: blanks around it are ignored, empty
// text is 0, anything else that is not a plain decimal number is NaN.
[[nodiscard]] double parseVersion(const std::string& text);

// A thumbs list as read: the entries and the `section` sets.
struct ThumbsList {
  std::vector<Entry> entries;
  std::vector<std::vector<std::string>> sets;
};
// Reads a thumbs list; false with `error` set when it does not parse, holds
// no `list`, or has fewer `Img` than `list` elements.
bool parseThumbsList(const std::string& xml, bool withIdAndName, ThumbsList& out, std::string& error);

// How one downloader differs from the other.
struct DownloaderKind {
  const char* record;       // the record and the cache folder share this name
  const char* versionPath;  // under the more-apps host
  const char* thumbsPath;
  bool refreshWhenDifferent;  // else only when the remote version is greater
  bool clearOnRefresh;        // record cleared and folder deleted before a refresh
  bool idAndName;             // entries carry `id` and `appName`
};

// Fetches the version file; when the version rule says so, the thumbs list
// and every icon one after another into the cache folder, then stores the
// list in the record; then loads the cached icons into memory one by one.
// Any failure stops it for the run (nothing retried) and the screens stay
// away. Without a more-apps host in the settings nothing is fetched.
class Downloader {
 public:
  explicit Downloader(const DownloaderKind& kind) : m_kind(kind) {}

  // Starts the work (once per run) and returns at once.
  void init();
  [[nodiscard]] bool isLoadingDone() const { return m_done; }
  [[nodiscard]] const std::vector<LoadedIcon>& getLoadedImages() const { return m_loaded; }
  // The cached list file, relative to the storage folder.
  [[nodiscard]] std::string cachedListPath() const;
  [[nodiscard]] const DownloaderKind& kind() const { return m_kind; }
  // Forgets this run's state and cancels work under way (tests, a new shell).
  void reset();

 private:
  void versionArrived(const std::string& text);
  void refresh();
  void listWritten();
  void downloadIcon(std::size_t index);
  void loadFromCache();
  void loadIcon(std::size_t index);
  void fail(const std::string& why);
  // Drops the decoded pictures kept for this cache folder's icons.
  void forgetPictures() const;

  DownloaderKind m_kind;
  rt::Scope m_scope;
  bool m_started = false;
  bool m_done = false;
  double m_remoteVersion = 0;
  std::string m_thumbsUrl;
  ThumbsList m_list;
  std::vector<Entry> m_cached;
  std::vector<LoadedIcon> m_loaded;
};

// The start-up panel's downloader.
class SplashScreenMoreApps {
 public:
  static constexpr const char* RECORD = "SplashScreenMoreApps";
  static void init() { downloader().init(); }
  [[nodiscard]] static bool isLoadingDone() { return downloader().isLoadingDone(); }
  [[nodiscard]] static const std::vector<LoadedIcon>& getLoadedImages() { return downloader().getLoadedImages(); }
  static Downloader& downloader();
};

// The title strip's downloader.
class MoreApps {
 public:
  static constexpr const char* RECORD = "DynamicMoreApps";
  static void init() { downloader().init(); }
  [[nodiscard]] static bool isLoadingDone() { return downloader().isLoadingDone(); }
  [[nodiscard]] static const std::vector<LoadedIcon>& getLoadedImages() { return downloader().getLoadedImages(); }
  static Downloader& downloader();
};

// Only http and https addresses leave the app from a downloaded list; any
// other is logged and refused. True when the address was handed on.
bool openOutside(const std::string& url, const std::string& what);

// A list names at most this many icons; the rest are left out with a log line.
inline constexpr std::size_t kMaxEntries = 60;
// No text of an entry (an address, a name) is longer than this.
inline constexpr std::size_t kMaxEntryText = 2048;
// No icon is taller than the screen.
inline constexpr double kMaxIconScale = 1.0;
// The entry's `scale` as a number, or 0 when it is not a number above 0 and
// at most kMaxIconScale.
[[nodiscard]] double iconScale(const std::string& scale);
// Why a downloaded entry is left out of the list (a text too long, a scale out of bounds, or
// a file name that could replace a file the app keeps in its cache folder,
// or is not a picture's), or "" when it is kept.
[[nodiscard]] std::string refusedEntry(const Entry& e);

// Fits a loaded icon to its entry's `scale` of the screen height; false,
// with a log line naming `screen`, when the icon cannot be shown: no
// picture, a scale out of bounds or above `maxScale`, or wider than
// `maxWidth` once fitted.
bool fitIcon(const LoadedIcon& app, const std::string& screen, double maxScale, double maxWidth);
// A tap on the icon opens the entry's store page; the listener has `key`,
// by which the screen takes it off again.
void armStoreTap(const LoadedIcon& app, const std::string& key);

}  // namespace promo
