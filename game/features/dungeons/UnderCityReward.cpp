/*
 * Runs the card-flip window from its layout to its closing, with the server deciding what a card
 * holds. start() sets the clock and update() moves it, which opens the free-flip phase and finally
 * closes the window. A tap goes through onCardTapped(), if needed a pop-up whose answer returns to
 * actionPerformed(), and then flipCard(), which sends the request. The state moves when the reply
 * reaches onReceived(): the card turns, and for the player's own flip myFlips and nextSlot advance
 * and showNextPrice() redraws. nextSlot, an index into the offer's price list, is shared by the
 * price label, the phase limit and the question on leaving.
 */
#include "game/features/dungeons/UnderCityReward.h"
#include "game/ui/SetUpMaker.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/GameSetData.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/UnderCityCard.h"
#include "game/features/dungeons/UnderCityResult.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CDCartoon.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/world/GameScene.h"
#include "game/world/WorldNotices.h"
#include "game/world/GameWorld.h"

namespace quorvel {

namespace {

constexpr uint16_t kCardReply = UnderCityCardResponse::kTypeField;
// An id means nothing without its table: the six up to kTextLeaveDungeon are looked up with
// UITextLookup::kWarning, the three after them with UITextLookup::kMenu.
constexpr int kTextNoPriceLeft = 76;     // table 6
constexpr int kTextConfirmDiamonds = 96;
constexpr int kTextPhaseSeconds = 97;
constexpr int kTextLeaveFreeFlip = 111;
constexpr int kTextDiamondInstead = 183;
constexpr int kTextLeaveDungeon = 224;
constexpr int kTextFree = 126;           // table 0
constexpr int kTextNoFlipsLeft = 300;
constexpr int kTextFlipLimit = 301;
constexpr int kEffectFreeFlip = 9;
constexpr int kSoundCard = 3;
constexpr uint8_t kDungeonMapKind = 1;
// The exit question takes the world as its listener, so these two commands go there and have no
// branch in actionPerformed().
constexpr const char* kExitCommand = "uc_exit";
constexpr const char* kExitBackCommand = "uc_back";

std::string text(int table, int id) { return items::text(table, id); }

}  // namespace

UnderCityReward* UnderCityReward::create(UnderCityRewardResponse* given) {
    return ui::SetUpMaker::setUpOrDrop(new UnderCityReward(), &UnderCityReward::build, given);
}

// The offer goes into its holder before anything can fail, so the reference is taken on the
// failing paths too. Once the surface is loaded nothing returns false any more; the destructor
// relies on this when it takes a non-null surface for a window that opened.
bool UnderCityReward::build(UnderCityRewardResponse* given) {
    reward.reset(given);
    if (!reward) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "UnderCityReward");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    // The update listener is added further down, so the two labels are filled by hand with the
    // present amounts.
    if (g_userData != nullptr) {
        onGoldChanged(g_userData->getGold());
        onDiamondChanged(g_userData->getDiamond());
    }
    if (ui::UEPToggleButton* box = surface->findToggleButton("checkbox0")) {
        box->setChecked(GameSetData::getInstance()->getCardFlipOption() != 0);
    }
    buildCards();
    scheduleUpdate();
    // Listeners come last, when the surface and the cards they work on exist and no failing return
    // can follow.
    SendHandler::addListener(kCardReply, this);
    if (g_userData != nullptr) g_userData->addUserUpdateListener(this);
    worldmessages::cardWindowOpen() = true;
    return true;
}

UnderCityReward::~UnderCityReward() {
    // A window that never opened (no layout) leaves nothing behind.
    if (surface != nullptr) {
        worldmessages::cardWindowOpen() = false;
        const uint8_t kept = GameSetData::getInstance()->getCardFlipOption();
        const uint8_t now = checkboxChecked() ? 1 : 0;
        // Compared as on or off, not as numbers: a stored 2 with the box ticked counts as
        // unchanged, and nothing is written.
        if ((kept != 0) != (now != 0)) {
            GameSetData::getInstance()->setCardFlipOption(now);
            if (!GameSetData::getInstance()->save()) sg2d::SGLogWarning("UnderCityReward: the settings stay unsaved");
        }
        leaveExitQuestion();
    }
    // The confirmations name this window as their listener and would call into a destroyed object
    // if they outlived it. The cast picks the ActionListener base, whose address differs from that
    // of the whole object under multiple inheritance. The exit question left just above belongs to
    // the world, not to this listener.
    if (PopUpNode::getInstance() != nullptr) {
        PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    }
    if (g_userData != nullptr) g_userData->removeUserUpdateListener(this);
    SendHandler::removeListener(kCardReply, this);
    unscheduleUpdate();
}

// Left only while the game scene, its world, the HUD and its pop-up node
// are on stage: a window that goes with the scene leaves nothing behind.
void UnderCityReward::leaveExitQuestion() {
    if (g_userData == nullptr || g_userData->scene().sceneKind != kDungeonMapKind) return;
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    GameMenu* menu = scene != nullptr ? scene->getGameMenu() : nullptr;
    PopUpNode* node = PopUpNode::getInstance();
    if (world == nullptr || !world->isRunning() || menu == nullptr || !menu->isRunning()) return;
    if (node != nullptr && !node->isRunning()) return;
    // The question runs for what is left of the window's time plus the offer's exitDelay, cut to
    // whole seconds below. With 60 seconds in total, 45.5 elapsed and a delay of 10, left is 24.5
    // and the countdown starts at 24. After the window ran its full time, little more than the
    // delay itself counts.
    const float left = totalSeconds - elapsed + float(reward ? reward->exitDelay : 0);
    PopUpUI* question = PopUpNode::addPopUp(items::popUpNode(), kExitCommand, kExitBackCommand,
                                            text(UITextLookup::kWarning, kTextLeaveDungeon), world, 0, kExitPopUp, 0, 0,
                                            false, ui::kWhite);
    if (question != nullptr) question->startCountdown(float(int(left)), nullptr, true);
}

bool UnderCityReward::checkboxChecked() const {
    ui::UEPToggleButton* box = surface != nullptr ? surface->findToggleButton("checkbox0") : nullptr;
    return box != nullptr && box->isChecked();
}

// Lays the cards out in two rows of six and puts the countdown digits in the middle of their
// holder. It runs inside build(), before start() has set the clock from the offer.
void UnderCityReward::buildCards() {
    ui::UEPCanvas* frame = surface->findCanvas("fanpaikuang");
    if (frame != nullptr) {
        const sg2d::SGSize size = frame->getContentSize();
        const int w = int(size.width / 6);
        // Widths are cut to whole units and the rest is spread over the five gaps. A frame 641
        // wide gives w = 106, a rest of 5 and a step of 107, so the sixth card starts at 535 and
        // ends exactly at 641.
        const int step = w + int((size.width - float(6 * w)) / 5);
        const int h = int(size.height * 0.5f);
        for (int i = 0; i < kCards; ++i) {
            UnderCityCard* card = UnderCityCard::create(w, h);
            if (card == nullptr) continue;
            card->setScrollMode(1, 0);
            // The action carries the card number from 1, while getCard() counts from 0;
            // onCardTapped() subtracts the one.
            card->setAction(i + 1, this, kCard);
            card->setPosition(sg2d::SGPoint(float(step * (i % 6)), float(h * (i / 6))));
            frame->addChild(card);
            cards.push_back(card);
        }
    }
    if (ui::UEPCanvas* holder = surface->findCanvas("daojishi")) {
        digits = CDCartoon::create(int(totalSeconds));
        if (digits != nullptr) {
            digits->start();
            digits->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            const sg2d::SGSize size = holder->getContentSize();
            digits->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
            holder->addChild(digits);
        }
    }
}

UnderCityCard* UnderCityReward::getCard(int index) const {
    return index >= 0 && index < int(cards.size()) ? cards[size_t(index)] : nullptr;
}

// A second call changes nothing, so the clock and the price are set once. Until the first call
// update() returns at once and elapsed stays 0.
void UnderCityReward::start() {
    if (started) return;
    totalSeconds = float(int32_t(reward->firstPhaseSeconds + reward->secondPhaseSeconds));
    showNextPrice();
    started = true;
}

void UnderCityReward::update(float dt) {
    if (!started) return;
    // The frame that reaches the total still runs checkPhase(); the close request comes with the
    // next update.
    if (elapsed < totalSeconds) {
        elapsed += dt;
        checkPhase();
        return;
    }
    requestClose();
}

// Opens the free-flip phase once, in the first frame that passes firstPhaseSeconds; exactly at
// that second the first phase still holds. The flag is set before the effect, so the phase opens
// even when there is no HUD to play it.
void UnderCityReward::checkPhase() {
    if (freeFlipPhase || !reward || elapsed <= float(reward->firstPhaseSeconds)) return;
    freeFlipPhase = true;
    if (GameMenu* menu = GameScene::currentHud(); menu != nullptr && menu->getEffectCartoon() != nullptr) {
        menu->getEffectCartoon()->play(kEffectFreeFlip);
    }
}

// True for an empty list as well: without the card frame the window shows the no-price text and
// closes without a question.
bool UnderCityReward::allFlipped() const {
    for (const UnderCityCard* card : cards) {
        if (!card->isFlipped()) return false;
    }
    return true;
}

// Guards each read of slotKinds and slotCosts at nextSlot, which may run past the end of the list
// after the last price is used.
bool UnderCityReward::hasSlot(int slot) const { return reward && slot >= 0 && slot < reward->slotCount(); }

// Shows what the next flip costs: "mane" goes with a gold price, "mane1" with a diamond price, and
// both are hidden when the flip is free or no flip is left. Must run again after each change of
// nextSlot or myFlips.
void UnderCityReward::showNextPrice() {
    if (allFlipped() || !hasSlot(nextSlot)) {
        ui::UESurfaceNode::setShown(surface, "mane", false);
        ui::UESurfaceNode::setShown(surface, "mane1", false);
        surface->setLabelText("tx1", text(UITextLookup::kWarning, kTextNoPriceLeft));
        return;
    }
    // A maxFlips of 0 means no limit. With 5, the fifth own flip brings myFlips to 5 and this text
    // replaces the price.
    if (reward->maxFlips != 0 && myFlips >= reward->maxFlips) {
        ui::UESurfaceNode::setShown(surface, "mane", false);
        ui::UESurfaceNode::setShown(surface, "mane1", false);
        surface->setLabelText("tx1", text(UITextLookup::kMenu, kTextNoFlipsLeft));
        return;
    }
    const uint32_t cost = reward->slotCosts[size_t(nextSlot)];
    switch (reward->slotKinds[size_t(nextSlot)]) {
        case UnderCityRewardResponse::kGold:
            ui::UESurfaceNode::setShown(surface, "mane", true);
            ui::UESurfaceNode::setShown(surface, "mane1", false);
            surface->setLabelText("tx1", qv::formatPlaceholders("{0%d}", cost));
            break;
        case UnderCityRewardResponse::kDiamonds:
            ui::UESurfaceNode::setShown(surface, "mane", false);
            ui::UESurfaceNode::setShown(surface, "mane1", true);
            surface->setLabelText("tx1", qv::formatPlaceholders("{0%d}", cost));
            break;
        case UnderCityRewardResponse::kFree:
            ui::UESurfaceNode::setShown(surface, "mane", false);
            ui::UESurfaceNode::setShown(surface, "mane1", false);
            surface->setLabelText("tx1", qv::formatPlaceholders("{0%s}", text(UITextLookup::kMenu, kTextFree)));
            break;
        default:
            surface->setLabelText("tx1", "");
            break;
    }
}

// Not a plain query: when the limit is reached it also tells the player, so call it once per
// attempt and not for drawing.
bool UnderCityReward::isFlipLimitReached() {
    if (reward->maxFlips == 0 || myFlips < reward->maxFlips) return false;
    notice::redOwn(qv::formatPlaceholders(text(UITextLookup::kMenu, kTextFlipLimit), int(reward->maxFlips)));
    return true;
}

void UnderCityReward::confirm(const char* okCommand, const std::string& message, int okValue) {
    PopUpNode::addPopUp(items::popUpNode(), okCommand, kBack, message, this, 0, 0, okValue, 0, false, ui::kWhite);
}

// Sends the request for one card, or first offers a diamond slot when the gold does not suffice.
// skipGoldCheck is true when the player has accepted that offer; nextSlot still points at the gold
// slot then, and checking again would ask the same question again.
void UnderCityReward::flipCard(int cardNumber, bool skipGoldCheck) {
    if (isFlipLimitReached()) return;
    // Every price used: nothing more can be paid for.
    if (!hasSlot(nextSlot)) {
        notice::red(UITextLookup::kWarning, kTextNoPriceLeft);
        return;
    }
    const int gold = g_userData != nullptr ? g_userData->getGold() : 0;
    // Both sides are widened because the cost is unsigned: compared directly, a negative gold
    // value would turn into a huge one.
    if (!skipGoldCheck && reward->slotKinds[size_t(nextSlot)] == UnderCityRewardResponse::kGold &&
        int64_t(gold) < int64_t(reward->slotCosts[size_t(nextSlot)])) {
        for (int i = nextSlot + 1; i < reward->slotCount(); ++i) {
            if (reward->slotKinds[size_t(i)] != UnderCityRewardResponse::kDiamonds) continue;
            // Takes the first diamond slot behind the unpaid one. With kinds free, gold, diamonds
            // and nextSlot 1, a cost of 500 against 300 gold sets pendingSlot to 2, and the
            // player's turned card then moves nextSlot to 3.
            pendingSlot = i;
            const std::string price = qv::formatPlaceholders("<f img=\"txtimg/zsb.png\">.</f><f>{0%d}</f>",
                                                             reward->slotCosts[size_t(i)]);
            confirm(kTakeDiamondSlot, qv::formatPlaceholders(text(UITextLookup::kWarning, kTextDiamondInstead), price),
                    cardNumber);
            return;
        }
        return;
    }
    // Neither myFlips nor nextSlot moves here; both wait for the reply, so a refused flip costs no
    // slot. The reply also ends the waiting notice.
    SendHandler::sendDungeon430B(uint8_t(cardNumber));
    notice::startWaiting();
}

void UnderCityReward::onCardTapped(int cardNumber) {
    UnderCityCard* card = getCard(cardNumber - 1);
    if (card == nullptr) return;
    // A tap on a card already turned opens its item's details and needs no price, so this comes
    // before the slot checks.
    if (card->isFlipped()) {
        if (ItemDetail* detail = ItemDetail::createForUnderCityReward(uint8_t(cardNumber))) {
            if (getMenuManage() != nullptr) getMenuManage()->addMenu(detail, 0);
        }
        return;
    }
    if (!hasSlot(nextSlot)) {
        notice::red(UITextLookup::kWarning, kTextNoPriceLeft);
        return;
    }
    // The first phase limits the slot index, not the number of flips: a player who took slot 2 in
    // place of slot 1 stands at 3 after two flips and must wait for the next phase.
    if (nextSlot < kFirstPhaseSlots || freeFlipPhase) {
        // The ticked box stands for a yes to diamond prices, so such a flip goes out without a
        // question. Gold and free flips do not ask here either.
        if (checkboxChecked() || reward->slotKinds[size_t(nextSlot)] != UnderCityRewardResponse::kDiamonds) {
            flipCard(cardNumber, false);
        } else if (!isFlipLimitReached()) {
            confirm(kConfirmDiamonds,
                    qv::formatPlaceholders(text(UITextLookup::kWarning, kTextConfirmDiamonds),
                                           reward->slotCosts[size_t(nextSlot)]),
                    cardNumber);
        }
        return;
    }
    // Not negative, since checkPhase() follows each step of the clock and sets freeFlipPhase once
    // the first phase is passed. With 30 seconds and 12.4 elapsed it shows 17.
    notice::redOwn(qv::formatPlaceholders(text(UITextLookup::kWarning, kTextPhaseSeconds),
                                          int(float(reward->firstPhaseSeconds) - elapsed)));
}

void UnderCityReward::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || !reward) return;
    const std::string& command = action->getCommand();
    if (command == kCard) {
        onCardTapped(action->getValue());
    } else if (command == kConfirmDiamonds) {
        flipCard(action->getValue(), false);
    } else if (command == kTakeDiamondSlot) {
        flipCard(action->getValue(), true);
    } else if (command == kLeave) {
        requestClose();
    }
}

void UnderCityReward::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != kCardReply) return;
    // The leading string is taken off before decode() gets the packet, on success too; with a
    // non-zero flag it is the text of the refusal.
    const std::string lead = packet->readString();
    notice::stopWaiting();
    if (packet->getFlag() != 0) {
        notice::redServer(lead);
        return;
    }
    ReplyHolder<UnderCityCardResponse> turned(new UnderCityCardResponse());
    if (!turned->decode(packet)) {
        notice::unreadable();
        return;
    }
    // The reply's card number counts from 0 and is used as an index directly, unlike the one in a
    // tap's action.
    UnderCityCard* card = getCard(turned->cardNumber);
    if (card == nullptr || card->isFlipped()) {
        sg2d::SGLogWarning("UnderCityReward: card %d is no face-down card, dropped", int(turned->cardNumber) + 1);
        return;
    }
    // release() hands the content to the card and empties the holder, so the lines below ask the
    // card and no longer the reply.
    card->showContent(turned.release());
    // Another player's flip turns the card, but neither counts towards this player's limit nor
    // uses up a price.
    if (!card->isMine()) return;
    ++myFlips;
    if (SoundController* sound = SoundController::getInstance(0)) sound->playEffectByKind(kSoundCard);
    // After a diamond slot taken out of turn, the slots up to and including it are passed over.
    // Otherwise the next one in the list follows.
    if (pendingSlot >= 0) {
        nextSlot = pendingSlot + 1;
        pendingSlot = -1;
    } else {
        ++nextSlot;
    }
    showNextPrice();
}

void UnderCityReward::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") close();
}

void UnderCityReward::close() {
    // Nothing left to pay for, a paid next flip or every card turned: no
    // question.
    if (!hasSlot(nextSlot) || reward->slotKinds[size_t(nextSlot)] != UnderCityRewardResponse::kFree ||
        allFlipped()) {
        requestClose();
        return;
    }
    // A yes comes back as kLeave and goes straight to requestClose(); going through close() would
    // ask again.
    PopUpNode::addPopUp(items::popUpNode(), kLeave, kBack, text(UITextLookup::kWarning, kTextLeaveFreeFlip), this, 0, 0,
                        0, 0, false, ui::kWhite);
}

// Names the score sheet as the menu this window replaces, so a search of the stack with this
// window finds an UnderCityResult and not another reward window.
bool UnderCityReward::isSameMenu(MenuController* other) {
    return other != nullptr && dynamic_cast<UnderCityResult*>(other) != nullptr;
}

void UnderCityReward::onGoldChanged(int gold) {
    if (surface != nullptr) surface->setLabelText("goldshowed", qv::formatPlaceholders("{0%d}", gold));
}

void UnderCityReward::onDiamondChanged(int diamonds) {
    if (surface != nullptr) surface->setLabelText("goldshowed1", qv::formatPlaceholders("{0%d}", diamonds));
}

}  // namespace quorvel
