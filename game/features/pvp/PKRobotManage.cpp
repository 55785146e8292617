/*
 * Runs the tabbed frame: it loads the layout, keeps at most one of three pages and opens the robot
 * window on request. Startup and toggle taps both go through selectTab, which drops the other
 * pages before raising the chosen one and sending its query, so returning to a tab fetches its
 * list afresh. openRobotInfo puts the new window on the menu stack, not inside the frame.
 */
#include "game/features/pvp/PKRobotManage.h"

#include "engine/base/SGDirector.h"
#include "game/features/pvp/PKRobotChallenge.h"
#include "game/features/pvp/PKRobotDefend.h"
#include "game/features/pvp/PKRobotInfoUI.h"
#include "game/features/pvp/PKRobotRankingList.h"
#include "game/ui/MenuManage.h"
#include "game/ui/RaisedPage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

// Order matters: the tab number minus 1 is the index, so tab 2 is "paihang".
constexpr const char* kToggles[] = {"tiaozhan", "paihang", "fangshou"};

}  // namespace

PKRobotManage* PKRobotManage::create(uint8_t startTab) {
    auto* w = new PKRobotManage();
    // A failed init releases the new window at once; on success autorelease gives up this
    // reference, so a caller that keeps the window must add or retain it.
    if (!w->init(startTab)) {
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

PKRobotManage::~PKRobotManage() = default;

bool PKRobotManage::init(uint8_t startTab) {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "PKRobotManage");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    // Pressing the checked tab changes nothing.
    for (const char* name : kToggles) {
        if (ui::UEPToggleButton* t = surface->findToggleButton(name)) t->setKeepChecked(true);
    }
    selectTab(startTab);
    scheduleUpdate();
    return true;
}

void PKRobotManage::update(float dt) {
    // Only this page is passed the frame's ticks; dropPage nulls the pointer, so none reach a page
    // that is gone.
    if (challengePage != nullptr) challengePage->update(dt);
}

void PKRobotManage::close() {
    requestClose();
}

void PKRobotManage::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (isClosing()) return;
    if (name == "close") {
        close();
        return;
    }
    for (uint8_t tab = kChallengeTab; tab <= kDefendTab; ++tab) {
        if (name == kToggles[tab - 1]) selectTab(tab);
    }
}

// Takes the pointer by reference so that the member itself becomes null, which later drops and
// update rely on.
template <class P>
void PKRobotManage::dropPage(P*& page) {
    if (page == nullptr) return;
    page->removeFromParentAndCleanup(true);
    page = nullptr;
}

void PKRobotManage::selectTab(uint8_t tab) {
    if (tab == currentTab) return;
    currentTab = tab;
    // Numbers outside the three tabs stop here, before any toggle or page is changed.
    if (tab < kChallengeTab || tab > kDefendTab) return;
    for (uint8_t t = kChallengeTab; t <= kDefendTab; ++t) {
        if (ui::UEPToggleButton* toggle = surface->findToggleButton(kToggles[t - 1])) toggle->setChecked(t == tab);
    }
    switch (tab) {
        case kChallengeTab:
            dropPage(rankingPage);
            dropPage(defendPage);
            if (ui::raisePage(this, challengePage, kPageZ) != nullptr) challengePage->sendInfoQuery();
            break;
        case kRankingTab:
            dropPage(challengePage);
            dropPage(defendPage);
            if (ui::raisePage(this, rankingPage, kPageZ) != nullptr) rankingPage->sendQuery();
            break;
        default:
            dropPage(challengePage);
            dropPage(rankingPage);
            if (ui::raisePage(this, defendPage, kPageZ) != nullptr) defendPage->sendQuery();
            break;
    }
}

void PKRobotManage::openRobotInfo(uint8_t listKind, uint32_t listIndex, const PKRobotSelfInfo& selfInfo,
                                  const PKRbotData& robot) {
    MenuManage* stack = getMenuManage();
    // Without a menu stack, or once the frame is closing, no window is made at all.
    if (stack == nullptr || isClosing()) return;
    if (PKRobotInfoUI* info = PKRobotInfoUI::create(listKind, listIndex, selfInfo, robot)) {
        stack->addMenu(info, 0);
    }
}

}  // namespace quorvel
