#include "frames/plain/ShellBridge.h"

#include "services/RemoteConfigFirebase.h"
#include "shell/DoccumentClass.h"

namespace frames::plain {

void playLevelClick() { shell::DoccumentClass::playClickSound2(); }
void playBackClick() { shell::DoccumentClass::playClickSound3(); }
std::string gameText(const shell::GameTexts* table, const std::string& key) {
  return shell::DoccumentClass::gameText(table, key);
}
bool advertsAllowed() { return services::RemoteConfigFirebase::canShowAds(); }

}  // namespace frames::plain
