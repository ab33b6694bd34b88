// The tests' precompiled header: the program's (Precompiled.h), the test
// framework's, the test folders' paths (support/TestPaths.h, which every
// test source gets) and the shell's headers most tests read.
#pragma once

#include "Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestPaths.h"

#include "platform/Device.h"
#include "platform/Paths.h"
#include "platform/Records.h"
#include "platform/Settings.h"
#include "shell/DoccumentClass.h"
#include "shell/GameContract.h"
