/*
 * Gives games the click sounds, text lookup and advert switch through plain functions that keep no
 * state between calls.
 */
#include "shell/GameServices.h"

#include "platform/Log.h"
#include "platform/Sound.h"
#include "services/RemoteConfigFirebase.h"

namespace shell {

void playClickSound() { rt::playSound(CLICK_SOUND); }
void playClickSound2() { rt::playSound(CLICK_SOUND2); }
void playClickSound3() { rt::playSound(CLICK_SOUND3); }

std::string gameText(const GameTexts* table, const std::string& key) {
  if (table) {
    auto it = table->find(key);
    if (it != table->end()) return it->second;
  }
  // Reached without a table as well as with an unknown key; the suffix tells the two cases apart.
  rt::log("game text '" + key + "' is missing" + (table ? "" : " (no table yet)"));
  return key;
}

bool advertsMayShow() { return services::RemoteConfigFirebase::canShowAds(); }

}  // namespace shell
