// game/quorvel.h names every public header of the game: every header under
// game/ except the umbrella itself. A header added without its line fails
// here, by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// The "game/..." paths the umbrella includes.
std::set<std::string> listedHeaders(const fs::path& umbrella) {
    std::set<std::string> listed;
    std::ifstream in(umbrella);
    std::string line;
    while (std::getline(in, line)) {
        const size_t open = line.find("#include \"");
        if (open == std::string::npos) continue;
        const size_t from = open + 10;
        const size_t close = line.find('"', from);
        if (close != std::string::npos) listed.insert(line.substr(from, close - from));
    }
    return listed;
}

TEST(UmbrellaHeader, NamesEveryHeaderUnderGame) {
    const fs::path root = QV_SOURCE_DIR;
    const std::set<std::string> listed = listedHeaders(root / "game/quorvel.h");
    std::string missing;
    int headers = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "game")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        const std::string name = fs::relative(entry.path(), root).generic_string();
        if (name == "game/quorvel.h") continue;
        ++headers;
        if (listed.count(name) == 0) missing += name + "\n";
    }
    // A scan that found nothing would pass for the wrong reason.
    EXPECT_GT(headers, 400);
    EXPECT_TRUE(missing.empty()) << "game/quorvel.h does not include:\n" << missing;
    for (const std::string& name : listed) EXPECT_TRUE(fs::is_regular_file(root / name)) << name << " is listed but gone";
}

}  // namespace
