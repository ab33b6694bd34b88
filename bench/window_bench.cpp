// The app in a window, each figure from sides measured in turn within one
// run, so the drift of a shared machine falls on both sides alike. Needs an
// X display (e.g. `xvfb-run -a -s "-screen 0 2400x1080x24"`); see the README.
//
//   frame   whole stage frames (tick, drawing, present) of the category
//           tile rows, the Sequences screen's strip and a sequence game's
//           level pages while they scroll and of a game board during a run,
//           at 2400x1080 and 3840x2160: the 50th
//           and 95th percentile, the main thread's CPU a frame, the peak RSS
//           and the pixels where the window differs from a full redraw, for
//           each renderer the machine offers (without a GPU: the software
//           renderer the app picks, and at 2400x1080 also OpenGL on llvmpipe)
//   cpu     CPU of the first-start questionnaire's welcome page (a few dots
//           move) and of the music toy playing, at 1280x720, for each renderer
//   idle    CPU and main-thread wake-ups over 10 s on the title, against a
//           bare SDL window
//   present time from start to the first present, against a bare SDL window
//   memory  peak RSS at the category screen, and RSS growth over 20 game
//           open/close cycles
//
// window_bench [frame] [cpu] [idle] [present] [memory]   (all by default)
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/App.h"
#include "screens/DivuzUde.h"
#include "shell/DoccumentClass.h"
#include "shell/GameLauncher.h"
#include "platform/Display.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "platform/Renderer.h"

namespace fs = std::filesystem;

namespace {

// The stage of the app's windows (frame workers take theirs from the command line).
int kW = 2400, kH = 1080;

double monotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// CPU time of the calling thread: what a frame costs whatever else runs.
double threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

fs::path selfDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Storage of a child who has used the app before: the first-start
// questionnaire is done, so the start leads to the title and the catalogue.
void returningUser(const std::string& dir) {
  rt::RecordStore store((fs::path(dir) / "records.db").string());
  store.record("onBoarding").set("FirstTime", true);
  store.flushAll();
}

std::string scratch(const std::string& name) {
  const fs::path d = fs::temp_directory_path() / ("cg-window-bench-" + std::to_string(getpid())) / name;
  fs::remove_all(d);
  fs::create_directories(d);
  returningUser(d.string());
  return d.string();
}

// ---------------------------------------------------------------- processes

// A child process with its standard input and output on pipes; killed when
// the object goes.
class Child {
 public:
  Child(std::vector<std::string> argv, const std::vector<std::string>& env) {
    int in[2], out[2], stamp[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(stamp) != 0) return;
    m_spawnedAt = monotonicMs();
    m_pid = fork();
    if (m_pid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      const int devNull = open("/dev/null", O_WRONLY);
      if (devNull >= 0) dup2(devNull, 2);
      close(in[1]);
      close(out[0]);
      close(stamp[0]);
      for (const auto& e : env) putenv(strdup(e.c_str()));
      setenv("CG_PRESENT_STAMP_FD", std::to_string(stamp[1]).c_str(), 1);
      std::vector<char*> args;
      for (auto& a : argv) args.push_back(a.data());
      args.push_back(nullptr);
      execv(args[0], args.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(stamp[1]);
    m_in = in[1];
    m_out = fdopen(out[0], "r");
    m_stamp = fdopen(stamp[0], "r");
  }
  ~Child() {
    if (m_in >= 0) close(m_in);
    if (m_pid > 0) {
      kill(m_pid, SIGKILL);
      int status = 0;
      waitpid(m_pid, &status, 0);
    }
    if (m_out) fclose(m_out);
    if (m_stamp) fclose(m_stamp);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  [[nodiscard]] pid_t pid() const { return m_pid; }
  void send(const std::string& lines) { (void)!write(m_in, lines.data(), lines.size()); }
  // Sends a command that prints one line and waits for it: everything sent
  // before has run.
  bool sync() {
    send("record window_bench_sync\n");
    char buf[4096];
    return m_out && fgets(buf, sizeof buf, m_out) != nullptr;
  }
  // One line of its output, without the line break ("" once it left).
  std::string readLine() {
    char buf[65536];
    if (!m_out || !fgets(buf, sizeof buf, m_out)) return "";
    std::string line(buf);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
  }
  // Milliseconds from the fork to the first present (-1 if none came).
  double firstPresentMs() {
    char buf[128];
    long long ns = 0;
    if (!m_stamp || !fgets(buf, sizeof buf, m_stamp) || std::sscanf(buf, "present %lld", &ns) != 1) return -1;
    return static_cast<double>(ns) / 1e6 - m_spawnedAt;
  }

 private:
  pid_t m_pid = -1;
  int m_in = -1;
  FILE* m_out = nullptr;
  FILE* m_stamp = nullptr;
  double m_spawnedAt = 0;
};

std::string appBinary() { return (selfDir() / "coding-games").string(); }
std::string stampLibrary() { return "LD_PRELOAD=" + (selfDir() / "bench" / "libpresent_stamp.so").string(); }

std::vector<std::string> appArgs(const std::string& storage) {
  return {appBinary(), "--size", std::to_string(kW) + "x" + std::to_string(kH), "--fixed-size", "--seed", "3",
          "--storage", storage, "--script", "-"};
}
std::vector<std::string> bareArgs() { return {"/proc/self/exe", "--bare-window"}; }

// CPU ms (all threads) of a process, and its main thread's context switches.
struct Usage {
  double cpuMs = 0;
  long switches = 0;
};
Usage usageOf(pid_t pid) {
  Usage u;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const auto close = line.rfind(')');
  if (close != std::string::npos) {
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
      if (i == 14) utime = std::stol(field);
      if (i == 15) stime = std::stol(field);
    }
    u.cpuMs = static_cast<double>(utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  std::ifstream status("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/status");
  while (std::getline(status, line)) {
    long n = 0;
    if (std::sscanf(line.c_str(), "voluntary_ctxt_switches: %ld", &n) == 1) u.switches += n;
    if (std::sscanf(line.c_str(), "nonvoluntary_ctxt_switches: %ld", &n) == 1) u.switches += n;
  }
  return u;
}

double statusKb(pid_t pid, const char* key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + std::strlen(key) + 1);
  return 0;
}

// ---------------------------------------------------------------- the bare window

// Draws with the kind of renderer the app picks on this machine (software
// without a GPU), so the two sides differ only in what the app does.
int bareWindow() {
  const bool software = !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !rt::hasGpuDevice();
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW, kH, SDL_WINDOW_SHOWN);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) : nullptr;
  if (!r) return 1;
  SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  SDL_Event e;
  while (SDL_WaitEvent(&e)) {
    if (e.type == SDL_QUIT) break;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
      SDL_RenderClear(r);
      SDL_RenderPresent(r);
    }
  }
  SDL_Quit();
  return 0;
}

// ---------------------------------------------------------------- figures

// In real time the start takes longer than on the virtual clock of headless
// runs (files load while the clock runs): a margin for a busy machine.
const std::string kToTitle = "wait 25000\n";
const std::string kToCategories = kToTitle + "tap //logo\nwait 1500\n";
// Through Coding Basics and back: the first-start hand on the category
// screen lets only that tile be tapped.
const std::string kCategoriesToSequences = "tap //cat_BASIC\nwait 3000\ntap //iconBack\nwait 2000\ntap //cat_SEQ\nwait 3000\n";

void present() {
  // Nine pairs, the side that goes first swapping each time.
  std::vector<double> app, bare;
  auto runBare = [&] {
    Child c(bareArgs(), {stampLibrary()});
    bare.push_back(c.firstPresentMs());
  };
  auto runApp = [&] {
    Child c(appArgs(scratch("present")), {stampLibrary()});
    app.push_back(c.firstPresentMs());
  };
  for (int i = 0; i < 9; ++i) {
    if (i % 2) {
      runApp();
      runBare();
    } else {
      runBare();
      runApp();
    }
  }
  const double a = median(app), b = median(bare);
  std::printf("present  first present: app %.1f ms, bare window %.1f ms (medians of 9, in turn): ratio %.2f\n", a, b,
              b > 0 ? a / b : 0);
}

void idle() {
  Child app(appArgs(scratch("idle")), {});
  app.send(kToTitle);
  if (!app.sync()) {
    std::printf("idle     the app did not reach the title\n");
    return;
  }
  app.send("wait 600000\n");
  Child bare(bareArgs(), {});
  std::this_thread::sleep_for(std::chrono::seconds(2));
  // Ten one-second slices of each, in turn.
  Usage appSum, bareSum;
  for (int i = 0; i < 10; ++i) {
    for (Child* c : {&app, &bare}) {
      const Usage u0 = usageOf(c->pid());
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const Usage u1 = usageOf(c->pid());
      Usage& sum = c == &app ? appSum : bareSum;
      sum.cpuMs += u1.cpuMs - u0.cpuMs;
      sum.switches += u1.switches - u0.switches;
    }
  }
  std::printf("idle     title, 10 s each in 1 s turns: app %.2f %% of a core, %.1f wake-ups/s; "
              "bare window %.2f %%, %.1f wake-ups/s\n",
              appSum.cpuMs / 100.0, static_cast<double>(appSum.switches) / 10.0, bareSum.cpuMs / 100.0,
              static_cast<double>(bareSum.switches) / 10.0);
}

// The window's renderer, as the app chooses it.
const char* drawnWith() {
  if (const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return named;
  return rt::hasGpuDevice() ? "OpenGL" : "the software renderer (no GPU)";
}

void memory() {
  // SDL's dummy audio driver stands in for a sound device, so sounds are
  // decoded and held as on a machine with one.
  Child app(appArgs(scratch("memory")), {"SDL_AUDIODRIVER=dummy"});
  app.send(kToCategories);
  if (!app.sync()) {
    std::printf("memory   the app did not reach the category screen\n");
    return;
  }
  const double atCategories = statusKb(app.pid(), "VmHWM:") / 1024.0;
  app.send("tap //cat_BASIC\nwait 1500\ntap //cat_SEQ\nwait 1500\n");
  // Waits with room for a busy machine: a tap on a screen not there yet ends the run.
  const std::string cycle = "tap //ZodureRorav_SEQ\nwait 3000\ntap //bt\nwait 2500\n";
  double first = 0;
  for (int i = 0; i < 20; ++i) {
    app.send(cycle);
    if (!app.sync()) {
      std::printf("memory   game cycle %d did not finish (the app left)\n", i + 1);
      return;
    }
    if (i == 0) first = statusKb(app.pid(), "VmRSS:") / 1024.0;
  }
  const double last = statusKb(app.pid(), "VmRSS:") / 1024.0;
  const double peak = statusKb(app.pid(), "VmHWM:") / 1024.0;
  std::printf("memory   peak RSS at the category screen %.1f MB; RSS after game cycle 1 %.1f MB, after 20 %.1f MB "
              "(%+.1f %%); peak %.1f MB (drawn with %s)\n",
              atCategories, first, last, first > 0 ? (last / first - 1) * 100 : 0, peak, drawnWith());
}

// ---------------------------------------------------------------- frames

// The two renderers a machine may offer the window: the app's own choice
// (the software renderer without a GPU, OpenGL with one), and OpenGL named
// through SDL_RENDER_DRIVER (Mesa's llvmpipe without a GPU).
struct Side {
  std::string name;
  std::vector<std::string> env;
};
std::vector<Side> renderers() {
  if (rt::hasGpuDevice()) return {{"OpenGL (GPU, default)", {}}};
  return {{"software (default)", {}}, {"OpenGL llvmpipe", {"SDL_RENDER_DRIVER=opengl"}}};
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(v.size()))) - 1;
  return v[std::min(i, v.size() - 1)];
}

double loadAverage() {
  double l = 0;
  std::ifstream in("/proc/loadavg");
  in >> l;
  return l;
}

// One pixel read back: the frame's drawing is done before the clock stops.
void finish(SDL_Renderer* r) {
  std::uint32_t px = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
}

// The last script error, for the worker's answer.
std::string g_scriptError;

rt::Point centreOf(const rt::DisplayObject* o) {
  const rt::Rect b = o->getBounds(nullptr);
  return {b.x + b.width / 2, b.y + b.height / 2};
}

bool runLines(app::App& a, const std::string& lines) {
  std::istringstream in(lines);
  std::ostringstream out;
  std::string error;
  const bool ok = a.driver().runScript(in, out, error) == 0;
  if (!ok) g_scriptError = error;
  return ok;
}

// The app in this process, in a window, answering the parent on standard
// output. Every stage frame that drew is timed whole: the tick (timelines,
// scripts, tweens), the drawing and the present, until the pixels are out.
//   categories     go to the category screen (its tile rows scroll)
//   sequences      from there, go to the Sequences screen (its strip scrolls)
//   levels         from there, open a sequence game's level pages (they scroll)
//   game           from there, open the first level and start a run
//   toy            open the music toy and set two loops playing
//   scroll N       N frames of what scrolls on the screen moving
//   run N          N frames of whatever runs (fewer if it ends)
//   check          pixels where the window differs from a full redraw
//   rss            the process's peak RSS since the last check, in MB
int frameWorker() {
  rt::setLogToStderr(false);
  app::Options o;
  o.width = kW;
  o.height = kH;
  o.fixedSize = true;
  o.seed = 3;
  o.storage = scratch("frames");
  app::App a(o);
  std::string error;
  if (!a.start(error)) {
    std::printf("error %s\n", error.c_str());
    return 1;
  }
  rt::Renderer& renderer = *a.renderer();
  SDL_Renderer* r = renderer.sdlRenderer();
  std::vector<double> times, cpu;
  double began = 0, cpuBegan = 0;
  a.runtime().setBeforeFrame([&] {
    began = monotonicMs();
    cpuBegan = threadCpuMs();
  });
  a.runtime().setAfterFrame([&] {
    if (!renderer.drawIfChanged()) return;
    finish(r);
    times.push_back(monotonicMs() - began);
    cpu.push_back(threadCpuMs() - cpuBegan);
  });
  // What scrolls, along which axis, from where.
  rt::DisplayObject* strip = nullptr;
  bool vertical = false;
  double from = 0;
  int step = 0;
  auto scrolls = [&](rt::DisplayObject* o, bool down) {
    strip = o;
    vertical = down;
    from = o ? (down ? o->y() : o->x()) : 0;
    step = 0;
    return o != nullptr;
  };
  auto say = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  auto sayTimes = [&] {
    std::string line = "times";
    for (double t : times) line += " " + std::to_string(t);
    line += " cpu";
    for (double t : cpu) line += " " + std::to_string(t);
    say(line);
  };
  std::string line;
  char buf[256];
  while (std::fgets(buf, sizeof buf, stdin)) {
    std::istringstream cmd(buf);
    std::string what;
    int n = 0;
    cmd >> what >> n;
    if (what == "categories") {
      const bool ok = runLines(a, kToCategories) && scrolls(a.driver().resolve("//container/content"), false);
      say(ok ? "ok" : "error no tile rows on the category screen");
    } else if (what == "sequences") {
      const bool ok = runLines(a, kCategoriesToSequences) && scrolls(a.driver().resolve("//_iconContent"), false);
      say(ok ? "ok" : "error no scrolling strip on the Sequences screen");
    } else if (what == "levels") {
      rt::DisplayObject* page = nullptr;
      if (runLines(a, "tap //VedorudezAror_SEQ\nwait 4000\n")) page = a.driver().resolve("//selectionScreen1");
      const bool ok = page && scrolls(page->parent(), true);
      say(ok ? "ok" : "error no level pages: " + g_scriptError);
    } else if (what == "game") {
      scrolls(nullptr, false);
      const bool ok = runLines(a, "tap //selectionScreen1/lvl1\nwait 800\ntap //slate/inputPanel/right1\n"
                                  "tap //slate/inputPanel/waterBtn\ntap //slate/inputPanel/PlayBtn\n");
      say(ok ? "ok" : "error the game did not start: " + g_scriptError);
    } else if (what == "toy") {
      // The music toy with an instrument on the first slot of each track:
      // two characters dance while the loops play.
      scrolls(nullptr, false);
      shell::DoccumentClass& doc = *a.shellObject();
      doc.callIconScreen("cat_SEQ");
      runLines(a, "wait 1000\n");
      doc.loadGame("DivuzUde_SEQ");
      runLines(a, "wait 3000\n");
      auto toy = std::dynamic_pointer_cast<screens::DivuzUde>(doc.launcher().gameInstance);
      bool ok = toy && toy->slotsPerTrack() > 0;
      for (int track = 0; ok && track < 2; ++track)
        ok = runLines(a, "drag //inputPanel/btn" + std::to_string(1 + 2 * track) + " " +
                             std::to_string(centreOf(toy->slot(track, 0)).x) + " " +
                             std::to_string(centreOf(toy->slot(track, 0)).y) + "\nwait 200\n");
      ok = ok && runLines(a, "wait 1000\n") && a.driver().resolve("//char1");
      say(ok ? "ok" : "error the music toy does not play: " + g_scriptError);
    } else if (what == "scroll" && strip) {
      times.clear();
      cpu.clear();
      while (static_cast<int>(times.size()) < n) {
        const double to = from - 12.0 * (step++ % 40);
        if (vertical) strip->setY(to);
        else strip->setX(to);
        runLines(a, "wait 42\n");
      }
      // Back where it was, so that what is tapped next is where it was.
      const std::size_t measured = times.size();
      if (vertical) strip->setY(from);
      else strip->setX(from);
      runLines(a, "wait 42\n");
      times.resize(measured);
      cpu.resize(measured);
      sayTimes();
    } else if (what == "run") {
      times.clear();
      cpu.clear();
      for (int waits = 0; static_cast<int>(times.size()) < n && waits < 3 * n; ++waits) runLines(a, "wait 42\n");
      sayTimes();
    } else if (what == "check") {
      // The window as drawn frame by frame, against the same frame drawn
      // whole, every draw in full.
      SDL_Surface* damaged = renderer.capture();
      renderer.setDamageTracking(false);
      SDL_Surface* whole = renderer.capture();
      renderer.setDamageTracking(true);
      long differ = 0;
      for (int y = 0; damaged && whole && y < damaged->h && y < whole->h; ++y) {
        const auto* ra = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(damaged->pixels) +
                                                                static_cast<ptrdiff_t>(y) * damaged->pitch);
        const auto* rb = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(whole->pixels) +
                                                                static_cast<ptrdiff_t>(y) * whole->pitch);
        for (int x = 0; x < damaged->w && x < whole->w; ++x) differ += ((ra[x] ^ rb[x]) & 0xffffff) != 0;
      }
      SDL_FreeSurface(damaged);
      SDL_FreeSurface(whole);
      // The two pictures compared are no part of the next screen's peak.
      std::ofstream("/proc/self/clear_refs") << "5";
      say("differ " + std::to_string(differ));
    } else if (what == "rss") {
      say("rss " + std::to_string(statusKb(getpid(), "VmHWM:") / 1024.0));
    } else {
      say("error unknown command");
    }
  }
  return 0;
}

// A frame worker of one renderer, spoken to line by line.
class Worker {
 public:
  Worker(const Side& side, const std::string& size)
      : m_child({"/proc/self/exe", "--frame-worker", size}, side.env), m_name(side.name) {}
  void send(const std::string& command) { m_child.send(command + "\n"); }
  std::string answer() { return m_child.readLine(); }
  std::string ask(const std::string& command) {
    send(command);
    return answer();
  }
  [[nodiscard]] const std::string& name() const { return m_name; }
  std::vector<double> all, cpu;
  long differing = 0;
  double rssMb = 0;

 private:
  Child m_child;
  std::string m_name;
};

// "times T... cpu C...": wall times and the main thread's CPU times.
std::pair<std::vector<double>, std::vector<double>> parseTimes(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  std::pair<std::vector<double>, std::vector<double>> v;
  bool cpu = false;
  while (in >> word) {
    if (word == "cpu") {
      cpu = true;
      continue;
    }
    (cpu ? v.second : v.first).push_back(std::atof(word.c_str()));
  }
  return v;
}

// The sides take turns, a slice of frames each, the side that goes first
// swapping every round.
void alternate(std::vector<std::unique_ptr<Worker>>& ws, const std::string& command, int rounds, int perSlice) {
  for (int round = 0; round < rounds; ++round)
    for (std::size_t k = 0; k < ws.size(); ++k) {
      Worker& w = *ws[round % 2 ? ws.size() - 1 - k : k];
      const auto [t, c] = parseTimes(w.ask(command + " " + std::to_string(perSlice)));
      w.all.insert(w.all.end(), t.begin(), t.end());
      w.cpu.insert(w.cpu.end(), c.begin(), c.end());
    }
}

void reportFrames(const char* what, std::vector<std::unique_ptr<Worker>>& ws, double load) {
  std::printf("frame    %s at %dx%d (load %.1f):\n", what, kW, kH, load);
  double base = 0;
  for (auto& w : ws) {
    const double p50 = percentile(w->all, 50), p95 = percentile(w->all, 95);
    if (base == 0) base = p95;
    std::printf("frame      %-22s p50 %7.2f ms  p95 %7.2f ms  (%zu frames; p95 %.2fx the first; main thread's "
                "CPU a frame p50 %.2f ms, p95 %.2f ms; peak RSS %.1f MB; pixels differing from a full redraw: %ld)\n",
                w->name().c_str(), p50, p95, w->all.size(), base > 0 ? p95 / base : 0, percentile(w->cpu, 50),
                percentile(w->cpu, 95), w->rssMb, w->differing);
    w->all.clear();
    w->cpu.clear();
  }
  std::fflush(stdout);
}

// Every side goes to a screen; false (and a line) when one did not get there.
bool goTo(std::vector<std::unique_ptr<Worker>>& ws, const std::string& command) {
  for (auto& w : ws) w->send(command);
  bool all = true;
  for (auto& w : ws) {
    const std::string ok = w->answer();
    if (ok.rfind("ok", 0) != 0) {
      std::printf("frame    %s at %dx%d, %s: %s\n", w->name().c_str(), kW, kH, command.c_str(), ok.c_str());
      all = false;
    }
  }
  return all;
}

// Frames of one screen, the sides in turn, then each side's check and peak RSS.
void measure(std::vector<std::unique_ptr<Worker>>& ws, const char* what, const std::string& command, int rounds,
             int perSlice) {
  const double load = loadAverage();
  alternate(ws, command, rounds, perSlice);
  for (auto& w : ws) {
    w->rssMb = std::atof(w->ask("rss").c_str() + 4);
    w->differing = std::atol(w->ask("check").c_str() + 7);
  }
  reportFrames(what, ws, (load + loadAverage()) / 2);
}

void frames() {
  const int baseW = kW, baseH = kH;
  for (const auto& [w, h] : {std::pair{2400, 1080}, std::pair{3840, 2160}}) {
    kW = w;
    kH = h;
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    // OpenGL on llvmpipe is measured at the first size only: its threads
    // take most of the machine's cores at the larger one.
    std::vector<Side> sides = renderers();
    if (w > 2400 && sides.size() > 1) sides.resize(1);
    std::vector<std::unique_ptr<Worker>> ws;
    // The sides get ready side by side.
    for (const Side& s : sides) ws.push_back(std::make_unique<Worker>(s, size));
    if (goTo(ws, "categories")) {
      measure(ws, "category tile rows scrolling", "scroll", 8, 8);
      if (goTo(ws, "sequences")) {
        measure(ws, "Sequences screen scrolling", "scroll", 8, 8);
        if (goTo(ws, "levels")) {
          measure(ws, "a sequence game's level pages scrolling", "scroll", 8, 8);
          if (goTo(ws, "game")) measure(ws, "game board during a run", "run", 6, 6);
        }
      }
    }
    // The music toy in new processes, from the category screen.
    ws.clear();
    for (const Side& s : sides) ws.push_back(std::make_unique<Worker>(s, size));
    if (goTo(ws, "categories") && goTo(ws, "toy")) measure(ws, "music toy playing", "run", 6, 6);
  }
  kW = baseW;
  kH = baseH;
}

// CPU of an animated page at 1280x720 for each renderer: ten one-second
// slices of each in turn, after `script` brought it there.
void animatedCpu(const char* what, bool firstStart, const std::string& script) {
  std::vector<std::pair<std::string, std::unique_ptr<Child>>> apps;
  for (const Side& s : renderers()) {
    const std::string storage = scratch("cpu-" + std::to_string(apps.size()));
    if (firstStart) fs::remove(fs::path(storage) / "records.db");
    auto c = std::make_unique<Child>(std::vector<std::string>{appBinary(), "--size", "1280x720", "--fixed-size",
                                                              "--seed", "3", "--storage", storage, "--script", "-"},
                                     s.env);
    c->send(script);
    apps.emplace_back(s.name, std::move(c));
  }
  for (auto& [name, c] : apps) {
    if (!c->sync()) {
      std::printf("cpu      %s: %s did not come\n", name.c_str(), what);
      return;
    }
    c->send("wait 600000\n");
  }
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const double load0 = loadAverage();
  std::vector<double> ms(apps.size(), 0);
  for (int i = 0; i < 10; ++i)
    for (std::size_t k = 0; k < apps.size(); ++k) {
      const std::size_t j = i % 2 ? apps.size() - 1 - k : k;
      const Usage u0 = usageOf(apps[j].second->pid());
      std::this_thread::sleep_for(std::chrono::seconds(1));
      ms[j] += usageOf(apps[j].second->pid()).cpuMs - u0.cpuMs;
    }
  std::printf("cpu      %s at 1280x720, 10 s each in 1 s turns (load %.1f):", what, (load0 + loadAverage()) / 2);
  for (std::size_t k = 0; k < apps.size(); ++k)
    std::printf("%s %s %.1f %% of a core", k ? ";" : "", apps[k].first.c_str(), ms[k] / 100.0);
  std::printf("\n");
}

void animatedPages() {
  // A few dots move on the welcome page of the first-start questionnaire.
  animatedCpu("welcome page of the first-start questionnaire", true, kToTitle);
  // Two characters dance to the tracks of the music toy (about a fifth of the stage).
  const std::string swipe =
      "press 1200 420\nmove 900 420\nmove 600 420\nmove 300 420\nmove 100 420\nrelease 100 420\nwait 1500\n";
  animatedCpu("music toy playing", false,
              kToTitle + "tap //logo\nwait 2000\ntap //cat_BASIC\nwait 2000\ntap //iconBack\nwait 1000\n"
                         "tap //cat_SEQ\nwait 2000\n" + swipe + swipe + "tap //DivuzUde_SEQ\nwait 3000\n"
                         "drag //inputPanel/btn1 368 668\ndrag //inputPanel/btn3 818 668\nwait 1000\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> what(argv + 1, argv + argc);
  if (!what.empty() && what[0] == "--bare-window") return bareWindow();
  if (what.size() == 2 && what[0] == "--frame-worker") {
    if (std::sscanf(what[1].c_str(), "%dx%d", &kW, &kH) != 2) return 2;
    return frameWorker();
  }
  if (what.size() == 2 && what[0] == "--returning-user") {
    returningUser(what[1]);
    return 0;
  }
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "window_bench needs an X display (run it under xvfb-run)\n");
    return 2;
  }
  if (what.empty()) what = {"frame", "cpu", "idle", "present", "memory"};
  for (const auto& w : what) {
    if (w == "frame") frames();
    else if (w == "cpu") animatedPages();
    else if (w == "idle") idle();
    else if (w == "present") present();
    else if (w == "memory") memory();
    else {
      std::fprintf(stderr, "unknown figure %s (frame, cpu, idle, present, memory)\n", w.c_str());
      return 2;
    }
    std::fflush(stdout);
  }
  std::error_code ec;
  fs::remove_all(fs::temp_directory_path() / ("cg-window-bench-" + std::to_string(getpid())), ec);
  return 0;
}
