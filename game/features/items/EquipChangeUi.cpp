/*
 * Shows the suggested items as icons in numbered canvases and turns clicks into a detail popup or
 * a place request. init loads the layout, fills the canvases from the list in g_userData and
 * registers for the reply last, so that a failed init has nothing to unregister. A canvas's number
 * is the link between list and click: canvas n stands for entry n - 1. The place request starts
 * the waiting indicator, and onReceived ends it, sends the player to the answered spot and closes
 * the popup.
 */
#include "game/features/items/EquipChangeUi.h"

#include <cstdlib>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/EquipChangeNotify.h"
#include "game/net/ItemServiceReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuManage.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"

namespace quorvel {

namespace {

// init stores the icon under this tag and getIcon finds it again by it.
constexpr int kIconTag = 77;
// The atlas frame, which gives the icon its size.
constexpr int kFrameStyle = 1;

const EquipChangeNotify* suggestions() { return g_userData != nullptr ? g_userData->getEquipChangeNotify() : nullptr; }

// n when the name is a whole number, else 0.
int entryNumber(const std::string& name) {
    // At most three digits are accepted, so atoi cannot overflow: "4" gives 4, while "close", ""
    // and "1234" give 0.
    if (name.empty() || name.size() > 3 || name.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::atoi(name.c_str());
}

}  // namespace

EquipChangeUi* EquipChangeUi::create() {
    return ui::inited(new EquipChangeUi());
}

EquipChangeUi::~EquipChangeUi() {
    // The flag is set after addListener, so a popup whose init failed skips the removal.
    if (listening) SendHandler::removeListener(msg::itemservices::kSuggestionPlace, this);
}

bool EquipChangeUi::init() {
    setupWindow(true, ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "EquipChangeUi");
    if (surface == nullptr) return false;
    const EquipChangeNotify* list = suggestions();
    if (list == nullptr) {
        sg2d::SGLogDebug("EquipChangeUi: no suggestions kept yet");
        return false;
    }
    for (int n = 1; n <= kCanvases; ++n) {
        qv_uiedit::UEComponent* canvas = surface->findComponent(std::to_string(n));
        // A canvas missing from the layout, or one past the end of the list, is left without an
        // icon and the rest still fill.
        if (canvas == nullptr || size_t(n) > list->entries.size()) continue;
        const EquipChangeNotify::EquipChangeEntry& e = list->entries[size_t(n - 1)];
        if (ItemShow* icon = ItemShow::create(-1, kFrameStyle, sg2d::SGSize(0, 0), true)) {
            icon->setItemData(int16_t(e.iconId), 0, int8_t(e.quality), 0);
            // The frame sets the icon's size, not the cell's: centre it in its cell.
            const sg2d::SGSize& cell = canvas->getContentSize();
            icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            icon->setPosition(sg2d::SGPoint(cell.width / 2, cell.height / 2));
            canvas->addChild(icon, 0, kIconTag);
        }
    }
    SendHandler::addListener(msg::itemservices::kSuggestionPlace, this);
    listening = true;
    return true;
}

ItemShow* EquipChangeUi::getIcon(int n) {
    qv_uiedit::UEComponent* canvas = surface != nullptr ? surface->findComponent(std::to_string(n)) : nullptr;
    // The cast gives null both for a cell with no child under the tag and for a child that is not
    // an ItemShow.
    return canvas != nullptr ? dynamic_cast<ItemShow*>(canvas->getChildByTag(kIconTag)) : nullptr;
}

void EquipChangeUi::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
        return;
    }
    if (name == "but1") {
        SendHandler::sendEmptyMessage(msg::itemservices::kFindSuggestion);
        notice::startWaiting();
        return;
    }
    const int n = entryNumber(name);
    // The list is fetched anew on each click, so n is checked against its present size and not the
    // size at init.
    const EquipChangeNotify* list = suggestions();
    if (n < 1 || list == nullptr || size_t(n) > list->entries.size()) return;
    // The stack that holds this popup is preferred; the HUD's stack is the fallback.
    MenuManage* stack = getMenuManage() != nullptr ? getMenuManage() : items::hudStack();
    ItemDetail* popup = ItemDetail::createWithGoodsDetail(list->entries[size_t(n - 1)].id);
    if (popup != nullptr && stack != nullptr) stack->addMenu(popup, 0);
}

void EquipChangeUi::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != msg::itemservices::kSuggestionPlace) return;
    // A refusal leaves the waiting indicator to its time-out.
    if (packet->getFlag() != 0) return;
    WalkPlaceReply reply;
    if (!reply.read(packet)) return;
    notice::stopWaiting();
    GameScene* scene = GameScene::getInstance();
    if (GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr) {
        // Going through uint16_t keeps the map id within 0 to 65535 even if the field holds a
        // negative value.
        world->goTo(int(uint16_t(reply.mapId)), reply.x, reply.y);
    }
    // The popup closes after a readable answer even when there is no world to walk in.
    close();
}

}  // namespace quorvel
