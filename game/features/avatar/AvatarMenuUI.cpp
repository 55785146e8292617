/*
 * Runs the avatar frame, a window that shows one page at a time in its own stack and swaps it when
 * a tab is chosen. A click passes through onComponentClicked to switchPage, which closes the shown
 * page and looks the tab up in kTabs. A tab with a factory gets its page at once; the tab without
 * one sends a request, and its page is added when onReceived hears the reply. The constructor
 * creates the stack and registers the listener, and the destructor takes both down again.
 */
#include "game/features/avatar/AvatarMenuUI.h"

#include "engine/platform/SGCommon.h"
#include "game/features/avatar/AvatarBag.h"
#include "game/features/avatar/AvatarChange.h"
#include "game/features/avatar/AvatarSync.h"
#include "game/net/AvatarMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TabChoice.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/hud/BackLog.h"

namespace quorvel {

namespace {

// Set by the constructor, so it already points at the frame while init is still running.
AvatarMenuUI* g_frame = nullptr;

MenuController* makeAttributes(MenuManage* pages) { return AvatarBag::create(pages); }
MenuController* makeSkills(MenuManage*) { return MenuOpeners::make(AvatarMenuUI::kSkillPage); }
MenuController* makeSync(MenuManage*) { return AvatarSync::create(); }

// The names must match the layout's toggle buttons, because init finds the buttons by them and
// switchPage compares the clicked name with them.
constexpr AvatarMenuUI::Tab kTabs[] = {
    {AvatarMenuUI::kFirstTab, &makeAttributes},
    {AvatarMenuUI::kSkillsTab, &makeSkills},
    {"num3", &makeSync},
    {AvatarMenuUI::kChangeTab, nullptr},
};

}  // namespace

AvatarMenuUI* AvatarMenuUI::getInstance() { return g_frame; }

AvatarMenuUI::AvatarMenuUI() {
    g_frame = this;
    pages = new MenuManage(this);
    SendHandler::addListener(msg::avatar::kProfChangeList, this);
    scheduleUpdate();
}

AvatarMenuUI::~AvatarMenuUI() {
    // Cleared only when it still points here, so a frame created later keeps its place.
    if (g_frame == this) g_frame = nullptr;
    SendHandler::removeListener(msg::avatar::kProfChangeList, this);
    // Ends the pages while the frame still holds them.
    delete pages;
    pages = nullptr;
}

AvatarMenuUI* AvatarMenuUI::create() {
    return ui::inited(new AvatarMenuUI());
}

bool AvatarMenuUI::init() {
    setupWindow(true, ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "AvatarMenuUI");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    currentTab = surface->findToggleButton(kFirstTab);
    if (currentTab != nullptr) {
        currentTab->setKeepChecked(true);
        currentTab->setChecked(true);
    }
    for (const Tab& tab : kTabs) {
        if (ui::UEPToggleButton* b = surface->findToggleButton(tab.name)) b->setKeepChecked(true);
    }
    // No click has chosen the first tab, so its page is added directly, to match the button
    // checked above.
    if (MenuController* page = AvatarBag::create(pages)) pages->addMenu(page, 0);
    addBadges();
    return true;
}

void AvatarMenuUI::addBadges() {
    ui::UEPToggleButton* skills = surface->findToggleButton(kSkillsTab);
    if (skills == nullptr) return;
    for (int kind : {msg::avatar::kSkillBadgeKind, msg::avatar::kEmblemBadgeKind}) {
        BackLog* badge = BackLog::create(kind);
        if (badge == nullptr) continue;
        // With a tab 120 wide and a badge 30 wide, x is 120 - 30 + 8 = 98. Both kinds use the same
        // sum, so badges of equal width share one spot.
        const float x = skills->getContentSize().width - badge->getContentSize().width + kBadgeOverhang;
        badge->setPosition(sg2d::SGPoint(x, -kBadgeOverhang));
        skills->addChild(badge);
    }
}

void AvatarMenuUI::update(float) {
    if (pages != nullptr) pages->update();
}

void AvatarMenuUI::close() {
    requestClose();
}

void AvatarMenuUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
        return;
    }
    // A false answer must stop here, since switchPage closes the shown page before it does
    // anything else.
    if (!ui::chooseTab(currentTab, component)) return;
    switchPage(name);
}

void AvatarMenuUI::switchPage(const std::string& name) {
    // Closed before the lookup, so after a tap on the change tab the stack has no new page until
    // the reply comes.
    pages->closeMenu();
    for (const Tab& tab : kTabs) {
        if (name != tab.name) continue;
        if (tab.make == nullptr) {
            notice::startWaiting();
            SendHandler::sendAvatar730E();
            return;
        }
        if (MenuController* page = tab.make(pages)) pages->addMenu(page, 0);
        return;
    }
}

void AvatarMenuUI::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != msg::avatar::kProfChangeList) return;
    onChangeList(packet);
    // Reached for a refused list too, so the wait begun in switchPage ends either way.
    notice::stopWaiting();
}

void AvatarMenuUI::onChangeList(NetPackage* packet) {
    ReplyHolder<AvatarProfChangeResponse> list =
        decodeReply<AvatarProfChangeResponse>(packet, AvatarProfChangeResponse::kTypeField);
    if (!list) {
        // A refusal, or a list that did not decode, ends the frame.
        close();
        return;
    }
    if (AvatarChange* page = AvatarChange::createForChange(*list)) pages->addMenu(page, 0);
}

}  // namespace quorvel
