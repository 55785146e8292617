// The one-line dialog that adds a player by name (at most 10 characters) to
// one of the player's lists: the friends, the black list or the foes. A
// refusal stays open with the server's text in the tip line. A friend or
// black-list success closes the dialog while the list below asks for itself
// again; a foe success is the foe page's to close (it knows whether the
// dialog is still on top).
//
//   stack->addMenu(quorvel::FriendNameInput::create(listKind), 0);
//   stack->addMenu(quorvel::FoeNameInput::create(), 0);
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/CommonInputComponent.h"

namespace quorvel {

class PlayerNameInput : public CommonInputComponent {
public:
    static constexpr int kNameLimit = 10;
    enum class List : uint8_t { kFriends, kBlackList, kFoes };

    ~PlayerNameInput() override;

    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    std::string getTitleText() override;
    std::string getTipText() override { return std::string(); }
    std::string getButtonText() override;
    std::string getInputHintText() override;

    // The typed name, empty without an input field.
    std::string typedName();
    List getList() const { return list; }

protected:
    explicit PlayerNameInput(List list);
    // Initialises a new dialog and limits its field; the caller autoreleased it.
    static void setUp(PlayerNameInput* dialog);

private:
    uint16_t replyType() const;
    const List list;
};

}  // namespace quorvel
