// The edge spaces of each text run kept through the rich-text reader: the
// chat lines and the dungeons' descriptions go through the same walk.
#include "game/ui/EdgeSpaces.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kNbsp = "\xC2\xA0";

struct EdgeSpacesCase {
    const char* what;
    std::string markup;
    const char* runOpen;
    const char* runClose;
    std::string expected;
};

TEST(EdgeSpaces, EachRunKeepsItsEdgeSpacesAndTheTagsStandAsTheyAre) {
    const EdgeSpacesCase cases[] = {
        {"plain text", "a b", "", "", "a b"},
        {"edges of one run", "  a b ", "", "", kNbsp + kNbsp + "a b" + kNbsp},
        {"runs either side of a tag", " a<b/> c ", "", "", kNbsp + "a<b/>" + kNbsp + "c" + kNbsp},
        {"a run of spaces only", "<b/>  <i/>", "", "", "<b/>" + kNbsp + kNbsp + "<i/>"},
        {"an unclosed tag runs to the end", "a <b c", "", "", "a" + kNbsp + "<b c"},
        {"nothing", "", "", "", ""},
        {"each run wrapped", " a<b/>c ", "<f>", "</f>", "<f>" + kNbsp + "a</f><b/><f>c" + kNbsp + "</f>"},
        {"tags alone are not wrapped", "<b/><i/>", "<f>", "</f>", "<b/><i/>"},
    };
    for (const EdgeSpacesCase& c : cases) {
        EXPECT_EQ(ui::keepEdgeSpaces(c.markup, c.runOpen, c.runClose), c.expected) << c.what;
    }
}

}  // namespace
