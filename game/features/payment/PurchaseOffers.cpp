// A question that comes short opens nothing; server texts reach the pop-ups
// escaped. A second confirmation with no text opens the top-up window.
// Only the store editions buy through a store: elsewhere a receipt answer
// finishes nothing.
#include "game/features/payment/PurchaseOffers.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "game/core/SdkChannel.h"
#include "game/features/payment/APPRecharge.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/PurchaseOffer.h"
#include "game/net/SendHandler.h"
#include "game/net/StoreRechargeMessages.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

using worldmessages::Ask;
using worldmessages::isShort;

constexpr const char* kOwner = "PaymentFeature";
constexpr int kSecondConfirmPriority = 10;

// Built on first use and shared by the handlers, the pop-up answers and pending(). It owns at most
// one offer; storing a new one destroys the one before.
std::unique_ptr<PurchaseOffer>& pendingOffer() {
    static std::unique_ptr<PurchaseOffer> offer;
    return offer;
}

void dropOffer() { pendingOffer().reset(); }

void openTopUp() { MenuOpeners::open(worldmessages::windows(), MenuOpeners::kTopUp, MenuArgs{{0}, {}}, 0); }

void onRechargeNotice(NetPackage* packet) {
    Ask a;
    a.ok = "recharge_ok";
    a.answered = false;
    worldmessages::askServerText(packet, a);
}

// The offer is stored only after it has been read whole, so an unreadable packet leaves an earlier
// pending offer untouched. The wait is ended first, which covers the early return too.
void onPurchaseOffer(NetPackage* packet) {
    notice::stopWaiting();
    auto offer = std::make_unique<PurchaseOffer>();
    if (!offer->read(packet)) {
        isShort(packet);
        return;
    }
    // The text has to be copied out before the move on the next line, because offer is null
    // afterwards.
    Ask a{"p_ok", "p_cancel", qv::escapeMarkup(offer->text), true, 0, GameWorld::kPurchasePopUp};
    pendingOffer() = std::move(offer);
    worldmessages::ask(GameWorld::dispatching(), a);
}

void onPurchaseConfirmAgain(NetPackage* packet) {
    notice::stopWaiting();
    const std::string t = packet->readString();
    if (isShort(packet)) return;
    // With no text there is no pop-up to answer, so the waiting offer is dropped here instead of
    // by a command.
    if (t.empty()) {
        openTopUp();
        dropOffer();
        return;
    }
    Ask a{"p_two_ok", "p_cancel", qv::escapeMarkup(t), true, kSecondConfirmPriority, 0};
    worldmessages::ask(GameWorld::dispatching(), a);
}

void onPurchaseReceipt(NetPackage* packet) {
    // Either flag is enough to go on; the handler returns only when both are 0.
    if (SdkChannel::isAppStore() == 0 && SdkChannel::isChannel1614() == 0) return;
    AppReceiptReply answer;
    // The transaction id is used only when the reply decodes and says that it finishes a purchase.
    if (!answer.decode(packet) || !answer.finishes()) return;
    APPRecharge::onReceiptAnswered(answer.transactionId);
}

// Sends the waiting offer's four values back and then forgets it. The pointer is borrowed from
// pendingOffer(), so the drop must come after the send. Because the offer is gone afterwards, a
// second "p_ok" only writes the log line.
void confirmOffer(int) {
    if (const PurchaseOffer* p = pendingOffer().get()) {
        SendHandler::sendRecharge4C17(p->kind, p->value, p->first, p->second);
    } else {
        sg2d::SGLog("PurchaseOffers: no purchase waits for its answer");
    }
    dropOffer();
}

}  // namespace

namespace purchaseoffers {

void registerMessages() {
    MessageHandlers::add(msg::kRechargeNotice, &onRechargeNotice, kOwner);
    MessageHandlers::add(msg::kPurchaseConfirm, &onPurchaseOffer, kOwner);
    MessageHandlers::add(msg::kPurchaseConfirmAgain, &onPurchaseConfirmAgain, kOwner);
    MessageHandlers::add(msg::kPurchaseReceipt, &onPurchaseReceipt, kOwner);
    GameWorld::addCommand("p_ok", &confirmOffer, kOwner);
    // Unlike "p_ok", agreeing to the second confirmation sends no offer back: it opens the top-up
    // window and drops what was waiting. Both questions share "p_cancel".
    GameWorld::addCommand(
        "p_two_ok",
        [](int) {
            openTopUp();
            dropOffer();
        },
        kOwner);
    GameWorld::addCommand("p_cancel", [](int) { dropOffer(); }, kOwner);
    // Without this hook an unanswered offer would outlive the world, since its holder is static,
    // and a later "p_ok" could send it.
    GameWorld::addExitHook(&dropOffer);
}

// The pointer is borrowed: it is good only until the offer is answered, replaced or dropped on
// leaving the world.
const PurchaseOffer* pending() { return pendingOffer().get(); }

}  // namespace purchaseoffers
}  // namespace quorvel
