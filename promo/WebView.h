#pragma once
// The desktop's stand-in for the phone's in-app web view of the
// cross-promotion. It has a view port (the whole screen or nothing) and
// loads one page at a time with the app's HTTP client; it cannot draw the
// page, so showing it full screen hands the page's address to the
// desktop's own handler (a browser), which the headless runs log. The
// page's navigations, which a phone's view would report, come in through
// navigate(), where they may be cancelled.
#include <functional>
#include <string>

#include "platform/Scope.h"

namespace promo {

class WebView {
 public:
  WebView();
  ~WebView();
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  // Starts loading the page (replacing the one before); nothing is shown.
  void loadURL(const std::string& url);
  // The page last asked for, and whether its fetch has come back well.
  [[nodiscard]] const std::string& location() const { return m_location; }
  [[nodiscard]] bool loaded() const { return m_loaded; }

  // The view port: full screen or nothing.
  void showFullScreen();
  // Full screen again without handing the page out once more (the page is
  // already in front of the user on the desktop).
  void showAgain() { if (!m_disposed) m_shown = true; }
  void hide();
  [[nodiscard]] bool shown() const { return m_shown; }

  // A navigation the page starts; the handler may cancel it by returning false.
  using NavigationHandler = std::function<bool(const std::string& url)>;
  void onNavigation(NavigationHandler handler) { m_onNavigation = std::move(handler); }
  // Returns true when the navigation went ahead (it was not cancelled).
  bool navigate(const std::string& url);

  // Drops the page and every handler; the view is unusable afterwards.
  void dispose();
  [[nodiscard]] bool disposed() const { return m_disposed; }

  // Every live web view counts here, so tests can see that a screen
  // disposed of the views it made.
  [[nodiscard]] static int liveCount();

 private:
  rt::Scope m_scope;
  std::string m_location;
  bool m_loaded = false;
  bool m_shown = false;
  bool m_disposed = false;
  NavigationHandler m_onNavigation;
};

}  // namespace promo
