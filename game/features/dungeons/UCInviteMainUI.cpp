/*
 * Runs the two invitation tabs over a window stack owned by the frame. The friend tab is checked
 * and its page shown in init; later clicks pass through chooseTab, and a real change reaches
 * showPage, which replaces the page. The frame's update steps the inner stack, so the frame must
 * stay scheduled while it lives.
 */
#include "game/features/dungeons/UCInviteMainUI.h"
#include "game/features/dungeons/UndercityChoice.h"
#include "game/ui/SetUpMaker.h"

#include "game/core/UserData.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/TabChoice.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

constexpr int kDungeonTabOne = 1;
constexpr int kFriendListKind = 0;

}  // namespace

UCInviteMainUI* UCInviteMainUI::create() {
    return ui::SetUpMaker::setUpOrDrop(new UCInviteMainUI(), &UCInviteMainUI::init);
}

UCInviteMainUI::UCInviteMainUI() : pages(std::make_unique<MenuManage>(this)) { scheduleUpdate(); }

UCInviteMainUI::~UCInviteMainUI() {
    unscheduleUpdate();
    pages.reset();
}

int UCInviteMainUI::friendMode() {
    // With no stored choice the mode is 4, as for the other tabs; a last tab of 1 gives 5.
    const bool tabOne = dungeons::undercityChoice() != nullptr && dungeons::undercityChoice()->lastTab == kDungeonTabOne;
    return tabOne ? kFriendModeTabOne : kFriendMode;
}

bool UCInviteMainUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "UCInviteMainUI");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    selectedTab = surface->findToggleButton(kFriendTab);
    if (selectedTab != nullptr) {
        selectedTab->setKeepChecked(true);
        selectedTab->setChecked(true);
    }
    if (ui::UEPToggleButton* team = surface->findToggleButton(kTeamTab)) team->setChecked(false);
    // The tab was checked by hand above, not through a click, so its page has to be opened here.
    showPage(kFriendTab);
    return true;
}

void UCInviteMainUI::update(float) {
    if (pages != nullptr) pages->update();
}

void UCInviteMainUI::close() {
    requestClose();
}

void UCInviteMainUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    // Once a close is requested, further clicks must not build new pages in a frame about to go.
    if (isClosing()) return;
    if (name == "close") {
        close();
        return;
    }
    if (!ui::chooseTab(selectedTab, component)) return;
    showPage(name);
}

void UCInviteMainUI::showPage(const std::string& name) {
    if (pages == nullptr) return;
    // The stack is emptied before the name is tested, so a name that matches neither tab leaves no
    // page.
    pages->closeMenu();
    MenuController* page = nullptr;
    if (name == kFriendTab) {
        // The mode is worked out anew each time this page is built.
        page = MenuOpeners::make(MenuOpeners::kFriendList, MenuArgs{{kFriendListKind, friendMode(), 0}});
    } else if (name == kTeamTab) {
        page = MenuOpeners::make(MenuOpeners::kTeamList, MenuArgs{{kTeamMode}});
    }
    if (page != nullptr) pages->addMenu(page, 0);
}

}  // namespace quorvel
