#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/TestPackWriter.h"

using qvtest::QVTestRoots;
using qvtest::QVTestTempDir;

TEST(IniTool, LoadsFromEachSchemeIgnoringCase) {
    QVTestRoots roots;
    qvtest::TestPackWriter w;
    w.add("/initest/limits.ini", "[Memory]\nMaxTextures = 64\n[particle]\nlimit=200\n");
    ASSERT_TRUE(w.writeTo(roots.tmp().file("ini.pak")));
    // The pack must be written and mounted before the first load, since initest/limits.ini is
    // found through it.
    ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(roots.tmp().file("ini.pak").c_str()), 1);
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.res("system.ini"), "[server]\nip=127.0.0.1\nport=7001\n"));

    qv::IniSimpleToolA pack;
    EXPECT_EQ(pack.loadFile("initest/limits.ini"), 0);
    EXPECT_EQ(pack.GetLongValue("memory", "maxtextures", 0), 64);
    EXPECT_EQ(pack.GetLongValue("PARTICLE", "LIMIT", 0), 200);
    EXPECT_STREQ(pack.GetValue("memory", "absent", "dflt"), "dflt");

    qv::IniSimpleToolA res;
    EXPECT_EQ(res.loadFile("res://system.ini"), 0);
    EXPECT_STREQ(res.GetValue("Server", "IP", ""), "127.0.0.1");
    EXPECT_EQ(res.GetLongValue("server", "port", 0), 7001);
}

TEST(IniTool, MissingFileIsAFileErrorAndLeavesItEmpty) {
    QVTestRoots roots;
    qv::IniSimpleToolA ini;
    // -3 is SimpleIni's SI_FILE, its code for a file error.
    EXPECT_EQ(ini.loadFile("res://nope.ini"), -3);
    EXPECT_EQ(ini.loadFile("initest/nope.ini"), -3);
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    EXPECT_TRUE(sections.empty());
}

TEST(IniTool, SavesUnderTheSaveDirectory) {
    QVTestRoots roots;
    qv::IniSimpleToolA ini;
    ini.SetValue("legion", "level", "3");
    EXPECT_EQ(ini.saveFile("legion.ini", false), 0);
    std::string text;
    ASSERT_TRUE(QVTestTempDir::readFile(roots.save("legion.ini"), text));
    // SimpleIni writes spaces around the equals sign, so the search text needs them too.
    EXPECT_NE(text.find("level = 3"), std::string::npos) << text;
    qv::IniSimpleToolA back;
    EXPECT_EQ(back.loadFile("save://legion.ini"), 0);
    EXPECT_EQ(back.GetLongValue("LEGION", "Level", 0), 3);
}
