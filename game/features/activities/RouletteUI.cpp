/*
 * Sends the open request at once but builds the layout only when the reply arrives, then fills the
 * ring and, if the reply has them, the recent prizes and counters. A spin covers its button, asks
 * the server for a slot, checks that slot against the ring and lets a per-frame update drive
 * RouletteSpin until the light stops. The spin reply's new list and counters wait in pending
 * meanwhile, so they do not give the result away before the light lands. The stop then shows them
 * and announces the prize.
 */
#include "game/features/activities/RouletteUI.h"

#include <algorithm>
#include <memory>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/activities/CouponWarning.h"
#include "game/features/activities/GetRewardMainUI.h"
#include "game/features/activities/RewardIcons.h"
#include "game/features/bag/ItemObtain.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/UnitId.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/ShowItemLayer.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

namespace mr = msg::roulette;

constexpr uint16_t kListened[] = {mr::kOpenReply, mr::kSpinReply};
constexpr const char* kClose = "close";
constexpr const char* kSpinButton = "anniu";
constexpr const char* kSpinCover = "anniu1";
constexpr const char* kLightParent = "nk1";
// recentName spells the same letter in its format, and isDetailSlot cuts exactly one character for
// it, so all three have to change together.
constexpr const char* kRecentPrefix = "a";
// The refusal that also reminds of the coupons.
constexpr uint8_t kNoCoupons = 3;
constexpr int kReminderVariant = 1;
constexpr int kObtainKind = 1;

std::string slotName(int i) { return qv::formatPlaceholders("{0%d}", i); }
std::string recentName(int i) { return qv::formatPlaceholders("a{0%d}", i); }

}  // namespace

RouletteUI::RouletteUI() : listening(this, kListened) {}

RouletteUI::~RouletteUI() {
    // Opened from the rewards hub's page, the wheel takes the hub with it.
    if (GetRewardMainUI* hub = GetRewardMainUI::getCurrent()) hub->close();
    // The window can be closed in the middle of a spin, when the update is still scheduled.
    unscheduleUpdate();
}

RouletteUI* RouletteUI::create(int activity) {
    auto* w = new RouletteUI();
    if (!w->init(activity)) {
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool RouletteUI::init(int value) {
    activity = value;
    // Only the low 8 bits of the activity are sent, so 257 would go out as 1.
    SendHandler::sendRoulette6D00(uint8_t(activity));
    notice::startWaiting();
    return true;
}

void RouletteUI::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case mr::kOpenReply: onOpened(packet); return;
        case mr::kSpinReply: onSpun(packet); return;
        default: return;
    }
}

void RouletteUI::onOpened(NetPackage* packet) {
    ReplyHolder<RouletteOpenReply> reply = ui::waitedAnswer<RouletteOpenReply>(
        packet, RouletteOpenReply::kTypeField, "RouletteUI", "a damaged wheel closes the window");
    if (!reply) {
        close();
        return;
    }
    // The layout has to come before fillRing, which draws into the canvases that loadLayout looks
    // up.
    if (!loadLayout()) {
        close();
        return;
    }
    wheel = std::move(reply->ring);
    // The ring has twenty slots: more prizes have nowhere to stand.
    if (wheel.size() > size_t(RouletteSpin::kSlots)) {
        sg2d::SGLogWarning("RouletteUI: %zu prizes for a ring of %d, the rest dropped", wheel.size(),
                           RouletteSpin::kSlots);
        // fillRing indexes the slots array by prize position without a check of its own, so this
        // cut keeps it in bounds: of 23 prizes, the first 20 stay.
        wheel.resize(size_t(RouletteSpin::kSlots));
    }
    fillRing();
    // A reply without the recent part leaves the list and counters as they are.
    if (reply->tail.hasRecent) {
        recent = std::move(reply->tail.recent);
        counterA = reply->tail.counterA;
        counterB = reply->tail.counterB;
        counterC = reply->tail.counterC;
        fillRecent();
        showCounters();
    }
}

bool RouletteUI::loadLayout() {
    // A further open reply keeps the layout and light already built and only refills them.
    if (surface != nullptr) return true;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "RouletteUI");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    setSpinCover(false);
    // Slot 1 is kept at index 0 and slot 20 at index 19. A canvas the layout lacks stays null,
    // which fillSlot and placeHighlight both accept.
    for (int n = 1; n <= RouletteSpin::kSlots; ++n) slots[size_t(n - 1)] = surface->findCanvas(slotName(n));
    ui::UEPCanvas* parent = surface->findCanvas(kLightParent);
    if (parent != nullptr && parent->getChildByTag(kLightTag) == nullptr) {
        highlight = ui::SimpleAnimat::createFromFile(kLightFile, kLightSprite);
        if (highlight != nullptr) {
            highlight->play(false);
            highlight->setLoopForever(true);
            highlight->setTag(kLightTag);
            parent->addChild(highlight);
            // This comes after addChild because placeHighlight does nothing for a light without a
            // parent. Slot 1 is also where a new RouletteSpin starts.
            placeHighlight(1);
        } else {
            sg2d::SGLogWarning("RouletteUI: no light %s", kLightFile);
        }
    }
    return true;
}

void RouletteUI::placeHighlight(int slot) {
    ui::UEPCanvas* canvas = RouletteSpin::isSlot(slot) ? slots[size_t(slot - 1)] : nullptr;
    sg2d::SGNode* parent = highlight != nullptr ? highlight->getParent() : nullptr;
    if (canvas == nullptr || parent == nullptr) return;
    // The slot's centre in the light's parent, wherever the layout nests them.
    const sg2d::SGSize size = canvas->getContentSize();
    const sg2d::SGPoint centre = canvas->convertToWorldSpace(sg2d::SGPoint(size.width / 2, size.height / 2));
    highlight->setPosition(parent->convertToNodeSpace(centre));
}

void RouletteUI::fillSlot(ui::UEPCanvas* slot, const RouletteReward& reward) {
    if (slot == nullptr) return;
    // The tag carries the reward id that onComponentClicked later hands to the item detail.
    slot->setTag(int(reward.id));
    rewards::placeIcon(slot, uint32_t(reward.icon), reward.count, reward.quality);
}

void RouletteUI::fillRing() {
    if (surface == nullptr) return;
    for (size_t i = 0; i < wheel.size(); ++i) fillSlot(slots[i], wheel[i]);
}

void RouletteUI::fillRecent() {
    if (surface == nullptr) return;
    // fillSlot adds an icon and removes none, so the old ones go first. All the recent slots are
    // emptied, not just those about to be filled, so a shorter list leaves no icon of the longer
    // one behind.
    for (int i = 1; i <= int(RouletteTail::kMostRecent); ++i) rewards::emptySlot(surface->findCanvas(recentName(i)));
    for (size_t i = 0; i < recent.size(); ++i) fillSlot(surface->findCanvas(recentName(int(i) + 1)), recent[i]);
}

void RouletteUI::showCounters() {
    if (surface == nullptr) return;
    surface->setLabelText("tx1", qv::formatPlaceholders("{0%d}", counterA));
    surface->setLabelText("tx2", qv::formatPlaceholders("{0%d}", counterB));
    // The wider type keeps a counter above 2147483647 positive.
    surface->setLabelText("tx3", qv::formatPlaceholders("{0%d}", int64_t(counterC)));
}

void RouletteUI::setSpinCover(bool shown) {
    if (surface == nullptr) return;
    if (ui::UEPButton* cover = surface->findButton(kSpinCover)) cover->setVisible(shown);
}

bool RouletteUI::isDetailSlot(const std::string& name) const {
    int n = 0;
    // Printing the number back and comparing refuses other spellings: 07 may parse as 7, but 7
    // prints without the zero. A recent name such as a3 counts only while the list holds at least
    // three prizes.
    if (qv::parseInt(name, n) && slotName(n) == name) return RouletteSpin::isSlot(n);
    if (name.rfind(kRecentPrefix, 0) != 0) return false;
    const std::string rest = name.substr(1);
    return qv::parseInt(rest, n) && slotName(n) == rest && n >= 1 && size_t(n) <= recent.size();
}

void RouletteUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == kClose) {
        close();
        return;
    }
    // While the light runs, taps on the spin button and the prize slots are ignored; close was
    // handled above.
    if (spin.isSpinning()) return;
    if (name == kSpinButton) {
        askSpin();
        return;
    }
    if (component == nullptr || !isDetailSlot(name)) return;
    // An empty slot asks for its own tag, as the layout gave it.
    MenuManage* hud = items::hudStack();
    if (ItemDetail* detail = ItemDetail::createForRouletteReward(uint32_t(component->getTag()))) {
        if (hud != nullptr) hud->addMenu(detail, 0);
    }
}

void RouletteUI::askSpin() {
    // The cover stays until refuseSpin or stopSpin takes it away, so each way a spin can end has
    // to reach one of them.
    setSpinCover(true);
    SendHandler::sendRoulette6D02(uint8_t(activity));
    notice::startWaiting();
}

void RouletteUI::refuseSpin() { setSpinCover(false); }

void RouletteUI::onSpun(NetPackage* packet) {
    // The wait ends before the reply is judged, so refused and damaged replies end it too.
    notice::stopWaiting();
    if (notice::refused(packet)) {
        refuseSpin();
        if (packet->getFlag() == kNoCoupons) {
            if (CouponWarning* tip = CouponWarning::create(kReminderVariant)) addChild(tip);
        }
        return;
    }
    ReplyHolder<RouletteSpinReply> reply = decodeReply<RouletteSpinReply>(packet, RouletteSpinReply::kTypeField);
    if (!reply) {
        sg2d::SGLogWarning("RouletteUI: a damaged spin reply, the wheel stays");
        refuseSpin();
        return;
    }
    // The light only stops on a slot that holds a prize of this ring.
    if (!RouletteSpin::isSlot(reply->target) || size_t(reply->target) > wheel.size()) {
        sg2d::SGLogWarning("RouletteUI: slot %d drawn on a ring of %zu prizes, refused", reply->target, wheel.size());
        refuseSpin();
        return;
    }
    // A reply that comes during a run is dropped, so the target and pending values of that run
    // stay.
    if (spin.isSpinning()) return;
    setSpinCover(true);
    spin.start(reply->target, qv::randomInt(0, RouletteSpin::kProfiles));
    if (reply->tail.hasRecent) pending = std::move(reply->tail);
    else pending = RouletteTail();
    scheduleUpdate();
}

void RouletteUI::update(float) {
    if (!spin.isSpinning()) return;
    // The light is placed before the stop is handled, so it already stands on the target when the
    // prize is announced. The elapsed time is not used: speed is counted in frames.
    if (spin.frame()) placeHighlight(spin.getSlot());
    if (!spin.isSpinning()) stopSpin();
}

void RouletteUI::stopSpin() {
    setSpinCover(false);
    unscheduleUpdate();
    if (pending.hasRecent) {
        recent = std::move(pending.recent);
        counterA = pending.counterA;
        counterB = pending.counterB;
        counterC = pending.counterC;
        // pending has just been moved from; the reset also clears hasRecent, so these values are
        // applied once.
        pending = RouletteTail();
        fillRecent();
        showCounters();
    }
    announceWin();
}

void RouletteUI::announceWin() {
    const int target = spin.getTarget();
    // The slot was checked when the spin began, but an open reply may have replaced the wheel with
    // a shorter one since then.
    if (!RouletteSpin::isSlot(target) || size_t(target) > wheel.size()) return;
    // Slots count from 1 and the vector from 0: slot 7 is wheel[6].
    const RouletteReward& won = wheel[size_t(target - 1)];
    GameMenu* hud = items::hud();
    ShowItemLayer* layer = hud != nullptr ? hud->getShowItemLayer() : nullptr;
    if (layer == nullptr) return;
    // An icon number of 1203 gives the path item/1203.png.
    ItemObtain* notice = ItemObtain::create(qv::formatPlaceholders(kIconPath, won.icon), won.count, kObtainKind,
                                            won.name, won.quality, nullptr);
    if (notice == nullptr) return;
    notice->setItemUid(nullptr);
    notice->setKindValue(ItemObtain::kItemUserData);
    layer->pushItemNode(notice);
}

}  // namespace quorvel
