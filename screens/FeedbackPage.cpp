#include "screens/FeedbackPage.h"

#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "screens/SideScreens.h"
#include "screens/feedBack_Act.h"
#include "shell/CategoryScreen.h"
#include "shell/Clips.h"
#include "shell/DoccumentClass.h"
#include "shell/GameServices.h"
#include "shell/SettingsActions.h"
#include "shell/ShellTexts.h"
#include "shell/SoundManager.h"

namespace screens {

FeedbackPage::FeedbackPage(SideScreens& screens) : m_shell(screens.shell()) {}

FeedbackPage::~FeedbackPage() {
  m_scope.cancel();
  m_survey.reset();
  shell::takeOffAsOwnerGoes({m_art.get(), m_cover.get(), m_note.get()});
}

void FeedbackPage::show() {
  m_visit = m_scope.child();
  rt::ArtLibrary::instance().load(
      ART, [this] { FeedBackLoadComplete(); },
      [](const std::string& message) { rt::log(std::string("feedback page: ") + ART + " not loaded: " + message); },
      m_visit->token());
  rt::ListenOptions opt;
  opt.key = "FeedbackPage.feedBack";
  opt.token = m_scope.token();
  m_shell.stage().addEventListener(feedBack_Act::DONE_EVENT, [this](rt::Event&) { CompleteFeedBack(); }, opt);
  // The page's canvas covers the whole screen at every shape.
  if (auto* canvas = m_shell.root ? m_shell.root->getChildByName("bg") : nullptr) {
    m_shell.scalingheight(canvas, 1.01);
    canvas->setPos(m_shell._width / 2, m_shell._height / 2);
  }
  m_shell.categories().removeMainBackButton();
  m_shell.placeBackButton(m_shell.settings().backBtn, "backBtn", 0.12, m_shell.cornerButtonPlace(),
                          [this] { FeefBack_BackClick(); }, rt::ev::MOUSE_DOWN);
}

void FeedbackPage::FeedBackLoadComplete() {
  if (!m_shell.root) return;
  m_art = rt::ArtLibrary::instance().create("feedBack");
  if (!m_art) return;  // logged by the library
  m_art->setName("feedBack");
  // The survey's own backdrop is drawn about its art's origin; it is fitted
  // and centred on the screen, so it covers the page at every shape.
  if (auto* backdrop = m_art->getChildByName("backdrop")) {
    m_shell.scalingheight(backdrop, 1.01);
    const rt::Rect b = backdrop->getBounds(m_art.get());
    backdrop->setPos(backdrop->x() + m_shell._width / 2 - (b.x + b.width / 2),
                     backdrop->y() + m_shell._height / 2 - (b.y + b.height / 2));
  }
  // In the shell's own display, beneath everything on the stage.
  m_shell.root->addChild(m_art);
  m_survey = std::make_unique<feedBack_Act>(m_shell.stage());
  m_survey->loadGame(m_art, true);
}

void FeedbackPage::CompleteFeedBack() {
  rt::Record& rec = rt::records(RECORD);
  rec.set("feedback", true);
  rec.flush();
  if (m_survey) m_survey->removeAllStuff();
  rt::ArtLibrary& art = rt::ArtLibrary::instance();
  closeNote();
  m_cover = art.create("cover");
  if (m_cover) {
    m_cover->setName("diacover");
    m_shell.stage().addChild(m_cover);
    m_cover->setWidth(m_shell._width);
    m_cover->setHeight(m_shell._height);
    m_cover->setPos(m_shell._width / 2, m_shell._height / 2);
  }
  m_note = art.create("notePlaylist");
  if (!m_note) return;
  m_note->setName("notePlaylist");
  m_shell.stage().addChild(m_note);
  m_shell.scalingheight(m_note.get(), 0.5);
  m_note->setPos(m_shell._width / 2, m_shell._height / 2);
  m_shell.texts().styleLangText(m_note->findPath("dialog/popuptxt"), 103, "0xffffff");
  rt::ListenOptions opt;
  opt.token = m_scope.token();
  m_note->addEventListener(rt::ev::CLICK, [this](rt::Event&) { onFeedbackDone(); }, opt);
}

void FeedbackPage::closeNote() {
  shell::takeOff(m_cover);
  shell::takeOff(m_note);
}

void FeedbackPage::onFeedbackDone() {
  closeNote();
  FeefBack_BackClick();
}

void FeedbackPage::FeefBack_BackClick() {
  shell::SoundManager::getInstance().playSound(shell::CLICK_SOUND3);
  m_visit.reset();  // an art load still under way is dropped
  m_survey.reset();  // with it any probe or post in flight
  shell::takeOff(m_art);
  m_shell.settings().removeBackButton();
  if (m_shell.root) m_shell.root->gotoAndStop(4);
}

}  // namespace screens
