// Drawing only what changed: every frame drawn with damage tracking is the
// same picture, pixel for pixel, as the same frame drawn whole; a still
// frame redraws nothing and a small mover redraws little.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Renderer.h"
#include "platform/Runtime.h"
#include "render/RenderHelpers.h"

namespace {

using rtest::rect;
using rtest::text;

// One stage drawn twice a frame: by a renderer that redraws what changed,
// and by one that redraws everything.
struct Pair {
  explicit Pair(const std::shared_ptr<rt::Stage>& stage) : full(stage), damaged(stage) {
    full.setDamageTracking(false);
  }
  // Draws a frame with both; the pixels where they differ.
  int frame() {
    full.draw();
    damaged.draw();
    return rtest::differingPixels(damaged, full);
  }
  rt::Renderer full;
  rt::Renderer damaged;
};

TEST(DamageTracking, EveryFrameEqualsAFullRedrawWhateverChanges) {
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 320, 200};
  rt::Stage& stage = runtime.stage();
  Pair pair(runtime.stagePtr());
  stage.addChild(rect(0, 0, 320, 200, 0xeeddcc));
  stage.addChild(rect(-40, -30, 400, 260, 0x224488, 0.4));  // translucent, wider than the stage
  auto ring = std::make_shared<rt::Shape>();
  ring->graphics().lineStyle(3, 0x00aa00, 0.8);
  ring->graphics().beginFill(0xffcc00, 0.9);
  ring->graphics().drawEllipse(0, 0, 90, 60);
  ring->setPos(150, 70);
  stage.addChild(ring);
  auto masked = std::make_shared<rt::Container>();
  masked->setPos(20, 110);
  masked->setClipRect(rt::Rect{0, 0, 140, 60});
  stage.addChild(masked);
  std::vector<rt::Shape*> strip;
  for (int i = 0; i < 8; ++i) {
    auto s = rect(i * 30, 5, 24, 40, 0x113355 * static_cast<std::uint32_t>(i + 1), i % 2 ? 0.6 : 1.0);
    strip.push_back(s.get());
    masked->addChild(s);
  }
  auto label = text("Año ¡bien!", 18, 0x101010);
  label->setPos(200, 20);
  stage.addChild(label);
  auto tilted = text("go", 30, 0x802020);
  tilted->setPos(240, 120);
  tilted->setRotation(15);
  stage.addChild(tilted);
  auto mover = rect(0, 0, 20, 20, 0x00ff00, 0.7);
  stage.addChild(mover);
  std::shared_ptr<rt::Shape> extra;

  // What each frame changes, one kind of change after another.
  const std::vector<std::function<void()>> changes = {
      [] {},
      [&] { mover->setPos(30, 40); },
      [&] { mover->setPos(33.3, 41.7); },             // a fraction of a pixel
      [&] { masked->setX(masked->x() - 7.5); },        // the masked strip scrolls
      [&] { strip[2]->setAlpha(0.3); },
      [&] { ring->setRotation(25); },
      [&] { label->setText("Adiós"); },                // a new text texture
      [&] { label->setScaleX(1.37), label->setScaleY(1.37); },  // a scaled picture
      [&] { tilted->setRotation(40); },
      [&] { tilted->setX(150); },                      // a picture moves over the ring
      [&] { stage.setChildIndex(mover.get(), 1); },    // the mover goes under the translucent layer
      [&] { extra = rect(100, 100, 60, 30, 0xff0000, 0.5), stage.addChild(extra); },
      [&] { ring->setVisible(false); },
      [&] { stage.removeChild(extra.get()); },
      [&] { masked->setClipRect(rt::Rect{10, 0, 100, 60}); },
      [&] { pair.full.setBackground(0x336699), pair.damaged.setBackground(0x336699); },
      [&] { mover->setPos(300, 190); },                // partly off the stage
      [] {},
  };
  for (std::size_t f = 0; f < changes.size(); ++f) {
    changes[f]();
    EXPECT_EQ(pair.frame(), 0) << "frame " << f;
  }
  // A frame where nothing moved redraws no pixel; one small mover redraws
  // about its old and new place.
  pair.damaged.draw();
  EXPECT_EQ(pair.damaged.stats().lastFramePixels, 0u);
  mover->setPos(280, 170);
  pair.damaged.draw();
  EXPECT_GT(pair.damaged.stats().lastFramePixels, 0u);
  EXPECT_LT(pair.damaged.stats().lastFramePixels, 320u * 200u / 10u);
  // Someone else drew into the target: the next frame redraws it all.
  pair.damaged.invalidate();
  pair.damaged.draw();
  EXPECT_EQ(pair.damaged.stats().lastFramePixels, 320u * 200u);
}

}  // namespace

namespace {

// A text drawn long at one size keeps only its copy of that size; drawn at
// another size, it is rasterised again: the same picture as a renderer that
// never drew it before.
TEST(DamageTracking, ATextLongDrawnAtOneSizeIsRightAtTheNext) {
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 320, 200};
  rt::Stage& stage = runtime.stage();
  Pair pair(runtime.stagePtr());
  stage.addChild(rect(0, 0, 320, 200, 0xeeddcc));
  auto label = text("Año ¡bien!", 18, 0x101010);
  label->setPos(40, 60);
  label->setScaleX(1.37);
  label->setScaleY(1.37);
  stage.addChild(label);
  for (int f = 0; f < 80; ++f) ASSERT_EQ(pair.frame(), 0) << "frame " << f;
  for (const double s : {1.9, 1.37, 0.8}) {
    label->setScaleX(s);
    label->setScaleY(s);
    EXPECT_EQ(pair.frame(), 0) << "scale " << s;
    EXPECT_GT(pair.damaged.stats().lastFramePixels, 0u) << "scale " << s;
    rt::Renderer fresh(runtime.stagePtr());
    fresh.draw();
    EXPECT_EQ(rtest::differingPixels(fresh, pair.damaged), 0) << "scale " << s;
  }
}

}  // namespace

namespace {

std::shared_ptr<rt::Shape> roundRect(double x, double y, double w, double h, std::uint32_t color, double alpha = 1) {
  auto s = std::make_shared<rt::Shape>();
  s->graphics().beginFill(color, alpha);
  s->graphics().drawRoundRect(x, y, w, h, 14);
  return s;
}

// Draws under a later opaque rectangle are left out or cut short; what
// shows is the same as drawing every draw whole, frame by frame, whatever
// covers what: shadows under cards, a card's border under its face, a
// cover cut by its clip, covers at fractions of a pixel or partly off the
// stage, a turned or translucent rectangle (no cover), pictures and texts
// under a cover, and the damage of a frame.
TEST(DamageTracking, DrawsUnderOpaqueRectanglesLeftOutShowTheSame) {
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 320, 200};
  rt::Stage& stage = runtime.stage();
  Pair pair(runtime.stagePtr());
  stage.addChild(rect(0, 0, 320, 200, 0x6a2c91));
  auto row = std::make_shared<rt::Container>();
  stage.addChild(row);
  for (int i = 0; i < 4; ++i) {
    const double x = 8 + i * 78.5;
    row->addChild(roundRect(x + 3, 23, 70, 90, 0x000000, 0.22));  // shadow
    row->addChild(roundRect(x, 20, 70, 90, 0xb04ad8));            // border
    row->addChild(roundRect(x + 4, 24, 62, 82, 0xffffff));        // face
    auto caption = text("Nivel " + std::to_string(i + 1), 12, 0x2050a0);
    caption->setPos(x + 6, 80);
    row->addChild(caption);
  }
  // A cover that its clip cuts: what lies outside the clip shows.
  auto clipped = std::make_shared<rt::Container>();
  clipped->setClipRect(rt::Rect{0, 0, 60, 40});
  clipped->setPos(20, 130);
  auto under = text("debajo", 16, 0x101010);
  under->setPos(10, 140);
  stage.addChild(under);
  stage.addChild(rect(0, 125, 120, 60, 0x00aa00, 0.5));
  clipped->addChild(rect(-50, -50, 300, 300, 0xffcc00));
  stage.addChild(clipped);
  // Not covers: turned, or translucent.
  auto turned = rect(0, 0, 50, 30, 0x2222ff);
  turned->setPos(200, 140);
  turned->setRotation(20);
  stage.addChild(turned);
  auto faint = rect(150, 130, 60, 50, 0xff0000, 0.95);
  stage.addChild(faint);
  // A cover at fractions of a pixel, partly off the stage, over a text.
  auto late = text("tapado", 20, 0x000000);
  late->setPos(260, 150);
  stage.addChild(late);
  auto cover = rect(0, 0, 90.7, 40.3, 0x30c0c0);
  cover->setPos(250.4, 145.6);
  stage.addChild(cover);

  const std::vector<std::function<void()>> changes = {
      [] {},
      [&] { row->setX(row->x() - 12.25); },  // the row scrolls under nothing, the covers with it
      [&] { row->setX(row->x() - 12.25); },
      [&] { cover->setPos(-30.2, 150.5); },  // partly off the left edge
      [&] { cover->setPos(262.7, 171.1); },  // partly off the right and bottom
      [&] { clipped->setClipRect(rt::Rect{5, 5, 40, 20}); },
      [&] { turned->setRotation(0); },       // now upright: a cover
      [&] { faint->setAlpha(1.0 / 0.95), faint->setAlpha(1); },
      [&] { stage.setChildIndex(cover.get(), 1); },  // under everything else
      [&] { row->setX(-5); },
      [] {},
  };
  for (std::size_t f = 0; f < changes.size(); ++f) {
    changes[f]();
    EXPECT_EQ(pair.frame(), 0) << "frame " << f;
  }
  EXPECT_GT(pair.damaged.stats().hiddenSkips, 0u) << "the faces hide their shadows and borders";
  EXPECT_EQ(pair.full.stats().hiddenSkips, 0u);
}

}  // namespace
