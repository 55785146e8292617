/*
 * Fills the equipment part of a page with item icons and a preview of a figure, then opens an
 * item's detail when its icon is clicked. create only stores the surface and the page stack; setup
 * does the building and has to follow it. Each icon carries its slot number as the action value,
 * which actionPerformed uses to find the item in the same pack.
 */
#include "game/features/avatar/AvatarEquipShow.h"

#include "engine/nodes/SGNode.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/avatar/AvatarRules.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/RoleShow.h"

namespace quorvel {

AvatarEquipShow* AvatarEquipShow::create(ui::UESurfaceNode* surface, MenuManage* framePages) {
    auto* view = new AvatarEquipShow();
    view->surface = surface;
    view->framePages = framePages;
    return view;
}

// Both nodes hang in the page's own components, not in this object, so they would stay on show if
// they were not taken out here.
AvatarEquipShow::~AvatarEquipShow() {
    if (iconLayer != nullptr) iconLayer->removeFromParentAndCleanup(true);
    if (preview != nullptr) preview->removeFromParentAndCleanup(true);
}

void AvatarEquipShow::setup(Player* shown, Pack* pack) {
    // Stored before the layout is checked and not deleted by this class; clicks read it later, so
    // the pack must outlive the view or its last click.
    items = pack;
    qv_uiedit::UEComponent* canvas = surface != nullptr ? surface->findComponent("equipshow") : nullptr;
    if (canvas == nullptr) {
        sg2d::SGLogWarning("AvatarEquipShow: no \"equipshow\" in the page");
        return;
    }
    iconLayer = sg2d::SGNode::create();
    canvas->addChild(iconLayer);
    // Without a figure or a stage the preview stays null, and the icons are still built.
    if (qv_uiedit::UEComponent* stage = surface->findComponent("roleshow"); stage != nullptr && shown != nullptr) {
        preview = RoleShow::create(shown);
        const sg2d::SGSize size = stage->getContentSize();
        preview->setContentSize(size);
        preview->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        preview->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        preview->refreshRole();
        stage->addChild(preview);
    }
    // Cells are numbered from 1, and a cell absent from the layout is skipped without shifting the
    // others. The icon number becomes the child tag, while the slot from equipSlotOfIcon selects
    // the item, so the two must not be mixed up.
    for (int i = 1; i <= avatar::kEquipIcons; ++i) {
        qv_uiedit::UEComponent* cell = surface->findComponent(qv::formatPlaceholders("itemshow{0%d}", i));
        if (cell == nullptr) continue;
        const int slot = avatar::equipSlotOfIcon(i);
        ItemShow* icon = ItemShow::create(-1, 0, cell->getContentSize(), true);
        if (icon == nullptr) continue;
        PropItemDisplay* item = items != nullptr ? items->getItem(int16_t(slot)) : nullptr;
        if (item != nullptr) icon->setItem(item);
        icon->setEmptyText(UITextLookup::get(UITextLookup::kUtil, avatar::slotNameText(slot)), kEmptyTextRgb);
        if (item == nullptr) icon->clear();
        icon->setPosition(cell->getPosition());
        icon->setAction(slot, this, kEquipCommand);
        iconLayer->addChild(icon, 0, i);
    }
}

// Does nothing if setup made no preview; the preview node itself stays in the page.
void AvatarEquipShow::detachPreview() {
    if (preview != nullptr) preview->detachFromSource();
}

// Takes the icon number from 1 upwards, not the slot. Null before setup, or when that cell had no
// icon.
ItemShow* AvatarEquipShow::getIcon(int icon) const {
    return iconLayer != nullptr ? dynamic_cast<ItemShow*>(iconLayer->getChildByTag(icon)) : nullptr;
}

void AvatarEquipShow::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    sg2d::SGLogDebug("AvatarEquipShow: action %s", action->getCommand().c_str());
    if (action->getCommand() != kEquipCommand || items == nullptr || framePages == nullptr) return;
    // The item is looked up at the moment of the click, so an empty slot opens nothing, and a
    // changed pack gives its present item.
    PropItemDisplay* item = items->getItem(int16_t(action->getValue()));
    if (item == nullptr) return;
    if (ItemDetail* detail = ItemDetail::createForAvatarChange(item, 0)) framePages->addMenu(detail, 0);
}

}  // namespace quorvel
