// The notice kit: each kind of text meets markup one way only (table text
// as written, server text always escaped, our own composed text as is), in
// its colour; the wait starts, lasts and ends through the same kit.
#include "game/ui/Notices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "game/net/BloodSoulMessages.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WaitingListener.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/net/TestBody.h"
#include "tests/game/ui/GameLayoutsSupport.h"

namespace {

namespace notice = quorvel::notice;

// A table text with markup of its own: the game's content keeps it.
std::string boldText(int table, int id) { return "<b>t" + std::to_string(table) + "/" + std::to_string(id) + "</b>"; }

// Runs each notice against a real TopMessage on the layer, with a table lookup whose texts carry
// their own bold tags. A table text that reads "t6/12" was therefore parsed as markup; had it been
// escaped, the tags would show.
class NoticesTest : public uitest::UIFixture {
protected:
    int targetWidth() const override { return 480; }
    int targetHeight() const override { return 320; }
    void SetUp() override {
        uitest::UIFixture::SetUp();
        quorvel::UITextLookup::set(&boldText);
        top = quorvel::TopMessage::create();
        layer->addChild(top, 99);
    }
    // The lookup is a global setting and is put back to null for later tests. The children are
    // removed while the base fixture is still up, which takes the TopMessage off the layer first.
    void TearDown() override {
        quorvel::UITextLookup::set(nullptr);
        layer->removeAllChildrenWithCleanup(true);
        uitest::UIFixture::TearDown();
    }
    // Gives an empty string when no line is showing, so a comparison with "" also covers the case
    // of no message.
    std::string shown() const {
        const quorvel::TextShow* line = top->getMessageLine();
        return line != nullptr ? line->getPlainText() : std::string();
    }
    // Packs the colour of the first character as 0xRRGGBB. Adding 0.5 rounds rather than
    // truncates: 0x12 is 18, stored as about 0.0706, and comes back as 18 even if the product
    // lands just under it. Unlike shown(), it needs a line to exist, so callers assert that first.
    int shownRgb() const {
        const qv::TextAttribute& a = top->getMessageLine()->getTextLayer()->getTextRef().attributeAt(0);
        return int(a.colour[0] * 255 + 0.5f) << 16 | int(a.colour[1] * 255 + 0.5f) << 8 | int(a.colour[2] * 255 + 0.5f);
    }
    quorvel::TopMessage* top = nullptr;
};

TEST_F(NoticesTest, EachKindOfTextMeetsMarkupOneWay) {
    // A player name full of markup. Shown as server text it must come back character for
    // character, and in the notice's own red rather than the green it asks for.
    const std::string name = "<f color=\"ff00ff00\">Mallory</f><img src=\"x\"/>";
    struct Case {
        const char* what;
        std::function<void()> show;
        std::string plain;
        int rgb;
    } cases[] = {
        {"red table text", [] { notice::red(6, 12); }, "t6/12", 0xFF0000},
        {"green table text", [] { notice::green(6, 13); }, "t6/13", 0x00FF00},
        {"yellow table text", [] { notice::yellow(5, 14); }, "t5/14", 0xFFFF00},
        {"red server text", [&] { notice::redServer(name); }, name, 0xFF0000},
        {"green server text", [&] { notice::greenServer("Bob & <i>Eve</i>"); }, "Bob & <i>Eve</i>", 0x00FF00},
        {"yellow server text", [&] { notice::yellowServer(name + "!"); }, name + "!", 0xFFFF00},
        {"other colour server text", [&] { notice::server("<u>x</u>", 0x123456); }, "<u>x</u>", 0x123456},
        // Our own markup keeps its colours.
        {"own composed markup", [] { notice::redOwn("<f color=\"ffffff00\">Level 30</f>"); }, "Level 30", 0xFFFF00},
        {"own markup in a colour", [] { notice::own("<f color=\"ff0000ff\">Stored</f>", 0x0000FF); }, "Stored", 0x0000FF},
        {"an unreadable answer", [] { notice::unreadable(); }, "t6/901", 0xFF0000},
    };
    for (const Case& c : cases) {
        // Takes away the previous case's line, so a notice that shows nothing fails the null check
        // instead of passing on the old text.
        top->removeMessage(shown());
        c.show();
        ASSERT_NE(top->getMessageLine(), nullptr) << c.what;
        EXPECT_EQ(shown(), c.plain) << c.what;
        EXPECT_EQ(shownRgb(), c.rgb) << c.what;
    }
}

// The second text is an entity: were the line parsed as markup, "&amp; stays" would come out as "&
// stays".
TEST_F(NoticesTest, TheCentreLineShowsItsTextAsGivenWhoeverWroteIt) {
    for (const std::string text : {"Tom & Jerry's <b>", "&amp; stays"}) {
        notice::centre(text);
        ASSERT_NE(top->getCentreLine(), nullptr) << text;
        EXPECT_EQ(top->getCentreLine()->getPlainText(), text);
    }
}

TEST_F(NoticesTest, AnUnreadableAnswerIsSaidEvenWithoutItsTableText) {
    // Every lookup now returns an empty text, so the sentence expected below can only come from
    // the code itself.
    quorvel::UITextLookup::set([](int, int) { return std::string(); });
    notice::unreadable();
    EXPECT_EQ(shown(), "The server's answer could not be read.");
}

TEST_F(NoticesTest, AnEmptyServerTextShowsNothing) {
    notice::redServer("");
    EXPECT_EQ(top->getMessageLine(), nullptr);
}

TEST_F(NoticesTest, TheWaitLastsItsTimeAndEndsByTheKit) {
    struct Listener : quorvel::WaitingListener {
        void onWaitTimeout() override { ++timeouts; }
        int timeouts = 0;
    } listener;
    notice::startWaiting();
    EXPECT_TRUE(top->isWaiting());
    EXPECT_FLOAT_EQ(top->getWaitTimeLeft(), float(notice::kWaitSeconds));
    // With no message type given, the static field reads -1, so no real type is taken to be
    // awaited.
    EXPECT_EQ(quorvel::TopMessage::waitingMessageType, -1);
    notice::stopWaiting();
    EXPECT_FALSE(top->isWaiting());

    notice::startWaiting(&listener, 2, 0x2509);
    EXPECT_FLOAT_EQ(top->getWaitTimeLeft(), 2);
    EXPECT_EQ(quorvel::TopMessage::waitingMessageType, 0x2509);
    // 21 steps of 0.1 make 2.1 seconds, one step beyond the 2 second wait, so rounding in the
    // summed steps cannot leave it unfinished.
    for (int i = 0; i < 21; ++i) frame(0.1);
    EXPECT_FALSE(top->isWaiting());
    EXPECT_EQ(listener.timeouts, 1) << "the time-out tells the listener";
}

TEST_F(NoticesTest, ARefusalEndsTheWaitAndShowsTheServersTextEscaped) {
    // An answer is no refusal: the wait stays, nothing shows, the body is unread.
    notice::startWaiting();
    nettest::PacketPtr answer = nettest::reply(0x1234, nettest::Body().str("kept"), 0);
    EXPECT_FALSE(notice::refused(answer.get()));
    EXPECT_FALSE(notice::refused(nullptr));
    EXPECT_TRUE(top->isWaiting());
    EXPECT_EQ(top->getMessageLine(), nullptr);
    // The string is still there to read, which proves that refused() looked at the reply without
    // moving its read position.
    EXPECT_EQ(answer->readString(), "kept");

    const std::string name = "<f color=\"ff00ff00\">Mallory</f> is busy";
    // The last argument is the reply's flag: 0 above made an answer, 1 makes a refusal whose body
    // is the text to show.
    nettest::PacketPtr refusal = nettest::reply(0x1234, nettest::Body().str(name), 1);
    EXPECT_TRUE(notice::refused(refusal.get()));
    EXPECT_FALSE(top->isWaiting());
    ASSERT_NE(top->getMessageLine(), nullptr);
    EXPECT_EQ(shown(), name);
    EXPECT_EQ(shownRgb(), ui::kRed);
}

}  // namespace

namespace {

// Runs three bodies through both waitedReply and waitedAnswer, six combinations in all. The wait
// ends in each of them, and only the whole body gives a filled holder. The two calls differ just
// in the refusal: waitedReply logs it as a failure, waitedAnswer shows its text and logs no such
// warning.
TEST_F(NoticesTest, AWaitedReplyEndsTheWaitAndOneThatDoesNotDecodeComesBackEmptyAndSaysWhoseItWas) {
    using Quote = quorvel::UpgradeQuoteResponse;
    const uint16_t type = Quote::kTypeField;
    // Sixteen bytes: an 8-byte field and two 4-byte ones, the first of which is read back as
    // seconds, 30. The cut body below stops after ten bytes, halfway through that field.
    const nettest::Body whole = nettest::Body().u64(7).u32(30).u32(5);
    struct Case {
        const char* what;
        nettest::Body body;
        uint8_t flag;
        bool decodes;
    } cases[] = {
        {"a whole reply", whole, 0, true},
        {"a cut reply", nettest::Body().u64(7).u16(1), 0, false},
        {"a refusal", nettest::Body().str("<b>no</b>"), 1, false},
    };
    // As a reply every failure is logged; as an answer a refusal shows its
    // text (escaped) instead.
    for (const bool answer : {false, true}) {
        for (const Case& c : cases) {
            // A refusal shown by an earlier combination would otherwise still be on screen and
            // spoil the check for an empty line.
            top->removeMessage(shown());
            notice::startWaiting();
            nettest::PacketPtr packet = nettest::reply(type, c.body, c.flag);
            // Only the decoding is captured, so the log checked below holds nothing from the
            // setup.
            testing::internal::CaptureStdout();
            quorvel::ReplyHolder<Quote> r =
                answer ? ui::waitedAnswer<Quote>(packet.get(), type, "CDivine", "a damaged quote")
                       : ui::waitedReply<Quote>(packet.get(), type, "CDivine", "a damaged quote");
            const std::string log = testing::internal::GetCapturedStdout();
            // True for one combination of the six: the refusal taken as an answer.
            const bool shownRefusal = answer && c.flag != 0;
            EXPECT_FALSE(top->isWaiting()) << c.what;
            EXPECT_EQ(bool(r), c.decodes) << c.what;
            if (c.decodes) { EXPECT_EQ(r->seconds, 30u); }
            EXPECT_EQ(shown(), shownRefusal ? "<b>no</b>" : "") << c.what << (answer ? " as an answer" : "");
            // The warning is expected three times over the two passes: for the cut body both ways,
            // and for the refusal taken as a plain reply.
            EXPECT_EQ(log.find("CDivine: warning: a damaged quote") != std::string::npos, !c.decodes && !shownRefusal)
                << c.what << (answer ? " as an answer: " : ": ") << log;
        }
    }
    // Without the wait the reply is taken the same way, and a shown wait stays.
    notice::startWaiting();
    nettest::PacketPtr again = nettest::reply(type, whole);
    EXPECT_TRUE(ui::loggedReply<Quote>(again.get(), type, "CDivine", "a damaged quote"));
    EXPECT_TRUE(top->isWaiting());
    notice::stopWaiting();
}

}  // namespace
