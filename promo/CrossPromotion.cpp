#include "promo/CrossPromotion.h"
#include "shell/TitleScreen.h"
#include "shell/Global.h"
#include "shell/Utilities.h"

#include "platform/Runtime.h"
#include "promo/LumettaStyle_Moreapp.h"
#include "promo/MoreAppsData.h"
#include "promo/PromoArt.h"
#include "shell/DoccumentClass.h"
#include "shell/Neighbours.h"

namespace promo {

namespace {

struct RunState {
  std::unique_ptr<DynamicMoreApps> strip;
  std::unique_ptr<scollableMoreApps> holder;
  // Counts strip removals, so a strip whose art arrives after its title
  // screen has gone is not built.
  int generation = 0;
};

RunState& run() {
  static RunState state;
  return state;
}

}  // namespace

DynamicMoreApps* currentStrip() { return run().strip.get(); }
scollableMoreApps* holder() { return run().holder.get(); }

void install() {
  SplashScreenMoreApps::downloader().reset();
  MoreApps::downloader().reset();
  LumettaStyle_Moreapp::resetInstance();
  PromoTiles::reset();
  run().strip.reset();
  run().holder.reset();
  ++run().generation;

  shell::CrossPromotion& hooks = shell::crossPromotion();
  hooks.splashInit = [] { SplashScreenMoreApps::init(); };
  hooks.splashIsLoadingDone = [] { return SplashScreenMoreApps::isLoadingDone(); };
  hooks.showSplashPanel = [] {
    // Once per run; a second call goes straight on to the title screen.
    if (!LumettaStyle_Moreapp::GetInstance().show())
      if (auto* doc = shell::DoccumentClass::instance) doc->callEntry2();
  };
  hooks.moreAppsInit = [] {
    if (!run().holder) run().holder = std::make_unique<scollableMoreApps>(rt::Runtime::get().stage());
    MoreApps::init();
    // The art is loaded ahead so the first title screen can show the strip at once.
    withPromoArt([] {});
  };
  hooks.addDynamicMoreApps = [] {
    if (!MoreApps::isLoadingDone()) return;
    const int generation = run().generation;
    withPromoArt([generation] {
      if (generation != run().generation || run().strip) return;
      run().strip = std::make_unique<DynamicMoreApps>();
      if (auto* doc = shell::DoccumentClass::instance) {
        std::vector<rt::DisplayObject*> under{run().strip->band()};
        if (const auto* entry = shell::Utilities::scrollEntry(DynamicMoreApps::SCROLL_NAME))
          under.push_back(entry->container.get());
        doc->title().stripBuilt(under, run().strip->label(), 0.8 * shell::Global::_height);
      }
    });
  };
  hooks.removeDymanicMoreApps = [] {
    ++run().generation;
    run().strip.reset();
  };
  hooks.unloadMoreAppsVideo = [] { PromoTiles::instance().unloadMoreAppsVideo(); };
  hooks.playMoreApps = [](rt::DisplayObject* tapped) {
    if (tapped) PromoTiles::instance().playMoreApps(tapped->name());
  };
  hooks.removeScrollMoreApps = [] {
    if (run().holder) run().holder->removeScrollMoreApps();
  };
}

namespace {
// The app's cross-promotion is this from its start.
const bool installed = (install(), true);
}  // namespace

}  // namespace promo
