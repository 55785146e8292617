/*
 * Reveals a list of rewards one at a time. showItem fills a slot through fillSlot and starts a
 * fade on its icon; the end of the fade calls onItemShown, which counts the reward and calls
 * showItem again. shownCount ties this together: it is the index of the reward in progress, the
 * number finished and, through isRevealed, the lock that keeps touches out until the end.
 */
#include "game/features/pets/WishTen.h"

#include <cstdint>

#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGFadeIn.h"
#include "engine/actions/SGSequence.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/PetCardRecords.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

constexpr int kCentred = 1;

}  // namespace

WishTen* WishTen::create(const std::vector<WishRewardInfo>& rewards) {
    return ui::inited(new WishTen(rewards));
}

WishTen::~WishTen() { stopAllActions(); }

bool WishTen::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "WishTen");
    if (surface == nullptr) return false;
    // The layout carries two titles; this window shows "btxy" in place of "bt". Either may be
    // absent.
    if (qv_uiedit::UEComponent* title = surface->findComponent("bt")) title->setVisible(false);
    if (qv_uiedit::UEComponent* title = surface->findComponent("btxy")) title->setVisible(true);
    // One chain: each icon's fade-in brings the next reward.
    shownCount = 0;
    // The first reward's sound and fade start here, before the caller has added the window.
    showItem();
    return true;
}

void WishTen::close() { requestClose(); }

// Starts at most one fade per call and returns; the loop only passes over rewards without a
// picture. With three rewards and no slot "2", reward 0 fades, onItemShown makes the count 1, the
// loop skips to 2 and reward 2 fades, ending at 3. An empty list is revealed at once.
void WishTen::showItem() {
    while (shownCount < items.size()) {
        items::playSound(kSound);
        if (sg2d::SGNode* picture = fillSlot()) {
            picture->runAction(sg2d::SGSequence::createWithTwoActions(
                sg2d::SGFadeIn::create(kFadeSeconds),
                sg2d::SGCallFuncN::create(this, callfuncN_selector(WishTen::onItemShown))));
            return;
        }
        // Nothing fades in for this reward: the next one comes at once.
        ++shownCount;
    }
}

void WishTen::onItemShown(sg2d::SGNode*) {
    // Counted only after the fade, because fillSlot uses shownCount as its index and isRevealed
    // must stay false while the last icon fades.
    ++shownCount;
    showItem();
}

sg2d::SGNode* WishTen::fillSlot() {
    const WishRewardInfo& reward = items[shownCount];
    // Slots count from 1 and name labels use even numbers: reward 0 goes to "1" and "tx2", reward
    // 4 to "5" and "tx10".
    const unsigned n = shownCount + 1;
    qv_uiedit::UEComponent* slot = surface->findComponent(qv::intToString(int(n)));
    if (slot == nullptr) {
        sg2d::SGLogWarning("WishTen: no slot %u for reward %s", n, reward.name.c_str());
        return nullptr;
    }
    // From now on the slot's touches arrive under this shared name, and the tag confirms that it
    // was filled here.
    slot->setName(kFilledName);
    slot->setTag(kFilledTag);
    // The id itself is stored in the pointer, so there is nothing to free; onComponentClicked
    // casts it back.
    slot->setUserData(reinterpret_cast<void*>(uintptr_t(reward.detailId)));
    sg2d::SGNode* picture = nullptr;
    if (ItemShow* icon = ItemShow::create(-1, 0, slot->getContentSize(), true)) {
        icon->setItemData(reward.iconId, reward.count, int8_t(reward.quality), 0);
        slot->addChild(icon);
        // Only this child fades in. Without it the result is null, but the name below is still
        // drawn.
        picture = icon->getChildByTag(ItemShow::kLayerIcon);
    }
    if (qv_uiedit::UEComponent* label = surface->findComponent("tx" + qv::intToString(int(2 * n)))) {
        const sg2d::SGSize size = label->getContentSize();
        if (TextShow* name = TextShow::create(int(size.width), 0, nullptr)) {
            // Outside 0 to 5 the colour table gives white.
            name->setText(reward.name, int(petCardColour(reward.quality)), kCentred, nullptr);
            name->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
            name->setPosition(sg2d::SGPoint(size.width * 0.5f, 0));
            label->addChild(name);
        }
    }
    return picture;
}

void WishTen::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    // Until the last reward is shown even the close button does nothing.
    if (!isRevealed()) return;
    if (name == "close" || name == "b1") {
        // The removal happens later, so touches are switched off now to keep a second one from
        // arriving in between.
        surface->setTouchDisabled(true);
        removeFromParentLater(true);
    } else if (name == kFilledName && component != nullptr && component->getTag() == kFilledTag) {
        const auto detail = uint32_t(reinterpret_cast<uintptr_t>(component->getUserData()));
        MenuManage* stack = items::hudStack();
        // The detail window is made only when there is a stack to take it.
        ItemDetail* window = stack != nullptr ? ItemDetail::createWithWishItemDetail(detail) : nullptr;
        if (window == nullptr) return;
        stack->addMenu(window, 0);
        notice::startWaiting();
    }
}

}  // namespace quorvel
