// The gem exchange window: a bag gem, the targets the server offers for it
// (through the exchange picker), the quantity and the gold it costs; "hc"
// sends the exchange and the window refreshes from a new query. The item
// popup's "exchange" opens it for a bag gem:
//
//   quorvel::ItemExchange* w = quorvel::ItemExchange::create(bagGem);  // asks
//   0x5f2c hudStack->addMenu(w, 0);
//
// Life rules as the conversion window's (GemChange.h): one at a time, the
// gem's template id kept, the last info reply owned and the picker closed
// before that reply goes. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/features/enhancement/GemChange.h"

namespace quorvel {

class GemExchangeInfoResponse;

class ItemExchange : public GemWindow {
public:
    static constexpr const char* kLayout = "hecheng/ui_duihuan.gui.xml";
    static constexpr int kFeedbackEffect = 18;
    static constexpr int kTextTable = 0;
    static constexpr int kNoTarget = 1123, kNoSource = 1122, kNoTargets = 1121;

    static ItemExchange* create(const PropItemDisplay* sourceItem);
    static ItemExchange* getInstance();
    ~ItemExchange() override;

    // The most units: the source's count, at least 1.
    int maxQuantity() const override;
    const GemExchangeInfoResponse* getInfo() const { return info; }

private:
    explicit ItemExchange(uint32_t sourceTemplateId);
    bool hasInfo() const override { return info != nullptr; }
    void sendQuery(uint32_t templateId) override;
    void onInfo(NetPackage* packet) override;
    void showGems() override;
    void showTarget() override;
    size_t targetCount() const override;
    int64_t sourceCount() const override;
    uint32_t currentSource() const override;
    MenuController* createPicker() override;
    void submit() override;
    bool opensPopup(const std::string& name) const override;
    void closePicker() override;

    GemExchangeInfoResponse* info = nullptr;  // owned
};

}  // namespace quorvel
