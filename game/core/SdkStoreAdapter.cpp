/*
 * Routes store requests to whichever adapter is installed and supplies two of them. Callers go
 * through get(), which falls back to a static null form until install() is given something else.
 * The recording form appends each hook call to one list and keeps the callbacks it was handed, so
 * a purchase stays open until completePurchase or failPurchase answers it.
 */
#include "game/core/SdkStoreAdapter.h"

#include <utility>

namespace quorvel {

namespace {
SdkStoreAdapter s_nullStore;
// Not owned. An installed adapter has to stay alive until install() replaces it, since get() hands
// this pointer out unchecked.
SdkStoreAdapter* s_store = nullptr;
}  // namespace

// No store here: a purchase fails at once, as on a device without one, so
// the sheet that waits for the store's answer takes taps again.
void SdkStoreAdapter::buy(void*, const std::string&, PurchaseDone, PurchaseFailed failed) {
    // The failure arrives inside the buy call itself, so a caller must have its waiting state set
    // before it calls.
    if (failed != nullptr) failed();
}
void SdkStoreAdapter::setPurchaseDoneCallback(PurchaseDone) {}
void SdkStoreAdapter::start() {}
void SdkStoreAdapter::finishTransaction(const std::string&) {}
void SdkStoreAdapter::onEvent(int) {}
void SdkStoreAdapter::openStorePage(int) {}
void SdkStoreAdapter::onValueHook(int) {}
void SdkStoreAdapter::buyItem(const std::string&) {}
void SdkStoreAdapter::payOrder(const std::string&, const std::string&) {}

// Never null, so hooks can be called on the result directly.
SdkStoreAdapter* SdkStoreAdapter::get() { return s_store != nullptr ? s_store : &s_nullStore; }

void SdkStoreAdapter::install(SdkStoreAdapter* adapter) { s_store = adapter; }

void RecordingStoreAdapter::record(const char* operation, std::vector<std::string> args) {
    calls.push_back(Call{operation, std::move(args)});
}

void RecordingStoreAdapter::buy(void* storeHandle, const std::string& productId, PurchaseDone done,
                                PurchaseFailed failed) {
    // The callbacks are stored, not called. Each buy overwrites the previous one's, with null too,
    // so only the latest purchase can be answered.
    lastHandle = storeHandle;
    lastDone = done;
    lastFailed = failed;
    record("buy", {productId});
}

void RecordingStoreAdapter::setPurchaseDoneCallback(PurchaseDone done) {
    // Kept apart from lastDone, so a later buy does not replace it.
    setDone = done;
    record("setPurchaseDoneCallback", {});
}

void RecordingStoreAdapter::start() { record("start", {}); }

void RecordingStoreAdapter::finishTransaction(const std::string& transactionId) {
    record("finishTransaction", {transactionId});
}

// Numbers are kept as decimal text: onEvent(15) is recorded as "onEvent" with the argument "15".
void RecordingStoreAdapter::onEvent(int code) { record("onEvent", {std::to_string(code)}); }

void RecordingStoreAdapter::openStorePage(int storeAppNumber) {
    record("openStorePage", {std::to_string(storeAppNumber)});
}

void RecordingStoreAdapter::onValueHook(int value) { record("onValueHook", {std::to_string(value)}); }

void RecordingStoreAdapter::buyItem(const std::string& itemId) { record("buyItem", {itemId}); }

void RecordingStoreAdapter::payOrder(const std::string& itemId, const std::string& order) {
    record("payOrder", {itemId, order});
}

// Returns copies, which stay valid after clear() or further calls.
std::vector<RecordingStoreAdapter::Call> RecordingStoreAdapter::callsOf(const std::string& operation) const {
    std::vector<Call> out;
    for (const Call& c : calls) {
        if (c.operation == operation) out.push_back(c);
    }
    return out;
}

bool RecordingStoreAdapter::completePurchase(const std::string& receipt) const {
    // The callback of the last buy wins. If that buy passed null, the one from
    // setPurchaseDoneCallback answers instead.
    PurchaseDone done = lastDone != nullptr ? lastDone : setDone;
    if (done == nullptr) return false;
    // The text belongs to receipt, so a callback that needs it later must copy it. Nothing is
    // reset here: a second completePurchase calls the callback again.
    done(receipt.c_str());
    return true;
}

bool RecordingStoreAdapter::failPurchase() const {
    if (lastFailed == nullptr) return false;
    lastFailed();
    return true;
}

}  // namespace quorvel
