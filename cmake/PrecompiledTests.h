// The tests' precompiled header: the program's (Precompiled.h), the test
// framework's, and the test folders' paths (support/TestPaths.h, which every
// test source gets).
#pragma once

#include "Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestPaths.h"
