// Headless drawing: what the software surface shows for shapes, transforms,
// alpha, clipping, images and text fields.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Fonts.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Renderer.h"
#include "platform/Runtime.h"
#include "render/RenderHelpers.h"

namespace {

using rtest::rect;
using rtest::text;
constexpr std::uint32_t kWhite = 0xffffff, kRed = 0xff0000, kBlue = 0x0000ff, kGreen = 0x00ff00;

// Collects log lines for as long as it lives. The hook is a single process-wide slot holding this
// object's address, so keep one instance at a time and don't copy it: the destructor of either
// would clear the slot for both.
struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    // The lambda captures nothing, so it can serve as a plain function pointer; the object travels
    // through the self argument. Each line is copied into a string, as a view doesn't own its
    // characters.
    rt::setLogHook([](std::string_view l, void* self) { static_cast<LogCapture*>(self)->lines.emplace_back(l); }, this);
  }
  ~LogCapture() { rt::setLogHook(nullptr, nullptr); }
  [[nodiscard]] int count(const std::string& part) const {
    int n = 0;
    // Adds 0 or 1 per line, so a line that holds the text twice still counts once.
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
};

class RenderTest : public ::testing::Test {
 protected:
  // Declared before the renderer, which is built from this runtime's stage; members are
  // constructed in this order and destroyed in reverse.
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 200, 150};
  rt::Renderer renderer{runtime.stagePtr()};
  rt::Stage& stage() { return runtime.stage(); }

  template <typename T>
  T* add(std::shared_ptr<T> obj, rt::Container* parent = nullptr) {
    // Taken before the move empties obj. The pointer is good only while the tree keeps the object,
    // so it must not be used after removeChildren.
    T* raw = obj.get();
    (parent ? parent : &stage())->addChild(std::move(obj));
    return raw;
  }
  rt::Container* container(double x, double y, rt::Container* parent = nullptr) {
    auto c = std::make_shared<rt::Container>();
    c->setPos(x, y);
    return add(std::move(c), parent);
  }
  // Pixels darker than mid grey inside and outside a stage rectangle.
  std::pair<int, int> darkInsideOutside(const rt::Rect& r) {
    SDL_Surface* s = renderer.capture();
    int in = 0, out = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        const std::uint32_t p = rtest::pixelOf(s, x, y);
        // The plain mean of the channels, so a pure red pixel, at 85, counts as dark as well as
        // black does.
        const int lum = static_cast<int>(((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff)) / 3;
        // Light pixels are skipped; the others are placed by their centre. A box from x 20, 80
        // wide, therefore takes columns 20 to 99, and a box with fractional edges has a clear
        // answer for each pixel.
        if (lum >= 128) continue;
        (r.contains(x + 0.5, y + 0.5) ? in : out)++;
      }
    SDL_FreeSurface(s);
    return {in, out};
  }
  // Leftmost and rightmost columns with a dark pixel (-1 when none).
  std::pair<int, int> darkColumns() {
    SDL_Surface* s = renderer.capture();
    int lo = -1, hi = -1;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        if (rtest::colorDistance(rtest::pixelOf(s, x, y), kWhite) > 128) {
          // The -1 means no column yet, so the first hit has to replace it; a plain minimum would
          // stay at -1. For hi, -1 is already below every column and max is enough.
          if (lo < 0 || x < lo) lo = x;
          hi = std::max(hi, x);
        }
    SDL_FreeSurface(s);
    return {lo, hi};
  }
};

TEST_F(RenderTest, ShapeColourAtKnownPointsOverTheBackground) {
  ASSERT_TRUE(renderer.ok());
  add(rect(20, 30, 50, 40, kRed));
  // No draw() comes first: here and below, pixelAt must show the stage as it is at the moment of
  // the call.
  EXPECT_EQ(renderer.pixelAt(40, 50), kRed);
  EXPECT_EQ(renderer.pixelAt(20, 30), kRed);  // first pixel of the rect
  // 50 wide from 20 and 40 high from 30 covers columns 20 to 69 and rows 30 to 69, so column 70 is
  // the first one outside.
  EXPECT_EQ(renderer.pixelAt(69, 69), kRed);  // last pixel of the rect
  EXPECT_EQ(renderer.pixelAt(70, 50), kWhite);
  EXPECT_EQ(renderer.pixelAt(10, 10), kWhite);
  renderer.setBackground(0x102030);
  EXPECT_EQ(renderer.pixelAt(10, 10), 0x102030u);
  // Outside the stage the answer is 0, not the background. With the background now 0x102030 the
  // two can be told apart.
  EXPECT_EQ(renderer.pixelAt(-1, 10), 0u);
  EXPECT_EQ(renderer.pixelAt(200, 10), 0u);
}

TEST_F(RenderTest, AlphaMultipliesDownTheTreeAndWithTheFill) {
  struct Case {
    const char* what;
    double fillAlpha, objectAlpha, parentAlpha;
    int expected;  // grey level of black over white
  };
  // The alphas multiply, and black over white leaves 255 * (1 - product): 0.5 gives 127.5, taken
  // as 128; 0.5 * 0.5 gives 191.25, taken as 191; 1 gives 0.
  const Case cases[] = {
      {"object alpha 0.5", 1, 0.5, 1, 128},
      {"fill alpha 0.5", 0.5, 1, 1, 128},
      {"parent and child 0.5", 1, 0.5, 0.5, 191},
      {"fill and object 0.5", 0.5, 0.5, 1, 191},
      {"opaque", 1, 1, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stage().removeChildren();
    auto* parent = container(0, 0);
    parent->setAlpha(c.parentAlpha);
    add(rect(10, 10, 50, 50, 0x000000, c.fillAlpha), parent)->setAlpha(c.objectAlpha);
    // The multiplication copies the level into all three channels: 128 becomes 0x808080.
    const std::uint32_t grey = (static_cast<std::uint32_t>(c.expected) * 0x010101u);
    // Two levels of slack, since blending may round differently from the table.
    EXPECT_LE(rtest::colorDistance(renderer.pixelAt(30, 30), grey), 2) << std::hex << renderer.pixelAt(30, 30);
  }
}

TEST_F(RenderTest, TransformsMoveMirrorAndRotateChildren) {
  // A child rect in the parent's lower right quadrant: local x 10..40, y 10..30.
  struct Case {
    const char* what;
    double scaleX, scaleY, rotation;
    int redX, redY, whiteX, whiteY;
  };
  // The parent's origin is at (100, 75), so the plain rect covers 110..140 x 85..105. Mirrored
  // sideways it covers 60..90. Turned by 90 degrees, local (x, y) lands at (100 - y, 75 + x),
  // which is 70..90 x 85..115. Doubled, it covers 120..180 x 95..135.
  const Case cases[] = {
      {"plain", 1, 1, 0, 125, 95, 75, 95},
      {"mirrored sideways appears left of the origin", -1, 1, 0, 75, 95, 125, 95},
      {"mirrored up-down appears above the origin", 1, -1, 0, 125, 55, 125, 95},
      {"rotated 90 degrees clockwise", 1, 1, 90, 80, 100, 125, 95},
      {"rotated 180 degrees", 1, 1, 180, 75, 55, 125, 95},
      {"scaled twice", 2, 2, 0, 150, 115, 115, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stage().removeChildren();
    auto* parent = container(100, 75);
    parent->setScaleX(c.scaleX);
    parent->setScaleY(c.scaleY);
    parent->setRotation(c.rotation);
    add(rect(10, 10, 30, 20, kRed), parent);
    EXPECT_EQ(renderer.pixelAt(c.redX, c.redY), kRed);
    EXPECT_EQ(renderer.pixelAt(c.whiteX, c.whiteY), kWhite);
  }
}

TEST_F(RenderTest, HiddenAndTransparentObjectsDrawNothing) {
  auto* parent = container(0, 0);
  auto* shape = add(rect(10, 10, 50, 50, kRed), parent);
  auto* mirror = container(0, 0);
  mirror->graphics().beginFill(kBlue);
  mirror->graphics().drawRect(100, 10, 50, 50);  // a container's own drawing
  EXPECT_EQ(renderer.pixelAt(30, 30), kRed);
  EXPECT_EQ(renderer.pixelAt(120, 30), kBlue);
  // Each switch is turned back before the next one is tried, so every white reading has a single
  // cause: the shape's own visibility, the parent's visibility, then the parent's alpha.
  shape->setVisible(false);
  EXPECT_EQ(renderer.pixelAt(30, 30), kWhite);
  shape->setVisible(true);
  parent->setVisible(false);
  EXPECT_EQ(renderer.pixelAt(30, 30), kWhite);
  parent->setVisible(true);
  parent->setAlpha(0);
  EXPECT_EQ(renderer.pixelAt(30, 30), kWhite);
  mirror->setAlpha(0);
  EXPECT_EQ(renderer.pixelAt(120, 30), kWhite);
}

TEST_F(RenderTest, BrokenTransformsDrawNothingAndTheRestStillDraws) {
  add(rect(10, 10, 30, 30, kRed));
  // The blue rects come after the red one and would cover (20, 20) if a broken value were replaced
  // by its default. Each breaks one property: NaN position, overflowing scale, far-off position,
  // NaN alpha.
  add(rect(0, 0, 30, 30, kBlue))->setX(std::nan(""));
  add(rect(0, 0, 30, 30, kBlue))->setScale(1e300);
  add(rect(0, 0, 30, 30, kBlue))->setY(-1e200);
  add(rect(0, 0, 30, 30, kBlue))->setAlpha(std::nan(""));
  EXPECT_EQ(renderer.pixelAt(20, 20), kRed);
  EXPECT_EQ(renderer.pixelAt(100, 100), kWhite);
}

TEST_F(RenderTest, ClipRectHidesWhatLiesOutsideIt) {
  // A mask at (20, 20) of 50 x 50 over a bigger shape.
  auto* masked = container(20, 20);
  masked->setClipRect(rt::Rect{0, 0, 50, 50});
  add(rect(0, 0, 100, 100, kRed), masked);
  EXPECT_EQ(renderer.pixelAt(40, 40), kRed);
  // The clip spans 20 to 70 on the stage, so 69 is the last column and row that shows.
  EXPECT_EQ(renderer.pixelAt(69, 69), kRed);
  EXPECT_EQ(renderer.pixelAt(70, 40), kWhite);
  EXPECT_EQ(renderer.pixelAt(40, 70), kWhite);

  // Clips nest: only the overlap of both shows.
  auto* inner = container(30, 0, masked);
  // On the stage this clip spans x 50..100 and the outer one 20..70, so blue may show only in
  // 50..70. At 45 the red below is seen, and at 75 the outer clip has already ended.
  inner->setClipRect(rt::Rect{0, 0, 50, 50});
  add(rect(0, 0, 100, 100, kBlue), inner);
  EXPECT_EQ(renderer.pixelAt(60, 40), kBlue);
  EXPECT_EQ(renderer.pixelAt(45, 40), kRed);
  EXPECT_EQ(renderer.pixelAt(75, 40), kWhite);

  // The clip is in the object's own space, so a mirrored mask mirrors too.
  auto* mirrored = container(150, 80);
  mirrored->setScaleX(-1);
  // Mirrored about x 150, the clip covers 110..150 on the stage. The green rect covers -50..250
  // there, so all three points lie on it and only the clip decides which of them show.
  mirrored->setClipRect(rt::Rect{0, 0, 40, 40});
  add(rect(-100, 0, 300, 100, kGreen), mirrored);
  EXPECT_EQ(renderer.pixelAt(130, 100), kGreen);
  EXPECT_EQ(renderer.pixelAt(160, 100), kWhite);
  EXPECT_EQ(renderer.pixelAt(105, 100), kWhite);
}

TEST_F(RenderTest, ScrollViewportShowsTheScrolledPartOfItsContent) {
  auto* viewport = container(20, 20);
  viewport->setClipRect(rt::Rect{0, 0, 50, 50});
  auto* content = container(0, 0, viewport);
  // In stage rows the viewport is 20..70, red fills 20..60 and blue runs from 60 to 160, cut at
  // 70.
  add(rect(0, 0, 50, 40, kRed), content);
  add(rect(0, 40, 50, 100, kBlue), content);
  EXPECT_EQ(renderer.pixelAt(40, 40), kRed);
  EXPECT_EQ(renderer.pixelAt(40, 65), kBlue);
  EXPECT_EQ(renderer.pixelAt(40, 75), kWhite);
  // Red now spans rows -10 to 30 and blue starts at 30. Row 15 lies on the red but above the
  // viewport, so it stays white only if the clip doesn't scroll with the content.
  content->setY(-30);  // scrolled up by 30
  EXPECT_EQ(renderer.pixelAt(40, 25), kRed);
  EXPECT_EQ(renderer.pixelAt(40, 40), kBlue);
  EXPECT_EQ(renderer.pixelAt(40, 75), kWhite);
  EXPECT_EQ(renderer.pixelAt(40, 15), kWhite);
  content->setY(-500);  // content scrolled away entirely
  EXPECT_EQ(renderer.pixelAt(40, 40), kWhite);
}

class RenderImageTest : public RenderTest {
 protected:
  // The data root is shared by the whole process; it is saved here before SetUp changes it and put
  // back in TearDown.
  std::string savedRoot = rt::dataRoot();
  std::filesystem::path root = std::filesystem::path(CG_TEST_BINARY_DIR) / "render-data";
  void SetUp() override {
    // 40 x 20: blue left half, green right half, the bottom 5 rows transparent.
    rtest::writePng(root / "images" / "halves.png", 40, 20, [](int x, int y) -> std::uint32_t {
      if (y >= 15) return 0x00000000;
      return x < 20 ? 0xff0000ff : 0xff00ff00;
    });
    rt::setDataRoot(root.string());
  }
  void TearDown() override { rt::setDataRoot(savedRoot); }
  rt::Bitmap* bitmap(double x, double y) {
    // The bitmap has the size of the file, so one local unit is one image pixel at scale 1.
    auto b = std::make_shared<rt::Bitmap>("images/halves.png", 40, 20);
    b->setPos(x, y);
    return add(std::move(b));
  }
};

TEST_F(RenderImageTest, BitmapDrawsAtItsPlaceMirroredAndRotated) {
  auto* plain = bitmap(40, 40);  // 40..80 x 40..60
  EXPECT_EQ(renderer.pixelAt(45, 45), kBlue);
  EXPECT_EQ(renderer.pixelAt(75, 45), kGreen);
  EXPECT_EQ(renderer.pixelAt(45, 58), kWhite);  // the transparent rows
  EXPECT_EQ(renderer.pixelAt(85, 45), kWhite);

  auto* mirrored = bitmap(130, 40);
  // The scale works about the object's own x, so the picture extends to the left of 130 instead of
  // staying in place.
  mirrored->setScaleX(-1);  // 90..130, green on the left now
  EXPECT_EQ(renderer.pixelAt(95, 45), kGreen);
  EXPECT_EQ(renderer.pixelAt(125, 45), kBlue);

  auto* rotated = bitmap(180, 70);
  // Local (x, y) lands at (180 - y, 70 + x). The transparent rows, y 15 to 20, become columns 160
  // to 165, which is why column 162 is white.
  rotated->setRotation(90);  // x 160..180, y 70..110; blue on top
  EXPECT_EQ(renderer.pixelAt(175, 75), kBlue);
  EXPECT_EQ(renderer.pixelAt(175, 105), kGreen);
  EXPECT_EQ(renderer.pixelAt(162, 75), kWhite);  // the transparent rows, now on the left

  auto* doubled = bitmap(0, 100);
  // Row 138 on the stage is local row 19, one of the transparent ones.
  doubled->setScale(2);  // 0..80 x 100..140
  EXPECT_EQ(renderer.pixelAt(10, 110), kBlue);
  EXPECT_EQ(renderer.pixelAt(70, 110), kGreen);
  EXPECT_EQ(renderer.pixelAt(70, 138), kWhite);

  plain->setAlpha(0.5);
  // Half blue over white: red and green fall to about 128 and blue stays full.
  EXPECT_LE(rtest::colorDistance(renderer.pixelAt(45, 45), 0x8080ff), 2);
  // Four bitmaps and many frames have used the file by now.
  EXPECT_EQ(renderer.stats().imageLoads, 1u);  // one file, one texture for all
}

TEST_F(RenderImageTest, MissingImageIsLoggedOnceAndDrawsNothing) {
  LogCapture logs;
  auto b = std::make_shared<rt::Bitmap>("images/none.png", 10, 10);
  b->setPos(10, 10);
  add(std::move(b));
  EXPECT_EQ(renderer.pixelAt(15, 15), kWhite);
  // pixelAt has already drawn once; this second frame must not log the missing file again.
  renderer.draw();
  EXPECT_EQ(logs.count("images/none.png"), 1);
}

// ---- text ----

TEST_F(RenderTest, TextDrawsInsideItsBoxAndNowhereElse) {
  auto* t = add(text("WWWWWWWWWWWWWWWWWWWW Hola"));
  t->setPos(20, 30);
  t->setBox(80, 40);  // far narrower than the text: the rest is cut off
  const auto [in, out] = darkInsideOutside({20, 30, 80, 40});
  // Without a lower bound, a field that drew nothing at all would pass the check for the outside.
  EXPECT_GT(in, 100);
  EXPECT_EQ(out, 0);
}

TEST_F(RenderTest, TextUsesTheFormatColourAndAlignment) {
  auto* t = add(text("Hola", 24, kRed));
  t->setBox(200, 40);
  // Glyph edges are blended with the background, so the loop only asks for one pixel close to the
  // full colour.
  SDL_Surface* s = renderer.capture();
  bool sawRed = false;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) sawRed |= rtest::colorDistance(rtest::pixelOf(s, x, y), kRed) < 20;
  SDL_FreeSurface(s);
  EXPECT_TRUE(sawRed);

  rt::TextFormat f = t->format();
  f.color = 0x000000;
  // The box is as wide as the stage, 200, so the limits are halves of it for left and right, and
  // the middle half for centre.
  struct Case {
    rt::TextFormat::Align align;
    int minLeft, maxRight;  // where the dark columns must lie
  } const cases[] = {{rt::TextFormat::Align::Left, 0, 100}, {rt::TextFormat::Align::Center, 50, 150},
                     {rt::TextFormat::Align::Right, 100, 200}};
  for (const auto& c : cases) {
    f.align = c.align;
    t->setFormat(f);
    const auto [lo, hi] = darkColumns();
    SCOPED_TRACE(static_cast<int>(c.align));
    EXPECT_GE(lo, c.minLeft);
    EXPECT_LT(hi, c.maxRight);
    // Also rejects an empty picture, where both columns are -1 and the difference is 0.
    EXPECT_GT(hi - lo, 30);
  }
}

TEST_F(RenderTest, LayoutMeasuresWithTheRealFont) {
  rt::TextFormat f;
  f.size = 24;
  const auto& tm = rt::textMeasurer();
  // An even-width estimate would make these equal.
  EXPECT_LT(tm.width(f, "iiii") * 1.5, tm.width(f, "WWWW"));
  EXPECT_GT(tm.lineHeight(f), 20);
  EXPECT_LT(tm.lineHeight(f), 50);
}

TEST_F(RenderTest, SpanishCharactersHaveGlyphsAndDraw) {
  rt::TextFormat f;
  f.size = 30;
  f.bold = true;
  TTF_Font* font = renderer.fonts()->font(f, 30);
  ASSERT_NE(font, nullptr);
  // Each character is given twice: as UTF-8 for the text field and as a code point for the font
  // lookup.
  const std::pair<const char*, Uint32> chars[] = {{"á", 0xE1}, {"é", 0xE9}, {"í", 0xED}, {"ó", 0xF3}, {"ú", 0xFA},
                                                  {"ñ", 0xF1}, {"Ñ", 0xD1}, {"ü", 0xFC}, {"¿", 0xBF}, {"¡", 0xA1}};
  auto* t = add(text("", 30));
  t->setPos(50, 50);
  t->setBox(60, 50);
  for (const auto& [utf8, cp] : chars) {
    SCOPED_TRACE(utf8);
    // Checked apart from the pixels, because a font may draw a placeholder box for a missing glyph
    // and the dark pixel count would accept it.
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp));
    EXPECT_GT(rt::textMeasurer().width(f, utf8), 3);
    // The one field is reused, so this also needs each new text to replace the picture of the one
    // before.
    t->setText(utf8);
    const auto [in, out] = darkInsideOutside({50, 50, 60, 50});
    EXPECT_GT(in, 10);
    EXPECT_EQ(out, 0);
  }
}

TEST_F(RenderTest, BrokenUtf8StillDrawsTheReadablePart) {
  // 0xff and 0xfe never occur in UTF-8, and 0xc3 opens a two-byte character that the string ends
  // before completing. The space after \xfe also ends the escape, as a following c would be read
  // as another hex digit.
  auto* t = add(text("ab\xff\xfe cd \xc3"));
  t->setPos(10, 10);
  t->setBox(150, 40);
  const auto [in, out] = darkInsideOutside({10, 10, 150, 40});
  EXPECT_GT(in, 20);
  EXPECT_EQ(out, 0);
}

TEST_F(RenderTest, WordWrapAndLineBreaksMakeSeveralDrawnLines) {
  auto* t = add(text("uno dos tres cuatro cinco seis", 20));
  t->setPos(10, 10);
  t->setBox(110, 130);
  t->setMultiline(true);
  const double lineH = rt::textMeasurer().lineHeight(t->format());
  // Multiline alone doesn't wrap: the text stays on one line although it is wider than the box.
  EXPECT_EQ(t->lines().size(), 1u);  // no wrap: one long line
  t->setWordWrap(true);
  ASSERT_GE(t->lines().size(), 3u);
  // 110 less a margin of 2 on each side leaves 106 for the text.
  for (const auto& l : t->lines()) EXPECT_LE(l.width, 106);
  // The third line is drawn where the layout put it.
  const double third = 10 + 2 + 2 * lineH;
  EXPECT_GT(darkInsideOutside({10, third, 110, lineH}).first, 20);

  // With wrapping off, the newline alone has to make the two lines.
  t->setWordWrap(false);
  t->setText("arriba\nabajo");
  ASSERT_EQ(t->lines().size(), 2u);
  EXPECT_EQ(t->lines()[1].text, "abajo");
  EXPECT_GT(darkInsideOutside({10, 12, 110, lineH}).first, 20);
  EXPECT_GT(darkInsideOutside({10, 12 + lineH, 110, lineH}).first, 20);
  // Only the inside count is read here: nothing dark may lie below the second line.
  EXPECT_EQ(darkInsideOutside({10, 12 + 2 * lineH, 110, 130}).first, 0);
}

TEST_F(RenderTest, AutoSizeGrowsTheFieldAroundItsText) {
  auto* t = add(text("Buenos días, niños", 20));
  t->setPos(10, 10);
  t->setBox(20, 10);
  EXPECT_EQ(darkInsideOutside({10, 10, 20, 10}).second, 0);  // fixed box: cut off
  t->setAutoSize(rt::TextField::AutoSize::Left);
  const rt::Rect b = t->localBounds();
  // The 4 is the margin of 2 on either side of the text.
  EXPECT_NEAR(b.width, t->textWidth() + 4, 0.01);
  EXPECT_GT(b.width, 100);
  EXPECT_GE(b.height, rt::textMeasurer().lineHeight(t->format()));
  const auto [in, out] = darkInsideOutside({10, 10, b.width, b.height});
  EXPECT_GT(in, 100);
  EXPECT_EQ(out, 0);
  const auto [lo, hi] = darkColumns();
  // The old box ended at column 30; ink beyond column 90 shows that the drawing grew along with
  // the bounds.
  EXPECT_GT(hi, 10 + 80);

  // Centred autosize keeps the text around the box's middle.
  t->setAutoSize(rt::TextField::AutoSize::Center);
  // The box runs from 10 to 190, so its middle is 100. The slack of 6 allows for glyphs whose ink
  // isn't centred in their width.
  t->setBox(180, 10);
  const auto [clo, chi] = darkColumns();
  EXPECT_NEAR((clo + chi) / 2.0, 10 + 90, 6);
}

TEST_F(RenderTest, TextIsRenderedOncePerChange) {
  auto* t = add(text("Hola"));
  t->setPos(10, 10);
  renderer.draw();
  const auto renders = renderer.stats().textRenders;
  EXPECT_EQ(renders, 1u);
  t->setX(40);  // moving does not re-render
  renderer.draw();
  renderer.draw();
  EXPECT_EQ(renderer.stats().textRenders, renders);
  t->setText("Adiós");
  // Drawn twice on purpose: the first frame renders the new text, the second must reuse it.
  renderer.draw();
  renderer.draw();
  EXPECT_EQ(renderer.stats().textRenders, renders + 1);
  // A field that replaces a dead one at the same address is drawn afresh.
  stage().removeChildren();
  // Each round destroys its field before the next is made, so an address may come round again. The
  // text alternates between i and W, so a picture kept by address alone would be wrong.
  for (int i = 0; i < 3; ++i) {
    auto* u = add(text(i % 2 ? "W" : "i"));
    u->setPos(10, 10);
    renderer.draw();
    stage().removeChildren();
  }
  // One render for the changed text and three for the fields in the loop.
  EXPECT_EQ(renderer.stats().textRenders, renders + 4);
}

// A text is kept once, at the pixel size it is drawn at, and only its
// inked part: no scaled copy beside the rasterised pixels while it stays at
// one scale, whatever that scale, and a handful of renders while it changes.
TEST_F(RenderTest, TextIsKeptOnceAtTheSizeItIsDrawn) {
  // The fractional position and scale keep the text off whole pixels, where a scaled copy would be
  // tempting.
  auto* holder = container(3.3, 5.6);
  holder->setScale(2.93);
  auto* t = add(text("Hola", 12), holder);
  t->setBox(60, 40);
  renderer.draw();
  ASSERT_EQ(renderer.stats().textRenders, 1u);
  EXPECT_EQ(renderer.stats().scaledCopies, 0u);
  // The box is 175.8 x 117.2 pixels on the stage, about 20,600. Keeping less than half of that is
  // possible only if the empty area is cut away.
  const double boxPixels = 60 * 2.93 * 40 * 2.93;
  EXPECT_GT(renderer.stats().textPixels, 0u);
  EXPECT_LT(static_cast<double>(renderer.stats().textPixels), boxPixels / 2);
  const auto [in, out] = darkInsideOutside({3.3, 5.6, 60 * 2.93, 40 * 2.93});
  EXPECT_GT(in, 50);
  EXPECT_EQ(out, 0);

  // Sliding by fractions of a pixel draws the same picture.
  for (int i = 1; i <= 6; ++i) {
    // Moves by up to 2.22 pixels in all; position alone must cause neither a render nor a scaled
    // copy.
    holder->setX(3.3 + 0.37 * i);
    renderer.draw();
  }
  EXPECT_EQ(renderer.stats().textRenders, 1u);
  EXPECT_EQ(renderer.stats().scaledCopies, 0u);

  // Growing over 30 frames renders at the quantised steps, then once at
  // the scale it settles at, and is drawn from that picture alone.
  for (int i = 1; i <= 30; ++i) {
    // The scale climbs from 1.04 to 2.2 in steps of 0.04. Rendering at each step would cost 30
    // renders; the limit below allows 6 beyond the first.
    holder->setScale(1.0 + i * (2.2 - 1.0) / 30);
    renderer.draw();
  }
  const auto grown = renderer.stats().textRenders;
  EXPECT_LE(grown, 1u + 6u);
  renderer.draw();
  renderer.draw();
  // The scale has stopped changing, so two still frames may add one render at the final scale and
  // no more.
  EXPECT_LE(renderer.stats().textRenders, grown + 1);
  // Read again after the text has settled, so that the last move is measured from there.
  const auto copies = renderer.stats().scaledCopies;
  const auto renders = renderer.stats().textRenders;
  holder->setX(7.75);
  renderer.draw();
  EXPECT_EQ(renderer.stats().scaledCopies, copies);
  EXPECT_EQ(renderer.stats().textRenders, renders);
}

TEST_F(RenderTest, AFieldsTextureGoesWithTheFieldAtTheNextFrame) {
  for (int i = 0; i < 5; ++i) add(text("Nivel " + std::to_string(i)))->setPos(10, 20.0 * i);
  renderer.draw();
  EXPECT_EQ(renderer.stats().textTextures, 5u);
  stage().removeChildAt(0);
  // Index 0 again: the fields behind the removed one have moved up, so this takes the second.
  stage().removeChildAt(0);
  // The count is read after a frame, as that is when the textures of removed fields are dropped.
  renderer.draw();
  EXPECT_EQ(renderer.stats().textTextures, 3u);
  stage().removeChildren();
  renderer.draw();
  EXPECT_EQ(renderer.stats().textTextures, 0u);
}

TEST_F(RenderTest, TextIsDrawnAgainWhenANewMeasurerChangesItsLayout) {
  struct Wide : rt::TextMeasurer {
    // 60 per byte makes the wrap predictable: "uno" is 180 and fits in 190 less the margins, 186,
    // while "uno dos" is 420. Each word gets its own line.
    double width(const rt::TextFormat&, const std::string& s) const override { return 60.0 * static_cast<double>(s.size()); }
    double lineHeight(const rt::TextFormat&) const override { return 24; }
  };
  auto* t = add(text("uno dos tres", 20));
  t->setMultiline(true);
  t->setWordWrap(true);
  t->setBox(190, 100);
  ASSERT_EQ(t->lines().size(), 1u);
  EXPECT_TRUE(renderer.drawIfChanged());
  const auto renders = renderer.stats().textRenders;
  rt::setTextMeasurer(std::make_shared<Wide>());
  EXPECT_EQ(t->lines().size(), 3u);
  // Nothing was set on the field or the stage; the new measurer alone must make the frame count as
  // changed.
  EXPECT_TRUE(renderer.drawIfChanged());
  EXPECT_EQ(renderer.stats().textRenders, renders + 1);
  EXPECT_GT(darkInsideOutside({0, 2 + 2 * 24, 190, 24}).first, 10);  // the third line
  // The measurer is process-wide, so the fixed-width one must not stay behind for later tests.
  rt::setTextMeasurer(std::make_shared<rt::TtfTextMeasurer>(renderer.fonts()));
}

// ---- frames ----

TEST_F(RenderTest, IdleFramesDrawNothing) {
  auto* r = add(rect(0, 0, 10, 10, kRed));
  EXPECT_TRUE(renderer.drawIfChanged());
  // Returns whether it drew. The first call draws the new rect; with nothing changed since, the
  // second has nothing to do.
  EXPECT_FALSE(renderer.drawIfChanged());
  runtime.advance(200);  // frames pass, nothing changes
  EXPECT_FALSE(renderer.drawIfChanged());
  r->setX(5);
  EXPECT_TRUE(renderer.drawIfChanged());
  EXPECT_FALSE(renderer.drawIfChanged());
  // Forces a frame although the picture is the same.
  renderer.invalidate();
  EXPECT_TRUE(renderer.drawIfChanged());
  renderer.setBackground(0);
  EXPECT_TRUE(renderer.drawIfChanged());
  EXPECT_FALSE(renderer.drawIfChanged());
}

TEST_F(RenderTest, ShapesGoOutInFewCalls) {
  // Translucent shapes of one colour each are filled into the headless
  // surface here: no call to SDL's triangle filler.
  for (int i = 0; i < 20; ++i) add(rect(i * 5, i * 3, 20, 20, 0x112233 * static_cast<std::uint32_t>(i + 1), 0.5));
  renderer.draw();
  // A whole frame (a frame after one that drew the same redraws nothing).
  renderer.invalidate();
  // The counters keep growing over the renderer's life, so a frame's cost is the difference around
  // its draw.
  auto before = renderer.stats().geometryCalls;
  renderer.draw();
  EXPECT_EQ(renderer.stats().geometryCalls - before, 0u);
  // Opaque rectangles go out as fills, a clip between them splitting them.
  auto* masked = container(0, 0);
  masked->setClipRect(rt::Rect{0, 0, 50, 50});
  add(rect(0, 0, 10, 10, kRed), masked);
  add(rect(150, 100, 10, 10, kBlue));
  renderer.invalidate();
  // Both counters are added, so the check holds whichever way a rectangle is sent. The translucent
  // shapes add none, and the red and blue ones make the 2.
  before = renderer.stats().geometryCalls + renderer.stats().fillCalls;
  renderer.draw();
  EXPECT_EQ(renderer.stats().geometryCalls + renderer.stats().fillCalls - before, 2u);
  EXPECT_EQ(renderer.pixelAt(5, 5), kRed);
  EXPECT_EQ(renderer.pixelAt(155, 105), kBlue);
  // Opaque rectangles of one colour in a row go out as one fill.
  for (int i = 0; i < 10; ++i) add(rect(i * 12, 120, 10, 10, kGreen));
  renderer.invalidate();
  before = renderer.stats().fillCalls;
  renderer.draw();
  // Red, blue, and one for all ten green rectangles.
  EXPECT_EQ(renderer.stats().fillCalls - before, 3u);
  EXPECT_EQ(renderer.pixelAt(115, 125), kGreen);
}

// Frames go out culled, opaque fills unblended and still layers from a
// cached picture; each must equal the same draws sent plainly (every
// triangle blended, nothing left out, nothing cached).
TEST_F(RenderTest, SentFramesMatchTheirPlainReplayPixelForPixel) {
  renderer.setBackground(0x336699);
  add(rect(0, 0, 200, 150, 0xeeddcc));                 // an opaque backdrop
  add(rect(-60, -40, 320, 230, 0x224488, 0.5));         // a translucent layer wider than the stage
  add(rect(-300, 20, 100, 50, kRed));                  // wholly off the stage
  auto ring = std::make_shared<rt::Shape>();
  ring->graphics().lineStyle(4, 0x00aa00, 0.8);
  ring->graphics().beginFill(0xffcc00);
  ring->graphics().drawEllipse(120, 60, 140, 120);     // partly off the stage
  add(ring)->setRotation(20);
  auto* masked = container(20, 20);
  masked->setClipRect(rt::Rect{0, 0, 60, 40});
  add(rect(-20, -20, 120, 90, kBlue), masked);
  add(text("Año ¡bien!", 20, 0x101010))->setPos(30, 90);
  auto* mover = add(rect(0, 0, 30, 30, kGreen, 0.7));

  std::vector<std::uint64_t> calls;
  for (int f = 0; f < 5; ++f) {
    // Only this object moves, and it is on top, so everything below it stays still from frame to
    // frame and can be cached.
    mover->setPos(10 + 25 * f, 100 - 10 * f);
    std::vector<rt::Renderer::CapturedDraw> plain;
    // The frame's plain draws are written to this vector during draw(), so it has to outlive that
    // call.
    renderer.captureNextFrame(&plain);
    const auto before = renderer.stats().geometryCalls;
    renderer.draw();
    calls.push_back(renderer.stats().geometryCalls - before);
    // Taken before the replay, which paints over the same render target.
    SDL_Surface* sent = renderer.capture();
    SDL_Renderer* r = renderer.sdlRenderer();
    SDL_RenderSetClipRect(r, nullptr);
    // The background 0x336699 set above, split into its channels; the replay has to start from the
    // same colour.
    SDL_SetRenderDrawColor(r, 0x33, 0x66, 0x99, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (const auto& d : plain) {
      SDL_RenderSetClipRect(r, &d.clip);
      // There is no index list, so every three vertices in a row form a triangle.
      SDL_RenderGeometry(r, d.texture, d.vertices.data(), static_cast<int>(d.vertices.size()), nullptr, 0);
    }
    // SDL queues render commands; this runs the replay before its pixels are read back.
    SDL_RenderFlush(r);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 200, 150, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, target->pixels, target->pitch), 0);
    int differing = 0;
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 200; ++x)
        differing += (rtest::pixelOf(sent, x, y) & 0xffffff) != (rtest::pixelOf(target, x, y) & 0xffffff);
    EXPECT_EQ(differing, 0) << "frame " << f;
    SDL_FreeSurface(target);
    SDL_FreeSurface(sent);
    // The replay drew into the target without the renderer's knowledge. A whole redraw next time
    // clears that and keeps the call counts of the frames comparable.
    renderer.invalidate();
  }
  // The still layers came from the cache once it was drawn.
  EXPECT_LT(calls.back(), calls.front());
}

TEST_F(RenderTest, SavePngWritesTheStagePicture) {
  add(rect(20, 30, 50, 40, kRed));
  const auto path = std::filesystem::path(CG_TEST_BINARY_DIR) / "render-shot.png";
  // A picture left by an earlier run must not pass for this one.
  std::filesystem::remove(path);
  ASSERT_TRUE(renderer.savePng(path.string()));
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr);
  // The loader chooses its own pixel format, while pixelOf reads four bytes with the colour in the
  // lower three.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  EXPECT_EQ(argb->w, 200);
  EXPECT_EQ(argb->h, 150);
  EXPECT_EQ(rtest::pixelOf(argb, 40, 50), kRed);
  EXPECT_EQ(rtest::pixelOf(argb, 100, 100), kWhite);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(loaded);

  // The picture follows a stage that changes size.
  stage().setStageSize(300, 100);
  ASSERT_TRUE(renderer.savePng(path.string()));
  loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, 300);
  EXPECT_EQ(loaded->h, 100);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(renderer.pixelAt(40, 50), kRed);

  LogCapture logs;
  // The folder doesn't exist, so saving must report false and log the path once.
  EXPECT_FALSE(renderer.savePng("/nonexistent-dir/x/shot.png"));
  EXPECT_EQ(logs.count("/nonexistent-dir/x/shot.png"), 1);
}

TEST(FontRegistry, NamesMapToFacesAndUnknownNamesGetTheDefault) {
  auto& reg = rt::FontRegistry::instance();
  const rt::FontFace def = reg.defaultFace();
  EXPECT_TRUE(std::filesystem::exists(def.file)) << def.file;
  EXPECT_EQ(reg.resolve("").file, def.file);
  LogCapture logs;
  EXPECT_EQ(reg.resolve("No Such Family 1").file, def.file);
  // Asked a second time on purpose: the fallback stays the same, but the unknown name is logged
  // only once.
  EXPECT_EQ(reg.resolve("No Such Family 1").file, def.file);
  EXPECT_EQ(logs.count("No Such Family 1"), 1);

  reg.registerFace("Test Family", rt::FontFace{rt::FontRegistry::kFallbackDefault, true});
  EXPECT_TRUE(reg.has("Test Family"));
  EXPECT_EQ(reg.resolve("Test Family").file, rt::FontRegistry::kFallbackDefault);
  // The registry is shared by the process, so a test that adds a face takes it out again.
  reg.unregisterFace("Test Family");
  EXPECT_FALSE(reg.has("Test Family"));
}

TEST(FontCache, UnreadableFontFileIsLoggedAndMeasuringStillWorks) {
  auto fonts = std::make_shared<rt::FontCache>();
  auto& reg = rt::FontRegistry::instance();
  reg.registerFace("Broken Face", rt::FontFace{"/nonexistent/broken.ttf", false});
  LogCapture logs;
  rt::TextFormat f;
  f.font = "Broken Face";
  f.size = 20;
  EXPECT_EQ(fonts->font(f, 20), nullptr);
  // Another size of the same unreadable file: null again, but without a second log line.
  EXPECT_EQ(fonts->font(f, 30), nullptr);
  EXPECT_EQ(logs.count("broken.ttf"), 1);
  rt::TtfTextMeasurer tm(fonts);
  // With no font to measure by, layout still needs a width and a line height above zero.
  EXPECT_GT(tm.width(f, "hola"), 0);
  EXPECT_GT(tm.lineHeight(f), 0);
  reg.unregisterFace("Broken Face");
}

}  // namespace
