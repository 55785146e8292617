// A message type is named once, beside its builder or decoder in game/net,
// and used by that name everywhere else. This scans the game outside
// game/net for a bare four-digit hex number where a message type goes: a
// case label, a listen/expect/addListener/startWaiting call, or a comparison
// with a packet's type. A window that hears 0x250a says
// PropItemDetailInfoReponse::kTypeField, not 0x250a; nor does it name the
// number again in a constant of its own (kOrders = 0xd041 where game/net
// says PublishedOrderResponse::kTypeField). In the windows (game/features
// and game/ui) and in the world and core below them (game/world,
// game/core) no four-digit hex number stands at all, whatever it is written
// into, but for the few listed below that are no message type.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/base/TestRegex.h"

namespace {

namespace fs = std::filesystem;

const qvtest::Regex& typeLiteral() {
    static const qvtest::Regex r(
        R"((case\s+0x[0-9a-fA-F]{4}\s*:)|)"
        R"(((listen|expect|takeAsked|addListener|removeListener|start\w*)\s*\([^;]*\b0x[0-9a-fA-F]{4}\b)|)"
        R"(([tT]ype(\(\))?\s*[!=]=\s*0x[0-9a-fA-F]{4}\b)|)"
        R"((uint16_t\s+\w+\s*:\s*\{[^}]*\b0x[0-9a-fA-F]{4}\b))");
    return r;
}

// The lines of the file with a bare type, comments left out.
std::vector<std::string> bareTypes(const fs::path& file) {
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const size_t comment = line.find("//");
        const std::string code = comment == std::string::npos ? line : line.substr(0, comment);
        // Every form the expression finds holds "0x": the other lines skip it.
        if (code.find("0x") != std::string::npos && typeLiteral().search(code)) found.push_back(file.string() + ":" + std::to_string(n) + ": " + line);
    }
    return found;
}

// The 16-bit constants a file names, as (name, value): "uint16_t kA = 0x4022"
// and "kA = 0x4022, kB = ..." on a line that declares uint16_t constants.
std::vector<std::pair<std::string, unsigned>> typeConstants(const fs::path& file) {
    static const qvtest::Regex named(R"((\w+)\s*=\s*0x([0-9a-fA-F]{4})\b)");
    std::vector<std::pair<std::string, unsigned>> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::string code = line.substr(0, line.find("//"));
        if (code.find("constexpr uint16_t") == std::string::npos) continue;
        for (const std::vector<std::string>& m : named.findAll(code)) {
            out.emplace_back(m[1], unsigned(std::stoul(m[2], nullptr, 16)));
        }
    }
    return out;
}

// The four-digit hex numbers of a line's code: comments and the insides of
// string and character literals left out.
std::vector<std::string> hexNumbers(const std::string& line) {
    static const qvtest::Regex hex(R"(\b0[xX][0-9a-fA-F]{4}\b)");
    if (line.find("0x") == std::string::npos && line.find("0X") == std::string::npos) return {};
    std::string code;
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote != 0) {
            if (c == '\\') ++i;
            else if (c == quote) quote = 0;
            continue;
        }
        if (c == '/' && i + 1 < line.size() && (line[i + 1] == '/' || line[i + 1] == '*')) break;
        if (c == '"' || c == '\'') quote = c;
        else code += c;
    }
    const size_t start = code.find_first_not_of(" \t");
    if (start != std::string::npos && code[start] == '*') return {};  // inside a block comment
    std::vector<std::string> out;
    for (const std::vector<std::string>& match : hex.findAll(code)) out.push_back(match[0]);
    return out;
}

// Hex numbers in windows that are no message type: the file, a piece of the
// line that holds the number, and what the number is.
struct NotAType {
    const char* file;
    const char* line;
    const char* what;
};
constexpr NotAType kNotTypes[] = {
    {"game/features/chat/ChatMarkup.cpp", "cp >= 0xD800 && cp <= 0xDFFF", "the UTF-16 surrogate range"},
    {"game/features/items/ItemDetailActions.cpp", "kDetailFashionComposable = 0x1000", "a detail flag bit"},
    {"game/features/enhancement/ItemMenuUI.h", "kAwakeningFlag = 0x8000", "an item flag bit"},
    {"game/features/npc_services/NpcMarketSelling.cpp", "std::min(value, 0xFFFF)", "the u16 count's ceiling"},
    {"game/features/npc_services/NpcMarketSelling.cpp", "numberOf(countLabel), 0xFFFF)", "the u16 count's ceiling"},
    {"game/features/character/ChangeProMenu.cpp", "kNoWeaponType = 0xFFFF", "the no-weapon marker"},
    {"game/features/dungeons/UndercityQueryUI.cpp", "drop.icon & 0xFFFF", "the icon id's low half"},
    {"game/features/activities/RewardIcons.cpp", "iconId & 0xFFFF", "the icon id's low half"},
    {"game/core/GameUtils.cpp", "setExtraValue(0xFFFF)", "a layout's skill has no extra value (all ones)"},
    {"game/core/ServerEntryDrawing.h", "kPortraitTag = 0x1000", "a child's tag in the server row"},
    {"game/core/ServerEntryDrawing.h", "kFirstLineTag = 0x1001", "a child's tag in the server row"},
    {"game/core/ServerEntryDrawing.h", "kSecondLineTag = 0x1002", "a child's tag in the server row"},
    {"game/world/A_Star.cpp", "kSmallMarksBelow = 0xFFFF", "the u16 step marks' ceiling"},
    {"game/world/guide/NewPlayerHelperActions.cpp", "std::min<int64_t>(v, 0x7fff)", "the i16 exit time's ceiling"},
    {"game/features/mounts/MountsInherit.h", "kSurfaceTag = 0xFF00", "the inheritance surface's tag"},
    {"game/features/pvp/PvpArenaStateFollow.h", "kHudTag = 0xABCD", "the arena panel's tag on the HUD"},
};

bool notAType(const std::string& relative, const std::string& line) {
    for (const NotAType& n : kNotTypes) {
        if (relative == n.file && line.find(n.line) != std::string::npos) return true;
    }
    return false;
}

// The lines of a window's file with a hex number not listed in kNotTypes.
std::vector<std::string> windowNumbers(const fs::path& file, const std::string& relative) {
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (hexNumbers(line).empty() || notAType(relative, line)) continue;
        found.push_back(relative + ":" + std::to_string(n) + ": " + line);
    }
    return found;
}

bool isSource(const fs::directory_entry& entry) {
    const std::string ext = entry.path().extension().string();
    return entry.is_regular_file() && (ext == ".h" || ext == ".cpp");
}

TEST(MessageTypeNames, NoWindowNamesATypeTheMessagesNameAgain) {
    const fs::path root = fs::path(QV_SOURCE_DIR) / "game";
    std::map<unsigned, std::string> net;
    for (const auto& entry : fs::recursive_directory_iterator(root / "net")) {
        if (!isSource(entry)) continue;
        for (const auto& [name, value] : typeConstants(entry.path())) net.emplace(value, name);
    }
    EXPECT_GT(net.size(), 300u);
    std::string copies;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!isSource(entry) || fs::relative(entry.path(), root).begin()->string() == "net") continue;
        for (const auto& [name, value] : typeConstants(entry.path())) {
            auto it = net.find(value);
            if (it != net.end()) copies += entry.path().string() + ": " + name + " copies game/net's " + it->second + "\n";
        }
    }
    EXPECT_TRUE(copies.empty()) << copies;
}

TEST(MessageTypeNames, NoBareMessageTypeOutsideTheMessages) {
    const fs::path root = fs::path(QV_SOURCE_DIR) / "game";
    std::vector<std::string> bare;
    int scanned = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        if (fs::relative(entry.path(), root).begin()->string() == "net") continue;
        ++scanned;
        for (std::string& hit : bareTypes(entry.path())) bare.push_back(std::move(hit));
    }
    EXPECT_GT(scanned, 500);
    std::string report;
    for (const std::string& hit : bare) report += hit + "\n";
    EXPECT_TRUE(bare.empty()) << report;
}

TEST(MessageTypeNames, NoWindowWritesAMessageTypeAsANumber) {
    const fs::path source = fs::path(QV_SOURCE_DIR);
    std::string report;
    int scanned = 0;
    std::vector<const NotAType*> unused;
    for (const NotAType& n : kNotTypes) unused.push_back(&n);
    for (const char* folder : {"game/features", "game/ui", "game/world", "game/core"}) {
        for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
            if (!isSource(entry)) continue;
            ++scanned;
            const std::string relative = fs::relative(entry.path(), source).generic_string();
            for (const std::string& hit : windowNumbers(entry.path(), relative)) report += hit + "\n";
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                std::erase_if(unused, [&](const NotAType* n) {
                    return relative == n->file && line.find(n->line) != std::string::npos;
                });
            }
        }
    }
    EXPECT_GT(scanned, 600);
    EXPECT_TRUE(report.empty()) << "name these in game/net (or, if no message type, list them in kNotTypes):\n"
                                << report;
    // A listed number that went away leaves its entry: drop it, so the list
    // never lets a new number through.
    for (const NotAType* n : unused) {
        ADD_FAILURE() << "kNotTypes lists what no longer stands: " << n->file << ": " << n->line;
    }
}

TEST(MessageTypeNames, TheWindowScanSeesEveryNumberButTheListed) {
    EXPECT_EQ(hexNumbers("constexpr uint16_t kTalk = 0x3607;"), std::vector<std::string>{"0x3607"});
    EXPECT_EQ(hexNumbers("    const uint16_t t[] = {kA, 0x271c, 0X4E0B};"),
              (std::vector<std::string>{"0x271c", "0X4E0B"}));
    EXPECT_EQ(hexNumbers("    send(0x2720); // then 0x2721"), std::vector<std::string>{"0x2720"});
    EXPECT_TRUE(hexNumbers("// the board (0x2721)").empty());
    EXPECT_TRUE(hexNumbers("    /* 0x2721 */ send();").empty());
    EXPECT_TRUE(hexNumbers(" * 0x2721 in a block comment").empty());
    EXPECT_TRUE(hexNumbers(R"(    log("message 0x%04x, 0x1042", t);)").empty());
    EXPECT_TRUE(hexNumbers("    const int kWhite = 0xFFFFFF; int k = 0x12345;").empty());
    EXPECT_EQ(hexNumbers(R"(    log("a \" 0x1042"); f(0x1043);)"), std::vector<std::string>{"0x1043"});
    EXPECT_TRUE(notAType("game/features/items/ItemDetailActions.cpp",
                         "constexpr uint32_t kDetailFashionComposable = 0x1000;"));
    EXPECT_FALSE(notAType("game/features/items/ItemDetail.cpp", "constexpr uint32_t kDetailFashionComposable = 0x1000;"));
    EXPECT_FALSE(notAType("game/features/items/ItemDetailActions.cpp", "constexpr uint16_t kRenamed = 0x2a06;"));
}

TEST(MessageTypeNames, TheScanSeesEachPlaceATypeGoes) {
    const fs::path file = fs::path(::testing::TempDir()) / "message_type_probe.cpp";
    {
        std::ofstream out(file);
        out << "    case 0x250a: onDetail(packet); break;\n"
            << "    p->listen(0x6808);\n"
            << "    if (packet->getType() == 0x2603) return;\n"
            << "    for (uint16_t type : {0x580d, 0x5805}) p->listen(type);\n"
            << "    case msg::items::kWornDetailReply: break;\n"
            << "    const uint32_t kFlag = 0x2000;\n"
            << "    // listen(0x2509) in a comment\n"
            << "    ItemDetail* p = ItemDetailCreation::start(src, 0x7325);\n"
            << "    notice::startWaiting(nullptr, 0, 0x7920);\n";
    }
    const std::vector<std::string> hits = bareTypes(file);
    fs::remove(file);
    ASSERT_EQ(hits.size(), 6u);
    EXPECT_NE(hits[0].find(":1:"), std::string::npos);
    EXPECT_NE(hits[3].find(":4:"), std::string::npos);
    EXPECT_NE(hits[4].find(":8:"), std::string::npos);
    EXPECT_NE(hits[5].find(":9:"), std::string::npos);
}

}  // namespace
