// What the shell calls of the side screens and of the cross-promotion, through
// their hooks, with the shell's own stand-ins while a hook is missing.
#include "platform/Device.h"
#include "platform/Log.h"
#include "services/FirebaseHandler.h"
#include "shell/Clips.h"
#include "shell/DoccumentClass.h"
#include "shell/Neighbours.h"

namespace shell {

SideScreens& sideScreens() {
  static SideScreens hooks;
  return hooks;
}

DamagedFilesHook& damagedFilesHook() {
  static DamagedFilesHook hook;
  return hook;
}

CrossPromotion& crossPromotion() {
  static CrossPromotion hooks;
  return hooks;
}

std::string DoccumentClass::link_test;

void DoccumentClass::setParentalLock() {
  if (auto& open = sideScreens().setParentalLock) {
    open();
    return;
  }
  // Without the gate nothing behind it opens.
  rt::log("the parental gate is not part of this build; nothing behind it opens");
  isSetting = false;
}

void DoccumentClass::ftnok() {
  // Closing the gate forgets its purpose: read it first.
  const bool forSettings = isSetting;
  closeParentalLock();
  if (forSettings) {
    sendEvent(services::FirebaseHandler::events.SETTING,
              {{services::FirebaseHandler::params.TOOL_NAME, "Setting_Button"}});
    if (root) root->gotoAndStop(4);
    isSetting = false;
  } else if (!open_Url.empty()) {
    rt::Device::get().openAddress(open_Url);
  }
}

void DoccumentClass::rateTheApp() {
  if (auto& open = sideScreens().rateTheApp) {
    open();
    return;
  }
  rt::log("the rate dialog is not part of this build");
}

void DoccumentClass::TNC() {
  open_Url = link_test;
  setParentalLock();
}

void DoccumentClass::addDynamicMoreApps() {
  if (auto& add = crossPromotion().addDynamicMoreApps) add();
}

void DoccumentClass::removeDymanicMoreApps() {
  if (auto& remove = crossPromotion().removeDymanicMoreApps) remove();
}

void DoccumentClass::unloadMoreAppsVideo() {
  if (auto& unload = crossPromotion().unloadMoreAppsVideo) unload();
}

void DoccumentClass::playMoreApps(rt::DisplayObject* tapped) {
  if (auto& play = crossPromotion().playMoreApps) {
    play(tapped);
    return;
  }
  rt::log("the promo animations are not part of this build");
}

}  // namespace shell
