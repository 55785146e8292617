// The base of the one-line text-entry dialogs (gift-code exchange, friend
// and foe names, renaming, confirming a role deletion): it builds the
// layout, shows the four texts its subclass gives and limits the input to
// 40 characters. Subclasses send their request from their own button
// handler and decode the replies they registered for.
//
//   class RenameUI : public quorvel::CommonInputComponent { ... texts ... };
//   auto* d = new RenameUI(); d->init(); d->autorelease(); stack->addMenu(d, 0);
//
// Main thread only.
#pragma once

#include <string>

#include "game/net/MessageTypes.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CommonInputComponent : public MenuController,
                             public NetPackageListener,
                             public ui::UECompTouchListener,
                             public ui::ActionListener {
public:
    static constexpr int kInputLimit = 40;
    static constexpr int kExchangeReply = msg::kGiftCodeReply;

    CommonInputComponent();
    ~CommonInputComponent() override;

    // Always true; a missing layout is logged and leaves the dialog empty.
    bool init() override;
    void close() override { requestClose(); }

    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    virtual std::string getTitleText() = 0;
    virtual std::string getTipText() = 0;
    virtual std::string getButtonText() = 0;
    virtual std::string getInputHintText() = 0;
    virtual bool isAlternateLayout() { return alternateLayout; }
    virtual void setAlternateLayout(bool alternate) { alternateLayout = alternate; }

    ui::UEPLabel* getTipLabel();
    qv::SimpleTextInput* getInputField();
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    ui::UESurfaceNode* surface = nullptr;
    sg2d::SGNode* rootNode = nullptr;
    bool alternateLayout = false;
};

}  // namespace quorvel
