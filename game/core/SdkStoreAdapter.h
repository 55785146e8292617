// The store adapters of the store editions: the App Store edition's
// purchase hooks (buy, the purchase-done callback, start, finishing a
// transaction, its event codes, the app's store page, the 60 check and
// the screen hooks) and the Amazon store's (buy an item, the second
// channel's order pay). This platform has no store: the installed adapter
// is the null form, whose hooks do nothing but fail a purchase at once. The recording form keeps every
// call, so tests (and a run that wants to watch) see what a store would
// have been asked, and can answer a purchase through the callbacks it was
// handed.
//
//   quorvel::RecordingStoreAdapter store;
//   quorvel::SdkStoreAdapter::install(&store);
//   ... a tap on a product ...
//   store.completePurchase("receipt");        // the purchase-done callback
//   quorvel::SdkStoreAdapter::install(nullptr);  // the null form again
//
// Main thread only.
#pragma once

#include <string>
#include <vector>

namespace quorvel {

class SdkStoreAdapter {
public:
    using PurchaseDone = void (*)(const char* receipt);
    using PurchaseFailed = void (*)();

    virtual ~SdkStoreAdapter() = default;

    // The App Store edition.
    virtual void buy(void* storeHandle, const std::string& productId, PurchaseDone done, PurchaseFailed failed);
    virtual void setPurchaseDoneCallback(PurchaseDone done);
    virtual void start();
    virtual void finishTransaction(const std::string& transactionId);
    // 15 when the game scene quits the game, 21 when it reconnects.
    virtual void onEvent(int code);
    virtual void openStorePage(int storeAppNumber);
    virtual void onValueHook(int value);
    // The Amazon store: the first channel buys the item itself; the second
    // pays the server's order for it.
    virtual void buyItem(const std::string& itemId);
    virtual void payOrder(const std::string& itemId, const std::string& order);

    // The adapter the facade calls: the one installed, else the null form.
    static SdkStoreAdapter* get();
    // Null puts the null form back. The caller keeps ownership.
    static void install(SdkStoreAdapter* adapter);
};

// Keeps each call as its name and its arguments in text.
class RecordingStoreAdapter : public SdkStoreAdapter {
public:
    struct Call {
        std::string operation;
        std::vector<std::string> args;
    };

    void buy(void* storeHandle, const std::string& productId, PurchaseDone done, PurchaseFailed failed) override;
    void setPurchaseDoneCallback(PurchaseDone done) override;
    void start() override;
    void finishTransaction(const std::string& transactionId) override;
    void onEvent(int code) override;
    void openStorePage(int storeAppNumber) override;
    void onValueHook(int value) override;
    void buyItem(const std::string& itemId) override;
    void payOrder(const std::string& itemId, const std::string& order) override;

    const std::vector<Call>& getCalls() const { return calls; }
    // The calls of one operation, in order.
    std::vector<Call> callsOf(const std::string& operation) const;
    void clear() { calls.clear(); }
    // The store handle of the last buy (null before one).
    void* getLastStoreHandle() const { return lastHandle; }

    // Answers the last purchase as the store would: the done callback of
    // the last buy (else the one set) with the receipt, or its failed
    // callback. False when no such callback was handed over.
    bool completePurchase(const std::string& receipt) const;
    bool failPurchase() const;

private:
    void record(const char* operation, std::vector<std::string> args);

    std::vector<Call> calls;
    void* lastHandle = nullptr;
    PurchaseDone lastDone = nullptr;
    PurchaseDone setDone = nullptr;
    PurchaseFailed lastFailed = nullptr;
};

}  // namespace quorvel
