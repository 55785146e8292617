// The microblog share window as the world's messages open it, with the
// channel's microblog interface faked on (its stand-in bridge keeps the
// last share).
#include <gtest/gtest.h>

#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/core/SdkMicroblog.h"
#include "game/features/social/WeiboUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TopMessage.h"
#include "tests/game/features/social/marriage/MarriageTestSupport.h"

namespace {

using namespace marriagetest;
using quorvel::WeiboUI;

// Drives the share window through dispatched messages and button clicks: 0x4a0a offers a text with
// the services it may go to, and 0x3c0e confirms a share. The tests click the window's buttons by
// component name and read the result back from the channel's last kept share, the notice text or
// the window itself. SetUp has to turn the platform flag on first, since without it an offer opens
// no window.
class MicroblogShareTest : public MarriageTest {
protected:
    void SetUp() override {
        MarriageTest::SetUp();
        quorvel::PublicConst::getInstance()->setPlatformFlag("microblog_sdk", true);
        // The kept share is read through a static call, so one left by an earlier test could
        // otherwise pass for this test's own.
        quorvel::SdkChannel::forgetMicroblogShares();
    }
    WeiboUI* offer(uint8_t services, const std::string& text, uint8_t flag = 0) {
        dispatch(0x4a0a, nettest::Body().u8(services).str(text), flag);
        frame();
        return WeiboUI::getInstance();
    }
    static const quorvel::SdkChannel::MicroblogShare& shared() { return quorvel::SdkChannel::lastMicroblogShare(); }
};

TEST_F(MicroblogShareTest, TheServicesChooseTheButtonsOrLeaveTheLayoutsOwn) {
    struct Case {
        // Bit 1 stands for "xinlang" and bit 2 for "tengxun"; 0 and 4 set neither, so both buttons
        // stay as the layout has them.
        uint8_t services;
        bool first, second;
    };
    // The layout shows both.
    for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true}, Case{0, true, true},
                          Case{4, true, true}}) {
        WeiboUI* w = offer(c.services, "Hello");
        ASSERT_NE(w, nullptr) << int(c.services);
        EXPECT_EQ(top(), w);
        EXPECT_EQ(shown(w->getSurface(), "xinlang"), c.first) << int(c.services);
        EXPECT_EQ(shown(w->getSurface(), "tengxun"), c.second) << int(c.services);
        w->onComponentClicked("close", nullptr);
        settle();
    }
}

TEST_F(MicroblogShareTest, AConfirmedTextIsNotSharedAgainButANewOneIs) {
    WeiboUI* w = offer(3, "I married Bryn");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(WeiboUI::sharedTextHolder(), "I married Bryn");
    w->onComponentClicked("xinlang", nullptr);
    EXPECT_EQ(shared().service, 1);
    EXPECT_EQ(shared().text, "I married Bryn");
    dispatch(0x3c0e, nettest::Body().str("Shared!"));
    EXPECT_EQ(noticeText(), "Shared!");
    // The confirmation carries only the notice, so the window itself has to know which text was
    // just shared.
    EXPECT_EQ(w->getLastSharedText(), "I married Bryn");
    const int before = shared().shares;
    // Overwrites "Shared!", so the notice read after the next click must come from that click.
    quorvel::TopMessage::getInstance()->addMessage("", 0xFFFFFF, 0);
    w->onComponentClicked("xinlang", nullptr);
    EXPECT_EQ(noticeText(), "t6/240");
    w->onComponentClicked("tengxun", nullptr);
    EXPECT_EQ(shared().shares, before) << "neither service shares it again";
    w->setShareText("A new day", 3);
    w->onComponentClicked("tengxun", nullptr);
    EXPECT_EQ(shared().shares, before + 1);
    EXPECT_EQ(shared().service, 2);
    EXPECT_EQ(shared().text, "A new day");
}

TEST_F(MicroblogShareTest, AFlagOrAChannelWithoutTheInterfaceOpensNothing) {
    EXPECT_EQ(offer(3, "Hello", 1), nullptr);
    quorvel::PublicConst::getInstance()->setPlatformFlag("microblog_sdk", false);
    EXPECT_EQ(offer(3, "Hello"), nullptr);
    quorvel::TopMessage::getInstance()->startWaiting(nullptr, 0, -1);
    dispatch(0x3c0e, nettest::Body().str("x"), 1);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting()) << "the confirmation only ends the wait";
}

TEST_F(MicroblogShareTest, AnOlderWindowGoingLeavesTheNewerOneTheInstance) {
    WeiboUI* older = WeiboUI::create();
    WeiboUI* newer = WeiboUI::create();
    ASSERT_NE(older, nullptr);
    ASSERT_NE(newer, nullptr);
    // Only the newer window is retained, so it outlives the frame that ends the older one, and the
    // release below ends it in turn.
    newer->retain();
    frame();  // the older one goes with the frame's pool
    EXPECT_EQ(WeiboUI::getInstance(), newer);
    newer->setShareText("Two", 3);
    dispatch(0x3c0e, nettest::Body().str("Shared!"));
    EXPECT_EQ(newer->getLastSharedText(), "Two");
    newer->release();
    EXPECT_EQ(WeiboUI::getInstance(), nullptr);
}

}  // namespace
