/*
 * Checks XMLNode, the element tree built with TinyXML, from parsing to files and cache. Text
 * passes encoding detection and a depth limit, then becomes nodes with name, text, attributes,
 * children and parent; loadFromFile builds the same kind of tree from packs and schemes. Parse and
 * load calls return a tree the caller must delete, so the tests hold it in unique_ptr, while a
 * node from XmlNodeManage stays with the cache. Null means no usable document.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/text/XmlNodeManage.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/TestPackWriter.h"

using qv::XMLNode;
using qvtest::QVTestRoots;
using qvtest::QVTestTempDir;

TEST(XmlTree, BuildsElementsAttributesAndText) {
    std::unique_ptr<XMLNode> root(XMLNode::parseString(
        "<?xml version=\"1.0\"?><!-- c --><root a=\"1\" b=\"x\">lead<child n=\"first\"/>tail"
        "<child n=\"second\"><![CDATA[<raw>]]></child><other>7</other></root>"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getText(), "lead") << "text only when it is the first child";
    EXPECT_EQ(root->getChildCount(), 3);
    // Two children are called child; findChild returns the first, so the second is reached by
    // index below.
    EXPECT_EQ(root->findChild("child")->getAttribute("n"), "first");
    EXPECT_EQ(root->children[1]->getText(), "<raw>");
    EXPECT_EQ(root->children[1]->parent, root.get());
    EXPECT_EQ(root->parent, nullptr);
    EXPECT_EQ(root->findChild("other")->getTextInt(), 7);
    EXPECT_EQ(root->findChild("missing"), nullptr);
    int n = 0;
    for (auto it = root->childrenBegin(); it != root->childrenEnd(); ++it) ++n;
    EXPECT_EQ(n, 3);

    std::unique_ptr<XMLNode> late(XMLNode::parseString("<r><c/>after</r>"));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->getText(), "");
}

TEST(XmlTree, TypedGettersHaveFixedFallbacks) {
    std::unique_ptr<XMLNode> n(XMLNode::parseString(
        "<n i=\"42\" bad=\"abc\" empty=\"\" f=\"2.5\" h=\"ff00ff00\" hx=\"0x10\" t=\"True\" no=\"false\">x</n>"));
    ASSERT_TRUE(n);
    // Unreadable text gives -1, but an empty or missing attribute gives 0. The missing names
    // differ from getter to getter because a read can add the name, as the end of this test shows,
    // and a shared one might no longer be missing.
    struct IntCase {
        const char* attr;
        int want;
    } ints[] = {{"i", 42}, {"bad", -1}, {"empty", 0}, {"missing-int", 0}};
    for (const IntCase& c : ints) EXPECT_EQ(n->getAttributeInt(c.attr), c.want) << c.attr;
    EXPECT_FLOAT_EQ(n->getAttributeFloat("f"), 2.5f);
    EXPECT_FLOAT_EQ(n->getAttributeFloat("bad"), 0.0f);
    EXPECT_FLOAT_EQ(n->getAttributeFloat("missing-float"), 0.0f);
    EXPECT_EQ(n->getAttributeHex("h"), 0xFF00FF00u);
    EXPECT_EQ(n->getAttributeHex("hx"), 0u);
    EXPECT_EQ(n->getAttributeHex("missing-hex"), 0u);
    EXPECT_TRUE(n->getAttributeBool("t"));
    EXPECT_FALSE(n->getAttributeBool("no"));
    EXPECT_FALSE(n->getAttributeBool("missing-bool"));
    EXPECT_EQ(n->getTextInt(), -1);
    EXPECT_FLOAT_EQ(n->getTextFloat(), 0.0f);
    EXPECT_EQ(n->getTextUInt64(), 0u);

    // hasAttribute has to run before getAttribute here, and in any code that uses it to test for
    // presence, because the read changes its answer.
    EXPECT_FALSE(n->hasAttribute("absent"));
    EXPECT_EQ(n->getAttribute("absent"), "");
    EXPECT_TRUE(n->hasAttribute("absent")) << "a read of a missing attribute adds it";

    std::unique_ptr<XMLNode> big(XMLNode::parseString("<n>18446744073709551615</n>"));
    EXPECT_EQ(big->getTextUInt64(), 18446744073709551615ull);
    std::unique_ptr<XMLNode> b(XMLNode::parseString("<n>true</n>"));
    EXPECT_TRUE(b->getTextBool());
}

TEST(XmlTree, NoElementGivesNull) {
    const char* cases[] = {"", "just text", "<!-- only a comment -->", "<?xml version=\"1.0\"?>"};
    for (const char* c : cases) EXPECT_EQ(XMLNode::parseText(c), nullptr) << c;
    EXPECT_EQ(XMLNode::parseText(nullptr), nullptr);
    std::unique_ptr<XMLNode> partial(XMLNode::parseString("<a><b x=\"1\"/><c>"));
    // Whatever TinyXML made of a broken document is kept or nothing is: never a crash.
    SUCCEED();
}

TEST(XmlTree, DeepDocumentsBuildAndTooDeepOnesAreRefused) {
    // Builds nested d elements with the filler after each opening tag. The attribute value
    // contains a greater-than sign, and the filler used below has tags inside a comment and a
    // CDATA section; none of these may count as nesting.
    auto nested = [](int depth, const std::string& filler) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += "<d a=\"x>y\">" + filler;
        for (int i = 0; i < depth; ++i) s += "</d>";
        return s;
    };
    std::unique_ptr<XMLNode> root(XMLNode::parseString(nested(1000, "<!-- <c> --><e/><![CDATA[<x>]]>")));
    ASSERT_TRUE(root);
    // The root counts as level 1, so the walk must end at 1000, the deepest nesting accepted; one
    // level more is refused just below.
    int depth = 1;
    for (XMLNode* n = root.get(); n->findChild("d"); n = n->findChild("d")) ++depth;
    EXPECT_EQ(depth, 1000);
    // Deep enough to exhaust the stack inside the parser: refused, no crash.
    EXPECT_EQ(XMLNode::parseString(nested(1001, "")), nullptr);
    EXPECT_EQ(XMLNode::parseString(nested(200000, "")), nullptr);
}

// Markup that the depth scan once read differently from the parser: end tags
// outside any element, and a processing instruction TinyXML ends at its
// first '>'. Each hides the nesting that follows it.
TEST(XmlTree, DepthLimitCannotBeEscapedByTheScan) {
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += "<d>";
    const std::string cases[] = {
        std::string(6000, ' ') + [] {
            // A depth count lowered by these 5000 stray end tags would stand at -5000 and be just
            // 1 after r and the 5000 openings, hiding the real depth.
            std::string closes;
            for (int i = 0; i < 5000; ++i) closes += "</x>";
            return closes;
        }() + "<r>" + deep,
        "<r><?pi > " + deep + " ?>",
        "<r>< \"" + deep + "\">",
        "<?xml version=\"1.0\" >" + deep + "?>",
    };
    for (const std::string& c : cases) EXPECT_EQ(XMLNode::parseString(c), nullptr) << c.substr(0, 40);
    // A declaration's quoted values are skipped as the parser skips them.
    std::unique_ptr<XMLNode> ok(XMLNode::parseString("<?xml version=\"1.0>\"?><r><c/></r>"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->getName(), "r");
}

TEST(XmlTree, DefaultEncodingIsUtf8AndLineEndsReadAsNewlines) {
    // No byte-order mark, no declaration: UTF-8 names, values and references.
    std::unique_ptr<XMLNode> n(XMLNode::parseString("<caf\xC3\xA9 n=\"&#233;\" m=\"\xE4\xB8\xAD\">&#x4E2D;</caf\xC3\xA9>"));
    ASSERT_TRUE(n);
    EXPECT_EQ(n->getName(), "caf\xC3\xA9");
    // Reference 233 is U+00E9, which is C3 A9 in UTF-8; the hexadecimal 4E2D in the text becomes
    // E4 B8 AD.
    EXPECT_EQ(n->getAttribute("n"), "\xC3\xA9");
    EXPECT_EQ(n->getAttribute("m"), "\xE4\xB8\xAD");
    EXPECT_EQ(n->getText(), "\xE4\xB8\xAD");
    std::unique_ptr<XMLNode> declared(XMLNode::parseString("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a n=\"&#233;\"/>"));
    ASSERT_TRUE(declared);
    EXPECT_EQ(declared->getAttribute("n"), "\xC3\xA9");

    // Bytes that are not UTF-8 read as single bytes, as before; a sequence
    // cut at the end once took the parser past the end of the text.
    std::unique_ptr<XMLNode> latin(XMLNode::parseString("<a n=\"caf\xE9\">\xEF\xEF</a>"));
    ASSERT_TRUE(latin);
    // E9 would open a three-byte sequence, but a quote follows, so the byte is kept alone and not
    // turned into C3 A9.
    EXPECT_EQ(latin->getAttribute("n"), "caf\xE9");
    // These texts end inside a multi-byte sequence: F0, for instance, announces four bytes and two
    // are there. The result may be a tree or null; what counts is that reading stops at the end of
    // the text.
    for (const char* cut : {"<a>\xEF", "<a x=\"\xF0\x9F", "<a\xE4\xB8", "<\xEF\xEF\xEF\xEF"}) {
        std::unique_ptr<XMLNode> n2(XMLNode::parseString(cut));
        SUCCEED() << "no read past the end under the sanitizers";
    }

    std::unique_ptr<XMLNode> attr(XMLNode::parseString("<a v=\"one\r\ntwo\rthree\"/>"));
    ASSERT_TRUE(attr);
    // A CR LF pair becomes one newline, not two, and a lone CR becomes one as well.
    EXPECT_EQ(attr->getAttribute("v"), "one\ntwo\nthree");
    std::unique_ptr<XMLNode> cdata(XMLNode::parseString("<a><![CDATA[x\r\ny]]></a>"));
    ASSERT_TRUE(cdata);
    EXPECT_EQ(cdata->getText(), "x\ny");
}

namespace {

// What iconv -t UTF-16LE / UTF-16BE writes, with or without the mark.
std::string utf16(const std::string& ascii, bool big, bool mark) {
    std::string out;
    if (mark) out += big ? "\xFE\xFF" : "\xFF\xFE";
    // An ASCII character needs just a zero high byte, placed first in big-endian order and last in
    // little-endian: 3C becomes 00 3C or 3C 00. Other input would come out wrong.
    for (char c : ascii) {
        if (big) out += '\0';
        out += c;
        if (!big) out += '\0';
    }
    return out;
}

}  // namespace

TEST(XmlTree, Utf16AndLatin1DocumentsAreReadAsUtf8AndOthersRefused) {
    const std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><layout w=\"10\"><b name=\"ok\"/></layout>";
    for (bool big : {false, true}) {
        for (bool mark : {false, true}) {
            std::unique_ptr<XMLNode> n(XMLNode::parseString(utf16(doc, big, mark)));
            ASSERT_TRUE(n) << big << mark;
            EXPECT_EQ(n->getName(), "layout");
            EXPECT_EQ(n->getAttributeInt("w"), 10);
            ASSERT_EQ(n->getChildCount(), 1);
            EXPECT_EQ(n->children[0]->getAttribute("name"), "ok");
        }
    }
    // A character past the basic plane, as a surrogate pair: U+1F600.
    std::string pair = utf16("<a n=\"", false, true) + std::string("\x3D\xD8\x00\xDE", 4) + utf16("\"/>", false, false);
    // 1F600 minus 10000 is F600; its upper ten bits are 3D and its lower ten are 200, giving D83D
    // and DE00, stored low byte first. The length 4 is needed because the pair contains a zero
    // byte.
    std::unique_ptr<XMLNode> emoji(XMLNode::parseString(pair));
    ASSERT_TRUE(emoji);
    EXPECT_EQ(emoji->getAttribute("n"), "\xF0\x9F\x98\x80");
    // A lone surrogate or a cut unit is no document.
    EXPECT_EQ(XMLNode::parseString(utf16("<a/>", false, true) + std::string("\x00\xD8", 2)), nullptr);
    EXPECT_EQ(XMLNode::parseString(utf16("<a/>", false, true) + "x"), nullptr);

    // Declared Latin-1: names and texts arrive as UTF-8.
    std::unique_ptr<XMLNode> latin(
        XMLNode::parseString("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><caf\xE9 n=\"\xE9t\xE9\">\xFC</caf\xE9>"));
    ASSERT_TRUE(latin);
    // Latin-1 byte values equal the code points, so E9 becomes C3 A9 and FC becomes C3 BC.
    EXPECT_EQ(latin->getName(), "caf\xC3\xA9");
    EXPECT_EQ(latin->getAttribute("n"), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(latin->getText(), "\xC3\xBC");

    // Anything else is refused, not read as garbage.
    EXPECT_EQ(XMLNode::parseString("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><a/>"), nullptr);
    // The UTF-32 mark begins with FF FE, which is also the UTF-16 little-endian mark, so a look at
    // the first two bytes alone would take this for UTF-16.
    EXPECT_EQ(XMLNode::parseString(std::string("\xFF\xFE\0\0<\0\0\0", 8)), nullptr);  // UTF-32
}

TEST(XmlTree, LoadsFromPacksAndSchemesAndCaches) {
    QVTestRoots roots;
    qvtest::TestPackWriter w;
    w.add("/xmltest/layout.gui.xml", "<layout w=\"10\"><button name=\"ok\"/></layout>");
    w.add("/xmltest/empty.xml", "<!-- nothing -->");
    ASSERT_TRUE(w.writeTo(roots.tmp().file("xml.pak")));
    // The mount must come before the loads, since paths without a scheme are looked up in the
    // pack. The pack names start with a slash, which callers leave out.
    ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(roots.tmp().file("xml.pak").c_str()), 1);
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.res("gs.xml"), "<gs channel=\"3\"/>"));

    std::unique_ptr<XMLNode> fromPack(XMLNode::loadFromFile("xmltest/layout.gui.xml"));
    ASSERT_TRUE(fromPack);
    EXPECT_EQ(fromPack->getAttributeInt("w"), 10);
    EXPECT_EQ(fromPack->findChild("button")->getAttribute("name"), "ok");
    std::unique_ptr<XMLNode> fromRes(XMLNode::loadFromFile("res://gs.xml"));
    ASSERT_TRUE(fromRes);
    EXPECT_EQ(fromRes->getAttributeInt("channel"), 3);
    EXPECT_EQ(XMLNode::loadFromFile("xmltest/missing.xml"), nullptr);
    EXPECT_EQ(XMLNode::loadFromFile("xmltest/empty.xml"), nullptr);

    qv::XmlNodeManage cache;
    XMLNode* a = cache.getNode("xmltest/layout.gui.xml");
    ASSERT_NE(a, nullptr);
    // The same pointer comes back, so callers share one tree and a change made through it is seen
    // by the others.
    EXPECT_EQ(cache.getNode("xmltest/layout.gui.xml"), a);
    EXPECT_EQ(cache.getNode("res://missing.xml"), nullptr);
    // The file is written after the failed lookup, so success now means the second call went to
    // the file again.
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.res("missing.xml"), "<now here=\"1\"/>"));
    ASSERT_NE(cache.getNode("res://missing.xml"), nullptr) << "a failure is not remembered";
    cache.clear();
    // The pointer a counts as dead after clear and is not compared with b, since a new node may
    // get the same address.
    XMLNode* b = cache.getNode("xmltest/layout.gui.xml");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getAttributeInt("w"), 10);
}

TEST(XmlTree, AReplyThatDoesNotParseIsNullWhereAnyDocumentKeepsWhatParsed) {
    const struct {
        const char* text;
        bool reply;
    } cases[] = {
        {"<root><status>1</status><srvlist>a</srvlist></root>", true},
        {"<root><status>1</status><srvlist>a</srv", false},
        {"<root><status>1</status><srvlist>a</srvlist></rot>", false},
        {"<root><status>1</status></root><html>portal</html", false},
        {"<root><status>1</status><", false},
    };
    for (const auto& c : cases) {
        // In the fourth text root is complete and the damage comes in a second element, yet the
        // reply is null: the whole text must parse, not just its first element.
        std::unique_ptr<qv::XMLNode> reply(qv::XMLNode::parseReply(c.text));
        EXPECT_EQ(reply != nullptr, c.reply) << c.text;
        if (reply) {
            EXPECT_EQ(reply->findChild("status")->getTextInt(), 1);
        }
    }
    std::unique_ptr<qv::XMLNode> lenient(qv::XMLNode::parseString("<root><status>1</status><srvlist>a</srv"));
    EXPECT_NE(lenient, nullptr) << "content files keep their lenient reading";
}
