#pragma once
#include <functional>

namespace promo {

// The cross-promotion's own art (panel background and frame, the strip's
// band and label, their spacing clips), in one package that joins the
// shared class name space.
inline constexpr const char* PROMO_ART = "ScreensSwf/MoreApps.art";

// Runs `then` once the package is there: at once when it is loaded, else
// after the load (never when it fails, which is logged).
void withPromoArt(std::function<void()> then);

}  // namespace promo
