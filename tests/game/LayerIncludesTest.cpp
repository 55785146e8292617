// The folders of game/ stand in one order, written in docs/source-layout.md
// with the few includes that still run up it: a folder includes only its own
// floor and those below, and a feature reaches another feature only by name
// (items/ and bag/ excepted). This scans every source of game/ against that
// page, so an include that crosses upward fails here rather than in a later
// review, and a listed exception that no longer occurs fails too, so the
// list only shrinks. Beside it: the world names no message type a feature
// registered for itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One include of a game/ header: where it is and what it names.
struct GameInclude {
    std::string file;    // relative to the checkout, '/' separated
    int line = 0;
    std::string header;  // "game/..."
};

// The includes of game/ headers in one file (either quote style, any
// spacing after the '#'); commented lines are not includes.
std::vector<GameInclude> gameIncludes(const fs::path& file, const std::string& name) {
    std::vector<GameInclude> found;
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const size_t hash = line.find_first_not_of(" \t");
        if (hash == std::string::npos || line[hash] != '#') continue;
        const size_t word = line.find_first_not_of(" \t", hash + 1);
        if (word == std::string::npos || line.compare(word, 7, "include") != 0) continue;
        const size_t open = line.find_first_of("\"<", word + 7);
        if (open == std::string::npos) continue;
        const size_t close = line.find_first_of("\">", open + 1);
        if (close == std::string::npos) continue;
        const std::string header = line.substr(open + 1, close - open - 1);
        if (header.rfind("game/", 0) == 0) found.push_back({name, n, header});
    }
    return found;
}

// The order and its exceptions as docs/source-layout.md writes them: the
// floors are the table rows of "## The floors of game/" (bottom first), each
// naming its folder in backquotes; the exceptions are the rows of "##
// Includes that still run up", a file then the headers it may include.
struct Floors {
    std::vector<std::string> folders;                        // "game/net/" ...
    std::set<std::pair<std::string, std::string>> allowed;  // {file, header}
};

std::vector<std::string> backquoted(const std::string& cell) {
    std::vector<std::string> names;
    for (size_t at = cell.find('`'); at != std::string::npos; at = cell.find('`', at)) {
        const size_t end = cell.find('`', at + 1);
        if (end == std::string::npos) break;
        names.push_back(cell.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return names;
}

Floors readFloors(const fs::path& page) {
    Floors floors;
    std::ifstream in(page);
    std::string line, section;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) {
            section = line.substr(3);
            continue;
        }
        if (line.rfind("| ", 0) != 0) continue;
        std::vector<std::string> cells;
        for (size_t at = 1, bar; (bar = line.find('|', at)) != std::string::npos; at = bar + 1) {
            cells.push_back(line.substr(at, bar - at));
        }
        if (cells.size() < 2) continue;
        if (section == "The floors of game/") {
            for (const std::string& name : backquoted(cells[1])) {
                if (name.rfind("game/", 0) == 0) floors.folders.push_back(name);
            }
        } else if (section == "Includes that still run up") {
            const std::vector<std::string> file = backquoted(cells[0]);
            if (file.size() != 1) continue;
            for (const std::string& header : backquoted(cells[1])) floors.allowed.insert({file[0], header});
        }
    }
    return floors;
}

// The floor of a path: the index of the longest folder of the order that
// holds it, or -1 (the umbrella header and anything outside the order).
int floorOf(const Floors& floors, const std::string& path) {
    int best = -1;
    size_t bestLength = 0;
    for (size_t i = 0; i < floors.folders.size(); ++i) {
        const std::string& folder = floors.folders[i];
        if (path.rfind(folder, 0) == 0 && folder.size() > bestLength) {
            best = int(i);
            bestLength = folder.size();
        }
    }
    return best;
}

// The feature folder of a path under game/features/ ("" for the registry,
// Features.h and Features.cpp, beside the folders).
std::string featureOf(const std::string& path) {
    const std::string root = "game/features/";
    const size_t slash = path.find('/', root.size());
    return slash == std::string::npos ? "" : path.substr(root.size(), slash - root.size());
}

// Whether a feature file may include another feature's header: its own
// folder, the two pieces windows embed (bag/ above items/), and the
// registry's header; the registry itself names every feature.
bool featureMayInclude(const std::string& file, const std::string& header) {
    const std::string from = featureOf(file), to = featureOf(header);
    if (from.empty() || to.empty() || from == to) return true;
    if (to == "items") return true;
    if (to == "bag") return from != "items";
    return false;
}

// Every include under root/game that runs up the order or across the
// feature wall and is not listed; listed ones that no longer occur are
// reported as stale.
struct Scan {
    int files = 0;
    std::vector<std::string> crossing;
    std::vector<std::string> stale;
};

Scan scanTree(const fs::path& root, const Floors& floors) {
    Scan scan;
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& entry : fs::recursive_directory_iterator(root / "game")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        ++scan.files;
        const std::string name = entry.path().lexically_relative(root).generic_string();
        const int from = floorOf(floors, name);
        if (from < 0) continue;
        for (const GameInclude& inc : gameIncludes(entry.path(), name)) {
            const int to = floorOf(floors, inc.header);
            const bool features = inc.file.rfind("game/features/", 0) == 0 &&
                                  inc.header.rfind("game/features/", 0) == 0;
            const bool up = to > from || (features && !featureMayInclude(inc.file, inc.header));
            if (!up) continue;
            if (floors.allowed.count({inc.file, inc.header}) != 0) {
                seen.insert({inc.file, inc.header});
                continue;
            }
            scan.crossing.push_back(inc.file + ":" + std::to_string(inc.line) + ": " + inc.header);
        }
    }
    std::sort(scan.crossing.begin(), scan.crossing.end());
    for (const auto& pair : floors.allowed) {
        if (seen.count(pair) == 0) scan.stale.push_back(pair.first + " -> " + pair.second);
    }
    return scan;
}


// The message types the features hear for themselves: each one a feature's
// source registers (MessageHandlers::add(msg::kName, ...)), by its name.
std::set<std::string> featureMessageNames(const fs::path& root) {
    static const std::regex added(R"(MessageHandlers::add\(\s*([A-Za-z_]\w*::[A-Za-z_]\w*))");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root / "game/features")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        for (auto it = std::sregex_iterator(body.begin(), body.end(), added); it != std::sregex_iterator(); ++it) {
            names.insert((*it)[1].str());
        }
    }
    return names;
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Every line of game/world that names one of those types (a whole name:
// msg::kTeam does not match msg::kTeamCreated).
std::vector<std::string> worldLinesNaming(const fs::path& root, const std::set<std::string>& names) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / "game/world")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string file = entry.path().lexically_relative(root).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            for (const std::string& name : names) {
                for (size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) {
                    const size_t end = at + name.size();
                    if ((at > 0 && isNameChar(line[at - 1])) ||
                        (end < line.size() && isNameChar(line[end]))) {
                        continue;
                    }
                    found.push_back(file + ":" + std::to_string(n) + ": " + name);
                }
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string joinLines(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& item : list) out += item + "\n";
    return out;
}

TEST(LayerIncludes, EveryIncludeKeepsTheWrittenOrder) {
    const fs::path root = QV_SOURCE_DIR;
    const Floors floors = readFloors(root / "docs/source-layout.md");
    // A page that lost its table would pass everything.
    ASSERT_EQ(floors.folders.size(), 6u);
    EXPECT_EQ(floors.folders.front(), "game/net/");
    EXPECT_EQ(floors.folders.back(), "game/features/");
    const Scan scan = scanTree(root, floors);
    EXPECT_GT(scan.files, 1000);
    EXPECT_TRUE(scan.crossing.empty()) << joinLines(scan.crossing);
    EXPECT_TRUE(scan.stale.empty()) << "listed but gone (strike them from docs/source-layout.md):\n"
                                    << joinLines(scan.stale);
}

// A small tree and page of its own: each include below is deliberate.
TEST(LayerIncludes, TheScanFailsAnIncludeUpTheOrderOrAcrossTheFeatureWall) {
    const fs::path root = fs::path(::testing::TempDir()) / "layer_includes_probe";
    fs::remove_all(root);
    const auto write = [&](const std::string& name, const std::string& text) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    };
    write("docs/source-layout.md",
          "## The floors of game/\n| floor | folder |\n|---|---|\n| 1 | `game/net/` |\n| 2 | `game/ui/` |\n"
          "| 3 | `game/ui/hud/` |\n| 4 | `game/features/` |\n"
          "## Includes that still run up\n| file | includes | why |\n|---|---|---|\n"
          "| `game/ui/Listed.cpp` | `game/ui/hud/A.h`, `game/ui/hud/Gone.h` | probe |\n");
    write("game/net/Up.cpp",
          "#include \"game/net/Same.h\"\n  #  include <game/ui/hud/B.h>\n// #include \"game/ui/Commented.h\"\n");
    write("game/ui/Listed.cpp", "#include \"game/ui/hud/A.h\"\n#include \"game/net/Down.h\"\n");
    write("game/ui/hud/Hud.h", "#include \"game/ui/Window.h\"\n#include \"game/features/chat/Chat.h\"\n");
    write("game/features/chat/Chat.cpp",
          "#include \"game/features/items/Icon.h\"\n#include \"game/features/bag/Bag.h\"\n"
          "#include \"game/features/social/Friend.h\"\n#include \"game/features/Features.h\"\n");
    write("game/features/items/Icon.cpp", "#include \"game/features/bag/Bag.h\"\n");
    write("game/features/Features.cpp", "#include \"game/features/social/Friend.h\"\n");
    write("game/quorvel.h", "#include \"game/features/chat/Chat.h\"\n");

    const Scan scan = scanTree(root, readFloors(root / "docs/source-layout.md"));
    fs::remove_all(root);
    EXPECT_EQ(scan.files, 7);
    EXPECT_EQ(scan.crossing, (std::vector<std::string>{"game/features/chat/Chat.cpp:3: game/features/social/Friend.h",
                                                       "game/features/items/Icon.cpp:1: game/features/bag/Bag.h",
                                                       "game/net/Up.cpp:2: game/ui/hud/B.h",
                                                       "game/ui/hud/Hud.h:2: game/features/chat/Chat.h"}))
        << joinLines(scan.crossing);
    EXPECT_EQ(scan.stale, std::vector<std::string>{"game/ui/Listed.cpp -> game/ui/hud/Gone.h"});
}

// A message a feature hears reaches it through the message table: its type
// is registered from the feature's own folder, and the world's dispatchers
// (game/world) never name it, so a feature adds a message without an edit
// there.
TEST(WorldMessageNames, TheWorldNamesNoMessageAFeatureRegistered) {
    const fs::path root = QV_SOURCE_DIR;
    const std::set<std::string> names = featureMessageNames(root);
    // The team's and the automatic fight's among them, with the earlier pushes.
    EXPECT_GE(names.size(), 30u);
    for (const char* moved : {"msg::kTeamCreated", "msg::kRobotMateRemoved", "msg::kAutoFightStarted",
                              "msg::kAutoRevive", "msg::kUnreadMailCount", "msg::kManorHarvestReady",
                              "msg::kTimedEventIcon", "msg::kStripGiftIcon", "msg::kLoginRewardReady",
                              "msg::kBadgeD087", "msg::kBadge7b08", "msg::kStripIconFlag", "msg::kStripTimer",
                              "msg::kStripTimedIcon", "msg::kStripTimedIconCleared", "msg::kDungeonAttempts",
                              "msg::kDecompositionResult", "msg::kDepotReply", "msg::kDungeonReply430e",
                              "msg::kProfessionChangeReply", "msg::kDungeonTickStart", "msg::kLegionLevel",
                              "msg::kVipScreenData", "msg::kVipLevel", "msg::kAvatarState",
                              "ItemListResponse::kTypeField", "msg::kArenaEntryNotice",
                              "msg::kChallengeGoalUpdate", "msg::kDungeonInvitation",
                              "msg::kDungeonInvitationClosed", "msg::kLegionKickConfirm", "msg::kCallFriendClosed",
                              "msg::kCallFriendInvitation", "msg::kRechargeNotice", "msg::kRateAppOffer",
                              "msg::kCommentOffer", "msg::kPurchaseConfirm", "msg::kPurchaseConfirmAgain",
                              "msg::kPurchaseReceipt", "msg::kBattlefieldInvitation", "msg::kBattlefieldNotice",
                              "msg::kDuelInvitation", "msg::kQuizFinished", "msg::kQuizInvitation",
                              "msg::kSnowBattleInvitation", "msg::kSnowBattleTeamInvitation7015",
                              "msg::kSnowBattleTeamInvitation7018", "msg::kMarriageProposal",
                              "msg::kMarriageCountdown", "msg::kDivorceConfirm", "msg::kSacrificeOffer",
                              "msg::kFriendRequest", "msg::kTeamInvitation",
                              "UnderCityScoreResponse::kTypeField", "msg::kDungeonScore4338",
                              "msg::kPetCardObtained", "msg::kRewardObtainedKind4", "msg::kRewardObtainedKind5",
                              "msg::kRewardObtainedKind7", "msg::kItemObtainedKind2",
                              "msg::kStoreValue6c51", "msg::kStoreFlag6c54", "TaskListNotifify::kTypeField",
                              "MissionChangeNotify::kTypeField", "msg::kStoreFlagOn6501", "msg::kStoreFlagOff6505",
                              "msg::kStoreFlagOn6901", "msg::kStoreFlagOff6903"}) {
        EXPECT_EQ(names.count(moved), 1u) << moved;
    }
    const std::vector<std::string> named = worldLinesNaming(root, names);
    EXPECT_TRUE(named.empty()) << "the world names a feature's message:\n" << joinLines(named);
}

// A small tree of its own: the registration is found, a whole name in the
// world is reported, a longer name that only starts with it is not.
TEST(WorldMessageNames, TheScanFindsAFeaturesTypeNamedInTheWorld) {
    const fs::path root = fs::path(::testing::TempDir()) / "world_message_names_probe";
    fs::remove_all(root);
    const auto write = [&](const std::string& name, const std::string& text) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    };
    write("game/features/team/TeamMessages.cpp",
          "void registerMessages() {\n    MessageHandlers::add(msg::kTeam, &onTeam, \"Team\");\n"
          "    MessageHandlers::add(\n        Reply::kTypeField, &onReply, \"Team\");\n}\n");
    write("game/world/WorldMessages.cpp",
          "case msg::kTeamCreated: break;\ncase msg::kTeam: break;\nint x = Reply::kTypeField;\n");
    write("game/world/Other.h", "// xmsg::kTeam and msg::kTeam_ are other names\n");
    const std::set<std::string> names = featureMessageNames(root);
    const std::vector<std::string> named = worldLinesNaming(root, names);
    fs::remove_all(root);
    EXPECT_EQ(names, (std::set<std::string>{"Reply::kTypeField", "msg::kTeam"}));
    EXPECT_EQ(named, (std::vector<std::string>{"game/world/WorldMessages.cpp:2: msg::kTeam",
                                               "game/world/WorldMessages.cpp:3: Reply::kTypeField"}))
        << joinLines(named);
}

}  // namespace
