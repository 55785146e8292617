/*
 * Draws the gift series into fixed slots of the layout and keeps the current gift's block up to
 * date. init asks for the list, onGiftList stores it and buildGiftList draws each gift according
 * to its state. The current gift's look depends on claimState, which comes from the opener and
 * goes back to counting after a granted claim. Countdown calls from outside reach the window
 * through OnlineGiftListener and act on currentBlock, which is set only when a current gift is
 * drawn as counting.
 */
#include "game/features/activities/OnLineBigReward.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"

#include <cstdint>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/activities/RewardIcons.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/CountedName.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/hud/HudRules.h"
#include "game/ui/hud/MailRepair.h"

namespace quorvel {

namespace {

namespace mh = msg::rewardhub;

constexpr uint16_t kListened[] = {mh::kGiftList, mh::kGiftClaimed};
const qv::QVColor4F kYellow{1, 1, 0, 1};

OnLineBigReward* g_instance = nullptr;

using ui::show;

// A null label is ignored, so callers can pass a lookup's result straight in. Without a colour the
// label keeps the one it has.
void setText(ui::UEPLabel* label, const std::string& text, const qv::QVColor4F* colour = nullptr) {
    if (label == nullptr) return;
    label->setText(text);
    if (colour != nullptr) label->setTextColor(*colour);
}

// The layout's own slots: the first unnumbered, the others by 0-based index.
std::string slotName(const char* base, int index) {
    // Index 0 gives "zxsj", index 2 gives "zxsj2". Blocks and canvases count from 1 instead, so
    // the gift at index 2 uses label "zxsj2" but block "u3" and canvas "3".
    return index == 0 ? std::string(base) : base + std::to_string(index);
}

}  // namespace

OnLineBigReward* OnLineBigReward::getInstance() { return g_instance; }

OnLineBigReward::OnLineBigReward(uint8_t claimState, int32_t remainingSeconds)
    : claimState(claimState), remainingSeconds(remainingSeconds), listening(this, kListened) {
    g_instance = this;
    // Registered from construction on, so countdown calls can arrive before any list; the null
    // check on currentBlock covers that time.
    OnlineGiftListener::set(this);
}

// Leaves the listener slot first so that no countdown call reaches a destroyed window. The
// instance pointer is cleared only if a newer window has not replaced it.
OnLineBigReward::~OnLineBigReward() {
    OnlineGiftListener::leave(this);
    if (g_instance == this) g_instance = nullptr;
}

OnLineBigReward* OnLineBigReward::create(uint8_t claimState, int32_t remainingSeconds) {
    return ui::SetUpMaker::setUpOrDrop(new OnLineBigReward(claimState, remainingSeconds), &OnLineBigReward::init);
}

bool OnLineBigReward::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "OnLineBigReward");
    // Checked before the waiting indicator starts, so a failed load sends no request and leaves no
    // indicator behind.
    if (surface == nullptr) return false;
    currentBlock = nullptr;
    notice::startWaiting();
    SendHandler::sendReward530B();
    return true;
}

void OnLineBigReward::close() {
    requestClose();
}

void OnLineBigReward::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case mh::kGiftList: onGiftList(packet); return;
        case mh::kGiftClaimed: onClaimResult(packet); return;
        default: return;
    }
}

void OnLineBigReward::onGiftList(NetPackage* packet) {
    ReplyHolder<OnLineBigRewardResponse> list = ui::answer<OnLineBigRewardResponse>(
        packet, OnLineBigRewardResponse::kTypeField, "OnLineBigReward", "a damaged gift list is not shown");
    // A damaged list leaves the earlier gifts and their drawing as they were; the indicator is
    // stopped either way.
    if (list) {
        gifts = list->gifts;
        buildGiftList();
    }
    notice::stopWaiting();
}

void OnLineBigReward::onClaimResult(NetPackage* packet) {
    if (notice::refused(packet)) return;
    if (MailRepair* strip = MailRepair::getInstance()) strip->clearTimedEvent();
    // Must be set before the next list is drawn: fillBlock takes the state from here and not from
    // the gift, and would otherwise offer the claim button for the following gift at once.
    claimState = kCounting;
    SendHandler::sendReward530B();
    notice::stopWaiting();
}

void OnLineBigReward::buildGiftList() {
    if (surface == nullptr) return;
    for (size_t i = 0; i < gifts.size(); ++i) {
        const OnLineGiftInfo& gift = gifts[i];
        const int index = int(i);
        ui::UEPFileNode* block = surface->findFileNode("u" + std::to_string(index + 1));
        // A plain gift is drawn into the surface's own labels and canvas, with its block hidden;
        // the other two states are drawn inside the block. A gift in any other state is left
        // undrawn.
        if (gift.giftState == OnLineGiftInfo::kPlain) {
            show(block, false);
            setText(surface->findLabel(slotName("zxsj", index)), gift.onlineTimeText, &kYellow);
            setText(surface->findLabel(slotName("wpm", index)), nameText(gift));
            placeItem(surface->findCanvas(std::to_string(index + 1)), gift);
        } else if (gift.giftState == OnLineGiftInfo::kShown || gift.giftState == OnLineGiftInfo::kCurrent) {
            // A list longer than the layout's blocks shows what fits.
            if (block != nullptr) fillBlock(block, index, gift);
        }
    }
}

void OnLineBigReward::fillBlock(ui::UEPFileNode* block, int index, const OnLineGiftInfo& gift) {
    ui::UEPToggleButton* row = block->findToggleButton("bbtt1");
    if (row != nullptr) {
        // The toggle serves as a highlight only: it takes no touches and is checked further down
        // for the current gift.
        row->setTouchEnabled(false);
        row->setTag(index);
    }
    placeItem(block->findCanvas("1"), gift);
    setText(block->findLabel("zxsj"), gift.onlineTimeText, &kYellow);
    setText(block->findLabel("wpm"), nameText(gift));
    ui::UEPImageBox* clock = block->findImageBox("sy");
    ui::UEPLabel* left = block->findLabel("sy1");
    ui::UEPButton* waiting = block->findButton("qd1");
    ui::UEPButton* claim = block->findButton("qd");
    // Both buttons start hidden, so a gift that is merely shown, or a claimState other than the
    // two known ones, ends up with neither.
    show(claim, false);
    show(waiting, false);
    if (gift.giftState == OnLineGiftInfo::kShown) {
        show(clock, false);
        show(left, false);
        return;
    }
    if (row != nullptr) row->setChecked(true);
    if (claimState == kCounting) {
        show(clock, true);
        show(left, true);
        setText(left, hud::clockText(remainingSeconds));
        show(waiting, true);
        // Remembered so that showCountdownText and showClaimable can update this block without
        // redrawing the list.
        currentBlock = block;
    } else if (claimState == kClaimable) {
        show(clock, false);
        setText(left, "");
        show(claim, true);
    }
}

void OnLineBigReward::placeItem(ui::UEPCanvas* canvas, const OnLineGiftInfo& gift) {
    if (canvas == nullptr) return;
    canvas->setTag(int(gift.itemId));
    // The detail kind itself is stored in the pointer, not an address: nothing is allocated or
    // owned, and it must never be dereferenced. onComponentClicked casts it back, with the item id
    // from the tag.
    canvas->setUserData(reinterpret_cast<void*>(uintptr_t(gift.detailKind)));
    // Each list is drawn afresh: the icon of an earlier one goes first.
    rewards::emptySlot(canvas);
    rewards::placeIcon(canvas, gift.icon, gift.count, uint8_t(gift.quality));
}

std::string OnLineBigReward::nameText(const OnLineGiftInfo& gift) {
    // Counts of 0 and 1 give the bare name; the count is added from 2 on.
    if (gift.count < 2) return gift.itemName;
    return ui::countedName(gift.itemName, gift.count);
}

// Shows the waiting button and hides the claim button, the reverse of showClaimable. The text
// arrives ready-made, and remainingSeconds is not touched.
void OnLineBigReward::showCountdownText(const std::string& text) {
    if (currentBlock == nullptr) return;
    if (ui::UEPLabel* left = currentBlock->findLabel("sy1")) {
        left->setVisible(true);
        left->setText(text);
    }
    show(currentBlock->findButton("qd1"), true);
    show(currentBlock->findButton("qd"), false);
}

// Switches the block's widgets to the look fillBlock gives a claimable gift, without asking for
// the list again.
void OnLineBigReward::showClaimable() {
    if (currentBlock == nullptr) return;
    show(currentBlock->findImageBox("sy"), false);
    setText(currentBlock->findLabel("sy1"), "");
    show(currentBlock->findButton("qd1"), false);
    show(currentBlock->findButton("qd"), true);
}

void OnLineBigReward::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
        return;
    }
    if (name == "qd") {
        for (const OnLineGiftInfo& gift : gifts) {
            // The claim request carries no gift id; the list is searched only to make sure that a
            // current gift exists, and without one nothing is sent.
            if (gift.giftState != OnLineGiftInfo::kCurrent) continue;
            notice::startWaiting();
            SendHandler::sendReward530D();
        }
        return;
    }
    if (component == nullptr) return;
    // The name only shows that an item canvas was tapped. Which item it is comes from the
    // component, because the canvas inside each block is looked up as "1" whatever the gift's
    // index: a tap in block "u3" may arrive as "1" and still opens the third gift's item.
    for (size_t n = 1; n <= gifts.size(); ++n) {
        if (name != std::to_string(n)) continue;
        const auto kind = uint8_t(reinterpret_cast<uintptr_t>(component->getUserData()));
        ItemDetail* detail = ItemDetail::createForRewardItem(uint32_t(component->getTag()), kind);
        MenuManage* hud = items::hudStack();
        if (detail != nullptr && hud != nullptr) hud->addMenu(detail, 0);
        return;
    }
}

}  // namespace quorvel
