/*
 * Drives the destination list that opens from an NPC's dialog: openList() chooses the teleporter's
 * entry and checks the request, a reply fills the list, and the tests read the rows back from its
 * surface. The list is a child of the dialog, whose own window is hidden meanwhile and comes back
 * when the list goes. Replies must follow openList(), since the list they fill exists only from
 * then on. A refusal closes the list when it answers the list request, but leaves it open when it
 * answers a move.
 */
#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/TextAttribute.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/npc_services/NpcTransfer.h"
#include "game/net/NpcTransferListResponse.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "tests/game/features/npc_services/NpcServicesTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using npctest::Body;
using npctest::NpcServicesTest;
using quorvel::NpcMenu;
using quorvel::NpcTransfer;

struct Dest {
    uint32_t id;
    std::string name;
    uint32_t cost;
    uint32_t level;
};

Body destinations(const std::vector<Dest>& all) {
    Body b;
    b.u32(uint32_t(all.size()));
    for (const Dest& d : all) b.u32(d.id).str(d.name).u32(d.cost).u32(d.level);
    return b;
}

class NpcTransferTest : public NpcServicesTest {
protected:
    // The teleporter's entry chosen; the list asked for and not yet answered.
    NpcTransfer* openList() {
        menu = openBuilt(npcWith(1u << 16));
        if (menu == nullptr) return nullptr;
        forget();
        tap(menu, "L13");
        const std::vector<worldtest::Sent> out = sent(1);
        // EXPECT and not ASSERT, as gtest's fatal checks return without a value and so cannot
        // stand in a function that returns a pointer. The guards below keep out[0] from being read
        // when nothing was sent.
        EXPECT_EQ(out.size(), 1u);
        if (!out.empty()) { EXPECT_EQ(out[0].type, 0x5000); }
        if (!out.empty()) { EXPECT_EQ(out[0].body, idHex()); }
        return listOf();
    }
    // Null once the list has left the dialog, which is how the tests see that it closed.
    NpcTransfer* listOf() { return npctest::childOf<NpcTransfer>(menu); }
    static std::vector<qv_uiedit::UEComponent*> rows(NpcTransfer* t) { return npctest::rowsNamed(t->getSurface(), "question"); }
    // The first text of the row: its name line.
    static quorvel::TextShow* nameOf(qv_uiedit::UEComponent* row) {
        for (unsigned i = 0; i < row->getChildrenCount(); ++i) {
            if (auto* t = dynamic_cast<quorvel::TextShow*>(static_cast<sg2d::SGNode*>(row->getChildren()->objectAtIndex(i)))) {
                return t;
            }
        }
        return nullptr;
    }
    // Takes the first character's colour only. Adding 0.5 rounds to the nearest step: 1.0 gives
    // 255 and "FF", 0.5 gives 128 and "80".
    static std::string colourOf(quorvel::TextShow* t) {
        const qv::AttributedString& s = t->getTextLayer()->getTextRef();
        const float* c = s.attributeAt(0).colour;
        char out[16];
        std::snprintf(out, sizeof out, "%02X%02X%02X", int(c[0] * 255 + 0.5f), int(c[1] * 255 + 0.5f),
                      int(c[2] * 255 + 0.5f));
        return out;
    }

    NpcMenu* menu = nullptr;
};

TEST_F(NpcTransferTest, RowsShowNameLevelAndCostInTheirLevelsColour) {
    // Level 20 lies on the edge between the two destinations: 20 is just enough, 21 is one too
    // many. It must be set before the rows are built from the reply.
    quorvel::UserDataSeed::role(quorvel::g_userData).level = 20;
    NpcTransfer* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(menu->getWindow()->isVisible());
    reply(0x5001, destinations({{5, "Harbour", 100, 20}, {6, "Peak", 250, 21}}));
    std::vector<qv_uiedit::UEComponent*> r = rows(list);
    ASSERT_EQ(r.size(), 2u);
    quorvel::TextShow* first = nameOf(r[0]);
    quorvel::TextShow* second = nameOf(r[1]);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_EQ(first->getPlainText(), "Harbour Lv.20");
    EXPECT_EQ(colourOf(first), "FFFFFF") << "the player's own level is enough";
    EXPECT_EQ(colourOf(second), "FF0000") << "a level above the player's is red";
    EXPECT_FLOAT_EQ(r[1]->getPositionY(), float(r[0]->getHeight()));

    // A destination above the level is sent like any other.
    forget();
    list->onComponentClicked("question", r[1]->findChildByName("question", true));
    const std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x5002);
    EXPECT_EQ(out[0].body, idHex() + Body().u32(6).hex());
    // A refused move keeps the list and shows why, in the server's words:
    // a name with markup is shown as text.
    const std::string refusal = "<f color=\"ff00ff00\">Mallory</f> <img src=\"a.png\"/> bars the road";
    reply(0x5003, errorText(refusal), 1);
    EXPECT_EQ(noticeText(), refusal);
    // Two frames are enough for a refused list to go in the last test below, so a list still found
    // here was really kept.
    frame();
    frame();
    EXPECT_EQ(listOf(), list);
}

TEST_F(NpcTransferTest, AnEmptyListShowsTheDotsAndATallNameATallerRow) {
    NpcTransfer* list = openList();
    ASSERT_NE(list, nullptr);
    reply(0x5001, destinations({}));
    EXPECT_TRUE(rows(list).empty());
    ui::UEPCanvas* talk = list->getSurface()->findCanvas("neirong");
    bool dots = false;
    for (unsigned i = 0; i < talk->getChildrenCount(); ++i) {
        auto* t = dynamic_cast<quorvel::TextShow*>(static_cast<sg2d::SGNode*>(talk->getChildren()->objectAtIndex(i)));
        dots = dots || (t != nullptr && t->getPlainText() == NpcTransfer::kDots);
    }
    EXPECT_TRUE(dots);

    reply(0x5001, destinations({{1, "A", 1, 1}, {2, "Far\nAway\nPlace", 2, 1}, {3, "B", 3, 1}}));
    std::vector<qv_uiedit::UEComponent*> r = rows(list);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_GT(r[1]->getHeight(), r[0]->getHeight());
    // The second name holds two line breaks, so its row grows, and the third row must start at the
    // sum of both heights above it instead of at twice the first.
    EXPECT_FLOAT_EQ(r[2]->getPositionY(), float(r[0]->getHeight() + r[1]->getHeight()));
}

TEST_F(NpcTransferTest, ARefusedListClosesWithItsTextAndTheDialogComesBack) {
    NpcTransfer* list = openList();
    ASSERT_NE(list, nullptr);
    reply(0x5001, errorText("No <roads>"), 1);
    EXPECT_NE(noticeText().find("No <roads>"), std::string::npos);
    frame();
    frame();
    EXPECT_EQ(listOf(), nullptr);
    EXPECT_TRUE(menu->getWindow()->isVisible());
    EXPECT_FALSE(menu->isClosing());
}

}  // namespace
