// Every program-list game at the screen shapes of phones and tablets: on
// the level selection the header band leaves the first row of buttons
// clear and the buttons stand on the screen; on level 1 the play background covers the stage, the slate stands
// on the screen, the wood panel fits left of it and holds the keys, and the
// board stands clear of the buttons, the palette and the slate, with every
// cell's drawing inside the board's frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/programlist/ChompTheFruits1.h"
#include "games/programlist/LittleFireTruck.h"
#include "games/programlist/PaintTheSquares1.h"
#include "games/programlist/RizidudAzoduderez.h"
#include "games/programlist/RuzevuvezaDozi1.h"
#include "games/programlist/TrackBuilder.h"
#include "games/programlist/VeraruzUderozu.h"
#include "pl_fixture.h"
#include "platform/TextField.h"

namespace {

using frames::shownBounds;

constexpr double kSlack = 0.5;  // rounding of placed positions

struct Shape {
  double w, h;
};
constexpr Shape kShapes[] = {{1280, 720}, {2400, 1080}, {2436, 1125}, {1024, 768}};

std::string box(const rt::Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
         std::to_string(static_cast<int>(r.right())) + ", " + std::to_string(static_cast<int>(r.bottom())) + ")";
}

bool inside(const rt::Rect& in, const rt::Rect& out) {
  return in.x >= out.x - kSlack && in.y >= out.y - kSlack && in.right() <= out.right() + kSlack &&
         in.bottom() <= out.bottom() + kSlack;
}

bool apart(const rt::Rect& a, const rt::Rect& b) {
  return a.right() <= b.x + kSlack || b.right() <= a.x + kSlack || a.bottom() <= b.y + kSlack ||
         b.bottom() <= a.y + kSlack;
}

class PlLayout : public pltest::ProgramListTest<games::GarbageTruck1> {
 protected:
  PlLayout() : ProgramListTest("GarbageTruck1", "pl-layout") {}

  template <class G>
  void check(const std::string& name, bool scrolledList = true) {
    for (const Shape& s : kShapes) {
      SCOPED_TRACE(name + " at " + std::to_string(static_cast<int>(s.w)) + "x" + std::to_string(static_cast<int>(s.h)));
      runtime.stage().setStageSize(s.w, s.h);
      auto g = this->template launchOther<G>(name, "LOOP");
      ASSERT_TRUE(g);
      const rt::Rect stage{0, 0, s.w, s.h};
      const rt::DisplayObject* top = &runtime.stage();
      auto* b1 = g->levelButton(1);
      ASSERT_TRUE(b1);
      if (auto* header = scrolledList ? art->getChildByName("gmeHeader") : nullptr) {
        EXPECT_LE(shownBounds(*header, top).bottom(), b1->getBounds(top).y + kSlack)
            << "the header band " << box(shownBounds(*header, top)) << " covers level button 1 "
            << box(b1->getBounds(top));
      }
      // The game's name ends clear of the header's icon in the middle.
      if (auto* header = dynamic_cast<rt::Container*>(art->findPath("gmeHeader")))
        if (auto* icon = header->getChildByName("GameIcon"); icon && header->visible())
          if (auto* title = dynamic_cast<rt::TextField*>(art->findPath("GameTitle/Nametxt"))) {
            double widest = 0;
            for (const auto& line : title->lines()) widest = std::max(widest, line.width);
            const double right = title->transformTo(top).apply(title->localBounds().x + 2 + widest, 0).x;
            EXPECT_LE(right, shownBounds(*icon, top).x + kSlack)
                << "the game's name ends at " << right << " over the header's icon " << box(shownBounds(*icon, top));
          }
      // The buttons of the first screen stand on the screen (one screen:
      // all of it; a list: across, as it scrolls up and down).
      for (int n = 1; n <= 15; ++n)
        if (auto* b = g->levelButton(n); b && b->visible()) {
          const rt::Rect r = b->getBounds(top);
          EXPECT_TRUE(scrolledList ? r.x >= -kSlack && r.right() <= s.w + kSlack : inside(r, stage))
              << "level button " << n << " " << box(r);
        }
      tap(b1);
      ASSERT_TRUE(g->inLevel());
      // Cards dismissed, the opening (if any) played out.
      for (int t = 0; t < 100; ++t) {
        auto* cover = g->screenPart("cover");
        if (cover && cover->visible()) tap(cover);
        settle(200);
      }
      auto* bg = art->getChildByName("playBg");
      ASSERT_TRUE(bg);
      EXPECT_TRUE(inside(stage, bg->getBounds(top))) << "play background " << box(bg->getBounds(top));
      auto* slate = g->screenPart("slate");
      ASSERT_TRUE(slate);
      const rt::Rect slateBox = shownBounds(*slate, top);
      EXPECT_LE(slateBox.right(), s.w + kSlack) << "slate " << box(slateBox);
      auto* wood = g->screenPart("woodPanel");
      auto* keys = g->screenPart("inputPanel");
      rt::Rect woodBox;
      if (wood && wood->visible()) {
        woodBox = shownBounds(*wood, top);
        EXPECT_GE(woodBox.x, -kSlack) << "wood panel " << box(woodBox);
        EXPECT_LE(woodBox.right(), slateBox.x + kSlack) << "wood panel " << box(woodBox) << ", slate " << box(slateBox);
        if (keys && keys->visible()) {
          const rt::Rect k = shownBounds(*keys, top);
          EXPECT_GE(k.x, woodBox.x - kSlack) << "key panel " << box(k) << ", wood panel " << box(woodBox);
          EXPECT_LE(k.right(), woodBox.right() + kSlack) << "key panel " << box(k) << ", wood panel " << box(woodBox);
        }
      }
      auto* grid = g->screenPart("grid");
      ASSERT_TRUE(grid);
      const rt::Rect board = shownBounds(*grid, top);
      EXPECT_TRUE(inside(board, stage)) << "board " << box(board);
      EXPECT_TRUE(apart(board, slateBox)) << "board " << box(board) << ", slate " << box(slateBox);
      if (woodBox.width > 0) EXPECT_TRUE(apart(board, woodBox)) << "board " << box(board) << ", wood " << box(woodBox);
      for (const char* button : {"btnStart", "btnReset"})
        if (auto* b = g->screenPart(button); b && b->visible())
          EXPECT_TRUE(apart(board, b->getBounds(top))) << "board " << box(board) << ", " << button << " "
                                                       << box(b->getBounds(top));
      if (auto* back = runtime.stage().getChildByName("backBtn"); back && back->visible())
        EXPECT_TRUE(apart(board, back->getBounds(top))) << "board " << box(board) << ", back " << box(back->getBounds(top));
      // Inside the board's frame, every cell keeps its drawing in its own
      // room: within the frame, and off its neighbour's tile.
      if (auto* frame = grid->getChildByName("board")) {
        const rt::Rect f = shownBounds(*frame, top);
        for (int r = 0; r < 4; ++r)
          for (int c = 0; c < 7; ++c)
            if (auto* cell = g->cell({r, c})) {
              EXPECT_TRUE(inside(shownBounds(*cell, top), f))
                  << "cell " << r << "," << c << " " << box(shownBounds(*cell, top)) << ", frame " << box(f);
              if (auto* tile = cell->getChildByName("tile"))
                for (int i = 0; i < cell->numChildren(); ++i)
                  if (auto* part = cell->getChildAt(i); part != tile && part->visible()) {
                    const rt::Rect drawn = shownBounds(*part, top);
                    EXPECT_TRUE(inside(drawn, shownBounds(*tile, top)))
                        << "cell " << r << "," << c << ": " << part->name() << " " << box(drawn) << " leaves its tile "
                        << box(shownBounds(*tile, top));
                    // The cells right of and below it are drawn over it.
                    for (const frames::Cell next : {frames::Cell{r, c + 1}, frames::Cell{r + 1, c}})
                      if (auto* later = g->cell(next))
                        if (auto* over = later->getChildByName("tile"); over && drawn.width > 0)
                          EXPECT_TRUE(apart(drawn, shownBounds(*over, top)))
                              << "cell " << r << "," << c << ": " << part->name() << " " << box(drawn)
                              << " lies under the tile of cell " << next.row << "," << next.col << " "
                              << box(shownBounds(*over, top));
                  }
            }
      }
      g->removeAllStuff();
    }
  }
};

TEST_F(PlLayout, GarbageTruck1) { check<games::GarbageTruck1>("GarbageTruck1"); }

// The list lays its screens a tenth of a screen over each other: the last
// row of one screen and the first row of the next still stand apart, so a
// tap reaches one level only. And a one-screen list scrolled as far as it
// goes keeps its first row below the header.
TEST_F(PlLayout, ListRowsStandApartAndStayBelowTheHeader) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(std::to_string(static_cast<int>(s.w)) + "x" + std::to_string(static_cast<int>(s.h)));
    runtime.stage().setStageSize(s.w, s.h);
    const rt::DisplayObject* top = &runtime.stage();
    auto g = this->template launchOther<games::GarbageTruck1>("GarbageTruck1", "DEB");
    ASSERT_TRUE(g);
    ASSERT_EQ(g->selectionPages().size(), 3u);
    for (size_t k = 0; k + 1 < g->selectionPages().size(); ++k)
      for (int low = 11; low <= 15; ++low)
        for (int high = 1; high <= 5; ++high) {
          auto* a = g->selectionPages()[k]->getChildByName("lvl" + std::to_string(low));
          auto* b = g->selectionPages()[k + 1]->getChildByName("lvl" + std::to_string(high));
          ASSERT_TRUE(a && b);
          EXPECT_TRUE(apart(a->getBounds(top), b->getBounds(top)))
              << "screen " << k + 1 << " lvl" << low << " " << box(a->getBounds(top)) << ", screen " << k + 2 << " lvl"
              << high << " " << box(b->getBounds(top));
        }
    auto p = this->template launchOther<games::PaintTheSquares1>("PaintTheSquares1", "FNC");
    ASSERT_TRUE(p && p->levelList());
    p->levelList()->scrollTo(0, 1e6);
    auto* header = art->getChildByName("gmeHeader");
    auto* b1 = p->levelButton(1);
    ASSERT_TRUE(header && b1);
    EXPECT_LE(shownBounds(*header, top).bottom(), b1->getBounds(top).y + kSlack)
        << "scrolled up, level button 1 " << box(b1->getBounds(top)) << " runs under the header "
        << box(shownBounds(*header, top));
    p->removeAllStuff();
  }
}
TEST_F(PlLayout, PopTheBalloons1) { check<games::PopTheBalloons1>("PopTheBalloons1", false); }
TEST_F(PlLayout, ChompTheFruits1) { check<games::ChompTheFruits1>("ChompTheFruits1"); }
TEST_F(PlLayout, RuzevuvezaDozi1) { check<games::RuzevuvezaDozi1>("RuzevuvezaDozi1", false); }
TEST_F(PlLayout, RizidudAzoduderez) { check<games::RizidudAzoduderez>("RizidudAzoduderez"); }
TEST_F(PlLayout, TrackBuilder) { check<games::TrackBuilder>("TrackBuilder"); }
TEST_F(PlLayout, PaintTheSquares1) { check<games::PaintTheSquares1>("PaintTheSquares1"); }
TEST_F(PlLayout, LittleFireTruck) { check<games::LittleFireTruck>("LittleFireTruck", false); }
TEST_F(PlLayout, VeraruzUderozu) { check<games::VeraruzUderozu>("VeraruzUderozu", false); }

}  // namespace
