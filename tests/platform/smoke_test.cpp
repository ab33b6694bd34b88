/*
 * Builds a runtime on the virtual clock, advances it 100 ms and destroys it, passing if nothing
 * throws or crashes.
 */
#include <gtest/gtest.h>
#include "platform/Runtime.h"
TEST(Smoke, Runtime) { rt::Runtime r(rt::Loop::Mode::Virtual, 100, 100); r.advance(100); }
