/*
 * Runs a store purchase from the tap on a price button to the receipt's delivery to the server and
 * the closing of the store transaction. The tap stores amount and login in statics, because the
 * store answers through static callbacks that may run after the window is gone. A receipt is sent
 * at once if its login is still in the game, else it is held until that login returns. The
 * server's reply then finishes the transaction, through the window if one is open and through
 * onReceiptAnswered otherwise.
 */
#include "game/features/payment/APPRecharge.h"

#include <memory>
#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/net/LoginInfo.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/net/StoreRechargeMessages.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

// The window created last, or null; the static callbacks reach the window only through this
// pointer and must check it.
APPRecharge* s_current = nullptr;
// The product a purchase was started for: its receipt carries this amount
// even when the window has gone in between.
uint32_t s_pendingAmount = 0;
// The login that started it: the server credits whichever account holds the
// link, so a receipt that ends after that login must wait for it.
std::string s_pendingOwner;

// A receipt whose login had ended when the store finished it.
struct HeldReceipt {
    // The buyer in the form currentLogin gives, compared as a whole string.
    std::string owner;
    uint32_t amount = 0;
    std::string receipt;
};
// Lives in memory for the run of the process, independent of any window.
std::vector<HeldReceipt>& heldReceipts() {
    static std::vector<HeldReceipt> held;
    return held;
}

// The account, server and role in the game now; empty outside the game.
std::string currentLogin() {
    // Account "acc" on server 3 with role 7 gives "acc|3|7". The empty string stands for no login,
    // and sendHeldReceipts sends nothing for it.
    if (g_loginInfo == nullptr || g_loginInfo->roleId == 0 || GameScene::getInstance() == nullptr) return {};
    return g_loginInfo->account + "|" + std::to_string(g_loginInfo->serverId) + "|" +
           std::to_string(g_loginInfo->roleId);
}

bool storeEdition() { return SdkChannel::isAppStore() != 0 || SdkChannel::isChannel1614() != 0; }

uint16_t channelCode() { return uint16_t(PublicConst::getInstance()->getChannelId()); }

}  // namespace

// A window whose init fails is still returned and becomes the current one. Opening the window is
// also an occasion to deliver receipts held for this login.
APPRecharge* APPRecharge::create() {
    auto* w = new APPRecharge();
    w->autorelease();
    if (!w->init()) sg2d::SGLogWarning("APPRecharge: no layout for channel %d, the window stays empty", int(w->channel));
    s_current = w;
    sendHeldReceipts();
    return w;
}

APPRecharge* APPRecharge::getCurrent() { return s_current; }

uint32_t APPRecharge::getPendingAmount() { return s_pendingAmount; }

size_t APPRecharge::getHeldReceiptCount() { return heldReceipts().size(); }

// Sends the receipts of the present login in the order they were held and keeps the rest. With
// owners A, B, A and login A, the first and third go out and B stays. erase already returns the
// next entry, so the iterator advances only past kept ones.
void APPRecharge::sendHeldReceipts() {
    const std::string login = currentLogin();
    if (login.empty()) return;
    std::vector<HeldReceipt>& held = heldReceipts();
    for (auto it = held.begin(); it != held.end();) {
        if (it->owner != login) {
            ++it;
            continue;
        }
        SendHandler::sendRecharge4C1D(it->amount, channelCode(), it->receipt);
        it = held.erase(it);
    }
}

const char* APPRecharge::layoutFor(int channel) {
    switch (channel) {
        case 819: return kPhoneLayout;
        case 1573: return kTabletLayout;
        case 1614: return kChannelLayout;
        default: return nullptr;
    }
}

// The amount is read from the digits right after the prefix and stops at the first other
// character, while the product id keeps the whole name: the prefix followed by 30 gives amount 30
// and, on channel 819, that name with "_819" appended.
bool APPRecharge::productOf(const std::string& name, int channel, std::string* productId, uint32_t* amount) {
    const std::string prefix = kProductPrefix;
    if (name.size() < prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    uint64_t value = 0;
    for (size_t i = prefix.size(); i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
        // A button's amount is a price: more digits than a u32 holds are no
        // amount of this store.
        value = value * 10 + uint64_t(name[i] - '0');
        // Checked after each digit, so the 64-bit value can't overflow however long the name is;
        // 4294967295 passes and 4294967296 doesn't.
        if (value > UINT32_MAX) return false;
    }
    if (amount != nullptr) *amount = uint32_t(value);
    if (productId != nullptr) *productId = qv::formatPlaceholders("{0%s}_{1%d}", name, channel);
    return true;
}

APPRecharge::APPRecharge() : storeHandle(new StoreHandle()) {}

APPRecharge::~APPRecharge() {
    delete storeHandle;
    // A newer window may already have taken the pointer, and that one must stay reachable. The
    // pending amount and login are left alone, since a receipt may still arrive for them.
    if (s_current == this) s_current = nullptr;
    SendHandler::removeListener(msg::topup::kAppReceiptReply, this);
    surface = nullptr;
}

bool APPRecharge::init() {
    if (!MenuController::init()) return false;
    channel = channelCode();
    const char* layout = layoutFor(channel);
    if (layout == nullptr) return false;
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, layout, "APPRecharge");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    SendHandler::addListener(msg::topup::kAppReceiptReply, this);
    if (storeEdition()) {
        // The callback is set before the store starts, so a receipt delivered during the start
        // already has a receiver.
        SdkChannel::appStoreSetPurchaseCallback(&APPRecharge::onPurchaseDone);
        SdkChannel::appStoreStart();
    }
    return true;
}

// Doubles as the sign that no purchase is running. A window without surface or root counts as on.
bool APPRecharge::isTouchOn() const {
    return surface == nullptr || surface->getRoot() == nullptr || surface->getRoot()->isChildrenTouchEnabled();
}

void APPRecharge::setTouchOn(bool on) {
    if (surface == nullptr || surface->getRoot() == nullptr) return;
    surface->getRoot()->setTouchEnabled(on);
    surface->getRoot()->setChildrenTouchEnabled(on);
}

void APPRecharge::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
        return;
    }
    std::string product;
    uint32_t value = 0;
    if (!productOf(name, channel, &product, &value)) return;
    // The store sheet answers one purchase at a time: no tap until it does.
    if (!isTouchOn()) return;
    // Amount, login and the touch lock are set before the store call, because its callbacks read
    // and clear them; set afterwards, an immediate answer would leave the window locked.
    amount = value;
    s_pendingAmount = value;
    s_pendingOwner = currentLogin();
    setTouchOn(false);
    SdkChannel::appStoreBuy(storeHandle, product, &APPRecharge::onPurchaseDone, &APPRecharge::onPurchaseFailed);
}

void APPRecharge::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != msg::topup::kAppReceiptReply) return;
    notice::stopWaiting();
    AppReceiptReply answer;
    if (!answer.decode(packet)) {
        notice::unreadable();
        return;
    }
    // An answer that doesn't finish leaves the store transaction open.
    if (!answer.finishes()) return;
    if (storeEdition()) SdkChannel::appStoreFinishTransaction(answer.transactionId);
    sg2d::SGLog("APPRecharge: the server says %s", answer.text.c_str());
}

void APPRecharge::onPurchaseDone(const char* receipt) {
    notice::stopWaiting();
    APPRecharge* w = s_current;
    uint32_t paid = kUnknownAmount;
    const bool ofThisRun = s_pendingAmount != 0;
    // The amount comes from the purchase started in this run, else from the open window, else it
    // is kUnknownAmount.
    if (ofThisRun) {
        paid = s_pendingAmount;
    } else if (w != nullptr) {
        paid = w->amount;
    }
    const std::string owner = ofThisRun ? s_pendingOwner : std::string();
    // Cleared once copied, so a second receipt can't claim the same amount and login.
    s_pendingAmount = 0;
    s_pendingOwner.clear();
    if (w != nullptr) w->setTouchOn(true);
    const std::string text = receipt != nullptr ? receipt : "";
    // Bought as "acc|3|7" and finished while "acc|3|9" plays, the receipt is held. Outside the
    // game currentLogin is empty and differs as well. A purchase with no recorded login is sent
    // right away.
    if (ofThisRun && !owner.empty() && owner != currentLogin()) {
        // Sent now it would credit another account, or none.
        sg2d::SGLog("APPRecharge: a purchase of an ended login waits for that login");
        heldReceipts().push_back({owner, paid, text});
        return;
    }
    SendHandler::sendRecharge4C1D(paid, channelCode(), text);
    sendHeldReceipts();
}

void APPRecharge::onPurchaseFailed() {
    notice::stopWaiting();
    // Without this reset, the next unrelated receipt would carry the failed purchase's amount and
    // login.
    s_pendingAmount = 0;
    s_pendingOwner.clear();
    if (s_current != nullptr) s_current->setTouchOn(true);
}

void APPRecharge::finishTransaction(const std::string& transactionId) {
    SdkChannel::appStoreFinishTransaction(transactionId);
}

void APPRecharge::onReceiptAnswered(const std::string& transactionId) {
    // An open window finishes the transaction itself in onReceived, so acting here too would
    // finish it twice.
    if (s_current != nullptr) return;
    finishTransaction(transactionId);
}

void APPRecharge::onGameEvent(int code) { SdkChannel::appStoreEvent(code); }

}  // namespace quorvel
