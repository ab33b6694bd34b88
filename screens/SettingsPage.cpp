#include "screens/SettingsPage.h"

#include "platform/Display.h"
#include "platform/Log.h"
#include "platform/Stage.h"
#include "screens/SideScreens.h"
#include "screens/SupportMail.h"
#include "shell/DoccumentClass.h"
#include "shell/SettingsActions.h"

namespace screens {

namespace {
constexpr double ROW_GAP = 24;    // page units between the row's buttons
constexpr double SIDE_GAP = 0.02;  // of the screen width, between the card and the back button's column
}  // namespace

SettingsPage::SettingsPage(SideScreens& screens) : m_shell(screens.shell()) {}

void SettingsPage::show() {
  m_shell.settings().setUpPage();
  rt::Container* page = m_shell.settingsCanvas();
  if (!page) return;  // logged by the shell
  layOut(page);
  if (auto* link = page->getChildByName("vembylink")) {
    rt::ListenOptions opt;
    opt.key = "SettingsPage.vembylink";
    opt.token = page->ownScope().token();
    link->addEventListener(rt::ev::CLICK, [this](rt::Event&) { dialog_mailQuestion(); }, opt);
  } else {
    rt::log("the settings page has no vembylink");
  }
}

void SettingsPage::keepClearOfBackButton(rt::Container* page) {
  // The page is fitted to the height; on a screen narrower than 16:9 that
  // runs its card past both side edges, under the back button in the top
  // left corner. There everything on the page but the backdrop is made
  // smaller about the page's middle, so the card stands clear of the back
  // button's column on both sides. (Laid out again, the card already fits.)
  const double W = m_shell._width;
  double clear = SIDE_GAP * W;
  if (auto* back = m_shell.stage().getChildByName("backBtn")) {
    const rt::Rect b = back->getBounds(nullptr);
    clear += b.x + b.width;
  }
  rt::DisplayObject* card = page->getChildByName("panel");
  if (!card) return;
  const double room = W - 2 * clear, wide = card->getBounds(nullptr).width;
  if (wide <= room || room <= 0) return;
  const double k = room / wide;
  for (const auto& child : page->children()) {
    if (!child || child->name() == "backdrop") continue;
    child->setScaleX(child->scaleX() * k);
    child->setScaleY(child->scaleY() * k);
    child->setPos(child->x() * k, child->y() * k);
  }
}

void SettingsPage::layOut(rt::Container* page) {
  keepClearOfBackButton(page);
  // The language, feedback and rate buttons side by side, left to right, at
  // the feedback button's height, starting where the row begins in the art.
  rt::DisplayObject* row[] = {page->getChildByName("setLanguage"), page->getChildByName("FeedBackBtn"),
                              page->getChildByName("restoreBtn")};
  if (row[0] && row[1] && row[2]) {
    const double y = row[1]->y();
    double left = row[0]->getBounds(page).x;
    for (rt::DisplayObject* b : row) {
      const rt::Rect r = b->getBounds(page);
      b->setPos(b->x() + left - r.x, y);
      left += r.width + ROW_GAP;
    }
  }
  // The consent button under the sound switch.
  auto* sound = page->getChildByName("soundButton");
  auto* consent = page->getChildByName("ConsentButton");
  if (sound && consent) consent->setPos(sound->x(), sound->y() + 1.4 * sound->height());
}

void SettingsPage::dialog_mailQuestion() {
  mail::open(mail::SETTINGS_SUBJECT, mail::settingsBody(m_shell.appVersion));
}

}  // namespace screens
