// The one-line dialog that adds a player to the friend list or the black
// list by name (at most 10 characters). A refusal stays open with the
// server's text in the tip line; a success closes it while the list below
// asks for itself again.
//
//   stack->addMenu(quorvel::FriendNameInput::create(listKind), 0);
#pragma once

#include <cstdint>

#include "game/ui/CommonInputComponent.h"

namespace quorvel {

class FriendNameInput : public CommonInputComponent {
public:
    static constexpr int kNameLimit = 10;

    static FriendNameInput* create(uint8_t listKind);
    ~FriendNameInput() override;

    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    std::string getTitleText() override;
    std::string getTipText() override { return std::string(); }
    std::string getButtonText() override;
    std::string getInputHintText() override;

    // The typed name, empty without an input field.
    std::string typedName();

private:
    explicit FriendNameInput(uint8_t listKind);
    uint8_t listKind;
};

}  // namespace quorvel
