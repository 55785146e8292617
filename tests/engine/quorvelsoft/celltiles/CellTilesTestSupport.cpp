/*
 * Copies the picture fixtures into a test's resource root and builds image sets from clip
 * rectangles.
 */
#include "tests/engine/quorvelsoft/celltiles/CellTilesTestSupport.h"

#include <filesystem>

#include "support/qv/QVTestRoots.h"

namespace celltilestest {

bool copyFixtures(const qvtest::QVTestRoots& roots) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path from = fs::path(QV_FIXTURES) / "celltiles";
    const fs::path to = fs::path(roots.res("celltiles"));
    fs::create_directories(to, ec);
    // Both calls report through ec instead of throwing. The result returned is that of this call,
    // which clears ec on success; overwriting lets the copy be repeated.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return !ec;
}

qv::ImagesSet makeSet(const std::string& name, const std::vector<std::array<int, 4>>& clips,
                      const std::string& imageInfo, const std::string& outputFile) {
    qv::ImagesSet set(0, name);
    set.outputFile = outputFile;
    set.imageInfo = imageInfo;
    set.clipCount = static_cast<int>(clips.size());
    for (const auto& c : clips) {
        set.clipX.push_back(c[0]);
        set.clipY.push_back(c[1]);
        set.clipWidth.push_back(c[2]);
        set.clipHeight.push_back(c[3]);
        // One empty entry per clip keeps this list as long as the others.
        set.clipData.emplace_back();
    }
    return set;
}

}  // namespace celltilestest
