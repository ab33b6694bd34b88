/*
 * Turns two path macros of the build into linkable functions.
 */
#include "support/TestPaths.h"

namespace cgtest {
const char* testSourceDir() { return CG_TEST_SOURCE_PATH; }
const char* testBinaryDir() { return CG_TEST_BINARY_PATH; }
}  // namespace cgtest
