#include "game/features/pets/PetCardNotice.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/PetCardRecords.h"
#include "game/world/WorldMessageHelpers.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

constexpr int kPetCardNotice = 6;

void onObtained(NetPackage* packet) {
    if (!worldmessages::itemNoticesEnabled()) return;
    worldmessages::ItemNotice n;
    const uint16_t icon = packet->readShort();
    n.name = packet->readString();
    const uint8_t grade = packet->readByte();
    if (worldmessages::isShort(packet)) return;
    n.kind = kPetCardNotice;
    n.icon = qv::formatPlaceholders("peticon/{0%d}.png", int(icon));
    n.extra = petCardQualityClass(grade);
    worldmessages::pushItemNotice(n);
}

}  // namespace

namespace petcardnotice {

void registerMessages() { MessageHandlers::add(msg::kPetCardObtained, &onObtained, "PetsFeature"); }

}  // namespace petcardnotice
}  // namespace quorvel
