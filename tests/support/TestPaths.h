#pragma once
// The source and build folders of the tests, as `CG_TEST_SOURCE_DIR` and
// `CG_TEST_BINARY_DIR` (C strings). Their absolute paths are compiled into
// one object (TestPaths.cpp), not into every test's flags, so that the other
// objects are the same in any clone and a compiler cache can reuse them.
// tests/CMakeLists.txt includes this header in every test source.

namespace cgtest {
const char* testSourceDir();
const char* testBinaryDir();
}  // namespace cgtest

#define CG_TEST_SOURCE_DIR (::cgtest::testSourceDir())
#define CG_TEST_BINARY_DIR (::cgtest::testBinaryDir())
