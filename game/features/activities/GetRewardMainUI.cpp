/*
 * Frames four tabs around a private window stack and shows one page at a time in it. Both
 * factories go through initWithTab, which loads the layout, collects the tabs and opens the first
 * page; later taps arrive in onComponentClicked, which closes the old page and opens the next. The
 * private stack is driven from the hub's own update and is deleted with the hub. A file-level
 * pointer tracks the newest hub for getCurrent.
 */
#include "game/features/activities/GetRewardMainUI.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/SdkChannel.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/hud/BackLog.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"

namespace quorvel {

namespace {

// Does not own the hub. The constructor sets it and the destructor clears it only if it still
// points to that hub: if B is made while A lives, A's end leaves B tracked.
GetRewardMainUI* g_current = nullptr;

// Must stay in the order of the Tab enum, since a name's place here becomes its index in tabs.
constexpr const char* kTabNames[GetRewardMainUI::kTabCount] = {"hyd", "jiangli", "cdkey", "qiandao"};
// The rewards tab opens its page with these, whatever the hub was made with.
constexpr int kTabFirst = 1, kTabSecond = 0;

}  // namespace

GetRewardMainUI* GetRewardMainUI::getCurrent() { return g_current; }

// The stack must exist before initWithTab runs, because the opening page is put on it there.
GetRewardMainUI::GetRewardMainUI(int first, int second) : first(first), second(second) {
    g_current = this;
    pages = new MenuManage(this);
    scheduleUpdate();
}

GetRewardMainUI::~GetRewardMainUI() {
    if (g_current == this) g_current = nullptr;
    // Ends the page chain while the hub still holds the pages.
    delete pages;
    pages = nullptr;
}

GetRewardMainUI* GetRewardMainUI::create(int first, int second) {
    return ui::SetUpMaker::setUpOrDrop(new GetRewardMainUI(first, second), &GetRewardMainUI::initWithTab, kOpenRewards);
}

GetRewardMainUI* GetRewardMainUI::createOnTab(int openingTab) {
    return ui::SetUpMaker::setUpOrDrop(new GetRewardMainUI(kTabFirst, kTabSecond), &GetRewardMainUI::initWithTab,
                                       openingTab);
}

// Returns false before any tab or page is touched when the layout does not load. A tab missing
// from the layout stays null, which selectTab and the badge code allow for.
bool GetRewardMainUI::initWithTab(int openingTab) {
    windowSize = sg2d::SGDirector::sharedDirector()->getWinSize();
    setupWindow(true, windowSize);
    surface = ui::UEEditDecode::loadBoundSurface(this, this, SdkChannel::isAppStore() ? kAppStoreLayout : kLayout,
                                                 "GetRewardMainUI");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    for (int i = 0; i < kTabCount; ++i) {
        tabs[i] = surface->findToggleButton(kTabNames[i]);
        // A selected tab ignores taps.
        if (tabs[i] != nullptr) tabs[i]->setKeepChecked(true);
    }
    if (BackLog* badge = tabs[kTabSignIn] != nullptr ? BackLog::create(kSignInBadgeKind) : nullptr) {
        badge->setPosition(sg2d::SGPoint(kBadgeX, kBadgeY));
        tabs[kTabSignIn]->addChild(badge);
    }
    // OpeningTab numbers differ from Tab indexes: 1 means the activity page here, but the rewards
    // tab in the strip. The stack is still empty, so no page has to be closed first.
    switch (openingTab) {
        case kOpenGiftCode: showGiftCodePage(); break;
        case kOpenActivity: showActivityPage(); break;
        case kOpenRewards: showRewardsPage(first, second); break;
        default: sg2d::SGLogDebug("GetRewardMainUI: opening tab %d shows no page", openingTab); break;
    }
    return true;
}

// Shows the world that initWithTab hid, then asks to be closed; without a scene or world only the
// request is made.
void GetRewardMainUI::close() {
    if (GameScene* scene = GameScene::getInstance()) {
        if (GameWorld* world = scene->getGameWorld()) world->setVisible(true);
    }
    requestClose();
}

// The pages sit on the hub's own stack, so their updates are passed on from here.
void GetRewardMainUI::update(float) {
    if (pages != nullptr) pages->update();
}

ui::UEPToggleButton* GetRewardMainUI::getTab(int index) const {
    return index >= 0 && index < kTabCount ? tabs[index] : nullptr;
}

void GetRewardMainUI::selectTab(int index) {
    for (int i = 0; i < kTabCount; ++i) {
        if (tabs[i] != nullptr) tabs[i]->setChecked(i == index);
    }
}

// Marks the tab before opening, so the tab stays marked even when its page cannot be built. It
// does not close the page already there; the caller does that.
void GetRewardMainUI::showPage(int tab, const char* name, const MenuArgs& args) {
    selectTab(tab);
    // A page that is not built, or fails to build, leaves the area empty.
    MenuOpeners::open(pages, name, args);
}

void GetRewardMainUI::showActivityPage() { showPage(kTabActivity, kActivityPage, {}); }

void GetRewardMainUI::showRewardsPage(int a, int b) { showPage(kTabRewards, kRewardsPage, MenuArgs({a, b})); }

void GetRewardMainUI::showGiftCodePage() { showPage(kTabGiftCode, kGiftCodePage, {}); }

void GetRewardMainUI::showSignInPage() { showPage(kTabSignIn, kSignInPage, {}); }

void GetRewardMainUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
        return;
    }
    struct TabAction {
        const char* name;
        void (GetRewardMainUI::*show)();
    };
    static const TabAction kTabs[] = {{"hyd", &GetRewardMainUI::showActivityPage},
                                      {"cdkey", &GetRewardMainUI::showGiftCodePage},
                                      {"qiandao", &GetRewardMainUI::showSignInPage}};
    // Handled apart from the table because showRewardsPage takes two values and does not fit the
    // member pointer. A tap passes (1, 0), not the first and second the hub was made with.
    if (name == "jiangli") {
        pages->closeMenu();
        showRewardsPage(kTabFirst, kTabSecond);
        return;
    }
    for (const TabAction& t : kTabs) {
        if (name != t.name) continue;
        // Closes the old page before the new one opens; otherwise the pages would pile up on the
        // hub's stack.
        pages->closeMenu();
        (this->*t.show)();
        return;
    }
}

}  // namespace quorvel
