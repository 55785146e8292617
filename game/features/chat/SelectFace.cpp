#include "game/features/chat/SelectFace.h"

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/chat/ChatDialogMaker.h"
#include "game/features/chat/ChatRoomUI.h"

namespace quorvel {

SelectFace* SelectFace::create() {
    return chat::DialogMaker::make(new SelectFace(), kLayout, "SelectFace");
}

void SelectFace::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "totalcontainers") {
        close();
    } else if (name == "usertag" && component != nullptr) {
        // The window refuses what is not a face and a message that is full.
        if (ChatRoomUI* window = ChatRoomUI::getInstance()) window->insertFace(component->getUserTag());
    }
}

}  // namespace quorvel
