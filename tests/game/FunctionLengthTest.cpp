// No function of the game runs over 120 lines: a longer one is split into
// named steps, so a dispatcher cannot grow back into one switch that every
// feature edits. This scans the game's sources for function bodies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kMostLines = 120;

// The text with comments and string and character literals blanked, the
// line breaks kept.
std::string codeOnly(const std::string& s) {
    std::string out = s;
    size_t i = 0;
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < out.size(); ++k) {
            if (out[k] != '\n') out[k] = ' ';
        }
    };
    while (i < s.size()) {
        if (s.compare(i, 2, "//") == 0) {
            size_t end = s.find('\n', i);
            if (end == std::string::npos) end = s.size();
            blank(i, end);
            i = end;
        } else if (s.compare(i, 2, "/*") == 0) {
            size_t end = s.find("*/", i + 2);
            end = end == std::string::npos ? s.size() : end + 2;
            blank(i, end);
            i = end;
        } else if (s.compare(i, 2, "R\"") == 0) {
            const size_t open = s.find('(', i);
            const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
            size_t end = s.find(close, open);
            end = end == std::string::npos ? s.size() : end + close.size();
            blank(i, end);
            i = end;
        } else if (s[i] == '"' || (s[i] == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(s[i - 1]))))) {
            const char q = s[i];
            size_t k = i + 1;
            while (k < s.size() && s[k] != q && s[k] != '\n') k += s[k] == '\\' ? 2 : 1;
            blank(i, k + 1);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// The functions of a source text longer than kMostLines, from the line of
// the opening brace to the closing one: "where:line: N lines".
std::vector<std::string> longFunctions(const std::string& text, const std::string& where) {
    static const std::regex scope(R"((^|[^A-Za-z0-9_])(namespace|class|struct|union|enum)([^A-Za-z0-9_]|$))");
    static const std::regex externC(R"(extern\s*$)");
    const std::string code = codeOnly(text);
    enum class Kind { Scope, Function, Other };
    struct Open {
        Kind kind;
        int line;
    };
    std::vector<Open> stack;
    std::vector<std::string> found;
    int line = 1;
    size_t since = 0;  // where the text before the next brace starts
    int functions = 0;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '\n') ++line;
        if (c == ';') since = i + 1;
        if (c == '{') {
            const std::string head = code.substr(since, i - since);
            for (const Open& o : stack) {
                if (o.kind != Kind::Scope) ++functions;
            }
            const bool inFunction = functions > 0;
            functions = 0;
            Kind kind = Kind::Other;
            if (!inFunction) {
                if (head.find(')') != std::string::npos && !std::regex_search(head, scope)) {
                    kind = Kind::Function;
                } else if (std::regex_search(head, scope) || std::regex_search(head, externC)) {
                    kind = Kind::Scope;
                }
            }
            stack.push_back({kind, line});
            since = i + 1;
        } else if (c == '}') {
            if (!stack.empty()) {
                const Open o = stack.back();
                stack.pop_back();
                const int lines = line - o.line + 1;
                if (o.kind == Kind::Function && lines > kMostLines) {
                    found.push_back(where + ":" + std::to_string(o.line) + ": " + std::to_string(lines) + " lines");
                }
            }
            since = i + 1;
        }
    }
    return found;
}

TEST(FunctionLength, NoGameFunctionRunsOverAHundredAndTwentyLines) {
    std::vector<std::string> hits;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(QV_SOURCE_DIR) / "game")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        ++files;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        for (std::string& hit : longFunctions(text.str(), entry.path().string())) hits.push_back(std::move(hit));
    }
    // A scan that finds no file would pass for the wrong reason.
    EXPECT_GT(files, 500);
    std::string report;
    for (const std::string& hit : hits) report += hit + "\n";
    EXPECT_TRUE(hits.empty()) << report;
}

TEST(FunctionLength, TheScanCountsBodiesAndNotScopesLiteralsOrLambdas) {
    auto body = [](const std::string& head, int inner) {
        std::string s = head + " {\n";
        for (int i = 0; i < inner; ++i) s += "    call(\"}\"); // }\n";
        return s + "}\n";
    };
    // A body of 120 lines in all passes, one of 121 does not; a namespace,
    // a class and a lambda inside a function do not count as bodies.
    const std::string probe = "namespace quorvel {\nnamespace {\n" + body("int fits(int a)", 118) +
                              "}  // namespace\n" + "class Host {\n" + body("    void longer() const", 119) +
                              "};\n" + body("void Host::outer()", 10) + body("Host::Host() : a(1)", 119) +
                              "void withLambda() {\n    auto f = [](int) {\n        return 1;\n    };\n}\n" +
                              "}  // namespace quorvel\n";
    const std::vector<std::string> hits = longFunctions(probe, "probe");
    ASSERT_EQ(hits.size(), 2u) << (hits.empty() ? "" : hits[0]);
    EXPECT_NE(hits[0].find(": 121 lines"), std::string::npos) << hits[0];
    EXPECT_NE(hits[1].find(": 121 lines"), std::string::npos) << hits[1];
}

}  // namespace
