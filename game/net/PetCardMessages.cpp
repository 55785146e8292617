/*
 * Writes the bodies of the id-list and call-action requests, whose layouts are spelled out by
 * hand.
 */
#include "game/net/PetCardMessages.h"

#include "game/net/NetPackage.h"

namespace quorvel {

template <uint16_t Type, bool WithCard>
void PetCardIdListRequest<Type, WithCard>::write(NetPackage* packet) {
    if (WithCard) packet->writeLong(cardId);
    packet->writeShort(count());
    for (uint64_t id : ids) packet->writeLong(id);
}

template <uint8_t Action>
void PetCardCallAction<Action>::write(NetPackage* packet) {
    packet->writeLong(cardId);
    packet->writeByte(kAction);
}

// The template bodies exist only here, so an alias with new arguments needs its own line or it
// will not link.
template class PetCardIdListRequest<msg::pets::kUpConfirm, true>;
template class PetCardIdListRequest<msg::pets::kEvoConfirm, true>;
template class PetCardIdListRequest<msg::pets::kSaleConfirm, false>;
template class PetCardCallAction<0>;
template class PetCardCallAction<1>;

}  // namespace quorvel
