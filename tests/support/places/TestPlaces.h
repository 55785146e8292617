// Where the tests find the checkout and their build. Configure writes the
// places into one small source of the build (tests/CMakeLists.txt), never
// onto the test sources' compile lines: a test object is then the same in
// every checkout of the machine, and the compiler cache serves it to a
// second one (a fresh CI clone beside a work tree). The compile line of
// every test source includes this header first.
#pragma once

namespace qvtest::places {

extern const char* const sourceDir;    // the checkout
extern const char* const fixturesDir;  // tests/fixtures
extern const char* const standinDir;   // tools/standin
extern const char* const binaryDir;    // the build's tests/
extern const char* const sampleTree;   // the run tests' sample tree
extern const char* const clientExe;    // the client executable ("" in a tree without it)

// `dir` followed by `rest`, kept for the process: for the calls that keep
// the character pointer they are given.
const char* at(const char* dir, const char* rest);

}  // namespace qvtest::places

#define QV_SOURCE_DIR (::qvtest::places::sourceDir)
#define QV_FIXTURES (::qvtest::places::fixturesDir)
#define QV_STANDIN_DIR (::qvtest::places::standinDir)
#define QV_BINARY_DIR (::qvtest::places::binaryDir)
#define QV_SAMPLE_TREE (::qvtest::places::sampleTree)
#define QV_CLIENT_EXE (::qvtest::places::clientExe)
