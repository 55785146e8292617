// The question before a blood-soul card is sold: the card's name picture,
// level and experience, "but0" to sell and "but1" or "close" to keep it.
// A confirmed sale drops the card from the pack at once, asks the server
// to sell it, and closes the detail box below with the result code 92.
//
//   quorvel::CCardRECIBox* question = quorvel::CCardRECIBox::create(card);
//   stack->setCurrentMenuVisible(false);
//   stack->addMenu(question, 0);
//
// Opened by the detail box's "chushou" above it; the divining window hears
// the sale's answer. Main thread only.
#pragma once

#include <string>

#include "game/net/BloodSoulMessages.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CCardRECIBox : public MenuController,
                     public ui::ActionListener,
                     public NetPackageListener,
                     public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "xuehun/ui_xuehun2.gui.xml";
    static constexpr int kMenuType = 4;
    static constexpr int kSold = 92, kKept = 93;
    // An answer "menu" with this value confirms.
    static constexpr int kConfirmValue = 100;

    static CCardRECIBox* create(const BloodSoulCard& card);

    bool setCard(const BloodSoulCard& card);
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage*) override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void close() override;

    const BloodSoulCard& getCard() const { return card; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    CCardRECIBox() = default;
    void confirm();
    void refuse();

    ui::UESurfaceNode* surface = nullptr;
    BloodSoulCard card;
};

}  // namespace quorvel
