// The window draws the same picture as the headless surface. Runs under a
// private Xvfb server and is skipped when none can be started.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/Renderer.h"
#include "platform/Runtime.h"
#include "render/RenderHelpers.h"
#include "support/TempDir.h"

namespace {

// An Xvfb server on a free display for the life of the object.
class XServer {
 public:
  XServer() { start(); }
  ~XServer() {
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      int status = 0;
      waitpid(m_pid, &status, 0);
    }
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  [[nodiscard]] const std::string& display() const { return m_display; }
  [[nodiscard]] const std::string& error() const { return m_error; }

 private:
  void start() {
    std::string xvfb;
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
      const std::string candidate = std::string(dir) + "/Xvfb";
      if (access(candidate.c_str(), X_OK) == 0) {
        xvfb = candidate;
        break;
      }
    }
    if (xvfb.empty()) {
      m_error = "Xvfb is not installed";
      return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
      m_error = "no pipe";
      return;
    }
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const std::string fdArg = std::to_string(fds[1]);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    m_pid = fork();
    if (m_pid == 0) {
      if (devNull >= 0) {
        dup2(devNull, 1);
        dup2(devNull, 2);
      }
      // -displayfd: the server picks a free display and writes its number.
      execl(xvfb.c_str(), "Xvfb", "-displayfd", fdArg.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    if (devNull >= 0) close(devNull);
    close(fds[1]);
    if (m_pid < 0) {
      close(fds[0]);
      m_error = "fork failed";
      return;
    }
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd p{fds[0], POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char c = 0;
      if (read(fds[0], &c, 1) != 1) break;
      if (c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (number.empty()) {
      m_error = "Xvfb did not report a display";
      return;
    }
    m_display = ":" + number;
  }

  pid_t m_pid = -1;
  std::string m_display;
  std::string m_error;
};

// A picture that exercises every kind of drawing: shapes, mirroring,
// rotation, alpha, a clip, an image and text with Spanish characters.
void buildScene(rt::Stage& stage) {
  stage.addChild(rtest::rect(10, 10, 60, 40, 0xff0000));
  auto mirrored = std::make_shared<rt::Container>();
  mirrored->setPos(160, 30);
  mirrored->setScaleX(-1);
  mirrored->addChild(rtest::rect(10, 0, 40, 30, 0x0000ff));
  stage.addChild(mirrored);
  auto rotated = rtest::rect(0, 0, 50, 20, 0x00aa00);
  rotated->setPos(230, 10);
  rotated->setRotation(30);
  stage.addChild(rotated);
  auto faded = rtest::rect(20, 60, 80, 50, 0x000000);
  faded->setAlpha(0.5);
  stage.addChild(faded);
  auto masked = std::make_shared<rt::Container>();
  masked->setPos(200, 80);
  masked->setClipRect(rt::Rect{0, 0, 60, 40});
  auto circle = std::make_shared<rt::Shape>();
  circle->graphics().beginFill(0xffaa00);
  circle->graphics().drawCircle(30, 30, 45);
  masked->addChild(circle);
  stage.addChild(masked);
  auto image = std::make_shared<rt::Bitmap>("images/window-halves.png", 40, 20);
  image->setPos(120, 130);
  image->setScaleX(-1);
  stage.addChild(image);
  auto label = rtest::text("¡Hola, niños!", 22, 0x202060);
  label->setPos(130, 180);
  label->setBox(180, 40);
  stage.addChild(label);
}

// SDL loads the X libraries itself and unloads them when video stops; kept
// loaded here, their one-time allocations stay attributable to them, which
// the leak checker's suppressions rely on.
void keepXLibrariesLoaded() {
  for (const char* lib : {"libX11.so.6", "libXext.so.6", "libXcursor.so.1", "libXi.so.6", "libXrandr.so.2",
                          "libXss.so.1", "libXfixes.so.3", "libXinerama.so.1", "libXxf86vm.so.1", "libxkbcommon.so.0",
                          "libdbus-1.so.3", "libGL.so.1", "libGLX.so.0", "libGLX_mesa.so.0", "libEGL.so.1",
                          "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
    dlopen(lib, RTLD_NOW | RTLD_GLOBAL);
}

// Only a render node means a GPU: a display-only card (a firmware
// framebuffer) leaves OpenGL to the CPU.
TEST(WindowRender, GpuDeviceIsARenderNode) {
  const struct {
    std::vector<std::string> entries;
    bool gpu;
  } cases[] = {{{}, false}, {{"card0"}, false}, {{"card0", "renderD128"}, true}, {{"by-path", "renderD129"}, true}};
  int n = 0;
  for (const auto& c : cases) {
    cgtest::TempDir dir("case" + std::to_string(n++));
    for (const auto& e : c.entries) std::ofstream(dir.path() / e).put('x');
    EXPECT_EQ(rt::hasGpuDevice(dir.path().string()), c.gpu) << c.entries.size() << " entries";
  }
  EXPECT_FALSE(rt::hasGpuDevice("/no/such/folder"));
}

TEST(WindowRender, ShowsTheSamePictureAsHeadless) {
  XServer x;
  if (x.display().empty()) GTEST_SKIP() << "no X server: " << x.error();
  const char* oldDisplay = std::getenv("DISPLAY");
  const std::optional<std::string> savedDisplay = oldDisplay ? std::optional<std::string>(oldDisplay) : std::nullopt;
  setenv("DISPLAY", x.display().c_str(), 1);
  keepXLibrariesLoaded();
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);

  const std::string savedRoot = rt::dataRoot();
  const auto root = std::filesystem::path(CG_TEST_BINARY_DIR) / "render-window-data";
  rtest::writePng(root / "images" / "window-halves.png", 40, 20,
                  [](int px, int) -> std::uint32_t { return px < 20 ? 0xff0000ff : 0xff00ff00; });
  rt::setDataRoot(root.string());

  {
    rt::Runtime runtime(rt::Loop::Mode::Virtual, 320, 240);
    rt::Renderer headless(runtime.stagePtr());
    rt::Renderer::Options opt;
    opt.mode = rt::Renderer::Mode::Window;
    opt.resizable = true;
    rt::Renderer window(runtime.stagePtr(), opt);
    if (!window.ok()) {
      rt::setDataRoot(savedRoot);
      GTEST_SKIP() << "no window on " << x.display() << ": " << SDL_GetError();
    }
    buildScene(runtime.stage());

    SDL_Surface* a = headless.capture();
    SDL_Surface* b = window.capture();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->w, 320);
    ASSERT_EQ(b->h, 240);
    // Renderers may round edges and blend glyphs a little differently; the
    // picture must still match nearly everywhere.
    int differing = 0;
    for (int y = 0; y < 240; ++y)
      for (int px = 0; px < 320; ++px)
        if (rtest::colorDistance(rtest::pixelOf(a, px, y), rtest::pixelOf(b, px, y)) > 48) ++differing;
    EXPECT_LT(differing, 320 * 240 / 100) << differing << " pixels differ";
    RecordProperty("differing_pixels", differing);
    // Without a GPU both draw with SDL's software renderer: the same pixels.
    if (!rt::hasGpuDevice()) {
      int notExact = 0;
      for (int y = 0; y < 240; ++y)
        for (int px = 0; px < 320; ++px)
          notExact += (rtest::pixelOf(a, px, y) & 0xffffff) != (rtest::pixelOf(b, px, y) & 0xffffff);
      EXPECT_EQ(notExact, 0);
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);

    // Known points, read from the window itself.
    struct Probe {
      int x, y;
      std::uint32_t color;
    } const probes[] = {{40, 30, 0xff0000}, {130, 45, 0x0000ff}, {170, 45, 0xffffff}, {60, 85, 0x808080},
                        {230, 100, 0xffaa00}, {230, 125, 0xffffff}, {90, 135, 0x00ff00}, {115, 135, 0x0000ff}};
    for (const auto& p : probes) {
      SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
      EXPECT_LE(rtest::colorDistance(window.pixelAt(p.x, p.y), p.color), 8);
    }

    // A resized window keeps the whole stage, letterboxed and scaled.
    SDL_SetWindowSize(window.window(), 640, 480);
    int ow = 0, oh = 0;
    for (int i = 0; i < 200 && ow != 640; ++i) {
      SDL_PumpEvents();
      SDL_Delay(10);
      SDL_GetRendererOutputSize(window.sdlRenderer(), &ow, &oh);
    }
    RecordProperty("resized", ow == 640 && oh == 480 ? "yes" : "no");
    if (ow == 640 && oh == 480) {
      window.resize(640, 480);
      EXPECT_TRUE(window.drawIfChanged());
      const rt::Point p = window.windowToStage(80, 60);
      EXPECT_NEAR(p.x, 40, 1);
      EXPECT_NEAR(p.y, 30, 1);
      EXPECT_LE(rtest::colorDistance(window.pixelAt(40, 30), 0xff0000), 8);
      EXPECT_LE(rtest::colorDistance(window.pixelAt(130, 45), 0x0000ff), 8);
    }
  }

  rt::setDataRoot(savedRoot);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (savedDisplay) {
    setenv("DISPLAY", savedDisplay->c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

}  // namespace
