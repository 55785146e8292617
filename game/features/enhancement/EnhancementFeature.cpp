#include <memory>

#include "game/net/Pack.h"
#include "game/core/UserData.h"
#include "game/features/Features.h"
#include "game/features/enhancement/GemChange.h"
#include "game/features/enhancement/GemExchange.h"
#include "game/features/enhancement/ComposeEquip.h"
#include "game/features/enhancement/ItemComp.h"
#include "game/features/enhancement/FashionComp.h"
#include "game/features/enhancement/FashionCompSelect.h"
#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/enhancement/ItemSet.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/MenuArgsUnit.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/MenuOpeners.h"
#include "game/net/UnitId.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

// The item the popup names: in the list of its location, else the other,
// else the popup's own record.
const PropItemDisplay* findItem(uint8_t location, const UnitId& uid) {
    if (g_userData != nullptr) {
        Pack* first = location == 1 ? g_userData->getPack1Items() : g_userData->getEquipItems();
        Pack* second = location == 1 ? g_userData->getEquipItems() : g_userData->getPack1Items();
        for (Pack* list : {first, second}) {
            if (PropItemDisplay* item = list != nullptr ? list->findItemByUnitId(uid) : nullptr) return item;
        }
    }
    return items::popupItem(uid);
}

// Numbers: location (1 bag, 2 worn), the item's unit id.
MenuController* openEnhancementFrame(const MenuArgs& args) {
    const uint8_t location = uint8_t(args.number(0, 1));
    const UnitId uid = unitIdOf(args.number(1));
    ItemMenuUI* frame = ItemMenuUI::create(findItem(location, uid), location);
    if (frame != nullptr) frame->switchPage(ItemFactory::kRefining);
    return frame;
}

// Numbers: the bag gem's unit id; one window of each kind at a time.
template <class Window>
MenuController* openGemWindow(const MenuArgs& args) {
    const PropItemDisplay* gem = findItem(1, unitIdOf(args.number(0)));
    return gem != nullptr && Window::getInstance() == nullptr ? Window::create(gem) : nullptr;
}

// Numbers: the gem's template id, 1 for a socket gem, 1 when an equipment
// id follows, the equipment's unit id. None: the window stays empty.
MenuController* openGemComposition(const MenuArgs& args) {
    ItemComp::Source from;
    from.hasGem = !args.numbers.empty();
    from.templateId = uint32_t(args.number(0));
    if (args.number(2) != 0) from.equipmentId = std::make_shared<UnitId>(unitIdOf(args.number(3)));
    if (from.hasGem && args.number(1) != 0) {
        // A socket gem is composed only while its inlay page is open.
        const ItemSet* page = ItemSet::getInstance();
        const ItemMenuUI* frame = ItemMenuUI::getInstance();
        from.hasGem = page != nullptr;
        from.mode = ItemComp::kModeSocket;
        from.location = frame != nullptr ? frame->getLocation() : 1;
        from.holeIndex = page != nullptr ? page->getSelectedSocket() : 0;
    }
    return ItemComp::create(from);
}

// Numbers: the item's unit id, its bag flag (1 the fashion bag), its level.
// Nothing while a composition window is open.
MenuController* openFashionComp(const MenuArgs& args) {
    if (FashionComp::getInstance() != nullptr) return nullptr;
    return FashionComp::create(unitIdOf(args.number(0)), args.number(1) != 0, int16_t(args.number(2)));
}

// The guide's "fashion_select": the chooser's tick of a bag item's row.
sg2d::SGNode* fashionChoice(ui::UESurfaceNode* surface, uint32_t templateId) {
    FashionCompSelect* chooser = nullptr;
    for (sg2d::SGNode* n = surface != nullptr ? surface->getParent() : nullptr; n != nullptr && chooser == nullptr;
         n = n->getParent()) {
        chooser = dynamic_cast<FashionCompSelect*>(n);
    }
    if (chooser == nullptr || chooser->getSurface() != surface) return nullptr;
    return chooser->findToggleByTemplateId(templateId);
}

}  // namespace

void registerEnhancementFeature() {
    NewPlayerHelper::windows().fashionChoice = &fashionChoice;
    MenuOpeners::add(items::kEnhancementFrame, &openEnhancementFrame);
    items::setEnhancePageQuery([] {
        ItemMenuUI* frame = ItemMenuUI::getInstance();
        return frame != nullptr ? frame->getPageType() : -1;
    });
    MenuOpeners::add(items::kGemConversion, &openGemWindow<ItemChange>);
    MenuOpeners::add(items::kGemExchange, &openGemWindow<ItemExchange>);
    MenuOpeners::add(items::kGemComposition, &openGemComposition);
    MenuOpeners::add(items::kEquipComposition, [](const MenuArgs&) -> MenuController* { return ComposeEquip::create(); });
    MenuOpeners::add(items::kFashionComposition, &openFashionComp);
}

}  // namespace quorvel
