// What a game leaves behind when it closes, in the whole app, headless: the
// display objects, the renderer's text textures and the decoded sounds of
// the Sequences screen are where they were after each open and close.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/Driver.h"
#include "platform/Display.h"
#include "platform/Records.h"
#include "platform/Renderer.h"
#include "platform/Sound.h"
#include "support/AppRun.h"
#include "support/TempDir.h"

namespace {

struct Held {
  std::size_t objects = 0, textTextures = 0, soundBytes = 0;
};

TEST(AppMemory, AGameOpenedAndClosedLeavesNothingBehind) {
  cgtest::TempDir tmp;
  const auto storage = tmp.path() / "storage";
  cgtest::markReturningUser(storage);  // no first-start questionnaire
  app::Options o;
  o.headless = true;
  o.data = std::string(CG_TEST_SOURCE_DIR) + "/data";
  o.storage = storage.string();
  o.width = 2400;
  o.height = 1080;
  o.seed = 3;
  auto a = std::make_unique<app::App>(o);
  std::string error;
  ASSERT_TRUE(a->start(error)) << error;
  auto run = [&](const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out;
    std::string err;
    EXPECT_EQ(a->driver().runScript(in, out, err), 0) << err << "\n" << lines;
  };
  const std::string shot = (tmp.path() / "shot.png").string();
  auto held = [&] {
    run("shot " + shot + "\n");  // draws, and drops the texts of fields that died
    return Held{rt::DisplayObject::liveCount(), a->renderer()->stats().textTextures,
                rt::SoundMixer::get().cachedBytes()};
  };

  run("wait 14000\ntap //logo\nwait 1500\ntap //cat_BASIC\nwait 1500\ntap //cat_SEQ\nwait 1500\n");
  ASSERT_TRUE(a->driver().resolve("//ZodureRorav_SEQ"));
  const Held before = held();
  Held cycles[3];
  for (auto& c : cycles) {
    run("tap //ZodureRorav_SEQ\nwait 1800\n");
    const Held open = held();
    EXPECT_GT(open.objects, before.objects) << "the game is open";
    run("tap //bt\nwait 1500\n");
    c = held();
  }
  // The first close may keep what the shell makes once (the screen shows
  // the game as played); later ones add nothing.
  for (const Held& c : {cycles[1], cycles[2]}) {
    EXPECT_EQ(c.objects, cycles[0].objects);
    EXPECT_EQ(c.textTextures, cycles[0].textTextures);
    EXPECT_EQ(c.soundBytes, cycles[0].soundBytes);
  }
  a.reset();
}

}  // namespace
