/*
 * Fetches the progress reward, shows it and sends the claim for it. The request leaves in init,
 * but nothing is drawn until onReceived passes a readable answer to onReward, which stores it and
 * calls refresh. The stored reward then decides whether a click on the claim button sends
 * anything. The answer to a claim goes to onClaim, which changes the marks without asking for the
 * reward again.
 */
#include "game/features/dungeons/TOFReward.h"
#include "game/ui/SetUpMaker.h"

#include "game/features/dungeons/TOFMainGui.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

constexpr uint16_t kListened[] = {msg::tof::kProgressRewardReply, msg::tof::kProgressClaimReply};
constexpr int kUpsideDown = -1;
constexpr int kPlainFrame = 0;

}  // namespace

// The listener table is built with the object, ahead of the request in init, so the answer cannot
// come before it.
TOFReward::TOFReward() : listening(this, kListened) {}

TOFReward* TOFReward::create() {
    return ui::SetUpMaker::setUpOrDrop(new TOFReward(), &TOFReward::init);
}

bool TOFReward::init() {
    notice::startWaiting();
    SendHandler::sendDungeon433B();
    return true;
}

void TOFReward::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    // The wait ends before the type is looked at, so a refused or damaged answer ends it as well.
    notice::stopWaiting();
    switch (packet->getType()) {
        case msg::tof::kProgressRewardReply: onReward(packet); break;
        case msg::tof::kProgressClaimReply: onClaim(packet); break;
        default: break;
    }
}

// The answer is decoded into a local holder first: on failure the reward shown so far stays
// untouched while the window closes.
void TOFReward::onReward(NetPackage* packet) {
    ReplyHolder<TOFProgressRewardResponse> next = ui::answer<TOFProgressRewardResponse>(
        packet, TOFProgressRewardResponse::kTypeField, "TOFReward", "a damaged reward closes the window");
    if (!next) {
        close();
        return;
    }
    reward = std::move(next);
    refresh();
}

void TOFReward::onClaim(NetPackage* packet) {
    // A refusal returns before any mark changes, so the player can press the button again.
    if (notice::refused(packet)) return;
    showClaimable(false);
    if (TOFMainGui* tower = TOFMainGui::getInstance()) tower->refreshRewardMarks();
}

void TOFReward::showClaimable(bool claimable) {
    ui::UESurfaceNode::setShown(surface, "b1", claimable);
    ui::UESurfaceNode::setShown(surface, "4", !claimable);
}

void TOFReward::refresh() {
    // The layout is loaded once; a later answer refills the same surface.
    if (surface == nullptr) surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "TOFReward");
    if (surface == nullptr || !reward) return;
    surface->setLabelText("2", reward->text);
    if (ui::UEPCanvas* holder = surface->findCanvas("itemshow1")) {
        // The tag carries the item's id to onComponentClicked, which reads it back to open the
        // detail.
        holder->setUserTag(int(reward->itemId));
        // The previous icon must go first, or a second answer would lay a new one over it.
        holder->removeAllChildrenWithCleanup(true);
        const sg2d::SGSize size = holder->getContentSize();
        if (ItemShow* icon = ItemShow::create(kUpsideDown, kPlainFrame, size, true)) {
            icon->setItemData(int16_t(reward->iconId), int16_t(uint16_t(reward->count)),
                              int8_t(uint8_t(reward->quality)), 0);
            icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            icon->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
            // The canvas takes the tap: it carries the item's id.
            icon->setTouchEnabled(false);
            holder->addChild(icon);
        }
    }
    showClaimable(reward->claimable != 0);
}

void TOFReward::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
    } else if (name == "b1") {
        // Until a reward has come, or when it is not claimable, a click starts no wait and sends
        // no request.
        if (!reward || reward->claimable == 0) return;
        notice::startWaiting();
        SendHandler::sendDungeon433D();
    } else if (name == "itemshow1" && component != nullptr) {
        ItemDetail* detail = ItemDetail::createWithGoodsDetail(uint32_t(component->getUserTag()));
        MenuManage* stack = items::hudStack();
        if (detail != nullptr && stack != nullptr) stack->addMenu(detail, 0);
    }
}

}  // namespace quorvel
