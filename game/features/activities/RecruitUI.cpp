/*
 * Asks for the recruiting status once the layout is loaded, stores the reply's values and draws
 * them as labels and a line of reward rows. The layout's own row is both the first row and the
 * pattern the others are cloned from. Tags tie rows to entries both ways: a row's tag lets findRow
 * reach it by entry index, and the claim button's tag leads a tap back to its entry. A claim
 * stores that index before its request goes out, and the answer changes the row in place without a
 * rebuild.
 */
#include "game/features/activities/RecruitUI.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/activities/RewardIcons.h"
#include "game/features/items/ItemDetail.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/LabelText.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/RowParts.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedRequest.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

namespace mr = msg::rewards;

constexpr uint16_t kListened[] = {mr::kRecruitInfo, mr::kRecruitClaimed};
constexpr uint32_t kGreenRgb = 0x00FF00, kRedRgb = 0xFF0000, kYellowRgb = 0xFFFF00;

using ui::show;

using ui::setLabel;

// What each state shows: the claim button, the locked button, the mark.
struct StateLook {
    bool claim, locked, claimed;
};
// At most one flag is set. A state outside the three known ones hides both buttons and the mark,
// so the row stays visible but offers no claim.
StateLook lookOf(uint8_t state) {
    switch (state) {
        case RecruitRewardEntry::kLocked: return {false, true, false};
        case RecruitRewardEntry::kClaimable: return {true, false, false};
        case RecruitRewardEntry::kClaimed: return {false, false, true};
        default: return {false, false, false};
    }
}

// The tag a row's copy carries: the template keeps the layout's 0.
int rowTag(int index) { return index == 0 ? 0 : index + 1; }

}  // namespace

// listening is the last member declared, so it is built after the members the handlers use and
// destroyed before them.
RecruitUI::RecruitUI() : listening(this, kListened) {}

RecruitUI* RecruitUI::create() {
    return ui::SetUpMaker::setUpOrDrop(new RecruitUI(), &RecruitUI::init);
}

bool RecruitUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "RecruitUI");
    if (surface == nullptr) return false;
    // The template stays hidden until a status with entries arrives; otherwise the layout's
    // unfilled row would show during the wait.
    show(surface->findFileNode(kRowTemplate), false);
    ui::hideWorldBehind(surface);
    requestRecruitInfo();
    return true;
}

void RecruitUI::requestRecruitInfo() {
    ui::sendWaited(RecruitRequest());
}

void RecruitUI::claimReward(uint32_t rewardId) {
    ui::sendWaited(GetRecruitRewardRequset(rewardId));
}

qv::UIScrollView* RecruitUI::listView() const {
    return ui::scrollViewOf(surface, kListPan);
}

void RecruitUI::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case mr::kRecruitInfo: onRecruitInfo(packet); return;
        case mr::kRecruitClaimed: onRewardClaimed(packet); return;
        default: return;
    }
}

// A damaged body or a refusal leaves the stored entries and the rows as they were; only a
// successful reply replaces them. All three paths reach the final stopWaiting.
void RecruitUI::onRecruitInfo(NetPackage* packet) {
    ReplyHolder<RecruitResponse> reply(new RecruitResponse());
    if (!reply->decode(packet)) {
        sg2d::SGLogWarning("RecruitUI: a damaged recruiting status is not shown");
    } else if (!reply->success) {
        notice::redServer(reply->errorText);
    } else {
        recruitText = reply->recruitText;
        firstFigure = reply->firstFigure;
        secondFigure = reply->secondFigure;
        entries = reply->entries;
        buildRewardList();
    }
    notice::stopWaiting();
}

void RecruitUI::buildRewardList() {
    // An empty list returns before the labels too, so the text and figures are drawn only when
    // there is at least one entry.
    if (entries.empty() || surface == nullptr) return;
    setLabel(surface->findLabel("mjjj2"), recruitText, kGreenRgb);
    setLabel(surface->findLabel("djms"), std::to_string(firstFigure), kRedRgb);
    setLabel(surface->findLabel("rs11"), std::to_string(secondFigure), kRedRgb);
    qv::UIScrollView* view = listView();
    ui::UEPFileNode* templ = surface->findFileNode(kRowTemplate);
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (view == nullptr || templ == nullptr) return;
    templ->setVisible(true);
    const float y0 = float(int(templ->getPositionY()));
    const int w = int(templ->getContentSize().width);
    for (size_t i = 0; i < entries.size(); ++i) {
        ui::UEPFileNode* row = templ;
        if (i > 0) {
            // Entry 1 is cloned with tag 2 and entry 2 with tag 3, the same numbers rowTag gives
            // findRow. Both formulas have to change together, or a claim would mark the wrong row
            // or none.
            row = decoder != nullptr
                      ? dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, kRowTemplate, int(i) + 1))
                      : nullptr;
            if (row == nullptr) break;
            // A copy comes as the layout has the template: hidden.
            row->setVisible(true);
            view->addContent(row);
        }
        // Rows run left to right: with a template 180 wide and the gap of 20, entries 0, 1 and 2
        // stand at x 0, 200 and 400.
        buildRow(row, int(i), entries[i], float(int(i) * (w + kRowGap)), y0);
    }
}

void RecruitUI::buildRow(ui::UEPFileNode* row, int index, const RecruitRewardEntry& e, float x, float y) {
    if (ui::UEPCanvas* slot = row->findCanvas(kSlot)) {
        // The slot's tag names its goods for a tap.
        slot->setTag(int(e.goodsId));
        rewards::placeIcon(slot, e.iconId, e.count, e.quality);
    }
    row->setPosition(sg2d::SGPoint(x, y));
    setLabel(row->findLabel("ts1"), std::to_string(e.id), kYellowRgb);
    // The name Gem with a count of 5 reads Gemx5.
    setLabel(row->findLabel("jlms"), qv::formatPlaceholders("{0%s}{1%s}{2%d}", e.name, "x", int(e.count)));
    ui::UEPButton* claim = row->findButton("qd");
    ui::UEPButton* locked = row->findButton("qd1");
    ui::UEPImageBox* mark = row->findImageBox("ylq");
    // The tag holds the entry's index, not its id; onComponentClicked reads it back to find the
    // entry.
    if (claim != nullptr) claim->setTag(index);
    const StateLook look = lookOf(e.state);
    show(claim, look.claim);
    show(locked, look.locked);
    show(mark, look.claimed);
}

ui::UEPFileNode* RecruitUI::findRow(int index) const {
    qv::UIScrollView* view = listView();
    return view != nullptr ? dynamic_cast<ui::UEPFileNode*>(view->getContentByTag(rowTag(index))) : nullptr;
}

void RecruitUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
    } else if (name == "qd" && component != nullptr) {
        const int i = component->getTag();
        // The index is checked against the present entries, so a tag beyond the end of the list
        // sends no claim.
        if (i < 0 || size_t(i) >= entries.size()) return;
        // The answer handler takes no row or id from the reply, so the claimed row is known from
        // this index alone.
        claimedIndex = i;
        claimReward(entries[size_t(i)].id);
    } else if (name == kSlot && component != nullptr) {
        MenuManage* own = getMenuManage();
        ItemDetail* detail = ItemDetail::createWithGoodsDetail(uint32_t(component->getTag()));
        if (own != nullptr && detail != nullptr) own->addMenu(detail, 0);
    }
}

void RecruitUI::onRewardClaimed(NetPackage* packet) {
    ReplyHolder<GetRecruitRewardResponse> reply(new GetRecruitRewardResponse());
    if (!reply->decode(packet)) {
        sg2d::SGLogWarning("RecruitUI: a damaged claim answer");
    } else if (!reply->success) {
        notice::redServer(reply->errorText);
    } else if (claimedIndex >= 0) {
        // No claim sent: no row to mark.
        if (ui::UEPFileNode* row = findRow(claimedIndex)) {
            // These three settings match what lookOf gives for kClaimed. Only the row changes: the
            // item in entries keeps the state from the last status.
            show(row->findButton("qd"), false);
            show(row->findButton("qd1"), false);
            show(row->findImageBox("ylq"), true);
        }
    }
    notice::stopWaiting();
}

}  // namespace quorvel
