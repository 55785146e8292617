// The messages, the data store, the world and the window framework sit below
// every feature: a feature can be added or dropped without touching them.
// This scans their sources so an include that crosses upward fails here
// rather than in a later review; where a lower layer must reach a feature it
// goes through MenuOpeners or a hook the feature fills.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lines of the file that include a header from game/features/ (either quote
// style, any spacing after the '#').
std::vector<std::string> featureIncludes(const fs::path& file) {
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const size_t hash = line.find_first_not_of(" \t");
        if (hash == std::string::npos || line[hash] != '#') continue;
        const size_t word = line.find_first_not_of(" \t", hash + 1);
        if (word == std::string::npos || line.compare(word, 7, "include") != 0) continue;
        if (line.find("game/features/", word) != std::string::npos) {
            found.push_back(file.string() + ":" + std::to_string(n) + ": " + line);
        }
    }
    return found;
}

TEST(LayerIncludes, NoLowerLayerIncludesAFeature) {
    const fs::path root = QV_SOURCE_DIR;
    std::vector<std::string> crossing;
    int scanned = 0;
    for (const char* layer : {"game/net", "game/core", "game/world", "game/ui"}) {
        ASSERT_TRUE(fs::is_directory(root / layer)) << layer;
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            ++scanned;
            for (std::string& hit : featureIncludes(entry.path())) crossing.push_back(std::move(hit));
        }
    }
    // A scan that reads nothing would pass for the wrong reason.
    EXPECT_GT(scanned, 400);
    std::string report;
    for (const std::string& hit : crossing) report += hit + "\n";
    EXPECT_TRUE(crossing.empty()) << report;
}

TEST(LayerIncludes, TheScanSeesEveryIncludeSpelling) {
    const fs::path file = fs::path(::testing::TempDir()) / "layer_includes_probe.cpp";
    {
        std::ofstream out(file);
        out << "#include \"game/features/items/A.h\"\n"
            << "  #  include <game/features/b/B.h>\n"
            << "#include \"game/core/C.h\"\n"
            << "// #include \"game/features/commented.h\"\n";
    }
    const std::vector<std::string> hits = featureIncludes(file);
    fs::remove(file);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NE(hits[0].find(":1:"), std::string::npos);
    EXPECT_NE(hits[1].find(":2:"), std::string::npos);
}

}  // namespace
