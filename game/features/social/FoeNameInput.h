// The foe page's name dialog (PlayerNameInput); the page closes it on success.
//
//   stack->addMenu(quorvel::FoeNameInput::create(), 0);
#pragma once

#include "game/features/social/PlayerNameInput.h"

namespace quorvel {

class FoeNameInput : public PlayerNameInput {
public:
    static FoeNameInput* create() {
        auto* dialog = new FoeNameInput(List::kFoes);
        setUp(dialog);
        return dialog;
    }

private:
    using PlayerNameInput::PlayerNameInput;
};

}  // namespace quorvel
