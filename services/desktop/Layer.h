#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Display.h"
#include "platform/Scope.h"

namespace services::desktop {

// The art package of the desktop stand-ins (interstitial, consent form,
// rating and review dialogs, the consent scene's spinner and load screen).
inline constexpr const char* kArtPackage = "ServicesSwf/Services.art";

// Loads the package at its first use; false (logged once) when it cannot.
bool ensureArt();

// What a layer shows when the art is missing: a title and plain buttons.
struct Fallback {
  std::string title;
  std::vector<std::pair<std::string, std::string>> buttons;  // child name, caption
};

// How a layer's art meets the screen edges, by the names of its children.
struct Edges {
  // A child scaled (keeping its shape) to cover the whole screen: scenery.
  std::string cover;
  // Children that keep their distance from the nearest corner of the drawn
  // 1280 x 720 frame to the same corner of the screen (a badge, a close
  // button), whatever the screen's shape.
  std::vector<std::string> corners;
};

// A full-screen layer put on top of the stage, named `name` + "Layer": a
// backdrop over the whole stage that takes every press, so nothing under it
// reacts, and the art class `artClass` (drawn for a 1280 x 720 screen around
// its origin) centred, named `name`: scaled to the screen height, or less
// where its middle (all but `edges`' children) would come closer than a
// margin to the side edges. Without the art a plain stand-in with the
// fallback's buttons is drawn instead. Every text of the stand-in shows in
// the current language.
std::shared_ptr<rt::Container> showLayer(const std::string& name, const std::string& artClass, std::uint32_t backdrop,
                                         double backdropAlpha, const Fallback& fallback, const Edges& edges = {});

// The layer's content (the clip named `name`), or nullptr.
rt::Container* layerContent(const rt::Container& layer);

// Runs `fn` on a click of the named child of the content ("" for the
// backdrop itself), while `token` lives. A missing child is logged.
void onClick(rt::Container& layer, const std::string& child, std::function<void()> fn, rt::Token token);

// Sets the text of a text field of the content, if it is there, in the
// current language.
void setText(rt::Container& layer, const std::string& path, const std::string& text);

// The current language's text for an English wording, through the shell's
// text table; the wording itself without the shell or an entry.
std::string localText(const std::string& wording);

// Takes the layer off the stage and drops it.
void removeLayer(std::shared_ptr<rt::Container>& layer);

}  // namespace services::desktop
