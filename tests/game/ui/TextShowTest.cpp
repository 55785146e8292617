// The rich-text view: paragraphs, growing height, markup, the drawn
// background, and which touches report a link.
#include "game/ui/TextShow.h"

#include <gtest/gtest.h>

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/TextAttribute.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "game/ui/TextLinkListener.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"

namespace {

// Colours given as four floats run red, green, blue, alpha, each from 0 to 1.
const float kBlack[4] = {0, 0, 0, 1};

// Keeps the reported links in order, so a test can check both which link was heard and how many
// taps got through.
class Links : public quorvel::TextLinkListener {
public:
    void onTextLinkClicked(const std::string& link, const sg2d::SGPoint&) override { heard.push_back(link); }
    std::vector<std::string> heard;
};

class TextShowTest : public uitest::UIFixture {
protected:
    // A linked run "WWWW" (link 42) followed by a plain run.
    quorvel::TextShow* linkedText() {
        // appendRuns puts both runs on one line, where appendText would start a paragraph for
        // each. The tap test relies on this: it reaches either run at the same height by changing
        // x alone.
        quorvel::TextShow* t = place(quorvel::TextShow::create(140, 0, kBlack), 10, 10);
        qv::TextAttribute link(nullptr, nullptr, "", "", "", "42");
        const int white = 0xffffff;
        t->appendRuns("WWWW", &white, nullptr, &link);
        t->appendRuns(" plain text", &white, nullptr, nullptr);
        return t;
    }
};

TEST_F(TextShowTest, EachAppendIsAParagraph) {
    quorvel::TextShow* t = quorvel::TextShow::create(140, 0, kBlack);
    const int red = 0xff0000;
    t->appendText("one", &red, nullptr, nullptr);
    t->appendText("two\n", &red, nullptr, nullptr);
    // A line end is added after "one" but not doubled after "two\n", which already has its own.
    EXPECT_EQ(t->getPlainText(), "one\ntwo\n");
    const qv::TextAttribute& a = t->getTextLayer()->getTextRef().attributeAt(0);
    // The packed colour 0xff0000 has red in its top byte, which comes out as 1 in the first
    // component and 0 in the second. The size and face were not given, so the checks below see the
    // defaults.
    EXPECT_FLOAT_EQ(a.colour[0], 1);
    EXPECT_FLOAT_EQ(a.colour[1], 0);
    EXPECT_FLOAT_EQ(a.size, 18);
    EXPECT_EQ(a.face, "fonts/123.ttf");
    t->clear();
    EXPECT_EQ(t->getPlainText(), "");
}

TEST_F(TextShowTest, HeightZeroGrowsWithTheTextAGivenHeightStays) {
    quorvel::TextShow* grows = quorvel::TextShow::create(140, 0, kBlack);
    EXPECT_TRUE(grows->isAutoHeight());
    const int white = 0xffffff;
    grows->appendText("first", &white, nullptr, nullptr);
    // The height is kept after the first paragraph so that the second can be shown to add to it.
    const float one = grows->getContentSize().height;
    EXPECT_GT(one, 0);
    grows->appendText("second", &white, nullptr, nullptr);
    EXPECT_GT(grows->getContentSize().height, one);

    // Here the size itself carries a height of 30, which turns growing off. Two paragraphs must
    // leave it at 30.
    quorvel::TextShow* fixed = quorvel::TextShow::create(sg2d::SGSize(140, 30), 0, kBlack);
    EXPECT_FALSE(fixed->isAutoHeight());
    fixed->appendText("first", &white, nullptr, nullptr);
    fixed->appendText("second", &white, nullptr, nullptr);
    EXPECT_FLOAT_EQ(fixed->getContentSize().height, 30);
}

TEST_F(TextShowTest, MarkupAndEscapedOutsideText) {
    quorvel::TextShow* t = quorvel::TextShow::create(140, 0, kBlack);
    const int centre = 1;
    t->appendXml("<f color=\"ff00ff00\">go</f>", &centre);
    EXPECT_EQ(t->getPlainText(), "go");
    EXPECT_EQ(t->getTextLayer()->getAlignment(), 1);
    t->appendXml("<f>broken", &centre);
    EXPECT_EQ(t->getPlainText(), "go") << "markup that does not parse adds nothing";
    const std::string name = "<f link=\"x\">me</f>";
    // Once escaped, the tags in the name are ordinary characters. The whole name then shows up in
    // the plain text, and its last character carries no link.
    t->appendXml(("<f>" + qv::escapeMarkup(name) + "</f>").c_str(), &centre);
    EXPECT_EQ(t->getPlainText(), "go" + name);
    const qv::AttributedString& s = t->getTextLayer()->getTextRef();
    EXPECT_TRUE(s.attributeAt(s.length() - 1).link.empty());

    // Each parsed text belongs to the caller. Markup that cannot be parsed, like the unclosed tag
    // below, gives null.
    qv::AttributedString* parts[2] = {quorvel::TextShow::richTextFromXml("<f>a</f>"),
                                      quorvel::TextShow::richTextFromXml("<f>b</f>")};
    EXPECT_EQ(quorvel::TextShow::richTextFromXml("<f>"), nullptr);
    qv::AttributedString* joined = quorvel::TextShow::joinRichText(2, parts);
    EXPECT_EQ(joined->toUtf8(), "ab");
    // Joining does not take over the parts, so they are deleted here. The joined text must stand
    // on its own, as it is appended only after they are gone.
    delete parts[0];
    delete parts[1];
    t->appendRichText(joined, nullptr, nullptr, 1);
    EXPECT_EQ(t->getPlainText(), "go" + name + "ab");
}

TEST_F(TextShowTest, TheBackgroundIsDrawnBehindTheText) {
    quorvel::TextShow* t = place(quorvel::TextShow::create(sg2d::SGSize(60, 40), 0, kBlack), 10, 10);
    const float blue[4] = {0, 0, 1, 1};
    t->setBackgroundColor(blue);
    frame();
    // The view spans x from 10 to 70 and y from 10 to 50, so (60, 45) is inside it and x = 100 is
    // past its right edge. Pixels are read from the bottom up, hence kH - 45.
    EXPECT_EQ(sg2dtest::readPixel(60, kH - 45), (sg2dtest::RGBA{0, 0, 255, 255}));
    EXPECT_NE(sg2dtest::readPixel(100, kH - 45), (sg2dtest::RGBA{0, 0, 255, 255}));
}

TEST_F(TextShowTest, ATapOnALinkedRunReportsItsLink) {
    Links links;
    quorvel::TextShow* t = linkedText();
    t->setLinkListener(&links);
    EXPECT_TRUE(t->isTouchEnabled());
    // The view starts at (10, 10), so this point is 4 across and 6 down inside it, on the first
    // letters of the linked run.
    tap(14, 16);
    EXPECT_EQ(links.heard, (std::vector<std::string>{"42"}));

    // Ten points of movement still count; eleven do not.
    down(14, 16);
    up(24, 16);
    EXPECT_EQ(links.heard.size(), 2u);
    down(14, 16);
    up(25, 16);
    EXPECT_EQ(links.heard.size(), 2u);

    // A run without a link reports nothing.
    const float plainX = 10 + t->getTextLayer()->getWidestLine() - 4;
    // plainX lies 4 points before the right end of the line. The plain run was appended last, so
    // the tap falls on it and not on the link.
    tap(plainX, 16);
    EXPECT_EQ(links.heard.size(), 2u);
}

TEST_F(TextShowTest, ADeadLinkListenerIsNotCalled) {
    quorvel::TextShow* t = linkedText();
    {
        // The listener dies at the end of this block, but the text keeps its link. The tap below
        // hits the linked run, so the view really does reach the point of reporting.
        Links links;
        t->setLinkListener(&links);
    }
    tap(14, 16);  // nothing to call, nothing breaks
    SUCCEED();
}

}  // namespace
