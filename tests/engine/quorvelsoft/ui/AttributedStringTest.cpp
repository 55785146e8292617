/*
 * Builds styled strings from markup and through direct edits, then compares their characters and
 * per-character attributes. An element's attributes are merged over those inherited from its
 * parent, so the expected values show what a child replaces, keeps or adds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/TextAttribute.h"

using qv::AttributedString;
using qv::TextAttribute;
using qv::U32String;

namespace {

// The node tree is freed on return, so the string has to stand on its own; the caller owns it.
std::unique_ptr<AttributedString> fromMarkup(const std::string& xml) {
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString(xml));
    EXPECT_TRUE(root) << xml;
    return std::unique_ptr<AttributedString>(AttributedString::createFromXML(root.get()));
}

// Leaves face, picture and link empty by default, which in a merge means that nothing is replaced.
TextAttribute attr(float r, float g, float b, float a, float size, const std::string& face = "",
                   const std::string& img = "", const std::string& link = "") {
    const float c[4] = {r, g, b, a};
    return TextAttribute(c, &size, face, img, "", link);
}

}  // namespace

TEST(AttributedStringMarkup, ColourSizeFaceAndLineFeed) {
    auto s = fromMarkup("<t><f color=\"ffff0000\">Hi</f><br/></t>");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getText(), (U32String{'H', 'i', '\n'}));
    // The colour is written alpha first, so ffff0000 is opaque red. Size 16 and face "song" are
    // not in the markup and come from the defaults.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(s->attributeAt(i), attr(1, 0, 0, 1, 16, "song")) << i;
    }
    EXPECT_EQ(s->attributeAt(2), attr(1, 1, 1, 1, 16, "song")) << "the line feed in the root's style";
}

TEST(AttributedStringMarkup, SixDigitColourHasNoAlphaAndKeepsTheInheritedColour) {
    auto s = fromMarkup("<t color=\"ff00ff00\"><f color=\"ff0000\" size=\"20\" face=\"kai\">x</f></t>");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->length(), 1);
    // ff0000 leaves alpha at 0, and a colour with alpha 0 does not replace the inherited one, so
    // the text stays green while size and face change.
    EXPECT_EQ(s->attributeAt(0), attr(0, 1, 0, 1, 20, "kai"));
}

TEST(AttributedStringMarkup, ParagraphAppendsASpaceAndLinksAreReplacedByTheInnerOne) {
    auto s = fromMarkup("<t link=\"outer\"><p>a</p><f link=\"inner\" img=\"res://i.png\">b</f>c</t>");
    ASSERT_TRUE(s);
    // "c" follows a child element and is not the root's text.
    EXPECT_EQ(s->toUtf8(), "a b");
    // Index 1 is the space added after the paragraph's "a"; it still carries the root's link.
    EXPECT_EQ(s->attributeAt(1).link, "outer");
    EXPECT_EQ(s->attributeAt(2).link, "inner");
    EXPECT_EQ(s->attributeAt(2).img, "res://i.png");
}

TEST(AttributedStringMarkup, EscapedOutsideTextShowsLiterallyWithoutPictureOrLink) {
    const std::string outside = "<img img=\"x.png\"/><f link='7'>go</f></f> & \"so\"";
    EXPECT_EQ(qv::escapeMarkup("<a href='x'>&</a>\""),
              "&lt;a href=&apos;x&apos;&gt;&amp;&lt;/a&gt;&quot;");
    auto s = fromMarkup("<t><f color=\"ffffff00\">" + qv::escapeMarkup(outside) + "</f></t>");
    ASSERT_TRUE(s);
    // The tags and quotes come back as plain characters, so they cannot set a picture or link
    // through the attributes checked below.
    EXPECT_EQ(s->toUtf8(), outside);
    for (const TextAttribute& a : s->getAttributes()) {
        EXPECT_TRUE(a.img.empty());
        EXPECT_TRUE(a.link.empty());
    }
}

TEST(AttributedString, AppendEditAndMerge) {
    AttributedString s;
    s.append(U32String{'a'});
    EXPECT_EQ(s.attributeAt(0), TextAttribute::defaultAttribute());
    const TextAttribute red = attr(1, 0, 0, 1, 14);
    s.append(U32String{'b', 'c'}, red);
    s.append('d');  // copies the last character's style
    EXPECT_EQ(s.attributeAt(3), red);
    // The string has 4 characters. Start 2 with count 3 would reach index 4, while count 2 covers
    // exactly 2 and 3.
    EXPECT_FALSE(s.setAttributes(2, 3, TextAttribute()));
    EXPECT_EQ(s.attributeAt(2), red) << "a refused range changes nothing";
    EXPECT_TRUE(s.setAttributes(2, 2, TextAttribute()));
    EXPECT_FALSE(s.attributeAt(3).isSet());
    unsigned int c = 0;
    EXPECT_TRUE(s.charAt(3, c));
    EXPECT_EQ(c, 'd');
    EXPECT_FALSE(s.charAt(4, c));
    // Start and count again: "b" and "c" go, and the attributes shrink along with the text.
    s.erase(1, 2);
    EXPECT_EQ(s.toUtf8(), "ad");
    EXPECT_EQ(s.getAttributes().size(), 2u);
    // A count past the end is cut to what is left, so "d" is removed.
    s.erase(1, 100);
    EXPECT_EQ(s.toUtf8(), "a");

    TextAttribute base = attr(0, 0, 1, 1, 10, "song", "", "x");
    // Alpha 0, size 0 and empty strings count as not given, so the link is the part that changes
    // here.
    base.merge(attr(0, 0, 0, 0, 0, "", "", "y"), 0);
    EXPECT_EQ(base.link, "xy") << "mode 0 appends links";
    base.merge(attr(1, 1, 1, 0, 0, "", "", ""), 0);
    EXPECT_EQ(base.colour[2], 1) << "alpha 0 keeps the colour";
    EXPECT_EQ(base.link, "xy");
    EXPECT_TRUE(attr(1, 1, 1, 0, 0).isSet() == false);
    TextAttribute linked = attr(0, 0, 0, 0, 0, "", "", "z");
    // A link alone makes an attribute count as set, even with no colour, size or face.
    EXPECT_TRUE(linked.isSet());
}
