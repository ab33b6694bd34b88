// Cost of one headless frame of a busy 2400x1080 screen (about 300 shapes,
// 40 text fields, 20 images) drawn by rt::Renderer, beside the same
// primitives drawn with direct SDL calls from prepared data. The ratio of
// the two is the runtime's overhead.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Fonts.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Renderer.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"

namespace {

constexpr int kW = 2400, kH = 1080;

std::filesystem::path benchData() {
  return std::filesystem::temp_directory_path() / "cg-render-bench";
}

// Four 96x96 pictures: a soft disc of a colour on transparency.
void writeImages() {
  const std::uint32_t colors[] = {0xe04040, 0x40a0e0, 0x40c060, 0xe0c040};
  std::filesystem::create_directories(benchData() / "images");
  for (int i = 0; i < 4; ++i) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 96, 96, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 96; ++y) {
      // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond 96 pixels.
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < 96; ++x) {
        const double d = std::hypot(x - 47.5, y - 47.5) / 48;
        // Alpha is full up to d = 0.2 and falls evenly to 0 at d = 1.2. The middle of an edge, at
        // d = 0.99, still has about 53, while the corners, at 1.4, are clear.
        const auto a = static_cast<std::uint32_t>(std::clamp(1.2 - d, 0.0, 1.0) * 255);
        row[x] = (a << 24) | colors[i];
      }
    }
    IMG_SavePNG(s, (benchData() / "images" / ("disc" + std::to_string(i) + ".png")).string().c_str());
    SDL_FreeSurface(s);
  }
}

// The screen: ten panels of 30 shapes each, 40 labels and 20 images.
void buildScene(rt::Stage& stage) {
  // The fixed seed repeats the same number sequence on each run, so timings compare like with
  // like. An extra draw from rng anywhere shifts all the values after it and changes the scene.
  std::mt19937 rng(7);
  auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  auto color = [&]() { return static_cast<std::uint32_t>(rng() & 0xffffff); };
  for (int p = 0; p < 10; ++p) {
    auto panel = std::make_shared<rt::Container>();
    // Cells of 480x540 in five columns and two rows fill the 2400x1080 stage: panel 7 goes to
    // (960, 540).
    panel->setPos((p % 5) * 480.0, (p / 5) * 540.0);
    for (int i = 0; i < 30; ++i) {
      auto s = std::make_shared<rt::Shape>();
      auto& g = s->graphics();
      // The rectangles, where i % 4 is 0, are the translucent shapes, so the scene includes
      // blending of plain fills.
      g.beginFill(color(), i % 4 == 0 ? 0.8 : 1.0);
      if (i % 3 == 0) g.lineStyle(3, color());
      const double w = uni(30, 160), h = uni(30, 160);
      switch (i % 4) {
        case 0: g.drawRect(0, 0, w, h); break;
        case 1: g.drawRoundRect(0, 0, w, h, 14); break;
        case 2: g.drawEllipse(0, 0, w, h); break;
        default: {
          std::vector<rt::Point> star;
          // Ten points 36 degrees apart, switching between the full radius and 0.45 of it, make a
          // five-pointed star.
          for (int k = 0; k < 10; ++k) {
            const double r = (k % 2 ? 0.45 : 1.0) * w / 2, a = k * M_PI / 5;
            star.push_back({w / 2 + r * std::cos(a), w / 2 + r * std::sin(a)});
          }
          g.drawPolygon(star);
        }
      }
      s->setPos(uni(0, 400), uni(0, 460));
      // Turns six of the 30 shapes in a panel.
      if (i % 5 == 4) s->setRotation(uni(-40, 40));
      panel->addChild(s);
    }
    stage.addChild(panel);
  }
  const char* words[] = {"¡Muy bien!", "Nivel 12", "Jugar", "Año nuevo", "¿Listos?", "Camión", "Pingüino", "Música"};
  for (int i = 0; i < 40; ++i) {
    auto t = std::make_shared<rt::TextField>();
    rt::TextFormat f;
    f.size = 24 + (i % 5) * 4;
    f.color = color() & 0x7f7f7f;
    f.bold = true;
    t->setFormat(f);
    t->setAutoSize(rt::TextField::AutoSize::Left);
    t->setText(words[i % 8]);
    // Leaves 250x60 pixels of room at the right and bottom for the label.
    t->setPos(uni(0, kW - 250), uni(0, kH - 60));
    stage.addChild(t);
  }
  for (int i = 0; i < 20; ++i) {
    auto b = std::make_shared<rt::Bitmap>("images/disc" + std::to_string(i % 4) + ".png", 96, 96);
    b->setPos(uni(0, kW - 96), uni(0, kH - 96));
    stage.addChild(b);
  }
}

struct Scene {
  // The pictures are written and the data root is set before the scene is built, since its bitmaps
  // name their files relative to that root.
  Scene() {
    rt::setLogToStderr(false);
    writeImages();
    rt::setDataRoot(benchData().string());
    runtime = std::make_unique<rt::Runtime>(rt::Loop::Mode::Virtual, kW, kH);
    renderer = std::make_unique<rt::Renderer>(runtime->stagePtr());
    buildScene(runtime->stage());
    renderer->draw();  // textures made once, as on screen
    // To look at the screen being measured.
    if (const char* shot = std::getenv("CG_RENDER_BENCH_SHOT")) renderer->savePng(shot);
  }
  // Declared before the renderer so that it is destroyed after it; the renderer is built on this
  // runtime's stage.
  std::unique_ptr<rt::Runtime> runtime;
  std::unique_ptr<rt::Renderer> renderer;
};

// Built on the first call and shared by the benchmarks, so both ways of drawing work from the same
// tree. Each benchmark calls it before its timed loop, which keeps the setup out of the figures.
Scene& scene() {
  static Scene s;
  return s;
}

void BM_RendererFrame(benchmark::State& state) {
  auto& s = scene();
  for (auto _ : state) s.renderer->draw();
  state.counters["calls/frame"] = benchmark::Counter(
      static_cast<double>(s.renderer->stats().geometryCalls) / static_cast<double>(s.renderer->stats().frames));
}
BENCHMARK(BM_RendererFrame)->Unit(benchmark::kMillisecond);

void BM_RendererIdleFrame(benchmark::State& state) {
  auto& s = scene();
  // Uses up any pending change, so the loop times the check on a tree that stays the same.
  s.renderer->draw();
  for (auto _ : state) benchmark::DoNotOptimize(s.renderer->drawIfChanged());
}
BENCHMARK(BM_RendererIdleFrame)->Unit(benchmark::kMicrosecond);

// The same picture with direct SDL calls: vertex arrays built once in stage
// space, text and images as ready textures, onto an identical surface.
class DirectScene {
 public:
  // collect comes last because it creates textures with m_renderer and opens fonts, which needs
  // TTF_Init.
  explicit DirectScene(rt::Stage& stage) {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    TTF_Init();
    collect(stage, rt::Matrix{});
  }
  // The order matters: textures go before the renderer that made them, the renderer before the
  // surface it draws into, and fonts before TTF_Quit. Image textures are shared between ops and
  // belong to m_images, so only owned ones are destroyed through m_ops.
  ~DirectScene() {
    for (auto& op : m_ops)
      if (op.owned) SDL_DestroyTexture(op.tex);
    for (auto& [path, tex] : m_images) SDL_DestroyTexture(tex);
    for (auto& [key, font] : m_fonts) TTF_CloseFont(font);
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_surface);
    TTF_Quit();
  }
  DirectScene(const DirectScene&) = delete;
  DirectScene& operator=(const DirectScene&) = delete;

  void frame() {
    SDL_SetRenderDrawColor(m_renderer, 255, 255, 255, 255);
    SDL_RenderClear(m_renderer);
    // Ops are in the depth-first order of the tree, so later objects paint over earlier ones.
    for (const auto& op : m_ops) {
      if (op.tex) {
        SDL_RenderCopyF(m_renderer, op.tex, nullptr, &op.dst);
      } else {
        SDL_RenderGeometry(m_renderer, nullptr, op.verts.data(), static_cast<int>(op.verts.size()), nullptr, 0);
      }
    }
    // SDL may queue render commands. Nothing is presented here, so the flush is what brings the
    // drawing itself into the timed frame.
    SDL_RenderFlush(m_renderer);
  }

 private:
  // One draw call: a texture copied to dst when tex is set, otherwise untextured triangles from
  // verts.
  struct Op {
    std::vector<SDL_Vertex> verts;
    SDL_Texture* tex = nullptr;
    bool owned = false;
    SDL_FRect dst{};
  };

  // Walks the tree once, multiplying matrices on the way down, so frame has no transforms left to
  // do. Kinds without a case of their own are cast to Container, so a new kind that is not a
  // container needs its own case.
  void collect(const rt::DisplayObject& o, const rt::Matrix& parent) {
    const rt::Matrix m = parent * o.localMatrix();
    switch (o.kind()) {
      case rt::DisplayObject::Kind::Shape: {
        Op op;
        for (const auto& v : static_cast<const rt::Shape&>(o).graphics().triangles()) {
          const rt::Point p = m.apply(v.x, v.y);
          op.verts.push_back(
              SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, {v.r, v.g, v.b, v.a}, {0, 0}});
        }
        m_ops.push_back(std::move(op));
        break;
      }
      case rt::DisplayObject::Kind::Text: {
        const auto& t = static_cast<const rt::TextField&>(o);
        const auto& f = t.format();
        const std::string file = rt::FontRegistry::instance().resolve(f.font).file;
        // A reference into the map: a new key starts as null and is filled in on the next line, so
        // labels with the same file and whole-number size share one font.
        TTF_Font*& font = m_fonts[{file, static_cast<int>(f.size)}];
        if (!font) font = TTF_OpenFont(file.c_str(), static_cast<int>(f.size));
        SDL_Surface* s = TTF_RenderUTF8_Blended(
            font, t.text().c_str(), SDL_Color{Uint8(f.color >> 16), Uint8(f.color >> 8), Uint8(f.color), 255});
        Op op;
        op.tex = SDL_CreateTextureFromSurface(m_renderer, s);
        op.owned = true;
        // Adds the 2 pixel gutter between a text field's edge and its text. Only the translation
        // of m is used, which is enough because buildScene neither turns nor scales labels or
        // images.
        op.dst = SDL_FRect{static_cast<float>(m.tx + 2), static_cast<float>(m.ty + 2), static_cast<float>(s->w),
                           static_cast<float>(s->h)};
        SDL_FreeSurface(s);
        m_ops.push_back(std::move(op));
        break;
      }
      case rt::DisplayObject::Kind::Bitmap: {
        const auto& b = static_cast<const rt::Bitmap&>(o);
        // One texture for each path: the 20 bitmaps share four. owned stays false on their ops, so
        // the destructor frees each texture once, through this map.
        SDL_Texture*& tex = m_images[b.path()];
        if (!tex) {
          SDL_Surface* s = IMG_Load(rt::dataPath(b.path()).c_str());
          tex = SDL_CreateTextureFromSurface(m_renderer, s);
          SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
          SDL_FreeSurface(s);
        }
        Op op;
        op.tex = tex;
        op.dst = SDL_FRect{static_cast<float>(m.tx), static_cast<float>(m.ty), static_cast<float>(b.naturalWidth()),
                           static_cast<float>(b.naturalHeight())};
        m_ops.push_back(std::move(op));
        break;
      }
      default:
        for (const auto& child : static_cast<const rt::Container&>(o).children()) collect(*child, m);
    }
  }

  SDL_Surface* m_surface = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  std::vector<Op> m_ops;
  std::map<std::string, SDL_Texture*> m_images;
  std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
};

void BM_DirectSdlFrame(benchmark::State& state) {
  auto& s = scene();
  DirectScene direct(s.runtime->stage());
  for (auto _ : state) direct.frame();
}
BENCHMARK(BM_DirectSdlFrame)->Unit(benchmark::kMillisecond);

// Prints the overhead ratio after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Leaves out colour codes when the output goes to a file or pipe.
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  // Times are kept until Finalize because the two benchmarks being compared are reported in
  // separate calls.
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions, the mean stands for the benchmark.
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Iteration || r.aggregate_name == "mean")
        m_times[r.run_name.function_name] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto a = m_times.find("BM_RendererFrame"), b = m_times.find("BM_DirectSdlFrame");
    // Prints nothing when a filter left out either benchmark. Both are registered in milliseconds,
    // so the units cancel: 6 ms against 4 ms prints 1.500.
    if (a != m_times.end() && b != m_times.end() && b->second > 0)
      std::printf("renderer / direct SDL per frame: %.3f\n", a->second / b->second);
  }

 private:
  std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // The reporter is passed in by hand, which is why this program has its own main instead of
  // BENCHMARK_MAIN.
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
