// The divining window's card operations: every reply about a card put on,
// taken off, pushed, sold, detailed, devoured, locked or upgraded reaches
// the window that shows it (the pack, the worn cards, the detail box, the
// devour window, the speed-up popup), by the pending operation.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/platform/SGCommon.h"
#include "game/core/GameUtils.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/soul/CCardMegBox.h"
#include "game/features/soul/CCardpack.h"
#include "game/features/soul/CDivine.h"
#include "game/features/soul/CLicensing.h"
#include "game/features/soul/CQuickenUpgradeUI.h"
#include "game/features/soul/CSwallowUI.h"
#include "game/features/soul/CardViews.h"
#include "game/features/soul/SoulSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/Action.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

namespace b = msg::bloodsoul;

// actionPerformed tells its sources apart by these strings alone. "finish" has no branch there, so
// the notice that an upgrade is done only informs.
constexpr const char* kFinishCommand = "finish";
constexpr const char* kConfirmCommand = "confirm";
constexpr const char* kQuickenCommand = "QuickenConfirm";

// Server numbers shown or counted as ints.
int clampInt(uint64_t v) { return int(std::min<uint64_t>(v, uint64_t(INT_MAX))); }

// A refused reply: the server's text in red; a damaged one: logged.
void refused(NetPackage* packet, const std::string& text, const char* what) {
    if (Response::isErrorReply(packet)) {
        notice::redServer(text);
    } else {
        sg2d::SGLogWarning("CDivine: a damaged %s, nothing changes", what);
    }
}

}  // namespace

// The window's own manager comes first, then the scene's current one. The result can still be
// null, so callers check it before adding a child window.
MenuManage* CDivine::stack() const {
    if (getMenuManage() != nullptr) return getMenuManage();
    return GameScene::currentWindows();
}

// A window passes itself, so one that goes late cannot wipe the pointer to a newer one already
// recorded. Null clears the pointer whatever it holds. The two methods below follow the same rule.
void CDivine::clearSwallowWindow(const CSwallowUI* window) {
    if (window == nullptr || swallowWindow == window) swallowWindow = nullptr;
}

void CDivine::clearDetailBox(const CCardMegBox* box) {
    if (box == nullptr || detailBox == box) detailBox = nullptr;
}

void CDivine::clearQuickenPopup(const CQuickenUpgradeUI* popup) {
    if (popup == nullptr || quickenPopup == popup) quickenPopup = nullptr;
}

void CDivine::showFloatingText(int kind, const std::string& text) {
    ui::UEPCanvas* canvas = surface != nullptr ? surface->findCanvas("nj") : nullptr;
    if (canvas == nullptr) return;
    // Start and end share the horizontal middle, halved in whole pixels: a canvas 101 wide gives x
    // = 50. Only the end height depends on the kind.
    const int w = int(canvas->getContentSize().width), h = int(canvas->getContentSize().height);
    const sg2d::SGPoint from(float(w / 2), float(h / 2));
    const sg2d::SGPoint to(float(w / 2), kind == CardWearResponse::kPutOn ? 0.0f : float(h));
    CSwallowUI::floatText(canvas, from, to, text, 1);
}

// ---- Put on, take off, pushed cards

void CDivine::onWear(NetPackage* packet) {
    notice::stopWaiting();
    std::string text;
    ReplyHolder<CardWearResponse> r = decodeReply<CardWearResponse>(packet, CardWearResponse::kTypeField, &text);
    if (!r) return refused(packet, text, "wear result");
    if (r->kind == CardWearResponse::kTakeOff) {
        if (wornPanel != nullptr) wornPanel->removeCard(r->cardId);
    } else if (r->kind == CardWearResponse::kPutOn) {
        // The box offers actions on a card that is about to leave the pack, so it goes before the
        // card is removed.
        if (detailBox != nullptr) detailBox->close();
        if (cardPack != nullptr) cardPack->removeCard(r->cardId, 0);
    }
    showFloatingText(r->kind, r->changeText);
    setStrength(clampInt(r->strength));
}

void CDivine::onWornPush(NetPackage* packet) {
    // A refused push tells nothing.
    ReplyHolder<CardPushResponse> r = decodeReply<CardPushResponse>(packet, b::kWornPush);
    if (!r || wornPanel == nullptr) return;
    // While a devour or an upgrade is under way, a push means a card already worn has changed, so
    // it is updated in place. Otherwise it is a newly worn card. Unlike onPackPush, this leaves
    // the pending operation as it was.
    if (pendingOp == kDevourOpen || pendingOp == kUpgradeRunning) {
        wornPanel->updateCard(r->card);
        updateUpgradeMark(r->card);
    } else {
        wornPanel->addCard(r->card);
    }
}

// What a pushed pack card means depends wholly on pendingOp, which is therefore also consumed
// here. If it were left standing, the next push would be read as part of an operation already
// finished.
void CDivine::onPackPush(NetPackage* packet) {
    ReplyHolder<CardPushResponse> r = decodeReply<CardPushResponse>(packet, b::kPackPush);
    if (!r || cardPack == nullptr) return;
    if (pendingOp == kSalePending) {
        // The sold card's last word: nothing to show.
        pendingOp = kIdle;
        return;
    }
    if (pendingOp == kDevourOpen || pendingOp == kUpgradeRunning) {
        cardPack->updateCard(r->card);
        updateUpgradeMark(r->card);
        // A devour can bring several pushes, so its state lasts while the window is in use. An
        // upgrade's state is used up by one pack push.
        if (pendingOp != kDevourOpen) pendingOp = kIdle;
        return;
    }
    // A card without a name is not added, but the operation still ends.
    if (!r->card.name.empty()) cardPack->addCard(r->card, true, r->card.slot);
    pendingOp = kIdle;
}

// ---- Sale, detail, lock, pack list

void CDivine::onSold(NetPackage* packet) {
    // Flag 0 means the sale went through. kSalePending stays set, because onPackPush needs it to
    // recognise the sold card's push and drop it.
    if (packet->getFlag() == 0) {
        refreshGold();
        return;
    }
    notice::redServer(Response::readServerMessage(packet));
    // Cleared at once after a refusal, or the next genuine pack push would be swallowed as the
    // sold card's.
    pendingOp = kIdle;
    // The pack dropped cards before the answer: the server's list puts
    // back what was not sold.
    SendHandler::sendBloodSoul6110();
}

void CDivine::onDetail(NetPackage* packet) {
    notice::stopWaiting();
    std::string text;
    ReplyHolder<CardDetailResponse> r = decodeReply<CardDetailResponse>(packet, CardDetailResponse::kTypeField, &text);
    if (!r) return refused(packet, text, "card detail");
    // The detail is merged into the card in focus, so currentCard must already be the card it was
    // asked for.
    currentCard.takeDetail(r->detail);
    // With the devour window open, the detail refreshes the fed card there and no second box
    // opens. The request sent at the end of onDevoured relies on this path.
    if (pendingOp == kDevourOpen) {
        if (swallowWindow != nullptr) swallowWindow->setCard(currentCard, 0);
        return;
    }
    MenuManage* windows = stack();
    if (windows == nullptr) return;
    CCardMegBox* box = CCardMegBox::create(currentCard);
    cardviews::centre(box);
    detailBox = box;
    windows->addMenu(box, 0);
}

void CDivine::onStateChanged(NetPackage* packet) {
    notice::stopWaiting();
    std::string text;
    ReplyHolder<CardStateResponse> r = decodeReply<CardStateResponse>(packet, CardStateResponse::kTypeField, &text);
    if (!r) return refused(packet, text, "lock result");
    if (cardPack != nullptr) cardPack->setCardState(r->cardId, r->state);
}

void CDivine::onPackList(NetPackage* packet) {
    if (Response::isErrorReply(packet)) {
        notice::redServer(Response::readServerMessage(packet));
        return;
    }
    if (cardPack == nullptr) return;
    // The count is weighed against the capacity while reading.
    CardPackListResponse list;
    list.setType(b::kPackListReply);
    // Set before decoding, which is why the response is built by hand here and not through
    // decodeReply.
    list.capacity = capacity;
    if (!list.decode(packet)) {
        sg2d::SGLogWarning("CDivine: a damaged card pack list, the pack keeps its cards");
        return;
    }
    // Checked before clearCards, so a list that cannot fit leaves the pack untouched. With
    // capacity 30, a count of 31 is ignored. Capacity starts at 0, and until it is set no list
    // with cards is taken.
    if (list.count > capacity) return;
    cardPack->clearCards();
    for (const BloodSoulCard& card : list.cards) cardPack->addCardAtSlot(card);
}

// ---- The devour window

void CDivine::onDevourOpen(NetPackage* packet) {
    notice::stopWaiting();
    std::string text;
    ReplyHolder<DevourOpenResponse> r = decodeReply<DevourOpenResponse>(packet, DevourOpenResponse::kTypeField, &text);
    if (!r) return refused(packet, text, "devour window");
    MenuManage* windows = stack();
    if (windows == nullptr) return;
    // From here on, pushes update cards in place and details go to the devour window.
    pendingOp = kDevourOpen;
    if (cardPack != nullptr) cardPack->setMarkEmptyCells(true);
    CSwallowUI* window = CSwallowUI::create(currentCard, r->upgradeOffered);
    if (window == nullptr) return;
    swallowWindow = window;
    // It takes the detail box's place, which closes.
    windows->addMenu(window, 1);
    window->setDevourTargets(r->targetId, r->candidateIds);
}

void CDivine::onDevoured(NetPackage* packet) {
    notice::stopWaiting();
    std::string text;
    ReplyHolder<DevourResponse> r = decodeReply<DevourResponse>(packet, DevourResponse::kTypeField, &text);
    if (!r) return refused(packet, text, "devour result");
    // Added up in 64 bits and clamped once for display: gains of 2000000000 and 1000000000 show as
    // 2147483647 and do not wrap.
    uint64_t total = 0;
    for (const auto& [id, exp] : r->gains) {
        if (cardPack != nullptr) cardPack->removeCard(id, 0);
        if (swallowWindow != nullptr) swallowWindow->onCardDevoured(id, clampInt(exp));
        total += exp;
    }
    // One fresh detail of the fed card for all of them.
    SendHandler::sendBloodSoul610A(currentCard.id);
    if (swallowWindow != nullptr) swallowWindow->setGainedExp(clampInt(total));
    setStrength(clampInt(r->strength));
}

void CDivine::onQuote(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    // The question is asked inside the devour window, so a quote that arrives after it has closed
    // is dropped.
    if (swallowWindow == nullptr) return;
    ReplyHolder<UpgradeQuoteResponse> r = ui::loggedReply<UpgradeQuoteResponse>(
        packet, UpgradeQuoteResponse::kTypeField, "CDivine", "a damaged upgrade quote, nothing asked");
    if (!r) return;
    // Kept from the quote for the question's text. Once the upgrade runs, showStatus replaces it
    // with the time the server reports as left.
    upgradeSeconds = clampInt(r->seconds);
    const std::string question =
        qv::formatPlaceholders(soul::text(UITextLookup::kWarning, kTextUpgradeQuote), int64_t(r->value),
                               formatDuration(upgradeSeconds, 0));
    swallowWindow->askUpgradeConfirm(question);
}

void CDivine::onUpgradeStarted(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    if (swallowWindow == nullptr) return;
    swallowWindow->close();
    // Set after the close, so the state left behind is the running upgrade whatever closing does
    // to it. The pushes that follow then update the card and do not add it again.
    pendingOp = kUpgradeRunning;
    refreshGold();
}

// ---- The upgrade's countdown and speed-up

void CDivine::onStatus(NetPackage* packet) {
    notice::stopWaiting();
    std::string text;
    ReplyHolder<UpgradeStatusResponse> r =
        decodeReply<UpgradeStatusResponse>(packet, UpgradeStatusResponse::kTypeField, &text);
    if (!r) return refused(packet, text, "upgrade status");
    sg2d::SGLogDebug("CDivine: time = %u , exp = %u , shili = %u , coin = %u , remain = %u", r->secondsLeft, r->exp,
                     r->strength, r->speedUpCost, unsigned(r->speedUpsLeft));
    // A count past the int range would run backwards.
    showStatus(clampInt(r->secondsLeft), *r);
}

// Zero seconds means the upgrade is over, and anything else starts or corrects the countdown. The
// status is applied to currentCard, which must still be the upgrading card when it arrives.
void CDivine::showStatus(int seconds, const UpgradeStatusResponse& status) {
    pendingOp = kUpgradeRunning;
    if (seconds == 0) {
        const std::string done =
            qv::formatPlaceholders(soul::text(UITextLookup::kWarning, kTextUpgradeDone), int64_t(status.exp));
        PopUpNode::addPopUp(items::popUpNode(), kFinishCommand, "", done, this, 0, 0, 0, 0, false, ui::kWhite);
        setStrength(clampInt(status.strength));
        endUpgradeOf(currentCard.id);
        // The upgrade is over (sped up, or ended on the server): a countdown
        // left running would ask again later for whatever card is touched
        // then. An open popup stays until it is closed.
        unschedule(schedule_selector(CDivine::tickUpgradeCountdown));
        countingDown = false;
        return;
    }
    // The server's figure replaces the local count on every status, so drift in the ticks does not
    // build up.
    upgradeSeconds = seconds;
    const int cost = clampInt(status.speedUpCost);
    if (quickenPopup == nullptr) {
        MenuManage* windows = stack();
        CQuickenUpgradeUI* popup = CQuickenUpgradeUI::create();
        popup->setData(seconds, cost, status.speedUpsLeft, status.confirmText);
        popup->refresh();
        // The popup is remembered only if there is a stack to show it on. The countdown below runs
        // either way, as the tick accepts a null popup.
        if (windows != nullptr) {
            quickenPopup = popup;
            windows->addMenu(popup, 0);
        }
    } else {
        quickenPopup->setData(seconds, cost, status.speedUpsLeft, status.confirmText);
        quickenPopup->refresh();
    }
    countingDown = true;
    schedule(schedule_selector(CDivine::tickUpgradeCountdown), kCountdownSeconds);
}

void CDivine::endUpgradeOf(uint64_t id) {
    // The server said the upgrade is over: the card no longer shows it,
    // and a touch asks for its detail instead of a finished countdown.
    auto settle = [this, id](const std::vector<BloodSoulCard>& cards, auto update) {
        for (const BloodSoulCard& stored : cards) {
            if (stored.id != id || stored.state != BloodSoulCard::kStateUpgrading) continue;
            // A copy is changed and handed over, because the list is read-only here. The loop
            // returns straight after the update and never walks on through a list the update may
            // have altered.
            BloodSoulCard done = stored;
            done.state = BloodSoulCard::kStateNormal;
            update(done);
            updateUpgradeMark(done);
            return;
        }
    };
    if (cardPack != nullptr) settle(cardPack->getCards(), [this](const BloodSoulCard& c) { cardPack->updateCard(c); });
    if (wornPanel != nullptr) {
        settle(wornPanel->getCards(), [this](const BloodSoulCard& c) { wornPanel->updateCard(c); });
    }
    if (currentCard.id == id) currentCard.state = BloodSoulCard::kStateNormal;
}

// Runs once a second. From 3 it shows 2, then 1, and the third tick asks the server for the
// status. Reaching zero does not finish the upgrade here: the card is settled in showStatus, when
// a status with no seconds left comes back.
void CDivine::tickUpgradeCountdown(float) {
    --upgradeSeconds;
    if (upgradeSeconds <= 0) {
        upgradeSeconds = 0;
        SendHandler::sendBloodSoul6119(currentCard.id);
        stopUpgradeCountdown();
        return;
    }
    if (quickenPopup != nullptr) {
        quickenPopup->setSeconds(upgradeSeconds);
        quickenPopup->refresh();
    }
}

// Ends the local count and closes its popup, but leaves the upgrade and the card's state alone.
void CDivine::stopUpgradeCountdown() {
    unschedule(schedule_selector(CDivine::tickUpgradeCountdown));
    countingDown = false;
    if (quickenPopup != nullptr) quickenPopup->close();
}

void CDivine::onSpeedUp(NetPackage* packet) {
    if (Response::isErrorReply(packet)) {
        // The countdown runs on.
        notice::redServer(Response::readServerMessage(packet));
        return;
    }
    // Success changes nothing locally. The new remaining time, or the end of the upgrade, comes
    // with the status asked for here.
    SendHandler::sendBloodSoul6119(currentCard.id);
}

void CDivine::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    const std::string& command = action->getCommand();
    if (command == kQuickenCommand) {
        // Only the popup closes, while the countdown keeps ticking. If the speed-up leaves time
        // over, the next status finds no popup and opens a new one.
        if (quickenPopup != nullptr) quickenPopup->close();
        SendHandler::sendBloodSoulQuickUpgrade(currentCard.id);
    } else if (command == kConfirmCommand) {
        stopUpgradeCountdown();
    }
}

}  // namespace quorvel
