/*
 * Runs the three-tab frame: a click or open() leads to switchTab, which hides the other pages,
 * shows or makes the wanted one and then brings the tab buttons in line. Pages are children of the
 * frame and stay in their member pointers once made, so a null pointer means not made yet.
 * s_instance names the frame that open() reuses; close() and the destructor both clear it.
 */
#include "game/features/soul/SoulMenu.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/soul/SoulPack.h"
#include "game/features/soul/SoulSkill.h"
#include "game/features/soul/SoulSupport.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

// Borrowed, not owned: open() autoreleases the frame, so the caller's stack has to keep it alive.
SoulMenu* s_instance = nullptr;

constexpr const char* kTabNames[] = {"num1", "num2", "num3"};

}  // namespace

SoulMenu* SoulMenu::open(uint8_t tab) {
    if (s_instance == nullptr) {
        auto* frame = new SoulMenu();
        s_instance = frame;
        frame->autorelease();
    }
    s_instance->switchTab(tab);
    return s_instance;
}

SoulMenu* SoulMenu::getCurrent() { return s_instance; }

SoulMenu::SoulMenu() {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SoulMenu");
    ui::hideWorldBehind(surface);
    for (const char* name : kTabNames) {
        if (ui::UEPToggleButton* t = surface != nullptr ? surface->findToggleButton(name) : nullptr) {
            t->setKeepChecked(true);
        }
    }
}

SoulMenu::~SoulMenu() {
    // The comparison matters when close() has already let a new frame take the place: the old one,
    // dying later, must not clear it.
    if (s_instance == this) s_instance = nullptr;
}

void SoulMenu::close() {
    // A closing frame is no longer the one to open again: the next open
    // makes a new one.
    if (s_instance == this) s_instance = nullptr;
    requestClose();
}

void SoulMenu::switchTab(uint8_t tab) {
    currentTab = tab;
    switch (tab) {
        case kPackTab: showPack(); break;
        case kTreeTab: showTree(); break;
        case kStoneTab: showStones(); break;
        // An unknown tab leaves the pages as they are, but checkTabs then finds no match and
        // unchecks the three buttons.
        default: break;
    }
    checkTabs();
}

void SoulMenu::showPack() {
    if (treePage != nullptr) treePage->setVisible(false);
    if (stonePage != nullptr) stonePage->setVisible(false);
    if (packPage != nullptr) {
        packPage->setVisible(true);
        return;
    }
    packPage = SoulPack::create();
    if (packPage == nullptr) return;
    // Runs once, when the page is made. Coming back to the tab shows the list held by then, unlike
    // the tree, which asks again.
    packPage->init();
    addChild(packPage);
}

void SoulMenu::showTree() {
    if (packPage != nullptr) packPage->setVisible(false);
    if (stonePage != nullptr) stonePage->setVisible(false);
    if (treePage != nullptr) {
        treePage->setVisible(true);
    } else if ((treePage = SoulSkill::create()) != nullptr) {
        addChild(treePage);
    }
    // Fetched again on every visit.
    if (treePage != nullptr) treePage->init();
}

void SoulMenu::showStones() {
    if (treePage != nullptr) treePage->setVisible(false);
    if (packPage != nullptr) packPage->setVisible(false);
    if (stonePage != nullptr) {
        stonePage->setVisible(true);
        return;
    }
    // The stone page is its feature's own; without it the tab stays empty.
    if ((stonePage = MenuOpeners::make(skillwindows::kSoulStoneMenu)) != nullptr) addChild(stonePage);
}

void SoulMenu::checkTabs() {
    for (int i = 0; i < 3; ++i) {
        if (ui::UEPToggleButton* t = surface != nullptr ? surface->findToggleButton(kTabNames[i]) : nullptr) {
            // The place in kTabNames is the tab number, so "num1" stands for tab 0; reordering
            // either one breaks the match.
            t->setChecked(currentTab == i);
        }
    }
}

void SoulMenu::onChildClosed(int childType, int resultCode) {
    if (currentTab == kPackTab && packPage != nullptr) packPage->onChildClosed(childType, resultCode);
}

bool SoulMenu::isSameMenu(MenuController* other) {
    const auto isDetail = skillDetailHooks().isSoulSkillDetail;
    return other != nullptr && isDetail != nullptr && isDetail(other);
}

void SoulMenu::onTreeTab() {
    // The level needed is itself an entry of the text table. If it reads 30, level 29 gets the
    // pop-up and level 30 passes.
    const int least = qv::toInt(soul::text(UITextLookup::kWarning, kTextTreeLevel));
    if (items::playerLevel() < least) {
        if (ui::UEPToggleButton* t = surface != nullptr ? surface->findToggleButton("num2") : nullptr) {
            // This way out skips switchTab, and with it checkTabs, so the button has to be
            // unchecked by hand.
            t->setChecked(false);
        }
        PopUpNode::addPopUp(items::popUpNode(), kTooLowCommand, "", soul::text(UITextLookup::kWarning, kTextTreeTooLow),
                            nullptr, 0, 0, 0, 0, false, ui::kWhite);
        return;
    }
    switchTab(kTreeTab);
}

void SoulMenu::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
    } else if (name == "num1") {
        switchTab(kPackTab);
    } else if (name == "num2") {
        onTreeTab();
    } else if (name == "num3") {
        // Without the stone page no one hears the list: a wait would only
        // run out into a red notice.
        if (MenuOpeners::has(skillwindows::kSoulStoneMenu)) notice::startWaiting();
        // Sent on each tap of the tab; switchTab alone, as open() uses it, sends no such request.
        SendHandler::sendSoulStone6700();
        switchTab(kStoneTab);
    }
}

}  // namespace quorvel
