/*
 * Lists the battlefields a player can queue for and carries out the choice made. create builds the
 * rows from a decoded record, each entry's row tagged with its index, and a tap leads by that tag
 * to joining, leaving, help, the shop or the ranking. Joining passes local team and level checks
 * before a request goes out. Requests start a wait that onReceived ends, after which the answer
 * either closes the window or leaves it open for another choice.
 */
#include "game/features/pvp/BattlefieldList.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/TeamModel.h"
#include "game/core/UserData.h"
#include "game/features/pvp/LeaderBoardContainer.h"
#include "game/features/pvp/PvpQueue.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/CloseChildListner.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/hud/NpcDialogSupport.h"
#include "game/world/Npc.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

constexpr uint16_t kListened[] = {msg::battlefield::kHelpReply, msg::battlefield::kJoinReply,
                                  msg::battlefield::kQueueLeaveReply};
constexpr int kActivityText = 58;
constexpr int kHelpText = 150, kLeaveText = 151;
constexpr int kNotLeader = 160, kTooManyMates = 161, kWrongLevel = 162, kLeftQueue = 159;
constexpr int kWaitHead = 154;
// The battlefield shop: the NPC shop of unit 3, kind 1.
constexpr const char* kShopWindow = "NpcTrade";
constexpr int64_t kShopUnit = 3, kShopKind = 1;
constexpr uint8_t kLeft = 1;

// The battlefield's record shares the arena menu's fields: the team size
// and the level bounds stand in its reserved places.
int8_t maxTeamMates(const BattlefieldEntry& e) { return int8_t(e.reserved1); }
// The bounds are read as signed 16-bit values, the same type checkLevel gives the player's level,
// so the two compare directly.
int16_t minLevel(const BattlefieldEntry& e) { return int16_t(e.reserved2); }
int16_t maxLevel(const BattlefieldEntry& e) { return int16_t(e.reserved3); }

}  // namespace

BattlefieldList::BattlefieldList() : listening(this, kListened) {}

BattlefieldList::~BattlefieldList() = default;

// npcId, withNpc and menuManage are set before build because the rows and the heading depend on
// them. On failure the reference from new is released and null returned; on success it is handed
// to the autorelease pool, so the caller must add or retain the window to keep it.
BattlefieldList* BattlefieldList::create(const UnitId& npc, Source source, const PvpMenuRecord& list,
                                         MenuManage* menuManage) {
    auto* w = new BattlefieldList();
    w->npcId = npc;
    w->withNpc = source == Source::kNpc;
    w->menuManage = menuManage;
    if (!w->init() || !w->build(source, list)) {
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool BattlefieldList::build(Source source, const PvpMenuRecord& list) {
    // Taps arrive long after the building and carry just an index, so the entries must stay in the
    // same order as the rows.
    entries = list.entries;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, pvp::kFrameLayout, "BattlefieldList");
    if (surface == nullptr) return false;
    if (withNpc) {
        pvp::showNpcHead(surface, pvp::findNpc(npcId), list.title);
    } else {
        // An activity list shows the record's figures; the VIP one passes -1 for the text and
        // zeros for the values.
        const bool vip = source == Source::kVip;
        pvp::showFigures(surface, vip ? -1 : kActivityText, false, vip ? 0 : list.valueP4, vip ? 0 : list.valueP6,
                         vip ? 0 : list.valueP2);
    }
    addRows();
    return true;
}

// Help takes the top place and the entries follow from the second. With rows 60 high, help is at 0
// and the entries at 60 and 120. The leave row also uses the second place, which is free because
// it is added just when there are no entries.
void BattlefieldList::addRows() {
    qv::UIScrollView* view = npcdialog::entryList(surface);
    if (view == nullptr) {
        sg2d::SGLogWarning("BattlefieldList: %s has no list", pvp::kFrameLayout);
        return;
    }
    // The layout's row is a pattern for the added ones and would otherwise show as an extra row.
    if (qv_uiedit::UEComponent* templ = surface->findComponent(pvp::kRowName)) templ->setVisible(false);
    const float h = pvp::rowHeight(surface);
    pvp::addRow(surface, view, 0, pvp::kHelpTag, UITextLookup::get(UITextLookup::kMenu, kHelpText), 0);
    if (entries.empty()) {
        pvp::addRow(surface, view, h, pvp::kLeaveTag, UITextLookup::get(UITextLookup::kMenu, kLeaveText), 0);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        pvp::addRow(surface, view, float(i + 1) * h, int(i), entries[i].label, entries[i].icon);
        // An NPC offers its own battlefield only.
        if (withNpc) break;
    }
    // The bounds are worked out once all rows are in, so that the scrolling range covers them.
    view->updateContentBounds();
}

void BattlefieldList::close() {
    // A repeated close stops here, so the parent dialog is not told twice.
    if (!beginClose()) return;
    // The NPC dialog holding this list shows its own page again.
    if (withNpc) {
        CloseChildListner::tellParent(this);
    }
}

void BattlefieldList::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (isClosing()) return;
    if (name == "close") {
        close();
        return;
    }
    if (name != "b1" || component == nullptr) return;
    // Rows share the name "b1", so the tag alone tells them apart. The special tags must stay
    // clear of the entry indexes, or an entry's tap would be taken for another action.
    const int tag = component->getTag();
    switch (tag) {
        case pvp::kShopTag: openShop(); return;
        case pvp::kRankingTag: openRanking(); return;
        case pvp::kLeaveTag:
            SendHandler::sendBattlefield5C0D();
            notice::startWaiting();
            return;
        case pvp::kHelpTag:
            SendHandler::sendBattlefield5C09();
            notice::startWaiting();
            return;
        default: join(tag); return;
    }
}

// Tags with no case of their own end up here, so the index is checked against the entries before
// use. The checks in checkEntry show their own notice, and a failed one sends no request and
// starts no wait.
void BattlefieldList::join(int index) {
    if (index < 0 || size_t(index) >= entries.size()) return;
    const BattlefieldEntry& entry = entries[size_t(index)];
    if (!checkEntry(entry)) return;
    // Without an NPC an empty unit id is sent in its place.
    SendHandler::sendBattlefield5C00(entry.mode, withNpc ? npcId : UnitId());
    notice::startWaiting();
}

// A stack given at creation wins, then the one this window is on, then the HUD's.
MenuManage* BattlefieldList::ownStack() const {
    if (menuManage != nullptr) return menuManage;
    return getMenuManage() != nullptr ? getMenuManage() : pvp::hudStack();
}

void BattlefieldList::openShop() {
    MenuOpeners::open(ownStack(), kShopWindow, MenuArgs({kShopUnit, kShopKind}));
}

void BattlefieldList::openRanking() {
    MenuManage* stack = ownStack();
    if (stack == nullptr) return;
    if (LeaderBoardContainer* frame = LeaderBoardContainer::createShowing(LeaderBoardContainer::kBattle)) {
        stack->addMenu(frame, 0);
    }
}

// A player without a team, or without user data, is checked by level alone.
bool BattlefieldList::checkEntry(const BattlefieldEntry& entry) const {
    return g_userData != nullptr && g_userData->getTeam() != nullptr ? checkTeam(entry) : checkLevel(entry);
}

// Leadership is tested first, then team size, then level, and the first failure gives the single
// notice shown. The level tested is the player's own; the mates' levels are not looked at here. If
// the team model, the team or the own user is missing, the level check decides by itself.
bool BattlefieldList::checkTeam(const BattlefieldEntry& entry) const {
    TeamModel* model = TeamModel::get();
    sg2d::SGObject* team = g_userData != nullptr ? g_userData->getTeam() : nullptr;
    User* own = pvp::ownUser();
    if (model == nullptr || team == nullptr || own == nullptr) return checkLevel(entry);
    if (uint32_t(own->getRoleId()) != model->getLeaderId(team)) {
        notice::red(UITextLookup::kMenu, kNotLeader);
        return false;
    }
    // A team of exactly the permitted size passes; one more is refused.
    if (model->getMateCount(team) > int(maxTeamMates(entry))) {
        notice::red(UITextLookup::kMenu, kTooManyMates);
        return false;
    }
    return checkLevel(entry);
}

// Both bounds are included: for 30 to 39, levels 30 and 39 pass and 40 is refused. Without an own
// user the level counts as 0, which fails any lower bound above 0.
bool BattlefieldList::checkLevel(const BattlefieldEntry& entry) const {
    User* own = pvp::ownUser();
    const int16_t level = own != nullptr ? int16_t(own->getLevel()) : 0;
    if (level < minLevel(entry) || level > maxLevel(entry)) {
        notice::red(UITextLookup::kMenu, kWrongLevel);
        return false;
    }
    return true;
}

void BattlefieldList::onReceived(NetPackage* packet) {
    // The wait ends before the answer is looked at, so a refused or damaged one does not leave the
    // player waiting.
    notice::stopWaiting();
    switch (packet->getType()) {
        case msg::battlefield::kJoinReply: onJoined(packet); return;
        case msg::battlefield::kQueueLeaveReply: onQueueLeft(packet); return;
        case msg::battlefield::kHelpReply: onHelp(packet); return;
        default: return;
    }
}

void BattlefieldList::onJoined(NetPackage* packet) {
    BattlefieldJoinReply reply;
    if (!reply.decode(packet)) {
        sg2d::SGLogWarning("BattlefieldList: a damaged queue answer");
        // A damaged answer is shown as a refusal without text, and the list stays open so the
        // player can choose again.
        pvp::showRefusal(packet->getFlag(), std::string(), pvp::kBattlefieldPopUp);
        return;
    }
    if (reply.refused) {
        pvp::showRefusal(packet->getFlag(), reply.text, pvp::kBattlefieldPopUp);
        return;
    }
    // The pop-up with the waiting time is put up before the list closes, so the player still sees
    // that the queue was joined.
    pvp::showWait(pvp::waitText(UITextLookup::get(UITextLookup::kMenu, kWaitHead), reply.waitSeconds),
                  pvp::kBattlefieldPopUp);
    close();
}

void BattlefieldList::onQueueLeft(NetPackage* packet) {
    if (notice::refused(packet)) return;
    const uint8_t left = packet->readByte();
    // Validity is tested after the read, since it is the read that shows whether the byte was
    // there.
    if (!packet->isValid()) {
        sg2d::SGLogWarning("BattlefieldList: a damaged queue-leave answer");
        return;
    }
    // Any valid answer closes the list; the notice of having left appears for the value 1 alone.
    if (left == kLeft) notice::green(UITextLookup::kMenu, kLeftQueue);
    close();
}

// Help leaves the list open beneath, since reading it makes no choice. A refused or damaged answer
// shows no help.
void BattlefieldList::onHelp(NetPackage* packet) {
    if (notice::refused(packet)) return;
    const std::string help = packet->readString();
    if (!packet->isValid()) {
        sg2d::SGLogWarning("BattlefieldList: a damaged help text");
        return;
    }
    pvp::showHelp(help);
}

}  // namespace quorvel
