#pragma once
// The start-up panel of other apps: their icons in rows of three on a
// background as high as the screen, scrolling up and down when the rows are
// taller than 0.78 of the screen. An "appstore" icon opens its store page;
// the background's play area closes the panel and builds the title screen.
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "promo/MoreAppsData.h"
#include "promo/WebView.h"

namespace promo {

class LumettaStyle_Moreapp {
 public:
  static constexpr const char* PLAY_SOUND = "PlayButton.mp3";

  // The one panel of the run, made on the first call with a copy of the
  // start-up downloader's loaded icons.
  static LumettaStyle_Moreapp& GetInstance();
  // Drops the panel of the run (tests, a new shell).
  static void resetInstance();

  // Builds the panel on the stage; once per run (a second call does nothing
  // and returns false).
  bool show();
  void destroy();

  [[nodiscard]] bool wasShown() const { return m_shown; }
  [[nodiscard]] bool open() const { return m_background != nullptr; }
  [[nodiscard]] bool scrolls() const { return m_scrolls; }
  [[nodiscard]] rt::Container* iconHolder() const { return m_holder.get(); }
  [[nodiscard]] rt::MovieClip* background() const { return m_background.get(); }
  [[nodiscard]] WebView* webView() const { return m_web.get(); }
  // How many icons the panel placed.
  [[nodiscard]] int placed() const { return m_placed; }

 private:
  LumettaStyle_Moreapp();
  void build();
  void placeIcons(double W, double H);
  void fitIntoPlace(rt::Container* temp1);
  void keepPlayInView(double W);
  // Takes out each icon that reaches beyond the frame (or, for a scrolled
  // list, beyond the window's width), with a log line.
  void keepInsideFrame(const rt::Rect* window);
  // Where a scrolled list of icons stands: inside the card's border, below its ribbon.
  [[nodiscard]] rt::Rect listRoom() const;
  static std::shared_ptr<rt::Container> makeBackdrop(double W, double H);
  void close();

  std::vector<LoadedIcon> m_apps;
  std::unique_ptr<WebView> m_web;
  rt::ClipPtr m_background, m_panel;
  std::shared_ptr<rt::Container> m_holder;
  std::shared_ptr<rt::Container> m_backdrop;
  rt::Rect m_frame;
  std::vector<rt::DisplayObject*> m_tapIcons;
  rt::Scope m_scope;
  bool m_shown = false;
  bool m_scrolls = false;
  int m_placed = 0;
};

}  // namespace promo
