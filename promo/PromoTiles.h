#pragma once
// The two promo tiles of the category screen: a tap plays another app's
// animation above everything, a tap on the animation opens that app's
// store page, and its close button removes it. At most one promo is open.
#include <memory>
#include <string>

#include "platform/Art.h"
#include "platform/Display.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace promo {

class PromoTiles {
 public:
  // The store page's campaign tag, already percent-encoded.
  static constexpr const char* REFERRER =
      "utm_source%3Dzovovarevo%26utm_medium%3Danimatedmoreapps%26utm_campaign%3Dselectionscreen";

  static PromoTiles& instance();
  // Closes any promo and forgets the run's state (tests, a new shell).
  static void reset();

  // Tap on a promo tile (`cat_RuruzuzirVideo` or `cat_VembyColoringVideo`).
  void playMoreApps(const std::string& tileName);
  void closeMoreApps();
  void onMoreAppsClick();
  // The category screen's call each time it opens: an open promo stays.
  void unloadMoreAppsVideo() {}

  // The store page of a promo tile: the store's app page with the promoted
  // app's id and the campaign tag; "" when the settings name no such app.
  [[nodiscard]] static std::string storePage(const std::string& tileName);

  [[nodiscard]] const std::string& moreAppName() const { return m_moreAppName; }
  [[nodiscard]] rt::MovieClip* moreApps_mc() const { return m_mc.get(); }
  [[nodiscard]] bool loading() const { return m_loading; }

 private:
  void moreAppsLoaded(const std::string& package);
  void stopMoreApp();
  void takeDown();
  [[nodiscard]] static std::string packagePath(const std::string& name) { return "iconSwf/" + name + ".art"; }

  std::string m_moreAppName;
  std::string m_tileName;
  std::string m_package;  // the package the open or loading promo came from
  std::shared_ptr<rt::Container> m_ldr;  // the art holder on the stage
  rt::ClipPtr m_mc;
  rt::ArtLoad m_load;
  bool m_loading = false;
  rt::Scope m_scope;
};

// The start-up screen mode the cross-promotion holder sets when the shell
// makes it: the stage top-left aligned and unscaled, and on a phone the
// system bars hidden (full screen here).
class scollableMoreApps {
 public:
  explicit scollableMoreApps(rt::Stage& stage);
  // Nothing to remove: the holder shows nothing.
  void removeScrollMoreApps() {}
};

}  // namespace promo
