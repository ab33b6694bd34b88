#pragma once
#include <memory>
#include <vector>

#include "platform/Display.h"
#include "platform/Geometry.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "shell/ScrollController.h"

namespace shell {

class DoccumentClass;

// The category screen: the scrolled row of category tiles from the home
// canvas, the settings button, the first-run hand, the screen's back button,
// and the returns to it from the onboarding and the settings page.
class CategoryScreen {
 public:
  static constexpr double ROW_TOP = 150;  // px from the top of the screen to the category row

  explicit CategoryScreen(DoccumentClass& shell) : m_shell(shell) {}
  ~CategoryScreen();
  CategoryScreen(const CategoryScreen&) = delete;
  CategoryScreen& operator=(const CategoryScreen&) = delete;
  // Cancels every listener, timer and load this concern has pending.
  void cancelPending() { m_scope.cancel(); }

  void call_mainScreen();
  // Takes the category tiles from the home canvas.
  void buttonLoad();
  void fn_btnClose1();
  void fn_btnClose();
  void removeCategoryRow(bool keepPosition);
  void removeFirstRunHand();
  void removeMainBackButton();
  // Hides every category tile (another screen is built over the home canvas).
  void hideTiles();
  // Hides the info banner of the home frame: the title's logo and the
  // game-selection bar are drawn over the place it has on this screen.
  void hideInfoPanel();

  rt::ClipPtr settingBtn;   // made once, by the first category screen
  rt::ClipPtr mainBackBtn;  // the screen's back button
  rt::ClipPtr tut_fclip, tut_cvr;  // the first-run hand and its cover
  // The category tiles in row order (from the home canvas), and the row:
  // its container ROW_TOP px below the top, its content and scroller.
  std::vector<rt::DisplayPtr> _mainCategoryArray;
  std::shared_ptr<rt::Container> container, content;
  std::shared_ptr<ScrollController> _scroll;
  rt::Point _scrollPos;
  bool doScroll = false;  // the next game-selection screen glides its bar to the chosen icon

 private:
  void clearForCategoryScreen();
  void prepareCategoryTiles();
  void makeSettingButton();
  void buildCategoryRow();
  void labelCategoryTile(rt::DisplayObject* tile);
  void armCategoryTap(rt::DisplayObject* tile);
  void showFirstRunHand();
  void addMainBackButton();
  void showInfoPanel();

  DoccumentClass& m_shell;
  rt::Scope m_scope;
};

}  // namespace shell
