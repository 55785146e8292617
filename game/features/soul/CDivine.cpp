/*
 * Runs the window where cards are divined: it asks the server for the player's state, builds the
 * layout when the first answer arrives, and afterwards routes replies, touches and drops to the
 * pack and the worn panel it creates. A divining passes through a chain: onDivined() stores the
 * cards hidden and places their pictures, step() plays the burst and reveals them, fly() sends
 * them off one by one, and arrive() uncovers the cell. flyingCount and pendingOp are the shared
 * state that holds back touches meanwhile. Other soul views reach the window through
 * peekInstance().
 */
#include "game/features/soul/CDivine.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGMoveTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/soul/CCardpack.h"
#include "game/features/soul/CLicensing.h"
#include "game/features/soul/SoulSupport.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/CloseWithPopUps.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/WaitedReply.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/RoleShow.h"
#include "game/world/SpriteExt1.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

namespace b = msg::bloodsoul;

// init() registers and the destructor removes from this one list, so a type added here is covered
// on both sides; it also needs a case in onReceived() to have an effect.
constexpr uint16_t kListened[] = {b::kDivineReply,  b::kInfoReply,     b::kSellReply,     b::kDetailReply,
                                  b::kDevourReply,  b::kDevourOpenReply, b::kWornPush,    b::kWearReply,
                                  b::kPackPush,     b::kPackListReply, b::kStateReply,    b::kQuoteReply,
                                  b::kUpgradeStartReply, b::kStatusReply, b::kSpeedUpReply,
                                  msg::kCurrencyChanged};
constexpr int kTextEffect = 8;
constexpr int kCentred = 1;
constexpr int kFiveTimes = 5;
// Animations of the divining effect: idle loop, one divining, the burst.
constexpr int kIdleAnimation = 0, kDivineAnimation = 1, kBurstAnimation = 2;
constexpr int kUpgradeMarkZ = 1;
const float kBlack[4] = {0, 0, 0, 1};
constexpr const char* kTooLowCommand = "cdivine";

CDivine* s_instance = nullptr;

sg2d::SGPoint centreOf(sg2d::SGNode* node) {
    const sg2d::SGSize s = node->getContentSize();
    return sg2d::SGPoint(s.width / 2, s.height / 2);
}

SpriteExt1* loadEffect(const char* path, int animation) {
    SpriteExt1* picture = SpriteExt1::create(nullptr);
    picture->loadResource(path, "0", 0, 0, 100.0f);
    picture->setAnimation(animation, 1);
    return picture;
}

}  // namespace

CDivine* CDivine::getInstance() { return s_instance != nullptr ? s_instance : create(); }

// Unlike getInstance() this creates nothing, so code that only wants to know whether a window
// exists does not open one and send its first request.
CDivine* CDivine::peekInstance() { return s_instance; }

CDivine* CDivine::create() {
    auto* window = new CDivine();
    s_instance = window;
    return ui::inited(window);
}

CDivine::~CDivine() {
    // A newer window may have taken the pointer over, in which case it is left alone.
    if (s_instance == this) s_instance = nullptr;
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    // A window that init() turned away for its level has registered no listeners, so there are
    // none to remove and no menu message is sent.
    if (!opened) return;
    for (uint16_t type : kListened) SendHandler::removeListener(type, this);
    SendHandler::sendMainMenuOpened();
}

bool CDivine::init() {
    const int least = qv::toInt(soul::text(UITextLookup::kWarning, kTextMinLevel));
    if (items::playerLevel() < least) {
        // Nothing is stacked: the notice alone tells the player.
        PopUpNode::addPopUp(items::popUpNode(), kTooLowCommand, "", soul::text(UITextLookup::kWarning, kTextTooLow),
                            nullptr, 0, 0, 0, 0, false, ui::kWhite);
        return false;
    }
    // A page of the character frame: taps beside its controls reach the
    // frame's tabs and close.
    setupWindow(false, ui::getVisibleSize());
    notice::startWaiting();
    SendHandler::sendBloodSoul6102();
    for (uint16_t type : kListened) SendHandler::addListener(type, this);
    opened = true;
    return true;
}

void CDivine::close() { ui::closeWithPopUps(*this); }

// ---- Replies

void CDivine::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case b::kInfoReply: onInfo(packet); return;
        case b::kDivineReply: onDivined(packet); return;
        case b::kWearReply: onWear(packet); return;
        case b::kWornPush: onWornPush(packet); return;
        case b::kPackPush: onPackPush(packet); return;
        case b::kSellReply: onSold(packet); return;
        case b::kDetailReply: onDetail(packet); return;
        case b::kDevourOpenReply: onDevourOpen(packet); return;
        case b::kDevourReply: onDevoured(packet); return;
        case b::kPackListReply: onPackList(packet); return;
        case b::kStateReply: onStateChanged(packet); return;
        case b::kQuoteReply: onQuote(packet); return;
        case b::kUpgradeStartReply: onUpgradeStarted(packet); return;
        case b::kStatusReply: onStatus(packet); return;
        case b::kSpeedUpReply: onSpeedUp(packet); return;
        // The store has taken the wallet's change first: the gold shown
        // follows what an upgrade or a divining paid.
        case msg::kCurrencyChanged: refreshGold(); return;
        default: return;
    }
}

void CDivine::onInfo(NetPackage* packet) {
    ReplyHolder<BloodSoulInfoResponse> info = ui::waitedAnswer<BloodSoulInfoResponse>(
        packet, BloodSoulInfoResponse::kTypeField, "CDivine",
        "a damaged blood-soul state, the window keeps what it showed");
    if (!info) return;
    // The layout waits for the first readable state; later answers skip this and only refill. Once
    // surface is set, buildLayout() has also created wornPanel and cardPack, which fill() uses
    // without a check.
    if (surface == nullptr) buildLayout();
    if (surface == nullptr) return;
    fill(*info);
}

void CDivine::buildLayout() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "CDivine");
    if (surface == nullptr) return;
    ui::passTouchesThrough(surface);
    totalContainers = surface->findCanvas("totalcontainers");
    buildFigure();
    buildAnimation();
    // showNumber() takes an unsigned value, so a negative amount is raised to 0; -1 would
    // otherwise read 4294967295.
    showNumber(uint32_t(std::max(0, g_userData != nullptr ? g_userData->getGold() : 0)), &goldText,
               "diamondshowed");
    sg2d::SGNode* root = surface->getRoot() != nullptr ? static_cast<sg2d::SGNode*>(surface->getRoot()) : surface;
    wornPanel = CLicensing::create(surface);
    root->addChild(wornPanel);
    cardPack = CCardpack::create(surface);
    root->addChild(cardPack);
}

void CDivine::fill(BloodSoulInfoResponse& info) {
    // A later state replaces what the first drew; the layout stays.
    unitPrice = info.unitPrice;
    // A unit price of 20 gives 100 here, for display; divine() works out its own price from
    // unitPrice in 64 bits.
    fivePrice = uint32_t(uint64_t(info.unitPrice) * kFiveTimes);
    if (priceText != nullptr) {
        priceText->clear();
        priceText->setText(qv::formatPlaceholders("{0%d}", int64_t(fivePrice)), ui::kWhite, kCentred, nullptr);
    } else {
        showNumber(fivePrice, &priceText, "goldshowed");
    }
    wornPanel->clearCards();
    for (BloodSoulCard& card : info.wornCards) wornPanel->addCard(card);
    capacity = info.capacity;
    // addCard() appends, so without this a second state would leave the old records in the pack
    // beside the new ones.
    cardPack->clearCards();
    cardPack->setCapacity(capacity);
    for (const BloodSoulCard& card : info.packCards) cardPack->addCard(card, true, card.slot);
    // The strength arrives unsigned and is shown as an int: 3000000000 is cut to 2147483647 rather
    // than turning negative.
    setStrength(int(std::min<uint32_t>(info.strength, INT32_MAX)));
}

void CDivine::buildFigure() {
    ui::UEPCanvas* frame = surface->findCanvas("kang");
    if (frame == nullptr) return;
    frame->setTouchEnabled(false);
    RoleShow* figure = RoleShow::create(worldscene::ownPlayer());
    figure->setContentSize(frame->getContentSize());
    figure->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    figure->setPosition(centreOf(frame));
    figure->refreshRole();
    frame->addChild(figure);
}

void CDivine::buildAnimation() {
    ui::UEPCanvas* frame = surface->findCanvas("kuang1");
    if (frame == nullptr) return;
    animPhase = kIdleAnimation;
    idleAnim = loadEffect(kIdleEffect, animPhase);
    idleAnim->setPosition(centreOf(frame));
    frame->addChild(idleAnim);
    // step() drives the idle loop and the burst alike, so without this canvas neither moves.
    schedule(schedule_selector(CDivine::step), kStepSeconds);
}

// Hands the new text back through the pointer only when the canvas exists; otherwise the pointer
// keeps its value, which is why refreshGold() and fill() test their texts for null.
void CDivine::showNumber(uint32_t value, TextShow** text, const char* canvasName) {
    ui::UEPCanvas* canvas = surface != nullptr ? surface->findCanvas(canvasName) : nullptr;
    if (canvas == nullptr) return;
    TextShow* shown = TextShow::create(0, kTextEffect, kBlack);
    shown->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    shown->setPosition(centreOf(canvas));
    shown->setText(qv::formatPlaceholders("{0%d}", int64_t(value)), ui::kWhite, kCentred, nullptr);
    canvas->addChild(shown);
    *text = shown;
}

void CDivine::refreshGold() {
    if (goldText == nullptr) return;
    goldText->clear();
    const int gold = g_userData != nullptr ? g_userData->getGold() : 0;
    goldText->setText(qv::formatPlaceholders("{0%d}", gold), ui::kWhite, kCentred, nullptr);
}

void CDivine::setStrength(int value) {
    if (surface == nullptr || surface->findLabel("shili1") == nullptr) return;
    strength = value;
    surface->setLabelText("shili1", qv::formatPlaceholders("{0%d}", value));
}

void CDivine::onDivined(NetPackage* packet) {
    ReplyHolder<DivineResultResponse> result = ui::waitedAnswer<DivineResultResponse>(
        packet, DivineResultResponse::kTypeField, "CDivine", "a damaged divining result, no card added");
    if (!result) {
        // A refused divining brings only the server's text: nothing is added.
        return;
    }
    refreshGold();
    const int n = int(result->cards.size());
    for (int i = 0; i < n; ++i) {
        const BloodSoulCard& card = result->cards[size_t(i)];
        // The cell is filled at once but its icon stays hidden until arrive() uncovers it, so the
        // card is not seen twice during the flight.
        if (cardPack != nullptr) cardPack->addCard(card, false, card.slot);
        // The first card gets the highest z: for five cards the pictures are stacked 5, 4, 3, 2,
        // 1, so the first to fly off lies on top.
        placePicture(card, n - i);
        results.push_back(card);
    }
    if (n != 0) {
        if (SoundController* sound = SoundController::getInstance(1)) sound->playEffect(kSound, false);
        startBurst();
    }
    if (!result->notice.empty()) notice::redServer(result->notice);
}

// ---- Divining

bool CDivine::mayPutOn() const {
    if (wornPanel == nullptr) return true;
    const int open = CLicensing::openSlots(items::playerLevel());
    int worn = 0;
    for (const BloodSoulCard& card : wornPanel->getCards()) {
        // Slots count from 0, so with three open the worn cards in slots 0 to 2 are counted, and
        // the next slot to unlock has the index 3, the same number passed to opensAtLevel() below.
        if (card.slot >= 0 && card.slot < open) ++worn;
    }
    if (worn < open) return true;
    // A slot still locked by level never takes a card.
    if (open < CLicensing::kSlots) {
        const int level = CLicensing::opensAtLevel(open);
        notice::redOwn(qv::formatPlaceholders(soul::text(UITextLookup::kWarning, kTextNextSlotLevel), int64_t(level)));
    } else {
        notice::red(UITextLookup::kWarning, kTextEverySlotWorn);
    }
    return false;
}

// Gates the divining and selling buttons in onComponentClicked() while a sale awaits its answer,
// the devour window is open, or pictures are still on their way to the pack.
bool CDivine::cardActionsAllowed() const {
    return pendingOp != kSalePending && pendingOp != kDevourOpen && flyingCount == 0;
}

void CDivine::divine(bool once) {
    // The wallet the client holds says whether the gold is short; a
    // divining it cannot pay for is not asked.
    const uint64_t price = uint64_t(unitPrice) * uint64_t(once ? 1 : kFiveTimes);
    const int gold = g_userData != nullptr ? g_userData->getGold() : 0;
    // At a unit price of 20 five divinings need 100, so 99 gold stops here. A negative amount
    // counts as 0, since the cast alone would make it huge.
    if (uint64_t(std::max(gold, 0)) < price) {
        notice::red(UITextLookup::kWarning, kTextGoldShort);
        return;
    }
    // startBurst() reads this when the answer comes, to pick the effect for one or five.
    singleDivine = once;
    SendHandler::sendBloodSoul6100(once ? 1 : kFiveTimes);
    if (!once) notice::startWaiting();
}

SpriteExt1* CDivine::createCardEffect(uint8_t quality, uint32_t pictureId) {
    char path[64];
    char id[16];
    std::snprintf(path, sizeof path, kCardEffect, unsigned(quality));
    // The picture is named by at least six digits with leading zeros, so 42 becomes 000042.
    std::snprintf(id, sizeof id, "%06u", unsigned(pictureId));
    SpriteExt1* picture = SpriteExt1::create(nullptr);
    picture->loadResource(path, id, 0, 0, 100.0f);
    picture->setAnimation(0, 1);
    picture->frameStepInterval = kPictureStepSeconds;
    return picture;
}

void CDivine::placePicture(const BloodSoulCard& card, int z) {
    ui::UEPCanvas* frame = surface != nullptr ? surface->findCanvas("kuang1") : nullptr;
    ui::UEPCanvas* shift = surface != nullptr ? surface->findCanvas("kuang2") : nullptr;
    if (totalContainers == nullptr || frame == nullptr) return;
    SpriteExt1* picture = createCardEffect(card.quality, card.pictureId);
    const float screenHeight = sg2d::SGDirector::sharedDirector()->getWinSize().height;
    const float x = frame->getPositionX() + (shift != nullptr ? shift->getPositionX() : 0) +
                    frame->getContentSize().width / 2;
    // The y is turned over against the screen height: with a screen of 640 and a frame at 100 that
    // is 80 high, the centre is 640 - 140 = 500.
    const float y = screenHeight - (frame->getPositionY() + frame->getContentSize().height / 2);
    picture->setPosition(sg2d::SGPoint(float(int(x)), float(int(y))));
    picture->setVisible(false);
    // The tag ties the picture to its slot: step() and fly() look it up by this, and arrive()
    // recovers the slot from it.
    totalContainers->addChild(picture, z, card.slot + kFlyTag);
    // Raised only once the picture is attached, so the count matches the pictures for which
    // arrive() will lower it.
    ++flyingCount;
}

void CDivine::startBurst() {
    ui::UEPCanvas* frame = surface != nullptr ? surface->findCanvas("kuang1") : nullptr;
    if (frame == nullptr) return;
    animPhase = kDivineAnimation;
    if (idleAnim != nullptr) idleAnim->setAnimation(kDivineAnimation, 1);
    if (burstAnim != nullptr) burstAnim->removeFromParentAndCleanup(true);
    burstAnim = loadEffect(singleDivine ? kIdleEffect : kFiveEffect, kBurstAnimation);
    burstAnim->setPosition(centreOf(frame));
    frame->addChild(burstAnim);
}

void CDivine::step(float) {
    if (idleAnim != nullptr) {
        if (animPhase == kDivineAnimation) {
            idleAnim->nextFrame();
            if (idleAnim->isLastFrame()) {
                animPhase = kIdleAnimation;
                idleAnim->setAnimation(kIdleAnimation, 1);
            }
        } else {
            idleAnim->nextFrameLooping();
        }
    }
    // What follows the frame check runs once per burst, on the first step after its last frame was
    // reached.
    if (burstAnim == nullptr) return;
    if (!burstAnim->isLastFrame()) {
        burstAnim->nextFrame();
        return;
    }
    for (const BloodSoulCard& card : results) {
        if (sg2d::SGNode* picture = totalContainers != nullptr ? totalContainers->getChildByTag(card.slot + kFlyTag)
                                                               : nullptr) {
            picture->setVisible(true);
        }
    }
    flyIndex = 0;
    schedule(schedule_selector(CDivine::fly), kFlightSeconds);
    burstAnim->removeFromParentAndCleanup(true);
    // Clearing the pointer keeps the next step from starting the flight over and setting flyIndex
    // back.
    burstAnim = nullptr;
}

void CDivine::fly(float) {
    ui::UEPCanvas* area = surface != nullptr ? surface->findCanvas("uilistbaseitem") : nullptr;
    // One card leaves per tick; a card without a picture takes no tick.
    while (flyIndex < int16_t(results.size())) {
        const BloodSoulCard& card = results[size_t(flyIndex)];
        ++flyIndex;
        sg2d::SGNode* picture = totalContainers != nullptr ? totalContainers->getChildByTag(card.slot + kFlyTag)
                                                           : nullptr;
        if (picture == nullptr) continue;
        // Without the pack's canvas the picture moves to where it already is, so arrive() is still
        // called and flyingCount still drops.
        sg2d::SGPoint to = picture->getPosition();
        if (area != nullptr) {
            to = sg2d::SGPoint(float(int(area->getPositionX() + area->getContentSize().width / 2)),
                               float(int(area->getPositionY() + area->getContentSize().height / 2)));
        }
        picture->runAction(sg2d::SGSequence::createWithTwoActions(
            sg2d::SGMoveTo::create(kFlyMoveSeconds, to),
            sg2d::SGCallFuncN::create(this, callfuncN_selector(CDivine::arrive))));
        return;
    }
    // Reached one tick after the last card left: five pictures take five ticks and the sixth ends
    // the schedule. The pictures may still be moving, which is why touches wait on flyingCount and
    // not on this list.
    flyIndex = 0;
    results.clear();
    unschedule(schedule_selector(CDivine::fly));
}

void CDivine::arrive(sg2d::SGNode* picture) {
    if (picture == nullptr) return;
    // Read before the picture is removed, as the removal may free it.
    const int slot = picture->getTag() - kFlyTag;
    if (flyingCount > 0) --flyingCount;
    picture->removeFromParentAndCleanup(true);
    if (cardPack != nullptr) cardPack->setCellVisible(slot, true);
}

// ---- Touches

void CDivine::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
        return;
    }
    // This button is handled ahead of cardActionsAllowed(): rebuildCells() sets the pending
    // operation back to idle, and behind the check it could not do so while a sale or a devouring
    // is pending.
    if (name == "but6") {
        if (cardPack == nullptr) return;
        cardPack->rebuildCells();
        // rebuildCells() has just switched marking off, so this call takes the empty marks away.
        cardPack->refreshEmptyMarks(false);
        setCardsDraggable(true);
        return;
    }
    if (!cardActionsAllowed()) return;
    if (name == "kuang1") {
        divine(true);
    } else if (name == "but3") {
        divine(false);
    } else if (name == "but4") {
        // Mode 1 drops the junk from the pack at once, and the id 0 goes to the server where a
        // single sale sends the card's id.
        if (cardPack != nullptr) cardPack->removeCard(0, 1);
        SendHandler::sendBloodSoul6108(0);
    } else if (name == "but5") {
        SendHandler::sendBloodSoul6110();
    }
}

void CDivine::setCardsDraggable(bool draggable) {
    if (surface == nullptr) return;
    if (cardPack != nullptr) {
        const std::vector<BloodSoulCard> cards = cardPack->getCards();
        for (const BloodSoulCard& card : cards) {
            if (card.isJunk()) continue;
            ui::UEPCanvas* cell = cardPack->cellOf(card.slot);
            auto* icon = cell != nullptr ? dynamic_cast<ItemShow*>(cell->getChildByTag(card.slot + kIconTag)) : nullptr;
            if (icon != nullptr) icon->setDragEnabled(draggable);
        }
    }
    if (wornPanel != nullptr) {
        const std::vector<BloodSoulCard> cards = wornPanel->getCards();
        for (const BloodSoulCard& card : cards) {
            ui::UEPCanvas* slot = wornPanel->slotOf(card.slot);
            auto* icon = slot != nullptr ? dynamic_cast<ItemShow*>(slot->getChildByTag(card.slot + kIconTag)) : nullptr;
            if (icon != nullptr) icon->setDragEnabled(draggable);
        }
    }
}

void CDivine::onDragStop(qv::UICompoment* target, qv::UICompoment* source) {
    if (target == nullptr || source == nullptr) return;
    // Equal types mean the card was let go over an area of its own kind, so a pack card dropped on
    // the pack stays put.
    if (source->getDragType() == target->getAcceptDropType()) return;
    switch (target->getAcceptDropType()) {
        // The target's type names the area, so a drop on the pack goes to the worn panel, which
        // holds the card being taken off.
        case kPackDragType:
            if (wornPanel != nullptr) wornPanel->onCardDroppedOnPack(target, source);
            return;
        case kWornDragType:
            if (cardPack != nullptr) cardPack->onCardDropped(target, source);
            return;
        default: return;
    }
}

// ---- Card views

sg2d::SGNode* CDivine::findCardView(const BloodSoulCard& card) const {
    ui::UEPCanvas* canvas = nullptr;
    if (card.worn) {
        canvas = wornPanel != nullptr ? wornPanel->slotOf(card.slot) : nullptr;
    } else {
        canvas = cardPack != nullptr ? cardPack->cellOf(card.slot) : nullptr;
    }
    sg2d::SGNode* icon = canvas != nullptr ? canvas->getChildByTag(card.slot + kIconTag) : nullptr;
    return icon != nullptr ? icon->getChildByTag(card.slot + kCellNodeTag) : nullptr;
}

void CDivine::updateUpgradeMark(const BloodSoulCard& card) {
    sg2d::SGNode* view = findCardView(card);
    if (view == nullptr) return;
    const int tag = card.slot + kUpgradeMarkTag;
    // A locked card matches neither branch and keeps what it has. An upgrading one gets a mark
    // only if none is there, so repeated calls do not stack marks.
    if (card.state == BloodSoulCard::kStateNormal) {
        view->removeChildByTag(tag, true);
    } else if (card.state == BloodSoulCard::kStateUpgrading && view->getChildByTag(tag) == nullptr) {
        sg2d::SGSprite* mark = ui::UIResourcesManage::createSprite(kUpgradeMark);
        if (mark == nullptr) return;
        mark->setAnchorPoint(sg2d::SGPoint(1, 1));
        // The flip turns the sprite about its top right anchor, so it lies inside the view: in a
        // view 80 wide, a mark of 20 by 20 covers x 60 to 80 and y 0 to 20.
        mark->setPosition(sg2d::SGPoint(view->getContentSize().width, 0));
        mark->setScaleY(-1);
        view->addChild(mark, kUpgradeMarkZ, tag);
    }
}

}  // namespace quorvel
