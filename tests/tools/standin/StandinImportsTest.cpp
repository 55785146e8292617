// The stand-ins' Python modules import in one direction: world.py imports
// the world modules and their shared base (world_base.py), and no module
// imports world.py back. A module that did would work only while world.py
// happens to define what it needs before its own imports run.
#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Whether one line of Python source imports the module "world" itself (not
// world_base or any other world_* module), at the top or inside a function.
bool importsWorld(const std::string& line) {
    const std::string code = line.substr(0, line.find('#'));
    static const std::regex plain(R"(^\s*import\s+(?:[\w.]+(?:\s+as\s+\w+)?\s*,\s*)*world(?:\s+as\s+\w+)?\s*(?:,.*)?$)");
    static const std::regex from(R"(^\s*from\s+world\s+import\b)");
    return std::regex_search(code, plain) || std::regex_search(code, from);
}

std::vector<std::string> pythonFiles(const std::string& dir) {
    std::vector<std::string> out;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name.size() > 3 && name.compare(name.size() - 3, 3, ".py") == 0) out.push_back(name);
        }
        ::closedir(d);
    }
    return out;
}

struct ImportLine {
    const char* line;
    bool imports;
};

TEST(StandinImportsTest, TheCheckKnowsEverySpellingOfTheImport) {
    const ImportLine cases[] = {
        {"import world", true},
        {"    import world", true},
        {"import json, world", true},
        {"import world, json", true},
        {"import world as w", true},
        {"from world import success", true},
        {"    from world import (ROLES,", true},
        {"import world_base", false},
        {"from world_base import extend, success", false},
        {"import worldly", false},
        {"# import world", false},
        {"x = 1  # from world import success", false},
        {"import world_map as world", false},
    };
    for (const ImportLine& c : cases) EXPECT_EQ(importsWorld(c.line), c.imports) << c.line;
}

TEST(StandinImportsTest, NoModuleImportsWorldPy) {
    const std::string dir = QV_STANDIN_DIR;
    const std::vector<std::string> files = pythonFiles(dir);
    ASSERT_GT(files.size(), 40u) << dir;
    size_t worldModules = 0;
    for (const std::string& name : files) {
        // world.py is the importer; the zygote is the tests' launcher, which
        // loads every stand-in's entry once (world.py's among them) and is
        // imported by nothing.
        if (name == "world.py" || name == "zygote.py") continue;
        worldModules += name.rfind("world_", 0) == 0 ? 1 : 0;
        std::ifstream in(dir + "/" + name);
        ASSERT_TRUE(in) << name;
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            EXPECT_FALSE(importsWorld(line)) << name << ":" << number << ": " << line;
        }
    }
    EXPECT_GT(worldModules, 40u);
}

}  // namespace
