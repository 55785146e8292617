/*
 * Feeds small XML documents to SGSAXParser from memory and from a file, and compares the callbacks
 * it makes with an expected list. A recording delegator turns each callback into a short string in
 * one shared list, so a single comparison covers both content and order. The delegator has to be
 * set before parsing for anything to be recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/SGSAXParser.h"
#include "tests/engine/platform/files_images/SGTestTempDir.h"

using namespace sg2d;

namespace {

class Recorder : public SGSAXDelegator {
public:
    void startElement(void* ctx, const char* name, const char** atts) override {
        contexts.push_back(ctx);
        std::string e = "<" + std::string(name);
        // Attributes come as name and value pointers in turn, ended by a null name, hence the step
        // of two. The list itself may be null.
        for (const char** a = atts; a && *a; a += 2) e += " " + std::string(a[0]) + "=" + a[1];
        events.push_back(e + ">");
    }
    void endElement(void*, const char* name) override { events.push_back("</" + std::string(name) + ">"); }
    void textHandler(void*, const char* s, int len) override {
        // The text is built from the given length, so it need not end in a zero byte.
        events.push_back("'" + std::string(s, static_cast<size_t>(len)) + "'");
        lengths.push_back(len);
    }
    std::vector<std::string> events;
    std::vector<int> lengths;
    std::vector<void*> contexts;
};

bool parseText(SGSAXParser& p, const std::string& xml) {
    return p.parse(xml.data(), static_cast<unsigned int>(xml.size()));
}

using Events = std::vector<std::string>;

TEST(SAXParser, ReportsElementsAttributesAndTextInDocumentOrder) {
    Recorder r;
    SGSAXParser p;
    ASSERT_TRUE(p.init("UTF-8"));
    p.setDelegator(&r);
    ASSERT_TRUE(parseText(p, "<?xml version=\"1.0\"?><!-- note --><root a=\"1\" b=\"two\">"
                             "<empty/>hi &amp; bye<x><![CDATA[raw<>]]></x></root>"));
    // The declaration and the comment give no event, and an empty element gives both a start and
    // an end. Text around an entity arrives as one decoded piece: "hi & bye" has length 8, and the
    // CDATA content "raw<>" has 5.
    EXPECT_EQ(r.events, (Events{"<root a=1 b=two>", "<empty>", "</empty>", "'hi & bye'", "<x>",
                                "'raw<>'", "</x>", "</root>"}));
    EXPECT_EQ(r.lengths, (std::vector<int>{8, 5}));
    ASSERT_FALSE(r.contexts.empty());
    // The context passed to the callbacks is the delegator's own address.
    EXPECT_EQ(r.contexts[0], static_cast<void*>(&r));
}

TEST(SAXParser, KeepsWhitespaceInsideText) {
    Recorder r;
    SGSAXParser p;
    // No init() call comes first here; parsing works without it.
    p.setDelegator(&r);
    ASSERT_TRUE(parseText(p, "<a> <b>  x\n y  </b></a>"));
    // The blank between <a> and <b> gives no event, while blanks and the newline around real text
    // are kept exactly.
    EXPECT_EQ(r.events, (Events{"<a>", "<b>", "'  x\n y  '", "</b>", "</a>"}));
}

TEST(SAXParser, MalformedDocumentGivesWhatWasBuilt) {
    Recorder r;
    SGSAXParser p;
    p.setDelegator(&r);
    // The return value is left unchecked; the test fixes just the absence of callbacks, even for
    // <b>, which was closed properly.
    parseText(p, "<a><b>text</b><c>");
    // The library keeps nothing of a document it could not finish.
    EXPECT_TRUE(r.events.empty());
}

TEST(SAXParser, MissingFileReturnsFalseWithoutCallbacks) {
    Recorder r;
    SGSAXParser p;
    p.setDelegator(&r);
    EXPECT_FALSE(p.parse("/nonexistent/dir/file.xml"));
    EXPECT_TRUE(r.events.empty());
}

TEST(SAXParser, ParsesAFileByPath) {
    // Declared before the parser, so the directory outlives it and the file exists during the
    // parse.
    sg2dtest::TempDir dir;
    std::string path = dir.write("doc.xml", "<r k=\"v\">t</r>");
    Recorder r;
    SGSAXParser p;
    p.setDelegator(&r);
    ASSERT_TRUE(p.parse(path.c_str()));
    EXPECT_EQ(r.events, (Events{"<r k=v>", "'t'", "</r>"}));
}

TEST(SAXParser, WithoutDelegatorNothingIsCalled) {
    SGSAXParser p;
    EXPECT_TRUE(parseText(p, "<a>b</a>"));
}

}  // namespace
