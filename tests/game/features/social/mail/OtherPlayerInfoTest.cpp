// The other player's view on the sample layouts, opened by the world's
// 0x2207: the actions by nation and by the server's flag, the two tabs'
// cells and locks, a worn item's popup, the extra line, writing a mail
// through the mail window, and the bounds on what the reply may name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "game/features/items/ItemShow.h"
#include "game/features/social/OtherPlayerInfo.h"
#include "game/net/PlayerInfoResponse.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/world/Player.h"
#include "tests/game/features/social/mail/MailTestSupport.h"

namespace {

using namespace mailtest;
using quorvel::OtherPlayerInfo;

// Opens another player's view by dispatching a hand-built 0x2207 and then checks the window that
// comes up on top of the HUD's stack. playerInfo() writes the body, openView() dispatches it and
// runs a frame, and the other helpers look into whatever view() finds on top. A popup or a second
// window on top makes view() return null, so it has to be closed before the view is used through
// the helpers again. Worn positions in the reply decide which tab and which cell an item lands in.
struct Worn {
    uint16_t position;
    Item item;
};

// The fields must stay in the order the reply is decoded in, with the count of worn items directly
// before the records and each record led by its position. The last byte is the flag that hides the
// actions. The player id 2001 is 0x7d1, which appears in sent bodies as "d1070000".
nettest::Body playerInfo(uint8_t nation, uint8_t hidden, const std::vector<Worn>& worn) {
    nettest::Body b;
    b.u32(2001).str("Rowan").u8(0).u8(2).u8(nation).u32(5230).u32(0).u32(0x10007).u16(uint16_t(worn.size()));
    for (const Worn& w : worn) {
        b.u16(w.position);
        item(b, w.item);
    }
    return b.u16(14).u32(230).u8(hidden);
}

// The positions cover both tabs: 1 goes to "itemshow6" on tab 0, 22 to "itemshow8" on tab 1, and
// 40 falls back to the first cell of tab 1.
const std::vector<Worn> kWorn = {{1, {1001, 0x871, 1, "Sword", 0, 3}}, {22, {1601, 0x875, 1, "Charm"}},
                                 {40, {1701, 0x876, 1, "Odd"}}};

class OtherPlayerInfoTest : public MailTest {
protected:
    OtherPlayerInfo* view() { return dynamic_cast<OtherPlayerInfo*>(top()); }
    // Earlier packets are forgotten first, so counts taken after it start with what the opening
    // sends. The result is null when the reply brought up no view.
    OtherPlayerInfo* openView(uint8_t nation, uint8_t hidden, const std::vector<Worn>& worn = kWorn) {
        forget();
        EXPECT_TRUE(dispatch(0x2207, playerInfo(nation, hidden, worn)));
        frame();
        return view();
    }
    bool visible(const char* name) { return view()->getSurface()->findComponent(name)->isVisible(); }
    // Gives the icon only when the cell holds exactly one child. An empty cell, or one where a
    // second icon was laid over the first, yields null.
    quorvel::ItemShow* cellIcon(const char* name) {
        ui::UEPCanvas* cell = view()->getSurface()->findCanvas(name);
        sg2d::SGArray* kids = cell != nullptr ? cell->getChildren() : nullptr;
        return kids != nullptr && kids->count() == 1 ? dynamic_cast<quorvel::ItemShow*>(kids->objectAtIndex(0))
                                                     : nullptr;
    }
};

// Own nation with the flag at 0 shows everything, another nation loses the four friendly actions
// but keeps "pinbi", and a flag of 1 hides all five whatever the nation.
TEST_F(OtherPlayerInfoTest, TheActionsFollowTheNationAndTheServersFlag) {
    const uint8_t own = quorvel::g_userData->role().nation;
    // Adding 1 gives a different nation for any value, since 255 wraps to 0.
    const uint8_t other = uint8_t(own + 1);
    struct Case {
        uint8_t nation, hidden;
        bool friendly, block;
    } cases[] = {{own, 0, true, true}, {other, 0, false, true}, {own, 1, false, false}, {other, 1, false, false}};
    for (const Case& c : cases) {
        ASSERT_NE(openView(c.nation, c.hidden), nullptr);
        for (const char* a : {"zudui", "haoyou", "xiexin", "siliao"}) {
            EXPECT_EQ(visible(a), c.friendly) << a << " nation " << int(c.nation) << " hidden " << int(c.hidden);
        }
        EXPECT_EQ(visible("pinbi"), c.block);
        EXPECT_FALSE(visible("pinbi1")) << "as its layout gives it";
        // The view is closed after each case, so the next reply opens a new one and no visibility
        // is carried over.
        view()->onComponentClicked("close", nullptr);
        settle();
    }
}

// The extra line is asked for by player id and arrives on its own as 0xd067. An empty answer must
// not wipe the text already shown.
TEST_F(OtherPlayerInfoTest, OpeningAsksTheLineAndAnEmptyLineKeepsTheLabel) {
    ASSERT_NE(openView(quorvel::g_userData->role().nation, 0), nullptr);
    ASSERT_EQ(sentOf(0xd066, 1).size(), 1u);
    EXPECT_EQ(sentOf(0xd066)[0].body, "d1070000");
    EXPECT_EQ(view()->getSurface()->findLabel("mingzi")->getText(), "Rowan");
    EXPECT_EQ(view()->getSurface()->findLabel("joblv")->getText(), "t3/2 t1/3214");
    EXPECT_EQ(view()->getSurface()->findLabel("shili")->getText(), "5230");
    deliver(0xd067, nettest::Body().str("Meadow guard"));
    EXPECT_EQ(view()->getSurface()->findLabel("joblv1")->getText(), "Meadow guard");
    deliver(0xd067, nettest::Body().str(""));
    EXPECT_EQ(view()->getSurface()->findLabel("joblv1")->getText(), "Meadow guard");
    dispatch(0x2207, nettest::Body().str("Not online."), 1);
    EXPECT_EQ(noticeText(), "Not online.");
}

// A worn item is told from a placeholder by its tag, because an empty or locked cell holds an icon
// too.
TEST_F(OtherPlayerInfoTest, CellsShowLocksAndItemsAndOnlyAWornItemOpens) {
    ASSERT_NE(openView(quorvel::g_userData->role().nation, 0), nullptr);
    ASSERT_NE(cellIcon("itemshow6"), nullptr);
    EXPECT_EQ(cellIcon("itemshow6")->getTag(), OtherPlayerInfo::kWornTag) << "position 1 on tab 0";
    EXPECT_NE(cellIcon("itemshow7")->getTag(), OtherPlayerInfo::kWornTag);
    // An empty cell opens nothing.
    quorvel::MenuController* before = top();
    view()->onComponentClicked("itemshow7", nullptr);
    EXPECT_EQ(top(), before);
    forget();
    view()->onComponentClicked("itemshow6", nullptr);
    EXPECT_NE(top(), before);
    ASSERT_EQ(sentOf(0x220e, 1).size(), 1u);
    // The request holds the player id, the item's unit id 0x871 and its template 1001, which is
    // 0x3e9 and so goes out as "e9030000".
    EXPECT_EQ(sentOf(0x220e)[0].body, "d1070000" + idHex(0x871) + "e9030000" + "0100");
    // view() looks at the top menu, so the item's popup has to be gone before the tab click below
    // can reach the view.
    hudStack()->getCurrentMenu()->requestClose();
    settle();

    view()->onComponentClicked("uitabview1", nullptr);
    EXPECT_EQ(view()->getTab(), 1);
    EXPECT_EQ(cellIcon("itemshow8")->getTag(), OtherPlayerInfo::kWornTag) << "position 22 worn: the item";
    EXPECT_NE(cellIcon("itemshow9")->getTag(), OtherPlayerInfo::kWornTag) << "position 21 empty: the lock";
    EXPECT_EQ(cellIcon("itemshow1")->getTag(), OtherPlayerInfo::kWornTag) << "position 40: the tab's first cell";
}

// Position 400 lies far outside the figure's parts and carries a look of 9. The window must still
// open with its figure, and the item goes to the first cell of tab 1, just as position 0 goes to
// the first cell of tab 0.
TEST_F(OtherPlayerInfoTest, APositionPastTheFiguresPartsDressesNothing) {
    ASSERT_NE(openView(quorvel::g_userData->role().nation, 0, {{1, {1001, 0x871, 1, "Sword", 0, 3}},
                                                       {400, {1701, 0x876, 1, "Odd", 0, 9}}}),
              nullptr);
    ASSERT_NE(view()->getFigure(), nullptr);
    std::string cell;
    int tab = -1;
    EXPECT_TRUE(OtherPlayerInfo::cellOf(400, &tab, &cell));
    EXPECT_EQ(tab, 1);
    EXPECT_EQ(cell, "itemshow1");
    EXPECT_TRUE(OtherPlayerInfo::cellOf(0, &tab, &cell));
    EXPECT_EQ(tab, 0);
    EXPECT_EQ(cell, "itemshow1");
}

// The recipient is changed between the two clicks, so finding "Rowan" again shows that the second
// click writes the name into the window already open.
TEST_F(OtherPlayerInfoTest, WritingAMailReusesTheMailWindow) {
    OtherPlayerInfo* rowan = openView(quorvel::g_userData->role().nation, 0);
    ASSERT_NE(rowan, nullptr);
    rowan->onComponentClicked("xiexin", nullptr);
    frame();
    quorvel::MailMenuUI* mail = quorvel::MailMenuUI::getInstance();
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->getCurrentTab(), quorvel::MailMenuUI::kComposeTab);
    EXPECT_EQ(mail->getComposePage()->getRecipient(), "Rowan");
    mail->getComposePage()->setRecipient("Someone");
    rowan->onComponentClicked("xiexin", nullptr);
    EXPECT_EQ(quorvel::MailMenuUI::getInstance(), mail) << "the open window again";
    EXPECT_EQ(mail->getComposePage()->getRecipient(), "Rowan");
}

// The count claims 65535 items with no record behind it. Decoding must fail and leave the list
// empty, first when called directly and then through the dispatch, where no window may open.
TEST_F(OtherPlayerInfoTest, AnEquipmentCountPastItsBoundIsADamagedReply) {
    nettest::Body b;
    b.u32(2001).str("Rowan").u8(0).u8(2).u8(1).u32(1).u32(0).u32(0).u16(0xffff);
    nettest::PacketPtr p = nettest::reply(0x2207, b);
    quorvel::PlayerInfoResponse info;
    EXPECT_FALSE(info.decode(p.get()));
    EXPECT_TRUE(info.equipment.empty());
    forget();
    dispatch(0x2207, b);
    frame();
    EXPECT_EQ(view(), nullptr) << "no window for a damaged reply";
}

}  // namespace
