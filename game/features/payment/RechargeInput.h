// The card entry: the small window where the player pays with a prepaid
// card. A recharge window opens it for a card option row, with the card
// kind (the option group), the option's amount, a title and the key the
// server sent; the player types the card number and password and, after a
// confirmation, the window sends a card order (0x4c02, or 0x4c24 with the
// platform account on the Baidu channel) whose password is scrambled with
// the key and the scramble setting of the channel configuration.
//
//   stack->addMenu(quorvel::RechargeInput::create(kind, amount, title, key), 0);
//
// Life: pushed on its opener's stack; it goes by "close", by a refused
// order, or with its opener. A success leaves it open as typed. The card
// number, the password and the key are never logged; the password field is
// emptied after an order is sent and when the window goes. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace ui {
class UEPTextInput;
}  // namespace ui

namespace quorvel {

class RechargeInput : public MenuController,
                      public ui::UECompTouchListener,
                      public NetPackageListener,
                      public ui::ActionListener,
                      public qv::IMEListener {
public:
    static constexpr const char* kLayout = "chongzhi/ui_chongzhi3.gui.xml";
    static constexpr uint16_t kInputLimit = 30;
    static constexpr const char* kPayOk = "pay_ok";
    static constexpr const char* kPayNo = "pay_no";
    static constexpr const char* kOk = "ok";

    // Null only when the layout is missing.
    static RechargeInput* create(int8_t kind, uint32_t amount, const std::string& title, const std::string& payKey);
    ~RechargeInput() override;

    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onIMEAttached(qv::UICompoment* input) override;
    void onIMEDetached(qv::UICompoment* input) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    int8_t getKind() const { return kind; }
    uint32_t getAmount() const { return amount; }
    const std::string& getTitle() const { return title; }

private:
    RechargeInput();
    using MenuController::init;
    bool init(int8_t kind, uint32_t amount, const std::string& title, const std::string& payKey);
    void askToPay();
    void sendOrder();
    void clearPassword();
    void showHint(qv::UICompoment* input, bool shown);
    ui::UEPTextInput* input(const char* name) const;
    std::string textOf(const char* name) const;

    ui::UESurfaceNode* surface = nullptr;
    int8_t kind = 0;
    uint32_t amount = 0;
    std::string title;
    std::string payKey;
    ListenerTable listening;
};

}  // namespace quorvel
