/*
 * Draws reward items into layout canvases and carries a tap back to the item's detail window.
 * addRewardIcon puts the item id and a command into the icon's action; the listening window checks
 * the event with isRewardDetail and hands it to openRewardDetail, which reads the id back. The
 * picture loaders stand apart from this path.
 */
#include "game/features/dungeons/RewardIcons.h"

#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/RewardItemRecord.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"

namespace quorvel::dungeons {

void clearCanvas(qv::UICompoment* canvas) {
    if (canvas != nullptr) canvas->removeAllChildrenWithCleanup(true);
}

// The narrowing casts affect only what is drawn: icon 65537 is drawn as 1, while itemId goes into
// the action without a cast.
ItemShow* addRewardIcon(qv::UICompoment* canvas, const RewardItemRecord& reward, ui::ActionListener* listener,
                        const char* command) {
    if (canvas == nullptr) return nullptr;
    const sg2d::SGSize size(float(canvas->getWidth()), float(canvas->getHeight()));
    // The icon shows the 16-bit forms the wire's wider fields stand for.
    ItemShow* icon = ItemShow::createCentredIn(canvas, size, int16_t(uint16_t(reward.icon)), int16_t(reward.count),
                                               int8_t(reward.quality));
    if (icon != nullptr) icon->setAction(reward.itemId, listener, command);
    return icon;
}

bool isRewardDetail(const ui::ActionEvent* event, const char* command) {
    const ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    return action != nullptr && action->getCommand() == command;
}

qv::IImage* loadPicture(const std::string& path) {
    qv::IImage* image = qv::IImage::createFromFile(path);
    return image != nullptr ? image : qv::IImage::createFromFile("res://" + path);
}

qv::UILayerImage* loadLayerPicture(const std::string& path) {
    qv::UILayerImage* image = qv::UILayerImage::create(path);
    return image != nullptr ? image : qv::UILayerImage::create("res://" + path);
}

void openRewardDetail(const ui::ActionEvent* event) {
    const ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    MenuManage* stack = items::hudStack();
    // Both are tested before the detail window is created, so none is made without a stack to hold
    // it.
    if (action == nullptr || stack == nullptr) return;
    if (ItemDetail* detail = ItemDetail::createWithGoodsDetail(uint32_t(action->getValue()))) stack->addMenu(detail, 0);
}

}  // namespace quorvel::dungeons
