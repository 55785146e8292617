// The card detail box: one blood-soul card in full (name picture, level,
// experience as text and bar, its two attribute lines, its picture, a
// further number, the lock) with the buttons that fit it: put on ("but0"),
// devour ("but1"), take off ("but2"), sell ("chushou", after a confirmation
// unless the card is locked) and lock ("suoding").
//
//   quorvel::CCardMegBox* box = quorvel::CCardMegBox::create(divine->getCurrentCard());
//   stack->addMenu(box, 0);
//
// Made by the divining window on a card's detail reply, which hears the
// answers to what the box sends. It closes on "close", "but2", "suoding",
// a confirmed sale above it, or when the card is put on. Main thread only.
#pragma once

#include <string>

#include "game/net/BloodSoulMessages.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CCardMegBox : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "xuehun/ui_xuehun1.gui.xml";
    // The sale confirmation's result code of a confirmed sale.
    static constexpr int kSaleConfirmed = 92;

    static CCardMegBox* create(const BloodSoulCard& card);
    ~CCardMegBox() override;

    bool setCard(const BloodSoulCard& card);
    void fillCard(const BloodSoulCard& card);
    void setupButtons(const BloodSoulCard& card);
    void onReceived(NetPackage*) override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onChildClosed(int childType, int resultCode) override;
    void close() override;

    const BloodSoulCard& getCard() const { return card; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    CCardMegBox() = default;
    void sell();

    ui::UESurfaceNode* surface = nullptr;
    BloodSoulCard card;
};

}  // namespace quorvel
