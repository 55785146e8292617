#include "game/features/character/CharacterSupport.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/User.h"

namespace quorvel::character {

std::string text(int table, int id) { return UITextLookup::get(table, id); }

MenuManage* hudStack() { return GameScene::currentWindows(); }

PopUpNode* popUps() { return GameScene::currentPopUps(); }

User* localPlayer() { return worldscene::ownPlayer(); }

void setText(ui::UESurfaceNode* surface, const char* name, const std::string& value) {
    qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
    if (auto* label = dynamic_cast<qv_uiedit::UELabel*>(c)) {
        label->setText(value);
    } else if (auto* button = dynamic_cast<qv_uiedit::UEButton*>(c)) {
        button->setText(value);
    }
}

}  // namespace quorvel::character
