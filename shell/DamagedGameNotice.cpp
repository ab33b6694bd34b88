/*
 * Builds a modal message entirely from code and puts it on the stage: a half-black layer the size
 * of the stage, a white card centred on it, the message and an OK button. Everything hangs under
 * one container that no shell field holds. A later call finds it again by its name, and the OK
 * button takes it down.
 */
#include "shell/DamagedGameNotice.h"

#include <algorithm>

#include "platform/Events.h"
#include "platform/TextField.h"
#include "shell/DoccumentClass.h"
#include "shell/GameServices.h"
#include "shell/ShellTexts.h"

namespace shell {

namespace {

constexpr const char* kName = "damagedGameCard";
constexpr const char* kTextKey = "This game cannot open right now. Please pick another game.";
constexpr double kCardWidth = 760, kCardHeight = 320, kDesignHeight = 720;

}  // namespace

std::shared_ptr<rt::TextField> centredText(const std::string& name, double width, double height, double size,
                                           std::uint32_t colour) {
  auto t = std::make_shared<rt::TextField>();
  t->setName(name);
  t->setBox(width, height);
  t->setMultiline(true);
  t->setWordWrap(true);
  rt::TextFormat f;
  f.size = size;
  f.color = colour;
  f.align = rt::TextFormat::Align::Center;
  t->setFormat(f);
  return t;
}

void showDamagedGameNotice(DoccumentClass& shell) {
  rt::Stage& stage = shell.stage();
  // Replaces a notice that is still up, so repeated calls do not stack dim layers and cards.
  if (auto* old = stage.getChildByName(kName)) old->removeFromParent();
  const double W = stage.stageWidth(), H = stage.stageHeight();
  auto notice = std::make_shared<rt::Container>();
  notice->setName(kName);
  // The dim takes every press, so nothing under the card reacts meanwhile.
  auto dim = std::make_shared<rt::Container>();
  dim->setName("cover");
  dim->graphics().beginFill(0x000000, 0.5);
  dim->graphics().drawRect(0, 0, W, H);
  dim->addEventListener(rt::ev::CLICK, [](rt::Event&) {});
  notice->addChild(dim);

  auto card = std::make_shared<rt::Container>();
  card->setName("card");
  card->graphics().beginFill(0xffffff);
  card->graphics().drawRoundRect(-kCardWidth / 2, -kCardHeight / 2, kCardWidth, kCardHeight, 36);
  // The tighter side sets the scale, and the extra 80 units keep a margin of 40 on each side. A
  // 1280 x 720 stage gives min(1, 1.52) = 1; an 800 x 1280 stage gives min(1.78, 0.95) = 0.95, a
  // card about 724 px wide.
  card->setScale(std::min(H / kDesignHeight, W / (kCardWidth + 80)));
  card->setPos(W / 2, H / 2);
  notice->addChild(card);

  ShellTexts& texts = shell.texts();
  auto body = centredText("txt", kCardWidth - 100, 150, 38, 0x3D405B);
  body->setMouseEnabled(false);
  body->setPos(-kCardWidth / 2 + 50, -kCardHeight / 2 + 40);
  card->addChild(body);
  texts.initText(body.get(), texts.gameText(kTextKey), 38, "0x3D405B");

  auto ok = std::make_shared<rt::Container>();
  ok->setName("okBtn");
  ok->graphics().beginFill(0xE76F51);
  ok->graphics().drawRoundRect(-130, -42, 260, 84, 42);
  // Card coordinates run from its centre, so the button spans 43 to 127, between the text box that
  // ends at 30 and the card's edge at 160.
  ok->setPos(0, kCardHeight / 2 - 75);
  auto caption = centredText("txt", 240, 56, 36, 0xFFFFFF);
  // Lets a press on the words count for the button beneath them.
  caption->setMouseEnabled(false);
  caption->setPos(-120, -28);
  ok->addChild(caption);
  texts.initText(caption.get(), texts.gameText("OK"), 36, "0xFFFFFF");
  // The button sits inside the notice, so a shared pointer in its listener would make the notice
  // keep itself alive.
  std::weak_ptr<rt::Container> weak = notice;
  ok->addEventListener(rt::ev::CLICK, [weak](rt::Event&) {
    playClickSound3();
    if (auto n = weak.lock()) n->removeFromParent();
  });
  card->addChild(ok);
  stage.addChild(notice);
}

}  // namespace shell
