// The parental gate: the birth-year check, the slots, the way it closes and
// what it opens once passed.
#include "ScreensFixture.h"
#include "screens/ParentalGate.h"

namespace {

using screenstest::ScreensTest;

// Both bounds are tried from either side: in 2026 the year 2008 gives 18 and passes, 2009 gives 17
// and fails, 1927 gives 99 and passes, 1926 gives 100 and fails.
TEST_F(ScreensTest, TheGateAdmitsAgesFrom18To99ThisYear) {
  toCategories();
  struct Case {
    const char* year;
    bool passes;
  };
  // The date is 2026-06-15.
  for (const Case& c : {Case{"2008", true}, Case{"2009", false}, Case{"1927", true}, Case{"1926", false},
                        Case{"0000", false}, Case{"0999", false}, Case{"1980", true}}) {
    SCOPED_TRACE(c.year);
    openGateFromSettingsButton();
    (void)events();
    type(c.year);
    // Leaves the panel time to move away, since the purpose is carried out only after that.
    settle(400);
    if (c.passes) {
      EXPECT_EQ(doc->pLock, nullptr);
      EXPECT_EQ(doc->root->currentFrame(), 4) << "the settings page";
      // The event belongs to the pass and not to the tap on the button: events logged before the
      // typing were read off beforehand.
      EXPECT_EQ(eventsNamed(events(), "Setting_Btn_Click"), 1);
      doc->fn_btnClose1();  // back to the categories for the next case
      settle(100);
    } else {
      ASSERT_NE(doc->pLock, nullptr) << "a wrong year keeps the gate open";
      for (int i = 1; i <= 4; ++i) EXPECT_EQ(slotText(i), "");
      EXPECT_EQ(doc->root->currentFrame(), 1);
      // Without this the next case would find pLock already set and type into the old gate.
      tap(find("cancelBtn"));
    }
  }
}

TEST_F(ScreensTest, AWrongYearEmptiesTheSlotsAndDigitsDuringTheExitAreIgnored) {
  toCategories();
  openGateFromSettingsButton();
  EXPECT_EQ(text(find("forParentTxt")), "For Parents");
  EXPECT_EQ(text(find("birthYearText")), "Enter your year of birth");
  // Three digits stay in their slots unchecked. The fourth completes 2019, an age of 7, and all
  // four slots are emptied.
  type("201");
  EXPECT_EQ(slotText(1), "2");
  EXPECT_EQ(slotText(3), "1");
  EXPECT_EQ(slotText(4), "");
  type("9");
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(slotText(i), "") << i;
  type("1");
  EXPECT_EQ(slotText(1), "1") << "the next digit goes into the first slot";
  EXPECT_EQ(slotText(2), "");
  // Tries are unlimited.
  type("990");
  (void)events();
  type("5");  // 1990 passes: keys are ignored while the panel moves away
  settle(100);
  type("1234");
  settle(400);
  EXPECT_EQ(doc->root->currentFrame(), 4);
  EXPECT_EQ(eventsNamed(events(), "Setting_Btn_Click"), 1) << "the purpose is carried out once";
}

TEST_F(ScreensTest, CancelSilencesThePromptAndPassingDoesNot) {
  toCategories();
  openGateFromSettingsButton();
  settle(50);
  // The prompt can be playing under either of two names, so silence after a cancel means that
  // neither is.
  EXPECT_TRUE(playingNow(screens::ParentalGate::PROMPT) || playingNow("Ask a grown up to help you.mp3"));
  tap(find("cancelBtn"));
  settle(20);
  EXPECT_EQ(doc->pLock, nullptr);
  EXPECT_FALSE(doc->isSetting);
  EXPECT_FALSE(playingNow(screens::ParentalGate::PROMPT) || playingNow("Ask a grown up to help you.mp3"));
  EXPECT_TRUE(playingNow(shell::CLICK_SOUND3));
  EXPECT_EQ(doc->root->currentFrame(), 1);

  openGateFromSettingsButton();
  settle(50);
  type("1980");
  settle(400);
  EXPECT_EQ(doc->root->currentFrame(), 4);
  EXPECT_TRUE(playingNow(screens::ParentalGate::PROMPT) || playingNow("Ask a grown up to help you.mp3"));
}

TEST_F(ScreensTest, AGateClosedByTheBackgroundForgetsItsSettingsPurpose) {
  toCategories();
  openGateFromSettingsButton();
  type("19");
  // Going to the background closes the gate and drops the two typed digits as well as isSetting;
  // the gate opened below starts at slot 1 again.
  rt::Device::get().deactivate();
  rt::Device::get().activate();
  EXPECT_EQ(doc->pLock, nullptr);
  EXPECT_FALSE(doc->isSetting);
  // Then the worksheet's book page behind a new gate.
  const std::string book = "https://books.example/us/worksheets";
  // The address is set before the gate is asked for. With isSetting cleared, passing opens this
  // address and the root stays on frame 1.
  doc->open_Url = book;
  doc->setParentalLock();
  ASSERT_TRUE(waitFor([this] { return doc->pLock != nullptr; }, 2000));
  EXPECT_EQ(slotText(1), "");
  type("1");
  EXPECT_EQ(slotText(1), "1");
  type("975");
  settle(400);
  EXPECT_EQ(doc->pLock, nullptr);
  EXPECT_EQ(doc->root->currentFrame(), 1) << "not the settings page";
  ASSERT_FALSE(opened().empty());
  EXPECT_EQ(opened().back(), book);
}

// The year is checked at the fourth digit and again once the panel has moved away. 2008 counts as
// 18 in 2026 but as 17 in 2025, so the second check refuses: the gate still closes, but its
// purpose is dropped.
TEST_F(ScreensTest, AYearThatTurnsWhileThePanelMovesClosesTheGateWithoutItsPurpose) {
  toCategories();
  openGateFromSettingsButton();
  type("2008");  // 18 in 2026
  rt::Device::get().setDate({2026, 12, 31});
  settle(100);
  rt::Device::get().setDate({2025, 12, 31});  // 17 now
  settle(400);
  EXPECT_EQ(doc->pLock, nullptr);
  EXPECT_EQ(doc->root->currentFrame(), 1);
  EXPECT_FALSE(doc->isSetting);
}

}  // namespace
