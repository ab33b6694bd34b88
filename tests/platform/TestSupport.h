#pragma once
#include "support/LogCapture.h"
// Small helpers shared by the runtime core's tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Display.h"
#include "platform/Log.h"
#include "platform/MovieClip.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"

namespace cgtest {



// Listener options owned by a scope's token.
inline rt::ListenOptions ownedBy(rt::Token t) {
  rt::ListenOptions o;
  o.token = std::move(t);
  return o;
}

// A container with a filled rectangle drawn at (0, 0, w, h) of its own space.
inline std::shared_ptr<rt::Container> box(const std::string& name, double x, double y, double w, double h) {
  auto c = std::make_shared<rt::Container>();
  c->setName(name);
  c->graphics().beginFill(0x336699);
  c->graphics().drawRect(0, 0, w, h);
  c->setPos(x, y);
  return c;
}

inline std::shared_ptr<rt::Shape> rectShape(double x, double y, double w, double h) {
  auto s = std::make_shared<rt::Shape>();
  s->graphics().beginFill(0xff0000);
  s->graphics().drawRect(x, y, w, h);
  return s;
}

// A virtual-time runtime with a 800 x 600 stage, made afresh for each test.
class RuntimeTest : public ::testing::Test {
 protected:
  rt::Runtime rt{rt::Loop::Mode::Virtual, 800, 600};
  rt::Stage& stage = rt.stage();
  [[nodiscard]] double frameMs() { return rt.loop().frameInterval(); }
  // Exactly n stage frames.
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.advance(1000.0 / rt.loop().frameRate());
  }
  void tap(double x, double y) {
    stage.pointerDown(x, y);
    stage.pointerUp(x, y);
  }
};

}  // namespace cgtest
