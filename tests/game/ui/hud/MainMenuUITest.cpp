// The main menu panel opened by the game scene: its layout by edition, the
// request on opening, the slide in and out, the level-gated entries, the
// taps that close it, and the HUD coming back when it leaves.
#include "game/ui/hud/MainMenuUI.h"

#include <gtest/gtest.h>

#include "game/core/PublicConst.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPRoot.h"
#include "tests/game/ui/hud/HudTestSupport.h"

namespace {

using hudtest::HudTest;
using quorvel::MainMenuUI;

// Opens the menu through the game scene and feeds taps to its click handler by component name,
// then checks which window, pop-up or notice came out. Windows are replaced by recording openers
// that leave their names in the shared openedWindows list. The scene's openMainMenu is a toggle,
// so a test that needs a fresh menu must first let the old one go. The lookup here supplies real
// templates and numbers where a test depends on them and leaves other ids to the fixed test texts.
std::string menuTexts(int table, int id) {
    if (table == 6 && id == 536) return "From level {0%d}";
    if (table == 6 && id == 540) return "20";
    if (table == 6 && id == 544) return "25";
    if (table == 6 && id == 545) return "Homeland from {0%d}";
    return widgettest::fixedText(table, id);
}

class MainMenuUITest : public HudTest {
protected:
    // The lookup is set after the base set-up, so nothing done there can replace it. The channel
    // and app ids are saved because a test may change them on a shared instance.
    void SetUp() override {
        HudTest::SetUp();
        quorvel::UITextLookup::set(&menuTexts);
        savedChannel = quorvel::PublicConst::getInstance()->getChannelId();
        savedApp = quorvel::PublicConst::getInstance()->getAppId();
    }
    // The ids go back before the base tears down; left changed, they would pick another edition's
    // layout in later tests.
    void TearDown() override {
        quorvel::PublicConst::getInstance()->setChannelId(savedChannel);
        quorvel::PublicConst::getInstance()->setAppId(savedApp);
        HudTest::TearDown();
    }
    // Builds the HUD only if there is no game yet, then runs a frame before looking for the menu.
    // Called with a menu already open, it would slide that one out instead.
    MainMenuUI* openMenu() {
        if (game == nullptr && openHud() == nullptr) return nullptr;
        game->openMainMenu();
        frame();
        return MainMenuUI::getInstance();
    }
    // Calls the click handler directly, without touch positions. A failed assertion here leaves
    // only this helper, and the calling test goes on.
    void tap(MainMenuUI* menu, const std::string& name) {
        qv_uiedit::UEComponent* c = menu->getSurface()->findComponent(name);
        ASSERT_NE(c, nullptr) << name;
        menu->onComponentClicked(name, c);
    }
    bool hudButtonShown(int i) {
        ui::ImageButton* b = quorvel::MainUI::getInstance()->getFunctionButton(i);
        return b != nullptr && b->isVisible();
    }
    int16_t savedChannel = 0;
    int32_t savedApp = 0;
};

TEST_F(MainMenuUITest, OpeningSendsTheRequestHidesTheHudAndSlidesIn) {
    ASSERT_NE(openHud(), nullptr);
    // Placed between the two openings so that the request found below belongs to the menu and not
    // to the HUD.
    forget();
    MainMenuUI* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getSurface()->getRoot()->getName(), "ui_zhucaidan");
    const std::vector<uint16_t> types = sentTypes(1);
    // Searches the list instead of comparing it whole, so other messages sent on opening do not
    // matter.
    EXPECT_NE(std::find(types.begin(), types.end(), 0x3418), types.end());
    EXPECT_FALSE(hudButtonShown(0));
    EXPECT_FALSE(shown("erpaikuang"));
    // Not in place before h / 200 seconds, in place after.
    EXPECT_FALSE(menu->isSlidIn());
    runSeconds(0.3);
    EXPECT_FALSE(menu->isSlidIn());
    // 0.3 seconds is too early and 0.7 in all is enough.
    runSeconds(0.4);
    EXPECT_TRUE(menu->isSlidIn());
    // The window query does not count the menu as a window.
    EXPECT_FALSE(game->getGameMenu()->isWindowOpen(true));
}

TEST_F(MainMenuUITest, TheAppStoreEditionLoadsItsOwnLayout) {
    // Both ids must be in place before the menu is built, since the layout is checked as loaded on
    // opening.
    quorvel::PublicConst::getInstance()->setAppId(18);
    quorvel::PublicConst::getInstance()->setChannelId(819);
    MainMenuUI* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getSurface()->getRoot()->getName(), "ui_app_zhucaidan");
}

TEST_F(MainMenuUITest, LevelGatedEntriesPopUpTheirLevelOrOpen) {
    record(quorvel::MenuOpeners::kSoulMenu);
    record(quorvel::MenuOpeners::kPetCardHub);
    record(quorvel::MenuOpeners::kHomeLand);
    // Each gated entry is tried one level below its limit and exactly at it: entry 2 pops up at 14
    // and opens at 15. Entries 3 and 5 change at 20 and 25, the numbers menuTexts gives for ids
    // 540 and 544.
    struct Case {
        int entry;
        int level;
        const char* popUp;  // empty: the window opened
        const char* opened;
    } cases[] = {
        {2, 14, "From level 15", ""}, {2, 15, "", "SoulMenu"},
        {3, 19, "t6/541", ""},        {3, 20, "", "PetCardUI"},
        {5, 24, "Homeland from 15", ""}, {5, 25, "", "HomeLand"},
    };
    for (const Case& c : cases) {
        // The list is shared and grows with each opening, so a name left from the case before
        // would spoil the comparison.
        hudtest::openedWindows().clear();
        setLevel(c.level);
        MainMenuUI* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        tap(menu, std::to_string(c.entry));
        frame();
        if (*c.popUp != '\0') {
            EXPECT_EQ(popUpText(), c.popUp) << c.entry << "@" << c.level;
            EXPECT_TRUE(hudtest::openedWindows().empty()) << c.entry << "@" << c.level;
        } else {
            EXPECT_EQ(hudtest::openedWindows(), std::vector<std::string>{c.opened}) << c.entry << "@" << c.level;
        }
        // Pop-ups and the menu are cleared and a frame is run, so that the next openMenu builds a
        // menu at the new level and does not toggle the old one.
        quorvel::PopUpNode::closePopUpsByPriority(0);
        hudStack()->closeMenu();
        frame();
    }
}

TEST_F(MainMenuUITest, TheTowerIsRefusedRedWhereForbidden) {
    record(quorvel::MenuOpeners::kTowerOfFate);
    MainMenuUI* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Set after the menu is open: the refusal is decided at the tap, and appears as a notice, with
    // no window opened.
    quorvel::g_userData->setInBattlefield(1);
    tap(menu, "6");
    frame();
    EXPECT_EQ(noticeText(), "t6/156");
    EXPECT_TRUE(hudtest::openedWindows().empty());
}

TEST_F(MainMenuUITest, VipOpensOnceWhileItsWindowIsOpen) {
    record(quorvel::MenuOpeners::kVip);
    MainMenuUI* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    tap(menu, "8");
    // The second tap finds the window from the first still open and must not add another entry.
    tap(menu, "8");
    EXPECT_EQ(hudtest::openedWindows(), std::vector<std::string>{"VipUI"});
}

// Adds nothing to Recorded but a type of its own, which is what lets a check by kind tell it from
// the VIP window.
class OtherWindow : public hudtest::Recorded {};

// The entry knows its window by kind, not by the closed window's address
// (which the next window may take: the entry then opened nothing and left
// the menu hidden, seen after a login again).
TEST_F(MainMenuUITest, VipOpensAgainOnceItsWindowClosed) {
    record(quorvel::MenuOpeners::kVip);
    MainMenuUI* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    tap(menu, "8");
    ASSERT_NE(hudStack()->getCurrentMenu(), nullptr);
    hudStack()->getCurrentMenu()->close();
    // The closed window has to be gone before the next is allocated, or its address could not be
    // taken again.
    frame();
    frame();
    // A window of the same size now, most likely where the closed one stood.
    auto* other = new OtherWindow();
    other->autorelease();
    hudStack()->addMenu(other, 0);
    frame();
    // The menu may or may not have survived the other window. An existing one is used as it is,
    // because openMenu would slide it out.
    menu = MainMenuUI::getInstance() != nullptr ? MainMenuUI::getInstance() : openMenu();
    ASSERT_NE(menu, nullptr);
    tap(menu, "8");
    EXPECT_EQ(hudtest::openedWindows(), (std::vector<std::string>{"VipUI", "VipUI"}));
}

TEST_F(MainMenuUITest, SettingsOpenTheSettingsWindow) {
    record(quorvel::MenuOpeners::kSystem);
    MainMenuUI* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    tap(menu, "10");
    EXPECT_EQ(hudtest::openedWindows(), std::vector<std::string>{"CSystem"});
}

TEST_F(MainMenuUITest, ZeroANonNumberAndCloseClose) {
    // Two numberless names and the number 0 take the same way out. The menu is gone after two
    // frames, without the time a slide would need.
    for (const char* name : {"0", "more", "close"}) {
        MainMenuUI* menu = openMenu();
        ASSERT_NE(menu, nullptr) << name;
        tap(menu, name);
        EXPECT_TRUE(menu->isClosing()) << name;
        frame();
        frame();
        EXPECT_EQ(MainMenuUI::getInstance(), nullptr) << name;
        EXPECT_TRUE(hudButtonShown(0)) << name;
    }
}

TEST_F(MainMenuUITest, SlidingOutOnceThenLeavingRestoresTheHud) {
    MainMenuUI* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Lets the slide in finish, so that the toggle meets a menu standing in place.
    runSeconds(0.6);
    // The scene's toggle slides an open menu out; a second slide-out is ignored.
    game->openMainMenu();
    EXPECT_TRUE(menu->isClosingStarted());
    menu->slideOut();
    // Entries are ignored while it slides out.
    record(quorvel::MenuOpeners::kShop);
    tap(menu, "7");
    EXPECT_TRUE(hudtest::openedWindows().empty());
    // The menu is still sliding, yet it no longer counts as an entry of the window stack.
    EXPECT_TRUE(hudStack()->isEmpty());
    runSeconds(1.5);
    EXPECT_EQ(MainMenuUI::getInstance(), nullptr);
    EXPECT_TRUE(hudButtonShown(0));
    EXPECT_TRUE(shown("erpaikuang"));
}

TEST_F(MainMenuUITest, ATapNoButtonTookSlidesTheMenuOutUnclaimed) {
    MainMenuUI* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // The query has a side effect: it answers false, leaving the touch to others, and starts the
    // slide out.
    EXPECT_FALSE(menu->isTouchInside(nullptr));
    EXPECT_TRUE(menu->isClosingStarted());
}

// The remover is a plain function pointer with no context, so its calls are counted in a global.
int g_guidePointerDropped = 0;
void dropGuidePointer() { ++g_guidePointerDropped; }

TEST_F(MainMenuUITest, OpeningTheMenuKeepsTheGuidesPointerOtherWindowsDropIt) {
    ASSERT_NE(openHud(), nullptr);
    g_guidePointerDropped = 0;
    quorvel::MenuManage::setGuideAnimationRemover(&dropGuidePointer);
    MainMenuUI* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(g_guidePointerDropped, 0);
    record(quorvel::MenuOpeners::kShop);
    tap(menu, "7");
    // The same hook that stayed silent for the menu runs exactly once for the shop window.
    EXPECT_EQ(g_guidePointerDropped, 1);
    // The hook is static; taken away here, it does not run in later tests.
    quorvel::MenuManage::setGuideAnimationRemover(nullptr);
}

}  // namespace
