// The gift code page: the player types a code, the page sends it as typed
// and shows the server's answer in its tip line; with nothing typed it
// asks for a code and sends nothing. The rewards hub's
// "cdkey" tab and the NPC dialog's gift-code entry open it by name.
//
//   quorvel::MenuOpeners::open(stack, "CDKeyExchange");
//
// Stays open after an answer; the stack that holds it owns it. The code is
// the player's secret: it is never logged. Main thread only.
#pragma once

#include "game/ui/CommonInputComponent.h"

namespace quorvel {

class CDKeyExchange : public CommonInputComponent {
public:
    static constexpr int kTitle = 1, kHint = 2, kTip = 3, kButton = 4, kNoCode = 5;

    static CDKeyExchange* create();
    ~CDKeyExchange() override;

    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    std::string getTitleText() override;
    std::string getTipText() override;
    std::string getButtonText() override;
    std::string getInputHintText() override;

private:
    CDKeyExchange();
};

}  // namespace quorvel
