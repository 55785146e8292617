// The one-line dialog of the foe page that adds a foe by name (at most 10
// characters). The foe page closes it on success; a refusal shows the
// server's text in its tip line and the dialog stays.
//
//   stack->addMenu(quorvel::FoeNameInput::create(), 0);
#pragma once

#include "game/ui/CommonInputComponent.h"

namespace quorvel {

class FoeNameInput : public CommonInputComponent {
public:
    static constexpr int kNameLimit = 10;

    static FoeNameInput* create();
    ~FoeNameInput() override;

    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    std::string getTitleText() override;
    std::string getTipText() override { return std::string(); }
    std::string getButtonText() override;
    std::string getInputHintText() override;

    std::string typedName();

private:
    FoeNameInput();
};

}  // namespace quorvel
