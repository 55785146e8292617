/*
 * Loads the result layout, plays the level-up effect and shows the record's item in canvas "2".
 * The record is borrowed: detach drops the pointer and asks to close, and the click handler and
 * init both check it for null. A click on "2" looks up the composition window on the tip's own
 * stack and opens the item popup beside it.
 */
#include "game/features/enhancement/FashionTip.h"

#include "engine/base/SGDirector.h"
#include "game/features/enhancement/EnhancementSupport.h"
#include "game/features/enhancement/FashionComp.h"
#include "game/features/enhancement/FashionRecord.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

FashionTip* FashionTip::create(FashionRecord* record) {
    auto* tip = new FashionTip(record);
    tip->autorelease();
    tip->init();
    return tip;
}

FashionTip::~FashionTip() {
    // The composition window may already be gone, so it is looked up through getInstance; while it
    // lives it is told to drop its pointer to this tip.
    if (FashionComp* window = FashionComp::getInstance()) window->forgetWindow(this);
}

bool FashionTip::init() {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = enhance::loadLayout(this, this, kLayout, "FashionTip");
    FashionComp::playLevelUp(surface);
    ui::UEPCanvas* canvas = surface != nullptr ? surface->findCanvas("2") : nullptr;
    // Without the canvas or a record there is no item to draw, and the tip still counts as inited
    // as long as its layout loaded.
    if (canvas == nullptr || record == nullptr) return surface != nullptr;
    auto* icon = dynamic_cast<ItemShow*>(canvas->getChildByTag(1));
    // Tag 1 marks the item's icon: one already in the canvas is reused, otherwise a new one is
    // added under that tag.
    if (icon == nullptr && (icon = enhance::icon(canvas)) != nullptr) canvas->addChild(icon, 0, 1);
    if (icon != nullptr) {
        icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        const sg2d::SGSize& size = canvas->getContentSize();
        icon->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        icon->setItemData(int16_t(record->iconId()), 0, int8_t(record->quality()), 0);
    }
    return true;
}

void FashionTip::close() { requestClose(); }

void FashionTip::detach() {
    // Cleared before the close request, so a click that still arrives cannot read a record the
    // composition window is about to drop.
    record = nullptr;
    requestClose();
}

bool FashionTip::isSameMenu(MenuController* other) { return dynamic_cast<FashionComp*>(other) != nullptr; }

void FashionTip::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "b1") {
        close();
    } else if (name == "2" && record != nullptr) {
        MenuManage* stack = getMenuManage();
        auto* window = stack != nullptr ? dynamic_cast<FashionComp*>(stack->findMenu(this)) : nullptr;
        if (window == nullptr) return;
        const UnitId uid = record->uid();
        stack->addMenu(ItemDetail::createForFashionComp(uid, window->getLocation(), &uid, 0,
                                                        FashionComp::kDescribeItem),
                       0);
    }
}

}  // namespace quorvel
