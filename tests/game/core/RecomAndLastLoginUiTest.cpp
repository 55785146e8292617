// The recommended/last-login panel: which slots show for a last login and
// for one, two or three recommended entries, the entries it drops, the
// last-login refresh from a recommended entry, role summaries that come
// and go, and the maintenance layout's pop-up.
#include "game/core/RecomAndLastLoginUi.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/RecommendedServer.h"
#include "game/core/ServerEntryDrawing.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/core/LoginSceneSupport.h"

namespace {

using logintest::LoginSceneTest;
using quorvel::LoginScene;
using quorvel::RecomAndLastLoginUi;

// area, 0, number, id, state, mark, picture, 0, host, port, 0, roles, text, flag A, flag B, shown[, time]
std::string entry(int area, int number, int id, int state, const std::string& tail = "1") {
    // Joins the fields in the order listed above. entry(1, 2, 2, 3, "1,12:00") gives
    // "1,0,2,2,3,2,5,0, h2 ,9002,0,0,0,0,0,1,12:00": counted from 0, the tail starts at field 15,
    // the shown flag, and may go on with the time. The blanks around the host are deliberate
    // input, as the parsed host is expected to be plain "h2".
    return std::to_string(area) + ",0," + std::to_string(number) + "," + std::to_string(id) + "," +
           std::to_string(state) + ",2,5,0, h" + std::to_string(id) + " ," + std::to_string(9000 + id) +
           ",0,0,0,0,0," + tail;
}

class RecomAndLastLoginUiTest : public LoginSceneTest {
protected:
    // A null from create is handed back without touching the layer, so the caller's ASSERT_NE
    // reports it.
    RecomAndLastLoginUi* make(const std::string& text) {
        RecomAndLastLoginUi* p = RecomAndLastLoginUi::create(text);
        if (p != nullptr) layer->addChild(p);
        return p;
    }
    static ui::UEPCanvas* slot(RecomAndLastLoginUi* p, const char* name) { return p->getSurface()->findCanvas(name); }
    // The canvas is used without a null check, so the name must exist in the layout.
    static bool slotShown(RecomAndLastLoginUi* p, const char* name) { return slot(p, name)->isVisible(); }
    // The slot's visible embedded layout.
    static ui::UEPFileNode* picked(RecomAndLastLoginUi* p, const char* name) {
        // Children 0 and 1 of a slot are its two alternative layouts, and the visible one tells
        // which state was picked. Null means that neither is visible.
        sg2d::SGArray* children = slot(p, name)->getChildren();
        for (uint32_t i = 0; i < 2; ++i) {
            auto* layout = dynamic_cast<ui::UEPFileNode*>(children->objectAtIndex(i));
            if (layout != nullptr && layout->isVisible()) return layout;
        }
        return nullptr;
    }
};

TEST_F(RecomAndLastLoginUiTest, SlotsFollowTheLastLoginAndTheNumberOfEntries) {
    // The other group's slots stay as they are: "fuq" or "fuq1" hides them.
    const std::vector<std::string> withLast = {"nk3", "nk", "nk1", "nk2"};
    const std::vector<std::string> withoutLast = {"nk30", "nk4", "nk5"};
    struct Case {
        bool lastLogin;
        std::string text;
        std::vector<std::string> shown;
    } cases[] = {
        {false, entry(1, 1, 1, 1), {"nk5"}},
        {false, entry(1, 1, 1, 1) + "||" + entry(1, 2, 2, 1), {"nk30", "nk4"}},
        {true, entry(1, 1, 1, 1) + "||" + entry(1, 2, 2, 1), {"nk3", "nk", "nk1"}},
        {true, entry(1, 1, 1, 1) + "||" + entry(1, 2, 2, 1) + "||" + entry(1, 3, 3, 1), {"nk3", "nk", "nk1"}},
        {true, entry(1, 1, 1, 1), {"nk3", "nk2"}},
        {true, "", {"nk3"}},
        // field 15 not above 0, and a 15-field entry, are dropped
        {false, entry(1, 1, 1, 1, "0") + "||1,0,2,2,1,2,5,0,h,1,0,0,0,0,0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // 3 stands for an existing last login and -1 for none. It has to be set before make,
        // because the panel picks its slot group while it is being built.
        quorvel::g_loginInfo->platformServerCode = c.lastLogin ? 3 : -1;
        RecomAndLastLoginUi* p = make(c.text);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getSurface()->findComponent("fuq")->isVisible(), c.lastLogin);
        EXPECT_EQ(p->getSurface()->findComponent("fuq1")->isVisible(), !c.lastLogin);
        // Three valid entries still leave two, which is why the row with three expects the same
        // slots as the row with two.
        EXPECT_LE(p->getRecommended().size(), 2u);
        // Only the slots of the active group are compared, since the others keep whatever
        // visibility they had under their hidden parent.
        for (const std::string& name : c.lastLogin ? withLast : withoutLast) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
            EXPECT_EQ(slotShown(p, name.c_str()), expected) << name;
        }
        p->removeFromParentAndCleanup(true);
    }
}

// The entry has the same area 1, number 2 and id 2 as lastLoginServer, so its host, port and state
// are taken over into the last-login record. An entry for another server would not show this.
TEST_F(RecomAndLastLoginUiTest, ARecommendedLastLoginServerRefreshesTheLastLoginSlot) {
    quorvel::g_loginInfo->platformServerCode = 5;
    quorvel::lastLoginServer.areaId = 1;
    quorvel::lastLoginServer.serverNumber = 2;
    quorvel::lastLoginServer.serverId = 2;
    RecomAndLastLoginUi* p = make(entry(1, 2, 2, 3, "1,12:00"));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->getLastLogin(), nullptr);
    EXPECT_EQ(p->getLastLogin()->host, "h2");
    EXPECT_EQ(p->getLastLogin()->port, 9002);
    EXPECT_EQ(p->getLastLogin()->state, 3);
    // Both layouts are children of nk3, so picked has to find the one in use before its parts can
    // be looked at. With state 3 that is the layout with the liuchang part, where baoman is shown
    // in its place.
    ui::UEPFileNode* last = picked(p, "nk3");
    ASSERT_NE(last, nullptr) << "state 3 is not maintenance";
    EXPECT_NE(last->findComponent("liuchang"), nullptr);
    EXPECT_TRUE(last->findComponent("baoman")->isVisible());
    EXPECT_FALSE(last->findComponent("liuchang")->isVisible());
    // The mark field is 2 in what entry() builds, which here shows jian and leaves new hidden.
    EXPECT_TRUE(last->findComponent("jian")->isVisible());
    EXPECT_FALSE(last->findComponent("new")->isVisible());
    // With a last login and a single entry the recommendation sits in nk2. Its time label is child
    // 2, right after the two layouts, so a change in the order of the children breaks this lookup.
    auto* time = dynamic_cast<ui::UEPLabel*>(slot(p, "nk2")->getChildren()->objectAtIndex(2));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getText(), "12:00");
}

TEST_F(RecomAndLastLoginUiTest, RoleSummaryComesAndGoesWithTheRecord) {
    quorvel::g_loginInfo->platformServerCode = -1;
    // 4 roles, text 9, flags A 1 and B 0: portrait 58.
    const std::string withRoles = "1,0,1,1,1,0,5,0,h,1,0,4,9,1,0,1";
    RecomAndLastLoginUi* p = make(withRoles);
    ASSERT_NE(p, nullptr);
    ui::UEPFileNode* open = picked(p, "nk5");
    ASSERT_NE(open, nullptr);
    // The summary is attached to the parent of jiaose and found there by tag. This pointer is used
    // again after rebuild, so the test relies on rebuild refilling the same layout instead of
    // replacing it.
    sg2d::SGNode* frameParent = open->findComponent("jiaose")->getParent();
    EXPECT_FALSE(open->findComponent("jiaose")->isVisible());
    EXPECT_NE(frameParent->getChildByTag(quorvel::serverdraw::kFirstLineTag), nullptr);
    EXPECT_NE(frameParent->getChildByTag(quorvel::serverdraw::kSecondLineTag), nullptr);
    // Only field 11, the number of roles, drops from 4 to 0; the text and both flags stay. The
    // count alone must therefore remove the lines and the portrait.
    p->rebuild("1,0,1,1,1,0,5,0,h,1,0,0,9,1,0,1");
    EXPECT_EQ(frameParent->getChildByTag(quorvel::serverdraw::kFirstLineTag), nullptr);
    EXPECT_EQ(frameParent->getChildByTag(quorvel::serverdraw::kPortraitTag), nullptr);
    // With the first flag set the second one adds to 58, giving 58 or 59. With it clear the second
    // one takes away from 57, giving 57 or 56.
    EXPECT_EQ(quorvel::serverdraw::portraitNumber(1, 1), 59);
    EXPECT_EQ(quorvel::serverdraw::portraitNumber(1, 0), 58);
    EXPECT_EQ(quorvel::serverdraw::portraitNumber(0, 1), 56);
    EXPECT_EQ(quorvel::serverdraw::portraitNumber(0, 0), 57);
}

// State 0 still gives a visible slot with a button, but the tap ends in a notice. The empty
// serverHost shows that no server was chosen.
TEST_F(RecomAndLastLoginUiTest, MaintenanceSlotOpensThePopUpAndConnectsNowhere) {
    openLogin();
    quorvel::g_loginInfo->platformServerCode = -1;
    RecomAndLastLoginUi* p = RecomAndLastLoginUi::create(entry(1, 1, 1, 0));
    ASSERT_NE(p, nullptr);
    // Where the login scene puts it, the account input hidden.
    login->addChild(p, LoginScene::kTagRecommended, LoginScene::kTagRecommended);
    login->getAccountInput()->setVisible(false);
    ui::UEPFileNode* layout = picked(p, "nk5");
    ASSERT_NE(layout, nullptr);
    EXPECT_NE(layout->findComponent("weihu"), nullptr) << "state 0 picks the maintenance layout";
    tapWidget(layout->findButton("fuwuqi"));
    EXPECT_EQ(popUpText(), "t6/182");
    EXPECT_EQ(quorvel::g_loginInfo->serverHost, "");
}

TEST_F(RecomAndLastLoginUiTest, NoPanelDuringAQuickEntry) {
    // With this flag set create returns null, although the same single entry fills nk5 in the slot
    // test.
    quorvel::g_loginInfo->switchingServer = 1;
    EXPECT_EQ(RecomAndLastLoginUi::create(entry(1, 1, 1, 1)), nullptr);
}

TEST_F(RecomAndLastLoginUiTest, ListButtonOpensTheAreaListAndCloseGoesBack) {
    openLogin();
    quorvel::parseServerList("1,0,1,1,1,0,5,0,h,1,0");
    struct Case {
        const char* button;
        int shownAfter;
    } cases[] = {{"button1", LoginScene::kTagServerList}, {"close", LoginScene::kTagAccountInput}};
    for (const Case& c : cases) {
        // Each round needs a panel of its own, because either button ends with the panel being
        // removed.
        RecomAndLastLoginUi* p = RecomAndLastLoginUi::create("");
        ASSERT_NE(p, nullptr);
        login->addChild(p, LoginScene::kTagRecommended, LoginScene::kTagRecommended);
        // Hidden first, so that for the close button a visible account input can only come from
        // the tap.
        login->getAccountInput()->setVisible(false);
        tapWidget(p->getSurface()->findButton(c.button));
        EXPECT_TRUE(shown(c.shownAfter)) << c.button;
        // The panel outlives the tap and is taken out by a later frame, so frames must run before
        // the tag is looked up.
        frame();
        frame();
        EXPECT_EQ(login->getChildByTag(LoginScene::kTagRecommended), nullptr) << c.button << ": removed a frame later";
    }
}

}  // namespace
