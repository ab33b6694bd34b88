#pragma once
#include <string>

namespace services {

// The remote switches: one fetch at start-up keeps whether adverts may be
// shown in the record "UserDetails" (key `canShowAds`, the fetched text as it
// came), so a value fetched at one start holds at the next until a new fetch
// has completed.
class RemoteConfigFirebase {
 public:
  static constexpr const char* SHOW_ADS = "show_ads";
  static constexpr const char* RECORD = "UserDetails";
  static constexpr const char* KEY = "canShowAds";

  // Sets the default of "show_ads" to "false" and starts the run's one
  // fetch-and-activate; later calls are logged and do nothing.
  static void setup();
  // True only while "UserDetails" holds `canShowAds` equal to the text
  // "true"; read from the record at every call.
  [[nodiscard]] static bool canShowAds();
  // The onboarding questionnaire's voice-over switch: always on.
  [[nodiscard]] static bool VO_Active_GP() { return true; }

  // Forgets the run (tests and a new run).
  static void reset();

 private:
  static void onFetched(bool ok, const std::string& error);
  static bool s_started;
};

}  // namespace services
