// The gift dialog of the cash shop: the goods' icon, name and price, the
// quantity from the numeric keypad (1 until chosen, at most 999) and the
// recipient typed or picked from the friend list; "bt4" sends the gift
// (0x4e08). The item pop-up of a shop goods opens it on the HUD's stack:
//
//   hud->addMenu(quorvel::SendInput::create(record, goodsId, unitPrice), 0);
//
// A success closes the dialog, a refusal keeps its inputs for another try.
// A dialog that dies first is no longer the friend list's name receiver.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/FriendNameCallBack.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UINumInputListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class AbstractMessage;
class PropItemDetailInfoReponse;

class SendInput : public MenuController,
                  public UINumInputListener,
                  public NetPackageListener,
                  public ui::UECompTouchListener,
                  public FriendNameCallBack {
public:
    static constexpr const char* kLayout = "shangcheng/ui_zengsong.gui.xml";
    static constexpr int kMaxQuantity = 999;

    // `holder`, when given, keeps the record alive as long as the dialog.
    static SendInput* create(const PropItemDetailInfoReponse* record, uint16_t goodsId, uint32_t unitPrice,
                             std::shared_ptr<AbstractMessage> holder = nullptr);
    ~SendInput() override;

    void close() override;
    void onFriendName(const std::string& name) override;
    void onFriendNameWithValue(const std::string&, int) override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onNumInput(int value, int tag) override;
    void onNumInputCancel() override {}
    void onReceived(NetPackage* packet) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    std::string getQuantityText() const;

private:
    SendInput();
    using MenuController::init;
    void init(const PropItemDetailInfoReponse* record, uint16_t goodsId, uint32_t unitPrice);
    std::string recipient() const;

    ui::UESurfaceNode* surface = nullptr;
    const PropItemDetailInfoReponse* goodsRecord = nullptr;
    std::shared_ptr<AbstractMessage> recordHolder;
    sg2d::SGLabelTTF* quantityLabel = nullptr;
    uint16_t goodsId = 0;
    uint32_t unitPrice = 0;
    int quantity = 1;
};

}  // namespace quorvel
