#include "game/features/chat/SelectFace.h"

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

SelectFace* SelectFace::create() {
    auto* d = new SelectFace();
    d->setupWindow(true, ui::getVisibleSize());
    d->surface = ui::UEEditDecode::loadBoundSurface(d, d, kLayout, "SelectFace");
    if (d->surface == nullptr) {
        delete d;
        return nullptr;
    }
    d->autorelease();
    return d;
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
