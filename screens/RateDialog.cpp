/*
 * Offers a store rating or a feedback mail and carries out the choice. rateTheApp waits for the
 * art, then addRateDialogOption puts the dialog and a separate close button on the stage. Taps
 * lead to ratePopup or removeRateDialogOption, and either choice takes the dialog off before the
 * store page or the mail is opened. A non-null rateOptionDialogs means the dialog is open;
 * m_opening covers the wait for the art.
 */
#include "screens/RateDialog.h"

#include "platform/Art.h"
#include "platform/Device.h"
#include "platform/Records.h"
#include "platform/Settings.h"
#include "platform/TextField.h"
#include "screens/SideScreens.h"
#include "screens/SupportMail.h"
#include "shell/Clips.h"
#include "shell/DoccumentClass.h"
#include "shell/GameServices.h"
#include "shell/ShellTexts.h"
#include "shell/SoundManager.h"

namespace screens {

namespace {

// A caption in the middle of its button: the lines it takes, centred on the
// button's face, whatever size the language's style gave them.
void centreOnFace(rt::DisplayObject* caption) {
  auto* text = dynamic_cast<rt::TextField*>(caption);
  rt::Container* button = caption ? caption->parent() : nullptr;
  rt::DisplayObject* face = button ? button->getChildByName("face") : nullptr;
  if (!text || !face) return;
  const rt::Rect f = face->getBounds(button);
  // The face is measured in the button's coordinates, which setY uses too, while the text height
  // still needs the caption's own scale. A face at y 10 and 60 high with a text 30 high at scale
  // 0.5 gives 10 + (60 - 15) / 2 = 32.5.
  text->setY(f.y + (f.height - text->textHeight() * text->scaleY()) / 2);
}

}  // namespace

RateDialog::RateDialog(SideScreens& screens) : m_screens(screens), m_shell(screens.shell()) {}

RateDialog::~RateDialog() {
  m_scope.cancel();
  // Both clips are children of the stage, so dropping the pointers here would not by itself take
  // them off the screen.
  shell::takeOffAsOwnerGoes({rateOptionDialogs.get(), closebtnmore.get()});
}

void RateDialog::rateTheApp() {
  // One dialog at a time: asked again while open (or arriving), it stays as it is.
  if (rateOptionDialogs || m_opening) return;
  ratebtnsound = shell::SoundManager::getInstance().playSound(shell::CLICK_SOUND);
  m_opening = true;
  m_screens.withArt([this] {
    m_opening = false;
    // addRateDialogOption is public and may have run during the load, so the dialog is looked for
    // again.
    if (!rateOptionDialogs) addRateDialogOption();
  }, [this] { m_opening = false; });
}

void RateDialog::addRateDialogOption() {
  rt::ArtLibrary& art = rt::ArtLibrary::instance();
  rateOptionDialogs = art.create("rateOptionDialog");
  if (!rateOptionDialogs) return;  // logged by the library
  rt::Stage& stage = m_shell.stage();
  const double W = m_shell._width, H = m_shell._height;
  rateOptionDialogs->setName("rateOptionDialog");
  stage.addChild(rateOptionDialogs);
  m_shell.scalingheight(rateOptionDialogs.get(), 1.0);
  rateOptionDialogs->setPos(W / 2, H / 2);
  shell::ShellTexts& texts = m_shell.texts();
  texts.styleLangText(rateOptionDialogs->getChildByName("descriptionText"), 32, "0xFFFFFF");
  rt::DisplayObject* rating = rateOptionDialogs->findPath("ratingMc/rating");
  rt::DisplayObject* feedback = rateOptionDialogs->findPath("feedbackMc/feedback");
  texts.styleLangText(rating, 30, "0x000000");
  texts.styleLangText(feedback, 35, "0x000000");
  // Centring has to follow the styling, which decides the text height it measures.
  centreOnFace(rating);
  centreOnFace(feedback);

  closebtnmore = art.create("rateUsCloseBtn");
  if (closebtnmore) {
    closebtnmore->setName("rateUsCloseBtn");
    stage.addChild(closebtnmore);
    m_shell.scalingheight(closebtnmore.get(), 0.1);
    closebtnmore->setPos(0.95 * W, 0.06 * H);
  }
  rt::ListenOptions opt;
  opt.token = m_scope.token();
  if (rating) rating->addEventListener(rt::ev::CLICK, [this](rt::Event&) { ratePopup("rating"); }, opt);
  if (feedback) feedback->addEventListener(rt::ev::CLICK, [this](rt::Event&) { ratePopup("feedback"); }, opt);
  if (closebtnmore)
    closebtnmore->addEventListener(rt::ev::CLICK, [this](rt::Event&) { removeRateDialogOption(); }, opt);
}

void RateDialog::removeRateDialogOption() {
  // Without this test a call with no dialog open would still play the click sound.
  if (!rateOptionDialogs) return;
  shell::playClickSound3();
  shell::takeOff(rateOptionDialogs);
  shell::takeOff(closebtnmore);
}

void RateDialog::ratePopup(const std::string& choice) {
  // Any name other than "rating" counts as feedback.
  if (choice != "rating") {
    EmailHyperlink();
    return;
  }
  rt::Record& done = rt::records("ratingDone");
  rt::Value inventory = done.get("inventory");
  // A missing mark reads as not yet rated. The record is written once and flushed before the store
  // page opens, as that can send the app to the background.
  if (!inventory.get("isRatingDone").asBool(false)) {
    inventory.set("isRatingDone", true);
    done.set("inventory", inventory);
    done.flush();
  }
  removeRateDialogOption();
  m_shell.sendEvent("User_Rated", {{"tool_name", "Rating_Button"}});
  rt::Device::get().openAddress(rt::settings().text("app.storePage"));
}

// The dialog goes and the event is sent first, so both happen even when mail::open turns down the
// address in the settings and opens nothing.
void RateDialog::EmailHyperlink() {
  removeRateDialogOption();
  m_shell.sendEvent("Feedback_Click", {{"tool_name", "Feedback_Button"}});
  mail::open(mail::RATE_SUBJECT, mail::rateBody(m_shell.appVersion, mail::deviceDescription(), mail::osVersion()));
}

}  // namespace screens
