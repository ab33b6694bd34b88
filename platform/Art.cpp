/*
 * Turns XML art packages into clip definitions and builds display objects from them on demand.
 * Parsing goes through parseAll(), parsePackage() and Reader to plain specs and touches no library
 * state, so a ParseError leaves the library as it was. registerParsed() then merges each class
 * with its base and stores it with the path of its package, which unload() later uses to remove
 * it. create() makes a MovieClip from a stored definition, whose child makers call build(), which
 * may call create() again for nested clips. A base class has to be registered before the classes
 * that extend it, so included packages come first in the parsed list.
 */
#include "platform/Art.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/ImageFile.h"
#include "platform/Loaders.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"
#include "platform/SafePath.h"
#include "platform/TextField.h"

namespace rt {

// ---- What a package says, before it becomes clip classes --------------------

namespace {

// For polygons and lines x and y shift the points when they are drawn; w and h are used by the
// other kinds only.
struct Prim {
  Graphics::Prim kind;
  double x = 0, y = 0, w = 0, h = 0, r = 0;
  std::vector<Point> points;
  Paint fill, stroke;
  double strokeWidth = 0;
};

// One child of a class as the file states it. `type` decides which of the field groups below is
// used; name, frames, base and keys apply to all types.
struct ChildSpec {
  enum class Type { Shape, Text, Image, Clip, Group } type = Type::Shape;
  std::string name;
  int first = 1, last = 0;  // last 0: to the end of the timeline
  KeyProps base;
  std::vector<Keyframe> keys;
  bool visible = true;
  bool mouseEnabled = true;
  std::vector<Prim> prims;
  // Text.
  TextFormat format;
  std::string text;
  // For an image, -1 means that no size was given and the picture keeps its own.
  double boxW = 100, boxH = 20;
  bool multiline = false, wrap = false;
  TextField::AutoSize autoSize = TextField::AutoSize::None;
  // Image.
  std::string src;
  // Clip.
  std::string cls;
  // Group.
  std::vector<ChildSpec> children;
};

// What one class states for itself, before its base is merged in. frames 0 means that the length
// is taken from the base or from the contents.
struct ClassSpec {
  std::string name, extends;
  int frames = 0;
  std::vector<std::pair<int, std::string>> labels;
  // The entry -1 stands for every frame and is expanded once the length of the class is known.
  std::set<int> stops;
  // Tells an empty stops attribute, which clears the base's stops, from a missing one, which keeps
  // them.
  bool stopsGiven = false;
  std::map<int, std::vector<std::string>> sounds;  // frame -> sound paths or library names
  std::vector<ChildSpec> children;
  std::vector<std::string> removes;
  int line = 0;
};

struct PackageSpec {
  std::string path;
  std::vector<ClassSpec> classes;
  std::vector<std::pair<std::string, std::string>> librarySounds;  // name, path
};

// Thrown while a package is read and caught in parseAll(), where its text becomes the error
// message.
class ParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a package may ask for. Every count and frame number from a file is
// read as a double and checked against these before it is turned into an int.
constexpr int kMaxFrames = 100000;          // frames of one class, any frame number
constexpr long kMaxRepeat = 10000;          // items of one <repeat>
constexpr long kMaxChildrenPerPackage = 50000;   // children a package's repeats and groups may make
constexpr int kMaxGroupDepth = 64;          // <group> inside <group>
constexpr int kMaxClassNesting = 64;        // clips inside clips when an instance is made
// A package file, and the elements in it: far above the largest packaged
// one (about 70 KB and 920 elements), so only a damaged file is refused.
constexpr std::size_t kMaxPackageBytes = 2u * 1024 * 1024;
constexpr std::size_t kMaxPackageElements = 20000;
constexpr double kMaxMagnitude = 1e6;       // any number: far past any screen, still safe to round to int
constexpr double kMinTextSize = 1, kMaxTextSize = 400;  // point sizes of a text

int lineOf(const std::string& text, ptrdiff_t offset) {
  if (offset < 0) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min<ptrdiff_t>(offset, static_cast<ptrdiff_t>(text.size())), '\n'));
}

// Turns the elements of one file into specs and throws through fail() on the first bad one. The
// methods are const, so the counters and the line index are mutable; they belong to one file and
// start afresh for each.
struct Reader {
  std::string file;
  std::string text;
  mutable long made = 0;      // children made so far in this file
  mutable int groupDepth = 0;
  mutable std::vector<std::size_t> newlines{};  // offsets of the text's line ends, found once
  mutable bool indexed = false;

  // The line (from 1) of a byte offset: a search in the line ends, so a
  // package of many classes is not read again from its start for each.
  [[nodiscard]] int line(ptrdiff_t offset) const {
    if (offset < 0) return 0;
    if (!indexed) {
      for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) newlines.push_back(i);
      indexed = true;
    }
    const auto before = std::lower_bound(newlines.begin(), newlines.end(), static_cast<std::size_t>(offset));
    return 1 + static_cast<int>(before - newlines.begin());
  }

  [[noreturn]] void fail(const pugi::xml_node& n, const std::string& what) const {
    throw ParseError(file + ":" + std::to_string(line(n.offset_debug())) + ": " + what);
  }

  double num(const pugi::xml_node& n, const char* attr, double def) const {
    pugi::xml_attribute a = n.attribute(attr);
    if (!a) return def;
    const std::string s = a.value();
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // The whole value must be a number, so "12px" is refused. strtod also reads "nan" and "inf",
    // which the isfinite test catches.
    if (s.empty() || *end != '\0' || !std::isfinite(v))
      fail(n, std::string("attribute ") + attr + " is not a number: \"" + s + "\"");
    if (std::abs(v) > kMaxMagnitude)
      fail(n, std::string("attribute ") + attr + " is out of range (at most 1000000 either way): \"" + s + "\"");
    return v;
  }
  // A whole number in lo..hi (a fraction is cut towards zero).
  long whole(const pugi::xml_node& n, const char* attr, long def, long lo, long hi) const {
    const double v = num(n, attr, static_cast<double>(def));
    // The test comes before the cast because converting a double that does not fit is undefined.
    // With hi = 100000 the value 100000.5 passes and is cut to 100000, while 0.9 fails for lo = 1.
    if (!(v >= static_cast<double>(lo) && v < static_cast<double>(hi) + 1))
      fail(n, std::string("attribute ") + attr + " must be between " + std::to_string(lo) + " and " +
                  std::to_string(hi) + ": \"" + n.attribute(attr).value() + "\"");
    return static_cast<long>(v);
  }
  int frameNumber(const pugi::xml_node& n, const char* attr, int def) const {
    return static_cast<int>(whole(n, attr, def, 1, kMaxFrames));
  }
  std::optional<double> optNum(const pugi::xml_node& n, const char* attr) const {
    if (!n.attribute(attr)) return std::nullopt;
    return num(n, attr, 0);
  }
  bool flag(const pugi::xml_node& n, const char* attr, bool def) const {
    pugi::xml_attribute a = n.attribute(attr);
    if (!a) return def;
    const std::string v = a.value();
    if (v == "true" || v == "1" || v == "yes") return true;
    if (v == "false" || v == "0" || v == "no") return false;
    fail(n, std::string("attribute ") + attr + " is not true or false: \"" + v + "\"");
  }
  std::uint32_t color(const pugi::xml_node& n, const std::string& v) const {
    std::string s = v;
    if (s.rfind("#", 0) == 0) s = s.substr(1);
    else if (s.rfind("0x", 0) == 0 || s.rfind("0X", 0) == 0) s = s.substr(2);
    char* end = nullptr;
    const unsigned long c = std::strtoul(s.c_str(), &end, 16);
    // Up to six hex digits are read as one number, so "#f00" is 0x000F00 and not a short form of
    // red.
    if (s.empty() || s.size() > 6 || *end != '\0') fail(n, "not a colour: \"" + v + "\"");
    return static_cast<std::uint32_t>(c);
  }
  // "5" gives 5 and 5, "3-7" gives 3 and 7, and "3-" gives 3 and 0, where 0 runs to the end.
  // Without the attribute the caller's values stay.
  void frames(const pugi::xml_node& n, int& first, int& last) const {
    pugi::xml_attribute a = n.attribute("frames");
    if (!a) return;
    const std::string s = a.value();
    const auto bad = [&] {
      fail(n, "frames must be N, N-M or N- with frames 1.." + std::to_string(kMaxFrames) + ": \"" + s + "\"");
    };
    // One frame number: digits only, in 1..kMaxFrames.
    const auto number = [&](const std::string& part) {
      // Nine digits at most fit in a long, so stol cannot throw. An empty part, as in "-3", is
      // refused here too.
      if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos) bad();
      const long v = std::stol(part);
      if (v < 1 || v > kMaxFrames) bad();
      return static_cast<int>(v);
    };
    const auto dash = s.find('-');
    if (dash == std::string::npos) {
      first = last = number(s);
      return;
    }
    first = number(s.substr(0, dash));
    const std::string rest = s.substr(dash + 1);
    last = rest.empty() ? 0 : number(rest);
    if (last != 0 && last < first) bad();
  }
  std::vector<Point> points(const pugi::xml_node& n) const {
    std::vector<Point> pts;
    std::istringstream in(n.attribute("points").value());
    std::string pair;
    // Pairs are cut at white space, so "1, 2" with a space after the comma is refused. A missing
    // attribute gives no points, which prim() then rejects.
    while (in >> pair) {
      double px = 0, py = 0;
      if (std::sscanf(pair.c_str(), "%lf,%lf", &px, &py) != 2 || !std::isfinite(px) || !std::isfinite(py) ||
          std::abs(px) > kMaxMagnitude || std::abs(py) > kMaxMagnitude)
        fail(n, "points must be \"x,y x,y ...\"");
      pts.push_back({px, py});
    }
    return pts;
  }

  // Attributes that are absent stay unset, so applyBase() leaves the object's own values alone.
  KeyProps props(const pugi::xml_node& n) const {
    KeyProps p;
    p.x = optNum(n, "x");
    p.y = optNum(n, "y");
    p.scaleX = optNum(n, "scaleX");
    p.scaleY = optNum(n, "scaleY");
    // Comes after scaleX and scaleY and overrides both.
    if (auto s = optNum(n, "scale")) p.scaleX = p.scaleY = s;
    p.rotation = optNum(n, "rotation");
    p.alpha = optNum(n, "alpha");
    return p;
  }

  Prim prim(const pugi::xml_node& n) const {
    Prim p;
    const std::string tag = n.name();
    if (tag == "rect") p.kind = Graphics::Prim::Rect;
    else if (tag == "roundrect") p.kind = Graphics::Prim::RoundRect;
    else if (tag == "ellipse" || tag == "circle") p.kind = Graphics::Prim::Ellipse;
    else if (tag == "polygon") p.kind = Graphics::Prim::Polygon;
    else if (tag == "line") p.kind = Graphics::Prim::Line;
    else fail(n, "unknown shape <" + tag + ">");
    // Inside a <shape>, primitives place themselves with px/py; alone, x/y
    // move the whole object and the primitive sits at its origin.
    p.x = num(n, "px", 0);
    p.y = num(n, "py", 0);
    // px and py are the centre of a circle but the top left corner of the other boxes. With px = 0
    // and r = 10 the box starts at -10 and is 20 wide; a radius of 0 or less fails the size check
    // below.
    if (tag == "circle") {
      const double r = num(n, "r", 10);
      p.x -= r;
      p.y -= r;
      p.w = p.h = 2 * r;
    } else {
      p.w = num(n, "w", 0);
      p.h = num(n, "h", 0);
    }
    p.r = num(n, "radius", 8);
    if (p.kind == Graphics::Prim::Polygon || p.kind == Graphics::Prim::Line) {
      p.points = points(n);
      if (p.points.size() < 2) fail(n, "<" + tag + "> needs at least two points");
    } else if (p.w <= 0 || p.h <= 0) {
      fail(n, "<" + tag + "> needs positive w and h");
    }
    if (n.attribute("fill") && p.kind != Graphics::Prim::Line)
      p.fill = Paint{color(n, n.attribute("fill").value()), num(n, "fillAlpha", 1), true};
    if (n.attribute("stroke")) {
      p.stroke = Paint{color(n, n.attribute("stroke").value()), num(n, "strokeAlpha", 1), true};
      p.strokeWidth = num(n, "strokeWidth", 2);
    } else if (p.kind == Graphics::Prim::Line) {
      p.stroke = Paint{0x000000, 1, true};
      p.strokeWidth = num(n, "strokeWidth", 2);
    }
    return p;
  }

  // Reads the attributes that all child types share, plus the <key> children, which child() and
  // the shape loop skip for that reason.
  void common(const pugi::xml_node& n, ChildSpec& c) const {
    c.name = n.attribute("name").value();
    frames(n, c.first, c.last);
    c.base = props(n);
    c.visible = flag(n, "visible", true);
    c.mouseEnabled = flag(n, "mouseEnabled", true);
    for (pugi::xml_node k : n.children("key")) {
      Keyframe kf;
      if (!k.attribute("frame")) fail(k, "<key> needs frame >= 1");
      kf.frame = frameNumber(k, "frame", 1);
      kf.props = props(k);
      kf.interpolate = flag(k, "tween", false);
      c.keys.push_back(kf);
    }
    // Keys may stand in the file in any order; registerParsed() relies on the front one being the
    // earliest.
    std::sort(c.keys.begin(), c.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
  }

  // One element to one or more children (a <repeat> gives a series).
  void child(const pugi::xml_node& n, std::vector<ChildSpec>& out) const {
    const std::string tag = n.name();
    if (tag == "key" || n.type() != pugi::node_element) return;
    if (tag == "repeat") return repeat(n, out);
    // Each item of a repeat and each child of a group passes here, so nested repeats cannot
    // multiply past the package limit. The repeat element itself is not counted.
    if (++made > kMaxChildrenPerPackage)
      fail(n, "the package makes more than " + std::to_string(kMaxChildrenPerPackage) + " children");
    ChildSpec c;
    if (tag == "shape") {
      c.type = ChildSpec::Type::Shape;
      for (pugi::xml_node p : n.children()) {
        if (p.type() != pugi::node_element || std::string(p.name()) == "key") continue;
        c.prims.push_back(prim(p));
      }
    } else if (tag == "rect" || tag == "roundrect" || tag == "ellipse" || tag == "circle" || tag == "polygon" || tag == "line") {
      c.type = ChildSpec::Type::Shape;
      c.prims.push_back(prim(n));
    } else if (tag == "text") {
      c.type = ChildSpec::Type::Text;
      c.boxW = num(n, "w", 100);
      c.boxH = num(n, "h", 20);
      c.format.size = num(n, "size", 20);
      // A bad size costs only a log line and falls back to 20, unlike the other faults here, which
      // refuse the package.
      if (c.format.size < kMinTextSize || c.format.size > kMaxTextSize) {
        log(file + ":" + std::to_string(line(n.offset_debug())) + ": text size " + n.attribute("size").value() +
            " is outside " + std::to_string(static_cast<int>(kMinTextSize)) + ".." +
            std::to_string(static_cast<int>(kMaxTextSize)) + "; 20 is used");
        c.format.size = 20;
      }
      c.format.color = n.attribute("color") ? color(n, n.attribute("color").value()) : 0x000000;
      c.format.bold = flag(n, "bold", true);
      c.format.font = n.attribute("font").value();
      const std::string al = n.attribute("align").value();
      c.format.align = al == "center" ? TextFormat::Align::Center : al == "right" ? TextFormat::Align::Right : TextFormat::Align::Left;
      c.multiline = flag(n, "multiline", false);
      c.wrap = flag(n, "wrap", false);
      const std::string as = n.attribute("autosize").value();
      c.autoSize = as == "left" ? TextField::AutoSize::Left : as == "center" ? TextField::AutoSize::Center
                 : as == "right" ? TextField::AutoSize::Right : TextField::AutoSize::None;
      c.text = n.text().get();
    } else if (tag == "image") {
      c.type = ChildSpec::Type::Image;
      c.src = n.attribute("src").value();
      if (c.src.empty()) fail(n, "<image> needs src");
      if (!packagedFilePath(c.src)) fail(n, "<image> src must stay inside the data folder");
      if (auto w = optNum(n, "w")) c.boxW = *w; else c.boxW = -1;
      if (auto h = optNum(n, "h")) c.boxH = *h; else c.boxH = -1;
    } else if (tag == "clip") {
      c.type = ChildSpec::Type::Clip;
      c.cls = n.attribute("class").value();
      if (c.cls.empty()) fail(n, "<clip> needs class");
    } else if (tag == "group") {
      c.type = ChildSpec::Type::Group;
      // Counts the open groups of this file. A failure throws and ends the reading, so the count
      // needs no repair on that path.
      if (++groupDepth > kMaxGroupDepth) fail(n, "groups nest more than " + std::to_string(kMaxGroupDepth) + " deep");
      for (pugi::xml_node k : n.children()) child(k, c.children);
      --groupDepth;
    } else {
      fail(n, "unknown element <" + tag + ">");
    }
    common(n, c);
    out.push_back(std::move(c));
  }

  static std::string substitute(std::string s, const char* key, long v) {
    const std::string k = std::string("{") + key + "}";
    // Replaces every occurrence. The inserted text is only digits and perhaps a minus, so it can
    // never form the key again and the loop ends.
    for (size_t p; (p = s.find(k)) != std::string::npos;) s.replace(p, k.size(), std::to_string(v));
    return s;
  }

  // <repeat name="g_{row}_{col}" rows="5" cols="6" x="0" y="0" dx="60" dy="60">
  // or <repeat name="t{n}" count="10" start="1" perRow="5" dx="70" dy="70">,
  // with one child element as the template.
  void repeat(const pugi::xml_node& n, std::vector<ChildSpec>& out) const {
    pugi::xml_node tmpl;
    for (pugi::xml_node k : n.children())
      if (k.type() == pugi::node_element) {
        if (tmpl) fail(n, "<repeat> takes exactly one child element");
        tmpl = k;
      }
    if (!tmpl) fail(n, "<repeat> needs a child element");
    const std::string pattern = n.attribute("name").value();
    if (pattern.empty()) fail(n, "<repeat> needs a name pattern");
    const double x0 = num(n, "x", 0), y0 = num(n, "y", 0), dx = num(n, "dx", 0), dy = num(n, "dy", 0);
    // Either attribute alone makes a grid; the missing one counts as 1.
    const bool grid = n.attribute("rows") || n.attribute("cols");
    // Each count is checked on its own before any product is taken, so no
    // int can overflow on the way.
    const char* bad = "<repeat> needs a count (or rows and cols) of 1..10000 and a positive perRow";
    const auto part = [&](const char* attr, long def) {
      const double v = num(n, attr, static_cast<double>(def));
      // A missing count has the default 0 and fails here, so a repeat that is not a grid must
      // state its count.
      if (!(v >= 1 && v < kMaxRepeat + 1)) fail(n, bad);
      return static_cast<long>(v);
    };
    const long rows = part("rows", 1), cols = part("cols", 1);
    const long count = grid ? rows * cols : part("count", 0);
    // Both factors are at most 10000, so the product is at most 100000000 and fits in a long
    // before it is compared.
    if (count > kMaxRepeat) fail(n, bad);
    const long start = whole(n, "start", grid ? 0 : 1, -kMaxRepeat, kMaxRepeat);
    // Without perRow a grid breaks after its columns and a plain series stays in one row.
    const long perRow = part("perRow", grid ? cols : count);
    for (long i = 0; i < count; ++i) {
      // With perRow 5, dx 70 and dy 70, item 7 is row 1, column 2 and lands at x 140, y 70. With
      // start 1 its {n} is 8.
      const long row = i / perRow, col = i % perRow;
      std::vector<ChildSpec> one;
      // The template is read again for each item, so every item owns its data and counts towards
      // the package limit.
      child(tmpl, one);
      for (ChildSpec& c : one) {
        c.name = substitute(substitute(substitute(pattern, "row", row + start), "col", col + start), "n", i + start);
        // The template's own x and y are an offset inside each place of the series.
        c.base.x = x0 + static_cast<double>(col) * dx + c.base.x.value_or(0);
        c.base.y = y0 + static_cast<double>(row) * dy + c.base.y.value_or(0);
        out.push_back(std::move(c));
      }
    }
  }

  ClassSpec klass(const pugi::xml_node& n) const {
    ClassSpec k;
    k.line = line(n.offset_debug());
    k.name = n.attribute("name").value();
    if (k.name.empty()) fail(n, "<class> needs a name");
    k.extends = n.attribute("extends").value();
    k.frames = static_cast<int>(whole(n, "frames", 0, 0, kMaxFrames));
    if (n.attribute("stops")) {
      k.stopsGiven = true;
      std::istringstream in(n.attribute("stops").value());
      std::string part;
      // An empty attribute gives no parts and leaves the set empty, while an empty part between
      // two commas is refused below.
      while (std::getline(in, part, ',')) {
        if (part == "all") {
          k.stops.insert(-1);
          continue;
        }
        char* end = nullptr;
        const long f = std::strtol(part.c_str(), &end, 10);
        if (part.empty() || *end != '\0' || f < 1 || f > kMaxFrames)
          fail(n, "stops must be frame numbers (1.." + std::to_string(kMaxFrames) + ") joined by \",\" or \"all\"");
        k.stops.insert(static_cast<int>(f));
      }
    }
    for (pugi::xml_node c : n.children()) {
      const std::string tag = c.name();
      if (c.type() != pugi::node_element) continue;
      if (tag == "label") {
        // The default 0 lies outside the valid frames, so a label without a frame attribute is
        // caught by the check below.
        const int f = static_cast<int>(whole(c, "frame", 0, 0, kMaxFrames));
        const std::string nm = c.attribute("name").value();
        if (f < 1 || nm.empty()) fail(c, "<label> needs frame >= 1 and a name");
        k.labels.emplace_back(f, nm);
      } else if (tag == "stop") {
        k.stopsGiven = true;
        k.stops.insert(frameNumber(c, "frame", 1));
      } else if (tag == "sound") {
        const int f = frameNumber(c, "frame", 1);
        std::string s = c.attribute("src").value();
        // src is taken first, then name; startSound() later tries the text as a library name
        // before using it as a path.
        if (s.empty()) s = c.attribute("name").value();
        if (s.empty()) fail(c, "<sound> on a frame needs src or name");
        if (!packagedFilePath(s)) fail(c, "<sound> src must stay inside the data folder");
        k.sounds[f].push_back(s);
      } else if (tag == "remove") {
        k.removes.emplace_back(c.attribute("name").value());
      } else {
        child(c, k.children);
      }
    }
    // Sorts by frame, and by name within a frame.
    std::sort(k.labels.begin(), k.labels.end());
    return k;
  }
};


void parsePackage(const std::string& rel, const std::string& text, std::vector<PackageSpec>& out,
                  std::set<std::string>& seen, int depth);

void parseFile(const std::string& rel, std::vector<PackageSpec>& out, std::set<std::string>& seen, int depth) {
  if (seen.count(rel)) return;  // already read on this load (a package may include itself)
  // Package names come from packaged files (a catalogue, an include); none
  // may lead out of the data folder.
  const std::optional<std::string> full = packagedFilePath(rel);
  if (!full) throw ParseError(rel + ": an art package name must stay inside the data folder");
  std::string error;
  // The size limit goes to the reader, so an oversized file is turned down there.
  const std::optional<std::string> text = readWholeFile(*full, error, kMaxPackageBytes);
  if (!text)
    throw ParseError(rel + (error.starts_with("refused") ? ": " + error : ": art package not found (" + error + ")"));
  parsePackage(rel, *text, out, seen, depth);
}

void parsePackage(const std::string& rel, const std::string& text, std::vector<PackageSpec>& out,
                  std::set<std::string>& seen, int depth) {
  // The package asked for has depth 0, so eight levels of includes are allowed below it.
  if (depth > 8) throw ParseError(rel + ": includes nest too deeply");
  // The name is noted before the includes are followed; otherwise two packages that include each
  // other would not end.
  if (!seen.insert(rel).second) return;
  // Needed for text that came through loadFromString(), which did not pass the limit in
  // parseFile().
  if (text.size() > kMaxPackageBytes)
    throw ParseError(rel + ": refused: it is " + std::to_string(text.size()) + " bytes, more than the " +
                     std::to_string(kMaxPackageBytes) + " a package may hold");
  pugi::xml_document doc;
  const pugi::xml_parse_result res = doc.load_buffer(text.data(), text.size());
  if (!res) throw ParseError(rel + ":" + std::to_string(lineOf(text, res.offset)) + ": " + res.description());
  if (const std::size_t elements = elementCount(doc); elements > kMaxPackageElements)
    throw ParseError(rel + ": refused: it holds " + std::to_string(elements) + " elements, more than the " +
                     std::to_string(kMaxPackageElements) + " a package may hold");
  Reader rd{rel, text};
  pugi::xml_node root = doc.child("package");
  if (!root) throw ParseError(rel + ":1: the root element must be <package>");
  PackageSpec pkg;
  pkg.path = rel;
  for (pugi::xml_node n : root.children()) {
    if (n.type() != pugi::node_element) continue;
    const std::string tag = n.name();
    if (tag == "include") {
      const std::string href = n.attribute("href").value();
      if (href.empty()) rd.fail(n, "<include> needs href");
      // The path is used as written, from the data folder and not from the folder of the including
      // package.
      parseFile(href, out, seen, depth + 1);
    } else if (tag == "class") {
      pkg.classes.push_back(rd.klass(n));
    } else if (tag == "sound") {
      const std::string name = n.attribute("name").value(), src = n.attribute("src").value();
      if (name.empty() || src.empty()) rd.fail(n, "a library <sound> needs name and src");
      if (!packagedFilePath(src)) rd.fail(n, "a library <sound> src must stay inside the data folder");
      pkg.librarySounds.emplace_back(name, src);
    } else {
      rd.fail(n, "unknown element <" + tag + "> in <package>");
    }
  }
  // Added only after its includes have added themselves. registerParsed() goes through the list in
  // order, so a class can extend one from an included package even if the <include> stands below
  // it.
  out.push_back(std::move(pkg));
}

// ---- From specs to live objects ---------------------------------------------

// The classes whose instances are being made right now, outermost first: a
// new clip builds its first frame's children at once, so a class that holds
// itself would recurse without end. Only the loop thread makes clips.
thread_local std::vector<std::string> g_buildPath;

std::string joinPath() {
  std::string out;
  for (const std::string& c : g_buildPath) out += (out.empty() ? "" : " > ") + c;
  return out;
}

// Keeps a class on the build path while its instance is made.
class OnBuildPath {
 public:
  // The name is popped in the destructor, so the path is right again even when making the clip
  // throws. Copying is barred because a copy would pop a second time.
  explicit OnBuildPath(const std::string& cls) { g_buildPath.push_back(cls); }
  ~OnBuildPath() { g_buildPath.pop_back(); }
  OnBuildPath(const OnBuildPath&) = delete;
  OnBuildPath& operator=(const OnBuildPath&) = delete;
};

DisplayPtr build(const ChildSpec& c);

// The size of a picture as the image decoder draws it: what it decodes to,
// within the decoder's own bounds (1..kMaxImageSide a side). A picture that
// does not decode is drawn by nobody, so it has no bounds (0 x 0), with a
// log line. Each file is decoded once while it stays the same.
std::pair<int, int> pictureSize(const std::string& src) {
  struct Known {
    std::uintmax_t bytes = 0;
    std::filesystem::file_time_type written{};
    std::pair<int, int> size{0, 0};
  };
  static std::mutex mutex;
  static std::map<std::string, Known> known;
  const std::string full = dataPath(src);
  std::error_code ec;
  // Size and write time together tell whether a remembered result still fits the file.
  const std::uintmax_t bytes = std::filesystem::file_size(full, ec);
  const auto written = ec ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(full, ec);
  {
    // The lock covers the lookup only and is let go while the picture is decoded. Two threads may
    // then decode the same file, and both store what they found.
    std::lock_guard<std::mutex> lock(mutex);
    auto it = known.find(full);
    if (!ec && it != known.end() && it->second.bytes == bytes && it->second.written == written) return it->second.size;
  }
  std::string error;
  std::pair<int, int> size{0, 0};
  if (ImageSurface surface = loadImageFile(full, error)) size = {surface->w, surface->h};
  else log("the picture " + src + " does not decode (" + error + "); it has no bounds");
  std::lock_guard<std::mutex> lock(mutex);
  // A failed decode is remembered as 0 x 0 as well, so its log line is not repeated until the file
  // changes. Without a readable size and time nothing is stored.
  if (!ec) known[full] = Known{bytes, written, size};
  return size;
}

// Sets position, scale, rotation and alpha only where the file gave them; visibility, mouse and
// name are set in any case.
void applyBase(DisplayObject& o, const ChildSpec& c) {
  if (c.base.x) o.setX(*c.base.x);
  if (c.base.y) o.setY(*c.base.y);
  if (c.base.scaleX) o.setScaleX(*c.base.scaleX);
  if (c.base.scaleY) o.setScaleY(*c.base.scaleY);
  if (c.base.rotation) o.setRotation(*c.base.rotation);
  if (c.base.alpha) o.setAlpha(*c.base.alpha);
  o.setVisible(c.visible);
  o.setMouseEnabled(c.mouseEnabled);
  o.setName(c.name);
}

void drawPrims(Graphics& g, const std::vector<Prim>& prims) {
  for (const Prim& p : prims) {
    // Fill and line style stay on in the Graphics, so each primitive sets or ends both, or it
    // would take over those of the one before.
    if (p.fill.on) g.beginFill(p.fill.color, p.fill.alpha);
    else g.endFill();
    if (p.stroke.on) g.lineStyle(p.strokeWidth, p.stroke.color, p.stroke.alpha);
    else g.noLine();
    switch (p.kind) {
      case Graphics::Prim::Rect: g.drawRect(p.x, p.y, p.w, p.h); break;
      case Graphics::Prim::RoundRect: g.drawRoundRect(p.x, p.y, p.w, p.h, p.r); break;
      case Graphics::Prim::Ellipse: g.drawEllipse(p.x, p.y, p.w, p.h); break;
      case Graphics::Prim::Polygon: {
        std::vector<Point> pts;
        // Points are relative to px and py, so these are added here.
        for (auto q : p.points) pts.push_back({q.x + p.x, q.y + p.y});
        g.drawPolygon(pts);
        break;
      }
      case Graphics::Prim::Line: {
        std::vector<Point> pts;
        for (auto q : p.points) pts.push_back({q.x + p.x, q.y + p.y});
        g.drawLine(pts);
        break;
      }
    }
  }
  g.endFill();
  g.noLine();
}

// Makes a new object from a spec on each call. Returns null only for a clip that would contain
// itself or nest too deeply, and callers must allow for that.
DisplayPtr build(const ChildSpec& c) {
  DisplayPtr o;
  switch (c.type) {
    case ChildSpec::Type::Shape: {
      auto s = std::make_shared<Shape>();
      drawPrims(s->graphics(), c.prims);
      o = s;
      break;
    }
    case ChildSpec::Type::Text: {
      auto t = std::make_shared<TextField>();
      t->setFormat(c.format);
      t->setBox(c.boxW, c.boxH);
      // Wrapped text needs several lines, so wrap switches multiline on by itself.
      t->setMultiline(c.multiline || c.wrap);
      t->setWordWrap(c.wrap);
      t->setAutoSize(c.autoSize);
      t->setText(c.text);
      o = t;
      break;
    }
    case ChildSpec::Type::Image: {
      auto [w, h] = pictureSize(c.src);
      auto b = std::make_shared<Bitmap>(c.src, w, h);
      o = b;
      // The base scale must be set before the next lines multiply it. A picture 200 wide with w =
      // 100 and scaleX = 2 ends at 100 / 200 * 2 = 1. The case returns here because the
      // applyBase() at the end would undo that.
      applyBase(*o, c);
      // A width of -1 means none was given, and w is 0 for a picture that does not decode, which
      // would divide by zero.
      if (c.boxW > 0 && w > 0) o->setScaleX(c.boxW / w * o->scaleX());
      if (c.boxH > 0 && h > 0) o->setScaleY(c.boxH / h * o->scaleY());
      return o;
    }
    case ChildSpec::Type::Clip: {
      // A class met again on its own build path would contain itself
      // forever; it, and any nesting past the limit, is left out.
      if (std::find(g_buildPath.begin(), g_buildPath.end(), c.cls) != g_buildPath.end()) {
        log("art class " + c.cls + " contains itself (through " + joinPath() + "); the child " +
            (c.name.empty() ? std::string("without a name") : c.name) + " is left out");
        return nullptr;
      }
      if (g_buildPath.size() >= static_cast<size_t>(kMaxClassNesting)) {
        log("art classes nest more than " + std::to_string(kMaxClassNesting) + " deep (" + joinPath() +
            "); the child " + (c.name.empty() ? std::string("without a name") : c.name) + " of class " + c.cls +
            " is left out");
        return nullptr;
      }
      ClipPtr clip = ArtLibrary::instance().create(c.cls);
      // An unknown class becomes an empty clip with the class name set, so the child still exists
      // under its own name and place.
      if (!clip) {
        clip = std::make_shared<MovieClip>();
        clip->setClassName(c.cls);
      }
      o = clip;
      break;
    }
    case ChildSpec::Type::Group: {
      auto g = std::make_shared<MovieClip>();
      for (const ChildSpec& k : c.children)
        if (DisplayPtr kid = build(k)) g->addChild(kid);
      o = g;
      break;
    }
  }
  applyBase(*o, c);
  return o;
}

}  // namespace

// The packages of one load, includes ahead of the package that names them.
struct ArtLibrary::Parsed {
  std::vector<PackageSpec> packages;
};

// ---- The library -------------------------------------------------------------

ArtLibrary& ArtLibrary::instance() {
  // Made at the first call; the language makes that first call run once even with several threads.
  static ArtLibrary lib;
  return lib;
}

// Turns "/art/a.xml" and "art/a.xml" into one key. Loading and unloading both go through it, or
// unload() would miss a package loaded with a leading slash.
std::string ArtLibrary::normal(const std::string& path) {
  size_t i = 0;
  while (i < path.size() && path[i] == '/') ++i;
  return path.substr(i);
}

void ArtLibrary::startSound(const std::string& package, const std::string& nameOrPath) const {
  if (!m_soundStarter) return;
  std::string path = soundPath(nameOrPath);
  // A name that is not in the sound library is taken as a path.
  if (path.empty()) path = nameOrPath;
  auto it = m_packages.find(package);
  // The package's token ties the sound to it, so unload() can stop the sound. For a package no
  // longer loaded a default Token is passed.
  m_soundStarter(path, it != m_packages.end() ? it->second->token() : Token{});
}

void ArtLibrary::registerParsed(const std::string& top, Parsed& parsed) {
  (void)top;
  for (PackageSpec& pkg : parsed.packages) {
    // Loading a package again keeps its scope, so sounds started earlier still stop with it. Its
    // classes and sounds are replaced by name.
    if (!m_packages.count(pkg.path)) m_packages[pkg.path] = std::make_unique<Scope>();
    for (auto& [name, src] : pkg.librarySounds) m_sounds[name] = {src, pkg.path};
    for (ClassSpec& spec : pkg.classes) {
      // A class that extends another starts from the base's children and
      // timeline; same-named children replace the base's at their depth.
      ClassSpec merged;
      std::vector<TimelineChildDef> baseChildren;
      std::shared_ptr<const ClipDef> base;
      if (!spec.extends.empty()) {
        // Looks in the library, so the base must come from an earlier load, an earlier package of
        // this one, or a class higher up in the same package.
        base = classDef(spec.extends);
        if (!base) {
          // Drawn without its base it would be a bare, wrongly sized part
          // that takes no taps: it is left out, so whoever asks for it
          // knows it is missing.
          log(pkg.path + ":" + std::to_string(spec.line) + ": class " + spec.name + " extends unknown class " +
              spec.extends + "; it is left out");
          continue;
        }
      }
      auto def = std::make_shared<ClipDef>();
      def->className = spec.name;
      // The stated length is a minimum: with frames 10 and a label on frame 15 the class has 15
      // frames.
      int total = spec.frames;
      if (base) {
        if (!total) total = base->totalFrames;
        // Labels, stops and children are copied, so the derived class stays whole when the base's
        // package is unloaded.
        def->labels = base->labels;
        def->stopFrames = base->stopFrames;
        def->children = base->children;
      }
      // Own labels replace all of the base's and are not added to them.
      if (!spec.labels.empty()) def->labels = spec.labels;
      for (auto& [f, l] : def->labels) total = std::max(total, f);
      for (auto& c : spec.children) {
        total = std::max({total, c.first, c.last});
        for (auto& k : c.keys) total = std::max(total, k.frame);
      }
      for (int f : spec.stops) total = std::max(total, f);
      for (auto& [f, s] : spec.sounds) total = std::max(total, f);
      if (total < 1) total = 1;
      def->totalFrames = total;
      if (spec.stopsGiven) {
        def->stopFrames.clear();
        // Runs after the length is final, because -1 is spread over frames 1 to total.
        for (int f : spec.stops) {
          if (f == -1)
            for (int i = 1; i <= total; ++i) def->stopFrames.insert(i);
          else
            def->stopFrames.insert(f);
        }
      }
      // Only the base's children are in the list at this point, so a class cannot remove its own.
      for (const std::string& r : spec.removes)
        std::erase_if(def->children, [&](const TimelineChildDef& d) { return d.name == r; });
      // Marks where the base's children end. Taken after the removals, or it would reach past them
      // into the class's own children.
      const size_t inherited = def->children.size();
      for (ChildSpec& c : spec.children) {
        TimelineChildDef d;
        d.name = c.name;
        d.first = c.first;
        d.last = c.last ? c.last : total;
        d.keys = c.keys;
        // A child shown from frame 1 with its first key on frame 10 would have no key for frames 1
        // to 9, so one with the base values is put in front.
        if (!d.keys.empty() && d.keys.front().frame > d.first) {
          Keyframe k0;
          k0.frame = d.first;
          k0.props = c.base;
          d.keys.insert(d.keys.begin(), k0);
        }
        // The spec is moved away here; from now on the name and frames must be read from `d`.
        auto shared = std::make_shared<ChildSpec>(std::move(c));
        // The maker shares ownership of the spec, which therefore outlives the parsed package;
        // each call builds a separate object.
        d.make = [shared] { return build(*shared); };
        // Only inherited children are replaced: a class may itself hold
        // several children of one name on different frame spans.
        auto end = def->children.begin() + static_cast<long>(inherited);
        auto same = std::find_if(def->children.begin(), end,
                                 [&](const TimelineChildDef& o) { return !o.name.empty() && o.name == d.name; });
        if (same != end) {
          *same = std::move(d);
          continue;
        }
        // Two of the class's own children of one name on a shared frame
        // would be drawn twice and found as one: the first is used.
        const bool twice = !d.name.empty() &&
                           std::any_of(def->children.begin() + static_cast<long>(inherited), def->children.end(),
                                       [&](const TimelineChildDef& o) {
                                         // Two spans overlap when each starts no later than the
                                         // other ends: 1-5 and 5-9 share frame 5, while 1-4 and
                                         // 5-9 share none.
                                         return o.name == d.name && o.first <= d.last && d.first <= o.last;
                                       });
        if (twice) {
          log(pkg.path + ": class " + spec.name + " has a second child named " + d.name +
              " on the same frames; the first is used");
          continue;
        }
        def->children.push_back(std::move(d));
      }
      // Frame sounds: the class's own, or the base's when it names none.
      auto sounds = std::make_shared<std::map<int, std::vector<std::string>>>(spec.sounds);
      const std::string pkgPath = pkg.path;
      auto baseHook = base ? base->onFrameEntered : nullptr;
      if (!sounds->empty()) {
        def->onFrameEntered = [this, sounds, pkgPath](MovieClip&, int frame) {
          auto it = sounds->find(frame);
          if (it == sounds->end()) return;
          for (const std::string& s : it->second) startSound(pkgPath, s);
        };
      } else if (baseHook) {
        // The base's hook keeps the base's package path, so these sounds stop with the base's
        // package and not with this one.
        def->onFrameEntered = baseHook;
      }
      // Class names are shared by all packages, and a later class of the same name takes the place
      // of the earlier one.
      m_classes[spec.name] = ClassEntry{def, pkg.path};
    }
  }
}

namespace {
// Reads a package and its includes from `text`, or from the file when that is null. One bad part
// discards the whole result, so nothing is registered from a half-read package.
std::shared_ptr<ArtLibrary::Parsed> parseAll(const std::string& rel, const std::string* text, std::string& error) {
  auto parsed = std::make_shared<ArtLibrary::Parsed>();
  std::set<std::string> seen;
  try {
    if (text) parsePackage(rel, *text, parsed->packages, seen, 0);
    else parseFile(rel, parsed->packages, seen, 0);
  } catch (const ParseError& e) {
    error = e.what();
    return nullptr;
  }
  return parsed;
}
}  // namespace

ArtLoad ArtLibrary::load(const std::string& path, Done done, Failed failed, Token token) {
  const std::string rel = normal(path);
  // Both callbacks hold these pointers, so the result and error outlive this function, which
  // returns before they are filled.
  auto result = std::make_shared<std::shared_ptr<Parsed>>();
  auto error = std::make_shared<std::string>();
  ArtLoad handle;
  auto cancelled = handle.m_cancelled;
  Runtime::get().loop().runBlocking(
      [rel, result, error] { *result = parseAll(rel, nullptr, *error); },
      [this, rel, result, error, cancelled, done = std::move(done), failed = std::move(failed)] {
        // A cancelled load drops its result without a word: nothing is registered and neither
        // callback is called.
        if (*cancelled) return;
        if (!*result) {
          log("art package failed: " + *error);
          if (failed) failed(*error);
          return;
        }
        // Registered before done() is called, so the callback can create the new classes straight
        // away.
        registerParsed(rel, **result);
        if (done) done();
      },
      token, true);
  return handle;
}

// Reads and registers before it returns. `error` may be null; the failure is logged either way.
bool ArtLibrary::loadNow(const std::string& path, std::string* error) {
  std::string err;
  auto parsed = parseAll(normal(path), nullptr, err);
  if (!parsed) {
    log("art package failed: " + err);
    if (error) *error = err;
    return false;
  }
  registerParsed(normal(path), *parsed);
  return true;
}

// Only the top package comes from the string; its includes are still read from files. packageName
// is the key that unload() needs later.
bool ArtLibrary::loadFromString(const std::string& xml, const std::string& packageName, std::string* error) {
  std::string err;
  auto parsed = parseAll(normal(packageName), &xml, err);
  if (!parsed) {
    log("art package failed: " + err);
    if (error) *error = err;
    return false;
  }
  registerParsed(normal(packageName), *parsed);
  return true;
}

// Removes this package alone. Packages it included are kept under their own paths and have to be
// unloaded by themselves.
void ArtLibrary::unload(const std::string& path) {
  const std::string rel = normal(path);
  auto it = m_packages.find(rel);
  if (it == m_packages.end()) return;
  it->second->cancel();  // stops the sounds its frames started
  m_packages.erase(it);
  // Matches on the package that registered the name last, so a class since replaced by another
  // package stays.
  std::erase_if(m_classes, [&](const auto& kv) { return kv.second.package == rel; });
  std::erase_if(m_sounds, [&](const auto& kv) { return kv.second.second == rel; });
}

void ArtLibrary::clear() {
  // Scopes are cancelled before they are dropped, which stops the sounds of each package.
  for (auto& [p, scope] : m_packages) scope->cancel();
  m_packages.clear();
  m_classes.clear();
  m_sounds.clear();
}

bool ArtLibrary::hasClass(const std::string& name) const { return m_classes.count(name) > 0; }

std::shared_ptr<const ClipDef> ArtLibrary::classDef(const std::string& name) const {
  auto it = m_classes.find(name);
  return it == m_classes.end() ? nullptr : it->second.def;
}

// Gives null and a log line for an unknown class; build() then puts an empty clip in its place.
ClipPtr ArtLibrary::create(const std::string& name) const {
  auto def = classDef(name);
  if (!def) {
    log("no art class named " + name);
    return nullptr;
  }
  // Must live through the constructor below, because the children of the first frame are built
  // there and look for their own class on the path.
  OnBuildPath onPath(name);
  return std::make_shared<MovieClip>(def);
}

// Gives an empty string for an unknown name, which startSound() takes as a sign that it was handed
// a path.
std::string ArtLibrary::soundPath(const std::string& name) const {
  auto it = m_sounds.find(name);
  return it == m_sounds.end() ? std::string() : it->second.first;
}

std::vector<std::string> ArtLibrary::classNames() const {
  std::vector<std::string> out;
  for (auto& [n, e] : m_classes) out.push_back(n);
  return out;
}

}  // namespace rt
