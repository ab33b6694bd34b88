/*
 * Builds the notice as a small display tree: a coloured background, a card on it, and on the card
 * a title, a body and a button. The wording is picked by language first, then each piece is placed
 * relative to the card's centre in 1280x720 design units. Only the card is scaled, and what sits
 * on it follows.
 */
#include "app/DamagedFilesScreen.h"

#include <algorithm>

#include "platform/Device.h"
#include "platform/Events.h"
#include "platform/TextField.h"
#include "shell/DamagedGameNotice.h"

namespace app {

namespace {

constexpr double kDesignWidth = 1280, kDesignHeight = 720;
constexpr double kCardWidth = 960, kCardHeight = 480;

// Reads the helper's format back and changes only the weight, so the size and colour it was made
// with stay.
std::shared_ptr<rt::TextField> centredText(const std::string& name, const std::string& text, double size,
                                           std::uint32_t colour, bool bold, double width, double height) {
  auto t = shell::centredText(name, width, height, size, colour);
  rt::TextFormat f = t->format();
  f.bold = bold;
  t->setFormat(f);
  t->setText(text);
  return t;
}

}  // namespace

// Only the exact code "es" gives Spanish; a tag with a region, such as "es-MX", gets the English
// text.
DamagedFilesTexts damagedFilesTexts(const std::string& language) {
  if (language == "es")
    return {"Los archivos de la app están dañados",
            "No se pueden abrir los juegos. Borra la app y vuelve a instalarla para jugar de nuevo.", "Cerrar"};
  return {"The app's files are damaged", "The games cannot open. Please delete the app and install it again to play.",
          "Close"};
}

std::shared_ptr<rt::Container> makeDamagedFilesScreen(double width, double height, const std::string& language) {
  const DamagedFilesTexts texts = damagedFilesTexts(language);
  auto screen = std::make_shared<rt::Container>();
  screen->setName("damagedFiles");
  screen->graphics().beginFill(0x264653);
  screen->graphics().drawRect(0, 0, width, height);

  // The card keeps its shape and is scaled to the stage, centred.
  auto card = std::make_shared<rt::Container>();
  card->setName("card");
  card->graphics().beginFill(0xffffff);
  card->graphics().drawRoundRect(-kCardWidth / 2, -kCardHeight / 2, kCardWidth, kCardHeight, 36);
  // The smaller ratio wins so the card fits both ways: a 640x720 stage gives min(0.5, 1) = 0.5, a
  // card 480 wide.
  const double scale = std::min(width / kDesignWidth, height / kDesignHeight);
  card->setScale(scale);
  card->setPos(width / 2, height / 2);
  screen->addChild(card);

  // The title may take two lines (it does in Spanish), the text three.
  auto title = centredText("title", texts.title, 44, 0x264653, true, kCardWidth - 80, 112);
  title->setPos(-kCardWidth / 2 + 40, -kCardHeight / 2 + 36);
  card->addChild(title);
  auto body = centredText("body", texts.body, 32, 0x3d405b, false, kCardWidth - 120, 130);
  body->setPos(-kCardWidth / 2 + 60, -kCardHeight / 2 + 170);
  card->addChild(body);

  auto button = std::make_shared<rt::Container>();
  button->setName("closeBtn");
  button->graphics().beginFill(0xe76f51);
  button->graphics().drawRoundRect(-150, -45, 300, 90, 45);
  // Vertical layout in card units, from -240 to 240: title -204 to -92, body -70 to 60, button 110
  // to 200. A taller text box has to fit these gaps.
  button->setPos(0, kCardHeight / 2 - 85);
  auto caption = centredText("txt", texts.button, 38, 0xffffff, true, 280, 50);
  caption->setPos(-140, -25);
  caption->setMouseEnabled(false);
  button->addChild(caption);
  button->addEventListener(rt::ev::CLICK, [](rt::Event&) { rt::Device::get().exitApp(); });
  card->addChild(button);
  return screen;
}

}  // namespace app
