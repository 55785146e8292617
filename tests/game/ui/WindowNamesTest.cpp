// Every window the game opens by name has an opener once every feature has
// registered. The game's sources are read for the names: the names
// MenuOpeners lists, the argument at the name's place of each
// MenuOpeners::open, make and has, of each function that hands its own name
// parameter on to one of those (found the same way, to any depth), and the
// entries of the tables of names a window picks from by code (a tab's page,
// a mission's window, an activity's window). A name given as a constant is
// read where it is defined: the file itself, its own header, then the
// headers it includes. A name the reader cannot follow fails the test, so
// a new way of opening by name is either readable or listed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/features/Features.h"
#include "game/ui/MenuOpeners.h"
#include "tests/support/base/TestFiles.h"
#include "tests/support/base/TestRegex.h"

namespace windownames {

namespace fs = std::filesystem;

// Where a table of names sits: the file, and the array or function holding
// the names (every quoted name and k-constant inside its braces counts).
struct NameTable {
    const char* file;
    const char* holder;
};
constexpr NameTable kTables[] = {
    {"game/ui/ChildMenuUI.cpp", "tabPages"},
    {"game/features/missions/TaskListDispatcher.cpp", "kFunctionWindows"},
    {"game/features/activities/CHuoDong.cpp", "kWindows"},
    {"game/features/activities/CActiveUI.cpp", "kGoTable"},
    {"game/features/payment/QVVipPrivilege.cpp", "kServices"},
    {"game/features/dungeons/TOFMenuUI.cpp", "pageName"},
};

bool isWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])) != 0) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])) != 0) --e;
    return s.substr(b, e - b);
}

// The code without its comments; string and character literals kept whole.
std::string withoutComments(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            size_t j = i + 1;
            while (j < s.size() && s[j] != c) j += s[j] == '\\' ? 2 : 1;
            out.append(s, i, j + 1 - i);
            i = j + 1;
        } else if (s.compare(i, 2, "//") == 0) {
            i = s.find('\n', i);
            if (i == std::string::npos) i = s.size();
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? s.size() : end + 2;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// The top-level arguments of the call whose '(' is just before `at`.
std::vector<std::string> argumentsAt(const std::string& s, size_t at) {
    std::vector<std::string> out;
    std::string current;
    int depth = 0;
    for (size_t i = at; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            size_t j = i + 1;
            while (j < s.size() && s[j] != c) j += s[j] == '\\' ? 2 : 1;
            current.append(s, i, j + 1 - i);
            i = j;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
            if (depth == 0) {
                out.push_back(trim(current));
                return out;
            }
            --depth;
        }
        if (c == ',' && depth == 0) {
            out.push_back(trim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    return out;
}

// An identifier path ending in a k-constant: kShop, NpcMenu::kShop.
bool isConstant(const std::string& s) {
    static const qvtest::Regex r(R"((\w+::)*k\w+)");
    return r.matches(s);
}

bool isQuoted(const std::string& s) { return s.size() >= 2 && s.front() == '"' && s.back() == '"'; }

struct Source {
    std::string code;
    std::vector<std::string> includes;              // game/ headers
    std::map<std::string, std::string> constants;   // kX = "text"
    std::map<std::string, std::string> aliases;     // kX = Other::kY
};

// "kX = ..." for a k-identifier just before `eq`.
std::string constantBefore(const std::string& s, size_t eq) {
    size_t e = eq;
    while (e > 0 && std::isspace(static_cast<unsigned char>(s[e - 1])) != 0) --e;
    if (e >= 2 && s.compare(e - 2, 2, "[]") == 0) e -= 2;
    size_t b = e;
    while (b > 0 && isWord(s[b - 1])) --b;
    const std::string name = s.substr(b, e - b);
    return name.size() >= 2 && name[0] == 'k' && (b == 0 || s[b - 1] != ':') ? name : std::string();
}

Source readSource(const fs::path& file) {
    Source src;
    src.code = withoutComments(qvtest::readFile(file.string()));
    const std::string& s = src.code;
    for (size_t i = s.find("#include \"game/"); i != std::string::npos; i = s.find("#include \"game/", i + 1)) {
        const size_t open = s.find('"', i);
        src.includes.push_back(s.substr(open + 1, s.find('"', open + 1) - open - 1));
    }
    for (size_t eq = s.find('='); eq != std::string::npos; eq = s.find('=', eq + 1)) {
        if (eq + 1 < s.size() && s[eq + 1] == '=') {
            ++eq;
            continue;
        }
        if (eq > 0 && std::string("=!<>+-*/|&^%").find(s[eq - 1]) != std::string::npos) continue;
        const std::string name = constantBefore(s, eq);
        if (name.empty()) continue;
        size_t v = eq + 1;
        while (v < s.size() && std::isspace(static_cast<unsigned char>(s[v])) != 0) ++v;
        if (v < s.size() && s[v] == '"') {
            const size_t end = s.find('"', v + 1);
            src.constants.emplace(name, s.substr(v + 1, end - v - 1));
        } else {
            const size_t end = s.find_first_of(";,}", v);
            const std::string value = trim(s.substr(v, end - v));
            if (isConstant(value)) src.aliases.emplace(name, value);
        }
    }
    return src;
}

struct Opened {
    std::string name;
    std::string where;
};

class GameSources {
public:
    explicit GameSources(const fs::path& root) : root(root) {
        for (const auto& entry : fs::recursive_directory_iterator(root / "game")) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            files.emplace(fs::relative(entry.path(), root).generic_string(), readSource(entry.path()));
        }
    }

    // Every name opened and where, and what could not be read.
    void scan() {
        for (const auto& [path, src] : files) {
            if (path.rfind("game/ui/MenuOpeners", 0) == 0) continue;
            for (const char* call : {"MenuOpeners::open(", "MenuOpeners::make(", "MenuOpeners::has("}) {
                const size_t index = std::string(call) == "MenuOpeners::open(" ? 1 : 0;
                for (size_t at = src.code.find(call); at != std::string::npos; at = src.code.find(call, at + 1)) {
                    const std::vector<std::string> args = argumentsAt(src.code, at + std::string(call).size());
                    if (index < args.size()) readName(path, args[index], at);
                }
            }
        }
        // Each wrapper's callers, until no new wrapper turns up.
        for (size_t done = 0; done < wrappers.size(); ++done) scanCallers(wrappers[done]);
        for (const NameTable& t : kTables) readTable(t);
        for (const auto& [name, value] : files.at("game/ui/MenuOpeners.h").constants) {
            opened.push_back({value, "game/ui/MenuOpeners.h " + name});
        }
    }

    std::vector<Opened> opened;
    std::vector<std::string> unread;

private:
    struct Wrapper {
        std::string file;
        std::string function;
        size_t index;
    };

    std::string lineOf(const std::string& path, size_t at) const {
        const std::string& s = files.at(path).code;
        return path + ":" + std::to_string(1 + std::count(s.begin(), s.begin() + static_cast<long>(at), '\n'));
    }

    // The headers a file reaches, its own header first.
    std::vector<const Source*> reached(const std::string& path) const {
        std::vector<const Source*> out;
        std::set<std::string> seen;
        std::vector<std::string> queue{path};
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ".cpp") == 0) {
            queue.push_back(path.substr(0, path.size() - 4) + ".h");
        }
        for (size_t i = 0; i < queue.size(); ++i) {
            auto found = files.find(queue[i]);
            if (found == files.end() || !seen.insert(queue[i]).second) continue;
            out.push_back(&found->second);
            for (const std::string& inc : found->second.includes) queue.push_back(inc);
        }
        return out;
    }

    // The text of a constant as `path` sees it; empty when unknown or when
    // the headers it reaches disagree.
    std::string resolve(const std::string& path, const std::string& ident, int depth = 0) const {
        const size_t colons = ident.rfind("::");
        const std::string last = colons == std::string::npos ? ident : ident.substr(colons + 2);
        const std::vector<const Source*> seen = reached(path);
        if (colons != std::string::npos) {
            // X::kY: X's own header when the file reaches it.
            const size_t before = ident.rfind("::", colons - 1);
            const std::string owner = ident.substr(before == std::string::npos ? 0 : before + 2,
                                                   colons - (before == std::string::npos ? 0 : before + 2));
            for (const auto& [p, src] : files) {
                if (fs::path(p).filename() != owner + ".h" || src.constants.count(last) == 0) continue;
                for (const Source* s : seen) {
                    if (s == &src) return src.constants.at(last);
                }
            }
        }
        // The file itself, then its own header.
        for (size_t i = 0; i < seen.size() && i < 2; ++i) {
            if (seen[i]->constants.count(last) != 0) return seen[i]->constants.at(last);
            if (seen[i]->aliases.count(last) != 0 && depth < 4) return resolve(path, seen[i]->aliases.at(last), depth + 1);
        }
        std::set<std::string> values;
        for (const Source* s : seen) {
            if (s->constants.count(last) != 0) values.insert(s->constants.at(last));
        }
        return values.size() == 1 ? *values.begin() : std::string();
    }

    // The function whose body holds `at`, when `param` is one of its text
    // parameters: its name and the parameter's place.
    bool enclosingWrapper(const std::string& path, size_t at, const std::string& param, Wrapper& out) const {
        static const qvtest::Regex definition(R"(\b([A-Za-z_]\w*)\s*\(([^()]*)\)\s*(const\s*)?(override\s*)?\{)");
        const std::string before = files.at(path).code.substr(0, at);
        std::vector<std::string> last;
        for (std::vector<std::string>& m : definition.findAll(before)) {
            if (m[1] != "if" && m[1] != "for" && m[1] != "while" && m[1] != "switch" && m[1] != "catch") last = m;
        }
        if (last.empty()) return false;
        const qvtest::Regex named(R"(.*(char\s*\*|std::string\s*&?)\s*)" + param);
        std::stringstream params(last[2]);
        std::string p;
        for (size_t i = 0; std::getline(params, p, ','); ++i) {
            if (named.matches(trim(p))) {
                out = {path, last[1], i};
                return true;
            }
        }
        return false;
    }

    void readName(const std::string& path, const std::string& arg, size_t at) {
        const std::string where = lineOf(path, at);
        if (isQuoted(arg)) {
            opened.push_back({arg.substr(1, arg.size() - 2), where});
            return;
        }
        const size_t question = arg.find('?');
        if (question != std::string::npos) {
            // Both sides of a choice; the colon is the first one not of a "::".
            const std::string rest = arg.substr(question + 1);
            for (size_t c = 0; c < rest.size(); ++c) {
                if (rest[c] != ':') continue;
                if (c + 1 < rest.size() && rest[c + 1] == ':') {
                    ++c;
                    continue;
                }
                readName(path, trim(rest.substr(0, c)), at);
                readName(path, trim(rest.substr(c + 1)), at);
                return;
            }
        }
        if (isConstant(arg)) {
            const std::string value = resolve(path, arg);
            if (value.empty()) unread.push_back(where + ": the constant " + arg + " is not found");
            else opened.push_back({value, where});
            return;
        }
        Wrapper w;
        if (qvtest::regexMatches(arg, R"(\w+)") && enclosingWrapper(path, at, arg, w)) {
            for (const Wrapper& known : wrappers) {
                if (known.file == w.file && known.function == w.function) return;
            }
            wrappers.push_back(w);
            return;
        }
        for (const NameTable& t : kTables) {
            if (path == t.file) return;
        }
        unread.push_back(where + ": the name " + arg + " is read from nothing this test knows");
    }

    // Calls of the wrapper in its own file and in the files that include its
    // header; member calls on another object are someone else's.
    void scanCallers(const Wrapper w) {
        const std::string header = w.file.substr(0, w.file.rfind('.')) + ".h";
        for (const auto& [path, src] : files) {
            bool reaches = path == w.file || path == header;
            for (const std::string& inc : src.includes) reaches = reaches || inc == header;
            if (!reaches) continue;
            const std::string& s = src.code;
            for (size_t at = s.find(w.function); at != std::string::npos; at = s.find(w.function, at + 1)) {
                const size_t end = at + w.function.size();
                if (at > 0 && (isWord(s[at - 1]) || s[at - 1] == '.' || s[at - 1] == '>')) continue;
                if (at >= 13 && s.compare(at - 13, 13, "MenuOpeners::") == 0) continue;
                size_t open = end;
                while (open < s.size() && s[open] == ' ') ++open;
                if (open >= s.size() || s[open] != '(') continue;
                const std::vector<std::string> args = argumentsAt(s, open + 1);
                if (w.index >= args.size()) continue;
                const std::string& arg = args[w.index];
                // The definition itself, or a declaration.
                if (arg.find("char") != std::string::npos || arg.find("std::string") != std::string::npos) continue;
                readName(path, arg, at);
            }
        }
    }

    void readTable(const NameTable& t) {
        const std::string& s = files.at(t.file).code;
        const size_t at = s.find(t.holder);
        ASSERT_NE(at, std::string::npos) << t.file << " has no " << t.holder;
        const size_t begin = s.find('{', at);
        size_t end = begin;
        for (int depth = 0; end < s.size(); ++end) {
            if (s[end] == '{') ++depth;
            if (s[end] == '}' && --depth == 0) break;
        }
        static const qvtest::Regex entry(R"rx("([^"]*)"|((\w+::)*k[A-Z]\w*))rx");
        for (const std::vector<std::string>& m : entry.findAll(s.substr(begin, end - begin))) {
            const std::string where = std::string(t.file) + " " + t.holder;
            if (!m[1].empty()) opened.push_back({m[1], where});
            else if (std::string value = resolve(t.file, m[2]); !value.empty()) opened.push_back({value, where});
        }
    }

    fs::path root;
    std::map<std::string, Source> files;
    std::vector<Wrapper> wrappers;
};

TEST(WindowNamesTest, EveryWindowOpenedByNameHasAnOpenerOnceTheFeaturesRegistered) {
    GameSources sources(QV_SOURCE_DIR);
    sources.scan();
    for (const std::string& u : sources.unread) ADD_FAILURE() << u;
    // The reader finds the names of each kind of place: a sanity floor, so
    // that a reader gone blind does not pass by finding nothing.
    std::set<std::string> names;
    for (const Opened& o : sources.opened) names.insert(o.name);
    for (const char* known : {"CSystem", "KillPopup", "NpcTrade", "RoleAttribute", "TreviFountain", "StarMainUI",
                              "CoinExchange", "SignIn", "BattlefieldList"}) {
        EXPECT_EQ(names.count(known), 1u) << known << " was not found where it is opened";
    }
    quorvel::registerFeatures();
    std::set<std::string> missing;
    for (const Opened& o : sources.opened) {
        if (!quorvel::MenuOpeners::has(o.name) && missing.insert(o.name + " (" + o.where + ")").second) {
            ADD_FAILURE() << "no opener registered for " << o.name << ", opened at " << o.where;
        }
    }
}

}  // namespace windownames
