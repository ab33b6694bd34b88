#pragma once
// The device services in one include, and the reset of a run.
#include "services/AdsHandler.h"
#include "services/FirebaseHandler.h"
#include "services/RateBox.h"
#include "services/RemoteConfigFirebase.h"
#include "services/ServiceBackends.h"
#include "services/ShellLink.h"
#include "services/UMPConsent.h"
#include "services/UMPLoadingScene.h"
#include "services/UsageAnalytics.h"

namespace services {

// Drops every service's state, scene and pending callback and puts in fresh
// desktop stand-ins: the state of a new run. Call it before the runtime goes
// (the app's teardown, each test). The shell link stays as it was.
void resetAll();

}  // namespace services
