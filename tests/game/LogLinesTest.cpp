// A log line opens with the module that speaks ("SocketController: ..."), so a
// long session's log can be read and filtered by who said what. This scans the
// game's sources for log calls whose format opens otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Formats of the log calls in a source text that do not open with a module:
// a capitalised name (a class, or Class::method), a colon, then a space or the
// end; or "%s: " where the caller passes its own name.
std::vector<std::string> logLinesWithoutModule(const std::string& text, const std::string& where) {
    static const std::regex call(R"(sg2d::SGLog(?:Warning|Debug|Error)?\(\s*\"((?:[^\"\\]|\\.)*)\")");
    static const std::regex module(R"(^(%s|[A-Z][A-Za-z0-9_]*(::[~A-Za-z_][A-Za-z0-9_]*)?(\(\))?):( |$|\\n))");
    // The reply helpers of game/ui/WaitedReply.h log "who: what" for their
    // caller, so their `who` is the module.
    static const std::regex reply(R"(ui::(?:loggedReply|waitedReply|answer|waitedAnswer)<[^>]*>\(\s*[^"()]*\"([^\"]*)\")");
    static const std::regex name(R"(^[A-Z][A-Za-z0-9_]*$)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
        const std::string format = (*it)[1].str();
        if (std::regex_search(format, module)) continue;
        const auto line = std::count(text.begin(), text.begin() + it->position(), '\n') + 1;
        found.push_back(where + ":" + std::to_string(line) + ": \"" + format + "\"");
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), reply); it != std::sregex_iterator(); ++it) {
        const std::string who = (*it)[1].str();
        if (std::regex_search(who, name)) continue;
        const auto line = std::count(text.begin(), text.begin() + it->position(), '\n') + 1;
        found.push_back(where + ":" + std::to_string(line) + ": \"" + who + "\"");
    }
    return found;
}

TEST(LogLines, EveryGameLogLineOpensWithItsModule) {
    std::vector<std::string> bare;
    int calls = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(QV_SOURCE_DIR) / "game")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (size_t at = s.find("sg2d::SGLog"); at != std::string::npos; at = s.find("sg2d::SGLog", at + 1)) ++calls;
        for (std::string& hit : logLinesWithoutModule(s, entry.path().string())) bare.push_back(std::move(hit));
    }
    // A scan that finds no call would pass for the wrong reason.
    EXPECT_GT(calls, 500);
    std::string report;
    for (const std::string& hit : bare) report += hit + "\n";
    EXPECT_TRUE(bare.empty()) << report;
}

TEST(LogLines, TheScanTellsAModuleFromABareLine) {
    const std::string probe =
        "sg2d::SGLog(\"SocketController: link up\");\n"
        "sg2d::SGLogWarning(\n    \"GameWorld::onEnter: no map\");\n"
        "sg2d::SGLogDebug(\"%s: %d entries\", who, n);\n"
        "sg2d::SGLog(\"x=%f,y=%f\", x, y);\n"
        "sg2d::SGLogError(\"release GameMap\");\n"
        "sg2d::SGLog(\"DT_RP_PACKSACK\");\n"
        "r = ui::waitedReply<A>(packet, A::kTypeField, \"PetCardSkill\", \"a damaged list\");\n"
        "r = ui::loggedReply<B>(\n    packet, kList, \"a damaged list\", \"PetCardSkill\");\n";
    const std::vector<std::string> hits = logLinesWithoutModule(probe, "probe");
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NE(hits[0].find("probe:5:"), std::string::npos);
    EXPECT_NE(hits[1].find("probe:6:"), std::string::npos);
    EXPECT_NE(hits[2].find("probe:7:"), std::string::npos);
    EXPECT_NE(hits[3].find("probe:9: \"a damaged list\""), std::string::npos) << hits[3];
}

}  // namespace
