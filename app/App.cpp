#include "app/App.h"
#include "app/DamagedFilesScreen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#include "platform/Art.h"
#include "platform/Device.h"
#include "platform/EventLog.h"
#include "platform/Loaders.h"
#include "platform/Log.h"
#include "platform/MovieClip.h"
#include "platform/Paths.h"
#include "platform/Records.h"
#include "platform/Renderer.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/TextField.h"
#include "services/Services.h"
#include "shell/DoccumentClass.h"
#include "shell/Neighbours.h"
#include "shell/SoundManager.h"
#include "shell/Utilities.h"

namespace app {

namespace {

constexpr const char* kPhoneCpu = "ARM64";

bool parseSize(const std::string& s, int& w, int& h) {
  char x = 0;
  std::istringstream in(s);
  return (in >> w >> x >> h) && x == 'x' && in.eof() && w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

}  // namespace

std::string usage() {
  std::string u =
      "usage: coding-games [--headless] [--size WxH] [--fixed-size] [--data DIR] [--storage DIR]\n"
      "                    [--lang CODE] [--settings FILE] [--set KEY=VALUE] [--seed N]\n"
      "                    [--script FILE|-] [device facts]\n"
      "device facts:\n";
  for (const std::string& l : rt::Device::flagHelp()) u += "  " + l + "\n";
  return u;
}

namespace {

// One command-line option: a switch, or a word that takes the next one as
// its value; `apply` sets it and says what is wrong with a bad value.
struct OptionEntry {
  const char* name;
  bool takesValue;
  bool (*apply)(Options& o, std::string value, std::string& error);
};

bool setPath(std::string& field, std::string value) {
  field = std::move(value);
  return true;
}

const OptionEntry kOptions[] = {
    {"--headless", false, [](Options& o, std::string, std::string&) { return o.headless = true; }},
    {"--fixed-size", false, [](Options& o, std::string, std::string&) { return o.fixedSize = true; }},
    {"--help", false, [](Options& o, std::string, std::string&) { return o.help = true; }},
    {"-h", false, [](Options& o, std::string, std::string&) { return o.help = true; }},
    {"--size", true,
     [](Options& o, std::string v, std::string& error) {
       if (parseSize(v, o.width, o.height)) return true;
       error = "--size takes WxH, e.g. 1280x720";
       return false;
     }},
    {"--data", true, [](Options& o, std::string v, std::string&) { return setPath(o.data, std::move(v)); }},
    {"--storage", true, [](Options& o, std::string v, std::string&) { return setPath(o.storage, std::move(v)); }},
    {"--settings", true, [](Options& o, std::string v, std::string&) { return setPath(o.settings, std::move(v)); }},
    {"--script", true, [](Options& o, std::string v, std::string&) { return setPath(o.script, std::move(v)); }},
    {"--set", true,
     [](Options& o, std::string v, std::string&) {
       o.sets.push_back(std::move(v));
       return true;
     }},
    {"--lang", true,
     [](Options& o, std::string v, std::string&) {
       o.deviceFlags.emplace_back("--langs", std::move(v));
       return true;
     }},
    {"--seed", true,
     [](Options& o, std::string v, std::string& error) {
       char* end = nullptr;
       const unsigned long long seed = std::strtoull(v.c_str(), &end, 10);
       if (v.empty() || *end) {
         error = "--seed takes a number";
         return false;
       }
       o.seed = seed;
       return true;
     }},
    {"--locale", true,
     [](Options& o, std::string v, std::string&) {
       // The system writes "en_US", a tag "en-US": both name the same locale.
       std::replace(v.begin(), v.end(), '_', '-');
       o.deviceFlags.emplace_back("--locale", std::move(v));
       return true;
     }},
};

}  // namespace

bool parseArgs(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const OptionEntry* option = nullptr;
    for (const OptionEntry& e : kOptions)
      if (a == e.name) option = &e;
    if (option) {
      std::string value;
      if (option->takesValue) {
        if (i + 1 >= argc) {
          error = a + " needs a value";
          return false;
        }
        value = argv[++i];
      }
      if (!option->apply(o, std::move(value), error)) return false;
    } else if (a.rfind("--", 0) == 0 && i + 1 < argc) {
      // Device facts are checked when the device is set up.
      o.deviceFlags.emplace_back(a, argv[++i]);
    } else {
      error = "unknown argument: " + a;
      return false;
    }
  }
  return true;
}

App::App(Options options) : m_options(std::move(options)) {}

App::~App() {
  // The shell goes first, while the runtime it draws on still exists.
  shell::damagedFilesHook() = nullptr;
  m_shell.reset();
  services::resetAll();
  services::shellLink() = {};
  shell::SoundManager::destroyInstance();
  shell::Utilities::clearScrolls();
  m_driver.reset();
  if (m_runtime) m_runtime->loop().setWakeHandler(nullptr);
  rt::ArtLibrary::instance().clear();
  if (m_runtime) m_runtime->stage().removeChildren();
  rt::SoundMixer::get().shutdown();
  m_renderer.reset();
  m_runtime.reset();
  rt::RecordStore::resetInstance();
}

bool App::start(std::string& error) {
  if (!m_options.data.empty()) rt::setDataRoot(std::filesystem::absolute(m_options.data).string());
  if (!m_options.storage.empty()) rt::setStorageRoot(std::filesystem::absolute(m_options.storage).string());
  std::error_code ec;
  std::filesystem::create_directories(rt::storageRoot(), ec);
  // A second copy on the same folder would write over the first one's records.
  if (!m_lock.acquire(rt::storageRoot(), error)) return false;
  rt::startDebugLog();
  rt::storage::removePartials();
  rt::settings().load(m_options.settings.empty() ? rt::dataPath("settings.json") : m_options.settings);
  for (const std::string& s : m_options.sets) {
    std::string err;
    if (!rt::settings().applyOverride(s, err)) rt::log("--set " + err);
  }
  rt::Device& dev = rt::Device::get();
  // Whatever machine runs it, the app is a phone's unless --cpu says
  // otherwise: the back key (Escape) asks before leaving and the background mutes.
  dev.setCpuArchitecture(kPhoneCpu);
  for (auto& [flag, value] : m_options.deviceFlags) {
    std::string err;
    if (!dev.applyFlag(flag, value, err)) {
      error = "unknown argument: " + flag;
      return false;
    }
    if (!err.empty()) {
      error = err;
      return false;
    }
  }

  m_runtime = std::make_unique<rt::Runtime>(m_options.headless ? rt::Loop::Mode::Virtual : rt::Loop::Mode::Real,
                                            m_options.width, m_options.height);
  if (m_options.seed) m_runtime->random().seed(*m_options.seed);

  rt::Renderer::Options ro;
  ro.mode = m_options.headless ? rt::Renderer::Mode::Headless : rt::Renderer::Mode::Window;
  ro.resizable = !m_options.fixedSize;
  m_renderer = std::make_unique<rt::Renderer>(m_runtime->stagePtr(), ro);
  if (!m_renderer->ok()) {
    error = m_options.headless ? "could not make the drawing surface" : "could not open a window (try --headless)";
    return false;
  }
  if (!m_options.headless) {
    dev.setHost(std::make_unique<rt::WindowDeviceHost>(m_renderer->window()));
    SDL_DisplayMode dm;
    if (SDL_GetDesktopDisplayMode(0, &dm) == 0) dev.reportScreenFromWindow(std::max(dm.w, dm.h), std::min(dm.w, dm.h));
    m_runtime->setAfterFrame([this] { m_renderer->drawIfChanged(); });
    // A worker's post wakes the window's event wait.
    static const Uint32 wakeEvent = SDL_RegisterEvents(1);
    m_runtime->loop().setWakeHandler([] {
      SDL_Event e{};
      e.type = wakeEvent;
      SDL_PushEvent(&e);
    });
  } else {
    dev.setScreenSize(m_options.width, m_options.height);
  }
  if (m_options.headless) {
    rt::SoundMixer::get().useBackend(rt::SoundMixer::Backend::Silent);
  } else {
    // The window shows its first frame before anything slower happens; the
    // audio device opens meanwhile on a thread (the first sound waits for it).
    m_renderer->draw();
    rt::SoundMixer::get().useBackendInBackground(rt::SoundMixer::Backend::Sdl);
  }
  rt::ArtLibrary::instance().setSoundStarter([](const std::string& path, rt::Token t) { rt::playSound(path, t); });

  Driver::Hooks h;
  h.shot = [this](const std::string& file, std::string& err) {
    m_renderer->draw();
    if (!m_renderer->savePng(file)) {
      err = "could not write " + file;
      return false;
    }
    return true;
  };
  h.record = [](const std::string& name) { return rt::toJson(rt::records(name)); };
  h.events = [] { return rt::EventLog::instance().take(); };
  h.activate = [] { rt::Device::get().activate(); };
  h.deactivate = [] { rt::Device::get().deactivate(); };
  h.back = [] { rt::Device::get().backKey(); };
  if (!m_options.headless) h.wait = [this](double ms) { pumpWindow(ms); };
  m_driver = std::make_unique<Driver>(*m_runtime, h);

  // Records are written through at each change; going to the background
  // saves anything still unsaved, in case the app is never resumed.
  m_runtime->stage().addEventListener(rt::ev::DEACTIVATE, [](rt::Event&) { rt::RecordStore::instance().flushAll(); },
                                      {"flushRecords", false, {}});
  showFirstScreen();
  return true;
}

namespace {

// The shell's other art packages, each with a class its screens cannot be
// built without: the side screens (the parental gate in front of the
// settings, the feedback survey), the category bar and the template every
// tile is made from.
struct ShellPackage {
  const char* path;
  const char* needed;
};
constexpr ShellPackage kShellPackages[] = {
    {"ScreensSwf/SideScreens.art", "parentalLock"},
    {"iconSwf/feedBack.art", "feedBack"},
    {"iconSwf/category.art", "category"},
    {"iconSwf/TileTemplate.art", "GameTile"},
};

}  // namespace

void App::showFirstScreen() {
  // The shell's root clip comes from its art package, so the package is
  // there before the shell starts. Without it (or without a root clip it can
  // build on) no screen could be drawn: the app says its files are damaged.
  // So it does when another shell package is damaged: every screen is whole
  // or the app says why it cannot be.
  shell::damagedFilesHook() = [this](const std::string& path, const std::string& why) {
    showDamagedFiles(path, why);
  };
  rt::ArtLibrary::instance().load(
      shell::DoccumentClass::SHELL_ART,
      [this] {
        const std::string missing = missingShellArt();
        if (!missing.empty()) return showDamagedFiles(shell::DoccumentClass::SHELL_ART, missing);
        loadShellPackage(0);
      },
      [this](const std::string& msg) {
        showDamagedFiles(shell::DoccumentClass::SHELL_ART, "it did not load (" + msg + ")");
      },
      m_scope.token());
}

void App::loadShellPackage(size_t index) {
  if (index >= std::size(kShellPackages)) {
    m_shell = shell::DoccumentClass::launch();
    return;
  }
  const ShellPackage& p = kShellPackages[index];
  rt::ArtLibrary::instance().load(
      p.path,
      [this, index, p] {
        if (!rt::ArtLibrary::instance().hasClass(p.needed))
          return showDamagedFiles(p.path, std::string("it has no ") + p.needed + " clip");
        loadShellPackage(index + 1);
      },
      [this, p](const std::string& msg) { showDamagedFiles(p.path, "it did not load (" + msg + ")"); },
      m_scope.token());
}

std::string App::missingShellArt() {
  // The root clip and the frames of the home, settings and feedback pages.
  constexpr int kRootFrames = 6;
  rt::ClipPtr root = rt::ArtLibrary::instance().create(shell::DoccumentClass::ROOT_CLASS);
  if (!root) return std::string("it has no ") + shell::DoccumentClass::ROOT_CLASS + " clip";
  if (root->totalFrames() < kRootFrames)
    return std::string("its ") + shell::DoccumentClass::ROOT_CLASS + " clip has " +
           std::to_string(root->totalFrames()) + " frames, fewer than " + std::to_string(kRootFrames);
  if (root->numChildren() == 0) return std::string("its ") + shell::DoccumentClass::ROOT_CLASS + " clip is empty";
  return {};
}

void App::showDamagedFiles(const std::string& path, const std::string& why) {
  if (m_damagedShown) return;  // said once
  m_damagedShown = true;
  rt::log("the shell's art " + path + " cannot be used: " + why + "; the app shows that its files are damaged");
  // The shell may be what called: it goes in a later callback, and with it
  // every screen and listener of it, so nothing stays behind the screen or
  // listens for the back key.
  m_runtime->loop().post(
      [this] {
        m_shell.reset();
        rt::Stage& stage = m_runtime->stage();
        stage.removeChildren();
        stage.addChild(
            makeDamagedFilesScreen(stage.stageWidth(), stage.stageHeight(), rt::Device::get().primaryLanguage()));
        // Nothing listens for the back key here, so it closes the app.
      },
      m_scope.token());
}

bool App::pumpWindow(double ms) {
  // Sleeps until the next queued item is due (rounded up, so it is due on
  // waking), the end of `ms`, an event, or a worker's post; with nothing
  // queued and no end it blocks, so a still screen costs nothing.
  const bool bounded = std::isfinite(ms);
  const Uint64 until = SDL_GetTicks64() + (bounded ? static_cast<Uint64>(std::ceil(std::max(ms, 0.0))) : 0);
  do {
    double wait = m_runtime->loop().runDue();
    if (bounded) {
      const Uint64 t = SDL_GetTicks64();
      wait = std::min(wait, t < until ? static_cast<double>(until - t) : 0.0);
    }
    SDL_Event e;
    const int got = std::isfinite(wait)
                        ? SDL_WaitEventTimeout(&e, static_cast<int>(std::min(std::ceil(wait), 86400000.0)))
                        : SDL_WaitEvent(&e);
    if (got) {
      do {
        switch (e.type) {
          case SDL_QUIT: m_quit = true; break;
          case SDL_MOUSEBUTTONDOWN: m_runtime->stage().pointerDown(e.button.x, e.button.y); break;
          case SDL_MOUSEBUTTONUP: m_runtime->stage().pointerUp(e.button.x, e.button.y); break;
          case SDL_MOUSEMOTION: m_runtime->stage().pointerMove(e.motion.x, e.motion.y); break;
          case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) rt::Device::get().backKey();
            break;
          case SDL_WINDOWEVENT:
            rt::Device::get().windowEvent(e.window.event);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
              m_renderer->resize(e.window.data1, e.window.data2);
              m_runtime->requestFrame();
            }
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
              m_renderer->invalidate();
              m_runtime->requestFrame();
            }
            break;
          default: break;  // a worker's wake-up: its post runs in runDue
        }
      } while (!m_quit && SDL_PollEvent(&e));
    }
  } while (!m_quit && (!bounded || SDL_GetTicks64() < until));
  return !m_quit;
}

int App::runScript(std::istream& in, std::ostream& out, std::ostream& err) {
  std::string error;
  const int line = m_driver->runScript(in, out, error);
  if (line) {
    err << "script error at line " << line << ": " << error << std::endl;
    return 2;
  }
  return 0;
}

int App::runInteractive() {
  if (m_options.headless) {
    m_runtime->advance(30000);
    m_renderer->draw();
    // Drawn into a new file of an unpredictable name, then put in place:
    // a link planted at shot.png is replaced, never written through.
    std::string error;
    auto out = rt::storage::NewFile::create("", "shot.png", error);
    if (!out || !m_renderer->savePng(out->path()) || !out->commit(error)) {
      std::cerr << "cannot write " << rt::storagePath("shot.png") << (error.empty() ? "" : ": " + error) << std::endl;
      return 1;
    }
    std::cout << rt::storagePath("shot.png") << std::endl;
    return 0;
  }
  pumpWindow(std::numeric_limits<double>::infinity());
  return 0;
}

}  // namespace app
