#pragma once
// The title screen's strip of other apps: a band across the bottom fifth
// with a sideways-scrolling row of icons under a small "new apps" label.
// An "appstore" icon opens its store page; an "html" icon shows the strip's
// web page, whose store links open the store app.
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "promo/MoreAppsData.h"
#include "promo/WebView.h"

namespace promo {

class DynamicMoreApps {
 public:
  static constexpr const char* SCROLL_NAME = "Scroll";

  // Builds the whole strip on the stage.
  DynamicMoreApps();
  ~DynamicMoreApps();
  DynamicMoreApps(const DynamicMoreApps&) = delete;
  DynamicMoreApps& operator=(const DynamicMoreApps&) = delete;

  void destroy();

  // A navigation the shown page starts (the phone's web view reports them):
  // cancelled; a store address opens the store app and the page shows again,
  // any other address leaves the page hidden.
  void pageNavigated(const std::string& url);

  [[nodiscard]] rt::Container* iconHolder() const { return m_holder.get(); }
  [[nodiscard]] WebView* webView() const { return m_web.get(); }
  [[nodiscard]] rt::MovieClip* band() const { return m_band.get(); }
  [[nodiscard]] rt::MovieClip* label() const { return m_label.get(); }

  // The store app's address for a page address holding "asin=", or "" when it holds none.
  [[nodiscard]] static std::string storeAppLink(const std::string& pageUrl);

 private:
  void build();
  // Shows the page at `link` (loading it first when the view holds another).
  void showPage(const std::string& link);

  std::vector<LoadedIcon> m_apps;
  std::unique_ptr<WebView> m_web;
  rt::ClipPtr m_band, m_label;
  std::shared_ptr<rt::Container> m_holder;
  std::vector<rt::DisplayObject*> m_tapIcons;
  bool m_handlingNavigations = false;
  bool m_destroyed = false;
};

}  // namespace promo
