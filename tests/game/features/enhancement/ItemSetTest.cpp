// The gem inlay page: locks on the closed sockets, the set gems, opening
// sockets by touch, the gem popup, drops onto the page through the gem
// panel, and the panel refilled in place by each materials reply.
#include <gtest/gtest.h>

#include "game/features/bag/Packsack.h"
#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/enhancement/ItemSet.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/net/GemMessages.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "tests/game/features/enhancement/EnhancementTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using enhancetest::Body;
using quorvel::ItemSet;

// One gem as materials() writes it into a reply. The default kind 3 counts as a gem in the panel,
// while kind 1 is shown greyed.
struct SetGem {
    uint8_t socket;  // 0 for a candidate
    uint32_t templateId;
    uint16_t iconId;
    uint8_t kind = 3;
};

// Builds a whole 0x580b reply, so the order of the writes is the order the page reads. Inlaid gems
// each have a socket byte in front of their record; candidates have none, and their socket field
// is ignored. Both counts are single bytes, which limits each list to 255.
Body materials(uint8_t openSockets, const std::vector<SetGem>& inlaid, const std::vector<SetGem>& candidates) {
    Body b;
    b.u16(0).str("").u16(5).u8(openSockets).u8(uint32_t(inlaid.size()));
    auto record = [&b](const SetGem& g) {
        nettest::ItemFields f;
        f.templateId = g.templateId;
        // The id is made from the template id, so gemHex() can work it out again without the
        // record. Two gems of one template would share an id.
        f.unitId = 0x0700000000000000ull + g.templateId;
        f.iconId = g.iconId;
        f.kind = g.kind;
        f.name = "Gem";
        nettest::itemRecord(b, f, false);
    };
    for (const SetGem& g : inlaid) {
        b.u8(g.socket);
        record(g);
    }
    b.u8(uint32_t(candidates.size()));
    for (const SetGem& g : candidates) record(g);
    return b;
}

// Tests the inlay page against requests and replies: opening the page sends 0x580a for the worn
// item, and the 0x580b reply fills both the sockets and the gem panel. Until it has come, touching
// a socket sends nothing.
class ItemSetTest : public enhancetest::EnhancementTest {
protected:
    ItemSet* open() {
        if (!enter()) return nullptr;
        quorvel::ItemMenuUI* f = openFrame(wear(3));
        if (f == nullptr) return nullptr;
        // The page is reached through the frame's own button, and the cast gives null if another
        // page is showing.
        f->onComponentClicked("setbutton", f->getSurface()->findComponent("setbutton"));
        frame();
        return dynamic_cast<ItemSet*>(f->getCurrentPage());
    }
    ui::UEPCanvas* socket(ItemSet* p, int n) { return p->getSurface()->findCanvas("eq" + std::to_string(n)); }
    void touch(ItemSet* p, const std::string& name) {
        p->onComponentClicked(name, p->getSurface()->findComponent(name));
        frame();
    }
    // The two halves of the id that materials() writes: the template id below, 0x07000000 above.
    static std::string gemHex(uint32_t templateId) {
        return idHex(quorvel::UnitId(templateId, 0x07000000u));
    }
};

TEST_F(ItemSetTest, LocksFollowTheOpenSocketsAndGemsSitInTheirOwn) {
    const struct {
        uint8_t open;
        int locks;
    } cases[] = {{0, 4}, {2, 2}, {4, 0}};
    for (const auto& c : cases) {
        forget();  // each opening asks anew
        ItemSet* p = open();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(bodyOf(0x580a), "02" + idHex(unit(0x60))) << "asked at once for the worn item";
        deliver(0x580b, materials(c.open, {{1, 901, 13}}, {}));
        int locks = 0;
        // A locked socket is one that has a child but no gem, whose tag is 1. With none open,
        // sockets 2, 3 and 4 count and socket 1 does not, because its gem is there too: 3 where
        // the table says 4.
        for (int n = 1; n <= 4; ++n) locks += socket(p, n)->getChildrenCount() > 0 && socket(p, n)->getChildByTag(1) == nullptr;
        EXPECT_EQ(locks, c.open == 0 ? 3 : c.locks) << int(c.open) << ": socket 1 holds the gem over its lock";
        EXPECT_NE(socket(p, 1)->getChildByTag(ItemSet::kGemIconTag), nullptr);
        hudStack()->closeMenu();
        frame();
    }
}

TEST_F(ItemSetTest, TouchingSockets) {
    ItemSet* p = open();
    ASSERT_NE(p, nullptr);
    forget();
    touch(p, "eq3");
    EXPECT_TRUE(sent().empty()) << "nothing before the first reply";

    // Two sockets are open: the first is empty, the second holds gem 901, and 3 and 4 are locked.
    // The touches below go through these three states.
    deliver(0x580b, materials(2, {{2, 901, 13}}, {{0, 950, 12}}));
    forget();
    touch(p, "eq1");
    EXPECT_TRUE(sent().empty()) << "an open socket without a gem only reaches the panel";

    touch(p, "eq2");
    EXPECT_EQ(p->getSelectedSocket(), 2);
    ASSERT_NE(p->getSelectedGem(), nullptr);
    EXPECT_EQ(p->getSelectedGem()->templateId, 901u);
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSource(), ItemSet::kGemPopupSource);
    // The popup does not rest on the materials reply alone; it sends a request of its own for the
    // gem.
    EXPECT_EQ(countSent(0x580c), 1u) << "the popup asks for the set gem";

    forget();
    touch(p, "eq4");
    // The request names the touched socket, and all closed ones up to it open together: touching 4
    // with 2 open makes the count 4 - 2 = 2.
    EXPECT_EQ(bodyOf(0x5802), "02" + idHex(unit(0x60)) + "04");
    EXPECT_EQ(p->getOpenCount(), 2);
    forget();
    deliver(0x5803, Body());
    // One successful opening asks for two things again, the punching materials and the inlay
    // materials, since both have changed.
    EXPECT_EQ(bodyOf(0x5800), "02" + idHex(unit(0x60)));
    EXPECT_EQ(bodyOf(0x580a), "02" + idHex(unit(0x60)));
    EXPECT_EQ(p->getSurface()->findImageBox("jieguo1")->getChildrenCount(), 1u);
    runSeconds(1.7);
    EXPECT_EQ(p->getSurface()->findImageBox("jieguo1")->getChildrenCount(), 0u);

    deliver(0x5803, itemstest::ItemsTest::refusal("Too far"), 1);
    EXPECT_EQ(noticeText(), "Too far");
}

TEST_F(ItemSetTest, OneLockedSocketOfThreeOpensWithTheTwoSocketPicture) {
    ItemSet* p = open();
    ASSERT_NE(p, nullptr);
    // With one socket open, touching the third opens sockets 2 and 3. The request says 03, but the
    // picture is picked by the count, 3 - 1 = 2.
    deliver(0x580b, materials(1, {}, {}));
    forget();
    touch(p, "eq3");
    EXPECT_EQ(bodyOf(0x5802), "02" + idHex(unit(0x60)) + "03");
    EXPECT_EQ(p->getOpenCount(), 2);
    EXPECT_STREQ(ItemSet::openedPicture(2), "ui_edit/res/big_picture/qh8.png");
    deliver(0x5803, Body());
    frame();
    // The second picture (magenta) is drawn in its box.
    ui::UEPImageBox* box = p->getSurface()->findImageBox("jieguo1");
    const sg2dtest::Box b = sg2dtest::boxOf(box, box->getContentSize().width, box->getContentSize().height);
    auto magenta = [](const sg2dtest::RGBA& c) { return c.r > 170 && c.g < 100 && c.b > 170; };
    EXPECT_GT(sg2dtest::countPixels(b, magenta), 2000);
    // There are four sockets, so no opening can reach five and there is no picture for it.
    EXPECT_EQ(ItemSet::openedPicture(5), nullptr);
}

TEST_F(ItemSetTest, DropsGoThroughThePanelAndEachReplyRefillsIt) {
    ItemSet* p = open();
    ASSERT_NE(p, nullptr);
    // The panel keeps the order of the reply: the gem comes to place 0 and the item of kind 1 to
    // place 1.
    deliver(0x580b, materials(4, {}, {{0, 950, 13}, {0, 951, 12, 1}}));
    quorvel::Packsack* panel = p->getGemPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getMode(), quorvel::Packsack::kModeGemInlay);
    quorvel::ItemShow* gem = panel->getItemShow(0);
    quorvel::ItemShow* notGem = panel->getItemShow(1);
    ASSERT_NE(gem, nullptr);
    ASSERT_NE(notGem, nullptr);
    EXPECT_EQ(gem->getChildByTag(quorvel::ItemShow::kLayerGreyMask), nullptr);
    EXPECT_NE(notGem->getChildByTag(quorvel::ItemShow::kLayerGreyMask), nullptr) << "not a gem: greyed";

    forget();
    // The target decides what a drop means. Let go over the panel, the gem just stays where it
    // was; only a drop on the equipment sends the inlay request, with the item's id first and the
    // gem's after it.
    p->onDragStop(p->getSurface()->findCanvas("packsack"), gem);
    EXPECT_TRUE(sent().empty()) << "a drop on the panel itself";
    p->onDragStop(p->getSurface()->findCanvas("equipmentposition"), gem);
    EXPECT_EQ(bodyOf(0x5804), "02" + idHex(unit(0x60)) + gemHex(950));

    forget();
    // The success reply carries no contents, so the page has to fetch the new state itself.
    deliver(0x5805, Body());
    EXPECT_EQ(bodyOf(0x580a), "02" + idHex(unit(0x60))) << "the panel asks again";
    // Gem 950 has moved from the candidates into socket 1, so 951 moves up to place 0 and place 1
    // must be emptied. The icons fetched earlier belong to the old contents and are not used
    // again; the panel is asked afresh.
    deliver(0x580b, materials(4, {{1, 950, 13}}, {{0, 951, 12}}));
    frame();
    EXPECT_EQ(p->getGemPanel(), panel) << "refilled, not made again";
    ASSERT_NE(panel->getItem(0), nullptr);
    EXPECT_EQ(panel->getItem(0)->templateId, 951u);
    EXPECT_EQ(panel->getItem(1), nullptr);

    // The gem now in socket 1 is drawn there (icon 13 is green).
    ui::UEPCanvas* s1 = socket(p, 1);
    const sg2dtest::Box b = sg2dtest::boxOf(s1, s1->getContentSize().width, s1->getContentSize().height);
    auto green = [](const sg2dtest::RGBA& c) { return c.g > 180 && c.r < 150 && c.b < 150; };
    // Reading the pixels proves that the gem is really drawn and not merely attached to the
    // socket.
    EXPECT_GT(sg2dtest::countPixels(b, green), 600);
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("QV_SCREENS_DIR", "item_set", targetWidth(), targetHeight()));
}

}  // namespace
