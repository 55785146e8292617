/*
 * Draws pet cards, one or ten at a time, and shows the counters that go with it. init asks for the
 * counters and the first answer builds the layout, so surface is null until then. A touch on a
 * draw button sets busy and sends the request. A ten-card result goes to its own window and frees
 * the buttons at once; a single card passes through startReveal, onRevealHalf and onRevealDone to
 * a PetCardDetail, and closing that clears busy. A single draw also asks for the counters again,
 * and the experience gained floats over the page as a label.
 */
#include "game/features/pets/PetCardObtain.h"

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGMoveBy.h"
#include "engine/actions/SGOrbitCamera.h"
#include "engine/actions/SGSequence.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/pets/PetCardDetail.h"
#include "game/features/pets/PetCardObtainOne.h"
#include "game/features/pets/PetCardObtatinTen.h"
#include "game/net/NetPackage.h"
#include "game/net/PetCardListRequest.h"
#include "game/net/PetCardMessages.h"
#include "game/net/PetCardReplies.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CardTurn.h"
#include "game/ui/CentredPicture.h"
#include "game/ui/CloseWithPopUps.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

constexpr uint16_t kListened[] = {msg::pets::kObtainedOne, msg::pets::kObtainedTen, msg::pets::kObtainInfoReply};
constexpr int kEffectZ = 1;
constexpr const char* kGainFont = "song";
constexpr float kGainFontSize = 20;
const sg2d::SGPoint kGainAt(190, 350);
const sg2d::SGPoint kGainRise(0, -30);

// The labels of the counters, each the decimal text of one field.
struct Counter {
    const char* label;
    // A pointer to member, so that one loop in refresh can fill the labels; a field of another
    // type cannot go into the table.
    uint32_t PetCardObtainInfoResponse::*field;
};
constexpr Counter kCounters[] = {{"xs", &PetCardObtainInfoResponse::costOne},
                                 {"xs1", &PetCardObtainInfoResponse::costTen},
                                 {"goldshowed", &PetCardObtainInfoResponse::gold},
                                 {"sl", &PetCardObtainInfoResponse::stockCount}};

void playDrawSound() {
    if (SoundController* s = SoundController::getInstance(0)) s->playEffectByKind(PetCardObtain::kDrawSound);
}

}  // namespace

PetCardObtain* PetCardObtain::create() {
    return ui::inited(new PetCardObtain());
}

PetCardObtain::~PetCardObtain() {
    // Running actions call back into this window, so they are stopped before the things they use
    // are released. The card face runs its own sequence and is stopped separately.
    stopAllActions();
    if (cardFace != nullptr) cardFace->stopAllActions();
    // A pop-up answered after the window went would call it back.
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    if (g_userData != nullptr) g_userData->removeUserUpdateListener(this);
    if (info != nullptr) info->release();
    if (drawnCard != nullptr) drawnCard->release();
    if (listening) {
        for (uint16_t type : kListened) SendHandler::removeListener(type, this);
    }
}

bool PetCardObtain::init() {
    // Listening starts before the request goes out, so that its answer finds a listener.
    for (uint16_t type : kListened) SendHandler::addListener(type, this);
    listening = true;
    PetCardObtainInfoRequest ask;
    SendHandler::sendRequest(&ask);
    notice::startWaiting();
    return true;
}

void PetCardObtain::close() { ui::closeWithPopUps(*this); }

// A value below the last one means a level was passed and the count began again. From 90 of 100 to
// 5 the gain is 5 - 90 + 100 = 15; the step below zero wraps, and adding beforeNeed brings it
// back, as unsigned arithmetic allows.
uint32_t PetCardObtain::expGain(uint32_t now, uint32_t before, uint32_t beforeNeed) {
    if (now < before) return now - before + beforeNeed;
    return now - before;
}

uint16_t PetCardObtain::barWidth(uint32_t now, uint32_t need, uint32_t fullWidth) {
    // Nothing needed draws an empty bar rather than dividing by zero.
    if (need == 0) return 0;
    // Multiplies before dividing, because now / need alone would be 0 for an unfinished bar: 30 of
    // 120 in a width of 200 gives 6000 / 120 = 50.
    return uint16_t(now * fullWidth / need);
}

// ---- The counters

void PetCardObtain::buildLayout() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "PetCardObtain");
    if (surface == nullptr) return;
    const int diamonds = g_userData != nullptr ? g_userData->getDiamond() : 0;
    surface->setLabelText("diamondshowed", qv::intToString(diamonds));
    // Reached after the layout has loaded, so the updates have labels to go to. The destructor
    // removes the listener.
    if (g_userData != nullptr) g_userData->addUserUpdateListener(this);
}

void PetCardObtain::refresh() {
    // The first counters build the layout; if it cannot be loaded, the next refresh tries again.
    if (info == nullptr) return;
    if (surface == nullptr) buildLayout();
    if (surface == nullptr) return;
    for (const Counter& c : kCounters) surface->setLabelText(c.label, qv::intToString(int(info->*c.field)));
    surface->setLabelText("cs", qv::intToString(info->drawCount));
    surface->setLabelText("exp", qv::formatPlaceholders("{0%d}/{1%d}", int(info->expNow), int(info->expNeed)));
    // Compares with the values onInfo saved from the previous counters, so the first answer shows
    // no gain.
    if (expGainPending) showExpGain(int(expGain(info->expNow, lastExpNow, lastExpNeed)));
    if (qv_uiedit::UEComponent* bar = surface->findComponent("jingyan")) {
        sg2d::SGSize size = bar->getContentSize();
        // Measured once, before the bar is first shortened. Measured on each refresh, a bar of 200
        // cut to 50 would count as 50 wide and go on shrinking.
        if (barFullWidth == 0) barFullWidth = uint32_t(size.width);
        bar->setClipChildren(true);
        size.width = barWidth(info->expNow, info->expNeed, barFullWidth);
        bar->setContentSize(size);
    }
}

void PetCardObtain::showExpGain(int gain) {
    // A gain of 0 draws nothing, as when the counters come back with the same experience.
    if (gain <= 0 || surface == nullptr) return;
    qv_uiedit::UEComponent* holder = surface->findComponent("wk");
    if (holder == nullptr) return;
    const std::string text = qv::formatPlaceholders("+{0%d}", gain);
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(text.c_str(), kGainFont, kGainFontSize);
    if (label == nullptr) return;
    label->setColor(sg2d::sgColor3B{0, 255, 0});
    label->setScaleY(-1);
    label->setPosition(kGainAt);
    // A label still moving from an earlier gain is removed first, so that one is shown at a time.
    holder->removeChildByTag(kGainTag, true);
    holder->addChild(label, 0, kGainTag);
    label->runAction(sg2d::SGSequence::createWithTwoActions(
        sg2d::SGMoveBy::create(kGainRiseSeconds, kGainRise),
        sg2d::SGCallFuncN::create(this, callfuncN_selector(PetCardObtain::onGainLabelDone))));
}

void PetCardObtain::onGainLabelDone(sg2d::SGNode* label) {
    // The gain counts as shown once its label has finished; until then another refresh would start
    // it again.
    expGainPending = false;
    if (label != nullptr) label->removeFromParentAndCleanup(true);
}

// The gold a draw takes comes as its own push, after the counters' answer:
// the label follows the wallet as the diamonds do.
void PetCardObtain::onGoldChanged(int gold) {
    // Kept in the counters as well, so that a refresh drawn from them does not put the old amount
    // back.
    if (info != nullptr) info->gold = uint32_t(gold);
    ui::UESurfaceNode::setLabelText(surface, "goldshowed", qv::intToString(gold));
}

void PetCardObtain::onDiamondChanged(int diamonds) {
    ui::UESurfaceNode::setLabelText(surface, "diamondshowed", qv::intToString(diamonds));
}

// ---- Touches

void PetCardObtain::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    // busy holds from a draw until its result has been dealt with, which keeps a second touch from
    // sending another draw.
    if (busy || isClosing()) return;
    if (name == "close") {
        close();
        if (surface != nullptr) surface->setTouchDisabled(true);
    } else if (name == "b1") {
        drawOne(kCostOne);
    } else if (name == "b3") {
        drawOne(kCostTwo);
    } else if (name == "b2") {
        askTen();
    } else if (name == "b4") {
        // Stored for onTen, which hands it to the result window.
        tenDrawMode = kCostTwo;
        drawTen(kCostTwo);
    }
}

// For this cost type drawCount decides: 0 gives a notice and no request, 1 to 9 ask the player
// first, and from 10 on the draw goes out directly. It also goes out when no counters have arrived
// yet. The b4 touch does not pass through this test.
void PetCardObtain::askTen() {
    constexpr uint16_t kTen = 10;
    if (info != nullptr && info->drawCount < kTen) {
        if (info->drawCount == 0) {
            notice::red(UITextLookup::kWarning, kNoDrawsText);
            return;
        }
        PopUpNode::addPopUp(items::popUpNode(), kFewDrawsOk, kFewDrawsCancel,
                            items::text(UITextLookup::kWarning, kFewDrawsText), this, 0, 0, 0, 0, false, 0xFFFFFF);
        return;
    }
    tenDrawMode = kCostOne;
    drawTen(kCostOne);
}

void PetCardObtain::drawOne(uint8_t costType) {
    busy = true;
    PetCardObtainOneRequest ask(costType);
    SendHandler::sendRequest(&ask);
    notice::startWaiting();
}

void PetCardObtain::drawTen(uint8_t costType) {
    busy = true;
    PetCardObtainTenRequest ask(costType);
    SendHandler::sendRequest(&ask);
    notice::startWaiting();
}

void PetCardObtain::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || isClosing()) return;
    if (action->getCommand() == kFewDrawsOk) {
        // The pop-up's answer comes later than the touch that raised it, so busy is tested again
        // here.
        if (busy) return;
        // The ten-result window shows the cost type this draw is made with.
        tenDrawMode = kCostOne;
        drawTen(kCostOne);
    } else if (action->getCommand() == kTopUp) {
        // The recharge window does not exist yet, and nothing raises this.
        MenuOpeners::open(items::hudStack(), MenuOpeners::kTopUp);
    }
}

// ---- Replies

void PetCardObtain::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    if (notice::refused(packet)) {
        // A refused draw brings no result to wait for, so the buttons are freed here.
        busy = false;
        return;
    }
    switch (packet->getType()) {
        case msg::pets::kObtainInfoReply: onInfo(packet); break;
        case msg::pets::kObtainedOne: onOne(packet); break;
        case msg::pets::kObtainedTen: onTen(packet); break;
        default: break;
    }
}

void PetCardObtain::onInfo(NetPackage* packet) {
    // Every counters request waits (this window's and the ten-result's).
    ReplyHolder<PetCardObtainInfoResponse> next = ui::waitedReply<PetCardObtainInfoResponse>(
        packet, PetCardObtainInfoResponse::kTypeField, "PetCardObtain", "damaged summon counters");
    if (!next) return;
    // Gold and diamonds are taken from the player's data and not from the reply; without that data
    // they are 0.
    next->gold = g_userData != nullptr ? uint32_t(g_userData->getGold()) : 0;
    next->diamond = g_userData != nullptr ? uint32_t(g_userData->getDiamond()) : 0;
    if (info != nullptr) {
        // The old experience has to be saved before its counters are released.
        lastExpNow = info->expNow;
        lastExpNeed = info->expNeed;
        expGainPending = true;
        info->release();
    }
    // The holder gives up its reference to info, which the next answer or the destructor releases.
    info = next.release();
    refresh();
}

void PetCardObtain::onTen(NetPackage* packet) {
    ReplyHolder<PetCardObtainTenResponse> result = ui::waitedReply<PetCardObtainTenResponse>(
        packet, PetCardObtainTenResponse::kTypeField, "PetCardObtain", "a damaged ten-card result");
    if (!result) {
        busy = false;
        return;
    }
    PetCardObtatinTen* open = PetCardObtatinTen::getInstance();
    // A result window that is still open takes the new cards. One that is already closing is
    // passed over and a new window is made, or the result would disappear with the old one.
    if (open != nullptr && !open->isClosing()) {
        open->refresh(result.get());
    } else if (PetCardObtatinTen* window = PetCardObtatinTen::create(result.get(), tenDrawMode)) {
        if (MenuManage* stack = getMenuManage()) stack->addMenu(window, 0);
    }
    PetCardListRequest ask;
    SendHandler::sendRequest(&ask);
    playDrawSound();
    busy = false;
}

void PetCardObtain::onOne(NetPackage* packet) {
    ReplyHolder<PetCardObtainOneResponse> card = ui::waitedReply<PetCardObtainOneResponse>(
        packet, msg::pets::kObtainedOne, "PetCardObtain", "a damaged drawn card");
    if (!card) {
        busy = false;
        return;
    }
    if (drawnCard != nullptr) drawnCard->release();
    drawnCard = card.release();
    // PetCardDetail gives its owner controls to modes 0 and 3, so a freshly drawn card is shown
    // without them.
    drawnCard->mode = 2;
    // busy stays set past this point, unlike in onTen, and is cleared by onDetailClosed.
    startReveal();
    PetCardObtainInfoRequest ask;
    SendHandler::sendRequest(&ask);
    playDrawSound();
}

// ---- The single card's reveal

sg2d::SGNode* PetCardObtain::stage() {
    return surface != nullptr ? surface->findComponent("totalcontainers") : nullptr;
}

void PetCardObtain::startReveal() {
    sg2d::SGNode* at = stage();
    if (at == nullptr) {
        // Without its stage the card goes straight to its detail.
        onRevealDone();
        return;
    }
    const sg2d::SGSize size = at->getContentSize();
    const sg2d::SGPoint centre(size.width / 2, size.height / 2);
    if (ui::SimpleAnimat* effect = ui::SimpleAnimat::createFromFile(kFlipEffect, kFlipSprite)) {
        // Gone when it ends: a stage left holding each draw's last frame
        // would show a stray spark and grow with every draw.
        effect->setRemoveOnFinish(true);
        effect->play(false);
        effect->setPosition(centre);
        at->addChild(effect, kEffectZ);
    } else {
        sg2d::SGLogWarning("PetCardObtain: no flip effect in %s", kFlipEffect);
    }
    // Takes away what an earlier reveal left before the two members are set anew.
    removeCards();
    cardBack = ui::centredPicture(kCardBack, size, "PetCardObtain");
    // The face is built now but hidden, so that it is ready when the back has made its quarter
    // turn.
    buildCardFace();
    if (cardBack != nullptr) at->addChild(cardBack);
    ui::cardturn::turnAway(cardBack, kQuarterTurnSeconds, this, callfunc_selector(PetCardObtain::onRevealHalf));
}

void PetCardObtain::buildCardFace() {
    sg2d::SGNode* at = stage();
    if (at == nullptr || drawnCard == nullptr) return;
    if (cardFace != nullptr) {
        cardFace->removeFromParentAndCleanup(true);
        cardFace = nullptr;
    }
    const PetCardInfo& card = drawnCard->card;
    PetCardBrief brief;
    brief.cardId = card.cardId;
    brief.level = card.level;
    brief.grade = card.grade;
    brief.iconId = card.iconId;
    brief.name = card.name;
    brief.tagText = card.tagText;
    brief.tagColor = card.tagColor;
    cardFace = PetCardObtainOne::facePicture(kCardFace, at->getContentSize(), brief, false);
    if (cardFace == nullptr) return;
    cardFace->setVisible(false);
    at->addChild(cardFace);
}

void PetCardObtain::onRevealHalf() {
    if (cardBack != nullptr) cardBack->setVisible(false);
    // Without a face there is no second half to play, and the reveal ends here so that the detail
    // still opens.
    if (cardFace == nullptr) {
        onRevealDone();
        return;
    }
    cardFace->setVisible(true);
    // The face starts edge-on at 270 degrees and turns by 90 to 360, where it lies flat to the
    // viewer. The end of this sequence finishes the reveal.
    cardFace->runAction(sg2d::SGSequence::createWithTwoActions(
        sg2d::SGOrbitCamera::create(kQuarterTurnSeconds, 1, 0, 270, 90, 0, 0),
        sg2d::SGCallFunc::create(this, callfunc_selector(PetCardObtain::onRevealDone))));
}

void PetCardObtain::onRevealDone() {
    PetCardDetail* detail = drawnCard != nullptr ? PetCardDetail::create(drawnCard, PetCardDetail::kOwnCard) : nullptr;
    MenuManage* stack = getMenuManage();
    if (detail != nullptr && stack != nullptr) {
        // The detail keeps a reference on this window, so the window exists for as long as the
        // detail may call it.
        detail->setCloseCallback(this, static_cast<PetCardDetail::CloseCallback>(&PetCardObtain::onDetailClosed));
        stack->addMenu(detail, 0);
    } else {
        // No detail to wait for: the buttons are free again.
        onDetailClosed(nullptr);
    }
    PetCardListRequest ask;
    SendHandler::sendRequest(&ask);
    removeCards();
}

// The members are plain pointers and removal can destroy the pictures, so they are set to null at
// once; the destructor tests cardFace before using it.
void PetCardObtain::removeCards() {
    if (cardFace != nullptr) cardFace->removeFromParentAndCleanup(true);
    if (cardBack != nullptr) cardBack->removeFromParentAndCleanup(true);
    cardFace = nullptr;
    cardBack = nullptr;
}

// Reached when the detail leaves the scene, or straight from onRevealDone with null when no detail
// could be shown. The argument is not used, so both cases free the buttons alike.
void PetCardObtain::onDetailClosed(sg2d::SGObject*) {
    for (const char* name : {"b1", "b3"}) {
        qv_uiedit::UEComponent* button = surface != nullptr ? surface->findComponent(name) : nullptr;
        if (button != nullptr) button->setTouchEnabled(true);
    }
    busy = false;
}

}  // namespace quorvel
