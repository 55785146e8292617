// The one-pass reader of plain XML: on every document it takes it builds the
// tree XMLNode's whole-document parse builds, and it declines every document
// outside its plain form, which then reads through XMLNode as before.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/text/PlainXml.h"
#include "engine/quorvelsoft/text/XMLNode.h"

namespace {

// The first difference between the two trees, "" when they agree.
std::string plainTreeDifference(const qv::PlainXmlElement* a, const qv::XMLNode* b, const std::string& at) {
    if (std::string(a->name) != b->name) return at + ": name " + std::string(a->name) + " / " + b->name;
    if (std::string(a->text) != b->text) return at + ": text \"" + std::string(a->text) + "\" / \"" + b->text + "\"";
    // The attributes are gathered into a map because XMLNode keeps a map too, so their order in
    // the document does not matter. A repeated name would be merged here, but scan declines such
    // documents, as the DuplicateAttribute case shows.
    std::map<std::string, std::string> attrs;
    for (const auto& kv : a->attributes) attrs[std::string(kv.first)] = std::string(kv.second);
    if (attrs != b->attributes) return at + ": attributes differ";
    // Equal counts are required before the loop, which indexes both child lists with the same k.
    if (a->children.size() != b->children.size()) return at + ": child count differs";
    for (size_t k = 0; k < a->children.size(); ++k) {
        // The path grows by one name per level, so a wrong text in the nested b of
        // DeclarationAndNesting is reported under root/b.
        const std::string d = plainTreeDifference(a->children[k], b->children[k], at + "/" + b->children[k]->name);
        if (!d.empty()) return d;
    }
    return "";
}

// The name becomes part of the test's name, so it may hold letters, digits and underscores and
// must be unique within its list. The text is a std::string so that it can contain zero bytes.
struct PlainDoc {
    const char* name;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlainDoc. It prints the short name instead of a dump of the struct.
void PrintTo(const PlainDoc& d, std::ostream* os) { *os << d.name; }

// Depth 2 gives two opening tags followed by two closing ones. The lists call it with kMaxDepth
// and kMaxDepth + 1, so both sides of the limit are tested, and a changed limit moves both.
std::string nestedElements(int depth) {
    std::string s;
    for (int k = 0; k < depth; ++k) s += "<e>";
    for (int k = 0; k < depth; ++k) s += "</e>";
    return s;
}

std::vector<PlainDoc> plainDocuments() {
    return {
        {"EmptyRoot", "<a/>"},
        {"DeclarationAndNesting",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone='yes'?>\n<root x=\"1\" y='2'><b>t</b><c/></root>\n"},
        {"UpperCaseDeclaration", "<?XML version=\"1.0\"?><a/>"},
        {"TextCondensed", "<a>  hello \t\n  world \v\f </a>"},
        {"TextOnlyWhenFirst", "<a><b/>late text</a>"},
        {"FirstTextOfMany", "<a>first<b/>second<c/>third</a>"},
        {"CommentBeforeText", "<a><!-- first -->text</a>"},
        {"BlankBeforeElement", "<a>   <b>x</b>  </a>"},
        {"Entities", "<a v=\"&lt;&amp;&gt;&quot;&apos;\" w=\"&amp;amp;\">x &amp; y &lt;&gt;</a>"},
        {"AttributeWhiteSpaceKept", "<a v=\"1,\n 2\t3 \" w=' x '/>"},
        {"AttributeQuotesAndMarks", "<a v='say \"hi\"' w=\"it's\" x=\"a>b<c\"/>"},
        {"EmptyAttribute", "<a v=\"\"/>"},
        {"NoSpaceBetweenAttributes", "<a x=\"1\"y=\"2\"/>"},
        {"SpacesAroundEquals", "<a x = \"1\"\n\ty\t=\t'2' />"},
        {"NamesWithMarks", "<a.b-c:d e_f.g=\"1\" _h=\"2\"><_x/></a.b-c:d>"},
        {"EndTagWithSpace", "<a><b></b \n></a >"},
        {"CommentsAround", "<!-- before --> <!----><a><!-- <b/> --></a><!-- after -->\n"},
        {"LeadingWhiteSpace", " \n\t<a/> \n"},
        {"DeepestAllowed", nestedElements(qv::XMLNode::kMaxDepth)},
        {"CellLike",
         "<cell><IMAGE_TYPE>png</IMAGE_TYPE><resource><map name=\"m\" xcount=\"2\" ycount=\"1\" layer_count=\"1\">"
         "<layer index=\"0\" tile_matrix=\"{1,2},\" flip_matrix=\"{0,0},\" flag_matrix=\"{0,0},\"/></map>"
         "</resource></cell>"},
    };
}

// The fixture carries no state; it gives the suite its parameter type, and the body runs once for
// each listed document.
class PlainXmlTakes : public testing::TestWithParam<PlainDoc> {};

TEST_P(PlainXmlTakes, TheTreeXmlNodeBuilds) {
    const std::string& text = GetParam().text;
    qv::PlainXmlDocument doc;
    // ASSERT stops the case when scan declines, since root() is null then and the comparison below
    // would dereference it.
    ASSERT_TRUE(doc.scan(text));
    ASSERT_NE(doc.root(), nullptr);
    std::string why;
    // The returned tree belongs to the caller, hence the unique_ptr; the parser's reason goes into
    // why and is shown if no tree comes back.
    std::unique_ptr<qv::XMLNode> tree(qv::XMLNode::parseDocument(text.c_str(), true, &why));
    ASSERT_NE(tree, nullptr) << why;
    EXPECT_EQ(plainTreeDifference(doc.root(), tree.get(), tree->name), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, PlainXmlTakes, testing::ValuesIn(plainDocuments()),
                         [](const testing::TestParamInfo<PlainDoc>& i) { return std::string(i.param.name); });

// Documents that scan must decline, whether valid or not: a CDATA section or a non-ASCII byte is
// good XML but not plain, while a mismatched end tag is broken XML. The Nul case gives its length
// of 10, or the string would end at the zero byte.
std::vector<PlainDoc> otherDocuments() {
    return {
        {"Empty", ""},
        {"OnlySpace", "  \n"},
        {"CharacterReferenceInText", "<a>&#65;</a>"},
        {"CharacterReferenceInValue", "<a v=\"&#x41;\"/>"},
        {"UnknownEntityInText", "<a>x &unknown; y</a>"},
        {"BareAmpersandInValue", "<a v=\"a&b\"/>"},
        {"CutEntityInValue", "<a v=\"&amp\"/>"},
        {"CutEntityInText", "<a>&lt</a>"},
        {"Cdata", "<a><![CDATA[x]]></a>"},
        {"Doctype", "<!DOCTYPE a><a/>"},
        {"ProcessingInstruction", "<?pi x?><a/>"},
        {"DeclarationInside", "<a><?xml version=\"1.0\"?></a>"},
        {"DeclarationWithoutMark", "<?xml version=\"1.0\"><a/>"},
        {"DeclarationOtherName", "<?xml version=\"1.0\" foo=\"x version\"?><a/>"},
        {"DeclarationNoValue", "<?xml version ?><a/>"},
        {"CarriageReturns", "<a>\r\n<b/>\r\n</a>"},
        {"NotAscii", "<a v=\"\xC3\xA9\"/>"},
        {"ByteOrderMark", "\xEF\xBB\xBF<a/>"},
        {"Nul", std::string("<a>x\0y</a>", 10)},
        {"UnquotedValue", "<a v=1/>"},
        {"NoValue", "<a v/>"},
        {"DuplicateAttribute", "<a v=\"1\" v=\"2\"/>"},
        {"MismatchedEnd", "<a></b>"},
        {"EndTagPrefix", "<a></ab>"},
        {"Unclosed", "<a><b/>"},
        {"UnclosedValue", "<a v=\"1/>"},
        {"UnclosedComment", "<a/><!-- x"},
        {"UnclosedText", "<a>text"},
        {"TrailingText", "<a/>junk"},
        {"SecondRoot", "<a/><b/>"},
        {"TextBeforeRoot", "x<a/>"},
        {"SpaceAfterLessThan", "<a>< b/></a>"},
        {"BadEmptyTag", "<a/ >"},
        {"TooDeep", nestedElements(qv::XMLNode::kMaxDepth + 1)},
    };
}

class PlainXmlDeclines : public testing::TestWithParam<PlainDoc> {};

TEST_P(PlainXmlDeclines, WhatIsNotPlain) {
    qv::PlainXmlDocument doc;
    EXPECT_FALSE(doc.scan(GetParam().text));
    // In the TrailingText case a complete root comes before the bad part, so this checks that a
    // declined scan does not leave the elements it has read reachable through root().
    EXPECT_EQ(doc.root(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlainXmlDeclines, testing::ValuesIn(otherDocuments()),
                         [](const testing::TestParamInfo<PlainDoc>& i) { return std::string(i.param.name); });

TEST(PlainXml, AttributeLookups) {
    qv::PlainXmlDocument doc;
    ASSERT_TRUE(doc.scan("<a x=\"1\" y=\"\"><b/><c id=\"2\"/></a>"));
    const qv::PlainXmlElement* a = doc.root();
    EXPECT_TRUE(a->hasAttribute("x"));
    EXPECT_TRUE(a->hasAttribute("y"));
    EXPECT_FALSE(a->hasAttribute("z"));
    EXPECT_EQ(a->getAttribute("x"), "1");
    // A missing z and an empty y both read as empty text; hasAttribute is what tells them apart.
    EXPECT_EQ(a->getAttribute("z"), "");
    ASSERT_NE(a->findChild("c"), nullptr);
    EXPECT_EQ(a->findChild("c")->getAttribute("id"), "2");
    EXPECT_EQ(a->findChild("d"), nullptr);
}

}  // namespace
