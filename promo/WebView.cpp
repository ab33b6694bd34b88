/*
 * Holds one page address and keeps fetching apart from showing: loadURL only probes the address
 * over HTTP, while showFullScreen hands it to openOutside. Navigations must pass the handler
 * before they reach loadURL. After dispose, these calls do nothing.
 */
#include "promo/WebView.h"

#include "platform/Http.h"
#include "platform/Log.h"
#include "promo/MoreAppsData.h"

namespace promo {

namespace {
int& live() {
  static int count = 0;
  return count;
}
}  // namespace

int WebView::liveCount() { return live(); }

WebView::WebView() { ++live(); }

WebView::~WebView() { dispose(); }

void WebView::loadURL(const std::string& url) {
  if (m_disposed) return;
  // Renewed before the new fetch, so a late answer for the previous page cannot set m_loaded for
  // this one.
  m_scope.renew();
  m_location = url;
  m_loaded = false;
  rt::http::Options options;
  options.maxBytes = 4LL * 1024 * 1024;
  // The page is fetched only to know it is there; nothing of it is run.
  rt::http::get(
      url, options, [this](const rt::http::Response&) { m_loaded = true; },
      [](const std::string& message) { rt::log("cross-promotion web page not loaded: " + message); },
      m_scope.token());
}

void WebView::showFullScreen() {
  if (m_disposed || m_location.empty()) return;
  m_shown = true;
  openOutside(m_location, "the web page");
}

void WebView::hide() { m_shown = false; }

bool WebView::navigate(const std::string& url) {
  if (m_disposed) return false;
  if (m_onNavigation && !m_onNavigation(url)) return false;
  loadURL(url);
  return true;
}

void WebView::dispose() {
  // The destructor calls this again after an explicit dispose; the guard keeps live() from
  // dropping twice.
  if (m_disposed) return;
  --live();
  m_disposed = true;
  m_scope.cancel();
  m_onNavigation = nullptr;
  m_shown = false;
  m_location.clear();
}

}  // namespace promo
