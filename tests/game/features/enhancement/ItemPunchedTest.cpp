// The socket punching page: locks and gems in the four sockets, the
// material and gold against what the player owns, the socket touches, the
// "jl" text, and two socket openings in a row with their pictures.
#include <gtest/gtest.h>

#include "game/core/UserData.h"
#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/enhancement/ItemPunched.h"
#include "game/net/PunchMaterialResponse.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "tests/game/features/enhancement/EnhancementTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using enhancetest::Body;
using enhancetest::PunchBody;
using quorvel::ItemPunched;

// The page is driven by hand: deliver() gives it a server reply, touch() names a component, and
// the checks read the result off the page's own surface. The locks, the counts and what a touch
// does all come from the last good 0x5801 reply, so a test must deliver one before it expects any
// of them.
class ItemPunchedTest : public enhancetest::EnhancementTest {
protected:
    // Gives null when entering, the frame or the page fails, so the tests assert on it before
    // going on. The frame does not start on this page: the click on punchedbutton has to come
    // before the cast, which is null for another page type.
    ItemPunched* open() {
        if (!enter()) return nullptr;
        quorvel::ItemMenuUI* f = openFrame(wear(3));
        if (f == nullptr) return nullptr;
        f->onComponentClicked("punchedbutton", f->getSurface()->findComponent("punchedbutton"));
        return dynamic_cast<ItemPunched*>(f->getCurrentPage());
    }
    ui::UEPCanvas* socket(ItemPunched* p, int n) { return p->getSurface()->findCanvas("eq" + std::to_string(n)); }
    void touch(ItemPunched* p, const std::string& name) {
        p->onComponentClicked(name, p->getSurface()->findComponent(name));
        frame();
    }
    bool shown(ItemPunched* p, const char* name) { return p->getSurface()->findComponent(name)->isVisible(); }
};

TEST_F(ItemPunchedTest, SocketsLocksAndGems) {
    const struct {
        uint8_t open;
        int locks;
        bool materials, full;
    } cases[] = {{0, 4, true, false}, {3, 1, true, false}, {4, 0, false, true}};
    for (const auto& c : cases) {
        ItemPunched* p = open();
        ASSERT_NE(p, nullptr);
        PunchBody body;
        body.openSockets = c.open;
        deliver(0x5801, body.build());
        int locks = 0;
        // A lock has its socket's own number as its tag. With 3 sockets open only socket 4 has a
        // child tagged 4, so the sum is 1.
        for (int n = 1; n <= 4; ++n) locks += socket(p, n)->getChildByTag(n) != nullptr;
        EXPECT_EQ(locks, c.locks) << int(c.open);
        // The trailing space belongs to the component's name. shown() uses what it finds without a
        // null check, so names must match exactly.
        EXPECT_EQ(shown(p, "materialposition "), c.materials);
        EXPECT_EQ(shown(p, "mkts"), c.full);
        // Closing the frame makes the next case begin on a page that has had no reply.
        hudStack()->closeMenu();
        frame();
    }
}

TEST_F(ItemPunchedTest, TouchesOnSocketsAndTheCosts) {
    ItemPunched* p = open();
    ASSERT_NE(p, nullptr);
    touch(p, "jl");
    EXPECT_EQ(shownPopUp(), nullptr) << "no text before the first reply";
    touch(p, "eq3");
    EXPECT_EQ(noticeText(), "") << "nothing to say before the first reply";
    quorvel::g_userData->setGold(500);
    PunchBody body;
    body.gems = {{2, 13}};
    body.confirmText = "Open <b>it</b>?";
    deliver(0x5801, body.build());
    // A gem's tag is 100 plus its socket, here 102, which keeps it apart from the lock tags 1 to
    // 4.
    EXPECT_NE(socket(p, 2)->getChildByTag(102), nullptr) << "the gem in socket 2";
    EXPECT_NE(socket(p, 4)->getChildByTag(4), nullptr) << "the lock on socket 4";
    // Sockets 2, 3 and 4 stand for the three states: one with a gem says nothing, an open empty
    // one and a locked one each have their own notice.
    touch(p, "eq2");
    EXPECT_EQ(noticeText(), "");
    touch(p, "eq3");
    EXPECT_EQ(noticeText(), "t6/181");
    touch(p, "eq4");
    EXPECT_EQ(noticeText(), "t6/180");
    EXPECT_EQ(p->getSurface()->findLabel("shuliang")->getText(), "2/3");
    // The cost and the player's gold are both 500 here, so the two labels read the same.
    EXPECT_EQ(p->getSurface()->findLabel("qian")->getText(), "500");
    EXPECT_EQ(p->getSurface()->findLabel("jinbi3")->getText(), "500");
    EXPECT_EQ(textOf(p->getSurface(), "cailiao1"), "Drill");
    forget();
    touch(p, "jl");
    EXPECT_EQ(popUpText(), "Open <b>it</b>?");
    command(p, "ok");
    EXPECT_TRUE(sent().empty()) << "the box's buttons make the page do nothing";
}

// The colours of the counts: red where the player has less than needed.
TEST_F(ItemPunchedTest, ShortCountsAreDrawnRed) {
    ItemPunched* p = open();
    ASSERT_NE(p, nullptr);
    quorvel::g_userData->setGold(100);
    deliver(0x5801, PunchBody().build());  // 2 of 3, 500 gold of 100
    // The pixels are read back from what was drawn, so a frame has to run after the reply.
    frame();
    auto red = [](const sg2dtest::RGBA& c) { return c.r > 180 && c.g < 80 && c.b < 80; };
    for (const char* name : {"shuliang", "qian"}) {
        ui::UEPLabel* l = p->getSurface()->findLabel(name);
        const sg2dtest::Box b = sg2dtest::boxOf(l, l->getContentSize().width, l->getContentSize().height);
        EXPECT_GT(sg2dtest::countPixels(b, red), 10) << name;
    }
}

TEST_F(ItemPunchedTest, TwoOpeningsRebuildTwiceAndTheirPicturesGo) {
    ItemPunched* p = open();
    ASSERT_NE(p, nullptr);
    PunchBody body;
    body.openSockets = 1;
    deliver(0x5801, body.build());
    ui::UEPImageBox* picture = p->getSurface()->findImageBox("jieguo");
    // Each round is one opening: the 0x5803 reply makes the page ask again with 0x5800 and puts up
    // a picture, then the new materials rebuild the page from 2 open sockets in the first round
    // and 3 in the second.
    for (int round = 0; round < 2; ++round) {
        forget();
        deliver(0x5803, Body());
        EXPECT_EQ(countSent(0x5800), 1u);
        EXPECT_EQ(picture->getChildrenCount(), 1u);
        body.openSockets = uint8_t(2 + round);
        body.materialName = round == 0 ? "Drill II" : "Drill III";
        deliver(0x5801, body.build());
        EXPECT_EQ(p->getMaterials()->openSockets, 2 + round);
        EXPECT_EQ(textOf(p->getSurface(), "cailiao1"), body.materialName);
        EXPECT_EQ(p->getSurface()->findCanvas("dj")->getChildrenCount(), 1u) << "no stale icon underneath";
        // The picture outlives the rebuild: it is still there after 1.0 second and gone by 1.7.
        runSeconds(1.0);
        EXPECT_EQ(picture->getChildrenCount(), 1u);
        runSeconds(0.7);
        EXPECT_EQ(picture->getChildrenCount(), 0u);
        EXPECT_EQ(p->getSurface()->findImageBox("jieguo1")->getChildrenCount(), 0u);
    }
    forget();
    // Status 1 marks a refusal: its text is told, but no new request goes out and no picture
    // appears.
    deliver(0x5803, itemstest::ItemsTest::refusal("No drill"), 1);
    EXPECT_EQ(noticeText(), "No drill");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(picture->getChildrenCount(), 0u);
    deliver(0x5801, itemstest::ItemsTest::refusal("Busy"), 1);
    EXPECT_EQ(p->getMaterials()->openSockets, 3) << "a refusal keeps what was shown";
}

}  // namespace
