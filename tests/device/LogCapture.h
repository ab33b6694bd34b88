#pragma once
#include "support/LogCapture.h"

using cgtest::LogCapture;
