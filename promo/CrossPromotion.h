#pragma once
#include <memory>

#include "promo/DynamicMoreApps.h"
#include "promo/PromoTiles.h"

namespace promo {

// Sets the shell's cross-promotion hooks to this library's screens and
// forgets any earlier run's downloads, panel, strip and promo. The app
// does this at its start.
void install();

// The strip the title screen shows now, if any.
DynamicMoreApps* currentStrip();
// The cross-promotion holder made with the shell, if any.
scollableMoreApps* holder();

}  // namespace promo
