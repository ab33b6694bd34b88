/*
 * Fetches lists of other apps and their icons, keeps them in one storage folder and record per
 * list, and turns that cache into display objects for the screens. A Downloader first compares a
 * remote version number with the stored one; then it either refreshes the cache and loads it, or
 * loads it directly. The steps run one after another through callbacks tied to m_scope, so
 * cancelling or renewing the scope breaks the chain. The new version number is recorded after the
 * last icon is stored, which leaves a broken-off refresh to be tried again. Entries pass the same
 * checks when the list is parsed and when the record is read back. The free functions at the end
 * serve the screens, which size icons and arm taps through them.
 */
#include "promo/MoreAppsData.h"

#include <pugixml.hpp>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/Http.h"
#include "platform/ImageFile.h"
#include "platform/Loaders.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SafeName.h"
#include "platform/Settings.h"
#include "platform/TextField.h"
#include "platform/Device.h"
#include "platform/Events.h"
#include "shell/Global.h"
#include "shell/Utilities.h"

namespace promo {

namespace {

// The list file each cache folder keeps (the same name in both folders).
constexpr const char* kListFile = "DynamicMoreApps.xml";
// A thumbs list or version file is small; an icon is a picture.
constexpr long long kMaxListBytes = 1024 * 1024;
constexpr long long kMaxVersionBytes = 4096;

// The file names this app keeps in a cache folder itself, in lower case:
// the list file and the remote version files and thumbs lists by name.
// Storage folders may ignore case, so names are compared in lower case.
const char* const kOwnFiles[] = {"dynamicmoreapps.xml", "dizovazazur-lumettastyle_android.txt",
                                 "dizovazazur-lumettastyle_android.xml", "didirazodez-bottommoreapps_android.txt",
                                 "didirazodez-bottommoreapps_android.xml"};

std::string lowerCase(std::string s) {
  // std::tolower is undefined for negative values, which a plain char above 127 can have, hence
  // the cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trim(const std::string& s) {
  // The kept text is the range from a up to but not including b: " 12 " ends with a = 1 and b = 3.
  // Text of spaces alone brings a up to b and gives "".
  std::size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// Puts exactly one slash between the two when the host has none at its end: "host" and "a/b" give
// "host/a/b". With an empty host the path comes back as it is.
std::string joinHost(const std::string& host, const std::string& path) {
  if (host.empty()) return path;
  if (host.back() == '/') return host + path;
  return host + "/" + path;
}

// Empty parts are kept, so places in the list still count: "1,,3" gives "1", "" and "3", and an
// empty text gives one empty part.
std::vector<std::string> splitComma(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = text.find(',', from);
    out.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return out;
}

// Why the list's icon name may not be used as a cache file, or "" when it may.
std::string refusedCacheName(const std::string& name) {
  const std::string file = lowerCase(rt::safeName(name));
  for (const char* own : kOwnFiles)
    if (file == own) return "it is the name of a file the app keeps there";
  // The last dot decides, so "Icon.PNG" passes as ".png" while "icon.png.txt" is refused, as is a
  // name without a dot.
  const std::size_t dot = file.rfind('.');
  const std::string ext = dot == std::string::npos ? std::string() : file.substr(dot);
  if (ext != ".png" && ext != ".jpg" && ext != ".jpeg") return "it is not the name of a PNG or JPEG picture";
  return {};
}

}  // namespace

// Returns 0 for a scale that cannot be used, so callers test for a value above 0. The whole text
// must be a number: "0.15" is accepted, while "0.15x", "nan", "-1" and an empty text give 0.
double iconScale(const std::string& text) {
  char* end = nullptr;
  const double scale = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(scale) || !(scale > 0) ||
      scale > kMaxIconScale)
    return 0;
  return scale;
}

// Returns the reason an entry is refused, or "" when it may be used. Both parseThumbsList and
// loadFromCache rely on it, so the later steps can count on a usable scale and a picture's file
// name.
std::string refusedEntry(const Entry& e) {
  const std::pair<const char*, const std::string*> texts[] = {
      {"download link", &e.downloadLink}, {"file name", &e.name},   {"type", &e.type}, {"scale", &e.scale},
      {"autoplay", &e.autoplay},          {"click link", &e.clickLink}, {"id", &e.id},   {"app name", &e.appName}};
  // Lengths are checked first, so the checks below work on texts of bounded size.
  for (const auto& [what, text] : texts)
    if (text->size() > kMaxEntryText)
      return std::string("its ") + what + " is " + std::to_string(text->size()) + " bytes long, more than " +
             std::to_string(kMaxEntryText);
  // std::to_string writes six decimals, and three characters keep one of them: a bound of 1.500000
  // is logged as 1.5.
  if (iconScale(e.scale) <= 0)
    return "its scale '" + e.scale.substr(0, 40) + "' is not a fraction of the screen height above 0 and at most " +
           std::to_string(kMaxIconScale).substr(0, 3);
  if (const std::string why = refusedCacheName(e.name); !why.empty()) return "its file name is refused: " + why;
  return {};
}

// The keys written here are the ones fromValue reads, so a change to one needs the same change to
// the other. The id and app name are stored for the kind of list that has them.
rt::Value Entry::toValue(bool withIdAndName) const {
  rt::Value v{rt::Value::Object{}};
  v.set("downloadLink", downloadLink);
  v.set("name", name);
  v.set("type", type);
  v.set("scale", scale);
  v.set("autoplay", autoplay);
  v.set("clickLink", clickLink);
  if (withIdAndName) {
    v.set("id", id);
    v.set("appName", appName);
  }
  return v;
}

// A missing key becomes an empty text instead of an error. An entry that lost its scale or name is
// then caught by refusedEntry.
Entry Entry::fromValue(const rt::Value& v) {
  Entry e;
  e.downloadLink = v.get("downloadLink").asText("");
  e.name = v.get("name").asText("");
  e.type = v.get("type").asText("");
  e.scale = v.get("scale").asText("");
  e.autoplay = v.get("autoplay").asText("");
  e.clickLink = v.get("clickLink").asText("");
  e.id = v.get("id").asText("");
  e.appName = v.get("appName").asText("");
  return e;
}

// An empty text counts as version 0, and a malformed one gives NaN, which versionArrived then
// compares. "1.5" with a line break after it gives 1.5.
double parseVersion(const std::string& text) {
  const std::string t = trim(text);
  if (t.empty()) return 0;
  // Digits with an optional sign, point and exponent; words such as "inf"
  // or "nan" and hexadecimal numbers are not versions.
  for (char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '+' && c != '-' && c != 'e' && c != 'E')
      return std::numeric_limits<double>::quiet_NaN();
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // The character check still lets through texts such as "1.5.2", where strtod stops at the second
  // point, and "1e999", which overflows to infinity. Both end as NaN here.
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::numeric_limits<double>::quiet_NaN();
  return v;
}

// Fills `out` on success alone; on failure `error` says why and `out` keeps what it had. A refused
// entry is left out without failing the list, so success can still give no entries.
bool parseThumbsList(const std::string& xml, bool withIdAndName, ThumbsList& out, std::string& error) {
  pugi::xml_document doc;
  if (std::string why; !rt::http::parseXmlAnswer(xml, doc, why)) {
    error = "the thumbs list " + why;
    return false;
  }
  const pugi::xml_node root = doc.document_element();
  std::vector<std::string> links;
  for (pugi::xml_node download : root.children("download"))
    for (pugi::xml_node list : download.children("list")) links.emplace_back(list.text().as_string());
  if (links.empty()) {
    error = "the thumbs list names no icon";
    return false;
  }
  std::vector<pugi::xml_node> imgs;
  for (pugi::xml_node functions : root.children("functions"))
    for (pugi::xml_node img : functions.children("Img")) imgs.push_back(img);
  // Links and Img elements are matched by position, so each link needs an Img of its own. Extra
  // Img elements are ignored.
  if (imgs.size() < links.size()) {
    error = "the thumbs list describes " + std::to_string(imgs.size()) + " of its " + std::to_string(links.size()) +
            " icons";
    return false;
  }
  ThumbsList list;
  if (links.size() > kMaxEntries)
    rt::log("cross-promotion: the thumbs list names " + std::to_string(links.size()) + " icons; only the first " +
            std::to_string(kMaxEntries) + " are read");
  for (std::size_t i = 0; i < links.size() && i < kMaxEntries; ++i) {
    const pugi::xml_node img = imgs[i];
    Entry e;
    e.downloadLink = links[i];
    e.name = img.attribute("Image").as_string();
    e.type = img.attribute("type").as_string();
    e.scale = img.attribute("scale").as_string();
    e.autoplay = img.attribute("autoplay").as_string();
    e.clickLink = img.attribute("ImageClicklink").as_string();
    if (withIdAndName) {
      e.id = img.attribute("id").as_string();
      e.appName = img.attribute("Name").as_string();
    }
    // Skipping happens after link and Img were paired by i, so leaving one entry out does not
    // shift the ones after it.
    if (const std::string why = refusedEntry(e); !why.empty()) {
      rt::log("cross-promotion: entry " + std::to_string(i + 1) + " of the thumbs list left out: " + why);
      continue;
    }
    list.entries.push_back(std::move(e));
  }
  // A subset such as "1,2,3" becomes three texts, and a set without a subset becomes one empty
  // text.
  for (pugi::xml_node section : root.children("section"))
    for (pugi::xml_node set : section.children("set"))
      list.sets.push_back(splitComma(set.child("subset").text().as_string()));
  out = std::move(list);
  return true;
}

std::string Downloader::cachedListPath() const { return std::string(m_kind.record) + "/" + kListFile; }

// The scope is renewed first, so that answers still on their way for the old run cannot write into
// the cleared lists. Clearing m_started is what lets init run again.
void Downloader::reset() {
  m_scope.renew();
  forgetPictures();
  m_started = false;
  m_done = false;
  m_remoteVersion = 0;
  m_thumbsUrl.clear();
  m_list = {};
  m_cached.clear();
  m_loaded.clear();
}

void Downloader::forgetPictures() const {
  // The folder as the icons' own paths spell it.
  const std::string icon = rt::storage::pathOf(m_kind.record, "icon.png");
  // The closing slash keeps the text to this one folder: "a/Strip/" does not begin
  // "a/Strip2/icon.png".
  if (!icon.empty()) rt::forgetKeptPictures(std::filesystem::path(icon).parent_path().string() + "/");
}

// Ends this run's work: m_started stays set, so init does nothing more until reset. The lists are
// emptied here, so a caller holding a reference to one of their entries must return right after
// the call.
void Downloader::fail(const std::string& why) {
  rt::log(std::string("cross-promotion ") + m_kind.record + ": " + why + "; nothing shown in this run");
  m_scope.cancel();
  m_thumbsUrl.clear();
  m_list = {};
  m_cached.clear();
}

// Starts the chain once. Without a host it stops here, and m_started stays set even then.
void Downloader::init() {
  if (m_started) return;
  m_started = true;
  const std::string host = rt::settings().text("promo.moreAppsHost", "");
  if (host.empty()) {
    rt::log(std::string("cross-promotion ") + m_kind.record + ": no more-apps host is set; nothing is fetched");
    return;
  }
  const std::string versionUrl = joinHost(host, m_kind.versionPath);
  m_thumbsUrl = joinHost(host, m_kind.thumbsPath);
  rt::Record& record = rt::records(m_kind.record);
  // A new record starts at version 0, so the first comparison has a number to work with: a remote
  // version 3 is then due under either rule of versionArrived.
  if (!record.has("versionNumber")) {
    record.set("versionNumber", 0);
    record.flush();
  }
  rt::http::Options options;
  options.maxBytes = kMaxVersionBytes;
  rt::http::get(
      versionUrl, options, [this](rt::http::Response r) { versionArrived(r.body); },
      [this](const std::string& message) { fail("the version file was not fetched: " + message); },
      m_scope.token());
}

void Downloader::versionArrived(const std::string& text) {
  const double remote = parseVersion(text);
  const rt::Value& stored = rt::records(m_kind.record).get("versionNumber");
  const double s = stored.asNumber(std::numeric_limits<double>::quiet_NaN());
  // NaN is unequal to every number and neither less nor greater than any.
  const bool due = m_kind.refreshWhenDifferent ? (s != remote) : (s < remote);
  m_remoteVersion = remote;
  if (due) {
    refresh();
  } else {
    loadFromCache();
  }
}

void Downloader::refresh() {
  // This kind gives up its old record and files before the new list is fetched, so a refresh that
  // fails later has no earlier list to fall back on. The other kind keeps its old record until the
  // last icon is in.
  if (m_kind.clearOnRefresh) {
    rt::records(m_kind.record).clear();
    std::error_code ec;
    // With an error code the call reports a failure instead of throwing it, and the refresh goes
    // on over whatever files remain.
    std::filesystem::remove_all(rt::storagePath(m_kind.record), ec);
    if (ec) rt::log(std::string("cross-promotion ") + m_kind.record + ": old cache not removed: " + ec.message());
  }
  rt::http::Options options;
  options.maxBytes = kMaxListBytes;
  rt::http::get(
      m_thumbsUrl, options,
      [this](rt::http::Response r) {
        if (!rt::storage::writeFile(m_kind.record, kListFile, r.body)) {
          fail("the thumbs list could not be cached");
          return;
        }
        listWritten();
      },
      [this](const std::string& message) { fail("the thumbs list was not fetched: " + message); },
      m_scope.token());
}

// Parses the list as read back from the cache file, and starts the icon downloads when it holds
// up.
void Downloader::listWritten() {
  const std::optional<std::string> text = rt::storage::readFile(m_kind.record, kListFile);
  if (!text) {
    fail("the cached thumbs list could not be read back");
    return;
  }
  std::string error;
  if (!parseThumbsList(*text, m_kind.idAndName, m_list, error)) {
    // The record keeps what it held; the bad list stays in the list file.
    fail(error);
    return;
  }
  downloadIcon(0);
}

// Fetches one icon at a time: each stored icon asks for the next index, and the index past the end
// commits the refresh. A single icon that fails stops the chain, so the record does not describe
// pictures that were not stored. A list with no entries commits at once with empty data.
void Downloader::downloadIcon(std::size_t index) {
  if (index >= m_list.entries.size()) {
    rt::Record& record = rt::records(m_kind.record);
    rt::Value::List data;
    for (const Entry& e : m_list.entries) data.push_back(e.toValue(m_kind.idAndName));
    rt::Value::List sets;
    for (const auto& set : m_list.sets) {
      rt::Value::List texts;
      for (const auto& t : set) texts.emplace_back(t);
      sets.emplace_back(std::move(texts));
    }
    record.set("Data", std::move(data));
    // The version goes in together with the data it belongs to, after the icons are on storage.
    // Set any earlier, it could make a half-finished refresh look up to date on the next start.
    record.set("versionNumber", m_remoteVersion);
    record.set("sets", std::move(sets));
    record.flush();
    m_list = {};
    loadFromCache();
    return;
  }
  const Entry& entry = m_list.entries[index];
  rt::http::Options options;
  options.maxBytes = static_cast<long long>(rt::kMaxImageFileBytes);
  rt::http::get(
      entry.downloadLink, options,
      [this, index](rt::http::Response r) {
        // The callback runs later and looks the entry up by index, rather than holding a reference
        // across the wait.
        const Entry& e = m_list.entries[index];
        const auto* bytes = reinterpret_cast<const unsigned char*>(r.body.data());
        // Only pictures go into the cache; anything else stops the refresh.
        if (rt::imageKindOf(bytes, r.body.size()) == rt::ImageKind::Unknown) {
          fail("icon " + std::to_string(index + 1) + " is not a PNG or JPEG picture");
          return;
        }
        // The file is stored under the entry's name, which loadIcon later uses to find it.
        if (!rt::storage::writeFile(m_kind.record, e.name, r.body)) {
          fail("icon " + std::to_string(index + 1) + " could not be cached");
          return;
        }
        downloadIcon(index + 1);
      },
      [this, index](const std::string& message) {
        fail("icon " + std::to_string(index + 1) + " was not fetched: " + message);
      },
      m_scope.token());
}

void Downloader::loadFromCache() {
  // A refresh may have put new bytes under an old file name, so pictures kept from this folder are
  // dropped before loading.
  forgetPictures();
  m_cached.clear();
  m_loaded.clear();
  if (const rt::Value::List* data = rt::records(m_kind.record).get("Data").list())
    for (const rt::Value& v : *data) {
      Entry e = Entry::fromValue(v);
      // A record written before these checks may hold such an entry.
      if (const std::string why = refusedEntry(e); !why.empty()) {
        rt::log(std::string("cross-promotion ") + m_kind.record + ": cached entry '" +
                rt::shortened(rt::safeName(e.name), 80) + "' left out: " + why);
        continue;
      }
      m_cached.push_back(std::move(e));
    }
  // With nothing to load, m_done stays false, just as after a failure.
  if (m_cached.empty()) {
    rt::log(std::string("cross-promotion ") + m_kind.record + ": no cached list to show");
    return;
  }
  loadIcon(0);
}

// Loads one icon after another, so m_loaded keeps the order of the list. m_done is set past the
// last index, even when each picture was refused and m_loaded is empty.
void Downloader::loadIcon(std::size_t index) {
  if (index >= m_cached.size()) {
    m_cached.clear();
    m_done = true;
    return;
  }
  const Entry& entry = m_cached[index];
  const std::string file = rt::storage::pathOf(m_kind.record, entry.name);
  // Decoded on a worker under the bounds of a downloaded picture, and kept
  // no higher than the icon is drawn (its scale of the screen height), so a
  // large, slow or damaged download never holds the loop or its memory.
  rt::PictureBounds bounds;
  // Rounded up so the kept picture is not lower than the icon is drawn: a scale of 0.125 on a
  // screen 1001 high gives 125.125, kept as 126. A negative screen height counts as 0.
  bounds.drawHeight = static_cast<int>(std::ceil(iconScale(entry.scale) * std::max(0.0, shell::Global::_height)));
  rt::loadPicture(
      rt::FileRef::absolute(file), bounds,
      [this, index, file](rt::Picture picture) {
        const Entry& e = m_cached[index];
        if (picture.refused) {
          // A picture over a bound, or one a child could not see, is only left out.
          rt::log(std::string("cross-promotion ") + m_kind.record + ": icon '" +
                  rt::shortened(rt::safeName(e.name), 80) + "' left out: " + picture.error);
          loadIcon(index + 1);
          return;
        }
        // Unlike a refused picture, one that comes back without a height ends the whole load, and
        // m_done stays false.
        if (picture.keptHeight <= 0) {
          fail("cached icon " + std::to_string(index + 1) + " is not a picture: " + file + ": " + picture.error);
          return;
        }
        auto icon = std::make_shared<rt::Container>();
        // The number is the place in the cached list, so a left-out icon leaves a hole in the
        // numbering. The start-up panel finds its icons by this "moreAppsIcon" beginning, so the
        // two must change together.
        icon->setName("moreAppsIcon" + std::to_string(index + 1));
        icon->addChild(std::make_shared<rt::Bitmap>(file, picture.keptWidth, picture.keptHeight, true));
        // The entry is copied because m_cached is emptied when the last icon is done.
        m_loaded.push_back({e, icon});
        loadIcon(index + 1);
      },
      m_scope.token());
}

// The three flags are on: ids and app names are read, any different version causes a refresh, and
// the old cache is cleared first. The local static is made on the first call, which matters
// because promo::install already calls this while static objects are being set up.
Downloader& SplashScreenMoreApps::downloader() {
  static Downloader d({RECORD, "versionInfo/Dizovazazur-lumettastyle_Android.txt",
                       "xmlForThumbs/Dizovazazur-lumettastyle_Android.xml", true, true, true});
  return d;
}

// The three flags are off: no ids or app names are read, a refresh needs a higher version, and the
// old files stay while new ones arrive.
Downloader& MoreApps::downloader() {
  static Downloader d({RECORD, "versionInfo/Didirazodez-BottomMoreapps_Android.txt",
                       "xmlForThumbs/Didirazodez-BottomMoreapps_Android.xml", false, false, false});
  return d;
}

// The scheme is the text before the first colon, in lower case, so "HTTPS:" passes while "amzn:"
// and an address without a colon are refused and logged. Returns false when refused, otherwise
// what the device reports.
bool openOutside(const std::string& url, const std::string& what) {
  const std::size_t colon = url.find(':');
  std::string scheme = colon == std::string::npos ? "" : url.substr(0, colon);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https") {
    rt::log("cross-promotion: " + what + " not opened: only http and https addresses are opened here" +
            (scheme.empty() ? std::string() : " (this one is '" + scheme + "')"));
    return false;
  }
  return rt::Device::get().openAddress(url);
}

// Scales the icon to its own share of the screen height and says whether the screen may show it.
// The caller must skip an icon that gets false; `screen` is just the word used in the log.
bool fitIcon(const LoadedIcon& app, const std::string& screen, double maxScale, double maxWidth) {
  const double scale = iconScale(app.data.scale);
  rt::DisplayObject* icon = app.icon.get();
  const std::string name = rt::shortened(rt::safeName(app.data.name), 80);
  // Written as "not above 0", the height test also catches NaN.
  if (!icon || scale <= 0 || !(icon->height() > 0)) {
    rt::log("cross-promotion " + screen + ": icon '" + name + "' left out (no size to show it at)");
    return false;
  }
  // Height can be judged before scaling, as both values are fractions of the screen height: an
  // icon of 0.25 is too tall for the strip's 0.2.
  if (scale > maxScale) {
    rt::log("cross-promotion " + screen + ": icon '" + name + "' left out: its scale " + app.data.scale.substr(0, 40) +
            " is taller than the " + screen + " can show");
    return false;
  }
  shell::Utilities::scalingHeight(icon, scale);
  // The width follows from the scaled height, so it can be checked only now.
  if (!(icon->width() <= maxWidth)) {
    rt::log("cross-promotion " + screen + ": icon '" + name + "' left out: it is wider than the " + screen +
            " can show");
    return false;
  }
  return true;
}

void armStoreTap(const LoadedIcon& app, const std::string& key) {
  // The listener owns a copy of the link, so it does not depend on `app` after this call. The key
  // is what the screens pass to removeEventListener when they are destroyed.
  const std::string link = app.data.clickLink;
  rt::ListenOptions options;
  options.key = key;
  app.icon->addEventListener(rt::ev::CLICK, [link](rt::Event&) { openOutside(link, "a store page"); }, options);
}

}  // namespace promo
