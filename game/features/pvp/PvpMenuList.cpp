/*
 * Builds the arena menu's rows from a menu record and turns each click into a request. A row's tag
 * carries its meaning from addItems to onComponentClicked: an index into the entries, or one of
 * the special tags for help, leaving, shop and ranking. Answers come back through onReceived, and
 * being queued or having left the queue closes the menu. currentMode links the two directions, as
 * the help and leave requests send whichever mode was listed first or queued for last.
 */
#include "game/features/pvp/PvpMenuList.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/pvp/LeaderBoardContainer.h"
#include "game/features/pvp/PvpArenaBattleAgain.h"
#include "game/features/pvp/PvpQueue.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcPackRequest.h"
#include "game/net/NpcPackResponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/CloseChildListner.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/NpcDialogSupport.h"

namespace quorvel {

namespace {

constexpr uint16_t kListened[] = {msg::arena::kQueueUpReply, msg::arena::kQuitQueueReply, msg::arena::kHelpReply};
constexpr uint16_t kShopGoods = NpcPackResponse::kTypeField;
constexpr const char* kShopWindow = "NpcTrade";

}  // namespace

PvpMenuList::PvpMenuList() : listening(this, kListened) {}

// Shop goods are listened for only once askShop has run, so that registration is undone here under
// its own flag.
PvpMenuList::~PvpMenuList() {
    if (shopListening) SendHandler::removeListener(kShopGoods, this);
}

// The NPC fields are set before build, which picks the header and the number of rows by them.
PvpMenuList* PvpMenuList::create(const UnitId& npc, bool withNpc, const PvpMenuRecord& menu) {
    auto* w = new PvpMenuList();
    w->npcId = npc;
    w->withNpc = withNpc;
    if (!w->init() || !w->build(menu)) {
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool PvpMenuList::build(const PvpMenuRecord& menu) {
    // The row labels come from the texts file, so it is probed first, and the menu is refused
    // before any layout is loaded. Only the flag matters here; the text itself is dropped.
    bool texts = false;
    (void)PvpArenaBattleAgain::arenaText("joinQueue", &texts);
    if (!texts) {
        sg2d::SGLogWarning("PvpMenuList: no arena texts, no menu");
        return false;
    }
    entries = menu.entries;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, pvp::kFrameLayout, "PvpMenuList");
    if (surface == nullptr) return false;
    if (withNpc) {
        pvp::showNpcHead(surface, pvp::findNpc(npcId), menu.title);
    } else {
        pvp::showFigures(surface, kActivityText, true, menu.valueP4, menu.valueP6, menu.valueP2);
    }
    addItems();
    return true;
}

// Rows are stacked by a running offset. With a row height of 40, help sits at 0 and the entries at
// 40, 80 and so on; without a help text the first entry moves up to 0. An empty entry list gives a
// leave row instead.
void PvpMenuList::addItems() {
    qv::UIScrollView* view = npcdialog::entryList(surface);
    if (view == nullptr) {
        sg2d::SGLogWarning("PvpMenuList: %s has no list", pvp::kFrameLayout);
        return;
    }
    // The layout's own row serves as the template for the others and must not show itself.
    if (qv_uiedit::UEComponent* templ = surface->findComponent(pvp::kRowName)) templ->setVisible(false);
    const float h = pvp::rowHeight(surface);
    float y = 0;
    const std::string help = PvpArenaBattleAgain::arenaText("helpItem");
    if (!help.empty()) {
        pvp::addRow(surface, view, y, pvp::kHelpTag, help, 0);
        y += h;
    }
    if (entries.empty()) {
        const std::string leave = PvpArenaBattleAgain::arenaText("exit");
        if (!leave.empty()) pvp::addRow(surface, view, y, pvp::kLeaveTag, leave, 0);
    } else {
        // Until the player queues from this menu, help asks about the first entry's mode.
        currentMode = entries.front().mode;
        for (size_t i = 0; i < entries.size(); ++i) {
            pvp::addRow(surface, view, y, int(i), entries[i].label, entries[i].icon);
            y += h;
            // Opened from an NPC, the menu offers the first entry alone.
            if (withNpc) break;
        }
    }
    view->updateContentBounds();
}

void PvpMenuList::close() {
    // Several paths can ask to close; only the first gets past this, so the parent is told once.
    if (!beginClose()) return;
    if (withNpc) {
        CloseChildListner::tellParent(this);
    }
}

void PvpMenuList::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (isClosing()) return;
    if (name == "close") {
        close();
        return;
    }
    if (name != "b1" || component == nullptr) return;
    switch (const int tag = component->getTag()) {
        case pvp::kShopTag: askShop(); return;
        case pvp::kRankingTag: openRanking(); return;
        case pvp::kLeaveTag: {
            PVPRequestToQuitQueueUp request(currentMode);
            SendHandler::sendRequest(&request);
            notice::startWaiting();
            return;
        }
        case pvp::kHelpTag: {
            PVPRequestToHelpString request(currentMode);
            SendHandler::sendRequest(&request);
            notice::startWaiting();
            return;
        }
        // Every other tag is taken as an entry index, and queue checks its range.
        default: queue(tag); return;
    }
}

// With an NPC the request carries that NPC's id, otherwise a default unit id. The mode is
// remembered so that a later help or leave request refers to this queue.
void PvpMenuList::queue(int index) {
    if (index < 0 || size_t(index) >= entries.size()) return;
    const uint8_t mode = entries[size_t(index)].mode;
    const UnitId none;
    PVPRequestToQueueUp request(withNpc ? npcId.getBytes() : none.getBytes(), mode);
    SendHandler::sendRequest(&request);
    currentMode = mode;
    notice::startWaiting();
}

// The listener is added before the request goes out and at most once, however often the shop is
// asked for. It then stays until the menu is destroyed.
void PvpMenuList::askShop() {
    if (!shopListening) {
        SendHandler::addListener(kShopGoods, this);
        shopListening = true;
    }
    const UnitId shop(kShopUnit);
    NpcPackRequest request(&shop);
    SendHandler::sendRequest(&request);
}

void PvpMenuList::openRanking() {
    MenuManage* stack = pvp::hudStack();
    // The stack is checked before the frame is made, so no leaderboard is created without a place
    // to go.
    if (stack == nullptr) return;
    if (LeaderBoardContainer* frame = LeaderBoardContainer::createShowing(LeaderBoardContainer::kPvpMatch)) {
        stack->addMenu(frame, 0);
    }
}

void PvpMenuList::onReceived(NetPackage* packet) {
    switch (packet->getType()) {
        case kShopGoods: onShopGoods(packet); return;
        case msg::arena::kHelpReply: onHelp(packet); return;
        case msg::arena::kQuitQueueReply: onQueueLeft(packet); return;
        case msg::arena::kQueueUpReply:
            notice::stopWaiting();
            // Only a granted wait closes the menu; after a refusal it stays open for another
            // choice.
            if (PvpArenaBattleAgain::showQueueAnswer(packet)) close();
            return;
        default: return;
    }
}

void PvpMenuList::onShopGoods(NetPackage* packet) {
    if (packet->getFlag() != 0) return;
    ReplyHolder<NpcPackResponse> goods(new NpcPackResponse());
    if (!goods->decode(packet)) {
        sg2d::SGLogWarning("PvpMenuList: damaged shop goods");
        return;
    }
    // The kind byte follows the goods in the packet, so it can be read only after they decode.
    // Validity is checked after the read, because a short packet shows only then.
    const uint8_t kind = packet->readByte();
    if (!packet->isValid()) {
        sg2d::SGLogWarning("PvpMenuList: the shop goods lack their kind");
        return;
    }
    if (kind != kShopOpens) {
        // For a kind that doesn't open the shop, a refusal text comes next in the packet; it is
        // shown only if it was read whole.
        const std::string refusal = packet->readString();
        if (packet->isValid()) notice::redServer(refusal);
        return;
    }
    MenuArgs args({int64_t(kShopUnit), int64_t(kShopMode)});
    // release() gives the goods up to the menu arguments, so the local holder no longer frees them
    // and the shop window can use them.
    args.reply = MenuArgs::holdReply(goods.release());
    MenuOpeners::open(pvp::hudStack(), kShopWindow, args);
}

void PvpMenuList::onHelp(NetPackage* packet) {
    if (notice::refused(packet)) return;
    notice::stopWaiting();
    const std::string help = packet->readString();
    if (packet->isValid()) pvp::showHelp(help);
}

void PvpMenuList::onQueueLeft(NetPackage* packet) {
    if (notice::refused(packet)) return;
    notice::stopWaiting();
    // A missing text only skips the notice; the menu closes either way.
    const std::string left = PvpArenaBattleAgain::arenaText("exitQueue");
    if (!left.empty()) notice::redOwn(left);
    close();
}

}  // namespace quorvel
