// The gem exchange window: a bag gem, the targets the server offers for it
// (through the exchange picker), the quantity and the gold it costs; "hc"
// sends the exchange and the window refreshes from a new query. The item
// popup's "exchange" opens it for a bag gem:
//
//   quorvel::ItemExchange* w = quorvel::ItemExchange::create(bagGem);  // asks
//   0x5f2c hudStack->addMenu(w, 0);
//
// Life rules as the conversion window's (GemChange.h; both take them from
// GemWindowOf): one at a time, the gem's template id kept, the last info
// reply owned and the picker closed before that reply goes. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/features/enhancement/GemChangeBase.h"

namespace quorvel {

class GemExchangeInfoResponse;
class ItemExchangeGemSelect;
class PropItemDisplay;

class ItemExchange : public GemWindowOf<ItemExchange, GemExchangeInfoResponse, ItemExchangeGemSelect> {
public:
    static ItemExchange* create(const PropItemDisplay* sourceItem);

    // The most units: the source's count, at least 1.
    int maxQuantity() const override;

private:
    explicit ItemExchange(uint32_t sourceTemplateId);
    void sendQuery(uint32_t templateId) override;
    void usedUp() override;
    void showGems() override;
    void showTarget() override;
    int64_t sourceCount() const override;
    uint32_t currentSource() const override;
    void submit() override;
    bool opensPopup(const std::string& name) const override;
};

}  // namespace quorvel
