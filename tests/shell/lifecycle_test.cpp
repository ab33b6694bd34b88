// The device around the app: the back key and its exit pop-up, background
// mute and restore, and which processors get the handlers at start.
#include "LaunchFixture.h"

namespace {

using shelltest::LaunchTest;

// The tests choose a device with start(), drive it through rt::Device, and read the effects from
// the stage, the mixer and the exit request.
class LifecycleTest : public LaunchTest {
 protected:
  // The OS and processor go in before launch(), because what the app registers as it starts
  // depends on them.
  void start(const std::string& os, const std::string& cpu) {
    rt::Device::get().setOsName(os);
    rt::Device::get().setCpuArchitecture(cpu);
    launch();
    settle(50);
  }
  // Looks only at the stage's direct children; each name match adds 1, so 2 would mean a duplicate
  // pop-up.
  [[nodiscard]] int popups() {
    int n = 0;
    for (const auto& c : runtime.stage().children()) n += c->name() == "exitPopup";
    return n;
  }
};

TEST_F(LifecycleTest, TheBackKeyAsksBeforeLeavingOnArmDevicesOnly) {
  struct Case {
    const char* os;
    const char* cpu;
    bool handled;
  };
  // The processor decides, not the system: Android is handled on ARM64 but not on x86.
  for (const Case& c : {Case{"Android Linux", "ARM", true}, Case{"Android Linux", "ARM64", true},
                        Case{"iPhone OS 17.0", "ARM64", true}, Case{"Android Linux", "x86", false},
                        Case{"Linux", "x86_64", false}}) {
    SCOPED_TRACE(std::string(c.os) + " on " + c.cpu);
    // Each case drops the previous document before the services and the device are reset, so
    // start() builds a new one.
    doc.reset();
    services::resetAll();
    rt::Device::get().reset();
    start(c.os, c.cpu);
    const bool handled = rt::Device::get().backKey();
    EXPECT_EQ(handled, c.handled);
    EXPECT_EQ(popups(), c.handled ? 1 : 0);
    // Unhandled, the system's own back action closes the app.
    EXPECT_EQ(rt::Device::get().exitRequested(), !c.handled);
  }
}

TEST_F(LifecycleTest, TheExitPopUpOpensOnceAndItsButtonsStayOrLeave) {
  start("Android Linux", "ARM64");
  rt::Device::get().backKey();
  rt::Device::get().backKey();
  ASSERT_EQ(popups(), 1) << "a second press opens no second pop-up";
  ASSERT_NE(doc->lifecycle()._exitPopup, nullptr);
  // 720 * 1.01 is 727.2, a little over the stage's height; 640, 360 is the middle of a 1280 x 720
  // stage.
  EXPECT_NEAR(doc->lifecycle()._exitPopup->height(), 720 * 1.01, 0.5);
  EXPECT_EQ(doc->lifecycle()._exitPopup->x(), 640);
  EXPECT_EQ(doc->lifecycle()._exitPopup->y(), 360);
  // The screen under it goes on: start-up still reaches the catalogue.
  settle(4500);
  EXPECT_FALSE(doc->startUp().tileNames.empty());

  tap(doc->lifecycle()._exitPopup->getChildByName("no"));
  EXPECT_EQ(popups(), 0);
  EXPECT_EQ(doc->lifecycle()._exitPopup, nullptr);
  EXPECT_FALSE(rt::Device::get().exitRequested());

  // "No" cleared _exitPopup as well as the stage, so this press can open a new one.
  rt::Device::get().backKey();
  ASSERT_EQ(popups(), 1);
  doc->startBackgroundMusic();
  settle(20);
  // Without music playing here, the silence expected after "yes" would prove nothing.
  ASSERT_TRUE(playingNow(shell::DoccumentClass::BACKGROUND_MUSIC));
  tap(doc->lifecycle()._exitPopup->getChildByName("yes"));
  EXPECT_EQ(popups(), 0);
  EXPECT_FALSE(playingNow(shell::DoccumentClass::BACKGROUND_MUSIC));
  EXPECT_TRUE(rt::Device::get().exitRequested());
}

TEST_F(LifecycleTest, TheBackgroundSilencesEverySoundAndTheReturnRestoresTheSwitchsVolume) {
  start("Android Linux", "ARM64");
  auto& mixer = rt::SoundMixer::get();
  doc->startBackgroundMusic();
  settle(20);
  rt::Device::get().deactivate();
  EXPECT_EQ(mixer.volume(), 0);
  EXPECT_TRUE(playingNow(shell::DoccumentClass::BACKGROUND_MUSIC)) << "sounds go on, silently";
  rt::Device::get().activate();
  EXPECT_EQ(mixer.volume(), 1);

  // Muted by the parents' switch: the return keeps it silent.
  doc->settings().SoundButtonFrame = 2;
  // The volume was 1 before this; the return reads frame 2 and leaves the mixer at 0.
  rt::Device::get().deactivate();
  rt::Device::get().activate();
  EXPECT_EQ(mixer.volume(), 0);
  doc->settings().SoundButtonFrame = 1;

  // An open parental gate closes on the return; the screen under it stays.
  auto gate = std::make_shared<rt::Container>();
  gate->setName("parentalLock");
  runtime.stage().addChild(gate);
  // The gate is both on the stage and in pLock, and the return must clear both. The local pointer
  // keeps it alive for the onStage() check.
  doc->pLock = gate;
  rt::Device::get().deactivate();
  rt::Device::get().activate();
  EXPECT_FALSE(gate->onStage());
  EXPECT_EQ(doc->pLock, nullptr);
  EXPECT_EQ(mixer.volume(), 1);
}

TEST_F(LifecycleTest, OnOtherProcessorsOnlyTheSettingsReturnAddsTheActivationHandlers) {
  start("Android Linux", "x86");
  auto& mixer = rt::SoundMixer::get();
  rt::Device::get().deactivate();
  EXPECT_EQ(mixer.volume(), 1) << "no handler yet";
  rt::Device::get().activate();
  // Called directly, this registers the handlers even on x86; the processor check is not part of
  // it.
  doc->lifecycle().registerActivationHandlers();
  doc->lifecycle().registerActivationHandlers();  // registered once however often
  rt::Device::get().deactivate();
  EXPECT_EQ(mixer.volume(), 0);
  rt::Device::get().activate();
  EXPECT_EQ(mixer.volume(), 1);
  // registerActivationHandlers() adds muting and restoring, not the back key.
  EXPECT_FALSE(rt::Device::get().backKey()) << "the back key is never handled there";
}

}  // namespace
