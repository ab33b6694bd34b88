/*
 * Fetches the remote switches once per run and keeps the advert switch in a stored record. setup
 * starts the fetch, onFetched writes the text when it succeeds, and canShowAds reads only the
 * record, so it can answer before the fetch has ended.
 */
#include "services/RemoteConfigFirebase.h"

#include "platform/Log.h"
#include "platform/Records.h"
#include "services/ServiceBackends.h"

namespace services {

bool RemoteConfigFirebase::s_started = false;

void RemoteConfigFirebase::setup() {
  if (s_started) {
    rt::log("remote config: setup called again; there is one fetch per run");
    return;
  }
  // Set before the fetch begins, so a failed fetch is not tried again until reset.
  s_started = true;
  auto& rc = Backends::remoteConfig();
  rc.setDefaults({{SHOW_ADS, "false"}});
  rt::log("remote config: fetch and activate");
  rc.fetchAndActivate([](bool ok, const std::string& error) { onFetched(ok, error); });
}

void RemoteConfigFirebase::onFetched(bool ok, const std::string& error) {
  if (!ok) {
    // The value stored at an earlier start, if any, stays.
    rt::log("remote config: fetch failed: " + error);
    return;
  }
  std::string value = Backends::remoteConfig().getString(SHOW_ADS);
  rt::Record& r = rt::records(RECORD);
  r.set(KEY, value);
  r.flush();
  rt::log("remote config: fetched; show_ads is \"" + rt::shortened(value) + "\"");
}

bool RemoteConfigFirebase::canShowAds() {
  const rt::Value& v = rt::records(RECORD).get(KEY);
  // The match is exact: "TRUE" or a stored boolean true gives false.
  return v.isText() && v.asText("") == "true";
}

void RemoteConfigFirebase::reset() { s_started = false; }

}  // namespace services
