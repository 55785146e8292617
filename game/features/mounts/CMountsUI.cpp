/*
 * Turns server replies into the stable's state and screen: opening the window requests the list,
 * and the surface, panel and list widget are built once a readable list has arrived. A click on a
 * mount action only sends a request; the matching reply handler then edits `mounts` and redraws
 * from it. The selection is kept in the list widget as an index into `mounts`, so the vector's
 * order and the rows have to stay in step. Pop-up answers come back through actionPerformed as
 * command strings and lead to the second, confirmed request or to the top-up page.
 */
#include "game/features/mounts/CMountsUI.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/mounts/CMounts.h"
#include "game/features/mounts/CMountsEvolveUI.h"
#include "game/features/mounts/CMountsMore.h"
#include "game/features/mounts/MountRules.h"
#include "game/features/mounts/MountsInherit.h"
#include "game/features/mounts/MountsList.h"
#include "game/net/MessageTypes.h"
#include "game/net/MountTrainingMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CloseWithPopUps.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/hud/MainMenuUI.h"

namespace quorvel {

namespace {

namespace m = msg::mounts;

// init registers from this array and the destructor unregisters from it, so the two stay balanced.
// A type added here also needs a case in onReceived, whose default drops it.
constexpr uint16_t kListened[] = {m::kListReply,       m::kRideReply,        m::kTrainQueryReply, m::kTrainReply,
                                  m::kTrainKeepReply,  m::kBoostQueryReply,  m::kBoostReply,      m::kUpdated,
                                  m::kViewedReply,     m::kEvolveQueryReply, m::kEvolveReply,     m::kBoost2QueryReply,
                                  m::kBoost2Reply,     msg::kVipLevel};
// A success is told in words as well as by its effect.
constexpr int kTextEvolved = 963;
// A row carries its index in its tag: selectRow turns tag 103 into index 3.
constexpr int kRowTagBase = 100;
// Kept apart from kRecharge because actionPerformed opens the top-up page on the HUD's stack for
// this one and on the window's own stack for the other.
constexpr const char* kEvolveRecharge = "evolve_ok";
constexpr const char* kNoVip = "no_vip";

// Owns nothing: create sets it and the destructor clears it.
CMountsUI* s_instance = nullptr;

// Looked up afresh for each use instead of being stored, as there may be no HUD. Callers test for
// null and then go on without the effect.
EffectCartoon* feedbackEffects() {
    GameMenu* hud = items::hud();
    return hud != nullptr ? hud->getEffectCartoon() : nullptr;
}

bool sendRide(uint64_t id) { return SendHandler::sendMount6005(id); }
bool sendTrainQuery(uint64_t id) { return SendHandler::sendMount6007(id); }
bool sendBoostQuery(uint64_t id) { return SendHandler::sendMount600D(id); }
bool sendBoost(uint64_t id) { return SendHandler::sendMount600F(id); }
bool sendViewed(uint64_t id) { return SendHandler::sendMount6013(id); }
bool sendEvolveQuery(uint64_t id) { return SendHandler::sendMount6019(id); }
bool sendBoost2Query(uint64_t id) { return SendHandler::sendMount601D(id); }
bool sendBoost2(uint64_t id) { return SendHandler::sendMount601F(id); }

// The clicks that send one request for the selected mount: (name, request, waits).
struct MountRequest {
    const char* name;
    bool (*send)(uint64_t);
    // True puts up the waiting notice before the send. The reply's handler then has to take it
    // down on failure too, which is why onRideReply and onTrainOpening stop the wait before they
    // look at the packet.
    bool wait;
};
// b1 and b4 send the same request, because riding is a toggle: onRideChanged flips the record's
// state when the reply comes. The boosts do not wait here, and their first reply merely brings the
// confirmation text.
constexpr MountRequest kRequests[] = {
    {"b1", &sendRide, true},          {"b4", &sendRide, true},         {"b2", &sendBoostQuery, false},
    {"b22", &sendBoost2Query, false}, {"b3", &sendTrainQuery, true},   {"b8", &sendEvolveQuery, true},
};

// A page the mount window opened, put on its stack; null without either.
template <class Page>
Page* onStackOf(MenuController* window, Page* page) {
    MenuManage* stack = window->getMenuManage();
    if (page == nullptr || stack == nullptr) return nullptr;
    stack->addMenu(page, 0);
    return page;
}

}  // namespace

// With onlyExisting true the result can be null, which lets a caller look for the window without
// opening it.
CMountsUI* CMountsUI::getInstance(bool onlyExisting) {
    if (s_instance != nullptr || onlyExisting) return s_instance;
    return create();
}

CMountsUI* CMountsUI::create() {
    auto* window = new CMountsUI();
    // Set before init, so that a getInstance call made while the window is being set up finds this
    // one instead of making a second.
    s_instance = window;
    // s_instance holds no reference, so the caller has to put the window on a stack before the
    // autorelease pool drains.
    window->autorelease();
    window->init();
    return window;
}

CMountsUI::CMountsUI() = default;

CMountsUI::~CMountsUI() {
    unschedule(schedule_selector(CMountsUI::swingArrows));
    training = nullptr;
    evolution = nullptr;
    // create can be called while an older window still exists; when that one goes, it must not
    // wipe the pointer to its successor.
    if (s_instance == this) s_instance = nullptr;
    // The boost and recharge pop-ups hold this window as their listener. Left open, a button press
    // would call actionPerformed on a destroyed object.
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    // onMountUpdated makes a canvas of this window's surface the effects' host; it is taken back
    // here because the canvas goes with the window.
    if (EffectCartoon* effects = feedbackEffects()) effects->setHost(nullptr);
    for (uint16_t type : kListened) SendHandler::removeListener(type, this);
}

// Leaves surface, infoPanel and mountList null until onList builds them. Replies can come before
// that, so the handlers that draw test surface or mountList first.
bool CMountsUI::init() {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    SendHandler::sendMount6001();
    for (uint16_t type : kListened) SendHandler::addListener(type, this);
    return true;
}

void CMountsUI::close() { ui::closeWithPopUps(*this); }

// Gives a copy, so changing the result does not change the stable. Callers take id 0 to mean that
// nothing is selected.
MountRecord CMountsUI::getSelectedMount() const {
    if (mountList == nullptr || !mountList->hasSelection()) return emptyMount;
    const int index = mountList->getSelectedIndex();
    return index < int(mounts.size()) ? mounts[size_t(index)] : emptyMount;
}

// Not a plain getter: finding a ridden mount moves the list's selection to it, while falling back
// to the first mount leaves the selection alone. After sortMounts a ridden mount is at index 0, so
// the loop ends at its first step.
MountRecord CMountsUI::getRiddenMount() {
    for (size_t i = 0; i < mounts.size(); ++i) {
        if (mounts[i].riding != 1) continue;
        if (mountList != nullptr) mountList->setSelectedIndex(int(i));
        return mounts[i];
    }
    return mounts.empty() ? emptyMount : mounts.front();
}

// ---- Replies

void CMountsUI::onReceived(NetPackage* packet) {
    // Replies can still arrive while the window is closing and are dropped, so that they open no
    // page or pop-up on it.
    if (packet == nullptr || isClosing()) return;
    switch (packet->getType()) {
        // A refusal has a different body from a list, so the error test has to come before either
        // is decoded.
        case m::kListReply: Response::isErrorReply(packet) ? onListRefused(packet) : onList(packet); return;
        case m::kRideReply: onRideReply(packet); return;
        // Both confirmation replies share one handler. The command passed along comes back when OK
        // is pressed and decides which of the two boosts is sent.
        case m::kBoostQueryReply: onConfirmText(packet, kBoostOk); return;
        case m::kBoost2QueryReply: onConfirmText(packet, kBoost2Ok); return;
        case m::kBoostReply:
        case m::kBoost2Reply: onBoost(packet); return;
        case m::kUpdated: onMountUpdated(packet); return;
        case m::kViewedReply: onViewed(); return;
        case m::kEvolveReply: onEvolved(packet); return;
        case m::kTrainQueryReply: onTrainOpening(packet); return;
        case m::kTrainReply: onTrainReply(packet); return;
        case m::kTrainKeepReply:
            // The pointer can outlive the page's closing for a while, hence the isClosed test
            // beside the null test.
            if (training != nullptr && !training->isClosed()) training->onKeepReply(packet);
            return;
        case msg::kVipLevel:
            if (training != nullptr && !training->isClosed()) training->refreshUnlocks();
            return;
        case m::kEvolveQueryReply: onEvolvePage(packet); return;
        default: return;
    }
}

void CMountsUI::onList(NetPackage* packet) {
    ReplyHolder<MountListResponse> list = ui::loggedReply<MountListResponse>(
        packet, MountListResponse::kTypeField, "CMountsUI", "a damaged mount list, the window closes");
    if (!list) {
        close();
        return;
    }
    // Done after the list has decoded, so a refused or damaged list leaves the main menu visible.
    if (dynamic_cast<MainMenuUI*>(getPreviousMenu()) != nullptr) getPreviousMenu()->setVisible(false);
    // A later list reply finds the surface in place and just refills it; building again would add
    // a second panel and list.
    if (surface == nullptr) buildLayout();
    if (surface == nullptr) {
        close();
        return;
    }
    // Taken from the message's own count field, not from the size of the vector that is moved out
    // next.
    mountCount = int(list->count);
    mounts = std::move(list->mounts);
    if (mounts.empty()) {
        infoPanel->updateEvolveButton(0, 0, 0, 1);
    } else {
        // Sorting comes before the panel and the list are filled, because rows and selection refer
        // to mounts by position. Sorting afterwards would make a click act on another mount.
        mounts::sortMounts(mounts);
        infoPanel->showMount(CMounts::kRidden);
    }
    mountList->setMounts(mounts, true);
    // Last, since it reads the selection from the list that was just filled.
    refreshRideButtons();
}

void CMountsUI::onListRefused(NetPackage* packet) {
    MountListRefusal refusal;
    if (refusal.decode(packet)) {
        if (refusal.display == MountListRefusal::kInPopUp) {
            // The listener is null because the window closes right below: the destructor closes
            // the pop-ups that listen to it, and this message has to outlast it.
            PopUpNode::addPopUp(items::popUpNode(), "ok", "", qv::escapeMarkup(refusal.message), nullptr, 0, 0, 0, 0,
                                false, ui::kWhite);
        } else {
            notice::redServer(refusal.message);
        }
    } else {
        sg2d::SGLogWarning("CMountsUI: a damaged list refusal");
    }
    close();
}

void CMountsUI::onRideReply(NetPackage* packet) {
    // Before the refusal test, so that a refused ride also ends the wait begun by the click.
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    if (mountList == nullptr || !mountList->hasSelection()) return;
    // No mount id is read from the reply; it is applied to the row selected now, which counts on
    // the selection staying put during the wait.
    onRideChanged(mountList->getSelectedIndex());
    refreshRideButtons();
}

void CMountsUI::onConfirmText(NetPackage* packet, const char* okCommand) {
    notice::stopWaiting();
    MountConfirmText confirm(packet->getType());
    if (!confirm.decode(packet)) {
        sg2d::SGLogWarning("CMountsUI: a damaged boost confirmation");
        return;
    }
    // Without a text there is nothing to confirm, so no pop-up appears and no boost is sent.
    if (confirm.text.empty()) return;
    // Nothing is spent yet: OK returns okCommand to actionPerformed, which sends the boost itself.
    // The server's text is escaped so that its characters are not taken as markup.
    PopUpNode::addPopUp(items::popUpNode(), okCommand, kCancel, qv::escapeMarkup(confirm.text), this, 0, kPopUpId, 0,
                        0, false, ui::kWhite);
}

void CMountsUI::onBoost(NetPackage* packet) {
    // infoPanel is made together with the surface, so this test covers its use further down as
    // well.
    if (surface == nullptr) return;
    if (Response::isErrorReply(packet)) {
        // The failure code travels in the packet's flag. Code 10 gives just a red notice; another
        // code, say 3, gives a pop-up whose OK opens the top-up page.
        const uint8_t code = packet->getFlag();
        const std::string text = Response::readServerMessage(packet);
        if (code == kBoostToldOnly) {
            notice::redServer(text);
        } else {
            PopUpNode::addPopUp(items::popUpNode(), kRecharge, kCancel, qv::escapeMarkup(text), this, 0, kPopUpId, 0,
                                0, false, ui::kWhite);
        }
        return;
    }
    MountBoostResponse boost(packet->getType());
    if (!boost.decode(packet)) {
        sg2d::SGLogWarning("CMountsUI: a damaged boost reply");
        return;
    }
    // Only the gain is kept and shown here. The record's level and experience change when the
    // update notice reaches onMountUpdated.
    boostGain = int(boost.gain);
    infoPanel->showExpGain(boostGain);
}

void CMountsUI::onMountUpdated(NetPackage* packet) {
    if (surface == nullptr || packet->getFlag() != 0) return;
    MountUpdateNotice n;
    if (!n.decode(packet)) {
        sg2d::SGLogWarning("CMountsUI: a damaged mount update");
        return;
    }
    // Goes by reference, so the update lands in the vector itself. An id that is not in the stable
    // changes nothing.
    for (MountRecord& record : mounts) {
        if (record.id != n.id) continue;
        // Compared before applyUpdate overwrites the old level. Going from 54 to 55 plays the
        // effect; gaining experience within level 54 does not.
        if (record.level != n.level) {
            if (EffectCartoon* effects = feedbackEffects()) {
                effects->setHost(surface->findCanvas("shengji"));
                effects->play(kLevelUpEffect);
            }
        }
        mounts::applyUpdate(record, n);
        mountList->refreshRow(mounts, record);
        infoPanel->showMount(CMounts::kSelected);
        return;
    }
}

void CMountsUI::onViewed() {
    notice::stopWaiting();
    if (getSelectedMount().id == 0 || mountList == nullptr) return;
    mountList->setNewMarkVisible(mountList->getSelectedRow(), mountList->getSelectedIndex(), false);
}

// Compares addresses without using the page, so a page may call this during its own teardown. A
// page that has since been replaced matches neither pointer and clears nothing.
void CMountsUI::forgetPage(const MenuController* page) {
    if (page == training) training = nullptr;
    if (page == evolution) evolution = nullptr;
}

void CMountsUI::onTrainOpening(NetPackage* packet) {
    notice::stopWaiting();
    if (Response::isErrorReply(packet)) return;
    ReplyHolder<MountTrainOpening> opening = ui::loggedReply<MountTrainOpening>(
        packet, MountTrainOpening::kTypeField, "CMountsUI", "a damaged training page, none opens");
    if (!opening) return;
    CMountsMore* page = onStackOf(this, CMountsMore::create());
    if (page == nullptr) return;
    // Kept so that the later train, keep and VIP replies, which arrive at this window, can be
    // handed on to the page.
    training = page;
    page->setOpening(*opening);
    page->showBars();
}

void CMountsUI::onTrainReply(NetPackage* packet) {
    notice::stopWaiting();
    // The wait has ended by now even if the player closed the page meanwhile; the reply is then
    // dropped.
    if (training != nullptr && !training->isClosed()) training->onTrainReply(packet, this);
}

void CMountsUI::onEvolvePage(NetPackage* packet) {
    ReplyHolder<MountEvolvePage> data = ui::waitedAnswer<MountEvolvePage>(
        packet, MountEvolvePage::kTypeField, "CMountsUI", "a damaged evolution page, none opens");
    if (!data) return;
    CMountsEvolveUI* page = onStackOf(this, CMountsEvolveUI::create());
    if (page == nullptr) return;
    evolution = page;
    page->setData(*data);
    page->showEvolveInfo();
}

void CMountsUI::onEvolved(NetPackage* packet) {
    notice::stopWaiting();
    if (!Response::isErrorReply(packet)) {
        if (EffectCartoon* effects = feedbackEffects()) effects->play(kEvolvedEffect);
        notice::green(UITextLookup::kWarning, kTextEvolved);
        // The page is closed before the pointer is cleared. Its mount's new numbers are not set
        // here; onMountUpdated handles them.
        if (evolution != nullptr) evolution->close();
        evolution = nullptr;
        return;
    }
    MountEvolveRefusal refusal;
    if (!refusal.decode(packet)) {
        sg2d::SGLogWarning("CMountsUI: a damaged evolution refusal");
        return;
    }
    // A refusal of a kind other than these two shows nothing.
    if (refusal.kind == MountEvolveRefusal::kAsNotice) {
        notice::redServer(refusal.message);
    } else if (refusal.kind == MountEvolveRefusal::kOfferRecharge) {
        PopUpNode::addPopUp(items::popUpNode(), kEvolveRecharge, "", qv::escapeMarkup(refusal.message), this, 0, 0, 0,
                            0, false, ui::kWhite);
    }
}

// ---- Building

void CMountsUI::buildLayout() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "CMountsUI");
    if (surface == nullptr) return;
    ui::hideWorldBehind(surface);
    // Both buttons are looked up once and may be null if the layout lacks them, so
    // refreshRideButtons tests each.
    rideButton = surface->findButton("b1");
    dismountButton = surface->findButton("b4");
    infoPanel = CMounts::create();
    addChild(infoPanel);
    mountList = MountsList::create(surface);
    surface->addChild(mountList);
    // Started here and not in init, as the arrows exist only once the surface is loaded. The
    // destructor unschedules it.
    schedule(schedule_selector(CMountsUI::swingArrows), kArrowSeconds);
    if (ui::UEPButton* inherit = surface->findButton("b5")) inherit->setVisible(false);
    if (ui::UEPToggleButton* own = surface->findToggleButton("button1")) {
        own->setChecked(true);
        // The stable's own tab is already showing; with touch off, a tap cannot uncheck it.
        own->setTouchEnabled(false);
    }
    if (ui::UEPToggleButton* hub = surface->findToggleButton("button2")) hub->setChecked(false);
}

void CMountsUI::refreshRideButtons() {
    const MountRecord selected = getSelectedMount();
    // With nothing selected both buttons keep their state. Otherwise exactly one is meant to show:
    // dismount for the ridden mount, ride for the others.
    if (selected.id == 0) return;
    const bool rides = selected.riding == 1;
    if (rideButton != nullptr) rideButton->setVisible(!rides);
    if (dismountButton != nullptr) dismountButton->setVisible(rides);
}

// Flips mount i and moves the riding mark to it. Say mount 0 is ridden and 2 is selected: record 0
// drops to 0, record 2 becomes 1, row 2 gets the riding text and row 0 loses it. Dismounting mount
// 0 has p equal to i, so just that record flips and its text is cleared.
void CMountsUI::onRideChanged(int i) {
    if (i < 0 || i >= int(mounts.size())) return;
    const int p = mountList->getRiddenIndex();
    // At most one mount may be ridden, so the previous one is released first. Its riding is tested
    // because after a dismount the list still remembers that row as the ridden one.
    if (p != i && p >= 0 && p < int(mounts.size()) && mounts[size_t(p)].riding == 1) mounts[size_t(p)].riding = 0;
    MountRecord& record = mounts[size_t(i)];
    if (record.riding == 0) {
        record.riding = 1;
    } else if (record.riding == 1) {
        record.riding = 0;
    }
    if (mountList->getRiddenRow() == nullptr) return;
    const bool rides = record.riding == 1;
    if (rides) {
        mountList->setStatusText(mountList->getSelectedRow(), i,
                                 items::text(UITextLookup::kUtil, MountsList::kRidingText));
    }
    // If the remembered row is mounted again, p equals i and the text set just above has to stay.
    if (!rides || p != i) mountList->setStatusText(mountList->getRiddenRow(), p, "");
    infoPanel->showHorse(record.horseId, record.rideOffset, rides);
    mountList->setNewMarkVisible(mountList->getSelectedRow(), i, false);
    // Last, because getRiddenRow has to give the old row until its text has been cleared.
    mountList->setRidden(mountList->getSelectedRow(), i);
}

// ---- Clicks

void CMountsUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (isClosing()) return;
    if (name == "close") {
        sg2d::SGLog("CMountsUI: close");
        close();
    } else if (name == "leixing") {
        selectRow(component);
    } else if (name == "turnleft" || name == "turnright") {
        if (infoPanel != nullptr) infoPanel->turn(name == "turnleft" ? -1 : 1);
    } else if (name == "b5") {
        openInheritance();
    } else if (name == "button2") {
        // The tap has switched the tabs, so they are put back to show the stable as the current
        // one.
        if (ui::UEPToggleButton* own = surface->findToggleButton("button1")) own->setChecked(true);
        if (ui::UEPToggleButton* hub = surface->findToggleButton("button2")) hub->setChecked(false);
        const bool hubBeneath = aboveHub;
        close();
        // Opened from the activity pages, the tracker or a notice there is no
        // hub beneath to show again: the tab opens it.
        if (!hubBeneath && MenuOpeners::has(MenuOpeners::kPetCardHub)) {
            MenuOpeners::open(getMenuManage(), MenuOpeners::kPetCardHub);
        }
    } else {
        // Each name stands once in the table, so a click sends one request at most, and a name not
        // listed does nothing.
        for (const MountRequest& r : kRequests) {
            if (name == r.name) sendForSelected(r.send, r.wait);
        }
    }
}

void CMountsUI::selectRow(qv_uiedit::UEComponent* row) {
    if (row == nullptr || mountList == nullptr) return;
    // The selection moves first: the ride buttons, the panel and the viewed request below all read
    // it.
    mountList->setSelectedIndex(row->getTag() - kRowTagBase);
    refreshRideButtons();
    mountList->selectRow(row, row->getTag() - kRowTagBase);
    infoPanel->showMount(CMounts::kSelected);
    // Sent for each row tapped, whether or not its new mark is showing; onViewed ends the wait and
    // hides the mark.
    sendForSelected(&sendViewed, true);
}

void CMountsUI::sendForSelected(bool (*send)(uint64_t), bool wait) {
    const MountRecord selected = getSelectedMount();
    // Tested before the wait begins; with no request sent, no reply would come to end it.
    if (selected.id == 0) return;
    if (wait) notice::startWaiting();
    send(selected.id);
}

void CMountsUI::openInheritance() {
    // Inheritance takes two mounts. With fewer, a pop-up says so, and its listener is null because
    // it needs no answer.
    if (mounts.size() >= 2) {
        MenuManage* hud = items::hudStack();
        if (hud == nullptr) return;
        MountsInherit* window = MountsInherit::create(getSelectedMount());
        if (window == nullptr) return;
        hud->setCurrentMenuVisible(false);
        hud->addMenu(window, 0);
        return;
    }
    PopUpNode::addPopUp(items::popUpNode(), kInheritTooFew, "", items::text(UITextLookup::kMenu, kTooFewText), nullptr,
                        0, 0, 0, 0, false, ui::kWhite);
}

void CMountsUI::openRecharge() {
    MenuOpeners::open(getMenuManage(), MenuOpeners::kTopUp, MenuArgs{{0}, {}});
}

void CMountsUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    const std::string& command = action->getCommand();
    if (command == kBoostOk) {
        // The id is read from the selection when OK is pressed. kCancel matches no branch here, so
        // cancelling sends nothing.
        sendForSelected(&sendBoost, false);
    } else if (command == kBoost2Ok) {
        sendForSelected(&sendBoost2, false);
    } else if (command == kRecharge || command == kNoVip) {
        openRecharge();
    } else if (command == kEvolveRecharge) {
        MenuOpeners::open(items::hudStack(), MenuOpeners::kTopUp, MenuArgs{{0}, {}});
    }
}

void CMountsUI::swingArrows(float) {
    if (surface == nullptr) return;
    // The arrows move in opposite directions and swap on the next call, so two calls bring them
    // back: left at 100 goes to 102 and returns, right at 300 goes to 298 and returns.
    const float d = arrowPhase ? kArrowStep : -kArrowStep;
    arrowPhase = !arrowPhase;
    if (ui::UEPToggleButton* left = surface->findToggleButton("turnleft")) left->setPositionX(left->getPositionX() + d);
    if (ui::UEPToggleButton* right = surface->findToggleButton("turnright")) {
        right->setPositionX(right->getPositionX() - d);
    }
}

}  // namespace quorvel
