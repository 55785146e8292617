// Features never write the data store: a value a server message carries is
// written by that message's store writer (game/core/StoreWriters.h) before
// the feature hears it, and a feature holds the store only as const. This
// reads the store's member functions from game/core/UserData.h, takes every
// one not marked const as a writer, and fails on any call of one through
// g_userData in game/features, and on any non-const UserData pointer or
// reference there (a way round the first rule). The listener calls are
// subscriptions, not writes. The writes not yet moved are listed below; a
// listed one that is gone fails too, so the list only shrinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace storewrites {

namespace fs = std::filesystem;

// Calls through g_userData that are not writes of the store's values.
const std::set<std::string> kSubscriptions = {"addUserUpdateListener", "removeUserUpdateListener"};

// Writes a feature may still make, by file and member: none. The list is
// kept so that a stale entry fails the test too.
const std::set<std::pair<std::string, std::string>> kNotYetMoved = {};

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text with its comments blanked, the line breaks kept.
std::string withoutComments(const std::string& s) {
    std::string out = s;
    for (size_t i = 0; i < out.size();) {
        size_t end = i;
        if (out.compare(i, 2, "//") == 0) {
            end = out.find('\n', i);
            if (end == std::string::npos) end = out.size();
        } else if (out.compare(i, 2, "/*") == 0) {
            end = out.find("*/", i + 2);
            end = end == std::string::npos ? out.size() : end + 2;
        } else {
            ++i;
            continue;
        }
        for (size_t k = i; k < end; ++k) {
            if (out[k] != '\n') out[k] = ' ';
        }
        i = end;
    }
    return out;
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The public member functions of class UserData that are not const: each
// declaration at the class's own level (inline bodies and nested records
// skipped), by the name before its parameter list, unless a const follows
// the list. Static functions, the constructors and operators are not
// writes through the store.
std::set<std::string> storeWriters(const std::string& header) {
    std::set<std::string> names;
    const std::string text = withoutComments(header);
    size_t at = text.find("class UserData {");
    if (at == std::string::npos) return names;
    at += 16;
    const size_t end = text.find("\nprivate:", at);
    std::string statement;
    int depth = 0;
    const auto take = [&] {
        const size_t open = statement.find('(');
        if (open != std::string::npos) {
            size_t first = open;
            while (first > 0 && isNameChar(statement[first - 1])) --first;
            const std::string name = statement.substr(first, open - first);
            size_t close = open, level = 0;
            for (; close < statement.size(); ++close) {
                if (statement[close] == '(') ++level;
                if (statement[close] == ')' && --level == 0) break;
            }
            const std::string after = close < statement.size() ? statement.substr(close + 1) : "";
            const bool isConst = after.find("const") != std::string::npos;
            const bool isStatic = statement.find("static ") != std::string::npos;
            if (!name.empty() && name != "UserData" && !isStatic && !isConst &&
                std::isalpha(static_cast<unsigned char>(name[0])) != 0) {
                names.insert(name);
            }
        }
        statement.clear();
    };
    for (size_t i = at; i < end && i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{') {
            if (depth++ == 0) take();
        } else if (c == '}') {
            --depth;
        } else if (depth == 0) {
            if (c == ';') {
                take();
            } else if (c == ':' && statement.find_first_not_of(" \t\n") != std::string::npos &&
                       statement.substr(statement.find_first_not_of(" \t\n")) == "public") {
                statement.clear();
            } else {
                statement += c;
            }
        }
    }
    return names;
}

// One write through the store found in a feature file.
struct Write {
    std::string file;
    int line = 0;
    std::string member;
};

// Every call through g_userData of a writer, and every non-const UserData
// pointer or reference, in the .h and .cpp files under root/game/features.
std::vector<Write> featureWrites(const fs::path& root, const std::set<std::string>& writers) {
    std::vector<Write> found;
    const std::string store = "g_userData";
    for (const auto& entry : fs::recursive_directory_iterator(root / "game/features")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string file = entry.path().lexically_relative(root).generic_string();
        std::istringstream code(withoutComments(readText(entry.path())));
        std::string line;
        for (int n = 1; std::getline(code, line); ++n) {
            for (size_t at = line.find(store); at != std::string::npos; at = line.find(store, at + 1)) {
                if (at > 0 && isNameChar(line[at - 1])) continue;
                size_t k = at + store.size();
                while (k < line.size() && line[k] == ' ') ++k;
                if (line.compare(k, 2, "->") != 0) continue;
                k += 2;
                while (k < line.size() && line[k] == ' ') ++k;
                size_t e = k;
                while (e < line.size() && isNameChar(line[e])) ++e;
                const std::string member = line.substr(k, e - k);
                if (writers.count(member) != 0 && kSubscriptions.count(member) == 0) {
                    found.push_back({file, n, member});
                }
            }
            const std::string type = "UserData";
            for (size_t at = line.find(type); at != std::string::npos; at = line.find(type, at + 1)) {
                if (at > 0 && isNameChar(line[at - 1])) continue;
                size_t k = at + type.size();
                while (k < line.size() && line[k] == ' ') ++k;
                if (k >= line.size() || (line[k] != '*' && line[k] != '&')) continue;
                size_t before = at;
                while (before > 0 && line[before - 1] == ' ') --before;
                const bool isConst = before >= 5 && line.compare(before - 5, 5, "const") == 0;
                if (!isConst) found.push_back({file, n, "UserData" + std::string(1, line[k])});
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const Write& a, const Write& b) {
        return std::tie(a.file, a.line, a.member) < std::tie(b.file, b.line, b.member);
    });
    return found;
}

struct Check {
    std::vector<std::string> writes;  // "file:line: member"
    std::vector<std::string> stale;   // listed, no longer found
};

Check check(const std::vector<Write>& writes, const std::set<std::pair<std::string, std::string>>& listed) {
    Check out;
    std::set<std::pair<std::string, std::string>> seen;
    for (const Write& w : writes) {
        if (listed.count({w.file, w.member}) != 0) {
            seen.insert({w.file, w.member});
            continue;
        }
        out.writes.push_back(w.file + ":" + std::to_string(w.line) + ": " + w.member);
    }
    for (const auto& pair : listed) {
        if (seen.count(pair) == 0) out.stale.push_back(pair.first + " " + pair.second);
    }
    return out;
}

std::string joinLines(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& item : list) out += item + "\n";
    return out;
}

TEST(StoreWrites, NoFeatureWritesTheStore) {
    const fs::path root = QV_SOURCE_DIR;
    const std::set<std::string> writers = storeWriters(readText(root / "game/core/UserData.h"));
    // A header the scan no longer reads would pass everything.
    for (const char* name : {"setLegionLevel", "setUnreadMailCount", "startOnHook", "readChallengeGoals",
                             "setPack1", "addUserUpdateListener"}) {
        EXPECT_EQ(writers.count(name), 1u) << name;
    }
    for (const char* name : {"getGold", "role", "legion", "isOnHook", "getForbiddenReason", "partName"}) {
        EXPECT_EQ(writers.count(name), 0u) << name;
    }
    const Check found = check(featureWrites(root, writers), kNotYetMoved);
    EXPECT_TRUE(found.writes.empty()) << "a feature writes the store:\n" << joinLines(found.writes);
    EXPECT_TRUE(found.stale.empty()) << "listed but gone (strike them from kNotYetMoved):\n"
                                     << joinLines(found.stale);
}

// A small tree of its own: each line below is deliberate.
TEST(StoreWrites, TheScanFindsAWriteAnAliasAndAStaleEntry) {
    const fs::path root = fs::path(::testing::TempDir()) / "store_writes_probe";
    fs::remove_all(root);
    const auto write = [&](const std::string& name, const std::string& text) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    };
    write("game/core/UserData.h",
          "class UserData {\npublic:\n    UserData();\n    static void setQuery(std::function<bool(int)> q);\n"
          "    int getGold() const { return gold(1); }\n    void setGold(int v) { keep(v); }\n"
          "    int reason(bool a,\n               bool b) const;\n    // void setHidden(int v);\n"
          "    struct Record {\n        int level = 0;\n    };\n    const Record& record() const;\n"
          "    UserData& operator=(const UserData&) = delete;\n    void addUserUpdateListener(int* l);\n"
          "private:\n    void setPrivate(int v);\n};\n");
    write("game/features/a/A.cpp",
          "void f() {\n    g_userData->setGold(1);\n    int g = g_userData->getGold();\n"
          "    // g_userData->setGold(2);\n    g_userData->addUserUpdateListener(nullptr);\n"
          "    UserData* store = g_userData;\n    const UserData* seen = g_userData;\n"
          "    myg_userData->setGold(3);\n    g_userData -> setGold(4);\n}\n");
    write("game/features/b/B.h", "void g(UserData& s) { g_userData->record(); }\n");

    const std::set<std::string> writers = storeWriters(readText(root / "game/core/UserData.h"));
    const Check found = check(featureWrites(root, writers), {{"game/features/b/B.h", "UserData&"},
                                                             {"game/features/b/B.h", "setGold"}});
    fs::remove_all(root);
    EXPECT_EQ(writers, (std::set<std::string>{"addUserUpdateListener", "setGold"}));
    EXPECT_EQ(found.writes, (std::vector<std::string>{"game/features/a/A.cpp:2: setGold",
                                                      "game/features/a/A.cpp:6: UserData*",
                                                      "game/features/a/A.cpp:9: setGold"}))
        << joinLines(found.writes);
    EXPECT_EQ(found.stale, std::vector<std::string>{"game/features/b/B.h setGold"});
}

}  // namespace storewrites
