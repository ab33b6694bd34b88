// The app in a window beside plain SDL, each figure a ratio of two sides
// measured in turn within one run, so the drift of a shared machine falls on
// both sides alike. Needs an X display (e.g. `xvfb-run -a -s "-screen 0
// 2400x1080x24"`); see the README.
//
//   frame   frame time of the Sequences screen while it scrolls and of a game
//           board during a run, against a plain-SDL replay of the same
//           captured frame (the same triangles and textures, every triangle
//           blended, nothing left out or cached)
//   idle    CPU and main-thread wake-ups over 10 s on the title, against a
//           bare SDL window
//   present time from start to the first present, against a bare SDL window
//   memory  peak RSS at the category screen, and RSS growth over 20 game
//           open/close cycles
//
// window_bench [frame] [idle] [present] [memory]   (all by default)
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
#include "platform/Display.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "platform/Renderer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kW = 2400, kH = 1080;

double monotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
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
const std::string kToSequences = kToCategories + "tap //cat_BASIC\nwait 1500\ntap //cat_SEQ\nwait 1500\n";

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

// Copies of the captured textures, so the replay owns what it draws.
class Replay {
 public:
  explicit Replay(SDL_Renderer* r) : m_r(r) {}
  ~Replay() {
    for (auto& [from, to] : m_copies) SDL_DestroyTexture(to);
  }
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  void take(std::vector<rt::Renderer::CapturedDraw> draws) {
    m_draws = std::move(draws);
    for (auto& d : m_draws)
      if (d.texture) d.texture = copyOf(d.texture);
  }
  // Draws the captured frame as a plain SDL program would.
  void frame(std::uint32_t background, bool present = true) {
    SDL_RenderSetClipRect(m_r, nullptr);
    SDL_SetRenderDrawColor(m_r, (background >> 16) & 0xff, (background >> 8) & 0xff, background & 0xff, 255);
    SDL_RenderClear(m_r);
    SDL_SetRenderDrawBlendMode(m_r, SDL_BLENDMODE_BLEND);
    for (const auto& d : m_draws) {
      SDL_RenderSetClipRect(m_r, &d.clip);
      SDL_RenderGeometry(m_r, d.texture, d.vertices.data(), static_cast<int>(d.vertices.size()), nullptr, 0);
    }
    if (present) SDL_RenderPresent(m_r);
  }

 private:
  SDL_Texture* copyOf(SDL_Texture* t) {
    auto it = m_copies.find(t);
    if (it != m_copies.end()) return it->second;
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    SDL_Texture* c = SDL_CreateTexture(m_r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Texture* old = SDL_GetRenderTarget(m_r);
    SDL_SetRenderTarget(m_r, c);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(m_r, nullptr);
    SDL_RenderCopy(m_r, t, nullptr, nullptr);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(m_r, old);
    SDL_SetTextureBlendMode(c, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(c, SDL_ScaleModeLinear);
    m_copies[t] = c;
    return c;
  }
  SDL_Renderer* m_r;
  std::vector<rt::Renderer::CapturedDraw> m_draws;
  std::map<SDL_Texture*, SDL_Texture*> m_copies;
};

// One pixel read back: the frame's drawing is done before the clock stops.
void finish(SDL_Renderer* r) {
  std::uint32_t px = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
}

struct FrameTimes {
  std::vector<double> app, raw;
  long differing = 0;  // pixels where the app's frame and the replay differ
};

std::vector<std::uint32_t> readAll(SDL_Renderer* r) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  std::vector<std::uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h));
  SDL_RenderSetLogicalSize(r, 0, 0);
  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
  SDL_RenderSetLogicalSize(r, kW, kH);
  return px;
}

// Each turn: `change` moves the picture on, the app draws it (timed), then
// the captured draws of that same frame are replayed plainly (timed).
FrameTimes measureFrames(app::App& a, int turns, const std::function<void(int)>& change) {
  rt::Renderer& renderer = *a.renderer();
  SDL_Renderer* r = renderer.sdlRenderer();
  Replay replay(r);
  FrameTimes t;
  for (int i = 0; i < turns; ++i) {
    change(i);
    std::vector<rt::Renderer::CapturedDraw> draws;
    renderer.captureNextFrame(&draws);
    double t0 = monotonicMs();
    renderer.draw();
    finish(r);
    t.app.push_back(monotonicMs() - t0);
    // The first turns also compare the two pictures (outside the timing):
    // the cache is drawn and first used among them.
    replay.take(std::move(draws));
    t0 = monotonicMs();
    replay.frame(renderer.background());
    finish(r);
    t.raw.push_back(monotonicMs() - t0);
    if (i < 6) {
      // Both read before their present: a back buffer is undefined after one.
      SDL_Surface* sent = renderer.capture();
      replay.frame(renderer.background(), false);
      const auto plain = readAll(r);
      SDL_RenderPresent(r);
      for (int y = 0; sent && y < sent->h && y < kH; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(sent->pixels) +
                                                                 static_cast<ptrdiff_t>(y) * sent->pitch);
        for (int x = 0; x < sent->w && x < kW; ++x)
          t.differing += ((row[x] ^ plain[static_cast<size_t>(y) * kW + static_cast<size_t>(x)]) & 0xffffff) != 0;
      }
      SDL_FreeSurface(sent);
    }
    renderer.invalidate();
  }
  return t;
}

void report(const char* what, const FrameTimes& t) {
  const double a = median(t.app), b = median(t.raw);
  std::printf("frame    %s: app %.2f ms, plain replay %.2f ms (medians of %zu, in turn): ratio %.2f; "
              "pixels differing in the first 6 frames: %ld\n",
              what, a, b, t.app.size(), b > 0 ? a / b : 0, t.differing);
}

bool runLines(app::App& a, const std::string& lines) {
  std::istringstream in(lines);
  std::ostringstream out;
  std::string error;
  const int bad = a.driver().runScript(in, out, error);
  if (bad) std::printf("frame    script line %d failed: %s\n", bad, error.c_str());
  return bad == 0;
}

void frames() {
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
    std::printf("frame    %s\n", error.c_str());
    return;
  }
  if (!runLines(a, kToSequences)) return;
  rt::DisplayObject* strip = a.driver().resolve("//_iconContent");
  if (!strip) {
    std::printf("frame    no scrolling strip on the Sequences screen\n");
    return;
  }
  const double x0 = strip->x();
  report("Sequences screen scrolling", measureFrames(a, 60, [&](int i) { strip->setX(x0 - 12.0 * (i % 40)); }));
  strip->setX(x0);

  if (!runLines(a, "tap //VedorudezAror_SEQ\nwait 2000\ntap //selectionScreen1/lvl1\nwait 800\n"
                   "tap //slate/inputPanel/right1\ntap //slate/inputPanel/waterBtn\ntap //slate/inputPanel/PlayBtn\n"
                   "wait 100\n"))
    return;
  report("game board during a run", measureFrames(a, 40, [&](int) { runLines(a, "wait 42\n"); }));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> what(argv + 1, argv + argc);
  if (!what.empty() && what[0] == "--bare-window") return bareWindow();
  if (what.size() == 2 && what[0] == "--returning-user") {
    returningUser(what[1]);
    return 0;
  }
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "window_bench needs an X display (run it under xvfb-run)\n");
    return 2;
  }
  if (what.empty()) what = {"frame", "idle", "present", "memory"};
  for (const auto& w : what) {
    if (w == "frame") frames();
    else if (w == "idle") idle();
    else if (w == "present") present();
    else if (w == "memory") memory();
    else {
      std::fprintf(stderr, "unknown figure %s (frame, idle, present, memory)\n", w.c_str());
      return 2;
    }
    std::fflush(stdout);
  }
  std::error_code ec;
  fs::remove_all(fs::temp_directory_path() / ("cg-window-bench-" + std::to_string(getpid())), ec);
  return 0;
}
