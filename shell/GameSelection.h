#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "shell/ScrollController.h"

namespace shell {

class DoccumentClass;

// The game-selection screen: the tiles of one category in two scrolled rows
// under the category bar, the press-shrink of tiles (the category row's
// too) and the worksheet pop-up.
class GameSelection {
 public:
  static constexpr const char* CATEGORY_BAR = "iconSwf/category.art";
  // A pressed tile shrinks to this share of its scale: 0.9 until the first
  // build of this screen that places a tile, 0.8 from then on.
  static constexpr double FIRST_SCALE_DOWN = 0.9;
  static constexpr double TILE_SCALE_DOWN = 0.8;
  // What a category code shows: bar label, tile type label and title, as
  // interface text positions and sizes.
  struct CategoryCode {
    const char* code;
    int barPos, barSize, typePos, typeSize, titlePos, titleSize;
  };
  [[nodiscard]] static const CategoryCode* categoryCode(const std::string& code);
  // A tile shows on the screen of `selection`: its own code, or the tutorial
  // tile in "FNC", "LOOP" and "DEB".
  [[nodiscard]] static bool tileBelongs(const std::string& tileName, const std::string& selection);
  // The book's store page for a device region (US for any other or none).
  [[nodiscard]] static std::string bookStorePage(const std::optional<std::string>& region);

  explicit GameSelection(DoccumentClass& shell) : m_shell(shell) {}
  ~GameSelection();
  GameSelection(const GameSelection&) = delete;
  GameSelection& operator=(const GameSelection&) = delete;
  // Cancels every listener, timer and load this concern has pending.
  void cancelPending() { m_scope.cancel(); }

  // With the tapped clip's name ("cat_SEQ") from a category tile, the
  // first-run hand or a bar icon; without one the same category again at the
  // kept positions.
  void callIconScreen(std::optional<std::string> tapped = std::nullopt);
  // What a tap on a category tile or bar icon opens: the rate dialog, a
  // promo animation, nothing (the book sign-up) or the category's screen.
  void openCategory(const std::string& name, rt::DisplayObject* tapped);
  void preSetUp_callIconScreen();
  void fakeClip_Clicked();
  void loadcatswf();
  // The press-shrink of a category or game tile, armed for its next press.
  void armPressShrink(rt::DisplayObject* tile);
  void onMouseDown1(rt::DisplayObject* tile);
  void onMouseUp1(rt::DisplayObject* tile);
  void onMouseClick();
  void fn_workSheet();
  void Amazon_workSheet();
  void close_workSheet();
  void closePopup();
  void removeBackButton();
  // Keeps where the strip and the bar are, for the return from a game.
  void keepPositions();
  void removeIconStrip();
  // Unless ended, the bar's scroller stays, so the next build can still read its position.
  void removeCategoryBar(bool endScroller = false);

  std::string currentSelection;  // category code on show
  std::shared_ptr<rt::Container> _iconContainer, _iconContent;  // the tile strip
  std::shared_ptr<ScrollController> _iconScroll;
  std::shared_ptr<rt::Container> _iconselectionContainer, _iconselectionContent;  // the category bar
  std::shared_ptr<ScrollController> _iconselectionScroll;
  rt::Point _iconScrollPos, _iconselectionScrollPos;
  std::vector<rt::ClipPtr> _catgry;  // the bar's icons
  std::string _scrollMc;             // the icon to bring into view on this build
  double SCALE_DOWN = FIRST_SCALE_DOWN;
  double ButtonScaleX = 1, ButtonScaleY = 1;
  rt::ClipPtr _wspopup;
  rt::ClipPtr iconBack;  // the screen's back button

 private:
  void fitPopupToWidth();
  void buildTileStrip();
  void labelGameTile(rt::MovieClip* tile);
  void armGameTileTap(rt::DisplayObject* tile);
  void buildCategoryBar();
  void scrollBarIntoPlace(std::optional<double> target);
  void labelBarIcon(rt::MovieClip* icon);
  void armBarIconTap(rt::MovieClip* icon);
  void highlightBarIcons();
  void showTitleText();
  void addBackButton();
  void restoreIfPressScrolls(rt::DisplayObject* tile);

  DoccumentClass& m_shell;
  std::unique_ptr<rt::Scope> m_catLoad;  // the newest load of the category bar art
  rt::ClipPtr m_catBar;                  // the bar art's root, holding its icons
  rt::Scope m_scope;
};

}  // namespace shell
