/*
 * Carries out text commands, one per line, on the runtime's stage, so a session can be driven and
 * inspected from a script. runScript hands each line to run, which splits it into words and calls
 * the handler that kCommands lists for the first one. Handlers turn a path into an object with
 * resolve, or into a point with pointAt, then send pointer events or print state. What belongs to
 * the surrounding app goes through m_hooks, and some of those hooks have a fallback on the
 * runtime. A handler that returns false ends the script.
 */
#include "app/Driver.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/LayoutDump.h"
#include "platform/MovieClip.h"
#include "platform/TextField.h"

namespace app {
namespace {

// Splits on white space with no quoting, so an object or file name that holds a space cannot be
// given as an argument.
std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// The whole word has to be a finite number: "12px", "inf" and an empty string are refused. `v` is
// overwritten even when the result is false.
bool number(const std::string& s, double& v) {
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return !s.empty() && *end == '\0' && std::isfinite(v);
}

std::string fmt(double v) {
  // Anything that would round to zero becomes a plain 0, otherwise -0.001 would print as "-0".
  if (std::abs(v) < 0.005) v = 0;
  std::ostringstream o;
  o << std::fixed << std::setprecision(2) << v;
  std::string s = o.str();
  while (s.back() == '0') s.pop_back();
  // The zeros stop at the point, so whole numbers keep theirs: 100 goes "100.00", "100.", "100".
  if (s.back() == '.') s.pop_back();
  return s;
}

// Line breaks are escaped so that a text with several lines still takes one line of the tree.
std::string quoted(const std::string& s) {
  std::string o = "\"";
  for (char c : s) {
    if (c == '\n') o += "\\n";
    else if (c == '"' || c == '\\') o += std::string("\\") + c;
    else o += c;
  }
  return o + "\"";
}

// An object's own flag is not enough: a hidden ancestor hides it too, so the whole parent chain is
// checked.
bool effectivelyVisible(const rt::DisplayObject* o) {
  for (; o; o = o->parent())
    if (!o->visible()) return false;
  return true;
}

rt::DisplayObject* findUnder(const rt::Container* c, const std::string& path) {
  auto* o = c->findPath(path);
  return o;
}

// Tests all direct children before going deeper, so a match here wins over one inside an earlier
// sibling. A child with the right name whose `rest` is not found, or whose target is hidden, does
// not end the search. `o` itself is not compared.
rt::DisplayObject* searchAnywhere(rt::DisplayObject* o, const std::string& first, const std::string& rest) {
  auto* c = dynamic_cast<rt::Container*>(o);
  if (!c) return nullptr;
  for (auto& k : c->children()) {
    if (k->name() == first) {
      rt::DisplayObject* hit = k.get();
      if (!rest.empty()) {
        auto* kc = dynamic_cast<rt::Container*>(k.get());
        hit = kc ? findUnder(kc, rest) : nullptr;
      }
      if (hit && effectivelyVisible(hit)) return hit;
    }
  }
  for (auto& k : c->children())
    if (auto* r = searchAnywhere(k.get(), first, rest)) return r;
  return nullptr;
}

}  // namespace

// A path starting with "//" is searched for in the whole tree and finds visible objects only;
// "//menu/play" looks for "menu" anywhere, then "play" under it. Other paths are walked from the
// stage name by name and may end at a hidden object. Null means no match.
rt::DisplayObject* Driver::resolve(const std::string& path) const {
  rt::Stage& st = m_rt.stage();
  if (path.rfind("//", 0) == 0) {
    const std::string p = path.substr(2);
    const size_t slash = p.find('/');
    return searchAnywhere(&st, p.substr(0, slash), slash == std::string::npos ? "" : p.substr(slash + 1));
  }
  std::string p = path;
  if (p == "/" || p.empty() || p == "stage") return &st;
  if (p.rfind("stage/", 0) == 0) p = p.substr(6);
  // Names may themselves hold dots, so "/" is the only separator here.
  const rt::Container* cur = &st;
  rt::DisplayObject* found = nullptr;
  std::istringstream in(p);
  std::string part;
  while (std::getline(in, part, '/')) {
    if (part.empty()) continue;
    // The previous part named an object that cannot have children, yet the path goes on.
    if (!cur) return nullptr;
    found = cur->getChildByName(part);
    if (!found) return nullptr;
    cur = dynamic_cast<const rt::Container*>(found);
  }
  return found;
}

void Driver::printTree(const rt::DisplayObject& o, std::ostream& out, int depth) const {
  out << std::string(static_cast<size_t>(depth) * 2, ' ') << (o.name().empty() ? "-" : o.name());
  out << " class=" << (o.className().empty() ? "-" : o.className());
  if (auto* mc = dynamic_cast<const rt::MovieClip*>(&o)) {
    const std::string label = mc->currentLabel();
    out << " frame=" << mc->currentFrame() << "/" << mc->totalFrames() << " label=" << (label.empty() ? "-" : label);
  }
  // Measured in the parent's space, the same one x and y are in, so the four numbers can be
  // compared.
  const rt::Rect b = o.getBounds(o.parent());
  out << " visible=" << (o.visible() ? "true" : "false") << " x=" << fmt(o.x()) << " y=" << fmt(o.y())
      << " width=" << fmt(b.width) << " height=" << fmt(b.height);
  if (auto* t = dynamic_cast<const rt::TextField*>(&o)) out << " text=" << quoted(t->text());
  out << "\n";
  if (auto* c = dynamic_cast<const rt::Container*>(&o))
    for (auto& k : c->children()) printTree(*k, out, depth + 1);
}

// With a wait hook the hook decides how time passes; without one the runtime's clock is moved
// forward by `ms`.
void Driver::waitMs(double ms) {
  if (m_hooks.wait) m_hooks.wait(ms);
  else m_rt.advance(ms);
}

// Reads the words from index `at` to the end, which must be two numbers or one path. "tap 640 360"
// is that point; "tap //closeBtn" is the centre of the object's bounds. The stage is later given
// only the coordinates, not the object.
bool Driver::pointAt(const std::vector<std::string>& a, size_t at, double& x, double& y, std::string& error) const {
  if (a.size() == at + 2 && number(a[at], x) && number(a[at + 1], y)) return true;
  if (a.size() != at + 1) {
    error = "expected an object path or X Y";
    return false;
  }
  rt::DisplayObject* o = resolve(a[at]);
  if (!o) {
    error = "no such object: " + a[at];
    return false;
  }
  const rt::Rect b = o->getBounds(nullptr);
  x = b.x + b.width / 2;
  y = b.y + b.height / 2;
  return true;
}

// Handlers listed under several names read a[0] to tell them apart, except cmdTap, for which both
// names mean the same.
const Driver::CommandEntry Driver::kCommands[] = {
    {"wait", &Driver::cmdWait},         {"tap", &Driver::cmdTap},           {"tapat", &Driver::cmdTap},
    {"press", &Driver::cmdPointer},     {"move", &Driver::cmdPointer},      {"release", &Driver::cmdPointer},
    {"drag", &Driver::cmdDrag},         {"key", &Driver::cmdKey},           {"deactivate", &Driver::cmdLifecycle},
    {"activate", &Driver::cmdLifecycle}, {"shot", &Driver::cmdShot},        {"tree", &Driver::cmdTree},
    {"record", &Driver::cmdRecord},     {"events", &Driver::cmdEvents},     {"netwait", &Driver::cmdNetWait},
    {"layout", &Driver::cmdLayout},
};

bool Driver::run(const std::string& raw, std::ostream& out, std::string& error) {
  std::string line = raw;
  // A '#' starts a comment only as the first thing on the line; further on it is kept, so names
  // may contain it.
  if (auto hash = line.find('#'); hash != std::string::npos && line.find_first_not_of(" \t") == hash) line.clear();
  const Args a = split(line);
  if (a.empty()) return true;
  for (const CommandEntry& c : kCommands) {
    if (a[0] != c.name) continue;
    if (!(this->*c.run)(a, out, error)) return false;
    out.flush();
    return true;
  }
  error = "unknown command: " + a[0];
  return false;
}

bool Driver::cmdWait(const Args& a, std::ostream&, std::string& error) {
  double ms = 0;
  if (a.size() != 2 || !number(a[1], ms) || ms < 0) {
    error = "wait takes milliseconds";
    return false;
  }
  waitMs(ms);
  return true;
}

bool Driver::cmdNetWait(const Args& a, std::ostream&, std::string& error) {
  double ms = 0;
  if (a.size() != 2 || !number(a[1], ms) || ms < 0) {
    error = "netwait takes milliseconds";
    return false;
  }
  // Network time is real time: let requests in flight finish (and the
  // requests their answers start), without moving the virtual clock.
  rt::Loop& loop = m_rt.loop();
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
  // Runs what is already due before the first count, since that may itself start a request.
  // Running out of time is not an error: the command succeeds with requests still in flight.
  loop.advance(0);
  while (loop.jobsInFlight() > 0 && std::chrono::steady_clock::now() < until) {
    loop.waitForThreads(10);
    loop.advance(0);
  }
  return true;
}

// No time passes between press and release; code that works by frames gets its turn only at a
// later wait.
bool Driver::cmdTap(const Args& a, std::ostream&, std::string& error) {
  double x = 0, y = 0;
  if (!pointAt(a, 1, x, y, error)) return false;
  rt::Stage& st = m_rt.stage();
  st.pointerMove(x, y);
  st.pointerDown(x, y);
  st.pointerUp(x, y);
  return true;
}

// A press lasts across commands until a release, so waits and moves can be put between them.
bool Driver::cmdPointer(const Args& a, std::ostream&, std::string& error) {
  double x = 0, y = 0;
  if (!pointAt(a, 1, x, y, error)) return false;
  rt::Stage& st = m_rt.stage();
  if (a[0] == "press") st.pointerDown(x, y);
  else if (a[0] == "move") st.pointerMove(x, y);
  else st.pointerUp(x, y);
  return true;
}

bool Driver::cmdDrag(const Args& a, std::ostream&, std::string& error) {
  double x = 0, y = 0, tx = 0, ty = 0;
  // drag PATH X Y, or drag PATH TO_PATH (to the centre of that object).
  const bool toObject = a.size() == 3;
  if (!toObject && (a.size() != 4 || !number(a[2], tx) || !number(a[3], ty))) {
    error = "drag takes PATH X Y or PATH TO_PATH";
    return false;
  }
  // Each end is passed as its own two-word list, the shape pointAt expects. Both are resolved
  // before the pointer moves, so a bad target leaves no button held down, and a target that moves
  // during the drag is not followed.
  if (!pointAt({a[0], a[1]}, 1, x, y, error)) return false;
  if (toObject && !pointAt({a[0], a[2]}, 1, tx, ty, error)) return false;
  // Ten moves, one stage frame apart, so frame-driven code sees the drag.
  const int steps = 10;
  const double frameMs = 1000.0 / m_rt.loop().frameRate();
  rt::Stage& st = m_rt.stage();
  st.pointerMove(x, y);
  st.pointerDown(x, y);
  for (int i = 1; i <= steps; ++i) {
    waitMs(frameMs);
    // From 100 to 200 the moves land on 110, 120 and so on; the tenth is exactly the target, where
    // the release follows.
    st.pointerMove(x + (tx - x) * i / steps, y + (ty - y) * i / steps);
  }
  st.pointerUp(tx, ty);
  return true;
}

bool Driver::cmdKey(const Args& a, std::ostream&, std::string& error) {
  if (a.size() != 2 || a[1] != "back") {
    error = "key takes: back";
    return false;
  }
  if (m_hooks.back) m_hooks.back();
  else m_rt.stage().keyDown(rt::KEY_BACK);
  return true;
}

bool Driver::cmdLifecycle(const Args& a, std::ostream&, std::string&) {
  const bool activate = a[0] == "activate";
  // Without a hook the stage gets the bare event, and the device is not involved.
  auto& hook = activate ? m_hooks.activate : m_hooks.deactivate;
  if (hook) hook();
  else m_rt.stage().dispatchEvent(activate ? rt::ev::ACTIVATE : rt::ev::DEACTIVATE);
  return true;
}

bool Driver::cmdShot(const Args& a, std::ostream&, std::string& error) {
  if (a.size() != 2) {
    error = "shot takes a file name";
    return false;
  }
  if (!m_hooks.shot) {
    error = "no renderer to take a shot with";
    return false;
  }
  // The hook fills `error` itself when it fails.
  return m_hooks.shot(a[1], error);
}

bool Driver::cmdTree(const Args& a, std::ostream& out, std::string& error) {
  if (a.size() > 2) {
    error = "tree takes at most one path";
    return false;
  }
  rt::DisplayObject* root = a.size() == 2 ? resolve(a[1]) : &m_rt.stage();
  if (!root) {
    error = "no such object: " + a[1];
    return false;
  }
  printTree(*root, out);
  return true;
}

bool Driver::cmdLayout(const Args& a, std::ostream&, std::string& error) {
  if (a.size() != 2) {
    error = "layout takes a file name";
    return false;
  }
  std::ofstream file(a[1]);
  file << layout::write(layout::snapshot(m_rt.stage()));
  // A stream that failed to open stays failed through the write, so this one test covers a bad
  // path as well as a failed write.
  if (!file.flush()) {
    error = "could not write " + a[1];
    return false;
  }
  return true;
}

bool Driver::cmdRecord(const Args& a, std::ostream& out, std::string& error) {
  if (a.size() != 2) {
    error = "record takes a record name";
    return false;
  }
  if (!m_hooks.record) {
    error = "no record store";
    return false;
  }
  out << m_hooks.record(a[1]) << "\n";
  return true;
}

// With no hook this prints nothing and still succeeds, unlike cmdRecord, which fails.
bool Driver::cmdEvents(const Args&, std::ostream& out, std::string&) {
  if (m_hooks.events)
    for (const std::string& e : m_hooks.events()) out << e << "\n";
  return true;
}

// Returns 0 on success, or the number of the first failing line, counted from 1 with blank and
// comment lines included. Lines after it are not run.
int Driver::runScript(std::istream& in, std::ostream& out, std::string& error) {
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!run(line, out, error)) return n;
  }
  return 0;
}

}  // namespace app
