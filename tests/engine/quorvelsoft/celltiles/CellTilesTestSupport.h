// Helpers of the tile-group and map tests: the celltiles fixture pictures
// copied under a test's resource root, and image sets built by hand.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/quorvelsoft/cell/ImagesSet.h"

namespace qvtest {
class QVTestRoots;
}

namespace celltilestest {

// The resource directory the fixtures are copied to, as a scheme path.
inline const char* kDir = "res://celltiles";

// Copies every file of tests/fixtures/celltiles to <res>/celltiles/.
bool copyFixtures(const qvtest::QVTestRoots& roots);

// A set with clips given as {x, y, width, height}; clipCount = their number.
qv::ImagesSet makeSet(const std::string& name, const std::vector<std::array<int, 4>>& clips,
                      const std::string& imageInfo = "png24", const std::string& outputFile = "png");

}  // namespace celltilestest
