/*
 * Every list reply redraws the window, and a granted claim changes one row in place. onReceived
 * routes the listened packet types: a list goes through showDayMarks and buildRewardList, which
 * has buildRow fill one entry of rows at a time, while a login notice only leads to a fresh
 * request. A tap on a claim button is looked up in rows, its key is sent, and its index waits in
 * claimedRow for onClaimed. claimableFlag runs through all of this and is read in the destructor,
 * where it decides about the strip's icon.
 */
#include "game/features/activities/LoginRewardUI.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"

#include <algorithm>
#include <string>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/activities/RewardIcons.h"
#include "game/features/items/ItemShow.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/hud/MailRepair.h"

namespace quorvel {

namespace {

namespace mr = msg::rewards;

// Keep in step with the switch in onReceived: a type listed only here would end in its default
// branch.
constexpr uint16_t kListened[] = {mr::kLoginList, mr::kLoginClaimed, mr::kLoginNotice};
constexpr int kCentred = 1;

LoginRewardUI* g_current = nullptr;

// The scroll pan the template sits in.
ui::UEPScrollPan* panHolding(sg2d::SGNode* node) {
    // Starts at the parent and climbs, so the template may be nested at any depth below the pan. A
    // null node, or one without such an ancestor, gives null.
    for (sg2d::SGNode* n = node != nullptr ? node->getParent() : nullptr; n != nullptr; n = n->getParent()) {
        if (auto* pan = dynamic_cast<ui::UEPScrollPan*>(n)) return pan;
    }
    return nullptr;
}

using ui::show;

}  // namespace

LoginRewardUI* LoginRewardUI::getCurrent() { return g_current; }

LoginRewardUI::LoginRewardUI() : listening(this, kListened) { g_current = this; }

LoginRewardUI::~LoginRewardUI() {
    // A claim went through: the strip's icon has nothing left to offer.
    if (claimableFlag == 0) {
        if (MailRepair* strip = MailRepair::getInstance()) strip->hideLoginReward();
    }
    // The constructor of a newer window may already have taken the pointer, so an older one clears
    // it only while it is still its own.
    if (g_current == this) g_current = nullptr;
}

LoginRewardUI* LoginRewardUI::create() {
    return ui::SetUpMaker::setUpOrDrop(new LoginRewardUI(), &LoginRewardUI::init);
}

bool LoginRewardUI::init() {
    setVisible(false);
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LoginRewardUI");
    // A failed load does not fail the set-up: the list is requested all the same, and showDayMarks
    // and buildRewardList return early on the null pointers.
    if (surface != nullptr) {
        templ = surface->findFileNode(kRowTemplate);
        show(templ, false);
        if (ui::UEPScrollPan* pan = panHolding(templ)) {
            listView = pan->getScrollView();
            if (listView != nullptr) listView->scrollX = false;
        }
    }
    requestList();
    return true;
}

// The waiting indicator started here is stopped by onList on both of its paths, the damaged list
// included.
void LoginRewardUI::requestList() {
    notice::startWaiting();
    SendHandler::sendReward531F();
}

void LoginRewardUI::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case mr::kLoginList: onList(packet); return;
        case mr::kLoginClaimed: onClaimed(packet); return;
        case mr::kLoginNotice: requestList(); return;
        default: return;
    }
}

void LoginRewardUI::onList(NetPackage* packet) {
    ReplyHolder<LoginRewardInfo> info = ui::answer<LoginRewardInfo>(
        packet, LoginRewardInfo::kTypeField, "LoginRewardUI", "a damaged list closes the window");
    if (!info) {
        // Set back to 1 so that the destructor leaves the strip's icon alone when the window
        // closes over an unreadable list.
        claimableFlag = 1;
        notice::stopWaiting();
        close();
        return;
    }
    loginDay = info->loginDay;
    showDayMarks();
    buildRewardList(info->entries);
    setVisible(true);
    notice::stopWaiting();
}

void LoginRewardUI::onClaimed(NetPackage* packet) {
    if (notice::refused(packet)) {
        // The fresh list redraws the buttons from the server's state and resets claimedRow, which
        // still points at the refused row.
        requestList();
        return;
    }
    // Not final: buildRow raises the flag to 1 again if a later list still holds a claimable
    // entry.
    claimableFlag = 0;
    // A list drawn between the claim and its reply has put claimedRow back to -1; then no row is
    // touched here, but the flag has still dropped.
    if (claimedRow >= 0 && size_t(claimedRow) < rows.size()) {
        show(rows[size_t(claimedRow)].claim, false);
        show(rows[size_t(claimedRow)].mark, true);
    }
    claimedRow = -1;
    notice::stopWaiting();
}

void LoginRewardUI::showDayMarks() {
    if (surface == nullptr) return;
    // Image names are ten times the day plus 2 for a day gone by, plus 3 for the current one. With
    // loginDay 3 that shows "12", "22" and "33"; with 0 nothing is shown, and above 7 all seven
    // days get the first kind.
    for (uint32_t d = 1; d <= uint32_t(kDays); ++d) {
        if (d < loginDay) {
            show(surface->findImageBox(std::to_string(10 * d + 2)), true);
        } else if (d == loginDay) {
            show(surface->findImageBox(std::to_string(10 * d + 3)), true);
            return;
        }
    }
}

void LoginRewardUI::buildRewardList(const std::vector<LoginDayReward>& entries) {
    if (listView != nullptr) {
        // Needs the old rowCount, so it runs before the reset below. Row 0 is the layout's own
        // template and has to survive: after a list of three rows, only tags 101 and 102 are
        // removed.
        for (int i = 0; i < rowCount; ++i) {
            if (i > 0) listView->removeContentByTag(kRowTagBase + i, true);
        }
    }
    rowCount = 0;
    rows.clear();
    claimedRow = -1;
    if (templ == nullptr || listView == nullptr) return;
    const float height = templ->getContentSize().height;
    // Capped to a 0-based row index: loginDay 3 gives target 3 and a scroll to 4 row heights,
    // loginDay 9 gives target 6 and 7 heights. If the list has no row at that index, the view is
    // not scrolled.
    const uint32_t target = std::min(loginDay, kLastTargetRow);
    for (size_t i = 0; i < entries.size(); ++i) {
        Row row;
        ui::UEPFileNode* node = buildRow(int(i), entries[i], row);
        // Stopping instead of skipping keeps rows[i] matched to entries[i] and the tags free of
        // gaps, which the removal loop relies on.
        if (node == nullptr) break;
        node->setPosition(sg2d::SGPoint(0, float(i) * height));
        if (i == 0) {
            // The template already sits in the pan, so it is not added again; its tag lies outside
            // the range used for the clones.
            node->setTag(kTemplateTag);
        } else {
            node->setTag(kRowTagBase + int(i));
            listView->addContent(node);
        }
        rows.push_back(row);
        ++rowCount;
    }
    // Once every row is in, so that the view can reach the day's row.
    if (target < rows.size()) listView->scrollTo(0, float(target + 1) * height, kCentred);
}

ui::UEPFileNode* LoginRewardUI::buildRow(int index, const LoginDayReward& entry, Row& row) {
    // Entry 0 is drawn into the template itself, later entries into clones of it. A missing
    // decoder or a failed clone gives null, which ends the list in the caller.
    ui::UEPFileNode* node = templ;
    if (index > 0) {
        ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
        node = decoder != nullptr
                   ? dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, kRowTemplate, index))
                   : nullptr;
    }
    if (node == nullptr) return nullptr;
    node->setVisible(true);
    row.node = node;
    show(node->findImageBox("l" + std::to_string(index + 1)), true);
    // The template is reused: the last list's icons go first.
    for (int k = 1; k <= kMostSlots; ++k) rewards::emptySlot(node->findCanvas("b" + std::to_string(k)));
    for (size_t k = 0; k < entry.items.size(); ++k) {
        ui::UEPCanvas* slot = node->findCanvas("b" + std::to_string(k + 1));
        if (slot == nullptr) continue;
        slot->setVisible(true);
        const LoginRewardItem& item = entry.items[k];
        ItemShow* icon = rewards::placeIcon(slot, item.iconId, item.count, item.quality);
        rewards::askDetailOnTap(icon, int(k), this, kDetailCommand, item.itemId, item.detailKind);
    }
    row.claim = node->findButton("lq");
    row.mark = node->findImageBox("bj");
    row.claimKey = entry.claimKey;
    // Both are hidden first because row 0 may still show the button or mark of the previous list.
    show(row.claim, false);
    show(row.mark, false);
    if (entry.claimable == LoginDayReward::kClaimable) {
        claimableFlag = 1;
        if (row.claim != nullptr) {
            // All claim buttons share this name, which onComponentClicked tests for; it then tells
            // the rows apart by comparing pointers.
            row.claim->setName(kClaimName);
            row.claim->setVisible(true);
        }
    }
    return node;
}

void LoginRewardUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
        return;
    }
    if (name != kClaimName || component == nullptr) return;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].claim != component) continue;
        // Noted before sending, since onClaimed takes no row from the reply and depends on this
        // index.
        claimedRow = int(i);
        SendHandler::sendLoginRewardClaim(rows[i].claimKey);
        return;
    }
}

void LoginRewardUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || action->getCommand() != kDetailCommand) return;
    rewards::openDetailOf(event);
}

}  // namespace quorvel
