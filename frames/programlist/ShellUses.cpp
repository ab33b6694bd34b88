#include "frames/programlist/ShellUses.h"

#include "services/RemoteConfigFirebase.h"
#include "shell/DoccumentClass.h"

namespace frames::plshell {

void playLevelButtonClick() { shell::DoccumentClass::playClickSound2(); }
void playBackClick() { shell::DoccumentClass::playClickSound3(); }
std::string gameText(const shell::GameTexts* table, const std::string& key) {
  return shell::DoccumentClass::gameText(table, key);
}
bool canShowAds() { return services::RemoteConfigFirebase::canShowAds(); }

}  // namespace frames::plshell
