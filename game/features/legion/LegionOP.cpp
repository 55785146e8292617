/*
 * Sends the legion requests, sorts the server's replies by type in onReceived, and turns them into
 * windows, notices or calls to the notify center. The listeners in kListened stay from
 * construction to shutDown, while kInfo is added when the player's own information is asked for.
 * Pop-ups come back through actionPerformed, where the command string picks what to do.
 * Invitations wait in a queue whose front is the one on screen while invitationShown is set; tick
 * ages them, drops lapsed ones and shows the next. npcId counts only while hasNpc is set.
 */
#include "game/features/legion/LegionOP.h"

#include "engine/base/SGScheduler.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "game/core/GameSetData.h"
#include "game/core/LegionNotifyCenter.h"
#include "game/core/LegionText.h"
#include "game/net/LoginInfo.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionManager.h"
#include "game/features/legion/LegionNpcMenu.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/DirectorScheduler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/Notices.h"
#include "game/ui/TextColours.h"
#include "game/world/HeldOffers.h"

namespace quorvel {

namespace {

using namespace msg::legion;

// Registered from construction to destruction, in this order.
constexpr uint16_t kListened[] = {kStateReply, kDeclarationReply, kPreCreated, kDisbanded, kQuitReply,
                                  kInvitation, kInviteAnswered, kNotice, kStateUpdate};
constexpr int kTextQuitAsk = 102, kTextNoDeclaration = 111, kTextQuit = 117, kTextDisbanded = 121;
constexpr uint8_t kMemberLeftNotice = 2;

// -1 stands for no NPC, so the windows get a number in that place either way.
int64_t npcNumber(const UnitId* npc) { return npc != nullptr ? int64_t(npc->toU64()) : -1; }

// Gives an empty holder when the decode fails, so callers must test it before they read a field.
template <class T>
ReplyHolder<T> readReply(NetPackage* packet) {
    ReplyHolder<T> r(new T());
    if (!r->decode(packet)) return {};
    return r;
}

// A refused reply shows the server's text; a damaged one (null, logged by
// its decode) says that the answer could not be read.
template <class T>
void showRefusal(const ReplyHolder<T>& r) {
    if (r) notice::redServer(r->message);
    else notice::unreadable();
}

// The legion windows still to come are reached by name.
void openByName(const char* name, const MenuArgs& args) {
    if (!MenuOpeners::has(name)) {
        sg2d::SGLogWarning("LegionOP: the window %s is not there yet", name);
        return;
    }
    MenuOpeners::open(items::hudStack(), name, args);
}

void showMainWindow(bool visible) {
    if (MenuManage* stack = items::hudStack()) stack->setCurrentMenuVisible(visible);
}

}  // namespace

// The result is not autoreleased: the caller owns the reference and ends it with shutDown and
// release. If init fails, the release runs the destructor, which takes off the listeners the
// constructor had already added.
LegionOP* LegionOP::create(LegionNotifyCenter* center) {
    auto* op = new LegionOP(center);
    if (!op->init()) {
        op->release();
        return nullptr;
    }
    return op;
}

LegionOP::LegionOP(LegionNotifyCenter* center) : notifyCenter(center) {
    for (uint16_t type : kListened) SendHandler::addListener(type, this);
    listening = true;
    startTicking();
}

LegionOP::~LegionOP() { shutDown(); }

void LegionOP::shutDown() {
    // Makes a second call harmless, which is needed because the destructor calls shutDown again
    // after the manager did.
    if (!listening) return;
    listening = false;
    if (PopUpNode::getInstance() != nullptr) {
        // The object is registered with pop-ups under two listener bases, for buttons and for
        // countdowns, and each needs its own call.
        PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
        PopUpNode::closePopUpsOfListener(static_cast<PopUpTimeOverListener*>(this));
    }
    for (uint16_t type : kListened) SendHandler::removeListener(type, this);
    // kInfo is not in kListened, so the loop above does not cover a request still waiting for its
    // answer.
    SendHandler::removeListener(kInfo, this);
    stopTicking();
    hasNpc = false;
    forgetInvitations();
}

// ---- What the manager forwards

void LegionOP::requestLegionState() {
    // A login's entry asks the state first: the tick the last logout took
    // off is armed again here, so that every login's invitations show on
    // the beat of its entry, as the first login's do from the making.
    startTicking();
    Request state(kState);
    SendHandler::sendRequest(&state);
}

void LegionOP::requestOwnInfo() {
    notice::startWaiting();
    // Added before the request goes out, so the answer finds a listener; onOwnInfo or forgetLogin
    // takes it off again.
    SendHandler::addListener(kInfo, this);
    listeningForInfo = true;
    Request info(kGetInfo);
    SendHandler::sendRequest(&info);
}

void LegionOP::openLegionList(const UnitId* npc) {
    notice::stopWaiting();
    // A null npc also forgets the one remembered before, and the window then gets -1 as its NPC
    // number.
    hasNpc = npc != nullptr;
    if (npc != nullptr) npcId = *npc;
    MenuArgs args;
    args.numbers = {npcNumber(getNpcId())};
    openByName(kListWindow, args);
}

void LegionOP::rememberNpc(const UnitId& npc) {
    notice::stopWaiting();
    npcId = npc;
    hasNpc = true;
}

void LegionOP::requestPreCreate(const UnitId& npc) {
    rememberNpc(npc);
    LPreCreateRequest request(npcId);
    SendHandler::sendRequest(&request);
}

void LegionOP::requestDeclaration(const UnitId& npc) {
    rememberNpc(npc);
    LDeclarRequest request(npcId);
    SendHandler::sendRequest(&request);
}

void LegionOP::confirmQuit() {
    // With no NPC remembered, a kDisbandOk command sends nothing until another request brings an
    // NPC id.
    hasNpc = false;
    notice::stopWaiting();
    // Nothing is sent yet; the quit request goes out when actionPerformed hears kQuitOk.
    popUp(kQuitOk, kCancel, getLegionText(kTextQuitAsk), 0);
}

bool LegionOP::canManageMembers(bool flag) const {
    // A true flag refuses outright, whatever the player's own rights are.
    return !flag && canManageLegionMembers();
}

void LegionOP::popUp(const std::string& ok, const std::string& cancel, const std::string& text, int priority) {
    PopUpNode::addPopUp(items::popUpNode(), ok, cancel, text, this, priority, 0, 0, 0, false, ui::kWhite);
}

// ---- Replies

void LegionOP::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case kDisbanded: onLeft(packet, kTextDisbanded); break;
        case kQuitReply: onLeft(packet, kTextQuit); break;
        case kInfo: onOwnInfo(packet); break;
        case kInviteAnswered: onInviteAnswered(packet); break;
        case kStateUpdate: onStateUpdate(packet); break;
        case kInvitation: onInvitation(packet); break;
        case kDeclarationReply: onDeclaration(packet); break;
        case kStateReply: onState(packet); break;
        case kPreCreated: onPreCreate(packet); break;
        case kNotice: onNotice(packet); break;
        default: break;
    }
}

void LegionOP::onState(NetPackage* packet) {
    if (packet->getFlag() != 0) return;
    ReplyHolder<GetLegionsResponse> r = readReply<GetLegionsResponse>(packet);
    if (!r) return;
    // The store took the legion before any listener heard the reply.
    if (r->hasLevel) LegionNotifyCenter::legionLevelChanged(r->level);
    notifyCenter->notify(LegionNotifyCenter::kStateReplaced, -1);
}

void LegionOP::onPreCreate(NetPackage* packet) {
    ReplyHolder<LPreCreateResponse> r = readReply<LPreCreateResponse>(packet);
    // An empty holder and a decoded refusal both fall through to the lines below, where
    // showRefusal tells them apart.
    if (r && r->success) {
        MenuArgs args;
        args.numbers = {npcNumber(getNpcId()), int64_t(r->cost)};
        openByName(kFoundingWindow, args);
        return;
    }
    // The menu hid itself when it sent the request; with no founding window to follow, it has to
    // come back here.
    LegionNpcMenu::showCurrent();
    showRefusal(r);
}

void LegionOP::onDeclaration(NetPackage* packet) {
    // A reply with a non-zero flag is not decoded at all; it ends in the same notice as a damaged
    // one.
    if (packet->getFlag() == 0) {
        ReplyHolder<LDeclarResponse> r = readReply<LDeclarResponse>(packet);
        if (r) {
            MenuArgs args;
            args.numbers = {r->editFlag, npcNumber(getNpcId())};
            args.texts = {r->declaration};
            openByName(kDeclarationWindow, args);
            return;
        }
    }
    LegionNpcMenu::showCurrent();
    notice::redOwn(getLegionText(kTextNoDeclaration));
}

void LegionOP::onLeft(NetPackage* packet, int textKey) {
    if (packet->getFlag() == 0) {
        notice::redOwn(getLegionText(textKey));
        // The reply brings no new state with it, so the state is asked for again and its reply
        // sends out kStateReplaced.
        requestLegionState();
        return;
    }
    ReplyHolder<LegionPlainResponse> r = readReply<LegionPlainResponse>(packet);
    showRefusal(r);
}

void LegionOP::onInviteAnswered(NetPackage* packet) {
    ReplyHolder<LegionPlainResponse> r = readReply<LegionPlainResponse>(packet);
    // Only a decoded refusal is shown; success and a damaged reply both pass without a notice.
    if (r && !r->success) showRefusal(r);
}

void LegionOP::onInvitation(NetPackage* packet) {
    ReplyHolder<LNotifyInviteResponse> r = readReply<LNotifyInviteResponse>(packet);
    if (!r || !r->success) {
        // A damaged push answers nothing the player asked: only logged.
        if (r) showRefusal(r);
        return;
    }
    // The setting refuses on the player's behalf: the server gets its answer at once, and the
    // invitation never enters the queue.
    if (GameSetData::getInstance()->isRefuseInvites() == 1) {
        LInviteJoinCallBackRequest answer(r->invitation, false);
        SendHandler::sendRequest(&answer);
        return;
    }
    // Does nothing when the tick already runs; after forgetLogin took it off, this arms it, as
    // otherwise the invitation would never show.
    startTicking();
    invitations.push_back(Kept{r->invitation});
}

void LegionOP::onNotice(NetPackage* packet) {
    ReplyHolder<LLegionUpdateResponse> r = readReply<LLegionUpdateResponse>(packet);
    if (!r || !r->success) {
        if (r) showRefusal(r);
        return;
    }
    // Unknown kinds stop here, before noticeCode could turn them into a code outside the notice
    // range.
    if (r->kind >= LegionNotifyCenter::kNoticeKinds) return;
    // The notice's value is compared with the player's own role id: when the member who left is
    // the player, the whole state is out of date and is asked for again.
    if (r->kind == kMemberLeftNotice && g_loginInfo != nullptr && r->value == g_loginInfo->roleId) {
        requestLegionState();
    }
    const int code = LegionNotifyCenter::noticeCode(r->kind);
    // Only the kValuedNotice code passes the value on; the others send -1.
    notifyCenter->notify(code, code == LegionNotifyCenter::kValuedNotice ? int(r->value) : -1);
}

void LegionOP::onStateUpdate(NetPackage* packet) {
    if (packet->getFlag() != 0) return;
    // Asked before the decode, so a damaged update still leads to a fresh state.
    requestLegionState();
    ReplyHolder<LGetLegionUpdateResponse> r = readReply<LGetLegionUpdateResponse>(packet);
    if (!r) return;
    // The store took the legion before any listener heard the reply.
    if (r->hasLevel) LegionNotifyCenter::legionLevelChanged(r->level);
    // For updates the change kind is itself the notify code; a kind above kLastUpdateCode would
    // run into codes with other meanings and is dropped.
    if (r->changeKind <= LegionNotifyCenter::kLastUpdateCode) notifyCenter->notify(r->changeKind, -1);
}

// Three outcomes: a good record replaces the main window with the information window;
// kNoLegionFlag offers the legion list; anything else brings the main window back and shows a
// pop-up for failure kind 1, or else a refusal notice. A damaged reply takes the last path
// whatever its flag.
void LegionOP::onOwnInfo(NetPackage* packet) {
    ReplyHolder<LGetInfoResponse> r = readReply<LGetInfoResponse>(packet);
    const uint8_t flag = packet->getFlag();
    if (r && flag == 0) {
        showMainWindow(false);
        if (LegionGetInfo* window = LegionGetInfo::createWithRecord(LegionGetInfo::kStandAlone, r->record, notifyCenter)) {
            if (MenuManage* stack = items::hudStack()) stack->addMenu(window, 0);
        }
    } else if (r && flag == kNoLegionFlag) {
        // The server's text is escaped so that markup characters in it show as plain text.
        popUp(kLookLegionTable, kCancel, qv::escapeMarkup(r->message), 0);
    } else {
        showMainWindow(true);
        if (r && r->failureKind == 1) {
            popUp(kInfoOk, "", qv::escapeMarkup(r->message), 0);
        } else {
            showRefusal(r);
        }
    }
    // Runs after each outcome, so that one request is matched by one answer and the waiting
    // display ends on failure too.
    SendHandler::removeListener(kInfo, this);
    listeningForInfo = false;
    notice::stopWaiting();
}

// ---- Pop-ups and the timer

void LegionOP::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    const std::string& command = action->getCommand();
    if (command == kDisbandOk) {
        // Needs both the NPC and the user data; a player without a legion id sends a default
        // UnitId.
        if (hasNpc && g_userData != nullptr) {
            LDisbandRequest request(npcId, g_userData->getLegionId().value_or(UnitId()));
            SendHandler::sendRequest(&request);
        }
    } else if (command == kQuitOk) {
        Request quit(kQuit);
        SendHandler::sendRequest(&quit);
    } else if (command == kInviteOk) {
        answerOldest(true);
    } else if (command == kInviteCancel) {
        answerOldest(false);
    } else if (command == kLookLegionTable) {
        showMainWindow(false);
        LegionManager::getInstance()->openLegionList();
    }
}

// An invitation whose countdown ends is dropped without an answer to the server.
void LegionOP::onPopUpTimeOver(int) { dropOldest(); }

// The kListened listeners stay, because the same object serves the next login.
void LegionOP::forgetLogin() {
    hasNpc = false;
    stopTicking();
    if (listeningForInfo) {
        SendHandler::removeListener(kInfo, this);
        listeningForInfo = false;
    }
    forgetInvitations();
}

void LegionOP::forgetInvitations() {
    invitations.clear();
    invitationShown = false;
}

void LegionOP::answerOldest(bool accepted) {
    // Without a shown invitation the front of the queue is one the player has not seen, so a late
    // command must not answer it.
    if (!invitationShown || invitations.empty()) return;
    LInviteJoinCallBackRequest answer(invitations.front().invitation, accepted);
    SendHandler::sendRequest(&answer);
    // Comes after the send, since the request is made from the front entry.
    dropOldest();
}

void LegionOP::dropOldest() {
    // After worldGone the front is waiting again, not shown, and so stays in the queue.
    if (invitationShown && !invitations.empty()) invitations.pop_front();
    invitationShown = false;
}

void LegionOP::startTicking() {
    if (ticking) return;
    // Without a scheduler, ticking stays false and a later call tries again.
    if (sg2d::SGScheduler* s = ui::directorScheduler()) {
        s->scheduleSelector(schedule_selector(LegionOP::tick), this, kTick, false);
        ticking = true;
    }
}

void LegionOP::stopTicking() {
    if (!ticking) return;
    // A director that went took its schedules with it.
    if (sg2d::SGScheduler* s = ui::directorScheduler(true)) s->unscheduleSelector(schedule_selector(LegionOP::tick), this);
    ticking = false;
}

void LegionOP::tick(float dt) {
    // The waiting ones age; one whose answer time ran out goes unseen (the
    // shown one lapses by its own countdown).
    for (size_t i = 0; i < invitations.size();) {
        Kept& kept = invitations[i];
        kept.waited += dt;
        // Zero seconds means no time limit. Otherwise an invitation lapses when less than
        // kLeastSeconds is left, so none pops up too late to be answered.
        const bool lapsed = kept.invitation.seconds > 0 &&
                            float(kept.invitation.seconds) - kept.waited < HeldOffers::kLeastSeconds;
        // Index 0 is spared only while it is on screen; the entries behind it may always go. After
        // an erase, i already stands at the next entry.
        if (lapsed && (i > 0 || !invitationShown)) {
            invitations.erase(invitations.begin() + long(i));
        } else {
            ++i;
        }
    }
    // One invitation at a time: the next waits for a later tick after dropOldest has cleared the
    // flag.
    if (invitationShown || invitations.empty() || HeldOffers::busy()) return;
    const LegionInvitation& oldest = invitations.front().invitation;
    PopUpUI* shown = PopUpNode::addPopUp(items::popUpNode(), kInviteOk, kInviteCancel, qv::escapeMarkup(oldest.text),
                                         this, 1, 0, 0, 0, false, ui::kWhite);
    if (shown == nullptr) return;  // no HUD yet: the next tick tries again
    // The countdown starts from what is left: 30 seconds with 12 already waited gives 18. Time on
    // screen counts as waited too, so an invitation shown again after a map change does not start
    // over.
    if (oldest.seconds > 0) shown->startCountdown(float(oldest.seconds) - invitations.front().waited, this, true);
    // Set only once the pop-up exists; set earlier, a failed attempt would block the queue with
    // nothing on screen.
    invitationShown = true;
}

}  // namespace quorvel
