/*
 * Turns the message for an obtained pet card into a world notice: registerMessages ties it to
 * onObtained, which gives pushObtained the function that reads the card's fields.
 */
#include "game/features/pets/PetCardNotice.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/PetCardRecords.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

constexpr int kPetCardNotice = 6;

void onObtained(NetPackage* packet) {
    worldmessages::pushObtained(packet, kPetCardNotice, [](NetPackage* p, worldmessages::ItemNotice& n) {
        // The reads must keep the packet's order: icon id, name, grade. Icon id 12 gives
        // peticon/12.png.
        n.icon = qv::formatPlaceholders("peticon/{0%d}.png", int(p->readShort()));
        n.name = p->readString();
        n.extra = petCardQualityClass(p->readByte());
    });
}

}  // namespace

namespace petcardnotice {

void registerMessages() { MessageHandlers::add(msg::kPetCardObtained, &onObtained, "PetsFeature"); }

}  // namespace petcardnotice
}  // namespace quorvel
