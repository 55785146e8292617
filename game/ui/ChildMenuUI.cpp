/*
 * Shows a tabbed frame whose pages live in an inner menu stack that the frame owns. create loads
 * the group's layout and calls showTab, which checks one toggle of the strip and either adds the
 * given page or has openTabPage find the tag in tabPages and call its opener. Later taps arrive in
 * onComponentClicked and take the same path. The frame's own update drives the inner stack.
 */
#include "game/ui/ChildMenuUI.h"

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/RewardHubCloser.h"

namespace quorvel {

namespace {

// Each tab's page, as the features register it.
struct TabPage {
    int tag;
    const char* opener;
    // Handed to the opener as its arguments; tabs 28 and 29 share kFriendList and differ only in
    // the first number, 0 against 1.
    std::vector<int64_t> numbers;
};

const std::vector<TabPage>& tabPages() {
    static const std::vector<TabPage> pages = {
        {20, MenuOpeners::kRoleAttribute, {}},
        {21, MenuOpeners::kRoleBag, {2}},
        {22, MenuOpeners::kSkillMenu, {}},
        {23, MenuOpeners::kTaskList, {}},
        {24, MenuOpeners::kDivine, {}},
        {25, MenuOpeners::kMail, {1}},
        {26, MenuOpeners::kNearby, {}},
        {27, MenuOpeners::kTeamList, {-1}},
        {28, MenuOpeners::kFriendList, {0, 0, 0}},
        {29, MenuOpeners::kFriendList, {1, 0, 0}},
    };
    return pages;
}

}  // namespace

ChildMenuUI::ChildMenuUI() {
    innerManage = new MenuManage(this);
    scheduleUpdate();
}

ChildMenuUI::~ChildMenuUI() {
    // Ends the page chain while the frame still holds the pages.
    delete innerManage;
    innerManage = nullptr;
    RewardHubCloser::closeIfOpen();
}

ChildMenuUI* ChildMenuUI::create(int group, int tab, MenuController* content) {
    auto* frame = new ChildMenuUI();
    frame->autorelease();
    frame->initWithGroup(group);
    frame->showTab(tab, content);
    return frame;
}

bool ChildMenuUI::initWithGroup(int g) {
    // Done before the group is checked, so a frame without a layout is still a set-up window.
    setupWindow(true, ui::getVisibleSize());
    const char* path = g == kCharacterGroup ? kCharacterLayout : g == kSocialGroup ? kSocialLayout : nullptr;
    if (path == nullptr) {
        sg2d::SGLogWarning("ChildMenuUI: no frame for group %d", g);
        return false;
    }
    surface = ui::UEEditDecode::loadBoundSurface(this, this, path, "ChildMenuUI");
    if (surface == nullptr) return false;
    // Set only once the layout is loaded; until then getGroup answers 0.
    group = g;
    ui::hideWorldBehind(surface);
    // The pending-count badges of the "xuehun" and "skillbutton" tabs come
    // with the badge widget.
    return true;
}

void ChildMenuUI::close() { requestClose(); }

void ChildMenuUI::update(float) {
    if (innerManage != nullptr) {
        innerManage->update();
    }
}

int ChildMenuUI::getSelectedTab() const {
    ui::UEPCanvas* strip = surface != nullptr ? surface->findCanvas(kTabStrip) : nullptr;
    sg2d::SGArray* tabs = strip != nullptr ? strip->getContentChildren() : nullptr;
    for (uint32_t k = 0; tabs != nullptr && k < tabs->count(); ++k) {
        auto* toggle = dynamic_cast<ui::UEPToggleButton*>(tabs->objectAtIndex(k));
        if (toggle != nullptr && toggle->isChecked()) {
            return toggle->getUserTag();
        }
    }
    return 0;
}

void ChildMenuUI::showTab(int tab, MenuController* content) {
    ui::UEPCanvas* strip = surface != nullptr ? surface->findCanvas(kTabStrip) : nullptr;
    sg2d::SGArray* tabs = strip != nullptr ? strip->getContentChildren() : nullptr;
    bool first = true;
    for (uint32_t k = 0; tabs != nullptr && k < tabs->count(); ++k) {
        auto* toggle = dynamic_cast<ui::UEPToggleButton*>(tabs->objectAtIndex(k));
        if (toggle == nullptr) {
            continue;
        }
        // A selected tab ignores taps.
        toggle->setKeepChecked(true);
        const int tag = toggle->getUserTag();
        // Tab 0 takes the tag of the strip's first toggle, so the check below and openTabPage both
        // work with a real tag.
        if (tab == 0 && first) {
            tab = tag;
        }
        first = false;
        toggle->setChecked(tag == tab);
    }
    // A ready page replaces what the inner stack showed, and the tab's own opener is not called.
    if (content != nullptr) {
        innerManage->closeMenu();
        innerManage->addMenu(content, 0);
        return;
    }
    openTabPage(tab);
}

void ChildMenuUI::openTabPage(int tag) {
    // Closing comes before the lookup, so a tab with no row leaves the area empty instead of
    // keeping the former page.
    innerManage->closeMenu();
    for (const TabPage& page : tabPages()) {
        if (page.tag != tag) {
            continue;
        }
        MenuArgs args;
        args.numbers = page.numbers;
        // The opener gets the inner stack, so the page opens inside the frame and not as a window
        // of the main stack.
        MenuOpeners::open(innerManage, page.opener, args);
        return;
    }
    sg2d::SGLogDebug("ChildMenuUI: no page for tab %d", tag);
}

void ChildMenuUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
        return;
    }
    // The cast is the only filter: a toggle reported from outside the strip would also be treated
    // as a tab, by its user tag.
    if (auto* toggle = dynamic_cast<ui::UEPToggleButton*>(component)) {
        showTab(toggle->getUserTag(), nullptr);
    }
}

}  // namespace quorvel
