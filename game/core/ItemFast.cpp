/*
 * Decodes an item entry from the packet, owns its instance id and keeps two cooldown values whose
 * update rules differ by entry point. The count and extra value are not part of the wire form and
 * survive a read().
 */
#include "game/core/ItemFast.h"

#include <algorithm>
#include <string>

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/ui/UIResourcesManage.h"
#include "game/net/UnitId.h"
#include "game/net/NetPackage.h"

namespace quorvel {

ItemFast::~ItemFast() {
    delete uid;
}

void ItemFast::setItemUid(UnitId* newUid) {
    // Passing the id already held must not delete it.
    if (newUid != uid) {
        delete uid;
        uid = newUid;
    }
}

void ItemFast::read(NetPackage* p) {
    stateFlag = p->readByte() != 0 ? 1 : 0;
    id = static_cast<int32_t>(p->readInt());
    uint8_t raw[8];
    if (p->readUnitIdBytes(raw)) {
        setItemUid(new UnitId(raw));
    }
    iconId = p->readShort();
    // Integer division drops the tenths: 25 becomes 2 seconds.
    cooldownRemaining = static_cast<float>(p->readInt() / 10);
    setCooldownTotal(static_cast<float>(p->readInt() / 10));
    useTime = static_cast<float>(p->readInt());
}

sg2d::SGSprite* ItemFast::createIcon() {
    const std::string path = qv::formatPlaceholders("item/{0%d}.png", int(iconId));
    return ui::UIResourcesManage::createSprite(path.c_str());
}

void ItemFast::setCooldown(float seconds) {
    cooldownRemaining = seconds;
    cooldownTotal = std::max(seconds, cooldownTotal);
}

void ItemFast::startCooldown(float seconds) {
    setCooldownTotal(seconds);
    // With 20 left, starting 5 gives length 5 and 20 remaining, so remaining can exceed the
    // length.
    cooldownRemaining = std::max(seconds, cooldownRemaining);
}

}  // namespace quorvel
