// Cost of one stage frame and of hit testing on a busy display tree: 2,000
// clips in rows, 100 of them playing multi-frame timelines with keyframed
// children (and a child that comes and goes with its frame span).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/MovieClip.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"

namespace {

constexpr int kClips = 2000;
constexpr int kPlaying = 100;
constexpr int kPerRow = 50;

std::shared_ptr<rt::Shape> tile(double w, double h, std::uint32_t color) {
  auto s = std::make_shared<rt::Shape>();
  s->graphics().beginFill(color);
  s->graphics().drawRoundRect(0, 0, w, h, 4);
  return s;
}

std::shared_ptr<const rt::ClipDef> staticDef() {
  auto d = std::make_shared<rt::ClipDef>();
  d->className = "StaticTile";
  d->totalFrames = 1;
  rt::TimelineChildDef face;
  face.name = "face";
  face.make = [] { return tile(20, 20, 0x4488cc); };
  d->children.push_back(face);
  return d;
}

std::shared_ptr<const rt::ClipDef> walkerDef() {
  auto d = std::make_shared<rt::ClipDef>();
  d->className = "Walker";
  d->totalFrames = 24;
  d->labels = {{1, "walk"}, {13, "turn"}};
  rt::TimelineChildDef body;
  body.name = "body";
  body.first = 1;
  body.last = 24;
  body.make = [] { return tile(16, 20, 0xcc8844); };
  rt::Keyframe k1;
  k1.frame = 1;
  k1.props.x = 0;
  k1.props.rotation = -10;
  k1.interpolate = true;
  rt::Keyframe k12;
  k12.frame = 12;
  k12.props.x = 4;
  k12.props.rotation = 10;
  k12.interpolate = true;
  rt::Keyframe k24;
  k24.frame = 24;
  k24.props.x = 0;
  k24.props.rotation = -10;
  body.keys = {k1, k12, k24};
  rt::TimelineChildDef arm = body;
  arm.name = "arm";
  arm.make = [] { return tile(4, 12, 0x224466); };
  rt::Keyframe a1;
  a1.frame = 1;
  a1.props.scaleY = 1;
  a1.props.alpha = 1;
  a1.interpolate = true;
  rt::Keyframe a24;
  a24.frame = 24;
  a24.props.scaleY = 0.5;
  a24.props.alpha = 0.5;
  arm.keys = {a1, a24};
  rt::TimelineChildDef spark;
  spark.name = "spark";
  spark.first = 6;
  spark.last = 9;  // made on entry, dropped on exit
  spark.make = [] { return tile(6, 6, 0xffee00); };
  d->children = {body, arm, spark};
  return d;
}

// The tree: rows of clips on the stage; every 20th clip plays.
struct Scene {
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 1280, 720};
  Scene() {
    const auto still = staticDef();
    const auto walk = walkerDef();
    std::shared_ptr<rt::Container> row;
    for (int i = 0; i < kClips; ++i) {
      if (i % kPerRow == 0) {
        row = std::make_shared<rt::Container>();
        row->setName(std::string("row").append(std::to_string(i / kPerRow)));
        row->setPos(10, 10 + 17.5 * (i / kPerRow));
        runtime.stage().addChild(row);
      }
      const bool plays = i % (kClips / kPlaying) == 0;
      auto clip = std::make_shared<rt::MovieClip>(plays ? walk : still);
      clip->setName(std::string("c").append(std::to_string(i)));
      clip->setPos(25.0 * (i % kPerRow), 0);
      clip->setScale(0.8);
      row->addChild(clip);
    }
    runtime.advance(runtime.loop().frameInterval());  // first frames shown
  }
};

void BM_AdvanceOneStageFrame(benchmark::State& state) {
  Scene scene;
  const double dt = scene.runtime.loop().frameInterval();
  for (auto _ : state) scene.runtime.advance(dt);
  state.SetLabel(std::to_string(kClips) + " clips, " + std::to_string(kPlaying) + " playing");
}
BENCHMARK(BM_AdvanceOneStageFrame)->Unit(benchmark::kMicrosecond);

// 1,000 stage points per iteration, on clips and in the gaps between them.
void BM_HitTestThousandPoints(benchmark::State& state) {
  Scene scene;
  std::vector<rt::Point> points;
  for (int i = 0; i < 1000; ++i) points.push_back({(i * 37) % 1280 + 0.5, (i * 53) % 720 + 0.5});
  for (auto _ : state) {
    int hits = 0;
    for (const auto& p : points) hits += scene.runtime.stage().objectUnder(p.x, p.y) != nullptr;
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(BM_HitTestThousandPoints)->Unit(benchmark::kMicrosecond);

// The pointer case in play: the tree changed since the last look (timelines
// moved), so the first hit test after a frame works the bounds out afresh.
void BM_FrameThenOneHitTest(benchmark::State& state) {
  Scene scene;
  const double dt = scene.runtime.loop().frameInterval();
  int i = 0;
  for (auto _ : state) {
    scene.runtime.advance(dt);
    ++i;
    benchmark::DoNotOptimize(scene.runtime.stage().objectUnder((i * 37) % 1280 + 0.5, (i * 53) % 720 + 0.5));
  }
}
BENCHMARK(BM_FrameThenOneHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
