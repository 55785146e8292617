// The name dialog of the friend list and the black list (PlayerNameInput).
//
//   stack->addMenu(quorvel::FriendNameInput::create(listKind), 0);
#pragma once

#include <cstdint>

#include "game/features/social/PlayerNameInput.h"
#include "game/net/SocialMessages.h"

namespace quorvel {

class FriendNameInput : public PlayerNameInput {
public:
    // listKind: msg::social::kFriends or kBlackList.
    static FriendNameInput* create(uint8_t listKind) {
        auto* dialog = new FriendNameInput(listKind == msg::social::kBlackList ? List::kBlackList : List::kFriends);
        setUp(dialog);
        return dialog;
    }

private:
    using PlayerNameInput::PlayerNameInput;
};

}  // namespace quorvel
