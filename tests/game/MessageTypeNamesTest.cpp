// A message type is named once, beside its builder or decoder in game/net,
// and used by that name everywhere else. This scans the game outside
// game/net for a bare four-digit hex number where a message type goes: a
// case label, a listen/expect/addListener/startWaiting call, or a comparison
// with a packet's type. A window that hears 0x250a says
// PropItemDetailInfoReponse::kTypeField, not 0x250a; nor does it name the
// number again in a constant of its own (kOrders = 0xd041 where game/net
// says PublishedOrderResponse::kTypeField).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::regex& typeLiteral() {
    static const std::regex r(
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
        if (std::regex_search(code, typeLiteral())) found.push_back(file.string() + ":" + std::to_string(n) + ": " + line);
    }
    return found;
}

// The 16-bit constants a file names, as (name, value): "uint16_t kA = 0x4022"
// and "kA = 0x4022, kB = ..." on a line that declares uint16_t constants.
std::vector<std::pair<std::string, unsigned>> typeConstants(const fs::path& file) {
    static const std::regex named(R"((\w+)\s*=\s*0x([0-9a-fA-F]{4})\b)");
    std::vector<std::pair<std::string, unsigned>> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::string code = line.substr(0, line.find("//"));
        if (code.find("constexpr uint16_t") == std::string::npos) continue;
        for (std::sregex_iterator it(code.begin(), code.end(), named), end; it != end; ++it) {
            out.emplace_back((*it)[1].str(), unsigned(std::stoul((*it)[2].str(), nullptr, 16)));
        }
    }
    return out;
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
