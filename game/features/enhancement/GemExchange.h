// The gem exchange window: a bag gem, the targets the server offers for it
// (through the exchange picker), the quantity and the gold it costs; "hc"
// sends the exchange and the window refreshes from a new query. The item
// popup's "exchange" opens it for a bag gem:
//
//   quorvel::ItemExchange* w = quorvel::ItemExchange::create(bagGem);  // asks 0x5f2c
//   hudStack->addMenu(w, 0);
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

class ItemExchange : public MenuController,
                     public NetPackageListener,
                     public UINumInputListener,
                     public ui::ActionListener,
                     public ui::UECompTouchListener,
                     public GemTargetTaker {
public:
    static constexpr const char* kLayout = "hecheng/ui_duihuan.gui.xml";
    static constexpr int kFeedbackEffect = 18;
    static constexpr int kTextTable = 0;
    static constexpr int kNoTarget = 1123, kNoSource = 1122, kNoTargets = 1121;

    static ItemExchange* create(const PropItemDisplay* sourceItem);
    static ItemExchange* getInstance();
    ~ItemExchange() override;

    bool init() override;
    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}
    void onNumInput(int value, int enterTag) override;
    void onNumInputCancel() override {}
    void selectTarget(int index, int resetQuantity) override;

    // The most units: the source's count, at least 1.
    int maxQuantity() const;
    int getQuantity() const { return quantity; }
    int getSelected() const { return selected; }
    const GemExchangeInfoResponse* getInfo() const { return info; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    explicit ItemExchange(uint32_t sourceTemplateId);
    void query(uint32_t templateId);
    void onInfo(NetPackage* packet);
    void onChanged(NetPackage* packet);
    bool buildScreen();
    void showGems();
    void showTarget();
    void closePicker();

    ui::UESurfaceNode* surface = nullptr;
    uint32_t sourceTemplateId = 0;  // the bag gem's, taken when the window opens
    int quantity = 1;
    GemExchangeInfoResponse* info = nullptr;  // owned
    int selected = -1;
};

}  // namespace quorvel
