/*
 * Builds fonts from name,size,style text and compares the fields. Text without three pieces falls
 * back to song, 16, 0, while a Font built from no text has size 12. An unreadable number becomes
 * -1, so a third piece of 1,9 gives style -1.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/text/Font.h"

TEST(Font, TextOfThreePiecesOrElseTheLayoutDefault) {
    struct Case {
        const char* text;
        const char* name;
        int size, style;
    } cases[] = {
        {"a,20,1", "a", 20, 1},
        {"Arial,12,0", "Arial", 12, 0},
        {"a,20", "song", 16, 0},
        {"", "song", 16, 0},
        {"a,x,y", "a", -1, -1},
        {",8,2", "", 8, 2},
        {"a,20,1,9", "a", 20, -1},  // the fourth piece stays in the third
    };
    for (const Case& c : cases) {
        qv::Font f{std::string(c.text)};
        EXPECT_EQ(f.name, c.name) << c.text;
        EXPECT_EQ(f.size, c.size) << c.text;
        EXPECT_EQ(f.style, c.style) << c.text;
    }
    qv::Font d;
    EXPECT_EQ(d.name, "song");
    EXPECT_EQ(d.size, 12);
    EXPECT_EQ(d.style, 0);
}
