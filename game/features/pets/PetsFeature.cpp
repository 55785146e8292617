#include "game/features/Features.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/pets/PetCardDetail.h"
#include "game/features/pets/PetCardUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

MenuController* openHub(const MenuArgs&) { return PetCardUI::getInstance(false); }

// The card-obtained notice: a hub already open stays as it is; otherwise
// the HUD's windows close first.
MenuController* openHubFromNotice(const MenuArgs&) {
    if (PetCardUI::getInstance(true) != nullptr) return nullptr;
    if (MenuManage* stack = items::hudStack()) stack->closeMenu();
    return PetCardUI::getInstance(false);
}

// Numbers: display mode; reply: the card's detail.
MenuController* openDetail(const MenuArgs& args) {
    auto* reply = args.replyAs<PetCardDetailResponse>("PetCardDetail");
    if (reply == nullptr) return nullptr;
    return PetCardDetail::create(reply, uint8_t(args.number(0, PetCardDetail::kReadOnly)));
}

// The new-player guide points at a card of the open hub.
sg2d::SGNode* hubCell(int index) {
    PetCardUI* hub = PetCardUI::getInstance(true);
    return hub != nullptr ? hub->getCellIcon(index) : nullptr;
}

}  // namespace

void registerPetsFeature() {
    NewPlayerHelper::windows().petCardCell = &hubCell;
    MenuOpeners::add(MenuOpeners::kPetCardHub, &openHub);
    MenuOpeners::add(MenuOpeners::kPetCardHubFromNotice, &openHubFromNotice);
    MenuOpeners::add(MenuOpeners::kPetCardDetail, &openDetail);
}

}  // namespace quorvel
